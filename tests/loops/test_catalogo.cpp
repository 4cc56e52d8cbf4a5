/*
 * Checks the reading of conductor and pole catalogues, from lines of text to the warning the user
 * reads. The table cases hand lines straight to analiza, which returns a Lectura with the items
 * taken, the counts of lines left out and a Fallo when nothing can be offered; mensaje turns that
 * result into text. The file cases write into a temporary folder and go through lee and ruta. The
 * last ones cut and join the strings that carry a chosen item, then check the figures of the two
 * catalogues delivered with the program against each other.
 */
#include "dobles.h"
#include "loops/catalogo.h"
#include "platform/numeros.h"
#include "platform/texto.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace zk;
using namespace zk::catalogo;

namespace {

const QString kTituloC = QStringLiteral("Nombre;R;Diam;RMG;Secc;Peso;Coste");
const QString kBuenoC = QStringLiteral("LA-180;0,1962;17,5;0,00723;181,6;676;2400");
const QString kTituloP = QStringLiteral("Tipo;Altura;Carga;Peso;Precio");
const QString kBuenoP = QStringLiteral("C-3000;18;3000;1050;3400");

// One catalogue given as lines and the result expected of it. The counts default to 0, so a case
// that names none of them also demands that no line was left out for those reasons.
struct CasoLectura {
    const char* nombre;
    Tipo tipo;
    QStringList lineas;
    Fallo fallo;
    int items;
    int camposMal = 0;
    // Lines left out for a '.' in a column that the system reads as a number, such as 0.1962 as
    // resistance; a '.' in the diameter does not count.
    int punto = 0;
    // Lines whose figures are text, blank or out of range in a column the system reads.
    int valorMal = 0;
};

class LecturaCatalogo : public ::testing::TestWithParam<CasoLectura> {};

TEST_P(LecturaCatalogo, CuentaLoQueOfreceYLoQueOmite)
{
    const CasoLectura& c = GetParam();
    const Lectura l = analiza(c.lineas, c.tipo);
    EXPECT_EQ(int(l.fallo), int(c.fallo));
    EXPECT_EQ(int(l.catalogo.items.size()), c.items);
    EXPECT_EQ(l.conCamposMal, c.camposMal);
    EXPECT_EQ(l.conPunto, c.punto);
    EXPECT_EQ(l.conValorMal, c.valorMal);
}

const Tipo C = Tipo::Conductores;
const Tipo P = Tipo::Postes;

// The second line, the first with data, fixes how many fields the later ones must have: after
// "a;b" a good conductor no longer helps. A zero-length line ends the reading, so what follows is
// neither offered nor counted, while a line of three blanks counts as one with the wrong number of
// fields and the reading goes on. For the width limit, kBuenoC brings 6 separators and kMaxCampos
// - 7 more make kMaxCampos fields, still accepted; one more gives DemasiadosCampos. A later line
// that is too wide is just left out.
INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaCatalogo,
    ::testing::Values(
        CasoLectura{"bueno", C, {kTituloC, kBuenoC, kBuenoC}, Fallo::Ninguno, 2},
        CasoLectura{"vacio_termina", C, {kTituloC, kBuenoC, QString(), kBuenoC, QStringLiteral("basura")},
                    Fallo::Ninguno, 1},
        CasoLectura{"pocos_separadores", C, {kTituloC, kBuenoC, QStringLiteral("X;0,1;2;0,01;5;6")}, Fallo::Ninguno,
                    1, 1},
        CasoLectura{"demasiados_separadores", C, {kTituloC, kBuenoC, kBuenoC + QStringLiteral(";extra")},
                    Fallo::Ninguno, 1, 1},
        CasoLectura{"linea_en_blanco_no_es_vacia", C, {kTituloC, kBuenoC, QStringLiteral("   "), kBuenoC},
                    Fallo::Ninguno, 2, 1},
        CasoLectura{"punto_en_resistencia", C, {kTituloC, kBuenoC, QStringLiteral("X;0.1962;17;0,007;1;1;10")},
                    Fallo::Ninguno, 1, 0, 1},
        CasoLectura{"punto_en_coste", C, {kTituloC, QStringLiteral("X;0,19;17;0,007;1;1;2.400"), kBuenoC},
                    Fallo::Ninguno, 1, 0, 1},
        CasoLectura{"punto_solo_en_campo_no_usado", C, {kTituloC, QStringLiteral("X;0,19;17.5;0,007;1.5;1;10")},
                    Fallo::Ninguno, 1},
        CasoLectura{"resistencia_cero", C, {kTituloC, kBuenoC, QStringLiteral("X;0;17;0,007;1;1;10")},
                    Fallo::Ninguno, 1, 0, 0, 1},
        CasoLectura{"rgm_negativo", C, {kTituloC, kBuenoC, QStringLiteral("X;0,2;17;-0,007;1;1;10")},
                    Fallo::Ninguno, 1, 0, 0, 1},
        CasoLectura{"resistencia_texto", C, {kTituloC, kBuenoC, QStringLiteral("X;abc;17;0,007;1;1;10")},
                    Fallo::Ninguno, 1, 0, 0, 1},
        CasoLectura{"coste_vacio", C, {kTituloC, kBuenoC, QStringLiteral("X;0,2;17;0,007;1;1;")}, Fallo::Ninguno,
                    1, 0, 0, 1},
        CasoLectura{"coste_cero_vale", C, {kTituloC, QStringLiteral("X;0,2;17;0,007;1;1;0")}, Fallo::Ninguno, 1},
        CasoLectura{"solo_titulo", C, {kTituloC}, Fallo::SinElementos, 0},
        CasoLectura{"fichero_vacio", C, {}, Fallo::SinElementos, 0},
        CasoLectura{"titulo_vacio", C, {QString(), kBuenoC}, Fallo::SinElementos, 0},
        CasoLectura{"la_segunda_linea_fija_los_campos", C, {kTituloC, QStringLiteral("a;b"), kBuenoC},
                    Fallo::PocosCampos, 0},
        CasoLectura{"ningun_item_valido", C,
                    {kTituloC, QStringLiteral("X;0.2;17;0,007;1;1;10"), QStringLiteral("Y;0;17;0,007;1;1;10")},
                    Fallo::SinElementos, 0, 0, 1, 1},
        CasoLectura{"cinco_campos_no_bastan_a_conductores", C, {kTituloP, kBuenoP}, Fallo::PocosCampos, 0},
        CasoLectura{"postes_bueno", P, {kTituloP, kBuenoP, QStringLiteral("HV;12;630;1500;1100")}, Fallo::Ninguno,
                    2},
        CasoLectura{"poste_altura_cero", P, {kTituloP, kBuenoP, QStringLiteral("HV;0;630;1500;1100")},
                    Fallo::Ninguno, 1, 0, 0, 1},
        CasoLectura{"poste_precio_con_punto", P, {kTituloP, kBuenoP, QStringLiteral("HV;12;630;1500;1.100")},
                    Fallo::Ninguno, 1, 0, 1},
        CasoLectura{"poste_catalogo_de_conductores_vale", P, {kTituloC, kBuenoC}, Fallo::Ninguno, 1},
        CasoLectura{"campos_en_el_limite", C, {kTituloC, kBuenoC + QString(kMaxCampos - 7, QLatin1Char(';'))},
                    Fallo::Ninguno, 1},
        CasoLectura{"un_campo_de_mas", C, {kTituloC, kBuenoC + QString(kMaxCampos - 6, QLatin1Char(';'))},
                    Fallo::DemasiadosCampos, 0},
        // It froze the picker for minutes: one grid column per field.
        CasoLectura{"un_millon_de_separadores", P, {kTituloP, QString(1'000'000, QLatin1Char(';')), kBuenoP},
                    Fallo::DemasiadosCampos, 0},
        CasoLectura{"item_de_un_millon_de_separadores_se_omite", P,
                    {QString(1'000'000, QLatin1Char(';')), kBuenoP, QString(1'000'000, QLatin1Char(';')), kBuenoP},
                    Fallo::Ninguno, 2, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Each numeric column at its bound: 0 is a free item where the column is a cost or a price, and
// no loop at all where it is a resistance, a radius or a height; below 0 nothing is. Columns the
// system does not read take any value.
enum class Cota { MayorQueCero, NoNegativo, Ninguna };

struct ColumnaNumerica {
    const char* nombre;
    Tipo tipo;
    int campo; // 1-based, as the file's fields
    Cota cota;
};

class CotaCatalogo : public ::testing::TestWithParam<ColumnaNumerica> {};

TEST_P(CotaCatalogo, CeroYJustoPorDebajo)
{
    const ColumnaNumerica& c = GetParam();
    const bool conductores = c.tipo == Tipo::Conductores;
    // Expected result of each value by bound: 0 fails only under MayorQueCero, the value just
    // below passes only where there is no bound, and the one just above passes under the three.
    const struct {
        const char* valor;
        bool vale;
    } valores[] = {
        {"0", c.cota != Cota::MayorQueCero},
        {"-0,0001", c.cota == Cota::Ninguna},
        {"0,0001", true},
    };
    for (const auto& v : valores) {
        SCOPED_TRACE(v.valor);
        const QString& bueno = conductores ? kBuenoC : kBuenoP;
        QStringList campos = bueno.split(QLatin1Char(';'));
        campos[c.campo - 1] = QString::fromLatin1(v.valor);
        // The untouched line goes first, so the reading stays valid when the altered one is
        // refused: 1 item then, 2 when both are taken.
        const Lectura l = analiza({conductores ? kTituloC : kTituloP, bueno, campos.join(QLatin1Char(';'))}, c.tipo);
        ASSERT_TRUE(l.valida());
        EXPECT_EQ(int(l.catalogo.items.size()), v.vale ? 2 : 1);
        EXPECT_EQ(l.conValorMal, v.vale ? 0 : 1);
        if (v.vale) {
            EXPECT_EQ(l.catalogo.items.back(), campos);
        }
        // A line taken is not warned of; one left out is.
        EXPECT_EQ(mensaje(l, QStringLiteral("c.txt"), c.tipo, true).isEmpty(), v.vale);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Columnas, CotaCatalogo,
    ::testing::Values(ColumnaNumerica{"conductor_resistencia", C, 2, Cota::MayorQueCero},
                      ColumnaNumerica{"conductor_diametro", C, 3, Cota::Ninguna},
                      ColumnaNumerica{"conductor_rmg", C, 4, Cota::MayorQueCero},
                      ColumnaNumerica{"conductor_seccion", C, 5, Cota::Ninguna},
                      ColumnaNumerica{"conductor_peso", C, 6, Cota::Ninguna},
                      ColumnaNumerica{"conductor_coste", C, 7, Cota::NoNegativo},
                      ColumnaNumerica{"poste_altura", P, 2, Cota::MayorQueCero},
                      ColumnaNumerica{"poste_carga", P, 3, Cota::Ninguna},
                      ColumnaNumerica{"poste_peso", P, 4, Cota::Ninguna},
                      ColumnaNumerica{"poste_precio", P, 5, Cota::NoNegativo}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Titles and items are not trimmed alike: the last title loses its blanks and the last field of an
// item keeps them, as in " 1600 ". They go later, when parteConductor splits the string the item
// travels in.
TEST(Catalogo, ColumnasRecortadasSalvoLaUltimaDeCadaItem)
{
    const Lectura l = analiza({QStringLiteral(" Nombre ; R ;D;RMG;S;P; Coste "),
                               QStringLiteral("  LA-110 ; 0,3067 ;14;0,00578;116,2;433; 1600 ")},
                              Tipo::Conductores);
    ASSERT_TRUE(l.valida());
    EXPECT_EQ(l.catalogo.separadores, 6);
    EXPECT_EQ(l.catalogo.titulos.first(), QStringLiteral("Nombre"));
    EXPECT_EQ(l.catalogo.titulos.last(), QStringLiteral("Coste"));
    const QStringList& item = l.catalogo.items.front();
    EXPECT_EQ(item[0], QStringLiteral("LA-110"));
    EXPECT_EQ(item[1], QStringLiteral("0,3067"));
    EXPECT_EQ(item[6], QStringLiteral(" 1600 "));
}

// The data decide the number of columns, so the title line is fitted to the first data line: "A;B"
// over seven fields gains five empty titles, and a title line of nine loses the last two.
TEST(Catalogo, TitulosQueNoCuadranSeCompletanORecortan)
{
    const Lectura corto = analiza({QStringLiteral("A;B"), kBuenoC}, Tipo::Conductores);
    ASSERT_TRUE(corto.valida());
    EXPECT_EQ(corto.catalogo.titulos.size(), 7);
    EXPECT_EQ(corto.catalogo.titulos[1], QStringLiteral("B"));
    EXPECT_TRUE(corto.catalogo.titulos[6].isEmpty());
    const Lectura largo = analiza({kTituloC + QStringLiteral(";X;Y"), kBuenoC}, Tipo::Conductores);
    EXPECT_EQ(largo.catalogo.titulos.size(), 7);
    EXPECT_EQ(largo.catalogo.titulos[6], QStringLiteral("Coste"));
}

// A catalogue that is too long stays valid and is cut at kMaxElementos; the three lines past it
// come out in sinLeer.
TEST(Catalogo, MasAllaDelLimiteDeFilasNoSeLee)
{
    QStringList lineas{kTituloP};
    for (int i = 0; i < kMaxElementos + 3; ++i) lineas.append(kBuenoP);
    const Lectura l = analiza(lineas, Tipo::Postes);
    ASSERT_TRUE(l.valida());
    EXPECT_EQ(int(l.catalogo.items.size()), kMaxElementos);
    EXPECT_EQ(l.sinLeer, 3);
}

class FicheroCatalogo : public ::testing::Test {
protected:
    // Hides catalogo::ruta inside the fixture, so a test that wants the library's function must
    // write catalogo::ruta in full.
    QString ruta(const QString& nombre) const { return dir.path() + QLatin1Char('/') + nombre; }
    QTemporaryDir dir;
};

// Two faults are told apart: NoExiste for a missing file or an empty name, NoSeLee for something
// that is there but cannot be taken, such as a folder or a file one byte over kMaxBytes.
TEST_F(FicheroCatalogo, QueNoSePuedeLeerNoSeOfrece)
{
    EXPECT_EQ(int(lee(ruta(QStringLiteral("falta.txt")), Tipo::Conductores).fallo), int(Fallo::NoExiste));
    EXPECT_EQ(int(lee(QString(), Tipo::Conductores).fallo), int(Fallo::NoExiste));
    EXPECT_EQ(int(lee(dir.path(), Tipo::Conductores).fallo), int(Fallo::NoSeLee));
    QFile grande(ruta(QStringLiteral("grande.txt")));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    ASSERT_TRUE(grande.resize(kMaxBytes + 1));
    grande.close();
    EXPECT_EQ(int(lee(grande.fileName(), Tipo::Conductores).fallo), int(Fallo::NoSeLee));
}

TEST_F(FicheroCatalogo, CodificacionesYFinesDeLinea)
{
    // Windows-1252 with CR LF, and UTF-8 with a byte-order mark and LF: the same catalogue.
    QFile a(ruta(QStringLiteral("a.txt")));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    // The byte 80 is the euro sign in Windows-1252 and is not valid by itself in UTF-8. lee is
    // given just the path and the type, so it has to tell the encodings apart by the content.
    a.write("Nombre;R;D;RMG;S;P;Coste (\x80/km)\r\nLA-180;0,1962;17,5;0,00723;181,6;676;2400\r\n");
    a.close();
    QFile b(ruta(QStringLiteral("b.txt")));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    // A hex escape swallows the hex digits that follow it. Here N and / end the escapes; a title
    // starting with a letter from A to F right after the mark would need the literal split in two.
    b.write("\xEF\xBB\xBFNombre;R;D;RMG;S;P;Coste (\xE2\x82\xAC/km)\nLA-180;0,1962;17,5;0,00723;181,6;676;2400\n");
    b.close();
    for (const QString& f : {a.fileName(), b.fileName()}) {
        const Lectura l = lee(f, Tipo::Conductores);
        ASSERT_TRUE(l.valida()) << f;
        EXPECT_EQ(l.catalogo.titulos[6], QString::fromUtf8("Coste (€/km)")) << f;
        ASSERT_EQ(l.catalogo.items.size(), 1u);
        // The last field of an item is not trimmed, so a carriage return left over from CR LF
        // would show up here.
        EXPECT_EQ(l.catalogo.items[0][6], QStringLiteral("2400")) << f;
    }
}

// A bare name is looked for in the database folder and comes back spelled like the file there,
// whatever its case. A name with a full path is returned untouched, drive letter included, on
// whatever system the test runs.
TEST_F(FicheroCatalogo, NombreSinCarpetaVaADatabaseYSinDistinguirMayusculas)
{
    QDir(dir.path()).mkpath(QStringLiteral("database"));
    ASSERT_TRUE(texto::escribeLineas(ruta(QStringLiteral("database/conductores.txt")), {kTituloC, kBuenoC}));
    EXPECT_EQ(catalogo::ruta(QStringLiteral("conductores.txt"), dir.path()),
              ruta(QStringLiteral("database/conductores.txt")));
    EXPECT_EQ(catalogo::ruta(QStringLiteral("CONDUCTORES.TXT"), dir.path()),
              ruta(QStringLiteral("database/conductores.txt")));
    EXPECT_EQ(catalogo::ruta(QStringLiteral("/otra/parte/x.txt"), dir.path()), QStringLiteral("/otra/parte/x.txt"));
    EXPECT_EQ(catalogo::ruta(QStringLiteral("C:\\datos\\x.txt"), dir.path()), QStringLiteral("C:\\datos\\x.txt"));
}

TEST(MensajeCatalogo, DiceCuantasLineasYPorQue)
{
    // One good line and four bad ones with a single fault each: three fields, a resistance with a
    // point, a resistance of 0 and a radius of 0. They add up to 1 + 1 + 2 = 4 in the message. The
    // last argument of mensaje picks Spanish when true and English when false.
    const Lectura l = analiza({kTituloC, kBuenoC, QStringLiteral("a;b;c"), QStringLiteral("X;0.2;1;0,1;1;1;1"),
                               QStringLiteral("Y;0;1;0,1;1;1;1"), QStringLiteral("Z;1;1;0;1;1;1")},
                              Tipo::Conductores);
    ASSERT_TRUE(l.valida());
    EXPECT_EQ(mensaje(l, QStringLiteral("f.txt"), Tipo::Conductores, true),
              QStringLiteral("Se han omitido 4 líneas del catálogo f.txt:"
                             "\n- 1 con un número de campos distinto de los 7 de la primera línea de datos."
                             "\n- 1 con números escritos con punto decimal: utilice ',' como separador decimal."
                             "\n- 2 con valores no válidos: la resistencia y el radio medio geométrico deben ser "
                             "números mayores que 0 y el coste un número no negativo."));
    const Lectura una = analiza({kTituloP, kBuenoP, QStringLiteral("a")}, Tipo::Postes);
    EXPECT_EQ(mensaje(una, QStringLiteral("p.txt"), Tipo::Postes, false),
              QStringLiteral("1 line of the catalogue p.txt was left out:"
                             "\n- 1 with a number of fields other than the 5 of the first data line."));
    EXPECT_TRUE(mensaje(analiza({kTituloP, kBuenoP}, Tipo::Postes), QStringLiteral("p.txt"), Tipo::Postes, true)
                    .isEmpty());
    EXPECT_EQ(mensaje(analiza({kTituloP, kBuenoP}, Tipo::Conductores), QStringLiteral("p.txt"),
                      Tipo::Conductores, true),
              QStringLiteral("La primera línea de datos del catálogo p.txt tiene 5 campos; un catálogo de "
                             "conductores necesita al menos 7."));
    const Lectura ancha = analiza({kTituloP, QString(99, QLatin1Char(';'))}, Tipo::Postes);
    EXPECT_EQ(mensaje(ancha, QStringLiteral("p.txt"), Tipo::Postes, true),
              QStringLiteral("La primera línea de datos del catálogo p.txt tiene 100 campos; un catálogo admite "
                             "como máximo 64."));
    EXPECT_EQ(mensaje(ancha, QStringLiteral("p.txt"), Tipo::Postes, false),
              QStringLiteral("The first data line of the catalogue p.txt has 100 fields; a catalogue may have at "
                             "most 64."));
}

// A struct of the same name with other fields exists in test_formlazos.cpp; the anonymous
// namespace around each keeps the two apart.
struct CasoCadena {
    const char* nombre;
    QString cadena;
    int campos;
    QStringList esperado;
};

class ParteCadena : public ::testing::TestWithParam<CasoCadena> {};

TEST_P(ParteCadena, CortaPorSeparadoresYRecorta)
{
    const CasoCadena& c = GetParam();
    EXPECT_EQ(parteCadena(c.cadena, c.campos), c.esperado);
}

// A closing ':' is dropped only at the very end, so "ACSR 26:7" keeps its own, and a text without
// it loses nothing. Cutting stops once the fields asked for are reached: "a;b;c;d:" in 3 leaves
// "c;d" in the last. Fields that are missing come back empty.
INSTANTIATE_TEST_SUITE_P(
    Casos, ParteCadena,
    ::testing::Values(
        CasoCadena{"conductor", QStringLiteral("LA-180;0,1962;0,00723;2400:"), 4,
                   {QStringLiteral("LA-180"), QStringLiteral("0,1962"), QStringLiteral("0,00723"),
                    QStringLiteral("2400")}},
        CasoCadena{"blancos", QStringLiteral("  Hawk ; 0,1194 ;0,00881; 3400 :"), 4,
                   {QStringLiteral("Hawk"), QStringLiteral("0,1194"), QStringLiteral("0,00881"),
                    QStringLiteral("3400")}},
        CasoCadena{"dos_puntos_en_el_nombre", QStringLiteral("ACSR 26:7;0,12;0,0088;10:"), 4,
                   {QStringLiteral("ACSR 26:7"), QStringLiteral("0,12"), QStringLiteral("0,0088"),
                    QStringLiteral("10")}},
        CasoCadena{"sin_dos_puntos_no_pierde_nada", QStringLiteral("HV;12;1100"), 3,
                   {QStringLiteral("HV"), QStringLiteral("12"), QStringLiteral("1100")}},
        CasoCadena{"sin_separadores", QStringLiteral("Hawk:"), 4,
                   {QStringLiteral("Hawk"), QString(), QString(), QString()}},
        CasoCadena{"vacia", QString(), 3, {QString(), QString(), QString()}},
        CasoCadena{"separador_de_mas", QStringLiteral("a;b;c;d:"), 3,
                   {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c;d")}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A conductor travels with fields 1, 2, 4 and 7 of its line and a pole with 1, 2 and 5; the rest
// is not sent. lineaCandidato ends in ';' instead of ':' and, for a conductor, leaves the cost
// out.
TEST(Cadenas, SeConstruyenConLosCamposQueViajanYVuelvenIguales)
{
    const QStringList conductor{QStringLiteral("LA-180"), QStringLiteral("0,1962"), QStringLiteral("17,5"),
                                QStringLiteral("0,00723"), QStringLiteral("181,6"), QStringLiteral("676"),
                                QStringLiteral(" 2400 ")};
    EXPECT_EQ(cadenaConductor(conductor), QStringLiteral("LA-180;0,1962;0,00723; 2400 :"));
    EXPECT_EQ(lineaCandidato(conductor, Tipo::Conductores), QStringLiteral("LA-180;0,1962;0,00723;"));
    const DatosConductor d = parteConductor(cadenaConductor(conductor));
    EXPECT_EQ(d.nombre, QStringLiteral("LA-180"));
    EXPECT_EQ(d.resistencia, QStringLiteral("0,1962"));
    EXPECT_EQ(d.rgm, QStringLiteral("0,00723"));
    EXPECT_EQ(d.coste, QStringLiteral("2400"));

    const QStringList poste{QStringLiteral("C-3000"), QStringLiteral("18"), QStringLiteral("3000"),
                            QStringLiteral("1050"), QStringLiteral("3400")};
    EXPECT_EQ(cadenaPoste(poste), QStringLiteral("C-3000;18;3400:"));
    EXPECT_EQ(lineaCandidato(poste, Tipo::Postes), QStringLiteral("C-3000;18;3400;"));
    const DatosPoste p = partePoste(cadenaPoste(poste));
    EXPECT_EQ(p.nombre, QStringLiteral("C-3000"));
    EXPECT_EQ(p.altura, QStringLiteral("18"));
    EXPECT_EQ(p.precio, QStringLiteral("3400"));
}

// Reads a figure of a catalogue. A text that is no number fails the test and counts as 0, so the
// loop goes on and reports the remaining items too.
double numero(const QString& t)
{
    const auto v = num::aFloat(t);
    EXPECT_TRUE(v.has_value()) << t;
    return v.value_or(0);
}

// The shipped figures: every line offered, and each one physically consistent, so a unit
// slip (ohm/m for ohm/km, mm for m) cannot go unseen.
TEST(CatalogosDeSerie, ConductoresCoherentes)
{
    const Lectura l = lee(QStringLiteral(ZK_CARPETA_PROGRAMA "/database/conductores.txt"), Tipo::Conductores);
    ASSERT_TRUE(l.valida());
    // A bad line is skipped without making the reading invalid, so a slip in a delivered line
    // shows in this count.
    EXPECT_EQ(l.omitidas(), 0);
    EXPECT_GE(l.catalogo.items.size(), 8u);
    for (const QStringList& c : l.catalogo.items) {
        const double r = numero(c[1]), diametro = numero(c[2]), rgm = numero(c[3]), seccion = numero(c[4]),
                     peso = numero(c[5]), coste = numero(c[6]);
        // The diameter is in mm and the geometric mean radius in m, hence the division by 2 and by
        // 1000. With the figures of kBuenoC, 17,5 / 2000 = 0,00875 and 0,00723 / 0,00875 = 0,83,
        // inside the band.
        const double radio = diametro / 2000;
        EXPECT_GT(rgm / radio, 0.70) << c[0];
        EXPECT_LT(rgm / radio, 0.85) << c[0];
        // Aluminium at 20 C: about 28,3 ohm mm2/km on the aluminium section; a steel core
        // raises the product on the whole section.
        EXPECT_GT(r * seccion, 27.5) << c[0];
        // With the figures of kBuenoC, 0,1962 * 181,6 = 35,6. The same resistance in ohm/m would
        // give 0,036 and fail the lower bound.
        EXPECT_LT(r * seccion, 37) << c[0];
        // kg/km over mm2 equals a density in g/cm3: about 2,7 for aluminium alone and more with a
        // steel core. For kBuenoC, 676 / 181,6 = 3,72.
        EXPECT_GT(peso / seccion, 2.6) << c[0];
        EXPECT_LT(peso / seccion, 4.0) << c[0];
        // The metal must fill over 70 % of the circle of that diameter; acos(-1) is pi. For 17,5
        // mm the circle is 240,5 mm2 and 70 % of it 168,4, below the section of 181,6.
        EXPECT_GT(seccion, std::acos(-1.0) / 4 * diametro * diametro * 0.7) << c[0];
        EXPECT_GT(coste, 0) << c[0];
    }
}

TEST(CatalogosDeSerie, PostesCoherentes)
{
    const Lectura l = lee(QStringLiteral(ZK_CARPETA_PROGRAMA "/database/postes.txt"), Tipo::Postes);
    ASSERT_TRUE(l.valida());
    EXPECT_EQ(l.omitidas(), 0);
    EXPECT_GE(l.catalogo.items.size(), 5u);
    for (const QStringList& p : l.catalogo.items) {
        EXPECT_GE(numero(p[1]), 8) << p[0];
        EXPECT_LE(numero(p[1]), 60) << p[0];
        EXPECT_GT(numero(p[2]), 0) << p[0];
        EXPECT_GT(numero(p[4]), 0) << p[0];
    }
}

} // namespace
