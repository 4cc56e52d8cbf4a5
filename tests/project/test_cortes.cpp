// Loop texts past their boxes and values at the field model's bounds, through the Open and
// Save As commands: what a cut leaves saves and opens again unchanged, and a value is judged
// on the text as written, as the dialogs judge it.
#include "entorno_proyecto.h"

using namespace zk;
using namespace zk::prueba;

namespace {

class Cortes : public EntornoProyecto {
protected:
    void abreConOrden(const QString& relativa)
    {
        dialogos.respuestas = {ruta(relativa)};
        principal->ejecuta(Orden::AbreProyecto);
    }
    void guardaComo(const QString& relativa)
    {
        dialogos.respuestas = {ruta(relativa)};
        principal->ejecuta(Orden::GuardarComo);
    }
};

QString veces(int n, char c) { return QString(n, QLatin1Char(c)); }

// A passive loop of 2 or 3 conductors with the conductor name, R' and tower name given.
QString pasivo(int conductores, const QString& nombre, const QString& r, const QString& poste = QStringLiteral("P"))
{
    const QString puntos = conductores == 2 ? QStringLiteral("2;-30;24;-26;24;Verdadero;Falso;1,5;")
                                            : QStringLiteral("3;-30;24;-26;24;-22;24;Verdadero;Falso;1;1;1;");
    return puntos + nombre + QLatin1Char(';') + r + QStringLiteral(";0,007;100;1;") + poste + QStringLiteral(";12;1;");
}

QString cortadas(int linea)
{
    return QStringLiteral("Los textos de más de 1000 caracteres, que las casillas del lazo no admiten, se han "
                          "recortado en las líneas: %1.")
        .arg(linea);
}

} // namespace

// Each cut keeps a text the loop box would take, ends on a whole character and leaves what
// the next opening would read; a number keeps its value in every layout. The first save asks
// nothing, and a second open and save give the same bytes.
TEST_F(Cortes, WhatACutLeavesSavesAndOpensAgainUnchanged)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    struct Caso {
        const char* nombre;
        QStringList lineas;
        int cortada; // the line named as cut, 0 for none
        QString Lazo::*campo;
        QString esperado;
    };
    std::vector<Caso> casos = {
        {"a name of 999 letters and an emoji: the emoji would pass the box",
         {"Obstaculos", "Lazos:", pasivo(2, veces(999, 'a') + emoji, "0,2"), "FIN"}, 3, &Lazo::nombreConductor,
         veces(999, 'a')},
        {"a name whose cut ends in a blank",
         {"Obstaculos", "Lazos:", pasivo(2, veces(999, 'a') + QStringLiteral(" b"), "0,2"), "FIN"}, 3,
         &Lazo::nombreConductor, veces(999, 'a')},
        {"a tower name in a Textos line whose cut ends in a line break",
         {"Obstaculos", "Lazos:", pasivo(2, "A", "0,2", "P,P"),
          "Textos;A;0,2;0,007;100;1;P%3B" + veces(997, 'P') + "%0D%0AQQQQQ;12;1;", "FIN"}, 4, &Lazo::nombrePoste, "P;" + veces(997, 'P')},
        {"R' of 1000 zeros and a 5 in a 3-conductor loop",
         {"Obstaculos", "Lazos:", pasivo(3, "A", veces(1000, '0') + "5"), "FIN"}, 3, &Lazo::resistencia, "5"},
        {"the same R' with a '.' in a 3-conductor loop",
         {"Obstaculos", "Lazos:", pasivo(3, "A", veces(1000, '0') + ".5"), "FIN"}, 3, &Lazo::resistencia, "0,5"},
        {"the same R' with a '.' in a 2-conductor loop",
         {"Obstaculos", "Lazos:", pasivo(2, "A", veces(1000, '0') + ".5"), "FIN"}, 3, &Lazo::resistencia, "0,5"},
        // The 2-conductor layout keeps its numbers shortest: nothing is cut.
        {"R' of 1000 zeros and a 5 in a 2-conductor loop",
         {"Obstaculos", "Lazos:", pasivo(2, "A", veces(1000, '0') + "5"), "FIN"}, 0, &Lazo::resistencia, "5"},
    };
    // A text that is no number until its cut: "0,5", 997 zeros and an "x", in every field the
    // next opening would shorten, in both layouts.
    const std::pair<int, QString Lazo::*> colas[] = {
        {3, &Lazo::longitud}, {4, &Lazo::costeConductor}, {6, &Lazo::alturaPoste}, {7, &Lazo::costePoste}};
    for (int conductores : {2, 3})
        for (const auto& [campo, miembro] : colas) {
            QStringList l = pasivo(conductores, "A", "0,2").split(QLatin1Char(';'));
            l[l.size() - 9 + campo] = "0,5" + veces(997, '0') + "x";
            casos.push_back({"a text the cut makes a number", {"Obstaculos", "Lazos:", l.join(QLatin1Char(';')), "FIN"}, 3,
                             miembro, QStringLiteral("0,5")});
        }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre + (" in " + c.lineas[2].left(60)).toStdString());
        // In UTF-8, which a project file may be when it starts with the byte-order mark.
        QByteArray contenido = "\xEF\xBB\xBF";
        for (const QString& l : c.lineas) contenido += l.toUtf8() + "\r\n";
        escribe("corte.zpr", contenido);
        if (c.cortada) mensajes.espera(cortadas(c.cortada), Respuesta::Aceptar, Icono::Exclamacion);
        abreConOrden("corte.zpr");
        mensajes.compruebaAgotado();
        ASSERT_EQ(modelo().numLazos(), 1);
        EXPECT_EQ(modelo().lazos[0].*c.campo, c.esperado);
        QFile::remove(ruta("a.zpr"));
        QFile::remove(ruta("b.zpr"));
        guardaComo("a.zpr");
        abreConOrden("a.zpr");
        ASSERT_EQ(modelo().numLazos(), 1);
        EXPECT_EQ(modelo().lazos[0].*c.campo, c.esperado);
        guardaComo("b.zpr");
        ASSERT_FALSE(bytes("a.zpr").isEmpty());
        EXPECT_EQ(bytes("b.zpr"), bytes("a.zpr"));
    }
}

