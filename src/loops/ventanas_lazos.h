#pragma once
#include "loops/formlazoactivo.h"
#include "loops/formlazopasivo.h"
#include "loops/sellazo.h"
#include "loops/selconductor.h"
#include "loops/selposte.h"
#include "model/estado.h"
#include "model/modelo.h"
#include "platform/plataforma.h"
#include "platform/ventana.h"
#include "view/dibujo.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace zk {

struct VentanasLazos;

// What the loop road needs from pieces above this folder. Each hook may be empty; the
// window that would call it then says the function is not available and changes nothing.
struct GanchosLazos {
    // Sets the loop dialog's `tipo`, `conductor` and `poste` and shows it modally; returns
    // when it has closed. SelLazo stays loaded meanwhile, so the dialog can read its geometry.
    using AbreLazo = std::function<void(std::int16_t tipo, const QString& conductor, const QString& poste)>;
    AbreLazo abreLazoPasivo;
    AbreLazo abreLazoActivo;

    // Aceptar of the pickers in automatic mode, with the candidate line of every ticked row
    // in grid order (any number of them, none included).
    using Candidatos = std::function<void(VentanasLazos&, const QStringList& candidatos)>;
    Candidatos candidatosConductores;
    Candidatos candidatosPostes;
    // Aceptar of SelLazo in automatic mode: the optimiser exchange.
    std::function<void(VentanasLazos&)> optimiza;

    // The conductor picker's Cancelar empties the `conductor` of the loop dialog named by
    // `quienLlamo` ("Activo" or anything else for the passive one), also when no caller gave
    // a callback (the toolbar road).
    std::function<void(const QString& quienLlamo)> vaciaConductorLazo;

    // "I sugerida" of the active loop dialog: the suggested-current exchange, which writes
    // the dialog's suggestion boxes and members.
    std::function<void(VentanasLazos&, FormLazoActivo&)> intensidadSugerida;
};

struct ContextoLazos {
    Plataforma& plataforma;
    Modelo& modelo;
    EstadoPrincipal& estado;
    Dibujo& dibujo;
    GanchosLazos ganchos;
};

// Public members of the pickers: they outlive the windows, which are loaded for one use.
struct DatosSelector {
    bool soloDimeConductor = false; // single choice for a loop dialog's "Cambiar"
    QString quienLlamo;             // "Activo" = the active loop dialog, anything else the passive one
    // Where the single choice goes; the conductor picker's Cancelar gives it "".
    std::function<void(const QString&)> devuelve;
};

struct DatosSelPoste : DatosSelector {
    QString conductor; // the CadenaConductor chosen before, in the manual chain
};

struct DatosSelLazo {
    QString conductor; // CadenaConductor, "" = none
    QString poste;     // CadenaPoste, "" = none
};

// The catalogue pickers and the loop-type dialog, with their lasting members.
struct VentanasLazos {
    explicit VentanasLazos(ContextoLazos contexto);
    VentanasLazos(const VentanasLazos&) = delete;
    VentanasLazos& operator=(const VentanasLazos&) = delete;

    ContextoLazos ctx;
    DatosSelector datosSelConductor;
    DatosSelPoste datosSelPoste;
    DatosSelLazo datosSelLazo;
    DatosLazo datosLazoPasivo;
    DatosLazoActivo datosLazoActivo;
    Ventana<SelConductor> selConductor;
    Ventana<SelPoste> selPoste;
    Ventana<SelLazo> selLazo;
    Ventana<FormLazoPasivo> formLazoPasivo;
    Ventana<FormLazoActivo> formLazoActivo;

    // Gives the loop dialogs' own hooks (abreLazoPasivo, abreLazoActivo, vaciaConductorLazo,
    // and the candidate files of candidatosConductores, candidatosPostes)
    // to whichever of them are empty; the constructor does it once.
    void completaGanchos();
    // SelLazo's Aceptar: a fresh loop dialog with `tipo`, `conductor` and `poste` set, shown
    // modally; returns when it has closed.
    void abreLazoPasivo(std::int16_t tipo, const QString& conductor, const QString& poste);
    void abreLazoActivo(std::int16_t tipo, const QString& conductor, const QString& poste);

    // Aceptar of a new loop: the loop the loaded dialog's boxes describe, the dialog
    // unloaded, then insertaLazo. A box that does not hold a number or a conductor without
    // a positive resistance or radius is refused with a message and adds nothing.
    void insertaDesdeDialogo(bool pasivo);

    // Aceptar of the pickers in automatic mode, the default hooks: the candidate files, then
    // the tower picker after the conductors, SelLazo after the towers.
    void candidatosConductores(const QStringList& lineas);
    void candidatosPostes(const QStringList& lineas);

    // The engines' waits started from these windows: their bound, and for tests a cancel
    // asked at every poll.
    int limiteEsperaMs = 60000;
    std::function<bool()> cancelaEspera;

    // Toolbar: manual loop design (button 21) and automatic optimisation (button 22).
    void disenoManual();
    void disenoAutomatico();

    // A loop dialog's "Cambiar": one conductor or tower for the dialog named by `quienLlamo`,
    // handed to `devuelve` (the conductor picker's Cancelar hands it ""; the tower picker's
    // Cancelar hands nothing). Returns when the picker has closed and been unloaded.
    void eligeConductor(const QString& quienLlamo, std::function<void(const QString&)> devuelve);
    void eligePoste(const QString& quienLlamo, std::function<void(const QString&)> devuelve);

    // SelLazo's geometry as the loop dialogs read it when they load (loads SelLazo hidden
    // with its defaults when it is not loaded): 2, 3 or 4 conductors.
    std::int16_t geometria();

    // Shows a window of this road modally; one left loaded but hidden afterwards is unloaded,
    // since each is loaded for one use.
    template <class T>
    void muestra(Ventana<T>& ventana)
    {
        ctx.plataforma.modales.muestra(*ventana);
        if (T* w = ventana.siCargada(); w && !w->isVisible()) ventana.descarga();
    }

    // The message for a road whose hook is still empty.
    void avisaNoDisponible(bool automatico);
};

} // namespace zk
