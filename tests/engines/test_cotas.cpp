// Each bound of the optimiser decides the answer of a problem of its own: the answer touches it
// within a few centimetres, and the same problem with that bound alone loosened is answered
// past it. Every answer is judged from the problem's own numbers (juez_optimo.h).
#include "entorno_optimo.h"
#include "nombres.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zk;
using namespace zk::optimo;
using juez::Cota;

const char* const kCatalogo = "LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n";
const char* const kHawk = "Hawk;0,1194;0,00881;\r\n";
// Towers whose tallest is neither the first nor the last.
const char* const kPostesMedio = "T1;12;1000;\r\nT2;16;1100;\r\nT3;14;1200;\r\n";

// A flat three-phase line at `altura` m, 500 A, with `extra` phases after it, then its obstacles.
std::string linea(const std::string& altura, const std::string& obstaculos, const std::string& extra = "")
{
    return "f=50:\r\nConductores:\r\n-5;" + altura + ";500;0;1:\r\n0;" + altura + ";500;-120;1:\r\n5;" + altura +
           ";500;120;1:\r\n" + extra + "Obstaculos:\r\n" + obstaculos;
}

Escrito escrito(int n, std::string optimizar, std::string postes, std::optional<std::string> circulos = std::nullopt,
                std::string candidatos = kCatalogo)
{
    return {n, std::move(optimizar), std::move(candidatos), std::move(postes), std::move(circulos)};
}

struct Fila {
    std::string nombre;
    Cota cota;
    Escrito problema;
    std::optional<Escrito> suelto; // that bound alone loosened; none where it cannot be
};

void PrintTo(const Fila& f, std::ostream* os) { *os << f.nombre; }

// The same bound for 2, 3 and 4 loop conductors, each with its own problem.
void tres(std::vector<Fila>& filas, const std::string& nombre, Cota cota,
          const std::vector<std::pair<Escrito, std::optional<Escrito>>>& casos)
{
    for (const auto& [problema, suelto] : casos)
        filas.push_back({nombre + "_" + std::to_string(problema.conductores), cota, problema, suelto});
}

