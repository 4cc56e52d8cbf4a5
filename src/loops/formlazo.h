#pragma once
#include "fields/campos_lazo.h"
#include "platform/dialogo.h"
#include "platform/mensajes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zk {

struct VentanasLazos;

// The passive and active loop dialogs share one shape and one Aceptar mechanism; each is
// described by a table of these.

struct Rotulo {
    const char* es;
    const char* en = nullptr; // nullptr: the same in both languages
    QString de(bool espanol) const { return QString::fromUtf8(espanol || !en ? es : en); }
};

inline const QString kNA = QStringLiteral("N/A");

// The most a loop box takes: with every box full a loop's line stays within what opening a
// project reads (kLargoMaximo).
constexpr int kLargoCaja = campos::kLargoCaja;

// One control. "Text…" is a box with its label, "Option…" an option button, "Command…" a
// button; the rest of the name is free.
struct ControlLazo {
    const char* nombre;
    Rotulo rotulo;
};

struct MarcoLazo {
    Rotulo titulo;
    std::vector<std::vector<const char*>> filas; // controls by row, left to right
};

// Boxes for 2, 3 and 4 conductors.
using CajasPorTamano = std::array<std::vector<const char*>, 3>;
inline CajasPorTamano todas(std::vector<const char*> cajas) { return {cajas, cajas, cajas}; }

// A box's load text for 2, 3 and 4 conductors; "N/A" disables it, any other text enables it.
struct DefectoLazo {
    const char* caja;
    std::array<const char*, 3> textos;
};

// One step of the Aceptar chain; the first that fails shows its message and ends it.
struct PasoLazo {
    enum class Tipo {
        EnBlanco,      // a box has length 0
        ConPunto,      // a box contains "."
        NoNumerico,    // a box is not a number
        NoPositivo,    // a box is not a number above 0
        FueraDeUnidad, // a box is not a number from 0 to 1
        Superpuestos,  // two points (X, Y box pairs in order) are the same point
        Largo,         // a box holds more than kLargoCaja characters
        FueraDeLimite, // a box of the loop's field table is past its bound; the message names both
    };
    Tipo tipo;
    CajasPorTamano cajas;
    Rotulo mensaje;
    Icono iconoEs = Icono::Exclamacion;
    Icono iconoEn = Icono::Exclamacion;
    const char* siOpcion = nullptr; // the step applies only while this option is selected
    bool aceptaPunto = false;       // "." taken as a decimal mark (a later step refuses it)
};

// What a loop dialog keeps while it is not loaded.
struct DatosLazo {
    QString conductor;     // CadenaConductor, "" = none
    QString poste;         // CadenaPoste, "" = none
    std::int16_t tipo = 0; // 2, 3 or 4, as SelLazo gave it
};

struct DefinicionLazo {
    const char* nombre;
    Rotulo titulo;
    std::vector<ControlLazo> controles;
    MarcoLazo localizacion; // beside the picture
    std::vector<MarcoLazo> marcos; // below, top to bottom
    std::vector<const char*> botones; // along the bottom
    std::array<const char*, 8> puntos; // X1, Y1 … X4, Y4
    std::array<const char*, 4> conductor; // name, R', rgm, cost (field order of CadenaConductor)
    std::array<const char*, 3> poste;     // name, height, price
    std::vector<DefectoLazo> defectos;
    std::vector<PasoLazo> cadena;
    const char* aceptar;
    const char* cancelar;
    const char* cambiaConductor;
    const char* cambiaPoste;
    const char* quienLlamoConductor; // the pickers' `quienLlamo` for "Cambiar"
    const char* quienLlamoPoste;
    bool cancelarVaciaConductor;
    bool pasivo; // which loop type's field table its boxes follow
    Lugar lugar;
};

// A loop dialog built from its table: boxes by name, the hidden label `Editando`, the load
// step, the catalogue texts, "Cambiar", Aceptar with its chain, and Cancelar.
class FormLazo : public Dialogo {
    Q_OBJECT
public:
    QLineEdit* caja(const QString& nombre) const { return cajas_.value(nombre); }
    QString texto(const QString& nombre) const;
    QLabel* Editando = nullptr;

    // 2, 3 or 4, from which of the X3 and X4 boxes hold "N/A".
    int conductores() const;

    // Split a catalogue text into the conductor boxes (the length box is left alone) or the
    // tower boxes.
    void ponDatosConductor(const QString& cadena);
    void ponDatosPoste(const QString& cadena);

    void aceptar();
    void cancelar();
    void cambiaConductor();
    void cambiaPoste();

    const DefinicionLazo& definicion() const { return def_; }
    bool enEspanol() const;

    // The refusal of the first box, of those the loop's field table bounds and the geometry
    // uses (only `cajas`, when given), whose number is past its bound; nullopt when none is.
    std::optional<QString> fueraDeLimite(int conductores, const QStringList& cajas = {}) const;

protected:
    FormLazo(VentanasLazos& v, const DefinicionLazo& def, DatosLazo& datos, std::function<void()> descarga);
    void alCerrar() override { cancelar(); }

    // The load step common to both: manual mode, SelLazo's geometry, the chosen conductor
    // and tower. Run by the dialog's own constructor once its controls exist.
    void cargaComun();
    // A box's text, enabled unless it is "N/A".
    static void pon(QLineEdit* caja, const QString& texto);
    // Widens a box so that `muestra` shows whole in it.
    static void anchoParaTexto(QLineEdit* caja, const QString& muestra);
    QPushButton* boton(const QString& nombre) const { return botones_.value(nombre); }
    QRadioButton* opcion(const QString& nombre) const { return opciones_.value(nombre); }

    VentanasLazos& v_;
    DatosLazo& datos_;

private:
    // Also appends its controls to `orden`, as they are read.
    QGroupBox* construyeMarco(const MarcoLazo& m, bool es, QWidgetList& orden);
    Rotulo rotuloDe(const char* nombre) const;
    bool pasa(const PasoLazo& paso, int conductores) const;

    const DefinicionLazo& def_;
    std::function<void()> descarga_;
    QHash<QString, QLineEdit*> cajas_;
    QHash<QString, QPushButton*> botones_;
    QHash<QString, QRadioButton*> opciones_;
};

#define ZK_CAJA_LAZO(n) QLineEdit* n = caja(QStringLiteral(#n))
#define ZK_BOTON_LAZO(n) QPushButton* n = boton(QStringLiteral(#n))

} // namespace zk
