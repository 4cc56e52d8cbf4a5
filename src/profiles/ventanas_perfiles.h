#pragma once
// The profile windows of the system and the main window's profile commands, composed by
// app/ from a small context.
#include "configura.h"
#include "contexto.h"
#include "formpropiedades.h"
#include "login.h"
#include "platform/ventana.h"

namespace zk {

class VentanasPerfiles {
public:
    explicit VentanasPerfiles(ContextoPerfiles contexto);
    VentanasPerfiles(const VentanasPerfiles&) = delete;
    VentanasPerfiles& operator=(const VentanasPerfiles&) = delete;

    ContextoPerfiles contexto;
    Ventana<Login> login;
    Ventana<Configura> configura;
    Ventana<FormPropiedades> formPropiedades;
};

// Start-up: the profile chooser, modal.
void muestraLogin(VentanasPerfiles& v);
// "Crear perfil..." and "Opciones...": the options dialog, modal.
void muestraConfigura(VentanasPerfiles& v);
// "Propiedades": the project-properties dialog, freshly loaded, modal.
void muestraPropiedades(VentanasPerfiles& v);
// "Cargar perfil...": the open dialog, then Principal.ImportaPerfil with its file.
void cargarPerfil(VentanasPerfiles& v);
// Principal.ImportaPerfil: reads a profile into the options dialog's boxes (not into the
// main window) and shows the dialog, whose own buttons then decide.
void ImportaPerfilPrincipal(VentanasPerfiles& v, const QString& fichero);
// Principal.grabaPerfil: "Grabar perfil...", the current settings to a file, no dialog.
void grabaPerfil(VentanasPerfiles& v);

} // namespace zk
