#include "editor.h"

#include "platform/dialogo.h"
#include "platform/numeros.h"

#include <array>
#include <optional>

namespace zk {

namespace {

// A loop's text field and its box. From `desde` conductors on the box holds the field and is
// enabled; below that it holds "N/A" and is disabled. `desde` 0: the box gets the text and
// keeps its enabled state.
struct CampoLazo {
    const char* caja;
    QString Lazo::*campo;
    int desde;
};

const std::vector<CampoLazo>& camposPasivo()
{
    static const std::vector<CampoLazo> t = {
        {"Text1", &Lazo::x1, 2},  {"Text2", &Lazo::y1, 2},  {"Text3", &Lazo::x2, 2},
        {"Text4", &Lazo::y2, 2},  {"Text5", &Lazo::x3, 3},  {"Text6", &Lazo::y3, 3},
        {"Text7", &Lazo::x4, 4},  {"Text8", &Lazo::y4, 4},  {"Text15", &Lazo::nombreConductor, 0},
        {"Text16", &Lazo::resistencia, 0}, {"Text17", &Lazo::rgm, 0}, {"Text18", &Lazo::longitud, 0},
        {"Text19", &Lazo::costeConductor, 0}, {"Text20", &Lazo::nombrePoste, 0},
        {"Text21", &Lazo::alturaPoste, 0},    {"Text22", &Lazo::costePoste, 0},
    };
    return t;
}

const std::vector<CampoLazo>& camposActivo()
{
    static const std::vector<CampoLazo> t = {
        {"Text5", &Lazo::x1, 2},   {"Text6", &Lazo::y1, 2},   {"Text7", &Lazo::x2, 2},
        {"Text8", &Lazo::y2, 2},   {"Text9", &Lazo::x3, 3},   {"Text10", &Lazo::y3, 3},
        {"Text11", &Lazo::x4, 4},  {"Text12", &Lazo::y4, 4},  {"Text3", &Lazo::intensidad1, 2},
        {"Text13", &Lazo::fase1, 2}, {"Text14", &Lazo::intensidad2, 3}, {"Text15", &Lazo::fase2, 3},
        {"Text2", &Lazo::intensidad1Sugerida, 0}, {"Text19", &Lazo::intensidad2Sugerida, 0},
        {"Text16", &Lazo::nombreConductor, 0},    {"Text17", &Lazo::resistencia, 0},
        {"Text18", &Lazo::rgm, 0},                {"Text20", &Lazo::longitud, 0},
        {"Text21", &Lazo::costeConductor, 0},     {"Text22", &Lazo::nombrePoste, 0},
        {"Text23", &Lazo::alturaPoste, 0},        {"Text24", &Lazo::costePoste, 0},
    };
    return t;
}

void ponCaja(QLineEdit* t, const QString& texto, bool tocaHabilitado)
{
    if (!t) return;
    t->setText(texto);
    if (tocaHabilitado) t->setEnabled(texto != kNA);
}

void ponCamposLazo(const FormLazo& d, const Lazo& l, int n, const std::vector<CampoLazo>& campos)
{
    for (const CampoLazo& c : campos) {
        QLineEdit* t = d.caja(QString::fromUtf8(c.caja));
        if (c.desde == 0) ponCaja(t, l.*c.campo, false);
        else ponCaja(t, n >= c.desde ? l.*c.campo : kNA, true);
    }
}

// Texts go back exactly as typed.
void leeCamposLazo(const FormLazo& d, Lazo& l, int n, const std::vector<CampoLazo>& campos)
{
    for (const CampoLazo& c : campos)
        if (n >= c.desde) l.*c.campo = d.texto(QString::fromUtf8(c.caja));
}

// The compensations a loop of n conductors uses: the first of each mode's three boxes, all
// three, or the first and the third.
std::vector<int> compensacionesUsadas(int n)
{
    if (n == 3) return {0, 1, 2};
    if (n == 4) return {0, 2};
    return {0};
}

// Numbers of a loop dialog's boxes; the first that does not convert is kept for the message.
struct LectorNumeros {
    const FormLazo& d;
    QString casilla, texto;
    std::optional<float> operator()(const char* caja)
    {
        const QString t = d.texto(QString::fromUtf8(caja));
        const auto v = num::aFloat(t);
        if (!v && casilla.isEmpty()) {
            casilla = QString::fromUtf8(caja);
            texto = t;
        }
        return v;
    }
    bool ok() const { return casilla.isEmpty(); }
};

// After a loop dialog: the dialog and SelLazo unloaded, the flag cleared; a redraw unless the
// dialog's own Cancelar drew already.
template <class T>
void cierraLazo(ContextoEdicion& c, Ventana<T>& ventana)
{
    const bool cancelado = !ventana.cargada();
    ventana.descarga();
    c.lazos.selLazo.descarga();
    c.modelo.edicionCancelada = false;
    if (!cancelado) c.dibujo.dibujaTodo();
}

} // namespace

void Editor::editaLazoPasivo(Lazo& lazo)
{
    auto& v = c_.lazos.formLazoPasivo;
    if (v.cargada()) v.descarga();
    FormLazoPasivo& d = *v;
    const int n = lazo.conductores();
    ponCamposLazo(d, lazo, n, camposPasivo());
    seleccionaOpcion(lazo.compensacionPorFactor ? d.Option2 : d.Option1);
    const std::array<QLineEdit*, 3> xc = {d.Text9, d.Text10, d.Text11}, fc = {d.Text12, d.Text13, d.Text14};
    const std::array<float, 3> valores = {lazo.compensacion1, lazo.compensacion2, lazo.compensacion3};
    for (QLineEdit* t : xc) ponCaja(t, kNA, true);
    for (QLineEdit* t : fc) ponCaja(t, kNA, true);
    const auto& usadas = lazo.compensacionPorFactor ? fc : xc;
    for (int i : compensacionesUsadas(n)) ponCaja(usadas[std::size_t(i)], num::deFloat(valores[std::size_t(i)]), true);

    if (muestraEnEdicion(v, c_.estado.texto(QStringLiteral("Editar Lazo Pasivo"), QStringLiteral("Edit Passive Loop")))) {
        FormLazoPasivo& a = *v;
        const bool porFactor = !a.Option1->isChecked();
        static const std::array<const char*, 3> cajasXc = {"Text9", "Text10", "Text11"},
                                                cajasFc = {"Text12", "Text13", "Text14"};
        LectorNumeros lee{a, {}, {}};
        std::array<std::optional<float>, 3> leidas;
        for (int i : compensacionesUsadas(n)) leidas[std::size_t(i)] = lee((porFactor ? cajasFc : cajasXc)[std::size_t(i)]);
        if (lee.ok()) {
            Lazo nuevo = lazo;
            leeCamposLazo(a, nuevo, n, camposPasivo());
            nuevo.compensacionPorFactor = porFactor;
            float* destino[3] = {&nuevo.compensacion1, &nuevo.compensacion2, &nuevo.compensacion3};
            for (int i : compensacionesUsadas(n)) *destino[i] = *leidas[std::size_t(i)];
            lazo = nuevo;
        } else {
            refusaCasilla(c_.estado.texto(QStringLiteral("El lazo"), QStringLiteral("The loop")), lee.casilla, lee.texto);
        }
    }
    cierraLazo(c_, v);
}

void Editor::editaLazoActivo(Lazo& lazo)
{
    auto& v = c_.lazos.formLazoActivo;
    if (v.cargada()) v.descarga();
    FormLazoActivo& d = *v;
    const int n = lazo.conductores();
    ponCamposLazo(d, lazo, n, camposActivo());
    // The suggestion point is the loop's own for every number of conductors.
    d.Text1->setText(num::deFloat(lazo.xPunto));
    d.Text4->setText(num::deFloat(lazo.yPunto));

    if (muestraEnEdicion(v, c_.estado.texto(QStringLiteral("Editar Lazo Activo"), QStringLiteral("Edit Active Loop")))) {
        FormLazoActivo& a = *v;
        LectorNumeros lee{a, {}, {}};
        const auto x = lee("Text1"), y = lee("Text4");
        if (lee.ok()) {
            leeCamposLazo(a, lazo, n, camposActivo());
            lazo.xPunto = *x;
            lazo.yPunto = *y;
        } else {
            refusaCasilla(c_.estado.texto(QStringLiteral("El lazo"), QStringLiteral("The loop")), lee.casilla, lee.texto);
        }
    }
    cierraLazo(c_, v);
}

} // namespace zk