std::vector<Fila> filas()
{
    std::vector<Fila> f;
    const auto rect = [](int n, const char* altura, const char* obstaculo, const char* suelto, const char* poste,
                         std::optional<std::string> circulos = std::nullopt) {
        return std::pair{escrito(n, linea(altura, obstaculo), poste, circulos),
                         std::optional(escrito(n, linea(altura, suelto), poste, circulos))};
    };
    // Circles of 1.3 m round the phases at 20 and 30 m, where a loop leaning on a phase 1 m away
    // would do better than on the rectangle's edge.
    const std::string fases20 = "-5;20;2;\r\n0;20;2;\r\n5;20;2;\r\n", fases30 = "-5;30;2;\r\n0;30;2;\r\n5;30;2;\r\n";
    // Rectangles beside or above the line, none holding a phase. The line is nearly symmetric
    // about its middle, and so is its best loop: where the loop could step round the rectangle
    // to the other side, a second one there keeps it from doing so, and the first one's edge,
    // alone loosened, still decides.
    tres(f, "izquierda", Cota::izquierda,
         {rect(2, "30", "12;40;0;40:\r\n", "13;40;0;40:\r\n", "T1;40;1000;\r\n"),
          rect(3, "20", "6;40;0;40:\r\n", "7;40;0;40:\r\n", "T1;40;1000;\r\n"),
          rect(4, "20", "6;40;0;40:\r\n", "7;40;0;40:\r\n", "T1;20;1000;\r\n")});
    tres(f, "derecha", Cota::derecha,
         {rect(2, "20", "-40;-10;0;40:\r\n6;40;0;40:\r\n", "-40;-11;0;40:\r\n6;40;0;40:\r\n", "T1;20;1000;\r\n"),
          rect(3, "20", "-40;-10;0;25:\r\n", "-40;-11;0;25:\r\n", "T1;40;1000;\r\n"),
          rect(4, "20", "-40;-8;0;40:\r\n8;40;0;40:\r\n", "-40;-9;0;40:\r\n8;40;0;40:\r\n", "T1;20;1000;\r\n")});
    tres(f, "abajo", Cota::abajo,
         {rect(2, "20", "-40;-8;10;40:\r\n8;40;10;40:\r\n", "-40;-8;11;40:\r\n8;40;10;40:\r\n", "T1;30;1000;\r\n", fases20),
          rect(3, "20", "6;40;12;40:\r\n-40;-6;12;40:\r\n", "6;40;13;40:\r\n-40;-6;12;40:\r\n", "T1;20;1000;\r\n"),
          rect(4, "20", "6;40;10;40:\r\n-40;-6;10;40:\r\n", "6;40;11;40:\r\n-40;-6;10;40:\r\n", "T1;30;1000;\r\n", fases20)});
    tres(f, "arriba", Cota::arriba,
         {rect(2, "30", "-40;40;0;25:\r\n", "-40;40;0;24:\r\n", "T1;35;1000;\r\n"),
          rect(3, "30", "-40;40;0;28:\r\n", "-40;40;0;27:\r\n", "T1;35;1000;\r\n"),
          rect(4, "30", "-40;40;0;27:\r\n", "-40;40;0;26:\r\n", "T1;50;1000;\r\n", fases30)});
    // Rectangles that hold the phases: an obstacle under them, a forbidden area round them.
    tres(f, "izquierda_sobre_fases", Cota::izquierda,
         {rect(2, "20", "3;40;0;40:\r\n", "4;40;0;40:\r\n", "T1;20;1000;\r\n"),
          rect(3, "20", "-3;40;0;40:\r\n", "-2;40;0;40:\r\n", "T1;40;1000;\r\n"),
          rect(4, "20", "3;40;0;40:\r\n", "4;40;0;40:\r\n", "T1;40;1000;\r\n")});
    tres(f, "derecha_sobre_fases", Cota::derecha,
         {rect(2, "20", "-40;3;0;40:\r\n", "-40;2;0;40:\r\n", "T1;20;1000;\r\n"),
          rect(3, "20", "-40;2;0;40:\r\n", "-40;1;0;40:\r\n", "T1;35;1000;\r\n"),
          rect(4, "20", "-40;3;0;40:\r\n", "-40;2;0;40:\r\n", "T1;30;1000;\r\n")});
    tres(f, "abajo_sobre_fases", Cota::abajo,
         {rect(2, "20", "-40;40;5;30:\r\n", "-40;40;6;30:\r\n", "T1;12;1000;\r\n"),
          rect(3, "20", "-40;40;8;30:\r\n", "-40;40;9;30:\r\n", "T1;12;1000;\r\n"),
          rect(4, "20", "-40;40;5;30:\r\n", "-40;40;6;30:\r\n", "T1;12;1000;\r\n")});
    tres(f, "arriba_bajo_fases", Cota::arriba,
         {rect(2, "20", "-40;40;0;25:\r\n", "-40;40;0;24:\r\n", "T1;30;1000;\r\n"),
          rect(3, "20", "-40;40;0;25:\r\n", "-40;40;0;24:\r\n", "T1;30;1000;\r\n"),
          rect(4, "20", "-40;40;0;25:\r\n", "-40;40;0;24:\r\n", "T1;30;1000;\r\n")});

    const auto circulo = [](int n, const char* d, const char* suelto) {
        return std::pair{escrito(n, linea("20", ""), "T1;30;1000;\r\n", std::string(d)),
                         std::optional(escrito(n, linea("20", ""), "T1;30;1000;\r\n", std::string(suelto)))};
    };
    tres(f, "circulo", Cota::circulo,
         {circulo(2, "0;20;14;\r\n", "0;20;13;\r\n"), circulo(3, "0;20;20;\r\n", "0;20;19;\r\n"),
          circulo(4, "0;20;14;\r\n", "0;20;13;\r\n")});

    // Without a circles file the loop keeps 1 m from each phase, the clearance not added: lines
    // whose best loops lean on a phase, a flat one 1.2 m apart and a delta one over a road;
    // loosened, circles of 0.7 m round the phases.
    const auto fase = [](int n, const std::string& fases, const std::string& circulos, const std::string& obstaculos) {
        const std::string optimizar = "f=50:\r\nConductores:\r\n" + fases + "Obstaculos:\r\n" + obstaculos;
        const char* postes = "T1;12;1000;\r\nT2;14;1000;\r\n";
        return std::pair{escrito(n, optimizar, postes), std::optional(escrito(n, optimizar, postes, circulos))};
    };
    const std::string plana = "-1,2;10;200;0;1:\r\n0;10;200;-120;1:\r\n1,2;10;200;120;1:\r\n";
    const std::string delta = "-0,8;10;200;0;1:\r\n0,8;10;200;-120;1:\r\n0;11,3;200;120;1:\r\n";
    const std::string junto = "-1,2;10;0,8;\r\n0;10;0,8;\r\n1,2;10;0,8;\r\n";
    const std::string juntoDelta = "-0,8;10;0,8;\r\n0,8;10;0,8;\r\n0;11,3;0,8;\r\n";
    tres(f, "fase_sin_circulos", Cota::circulo,
         {fase(2, plana, junto, ""), fase(3, delta, juntoDelta, "-6;6;0;5:\r\n"), fase(4, delta, juntoDelta, "-6;6;0;5:\r\n")});

    // The highest restriction is neither the first nor the last.
    const auto suelo = [](int n) {
        return std::pair{escrito(n, linea("8", "Horizontal;3:\r\nHorizontal;10:\r\nHorizontal;6:\r\n"), "T1;30;1000;\r\n"),
                         std::optional(escrito(n, linea("8", "Horizontal;3:\r\nHorizontal;6:\r\n"), "T1;30;1000;\r\n"))};
    };
    tres(f, "restriccion", Cota::suelo, {suelo(2), suelo(3), suelo(4)});

    // A line just over the ground with small forbidden circles: the loop would go under it.
    const auto tierra = [](int n) {
        return std::pair{escrito(n, linea("0,5", ""), "T1;20;1000;\r\n", std::string("-5;0,5;0,1;\r\n0;0,5;0,1;\r\n5;0,5;0,1;\r\n")),
                         std::optional<Escrito>()};
    };
    tres(f, "suelo", Cota::suelo, {tierra(2), tierra(4)});

    const auto poste = [](int n) {
        return std::pair{escrito(n, linea("20", ""), kPostesMedio),
                         std::optional(escrito(n, linea("20", ""), "T1;12;1000;\r\nT2;18;1100;\r\nT3;14;1200;\r\n"))};
    };
    tres(f, "poste", Cota::poste, {poste(2), poste(3), poste(4)});

    // A loop held far above the line is best as wide as it may be: the line's ends hold it. A
    // phase of a milliampere beyond the others moves one end 10 m out.
    const auto extremo = [](int n, const char* fase) {
        const char* postes = "T1;12;1000;\r\nT2;110;1100;\r\n";
        return std::pair{escrito(n, linea("20", "Horizontal;100:\r\n"), postes),
                         std::optional(escrito(n, linea("20", "Horizontal;100:\r\n", fase), postes))};
    };
    tres(f, "principio", Cota::desde,
         {extremo(2, "-15;20;0,001;0;1:\r\n"), extremo(3, "-15;20;0,001;0;1:\r\n"), extremo(4, "-15;20;0,001;0;1:\r\n")});
    tres(f, "final", Cota::hasta,
         {extremo(2, "15;20;0,001;0;1:\r\n"), extremo(3, "15;20;0,001;0;1:\r\n"), extremo(4, "15;20;0,001;0;1:\r\n")});

    // The separation is no input: nothing loosens it. Two conductors in a pocket as wide as it,
    // three at the line's end, four between the restriction and the tallest tower.
    tres(f, "separacion", Cota::separacion,
         {{escrito(2, linea("20", "Horizontal;24,7:\r\n-40;-0,55;22;40:\r\n0,55;40;22;40:\r\n"), "T1;25;1000;\r\n"),
           std::nullopt},
          {escrito(3, linea("20", "Horizontal;100:\r\n"), "T1;12;1000;\r\nT2;110;1100;\r\n"), std::nullopt},
          {escrito(4, linea("20", "Horizontal;14:\r\n"), kPostesMedio), std::nullopt}});

    // A restriction below the phases and towers of 12 and 18 m: the loop stands between the
    // restriction and the taller tower, the second of the file.
    const char* postes = "HV-630;12;1100;\r\nC-3000;18;3400;\r\n";
    f.push_back({"restriccion_y_poste_alto_segundo", Cota::poste, escrito(2, linea("20", "Horizontal;14:\r\n"), postes, {}, kHawk),
                 escrito(2, linea("20", "Horizontal;14:\r\n"), "HV-630;12;1100;\r\nC-3000;20;3400;\r\n", {}, kHawk)});
    f.push_back({"restriccion_bajo_poste_alto_segundo", Cota::suelo,
                 escrito(2, linea("20", "Horizontal;14:\r\n"), postes, {}, kHawk),
                 escrito(2, linea("20", "Horizontal;12:\r\n"), postes, {}, kHawk)});
    // An elevated forbidden area across the corridor from 5 to 30 m: the loop stands under it.
    f.push_back({"zona_elevada_sobre_la_linea", Cota::abajo, escrito(2, linea("20", "-40;40;5;30:\r\n"), postes, {}, kHawk),
                 escrito(2, linea("20", "-40;40;6;30:\r\n"), postes, {}, kHawk)});
    return f;
}

