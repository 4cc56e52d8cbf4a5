#pragma once
// A real desktop for the tests that only a window manager can answer: an Xvfb display of its
// own with openbox (or twm) managing it, and what the X server says of a window (where its frame
// stands, whom it is transient for, its states), read over a connection of our own, as a
// pager or a screenshot tool sees it.
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <unordered_map>

namespace zk::prueba {

using VentanaX = unsigned long;

// Openbox announces every frame before it draws it; twm announces none and maximises no window,
// so the program places windows by its own fallbacks there.
enum class Gestor { Openbox, Twm };

class EscritorioX {
public:
    // Starts Xvfb on a free display of `ancho` x `alto` and `gestor` on it, and waits until
    // it manages the screen; `fallo` says why when it could not. Both end when the thread that
    // made this ends: made on the main thread, they end with the program.
    EscritorioX(int ancho, int alto, Gestor gestor = Gestor::Openbox);
    ~EscritorioX();
    EscritorioX(const EscritorioX&) = delete;
    EscritorioX& operator=(const EscritorioX&) = delete;

    bool listo() const { return conexion_ != nullptr; }
    const std::string& fallo() const { return fallo_; }
    // ":N", for DISPLAY.
    const std::string& pantalla() const { return nombre_; }
    // The processes it started.
    int pidXvfb() const { return xvfb_; }
    int pidGestor() const { return openbox_; }

    // The frame as the user sees it: the client area's place on the root window grown by the
    // frame the window manager says it drew, or, where it says none, the outer edge of the
    // window it put the client in. Empty for a window that is not mapped.
    QRect marco(VentanaX w) const;
    // The frame the window manager put `w` in, where it stood as the window manager mapped it,
    // from the X server's reports as they came: the first place the user saw, however soon
    // it moved after. Empty for a window never framed.
    QRect marcoAlMapear(VentanaX w) const;
    // Where the frame of `w` stands now, mapped or not: a minimised window's, where the window
    // manager will show it once restored; the window itself where it has no frame.
    QRect marcoDelIcono(VentanaX w) const;
    // The client area on the root window.
    QRect cliente(VentanaX w) const;
    bool mapeada(VentanaX w) const;
    // WM_TRANSIENT_FOR, 0 for none.
    VentanaX transitoriaDe(VentanaX w) const;
    // The window's _NET_WM_STATE, each atom by name ("_NET_WM_STATE_MAXIMIZED_VERT" ...).
    QStringList estados(VentanaX w) const;
    // WM_STATE says IconicState: the window manager has minimised it.
    bool iconica(VentanaX w) const;
    // The managed window whose _NET_WM_NAME is `titulo`, if there is one: of those the window
    // manager lists, or, where it lists none (twm), of those it has framed.
    std::optional<VentanaX> conTitulo(const QString& titulo) const;
    // The window manager's frame of `w` (_NET_FRAME_EXTENTS: left, right, top, bottom).
    std::optional<QMargins> extension(VentanaX w) const;

    // Asks the window manager, as a pager or a title-bar double click does, to add or remove
    // the maximised state.
    void pideMaximizada(VentanaX w, bool maximizada) const;
    // Asks for a new client size, as a user dragging the frame's corner does.
    void pideTamano(VentanaX w, int ancho, int alto) const;
    // Asks for the client area's top-left corner at `x`, `y`, as a user dragging the title bar does.
    void pideLugar(VentanaX w, int x, int y) const;
    // Restores a minimised window, as the window manager's icon manager or a pager does.
    void desiconiza(VentanaX w) const;
    // Asks the window to close, as the frame's close button does.
    void pideCierre(VentanaX w) const;

private:
    void para();
    bool gestionaUnaVentana() const;
    unsigned long atomo(const char* nombre) const;
    void leeSucesos() const;

    void* conexion_ = nullptr; // Display*
    // From the root window's reports: its children's geometry as last reported, and as each
    // was last mapped; the child each window was put in.
    mutable std::unordered_map<VentanaX, QRect> geometria_, alMapear_;
    mutable std::unordered_map<VentanaX, VentanaX> enMarco_;
    int xvfb_ = -1, openbox_ = -1; // openbox_: the window manager's, twm's where it runs
    std::string nombre_, fallo_;
};

} // namespace zk::prueba
