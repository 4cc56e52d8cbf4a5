/*
 * Holds, for each kind of element, the table that ties a dialog box's name to a float member of
 * the record. leeCampos and ponCampos walk a table in its order, one towards the record and the
 * other towards the boxes, so a field missing from it is neither read nor shown. Each table is
 * built on the first call of its function and lives until the program ends, which keeps the
 * returned references valid.
 */
#include "campos.h"

namespace zk {

const std::vector<Campo<RestriccionHorizontal>>& camposRestriccion()
{
    static const std::vector<Campo<RestriccionHorizontal>> t = {{"Text1", &RestriccionHorizontal::y}};
    return t;
}

const std::vector<Campo<FaseSimplex>>& camposSimplex()
{
    using F = FaseSimplex;
    static const std::vector<Campo<F>> t = {
        {"Text1", &F::x}, {"Text2", &F::y}, {"Text3", &F::diametro}, {"Text4", &F::intensidad}, {"Text5", &F::fase}};
    return t;
}

const std::vector<Campo<FaseDuplex>>& camposDuplex()
{
    using F = FaseDuplex;
    // There is no entry for Text7: the numbering jumps from the current in Text6 to the phase in
    // Text8.
    static const std::vector<Campo<F>> t = {{"Text1", &F::x},         {"Text2", &F::y},
                                            {"Text3", &F::separacion}, {"Text4", &F::diametro1},
                                            {"Text5", &F::diametro2},  {"Text6", &F::intensidad},
                                            {"Text8", &F::fase}};
    return t;
}

const std::vector<Campo<FaseTriplex>>& camposTriplex(bool tipoII)
{
    using F = FaseTriplex;
    // Builds the table for either type, which differ only in how the first diameter's box is
    // spelled.
    static const auto tabla = [](const char* primerDiametro) {
        return std::vector<Campo<F>>{{"Text1", &F::x},          {"Text2", &F::y},         {"Text3", &F::separacion},
                                     {"Text4", &F::altura},     {primerDiametro, &F::diametro1},
                                     {"Text6", &F::diametro2},  {"Text7", &F::diametro3}, {"Text8", &F::intensidad},
                                     {"Text9", &F::fase}};
    };
    // Both tables are built on the first call, whichever type is asked for, so each reference
    // stays good when the other type is requested later.
    static const std::vector<Campo<F>> tipo1 = tabla("text5"), tipo2 = tabla("Text5");
    return tipoII ? tipo2 : tipo1;
}

const std::vector<Campo<FaseCuadruplex>>& camposCuadruplex()
{
    using F = FaseCuadruplex;
    // Here too the first diameter sits in "text5" with a small t, and the phase is in Text13, not
    // Text10.
    static const std::vector<Campo<F>> t = {
        {"Text1", &F::x},         {"Text2", &F::y},         {"Text3", &F::separacion}, {"Text4", &F::altura},
        {"text5", &F::diametro1}, {"Text6", &F::diametro2}, {"Text7", &F::diametro3},  {"Text8", &F::diametro4},
        {"Text9", &F::intensidad}, {"Text13", &F::fase}};
    return t;
}

const std::vector<Campo<ObstaculoNormal>>& camposObstNormal()
{
    using O = ObstaculoNormal;
    // Box numbers do not follow the order of the fields: Text1 holds dcha and x is in Text2.
    // Pairing is by name, so a renamed box needs its entry changed here.
    static const std::vector<Campo<O>> t = {{"Text2", &O::x},    {"Text3", &O::altura}, {"Text4", &O::anchura},
                                            {"Text5", &O::alturaProhibida}, {"Text6", &O::izda}, {"Text1", &O::dcha}};
    return t;
}

const std::vector<Campo<ObstaculoElevado>>& camposObstElevado(bool apoyado)
{
    using O = ObstaculoElevado;
    static const std::vector<Campo<O>> aDistancia = {
        {"Text1", &O::x},          {"Text2", &O::altura},          {"Text3", &O::anchura},
        {"Text4", &O::distanciaSuelo}, {"Text5", &O::alturaProhibida}, {"Text6", &O::inferior},
        {"Text7", &O::izda},       {"Text8", &O::dcha}};
    // Without an entry for distanciaSuelo, reading this dialog leaves that member as the record
    // had it. The other boxes keep the numbers they have in the table above.
    static const std::vector<Campo<O>> sobreSuelo = {
        {"Text1", &O::x},    {"Text2", &O::altura}, {"Text3", &O::anchura}, {"Text5", &O::alturaProhibida},
        {"Text6", &O::inferior}, {"Text7", &O::izda}, {"Text8", &O::dcha}};
    return apoyado ? sobreSuelo : aDistancia;
}

} // namespace zk
