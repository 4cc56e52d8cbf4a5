/*
 * Describes each field of a passive or an active loop as one row of a table and moves texts in and
 * out of the loop record by those rows. tablaLazo hands out the two tables, leeCampo turns a text
 * into the member a row points at, and textoCampo goes the other way. lazoDeCajas walks a table in
 * order, asks its callback for each box's text and stops at the first text that leeCampo refuses.
 * How strict a reading is depends on the Via passed along. The rows of class Tipo and Modo hold no
 * member pointer, so code that walks a table has to treat them apart.
 */
#include "campos_lazo.h"

#include "platform/numeros.h"

namespace zk::campos {

namespace {

const QString kNA = QStringLiteral("N/A");

// The conductor and tower fields, the same in both types but for their boxes.
void cola(std::vector<CampoLazo>& t, const std::array<const char*, 8>& cajas)
{
    // The four lists run in parallel: index i names the same field in miembros, clases, acorta and
    // the caller's cajas. A field inserted in one of them must go in at the same place in the
    // others, or a text lands in the wrong member.
    QString Lazo::*miembros[8] = {&Lazo::nombreConductor, &Lazo::resistencia, &Lazo::rgm,
                                        &Lazo::longitud,        &Lazo::costeConductor, &Lazo::nombrePoste,
                                        &Lazo::alturaPoste,     &Lazo::costePoste};
    const Clase clases[8] = {Clase::Texto, Clase::Positivo, Clase::Positivo, Clase::Texto,
                             Clase::Texto, Clase::Texto,    Clase::Texto,    Clase::Texto};
    const Acorta acorta[8] = {Acorta::Nunca,  Acorta::ConDos, Acorta::ConDos, Acorta::ConDos,
                              Acorta::ConDos, Acorta::Nunca,  Acorta::Siempre, Acorta::Siempre};
    for (std::size_t i = 0; i < 8; ++i) {
        CampoLazo c{clases[i], miembros[i]};
        c.caja = cajas[i];
        c.acorta = acorta[i];
        // The tower height has class Texto, so this bound is the one numeric check it gets in
        // leeCampo, and that only for texts from a file.
        if (miembros[i] == &Lazo::alturaPoste) c.limite = Limite::Tamano;
        t.push_back(c);
    }
}

void puntos(std::vector<CampoLazo>& t, const std::array<const char*, 8>& cajas)
{
    QString Lazo::*miembros[8] = {&Lazo::x1, &Lazo::y1, &Lazo::x2, &Lazo::y2, &Lazo::x3, &Lazo::y3, &Lazo::x4, &Lazo::y4};
    for (std::size_t i = 0; i < 8; ++i) {
        CampoLazo c{Clase::Numero, miembros[i]};
        c.caja = cajas[i];
        // Two coordinates make a point: i = 0..3 are points 1 and 2, which every loop has, i = 4
        // and 5 are point 3, from 3 conductors on, and i = 6 and 7 are point 4, for 4 conductors.
        c.desde = i < 4 ? 2 : i < 6 ? 3 : 4;
        c.limite = Limite::Coordenada;
        t.push_back(c);
    }
    t.push_back({Clase::Tipo});
}

std::vector<CampoLazo> pasivo()
{
    std::vector<CampoLazo> t;
    puntos(t, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"});
    t.push_back({Clase::Modo});
    const auto compensacion = [&](float Lazo::*m, const char* xc, const char* fc, int desde, int hasta) {
        CampoLazo c{Clase::Compensacion, nullptr, m, xc, fc, desde, hasta};
        t.push_back(c);
    };
    // The last two arguments are the range of conductors. A loop of 2 has compensacion1, one of 3
    // has all three, and one of 4 has compensacion1 and compensacion3.
    compensacion(&Lazo::compensacion1, "Text9", "Text12", 2, 4);
    compensacion(&Lazo::compensacion2, "Text10", "Text13", 3, 3);
    compensacion(&Lazo::compensacion3, "Text11", "Text14", 3, 4);
    cola(t, {"Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21", "Text22"});
    return t;
}

std::vector<CampoLazo> activo()
{
    std::vector<CampoLazo> t;
    puntos(t, {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"});
    const auto campo = [&](Clase clase, QString Lazo::*texto, float Lazo::*flotante, const char* caja, int desde,
                           Limite limite = Limite::Ninguno, int desdeEnFichero = 0) {
        CampoLazo c{clase, texto, flotante, caja};
        c.desde = desde;
        c.desdeEnFichero = desdeEnFichero;
        c.limite = limite;
        t.push_back(c);
    };
    campo(Clase::Numero, &Lazo::intensidad1, nullptr, "Text3", 2, Limite::Intensidad);
    campo(Clase::Numero, &Lazo::fase1, nullptr, "Text13", 2);
    campo(Clase::Numero, &Lazo::intensidad2, nullptr, "Text14", 3, Limite::Intensidad);
    campo(Clase::Numero, &Lazo::fase2, nullptr, "Text15", 3);
    campo(Clase::Flotante, nullptr, &Lazo::xPunto, "Text1", 2, Limite::Coordenada);
    campo(Clase::Flotante, nullptr, &Lazo::yPunto, "Text4", 2, Limite::Coordenada);
    campo(Clase::Sugerida, &Lazo::intensidad1Sugerida, nullptr, "Text2", 2);
    // Every dialog has the second suggestion box; only the longer lines hold it.
    campo(Clase::Sugerida, &Lazo::intensidad2Sugerida, nullptr, "Text19", 2, Limite::Ninguno, 3);
    // Text19 is left out of this run because the row above has already given it to the second
    // suggested current.
    cola(t, {"Text16", "Text17", "Text18", "Text20", "Text21", "Text22", "Text23", "Text24"});
    return t;
}

} // namespace

const std::vector<CampoLazo>& tablaLazo(bool esPasivo)
{
    // Both tables are built together on the first call and stay for the whole run, so callers may
    // keep the reference or pointers to its rows.
    static const std::vector<CampoLazo> p = pasivo(), a = activo();
    return esPasivo ? p : a;
}

bool leeCampo(const CampoLazo& c, Lazo& l, const QString& texto, Via via)
{
    // The bound is tested before any class touches the member, so a number out of range leaves the
    // loop as it was. A text that is no number passes here and is judged by its class below.
    if (via == Via::Fichero && !dentro(c.limite, texto)) return false;
    const bool edicion = via == Via::Edicion;
    switch (c.clase) {
    case Clase::Numero: {
        // An edit stores the text unconverted and cannot fail here; the other two ways store the
        // shortened number, or leave the member alone when the text does not convert.
        if (edicion) {
            l.*c.texto = texto;
            return true;
        }
        const auto v = num::aFloat(texto);
        if (v) l.*c.texto = num::deFloat(*v);
        return v.has_value();
    }
    case Clase::Flotante:
    case Clase::Compensacion: {
        // Flotante takes an empty text as 0 from a file or a new loop. Compensacion takes "N/A" as
        // 0 for a new loop alone; from a file or an edit its text must convert.
        const bool vacia = via != Via::Edicion &&
                           (c.clase == Clase::Flotante ? texto.isEmpty() : via == Via::Insercion && texto == kNA);
        if (vacia) {
            l.*c.flotante = 0;
            return true;
        }
        const auto v = num::aFloat(texto);
        if (v) l.*c.flotante = *v;
        return v.has_value();
    }
    case Clase::Positivo: {
        // Stored before it is tested: after a refusal the member already holds the refused text,
        // so the caller must not go on using the loop.
        l.*c.texto = texto;
        if (edicion) return true;
        const auto v = num::aFloat(texto, num::Punto::Acepta);
        return v && *v > 0;
    }
    case Clase::Sugerida: l.*c.texto = texto.isEmpty() && !edicion ? kNA : texto; return true;
    case Clase::Texto: l.*c.texto = texto; return true;
    // No member to write to, so these rows are refused; lazoDeCajas skips them and sets both
    // values from its own arguments.
    case Clase::Tipo:
    case Clase::Modo: return false;
    }
    return false;
}

QString textoCampo(const CampoLazo& c, const Lazo& l)
{
    if (c.texto) return l.*c.texto;
    if (c.flotante) return num::deFloat(l.*c.flotante);
    return {};
}

QString acortado(const CampoLazo& c, int conductores, const QString& texto)
{
    // With 2 conductors a resistance "12,50" becomes "12,5"; with 3 it is returned untouched. A
    // text that does not convert also comes back as it was.
    if (c.acorta == Acorta::Nunca || (c.acorta == Acorta::ConDos && conductores != 2)) return texto;
    const auto v = num::aFloat(texto);
    return v ? num::deFloat(*v) : texto;
}

LazoLeido lazoDeCajas(bool pasivo, int conductores, bool porFactor, const std::function<QString(const char*)>& texto,
                      Via via, Lazo base)
{
    LazoLeido r{std::move(base), std::nullopt};
    // An alias into the result, so whatever was read before a refusal is returned along with it.
    Lazo& l = r.lazo;
    l.pasivo = pasivo;
    l.numConductores = conductores;
    // An active loop has no compensations, so its flag keeps the value from `base`.
    if (pasivo) l.compensacionPorFactor = porFactor;
    for (const CampoLazo& c : tablaLazo(pasivo)) {
        if (c.clase == Clase::Tipo || c.clase == Clase::Modo || !c.tiene(conductores)) continue;
        const char* caja = c.clase == Clase::Compensacion && porFactor ? c.cajaFactor : c.caja;
        const QString t = texto(caja);
        if (!leeCampo(c, l, t, via)) {
            // The last value tells a Positivo refusal from the others, since that text may be a
            // number and still be refused for not being above 0.
            r.rechazo = Rechazo{QString::fromLatin1(caja), t, c.clase == Clase::Positivo};
            return r;
        }
    }
    return r;
}

} // namespace zk::campos