// A cut that would end inside a character keeps that character out, and one that ends just
// after it keeps it whole.
TEST_F(Cortes, ACutEndsOnAWholeCharacter)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QStringList nombres = {veces(999, 'a') + emoji, veces(998, 'a') + emoji + "b", veces(600, 'a') + emoji.repeated(300)};
    QByteArray contenido = "\xEF\xBB\xBFObstaculos\r\nLazos:\r\n";
    // One above the other, so that none stands on another.
    for (qsizetype i = 0; i < nombres.size(); ++i)
        contenido += pasivo(2, nombres[i], "0,2").replace(";24;", QStringLiteral(";%1;").arg(16 + 4 * i)).toUtf8() + "\r\n";
    escribe("emoji.zpr", contenido + "FIN\r\n");
    mensajes.espera(QStringLiteral("Los textos de más de 1000 caracteres, que las casillas del lazo no admiten, se han "
                                   "recortado en las líneas: 3, 4, 5."));
    abreConOrden("emoji.zpr");
    ASSERT_EQ(modelo().numLazos(), 3);
    EXPECT_EQ(modelo().lazos[0].nombreConductor, veces(999, 'a'));
    EXPECT_EQ(modelo().lazos[1].nombreConductor, veces(998, 'a') + emoji);
    EXPECT_EQ(modelo().lazos[2].nombreConductor, veces(600, 'a') + emoji.repeated(200));
}

// A coordinate, a current or a tower height a hair past its bound is refused as its dialog
// refuses it, whichever decimal mark it is written with and however close the float or the
// double of it comes to the bound; a field the loop must hold as a number is judged before
// any cut.
TEST_F(Cortes, BoundsAndNumbersAreJudgedOnTheTextAsWritten)
{
    const QString pelo = QStringLiteral("1000000,00000000001");
    escribe("cotas.zpr",
            fichero({"Obstaculos", "2;" + pelo + ";10;8;1;1;2;500;0;conductor",
                     "2;15;10;8;1;1;2;-" + pelo + ";0;conductor", "2;15;-1000000;8;1;1;2;1000000;0;conductor",
                     "Lazos:", "2;" + pelo + ";24;-26;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;12;1;",
                     "2;-12;25;12;25;Falso;" + pelo + ";-45;0;1;;LA;0,1;0,01;10;1;P;12;1500;",
                     "2;-12;25;12;25;Falso;100;-45;0;-" + pelo + ";;LA;0,1;0,01;10;1;P;12;1500;",
                     "2;-30;24;-26;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;1000000,01;1;",
                     "3;-30;24;-26;24;-22;24;Verdadero;Falso;1;1;1;LA;0,2;0,007;100;1;P;1000000.01;1;",
                     pasivo(3, "A", "0,5" + veces(997, '0') + "x"),
                     "2;-30;24;-26;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;1000000,0000;1;",
                     // No number until its cut, which leaves one a hair past the bound.
                     "2;-30;24;-26;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;1000000,00000001" + veces(990, '0') +
                         "x;1;",
                     "FIN"}));
    mensajes.espera(QStringLiteral("Se han omitido las líneas del proyecto que no se han podido leer: 2, 3, 6, 7, 8, 9, "
                                   "10, 11, 13."),
                    Respuesta::Aceptar, Icono::Exclamacion);
    abreConOrden("cotas.zpr");
    mensajes.compruebaAgotado();
    ASSERT_EQ(modelo().numSimplex(), 1);
    EXPECT_FLOAT_EQ(modelo().simplex[0].x, -1e6f);
    ASSERT_EQ(modelo().numLazos(), 1);
    EXPECT_EQ(modelo().lazos[0].alturaPoste, QStringLiteral("1000000"));
}
