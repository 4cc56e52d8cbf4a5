#pragma once
#include "entradas.h"
#include "fases.h"
#include "form_campo.h"

#include "model/estado.h"
#include "model/modelo.h"
#include "platform/espera.h"
#include "platform/plataforma.h"
#include "platform/ventana.h"

#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace zk {

// What the field dialog leaves behind for the report; it outlives the dialog.
struct DatosCampo {
    // Metres between towers for the report's tower costs. 0 until a field dialog has been
    // accepted, and the dialog accepts only values above 0: a reader must treat 0 as "not
    // given" rather than divide by it.
    float distanciaPostes = 0;
};

enum class FinEspera {
    Listo,     // campo.txt (and fa.txt before it) is in place
    Fallido,   // the engine ended without results, or never started; the user has been told
    Cancelado, // the caller's cancel said so; the user has been told
    Agotado,   // no result within the time-out; the user has been told
};

struct OpcionesEspera {
    int limiteMs = 60000;
    // Asked at every poll; true ends the wait (the wait window's Cancel).
    std::function<bool()> cancelado;
};

// The field calculation: the equivalent phases, the field dialog, the engine's input files,
// the engine start, and the watch over the engine that the last calculation started.
class Calculo {
public:
    static constexpr int kPasoMs = kPasoEsperaMs;

    Calculo(Plataforma& plataforma, Modelo& modelo, EstadoPrincipal& estado);
    Calculo(const Calculo&) = delete;
    Calculo& operator=(const Calculo&) = delete;

    Plataforma& plataforma;
    Modelo& modelo;
    EstadoPrincipal& estado;

    ListaFases listaFases;
    DatosCampo datosCampo;
    Ventana<FormCampo> formCampo;

    // The road "Resultados" after the line check: FormCampo, loaded afresh, modally.
    void muestraFormCampo();

    void generaFases() { zk::generaFases(modelo, listaFases); }

    // FormCampo's Aceptar: writes the input files from the model and the dialog's boxes,
    // unloads the dialog, deletes the old results and starts calculos/kervat.exe, keeping
    // it to watch. Any failure is told and leaves `resuelto` false, so the report runs
    // its own engine instead of waiting for results that cannot come.
    void calculaCampo();

    // The report's input with the fixed range, old results deleted; no engine started.
    // False (the user told why) when a file could not be written or deleted.
    bool preparaCampoInforme() { return preparaCampo(rangoInforme()); }
    // The same for any range.
    bool preparaCampo(const RangoCalculo& rango);
    // The report's own calculation: preparaCampo, then calculos/kervatnograf.exe started.
    // Null (the user told why) when either fails.
    std::shared_ptr<Proceso> calculaInforme(const RangoCalculo& rango);

    // What the last calculation handed its engine, kept so that a reader of the results can
    // tell whether they still describe the design: set when the input has been written.
    struct UltimoCalculo {
        RangoCalculo rango;
        EntradasCampo entradas;
        std::shared_ptr<Proceso> proceso; // the engine computing them; null until started
        // Its engine has written them: what may still run is only the results window, which
        // lives as long as the user keeps it open.
        bool dados = false;
    };
    const std::optional<UltimoCalculo>& ultimoCalculo() const { return ultimo_; }
    // The engine of the last calculation is still computing: started, not ended, and its
    // results not written yet. An engine that has written them is not at work.
    bool motorCalculando();
    // Deletes the results in calculos/ (a new or opened project), noting first whether the
    // last calculation's engine had written them, so that nobody waits for it afterwards.
    void olvidaResultados();
    // The input the current design would give the engine for `rango`.
    EntradasCampo entradasActuales(const RangoCalculo& rango);

    // Starts calculos/<programa> with calculos/ as its working folder; null (the user told)
    // when it cannot be started.
    std::shared_ptr<Proceso> iniciaMotor(const QString& programa, const QStringList& argumentos = {});

    // The engine of the last successful calculaCampo, null when there is none.
    const std::shared_ptr<Proceso>& procesoCampo() const { return proceso_; }

    // Waits for the results of `proceso`, polling every 100 ms with the interface alive.
    // A null process (one that could not be started, already told) gives Fallido at once.
    FinEspera esperaResultados(const std::shared_ptr<Proceso>& proceso, const OpcionesEspera& opciones = {});

    // One look of the watcher at the kept engine (every 100 ms from the main loop): tells
    // the user once when it ended in failure.
    void vigila();
    // A wait for results is running: the watcher leaves the engines to it.
    bool esperando() const { return esperando_; }

    QString carpetaCalculos() const { return plataforma.ruta(QStringLiteral("calculos")); }
    QString rutaCalculos(const QString& nombre) const { return carpetaCalculos() + QLatin1Char('/') + nombre; }
    // The engine's one-line reason from calculos/engine-error.txt, or a general one.
    QString motivoFallo() const;

private:
    bool borraResultados();
    // Notes that the last calculation's results have come, when they are in place.
    void notaResultados();
    void avisaFallo();
    void avisaCritico(const QString& es, const QString& en, const QString& ruta);

    QTimer reloj_;
    std::shared_ptr<Proceso> proceso_;
    std::optional<UltimoCalculo> ultimo_;
    bool avisado_ = false;   // the failure of proceso_ has been told
    bool esperando_ = false; // a wait is telling the failure itself
};

} // namespace zk
