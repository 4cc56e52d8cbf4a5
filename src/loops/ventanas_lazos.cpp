/*
 * Joins the pickers, the loop-type dialog and the two loop dialogs into one road, and holds the
 * data that passes between them beyond the life of each window. A design starts by setting the
 * mode and showing the conductor picker; a loop dialog is opened only after its data is written.
 * Single choices for a loop dialog borrow the same pickers and reset the request afterwards.
 */
#include "ventanas_lazos.h"

namespace zk {

// The factories capture this, so the object must stay at one address. Each loop dialog also
// receives a callback that unloads its own window.
VentanasLazos::VentanasLazos(ContextoLazos contexto)
    : ctx(std::move(contexto)),
      selConductor([this] { return new SelConductor(*this); }),
      selPoste([this] { return new SelPoste(*this); }),
      selLazo([this] { return new SelLazo(*this); }),
      formLazoPasivo([this] { return new FormLazoPasivo(*this, [this] { formLazoPasivo.descarga(); }); }),
      formLazoActivo([this] { return new FormLazoActivo(*this, [this] { formLazoActivo.descarga(); }); })
{
    completaGanchos();
}

void VentanasLazos::completaGanchos()
{
    // Hooks supplied by the caller win; only empty ones get a default. optimiza and
    // intensidadSugerida get none, so without a supplied optimiza SelLazo shows the notice and
    // goes no further.
    GanchosLazos& g = ctx.ganchos;
    if (!g.abreLazoPasivo)
        g.abreLazoPasivo = [this](std::int16_t t, const QString& c, const QString& p) { abreLazoPasivo(t, c, p); };
    if (!g.abreLazoActivo)
        g.abreLazoActivo = [this](std::int16_t t, const QString& c, const QString& p) { abreLazoActivo(t, c, p); };
    if (!g.candidatosConductores)
        g.candidatosConductores = [](VentanasLazos& v, const QStringList& l) { v.candidatosConductores(l); };
    if (!g.candidatosPostes) g.candidatosPostes = [](VentanasLazos& v, const QStringList& l) { v.candidatosPostes(l); };
    if (!g.vaciaConductorLazo)
        g.vaciaConductorLazo = [this](const QString& quienLlamo) {
            (quienLlamo == QLatin1String("Activo") ? datosLazoActivo.conductor : datosLazoPasivo.conductor).clear();
        };
}

namespace {
// A new loop always gets a freshly loaded dialog, whose load step reads the geometry now.
template <class T>
void abreNuevo(VentanasLazos& v, Ventana<T>& ventana, DatosLazo& datos, std::int16_t tipo, const QString& conductor,
               const QString& poste)
{
    // Written before the new dialog is loaded, so its load step can find the values. With Option2
    // checked in SelLazo, tipo arrives here as 3.
    datos.tipo = tipo;
    datos.conductor = conductor;
    datos.poste = poste;
    if (ventana.cargada()) ventana.descarga();
    v.muestra(ventana);
}
} // namespace

void VentanasLazos::abreLazoPasivo(std::int16_t tipo, const QString& conductor, const QString& poste)
{
    abreNuevo(*this, formLazoPasivo, datosLazoPasivo, tipo, conductor, poste);
}

void VentanasLazos::abreLazoActivo(std::int16_t tipo, const QString& conductor, const QString& poste)
{
    abreNuevo(*this, formLazoActivo, datosLazoActivo, tipo, conductor, poste);
}

void VentanasLazos::disenoManual()
{
    // The picker's constructor reads this flag for its title and note, so it is set before the
    // window is shown.
    ctx.estado.manual = true;
    muestra(selConductor);
}

void VentanasLazos::disenoAutomatico()
{
    ctx.estado.manual = false;
    muestra(selConductor);
}

void VentanasLazos::eligeConductor(const QString& quienLlamo, std::function<void(const QString&)> devuelve)
{
    selConductor.obtiene(); // its load step runs in the mode the caller left
    datosSelConductor.soloDimeConductor = true;
    datosSelConductor.quienLlamo = quienLlamo;
    datosSelConductor.devuelve = std::move(devuelve);
    muestra(selConductor);
    // Back to the defaults, or the next toolbar design would still run as a single choice and call
    // the old callback.
    datosSelConductor = DatosSelector{};
    selConductor.descarga();
}

void VentanasLazos::eligePoste(const QString& quienLlamo, std::function<void(const QString&)> devuelve)
{
    selPoste.obtiene();
    datosSelPoste.soloDimeConductor = true;
    datosSelPoste.quienLlamo = quienLlamo;
    datosSelPoste.devuelve = std::move(devuelve);
    muestra(selPoste);
    // Reset field by field because the same struct holds the manual chain's conductor, which
    // assigning a whole new DatosSelPoste would erase.
    datosSelPoste.soloDimeConductor = false;
    datosSelPoste.quienLlamo.clear();
    datosSelPoste.devuelve = nullptr;
    selPoste.descarga();
}

// A SelLazo loaded just for this call has Option1 checked, so the result is then 2.
std::int16_t VentanasLazos::geometria() { return selLazo->tipo(); }

void VentanasLazos::avisaNoDisponible(bool automatico)
{
    const EstadoPrincipal& e = ctx.estado;
    ctx.plataforma.mensajes.aviso(
        automatico ? e.texto(QStringLiteral("El diseño automático de lazos todavía no está disponible."),
                             QStringLiteral("Automatic loop design is not available yet."))
                   : e.texto(QStringLiteral("El diálogo de lazos todavía no está disponible."),
                             QStringLiteral("The loop dialog is not available yet.")),
        Icono::Informacion);
}

} // namespace zk