class Cotas : public ::testing::TestWithParam<Fila> {};

TEST_P(Cotas, EachBoundDecidesTheAnswerOfItsProblem)
{
    const Fila& f = GetParam();
    const Resuelto r = resuelve(f.problema);
    ASSERT_EQ(r.codigo, 0) << r.error;
    const juez::Respuesta a = juzga(f.problema, r.optimo);
    EXPECT_LE(juez::cercania(juezDe(f.problema), a, f.cota), 0.03) << juez::nombre(f.cota) << ": " << r.optimo;
    if (!f.suelto) return;
    const Resuelto s = resuelve(*f.suelto);
    ASSERT_EQ(s.codigo, 0) << s.error;
    juzga(*f.suelto, s.optimo);
    // Nothing else differs: the answer crosses the bound it is no longer held by.
    EXPECT_NE(juez::enUna(juez::faltas(juezDe(f.problema), juez::leeRespuesta(s.optimo))), "")
        << juez::nombre(f.cota) << " loosened: " << s.optimo;
}

INSTANTIATE_TEST_SUITE_P(Casos, Cotas, ::testing::ValuesIn(filas()),
                         [](const auto& info) { return prueba::identificador(info.param.nombre); });

// The judge itself: a conductor on each edge is allowed, one a centimetre past it is named.
TEST(Juez, EachRuleNamesTheConductorThatBreaksIt)
{
    const std::string optimizar = "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\n5;20;500;120;1:\r\nObstaculos:\r\n"
                                  "Horizontal;4:\r\nHorizontal;6:\r\nHorizontal;5:\r\n10;12;0;8:\r\n-12;-14;15;10:\r\n";
    const std::string postes = "A;12;1;\r\nB;25;1;\r\nC;20;1;\r\n", circulos = "20;15;2;\r\n";
    struct Caso {
        bool conCirculos;
        double x, y;
        const char* falta; // part of the fault named; nullptr: allowed
        std::optional<Cota> toca = std::nullopt;
    };
    const Caso casos[] = {
        {true, 9.7, 7, nullptr, Cota::izquierda},  {true, 9.71, 7, "inside the grown rectangle 9.7;12.3;-0.3;8.3"},
        {true, 12.3, 7, nullptr, Cota::derecha},   {true, 12.29, 7, "inside the grown rectangle"},
        {true, 11, 8.3, nullptr, Cota::arriba},    {true, 11, 8.29, "inside the grown rectangle"},
        // Its corners written the other way round.
        {true, -13, 9.7, nullptr, Cota::abajo},    {true, -13, 9.71, "inside the grown rectangle -14.3;-11.7;9.7;15.3"},
        {true, -13, 15.3, nullptr, Cota::arriba},  {true, -13, 15.29, "inside the grown rectangle"},
        {true, 21.3, 15, nullptr, Cota::circulo},  {true, 21.29, 15, "within 1.3 m of (20, 15)"},
        {true, 0, 6.3, nullptr, Cota::suelo},      {true, 0, 6.29, "below 6.3 m"},
        {true, 0, 25, nullptr, Cota::poste},       {true, 0, 25.01, "above the tallest tower, 25 m"},
        {true, -35, 10, nullptr, Cota::desde},     {true, -35.01, 10, "beyond the calculation line, -35 to 35 m"},
        {true, 35, 10, nullptr, Cota::hasta},      {true, 35.01, 10, "beyond the calculation line"},
        {true, 0.3, 10.4, nullptr, Cota::separacion}, {true, 0.49, 10, "closer than 0.5 m to conductor 1"},
        // The phases stand clear without a circles file only, 1 m and no clearance beyond it;
        // with one, only its circles count.
        {true, -5, 19, nullptr, std::nullopt},     {false, -5, 19.01, "within 1 m of (-5, 20)"},
        {false, -5, 19, nullptr, Cota::circulo},   {false, -4.01, 20, "within 1 m of (-5, 20)"},
        {false, -4, 20, nullptr, Cota::circulo},   {false, -4.4, 19.2, nullptr, Cota::circulo},
        {false, -4.41, 19.21, "within 1 m of (-5, 20)"},
    };
    const auto coma = [](double v) {
        std::string s = juez::detalle::texto(v);
        for (char& c : s)
            if (c == '.') c = ',';
        return s;
    };
    for (const Caso& c : casos) {
        const std::string optimo = "2;0;10;" + coma(c.x) + ";" + coma(c.y) + ";1;0,5;:Hawk;0,1194;0,00881;\r\n";
        SCOPED_TRACE(optimo);
        const juez::Problema p = juez::leeProblema(optimizar, postes, c.conCirculos ? &circulos : nullptr, kCatalogo);
        const juez::Respuesta r = juez::leeRespuesta(optimo);
        const std::string faltas = juez::enUna(juez::faltas(p, r));
        if (c.falta) {
            EXPECT_NE(faltas.find(c.falta), std::string::npos) << faltas;
            EXPECT_NE(faltas.find("conductor 2"), std::string::npos) << faltas;
        } else {
            EXPECT_EQ(faltas, "");
        }
        if (c.toca) {
            EXPECT_LT(juez::cercania(p, r, *c.toca), 1e-9) << juez::nombre(*c.toca);
        }
    }
    // The factors and the conductor are the candidates' own.
    const juez::Problema p = juez::leeProblema(optimizar, postes, &circulos, kCatalogo);
    EXPECT_NE(juez::enUna(juez::faltas(p, juez::leeRespuesta("2;0;10;2;10;1;1,5;:Hawk;0,1194;0,00881;"))).find("factor 1.5"),
              std::string::npos);
    EXPECT_NE(juez::enUna(juez::faltas(p, juez::leeRespuesta("2;0;10;2;10;1;0,5;:Hawk;0,12;0,00881;"))).find("no candidate"),
              std::string::npos);
}

} // namespace
