// Replaying a project's lines through the element and loop dialogs, loaded hidden and
// filled as the user would fill them, and their insertion procedures.
#include "proyecto.h"

#include "formato.h"

#include "platform/dialogo.h"
#include "platform/numeros.h"

#include <QGuiApplication>

#include <initializer_list>
#include <utility>

namespace zk {

namespace {

using Cajas = std::initializer_list<std::pair<const char*, int>>;

// Loads the dialog, puts the fields into its boxes and, with `campoLinea`, selects the line
// option: "1" is line 1, any other text line 2.
template <class T>
T& llena(Ventana<T>& v, const QStringList& c, Cajas cajas, int campoLinea = 0)
{
    T& d = *v;
    for (const auto& [caja, campo] : cajas) d.caja(QString::fromLatin1(caja))->setText(c[campo]);
    if (campoLinea) seleccionaOpcion(c[campoLinea] == QLatin1String("1") ? d.Option1 : d.Option2);
    return d;
}

// A number in the locale's shortest form; a free text that is not a number stays as it is.
QString normaliza(const QString& t)
{
    const auto v = num::aFloat(t);
    return v ? num::deFloat(*v) : t;
}

void pon(FormLazo& d, const char* caja, const QString& texto) { d.caja(QString::fromLatin1(caja))->setText(texto); }

} // namespace

QList<int> Proyecto::reproduce(const proyecto::Lectura& lectura)
{
    QList<int> sinSitio;
    {
        // One redraw at the end, whose loop painter warns once for every misplaced loop.
        Dibujo::Pausa pausa(s_.dibujo);
        // A long file takes a while, and nothing else shows that work is going on.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        for (const proyecto::Entrada& en : lectura.entradas) {
            // Ids and counts share one limit; a full model would refuse every later line.
            if (s_.modelo.ultimoId >= Modelo::kLimite) {
                sinSitio << en.linea;
                continue;
            }
            if (en.lazo) reproduceLazo(en.campos);
            else reproduceElemento(en.campos);
            // What the event loop would do between two lines: deliver what loading and
            // unloading the dialog posted and delete it. Left to the end, the queue grows with
            // every line and each deletion scans it, which makes a long file slow.
            QCoreApplication::sendPostedEvents();
        }
        VentanasLazos& lz = s_.lazos;
        lz.selLazo.descarga();
        lz.formLazoActivo.descarga();
        lz.formLazoPasivo.descarga();
        QGuiApplication::restoreOverrideCursor();
    }
    return sinSitio;
}

void Proyecto::reproduceElemento(const QStringList& c)
{
    Elementos& el = s_.elementos;
    switch (c[0][0].unicode()) {
    case '1':
        // Its band spans the design window as last drawn.
        s_.dibujo.redibujaPendiente();
        llena(el.formLineaHorizontal, c, {{"Text1", 1}});
        el.insertaRestriccion();
        return;
    case '2':
        llena(el.formConductor, c, {{"Text1", 2}, {"Text2", 1}, {"Text3", 3}, {"Text4", 7}, {"Text5", 8}}, 4);
        el.insertaSimplex();
        return;
    case '3': {
        const Cajas cajas = {{"Text1", 1}, {"Text2", 2}, {"Text3", 7}, {"Text4", 3}, {"Text5", 4}, {"Text6", 9}, {"Text8", 10}};
        if (proyecto::tipoDe(c[8]) == TipoElemento::DuplexHoriz) {
            llena(el.form2condhoriz, c, cajas, 5);
            el.insertaDuplexHoriz();
        } else {
            llena(el.form2condvert, c, cajas, 5);
            el.insertaDuplexVert();
        }
        return;
    }
    case '4':
        llena(el.form4cond, c,
              {{"Text1", 1}, {"Text2", 2}, {"Text3", 7}, {"Text4", 8}, {"text5", 3}, {"Text6", 4}, {"Text7", 5},
               {"Text8", 6}, {"Text9", 12}, {"Text13", 13}},
              9);
        el.insertaCuadruplex();
        return;
    case '5':
        llena(el.formObstaculoNormal, c, {{"Text1", 4}, {"Text2", 3}, {"Text3", 1}, {"Text4", 9}, {"Text5", 2}, {"Text6", 5}});
        el.insertaObstNormal();
        return;
    case '6':
        if (*proyecto::leeBooleano(c[4])) {
            llena(el.formObstaculoElevadoI, c,
                  {{"Text1", 5}, {"Text2", 1}, {"Text3", 3}, {"Text5", 2}, {"Text6", 8}, {"Text7", 9}, {"Text8", 6}});
            el.insertaObstElevadoApoyado();
        } else {
            llena(el.formObstaculoElevado, c,
                  {{"Text1", 5}, {"Text2", 1}, {"Text3", 3}, {"Text4", 7}, {"Text5", 2}, {"Text6", 8}, {"Text7", 9},
                   {"Text8", 6}});
            el.insertaObstElevado();
        }
        return;
    case '7': {
        const bool tipoII = *proyecto::leeBooleano(c[13]);
        const Cajas comunes = {{"Text1", 1}, {"Text2", 2}, {"Text3", 6}, {"Text4", 7}, {"Text6", 4},
                               {"Text7", 5}, {"Text8", 11}, {"Text9", 12}};
        if (tipoII) llena(el.form3cond2, c, comunes, 8).Text5->setText(c[3]);
        else llena(el.form3cond1, c, comunes, 8).text5->setText(c[3]);
        el.insertaTriplex(tipoII);
        return;
    }
    }
}

