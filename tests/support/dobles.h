#pragma once
// Stand-ins for the platform in tests: a message recorder that answers from a queue and
// fails on any message it was not told to expect, a modal-window script, and scripted
// common dialogs.
#include "platform/dialogos_comunes.h"
#include "platform/mensajes.h"
#include "platform/modales.h"
#include "platform/procesos.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace zk::prueba {

struct MensajeVisto {
    QString texto;
    Botones botones;
    Icono icono;
    QString titulo;
};

class MensajesGrabados : public Mensajes {
public:
    // Expect a message whose text is `texto` (all of it); answer it with `respuesta`.
    void espera(const QString& texto, Respuesta respuesta = Respuesta::Aceptar,
                std::optional<Icono> icono = std::nullopt);
    // Expect any message containing `trozo`.
    void esperaQueContenga(const QString& trozo, Respuesta respuesta = Respuesta::Aceptar);
    Respuesta muestra(const QString& texto, Botones botones, Icono icono, const QString& titulo) override;

    const std::vector<MensajeVisto>& vistos() const { return vistos_; }
    const MensajeVisto& ultimo() const { return vistos_.back(); }
    void limpia() { vistos_.clear(); }
    // Runs as each message appears, to look at what stands behind it.
    std::function<void(const QString&)> alMostrar;
    // Fails the test for every expected message that never came.
    void compruebaAgotado();

private:
    struct Esperado {
        QString texto;
        bool parcial;
        Respuesta respuesta;
        std::optional<Icono> icono;
    };
    std::deque<Esperado> esperados_;
    std::vector<MensajeVisto> vistos_;
};

class ModalesGuionados : public Modales {
public:
    // The next modal show must be of a T; `f` fills it and presses its buttons. A window
    // still shown when `f` returns fails the test.
    template <class T>
    void cuando(std::function<void(T&)> f)
    {
        pasos_.push_back({typeid(T).name(), [f](QWidget& w) {
                              T* t = dynamic_cast<T*>(&w);
                              if (!t) {
                                  ADD_FAILURE() << "modal window of another kind: "
                                                << w.metaObject()->className();
                                  return;
                              }
                              f(*t);
                          }});
    }
    void muestra(QWidget& ventana) override;
    int mostradas() const { return mostradas_; }
    // Set: each window is made ready as on screen (modal, fitted, placed), this one its owner
    // while no other is shown.
    QPointer<QWidget> comoEnPantalla;
    void compruebaAgotado();

private:
    struct Paso {
        std::string tipo;
        std::function<void(QWidget&)> f;
    };
    std::deque<Paso> pasos_;
    int mostradas_ = 0;
};

class DialogosGuionados : public DialogosComunes {
public:
    // One per open/save dialog; "" is a cancel. A name without a folder is one typed into the
    // dialog: it comes back inside the folder the dialog started in, as a real one returns it.
    std::deque<QString> respuestas;
    std::vector<QString> titulos;
    std::vector<QString> carpetas; // the folder each open/save dialog started in
    QString carpetaInicial;        // where one given no folder starts: the program folder
    bool impresoraAcepta = true;
    std::function<void(QPrinter&)> eligeImpresora; // what the user picks in the printer dialog
    QString abrir(const QString& titulo, const QString&, const QString&, const QString& carpeta = {}) override
    {
        return siguiente(titulo, carpeta);
    }
    QString guardar(const QString& titulo, const QString&, const QString&, const QString& carpeta = {}) override
    {
        return siguiente(titulo, carpeta);
    }
    bool configuraImpresora(QPrinter& p) override
    {
        if (eligeImpresora) eligeImpresora(p);
        return impresoraAcepta;
    }

private:
    QString siguiente(const QString& titulo, const QString& carpeta);
};

// Records starts instead of running anything, unless `real` is set.
class ProcesosGrabados : public Procesos {
public:
    struct Inicio {
        QString programa;
        QString carpeta;
        QStringList argumentos;
    };
    std::vector<Inicio> inicios;
    std::vector<QString> documentos;
    bool real = false;
    bool abreOk = true;
    bool hayAplicacion = true; // what the desktop says of a document's type
    bool hayAplicacionPara(const QString&) override { return hayAplicacion; }
    std::shared_ptr<Proceso> inicia(const QString& programa, const QString& carpeta) override;
    std::shared_ptr<Proceso> iniciaCon(const QString& programa, const QStringList& argumentos,
                                       const QString& carpeta) override;
    bool abreDocumento(const QString& ruta) override;
};

} // namespace zk::prueba

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
