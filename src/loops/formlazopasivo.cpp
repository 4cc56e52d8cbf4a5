/*
 * Lays out the passive loop dialog as one table of data and adds the part that needs code, the
 * choice between reactances and factors. The table holds the boxes and buttons with their
 * captions, the values for each number of conductors, and the checks with their messages. The
 * constructor hands it to FormLazo, the base class, and connects the two options. From then on a
 * click on either option rewrites the compensation boxes to suit the number of conductors the
 * dialog has at that moment.
 */
#include "formlazopasivo.h"

#include "loops/ventanas_lazos.h"

namespace zk {

namespace {
using T = PasoLazo::Tipo;
} // namespace

// The definition is built on the first call and the same object is returned by every later one, so
// a reference to it stays good for the rest of the run. Being shared and const, it can hold
// nothing that belongs to a single opening of the dialog.
const DefinicionLazo& defFormLazoPasivo()
{
    // Lists of three go by number of conductors: two, three, four. X3 (Text5) is thus "N/A", "12"
    // or "4", and the reactances tested are Text9 alone, then Text9 to Text11, then Text9 and
    // Text11, since four conductors have no second compensation. A change to one such list has to
    // be matched in the others and in the option handlers below. The order of the checks matters
    // too: the coordinates are tested as numbers before the steps for limits and overlaps, which
    // need numbers to work on. The costs and the tower boxes are not in the blank check.
    static const DefinicionLazo d{
        "FormLazoPasivo",
        {"Nuevo Lazo Pasivo"},
        {
            {"Text1", {"X1 (m) :"}},
            {"Text2", {"Y1 (m) :"}},
            {"Text3", {"X2 (m) :"}},
            {"Text4", {"Y2 (m) :"}},
            {"Text5", {"X3 (m) :"}},
            {"Text6", {"Y3 (m) :"}},
            {"Text7", {"X4 (m) :"}},
            {"Text8", {"Y4 (m) :"}},
            {"Option1", {""}},
            {"Option2", {""}},
            {"Text9", {"Xc1 (ohm) :"}},
            {"Text10", {"Xc2 (ohm) :"}},
            {"Text11", {"Xc3 (ohm)  :"}},
            {"Text12", {"Fc1:"}},
            {"Text13", {"Fc2:"}},
            {"Text14", {"Fc3"}},
            {"Text15", {"Nombre :", "Name"}},
            {"Text16", {"R' (ohm/km):"}},
            {"Text17", {"rgm (m) :"}},
            {"Text18", {"Longitud (m) :", "Length (m) :"}},
            {"Text19", {"Coste (€/km) :", "Cost (€/km) :"}},
            {"Text20", {"Nombre :", "Name :"}},
            {"Text21", {"Altura (m) :", "Height (m) :"}},
            {"Text22", {"Coste (€/ud) :", "Cost (€/ud) :"}},
            {"Command1", {"Aceptar", "OK"}},
            {"Command2", {"Cancelar", "Cancel"}},
            {"Command3", {"Cambiar", "Change"}},
            {"Command4", {"Cambiar", "Change"}},
        },
        {{"Localización", "Location"}, {{"Text1", "Text2"}, {"Text3", "Text4"}, {"Text5", "Text6"}, {"Text7", "Text8"}}},
        {
            {{"Conductor"}, {{"Text15", "Text16"}, {"Text17", "Text18"}, {"Text19", "Command3"}}},
            {{"Poste", "Tower"}, {{"Text20", "Text21"}, {"Text22", "Command4"}}},
            {{"Compensación", "Compensation"},
             {{"Option1", "Text9", "Text10", "Text11"}, {"Option2", "Text12", "Text13", "Text14"}}},
        },
        {"Command1", "Command2"},
        {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"},
        {"Text15", "Text16", "Text17", "Text19"},
        {"Text20", "Text21", "Text22"},
        {
            {"Text1", {"-12", "-12", "-12"}},
            {"Text2", {"12", "12", "12"}},
            {"Text3", {"12", "0", "-4"}},
            {"Text4", {"12", "12", "12"}},
            {"Text5", {"N/A", "12", "4"}},
            {"Text6", {"N/A", "12", "12"}},
            {"Text7", {"N/A", "N/A", "12"}},
            {"Text8", {"N/A", "N/A", "12"}},
            {"Text9", {"", "", ""}},
            {"Text10", {"N/A", "", "N/A"}},
            {"Text11", {"N/A", "", ""}},
            {"Text12", {"N/A", "N/A", "N/A"}},
            {"Text13", {"N/A", "N/A", "N/A"}},
            {"Text14", {"N/A", "N/A", "N/A"}},
        },
        {
            {T::EnBlanco,
             todas({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
                    "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18"}),
             {"Rellene todas las casillas necesarias.", "Please fill in all required fields."}},
            {T::NoNumerico, todas({"Text1", "Text2", "Text3", "Text4", "Text18"}),
             {"Existen valores numéricos no válidos.", "There are non-valid numeric values."}, Icono::Exclamacion,
             Icono::Exclamacion, nullptr, true},
            {T::ConPunto,
             todas({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
                    "Text12", "Text13", "Text14", "Text16", "Text17", "Text18"}),
             {"Utilice el símbolo ',' para el punto decimal.", "Please use ',' as decimal point."}, Icono::Exclamacion,
             Icono::Ninguno},
            {T::NoPositivo, todas({"Text18"}),
             {"¡La longitud del lazo no puede ser ceroo o negativa!", "Loop length cannot be zero or negative!"}},
            {T::NoNumerico,
             {{{"Text1", "Text2", "Text3", "Text4"},
               {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"},
               {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}}},
             {"Valores no válidos en las coordenadas del lazo.", "There are non-valid coordinates values."}},
            // The coordinates and the tower height, once they are numbers.
            {.tipo = T::FueraDeLimite, .cajas = {}, .mensaje = {""}},
            {T::Superpuestos,
             {{{"Text1", "Text2", "Text3", "Text4"},
               {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"},
               {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}}},
             {"Hay conductores superpuestos.", "There are conductors at the same coordinates."}},
            {T::NoNumerico,
             {{{"Text9"}, {"Text9", "Text10", "Text11"}, {"Text9", "Text11"}}},
             {"El valor de la compensación no es válido", "Compensation value is not valid."}, Icono::Exclamacion,
             Icono::Exclamacion, "Option1"},
            {T::FueraDeUnidad,
             {{{"Text12"}, {"Text12", "Text13", "Text14"}, {"Text12", "Text14"}}},
             {"El valor de la compensación no es válido", "Compensation value is not valid."}, Icono::Exclamacion,
             Icono::Exclamacion, "Option2"},
            // The field engine divides by both.
            {T::NoPositivo, todas({"Text16", "Text17"}),
             {"La resistencia y el radio medio geométrico del conductor deben ser números mayores que 0.",
              "The conductor's resistance and geometric mean radius must be numbers above 0."},
             Icono::Exclamacion, Icono::Exclamacion, nullptr, true},
            // What opening a project reads back whole.
            {T::Largo,
             todas({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
                    "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19", "Text20",
                    "Text21", "Text22"}),
             {"Ninguna casilla del lazo puede tener más de 1000 caracteres.",
              "No loop box can hold more than 1000 characters."}},
        },
        "Command1",
        "Command2",
        "Command3",
        "Command4",
        "",
        "Pasivo",
        true,
        true,
        Lugar::CentroPantalla,
    };
    return d;
}

// The base is built first because the box, button and option members are initialised through its
// helpers, such as opcion(). By the time the body runs, Option1 and Option2 exist and can be
// connected.
FormLazoPasivo::FormLazoPasivo(VentanasLazos& v, std::function<void()> descarga)
    : FormLazo(v, defFormLazoPasivo(), v.datosLazoPasivo, std::move(descarga))
{
    // setChecked() emits toggled but not clicked, so choosing the default here would not run
    // porReactancias() even if it were already connected.
    Option1->setChecked(true);
    // A click on the option that is already chosen emits clicked as well, so it also resets the
    // compensation boxes.
    connect(Option1, &QRadioButton::clicked, this, &FormLazoPasivo::porReactancias);
    connect(Option2, &QRadioButton::clicked, this, &FormLazoPasivo::porFactores);
    // Comes last, with the default option and both handlers in place.
    cargaComun();
}

// Clears the reactances in use for typing and marks all the factors "N/A". Only the boxes this
// number of conductors uses are cleared; the rest are expected to hold "N/A" already, from the
// definition's values or from porFactores(). With two conductors only Text9 changes, and Text10
// and Text11 stay as they were.
void FormLazoPasivo::porReactancias()
{
    for (QLineEdit* t : {Text12, Text13, Text14}) pon(t, kNA);
    pon(Text9, QString());
    const int n = conductores();
    if (n == 3) {
        pon(Text10, QString());
        pon(Text11, QString());
    } else if (n == 4) {
        // Four conductors use the first and third reactances, so Text10 keeps its "N/A".
        pon(Text11, QString());
    }
}

// The mirror of porReactancias(): all the reactances become "N/A" and the factors in use start at
// 0,6. Three conductors get 0,6 in Text12, Text13 and Text14; four get 0,6, "N/A" and 0,6; two get
// it in Text12 alone, the other two boxes being left untouched.
void FormLazoPasivo::porFactores()
{
    // Written with a decimal comma, as the check on the decimal symbol asks of these boxes.
    const QString factor = QStringLiteral("0,6");
    for (QLineEdit* t : {Text9, Text10, Text11}) pon(t, kNA);
    pon(Text12, factor);
    const int n = conductores();
    if (n == 3) {
        pon(Text13, factor);
        pon(Text14, factor);
    } else if (n == 4) {
        pon(Text13, kNA);
        pon(Text14, factor);
    }
}

} // namespace zk
