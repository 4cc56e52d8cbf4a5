#pragma once
#include "espere.h"
#include "libro.h"
#include "resultados.h"
#include "xlsx.h"

#include "calc/calculo.h"
#include "model/estado.h"
#include "model/modelo.h"
#include "platform/plataforma.h"
#include "platform/ventana.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

namespace zk {

// The spreadsheet report: makes sure the field results describe the design (running the
// report's engine when they do not), builds the workbook and writes it to a new file in the
// program folder's informes/, then opens it with the desktop's application.
class Informe {
public:
    Informe(Plataforma& plataforma, Modelo& modelo, EstadoPrincipal& estado, Calculo& calculo);
    Informe(const Informe&) = delete;
    Informe& operator=(const Informe&) = delete;

    Plataforma& plataforma;
    Modelo& modelo;
    EstadoPrincipal& estado;
    Calculo& calculo;
    Ventana<Espere> espere;

    // The bound of each wait for the engine.
    int limiteEsperaMs = 60000;
    // The moment that names the file; the clock unless a test says otherwise.
    std::function<QDateTime()> ahora = [] { return QDateTime::currentDateTime(); };
    // Writes the workbook, off the GUI thread; the .xlsx writer unless a test holds it.
    std::function<informe::FalloEscritura(const informe::Libro&, const QString&, const std::atomic<bool>*)> escritor =
        informe::escribeXlsx;

    void creaInforme();

    // The workbook of the design with the given results; `avisos` gets what could not be read.
    static informe::Libro componeLibro(const Modelo& modelo, const EstadoPrincipal& estado, float distanciaPostes,
                                       const informe::Resultado& campo, const informe::Resultado& fa,
                                       QStringList& avisos);

    // The path of the last report written; empty until one is.
    const QString& ultimoFichero() const { return ultimo_; }

private:
    bool resultadosAlDia();
    // Shown, painted and active unless it is up already.
    void muestraEspere();
    FinEspera espera(const std::shared_ptr<Proceso>& p);
    // The informes folder, made when missing; empty, told, when it cannot be.
    QString carpetaInformes();
    // The workbook written at `temporal` renamed to a new name from `base`; empty, told, when
    // it was not written.
    QString guarda(const QString& carpeta, const QString& base, const QString& temporal,
                   const informe::FalloEscritura& fallo);
    // Why a workbook was not written, in the interface language.
    QString motivo(const informe::FalloEscritura& f) const;
    // Off the screen before anything that follows it shows.
    void quitaEspere();

    QString ultimo_;
};

} // namespace zk
