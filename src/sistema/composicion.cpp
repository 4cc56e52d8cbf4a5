/*
 * Creates the Qt platform objects, builds the system over them and enters the event loop if
 * start-up succeeds.
 */
#include "composicion.h"

#include "sistema.h"

#include "platform/mensajes_qt.h"
#include "platform/traduccion.h"

#include <QApplication>

namespace zk {

int ejecutaPrograma(const QString& carpetaPrograma)
{
    // Null until the system exists; the lambda reads it at each call, so any text asked for
    // earlier comes out in Spanish.
    EstadoPrincipal* estado = nullptr;
    const auto enEspanol = [&estado] { return estado ? estado->enEspanol() : true; };
    MensajesQt mensajes(enEspanol);
    TraduccionQt traduccion(enEspanol);
    ModalesQt modales;
    DialogosComunesQt dialogos;
    ProcesosQt procesos;
    dialogos.setCarpeta(carpetaPrograma);
    dialogos.setTraduccion(&traduccion);
    modales.traduccion = &traduccion;
    Sistema sistema(Plataforma{mensajes, modales, dialogos, procesos, carpetaPrograma});
    estado = &sistema.estado;
    Principal& principal = sistema.principal;
    // The window belongs to the system, so parents can only be set now.
    mensajes.setPadre(&principal);
    dialogos.setPadre(&principal);
    modales.setPadre(&principal);
    if (!principal.arranca()) return 0;
    return QApplication::exec();
}

} // namespace zk
