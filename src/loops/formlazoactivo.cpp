/*
 * Describes the active loop dialog as a table and adds the suggested currents to what FormLazo
 * already does. The base class reads the table to create, arrange, preload and check the boxes. A
 * suggestion passes through two stages: ponSugerencia keeps its magnitudes and angles in the data
 * shared through VentanasLazos and shows them joined in Text2 and Text19, and
 * usaIntensidadSugerida copies them into the current and phase boxes. The calculation itself comes
 * from a hook that may be absent.
 */
#include "formlazoactivo.h"

#include "loops/ventanas_lazos.h"
#include "platform/numeros.h"

#include <optional>
#include <utility>

namespace zk {

namespace {
using T = PasoLazo::Tipo;
} // namespace

// The table is built on the first call and lasts until the program ends, which FormLazo needs
// because it keeps a reference to it. Most initialisers are positional, so their order must follow
// the fields of DefinicionLazo. Frames, defaults and steps refer to controls by name, and each
// name must be spelled as in the list of controls.
const DefinicionLazo& defFormLazoActivo()
{
    // The chain depends on its order: numbers are confirmed before bounds, signs and overlaps are
    // judged. The blank and decimal point steps use one list for every size because unused boxes
    // hold "N/A", which passes both. The number step needs a list per size, since "N/A" is not a
    // number. Text17 and Text18 are left out of the decimal point step and accept "." in their
    // own. The default X positions spread the conductors from -12 to 12: two at the ends, three
    // with one at 0, four with -4 and 4 between.
    static const DefinicionLazo d{
        "FormLazoActivo",
        {"Crear nuevo lazo activo", "New Active Loop"},
        {
            {"Text5", {"X1 (m) :"}},
            {"Text6", {"Y1 (m) :"}},
            {"Text7", {"X2 (m) :"}},
            {"Text8", {"Y2 (m) :"}},
            {"Text9", {"X3 (m) :"}},
            {"Text10", {"Y3 (m) :"}},
            {"Text11", {"X4 (m) :"}},
            {"Text12", {"Y4 (m) :"}},
            {"Text1", {"X (m) :"}},
            {"Text4", {"Y (m) :"}},
            {"Text2", {"I1 sug. (A, rms) :"}},
            {"Text19", {"I2 sug. (A, rms) :"}},
            {"Text3", {"I1 (A, rms) :"}},
            {"Text13", {"Fase 1 (º):", "Phase 1 (º):"}},
            {"Text14", {"I2 (A, rms) :"}},
            {"Text15", {"Fase 2 (º):", "Phase 2 (º):"}},
            {"Text16", {"Nombre :", "Name :"}},
            {"Text17", {"R' (ohm/km):"}},
            {"Text18", {"rgm (m) :"}},
            {"Text20", {"Longitud (m) :", "Length (m) :"}},
            {"Text21", {"Coste (€/km) :", "Cost (€/km) :"}},
            {"Text22", {"Tipo :", "Type :"}},
            {"Text23", {"Altura (m) :", "Height (m) :"}},
            {"Text24", {"Precio (€/ud) :", "Cost (€/ud) :"}},
            {"Command1", {"I sugerida", "Suggested I"}},
            {"Command2", {"Aceptar", "OK"}},
            {"Command3", {"Cancelar", "Cancel"}},
            {"Command4", {"Cambiar", "Change"}},
            {"Command5", {"Usar I sug.", "Use sug. I"}},
            {"Command6", {"Cambiar", "Change"}},
        },
        {{"Localización", "Localization"},
         {{"Text5", "Text6"}, {"Text7", "Text8"}, {"Text9", "Text10"}, {"Text11", "Text12"}}},
        {
            {{"Conductor"}, {{"Text16", "Text17"}, {"Text18", "Text20"}, {"Text21", "Command4"}}},
            {{"Poste", "Tower"}, {{"Text22", "Text23"}, {"Text24", "Command6"}}},
            {{"Intensidad", "Current"},
             {{"Text1", "Text4"}, {"Text2", "Text19"}, {"Command1", "Command5"}, {"Text3", "Text13"}, {"Text14", "Text15"}}},
        },
        {"Command2", "Command3"},
        {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"},
        {"Text16", "Text17", "Text18", "Text21"},
        {"Text22", "Text23", "Text24"},
        {
            {"Text2", {"N/A", "N/A", "N/A"}},
            {"Text19", {"N/A", "N/A", "N/A"}},
            {"Text1", {"0", "0", "0"}},
            {"Text4", {"1", "1", "1"}},
            {"Text5", {"-12", "-12", "-12"}},
            {"Text6", {"25", "25", "25"}},
            {"Text7", {"12", "0", "-4"}},
            {"Text8", {"25", "25", "25"}},
            {"Text9", {"N/A", "12", "4"}},
            {"Text10", {"N/A", "25", "25"}},
            {"Text11", {"N/A", "N/A", "12"}},
            {"Text12", {"N/A", "N/A", "25"}},
            {"Text3", {"100", "100", "75"}},
            {"Text13", {"-45", "-40", "-40"}},
            {"Text14", {"N/A", "105", "85"}},
            {"Text15", {"N/A", "-45", "-45"}},
        },
        {
            {T::EnBlanco,
             todas({"Text1", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12",
                    "Text13", "Text14", "Text15", "Text20"}),
             {"Rellene todas las casillas necesarias.", "Please fill in all required fields."}},
            {T::ConPunto,
             todas({"Text1", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12",
                    "Text13", "Text14", "Text15", "Text20"}),
             {"Utilize ',' como separador decimal", "Please use ',' as decimal separador"}, Icono::Informacion,
             Icono::Informacion},
            {T::NoNumerico,
             {{{"Text5", "Text6", "Text7", "Text8", "Text1", "Text4", "Text3", "Text13", "Text20"},
               {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text1", "Text4", "Text3", "Text13", "Text14",
                "Text15", "Text20"},
               {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text1", "Text4", "Text3",
                "Text13", "Text14", "Text15", "Text20"}}},
             {"Hay valores no válidos.", "There are invalid values."}},
            // The coordinates, the point, the currents and the tower height, once they are numbers.
            {.tipo = T::FueraDeLimite, .cajas = {}, .mensaje = {""}},
            {T::NoPositivo, todas({"Text20"}),
             {"El valor de la loingitud no puede ser negativo o cero", "Loop length value must be positive"}},
            {T::Superpuestos,
             {{{"Text5", "Text6", "Text7", "Text8"},
               {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10"},
               {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"}}},
             {"Hay conductores superpuestos.", "There are conductors at the same coordinates."}},
            // The field engine divides by both.
            {T::NoPositivo, todas({"Text17", "Text18"}),
             {"La resistencia y el radio medio geométrico del conductor deben ser números mayores que 0.",
              "The conductor's resistance and geometric mean radius must be numbers above 0."},
             Icono::Exclamacion, Icono::Exclamacion, nullptr, true},
            // What opening a project reads back whole.
            {T::Largo,
             todas({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
                    "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19", "Text20",
                    "Text21", "Text22", "Text23", "Text24"}),
             {"Ninguna casilla del lazo puede tener más de 1000 caracteres.",
              "No loop box can hold more than 1000 characters."}},
        },
        "Command2",
        "Command3",
        "Command4",
        "Command6",
        "Activo",
        "Activo",
        false,
        false,
        Lugar::CentroPantalla,
    };
    return d;
}

FormLazoActivo::FormLazoActivo(VentanasLazos& v, std::function<void()> descarga)
    : FormLazo(v, defFormLazoActivo(), v.datosLazoActivo, std::move(descarga))
{
    // The base constructor has already created and connected the common controls; only the two
    // suggestion buttons are left to this class.
    connect(Command1, &QPushButton::clicked, this, &FormLazoActivo::intensidadSugerida);
    connect(Command5, &QPushButton::clicked, this, &FormLazoActivo::usaIntensidadSugerida);
    // The longest suggestion the engine gives: 7 significant digits in both numbers.
    for (QLineEdit* t : {Text2, Text19}) anchoParaTexto(t, QStringLiteral("0,01234567 |_-179,9999"));
    // The base class fitted the window before these two boxes were widened, so it has to be fitted
    // again.
    adjustSize();
    // Comes once all controls exist. It puts "N/A" in Text2 and Text19, which also disables them,
    // so they only display suggestions.
    cargaComun();
}

// Without a hook the user gets a notice and nothing changes. Otherwise the hook receives this
// dialog, and any result has to arrive through it, since a return value is not used.
void FormLazoActivo::intensidadSugerida()
{
    const auto gancho = v_.ctx.ganchos.intensidadSugerida;
    if (!gancho) {
        v_.ctx.plataforma.mensajes.aviso(
            v_.ctx.estado.texto(QStringLiteral("El cálculo de la intensidad sugerida todavía no está disponible."),
                                QStringLiteral("The suggested current is not available yet.")),
            Icono::Informacion);
        return;
    }
    gancho(v_, *this);
}

namespace {

// Shared by the code that joins a suggestion and the code that splits it, so both must change
// together.
const QString kSeparadorSugerencia = QStringLiteral(" |_");

// "141,42 |_-45" as the suggestion boxes show it: magnitude and angle, both numbers.
std::optional<std::pair<QString, QString>> partesSugerencia(const QString& caja)
{
    // In "141,42 |_-45" the separator is found at 6: the first six characters give "141,42", and
    // the text from 6 + 3 = 9 gives "-45". A box holding "N/A" has no separator and yields
    // nothing.
    const int p = caja.indexOf(kSeparadorSugerencia);
    if (p < 0) return std::nullopt;
    const QString m = caja.left(p).trimmed(), a = caja.mid(p + kSeparadorSugerencia.size()).trimmed();
    // Half a suggestion is of no use, so one part that is not a number rejects both.
    if (!num::esNumero(m) || !num::esNumero(a)) return std::nullopt;
    return std::pair{m, a};
}

} // namespace

void FormLazoActivo::ponSugerencia(const QString& modulo1, const QString& angulo1, const QString& modulo2,
                                   const QString& angulo2)
{
    // The parts are kept apart from the joined text, so using them later needs no parsing. The
    // boxes are written with setText, which leaves them disabled if they were.
    DatosLazoActivo& d = datos();
    d.moduloSugerido1 = modulo1;
    d.anguloSugerido1 = angulo1;
    Text2->setText(modulo1 + kSeparadorSugerencia + angulo1);
    // A text longer than the box shows its start, the magnitude.
    Text2->setCursorPosition(0);
    // An empty second magnitude means there is only one suggestion; the second box and its stored
    // parts then stay as they were.
    if (!modulo2.isEmpty()) {
        d.moduloSugerido2 = modulo2;
        d.anguloSugerido2 = angulo2;
        Text19->setText(modulo2 + kSeparadorSugerencia + angulo2);
        Text19->setCursorPosition(0);
    }
    // The data outlives the dialog and may hold parts from an earlier one. This flag records that
    // the present dialog received them, which is what usaIntensidadSugerida checks before relying
    // on them.
    sugerenciaPropia_ = true;
}

// Takes the suggestion from the stored parts when this dialog received one. When editing a loop
// without a new suggestion, it reads the parts back from the texts in the boxes instead. With
// neither source it asks for a suggestion first.
void FormLazoActivo::usaIntensidadSugerida()
{
    const DatosLazoActivo& d = datos();
    std::pair<QString, QString> s1{d.moduloSugerido1, d.anguloSugerido1}, s2{d.moduloSugerido2, d.anguloSugerido2};
    bool hay = sugerenciaPropia_;
    if (!hay && Editando->text() != QLatin1String("NO")) {
        const auto g1 = partesSugerencia(Text2->text());
        const auto g2 = partesSugerencia(Text19->text());
        if (g1) {
            s1 = *g1;
            // A second box without a readable suggestion gives empty parts, and the check on
            // s2.first below then leaves the second current alone.
            s2 = g2.value_or(std::pair<QString, QString>{});
            hay = true;
        }
    }
    // Two boxes at "N/A" show no suggestion, so even one received earlier is not applied.
    if (!hay || (Text19->text() == kNA && Text2->text() == kNA)) {
        v_.ctx.plataforma.mensajes.aviso(v_.ctx.estado.texto(QStringLiteral("Obtenga primero la(s) intendidad(es) sugeridas"),
                                                             QStringLiteral("First you need to get suggested current(s)")));
        return;
    }
    // From "141,42 |_-45" the current box gets "141,42" and the phase box "-45", replacing what
    // was typed there.
    Text3->setText(s1.first);
    Text13->setText(s1.second);
    // The second current only where the boxes show a loop that has one.
    if (conductores() == 2 || s2.first.isEmpty()) return;
    Text14->setText(s2.first);
    Text15->setText(s2.second);
}

} // namespace zk
