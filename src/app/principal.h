#pragma once
#include "barra_estado.h"
#include "ordenes.h"
#include "nucleo.h"

#include "platform/picturebox.h"

#include <QFrame>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include <functional>
#include <map>

namespace zk {

// The main window: menus in two languages, toolbar, canvas and status bar. Its load step
// (arranca) is the program's start-up.
class Principal : public QMainWindow {
    Q_OBJECT
public:
    explicit Principal(Nucleo& nucleo);
    ~Principal() override;

    // Runs the start-up; false when the program must end at once (second copy, Salir).
    bool arranca();

    void borraTodo();
    void ejecuta(Orden orden);
    void pulsaBoton(int numero); // toolbar button, 1-based; separators do nothing
    void ponEnIngles();
    void ponEnEspanol();
    // Zoom text of the status bar: "Zoom: x" and the factor cut to one decimal.
    static QString textoZoom(float zoom);

    // Targets that later pieces of the system provide; a command without one says so.
    std::map<Orden, std::function<void()>> destinos;
    // The Delete key on the canvas.
    std::function<void()> teclaSuprimir;

    QToolBar* Toolbar1 = nullptr;
    BarraEstado* StatusBar1 = nullptr;
    QFrame* Frame1 = nullptr;
    PictureBox* Picturedef = nullptr;

    QAction* accion(const QString& nombre) const { return acciones_.value(nombre); }
    QMenu* menu(const QString& nombre) const { return menus_.value(nombre); }
    QAction* boton(int numero) const { return botones_.value(numero); }
    Orden ordenDeBoton(int numero) const { return ordenesBoton_.value(numero, Orden::Ninguna); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool tomaInstancia();
    void creaMenus();
    void creaBarraHerramientas();
    void disponCanvas();
    void nuevoProyecto();
    void salir();
    bool confirmaSalida();
    void zoomMas();
    void zoomMenos();
    void ayuda();
    void imprime();
    void calcula(Orden desde);
    void sinDestino(Orden orden);
    void ejecutaOrden(Orden orden);
    void menuContextual(double xTwips, double yTwips);
    void ratonMovido(double xTwips, double yTwips);
    // "X: …  Y: …" of the status bar for a canvas point.
public:
    QString textoPosicion(double xTwips, double yTwips) const;

private:

    Nucleo& s_;
    QHash<QString, QAction*> acciones_;
    QHash<QString, QMenu*> menus_;
    QHash<int, QAction*> botones_;
    QHash<int, Orden> ordenesBoton_;
    bool saliendo_ = false;
};

} // namespace zk
