// The menu bars, the canvas popups and the toolbar, as tables: one row per command.
#include "iconos.h"
#include "principal.h"

#include <QMenuBar>

namespace zk {

namespace {
struct Item {
    const char* nombre; // nullptr: separator
    const char* texto;
    Orden orden;
};
struct Menu {
    const char* nombre;
    const char* texto;
    bool ingles;
    std::vector<Item> items;
};
constexpr Item kSep{nullptr, nullptr, Orden::Ninguna};

const std::vector<Menu>& tablaMenus()
{
    static const std::vector<Menu> t = {
        {"Archivo", "&Archivo", false,
         {{"nuevo", "&Nuevo Proyecto", Orden::NuevoProyecto}, kSep,
          {"Abreproyecto", "Abrir proyecto...", Orden::AbreProyecto}, kSep,
          {"Guardar", "Guardar", Orden::Guardar}, {"Guardarcomo", "Guardar como...", Orden::GuardarComo}, kSep,
          {"seleccimpr", "Imprimir...", Orden::Imprimir}, kSep,
          {"Propiedades", "Propiedades", Orden::Propiedades}, kSep, {"Cerrar", "Cerrar", Orden::Cerrar}}},
        {"Insertar", "&Insertar", false,
         {{"Horizontal", "Restricción Horizontal...", Orden::Horizontal}, kSep,
          {"nuevoConductor", "&Nueva Fase Símplex...", Orden::Simplex},
          {"duplexHoriz", "Nueva Fase Duplex Horizontal...", Orden::DuplexHoriz},
          {"duplexVert", "Nueva Fase Dúplex Vertical...", Orden::DuplexVert}, kSep,
          {"triplex1", "Nueva Fase Tríplex tipo I...", Orden::Triplex1},
          {"Triplex2", "Nueva Fase Tríplex tipo II...", Orden::Triplex2}, kSep,
          {"NuevaCuadruplex", "Nueva Fase Cuádruplex", Orden::Cuadruplex}, kSep,
          {"obstNormal", "Obstaculo Normal...", Orden::ObstNormal},
          // "tipo I" is the elevated obstacle at a distance, "tipo II" the resting one.
          {"obsElevado", "Obstaculo Elevado tipo I...", Orden::ObstElevado},
          {"obsElevadoII", "Obstaculo Elevado tipo II...", Orden::ObstElevadoApoyado}}},
        {"Perfiles", "&Perfiles", false,
         {{"crearPerfil", "Crear perfil...", Orden::CrearPerfil},
          {"CargarPerfil", "Cargar perfil...", Orden::CargarPerfil},
          {"GrabarPerfil", "Grabar perfil...", Orden::GrabarPerfil}}},
        {"Herramientas", "&Herramientas", false,
         {{"configurar", "Opciones...", Orden::Configurar}, kSep, {"Calcular", "Calcular...", Orden::Calcular},
          {"GenInforme", "Generar Informe en Excel", Orden::GenInforme}}},
        {"Ayuda", "Ay&uda", false,
         {{"Tutor", "Ayuda de Zelkran", Orden::Ayuda}, {"Acercade", "Acerca de", Orden::AcercaDe}}},
        {"File", "File", true,
         {{"NewProject", "&New...", Orden::NuevoProyecto}, kSep,
          {"OpenProject", "&Open Project...", Orden::AbreProyecto}, kSep, {"Save", "&Save", Orden::Guardar},
          {"SaveProjectAs", "Save As...", Orden::GuardarComo}, kSep,
          {"PrintProject", "&Print", Orden::Imprimir}, kSep, {"Configure", "&Configure", Orden::Configurar},
          kSep, {"ExitProgram", "&Exit", Orden::Cerrar}}},
        {"InsertItem", "&Insert", true,
         {{"HorizontalRestr", "New &Horizontal Restriction...", Orden::Horizontal}, kSep,
          {"InsertSimplex", "New &Simplex Phase...", Orden::Simplex}, kSep,
          {"InsertDuplexHoriz", "New &Horizontal Duplex Phase...", Orden::DuplexHoriz},
          {"InsertDuplexVertical", "New &Vertical Duplex Phase...", Orden::DuplexVert}, kSep,
          {"InsertTriplexI", "New Type I Triplex Phase...", Orden::Triplex1},
          {"InsertTriplexII", "New Type II Triplex Phase...", Orden::Triplex2}, kSep,
          {"InsertCuadruplex", "New &Cuadruplex Phase", Orden::Cuadruplex}, kSep,
          {"InsertNormal", "New &Normal Obstacle", Orden::ObstNormal},
          {"insertElevatedI", "New Type I &Elevated Obstacle", Orden::ObstElevado},
          {"insertElevatedII", "New Type II Elevated  Obstacle", Orden::ObstElevadoApoyado}}},
        {"ProfilesMenu", "&Profiles", true,
         {{"CreateProfile", "&Create Profile...", Orden::CrearPerfil},
          {"LoadProfile", "&Load Profile...", Orden::CargarPerfil},
          {"SaveProfile", "Save Profile...", Orden::GrabarPerfil}}},
        {"Tools", "&Tools", true,
         {{"Options", "&Options...", Orden::Configurar}, kSep, {"Calculate", "Calculate...", Orden::Calcular},
          {"ReportExcel", "Generate Excel Report", Orden::GenInforme}}},
        {"HelpMenu", "&Help", true,
         {{"Tutorial", "&Zelkran Help", Orden::Ayuda}, {"AboutSoft", "&About", Orden::AcercaDe}}},
    };
    return t;
}

// The two canvas popups; never shown as bars.
const std::vector<Menu>& tablaPopups()
{
    static const std::vector<Menu> t = {
        {"Edicion", "Edicion", false,
         {{"Modificar", "&Modificar...", Orden::Modificar}, kSep, {"borrar", "&Borrar", Orden::Borrar}, kSep,
          {"Properties", "&Propiedades...", Orden::Configurar}, kSep, {"subezoom", "Zoom &+", Orden::ZoomMas},
          {"bajazoom", "Zoom &-", Orden::ZoomMenos}}},
        {"Edit", "&Edit", true,
         {{"ModifyItem", "&Modify...", Orden::Modificar}, kSep, {"DeleteItem", "&Delete", Orden::Borrar}, kSep,
          {"ConfigureMe", "&Configure", Orden::Configurar}, kSep, {"ZoomUp", "Zoom &+", Orden::ZoomMas},
          {"ZoomDown", "Zoom &-", Orden::ZoomMenos}}},
    };
    return t;
}
} // namespace

const std::vector<Boton>& tablaBotones()
{
    static const std::vector<Boton> t = {
        {1, "Nuevo Proyecto", "Nuevo Proyecto", "New Project", Orden::NuevoProyecto},
        {2, "Abrir Proyecto Existente", "Abrir Proyecto Existente", "Open Existing Project", Orden::AbreProyecto},
        {3, "Grabar Proyecto Actual", "Grabar Proyecto Actual", "Save Actual Project", Orden::Guardar},
        {4, nullptr, nullptr, nullptr, Orden::Ninguna},
        {5, "Zoom +", nullptr, nullptr, Orden::ZoomMas},
        {6, "Zoom -", nullptr, nullptr, Orden::ZoomMenos},
        {7, nullptr, nullptr, nullptr, Orden::Ninguna},
        {8, "Nueva Línea Horizontal", "Nueva Restricción Horizontal", "New Horizontal Restriction", Orden::Horizontal},
        {9, nullptr, nullptr, nullptr, Orden::Ninguna},
        {10, "Nueva Fase Símplex", "Nueva Fase Símplex", "New Simplex Phase", Orden::Simplex},
        {11, "Nueva Fase Dúplex Horizontal", "Nueva Fase Dúplex Horizontal", "New Horizontal Duplex Phase", Orden::DuplexHoriz},
        {12, "Nueva Fase Dúplex Vertical", "Nueva Fase Dúplex Vertical", "New Vertical Duplex Phase", Orden::DuplexVert},
        {13, "Nueva Fase Tríplex I", "Nueva Fase Tríplex Tipo I", "New Type I Triplex Phase", Orden::Triplex1},
        {14, "Nueva Fase Tríplex II", "Nueva Fase Tríplex Tipo II", "New Type II Triplex Phase", Orden::Triplex2},
        {15, "Nueva Fase Cuádruplex", "Nueva Fase Cuádruplex", "New Cuadruplex Phase", Orden::Cuadruplex},
        {16, nullptr, nullptr, nullptr, Orden::Ninguna},
        {17, "Nuevo Obstaculo Normal", "Nuevo Obstáculo Normal", "New Normal Obstacle", Orden::ObstNormal},
        {18, "Nuevo Obstaculo Elevado Apoyado", "Nuevo Obstáculo Elevado Apoyado", "New Lifted Grounded Obstacle", Orden::ObstElevadoApoyado},
        {19, "Nuevo Obstaculo Elevado", "Nuevo Obstáculo Elevado ", "New Lifted Obstacle", Orden::ObstElevado},
        {20, nullptr, nullptr, nullptr, Orden::Ninguna},
        {21, "Resolución Manual", "Cálculo Manual", "Manual Solve", Orden::DisenoManual},
        {22, "Optimización Automática", "Optimización Automática", "Automatic Optimization", Orden::DisenoAutomatico},
        {23, nullptr, nullptr, nullptr, Orden::Ninguna},
        {24, "Resultados", "Resultados", "Results", Orden::Resultados},
        {25, nullptr, nullptr, nullptr, Orden::Ninguna},
        {26, "Generar Informe en Excel", nullptr, nullptr, Orden::InformeConCalculo},
    };
    return t;
}

void Principal::creaMenus()
{
    auto construye = [this](const Menu& m, QMenu* destino) {
        destino->setObjectName(QString::fromUtf8(m.nombre));
        menus_.insert(destino->objectName(), destino);
        for (const Item& it : m.items) {
            if (!it.nombre) {
                destino->addSeparator();
                continue;
            }
            QAction* a = destino->addAction(QString::fromUtf8(it.texto));
            a->setObjectName(QString::fromUtf8(it.nombre));
            acciones_.insert(a->objectName(), a);
            const Orden o = it.orden;
            connect(a, &QAction::triggered, this, [this, o] { ejecuta(o); });
        }
    };
    for (const Menu& m : tablaMenus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.texto));
        construye(m, menu);
        menu->menuAction()->setVisible(!m.ingles);
    }
    for (const Menu& m : tablaPopups()) construye(m, new QMenu(QString::fromUtf8(m.texto), this));
    accion(QStringLiteral("Guardar"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
}

void Principal::creaBarraHerramientas()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    for (const Boton& b : tablaBotones()) {
        if (!b.formulario) {
            botones_.insert(b.numero, Toolbar1->addSeparator());
            continue;
        }
        QAction* a = Toolbar1->addAction(iconoBoton(b.numero), QString());
        a->setObjectName(QStringLiteral("Boton%1").arg(b.numero));
        a->setToolTip(QString::fromUtf8(b.formulario));
        botones_.insert(b.numero, a);
        ordenesBoton_.insert(b.numero, b.orden);
        const int n = b.numero;
        connect(a, &QAction::triggered, this, [this, n] { pulsaBoton(n); });
    }
}

// Both switches leave the popups, the status bar and buttons 5, 6 and 26 alone.
void Principal::ponEnIngles()
{
    s_.estado.idioma = QStringLiteral("Inglés");
    for (const Boton& b : tablaBotones())
        if (b.ingles) boton(b.numero)->setToolTip(QString::fromUtf8(b.ingles));
    for (const Menu& m : tablaMenus())
        if (!m.ingles) menu(QString::fromUtf8(m.nombre))->menuAction()->setVisible(false);
    for (const Menu& m : tablaMenus())
        if (m.ingles) menu(QString::fromUtf8(m.nombre))->menuAction()->setVisible(true);
}

void Principal::ponEnEspanol()
{
    s_.estado.idioma = QStringLiteral("Español");
    for (const Boton& b : tablaBotones())
        if (b.espanol) boton(b.numero)->setToolTip(QString::fromUtf8(b.espanol));
    for (const Menu& m : tablaMenus())
        if (m.ingles) menu(QString::fromUtf8(m.nombre))->menuAction()->setVisible(false);
    for (const Menu& m : tablaMenus())
        if (!m.ingles) menu(QString::fromUtf8(m.nombre))->menuAction()->setVisible(true);
}

} // namespace zk
