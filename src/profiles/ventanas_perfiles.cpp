/*
 * Runs the profile commands: shows the login, options and properties dialogs, loads a profile file
 * and saves the current settings to one. The window commands work on one shared VentanasPerfiles,
 * whose context supplies the state, the file dialogs, the messages and the modal display. A load
 * goes from cargarPerfil to ImportaPerfilPrincipal, which gathers the values first and touches the
 * options dialog only once the file has proved readable.
 */
#include "ventanas_perfiles.h"

#include "perfiles.h"
#include "platform/numeros.h"
#include "platform/texto.h"

#include <utility>
#include <vector>

namespace zk {

QString ContextoPerfiles::base() const { return perfiles::carpetaBase(estado, plataforma.carpetaPrograma); }

void ponEnIngles(EstadoPrincipal& estado, const AccionesPrincipal& acciones)
{
    // The state changes before the callback runs, so the callback already finds the new language;
    // with no callback set, the state changes all the same.
    estado.idioma = QStringLiteral("Inglés");
    if (acciones.ponEnIngles) acciones.ponEnIngles();
}

void ponEnEspanol(EstadoPrincipal& estado, const AccionesPrincipal& acciones)
{
    estado.idioma = QStringLiteral("Español");
    if (acciones.ponEnEspanol) acciones.ponEnEspanol();
}

// Each factory holds this and reads contexto.padre only when it runs, so the object must keep its
// address for as long as its windows can be built.
VentanasPerfiles::VentanasPerfiles(ContextoPerfiles c)
    : contexto(std::move(c)),
      login([this] { return new Login(*this, contexto.padre); }),
      configura([this] { return new Configura(*this, contexto.padre); }),
      formPropiedades([this] { return new FormPropiedades(*this, contexto.padre); })
{
}

void muestraLogin(VentanasPerfiles& v) { v.contexto.plataforma.modales.muestra(*v.login); }

void muestraConfigura(VentanasPerfiles& v) { v.contexto.plataforma.modales.muestra(*v.configura); }

void muestraPropiedades(VentanasPerfiles& v)
{
    // An instance left loaded is dropped first, so the dialog is built anew; the second unload
    // keeps this showing's boxes from reaching the next one.
    if (v.formPropiedades.cargada()) v.formPropiedades.descarga();
    v.contexto.plataforma.modales.muestra(*v.formPropiedades);
    v.formPropiedades.descarga();
}

void cargarPerfil(VentanasPerfiles& v)
{
    const EstadoPrincipal& e = v.contexto.estado;
    const QString fichero = v.contexto.plataforma.dialogos.abrir(
        e.texto(QStringLiteral("Cargar perfil"), QStringLiteral("Load profile")),
        QStringLiteral("Perfiles de Usuario (*.usr)|*.usr"), QStringLiteral("*.usr"),
        perfiles::carpetaDialogos(v.contexto.base()));
    if (!fichero.isEmpty()) ImportaPerfilPrincipal(v, fichero);
}

void ImportaPerfilPrincipal(VentanasPerfiles& v, const QString& fichero)
{
    using perfiles::Clave;
    using perfiles::Resultado;
    EstadoPrincipal& e = v.contexto.estado;
    Mensajes& m = v.contexto.plataforma.mensajes;
    const auto ruta = perfiles::rutaPerfil(fichero, v.contexto.base());
    if (!ruta) {
        perfiles::informa(Resultado::NombreNoValido, fichero, e, m);
        return;
    }
    // The values go to the boxes as they stand, for the dialog's Aceptar to judge; only the
    // grid switches are converted here.
    std::vector<std::pair<Clave, QString>> leidos;
    // A grid switch that is no boolean is refused and not stored: its check box keeps its state,
    // and the dereferences in the switch below find a value.
    const auto lee = [&](Clave c, const QString& valor, const perfiles::LineaPerfil&) {
        if ((c == Clave::gridh || c == Clave::gridv) && !num::aBooleano(valor)) return false;
        leidos.emplace_back(c, valor);
        return true;
    };
    const Resultado r = perfiles::recorre(texto::resuelveMayusculas(*ruta), lee);
    if (r == Resultado::NoExiste) {
        perfiles::informa(r, *ruta, e, m);
        return;
    }
    if (r == Resultado::Formato) {
        m.aviso(e.texto(QStringLiteral("Formato de fichero incorrecto."), QStringLiteral("Wrong file format.")),
                Icono::Exclamacion);
        return;
    }
    Configura& d = *v.configura;
    // A key that comes twice ends with its later value, and a box whose key is absent keeps its
    // text.
    for (const auto& [c, valor] : leidos) {
        switch (c) {
        case Clave::xmin: d.Text1->setText(valor); break;
        case Clave::xmax: d.Text8->setText(valor); break;
        case Clave::ymin: d.Text2->setText(valor); break;
        case Clave::ymax: d.Text9->setText(valor); break;
        case Clave::alturaminima: d.Text3->setText(valor); break;
        case Clave::incrx: d.Text4->setText(valor); break;
        case Clave::incry: d.Text5->setText(valor); break;
        case Clave::incrgridv: d.Text6->setText(valor); break;
        case Clave::incrgridh: d.Text7->setText(valor); break;
        // The numbering crosses over: gridh belongs to Check2 and gridv to Check1.
        case Clave::gridh: d.Check2->setChecked(*num::aBooleano(valor)); break;
        case Clave::gridv: d.Check1->setChecked(*num::aBooleano(valor)); break;
        }
    }
    // Bad values do not stop the import: the user is told, then sees the dialog with those that
    // were taken.
    if (r == Resultado::Valores) perfiles::informa(r, *ruta, e, m);
    v.contexto.plataforma.modales.muestra(d);
}

void grabaPerfil(VentanasPerfiles& v)
{
    const EstadoPrincipal& e = v.contexto.estado;
    const QString nombre = v.contexto.plataforma.dialogos
                               .guardar(e.texto(QStringLiteral("Grabar perfil"), QStringLiteral("Save profile")),
                                        QStringLiteral("Perfil de Usuario de Zelkran (*.usr)|*.usr|Todos los "
                                                       "archivos (*.*)|*.*"),
                                        QStringLiteral(".usr"), perfiles::carpetaDialogos(v.contexto.base()))
                               .trimmed();
    // Trimming comes first, so a name of blanks alone counts as a cancelled dialog.
    if (nombre.isEmpty()) return;
    // The lines come from the state, so text still standing in the options dialog's boxes is not
    // saved.
    perfiles::escribe(perfiles::conExtensionUsr(nombre), perfiles::lineasGrabaPerfil(e), e,
                      v.contexto.plataforma.mensajes);
}

} // namespace zk
