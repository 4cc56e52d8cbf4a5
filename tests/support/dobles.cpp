/*
 * Answers the program's messages, modal windows, file dialogs and process starts from what a test
 * queued or set beforehand. Messages, windows and file dialogs each take the front of their queue,
 * so the order of the calls must match the order of the script. A call with nothing queued fails
 * the test but still returns, so the run goes on. The compruebaAgotado methods report what was
 * queued and never used.
 */
#include "dobles.h"

#include <QDir>

namespace zk::prueba {

void MensajesGrabados::espera(const QString& texto, Respuesta respuesta, std::optional<Icono> icono)
{
    esperados_.push_back({texto, false, respuesta, icono});
}

void MensajesGrabados::esperaQueContenga(const QString& trozo, Respuesta respuesta)
{
    esperados_.push_back({trozo, true, respuesta, std::nullopt});
}

Respuesta MensajesGrabados::muestra(const QString& texto, Botones botones, Icono icono,
                                    const QString& titulo)
{
    // Recorded and passed to alMostrar before the queue is looked at, so even an unexpected
    // message is kept, and the callback can still queue its answer.
    vistos_.push_back({texto, botones, icono, titulo});
    if (alMostrar) alMostrar(texto);
    if (esperados_.empty()) {
        ADD_FAILURE() << "unexpected message: " << texto.toStdString();
        return botones == Botones::Aceptar ? Respuesta::Aceptar : Respuesta::No;
    }
    const Esperado e = esperados_.front();
    // Removed before the text is compared, so a mismatch does not hold up the expectations behind
    // it.
    esperados_.pop_front();
    if (e.parcial) {
        EXPECT_TRUE(texto.contains(e.texto)) << texto.toStdString() << " lacks " << e.texto.toStdString();
    } else {
        EXPECT_EQ(texto.toStdString(), e.texto.toStdString());
    }
    if (e.icono) {
        EXPECT_EQ(int(*e.icono), int(icono)) << "icon of " << texto.toStdString();
    }
    return e.respuesta;
}

void MensajesGrabados::compruebaAgotado()
{
    for (const auto& e : esperados_) ADD_FAILURE() << "expected message never shown: " << e.texto.toStdString();
    // Cleared so that a second check, such as the one in TearDown, does not report them again.
    esperados_.clear();
}

void ModalesGuionados::muestra(QWidget& ventana)
{
    ++mostradas_;
    if (pasos_.empty()) {
        ADD_FAILURE() << "unexpected modal window: " << ventana.metaObject()->className();
        ventana.hide();
        return;
    }
    Paso p = std::move(pasos_.front());
    // Taken off before the script runs, because the script may open another window, which
    // re-enters here and needs the next step.
    pasos_.pop_front();
    // The script may destroy the window; the guard then turns null and the check below is skipped.
    QPointer<QWidget> guarda(&ventana);
    if (comoEnPantalla) preparaModal(ventana, comoEnPantalla);
    ventana.show();
    p.f(ventana);
    if (guarda && guarda->isVisible()) {
        ADD_FAILURE() << "modal window left open: " << guarda->metaObject()->className();
        guarda->hide();
    }
}

void ModalesGuionados::compruebaAgotado()
{
    for (const auto& p : pasos_) ADD_FAILURE() << "scripted modal window never shown: " << p.tipo;
    pasos_.clear();
}

QString DialogosGuionados::siguiente(const QString& titulo, const QString& carpeta)
{
    titulos.push_back(titulo);
    const QString inicio = carpeta.isEmpty() ? carpetaInicial : carpeta;
    carpetas.push_back(inicio);
    if (respuestas.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << titulo.toStdString();
        return {};
    }
    QString r = respuestas.front();
    respuestas.pop_front();
    // A bare name such as "a.zpr" becomes "a.zpr" inside the starting folder; an empty answer, a
    // cancel, and one with a slash pass unchanged.
    if (!r.isEmpty() && !r.contains(QLatin1Char('/'))) r = QDir(inicio).filePath(r);
    return r;
}

std::shared_ptr<Proceso> ProcesosGrabados::inicia(const QString& programa, const QString& carpeta)
{
    return iniciaCon(programa, {}, carpeta);
}

std::shared_ptr<Proceso> ProcesosGrabados::iniciaCon(const QString& programa, const QStringList& argumentos,
                                                     const QString& carpeta)
{
    inicios.push_back({programa, carpeta, argumentos});
    // The start is recorded either way; unless real is set the caller gets a null process.
    if (real) return ProcesosQt().iniciaCon(programa, argumentos, carpeta);
    return nullptr;
}

bool ProcesosGrabados::abreDocumento(const QString& ruta)
{
    documentos.push_back(ruta);
    return abreOk;
}

} // namespace zk::prueba