void Proyecto::reproduceLazo(const QStringList& c)
{
    const proyecto::Disposicion d = *proyecto::disposicion(c);
    const int n = d.conductores;
    const auto campo = [&c](int i) { return i >= 0 ? c[i] : kNA; };
    const auto punto = [&](int i) { return i < 2 * n ? c[1 + i] : kNA; };
    // The conductor and tower fields; the 2-conductor layout has always written its
    // numbers in their shortest form, the others only the tower's.
    const auto cola = [&](int i) {
        const QString& t = c[d.cola + i];
        return i >= 6 || (n == 2 && i >= 1 && i <= 4) ? normaliza(t) : t;
    };
    VentanasLazos& lz = s_.lazos;
    if (d.pasivo) {
        FormLazoPasivo& f = *lz.formLazoPasivo;
        const char* puntos[8] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};
        for (int i = 0; i < 8; ++i) pon(f, puntos[i], punto(i));
        const char* colas[8] = {"Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21", "Text22"};
        for (int i = 0; i < 8; ++i) pon(f, colas[i], cola(i));
        // The option's handler resets the compensation boxes, so they are written after it.
        const bool factores = *proyecto::leeBooleano(c[d.modo]);
        seleccionaOpcion(factores ? f.Option2 : f.Option1);
        const int k = d.compensacion;
        if (n == 3) {
            pon(f, factores ? "Text12" : "Text9", c[k]);
            pon(f, factores ? "Text13" : "Text10", c[k + 1]);
            pon(f, factores ? "Text14" : "Text11", c[k + 2]);
        } else {
            pon(f, factores ? "Text12" : "Text9", c[k]);
            if (n == 4) {
                pon(f, "Text10", kNA);
                pon(f, factores ? "Text14" : "Text11", c[k + 1]);
            }
        }
        lz.insertaLazoPasivo();
        return;
    }
    FormLazoActivo& f = *lz.formLazoActivo;
    const char* puntos[8] = {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};
    for (int i = 0; i < 8; ++i) pon(f, puntos[i], punto(i));
    pon(f, "Text3", campo(d.i1));
    pon(f, "Text13", campo(d.f1));
    pon(f, "Text14", campo(d.i2));
    pon(f, "Text15", campo(d.f2));
    pon(f, "Text1", c[d.xPunto]);
    pon(f, "Text4", c[d.yPunto]);
    // The second suggestion of a 2-conductor loop keeps the load step's "N/A".
    pon(f, "Text2", n == 2 && c[d.sugerida1].isEmpty() ? kNA : c[d.sugerida1]);
    if (n >= 3) pon(f, "Text19", c[d.sugerida2]);
    const char* colas[8] = {"Text16", "Text17", "Text18", "Text20", "Text21", "Text22", "Text23", "Text24"};
    for (int i = 0; i < 8; ++i) pon(f, colas[i], cola(i));
    lz.insertaLazoActivo();
}

} // namespace zk
