#pragma once

namespace zk {

// Every command the main window can run, whatever menu, popup item or button it came from.
enum class Orden {
    Ninguna,
    NuevoProyecto,
    AbreProyecto,
    Guardar,
    GuardarComo,
    Imprimir,
    Propiedades,
    Cerrar,
    Horizontal,
    Simplex,
    DuplexHoriz,
    DuplexVert,
    Triplex1,
    Triplex2,
    Cuadruplex,
    ObstNormal,
    ObstElevado,
    ObstElevadoApoyado,
    CrearPerfil,
    CargarPerfil,
    GrabarPerfil,
    Configurar,
    Calcular,
    GenInforme,
    Ayuda,
    AcercaDe,
    Modificar,
    Borrar,
    ZoomMas,
    ZoomMenos,
    DisenoManual,
    DisenoAutomatico,
    Resultados,
    InformeConCalculo,
};

} // namespace zk
