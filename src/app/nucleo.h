#pragma once
#include "presentacion.h"

#include "calc/calculo.h"
#include "elements/elementos.h"
#include "loops/ventanas_lazos.h"
#include "profiles/ventanas_perfiles.h"

#include "model/estado.h"
#include "model/modelo.h"
#include "platform/instancia.h"
#include "platform/lienzo.h"
#include "platform/plataforma.h"
#include "platform/ventana.h"
#include "view/dibujo.h"

#include <functional>

namespace zk {

// Everything the main window composes: the pieces up to this folder, created once by the
// program and afresh by every test, inside the whole system of the last folder. Each
// folder's windows join here as holders; nothing else is global.
class Nucleo {
public:
    explicit Nucleo(Plataforma p)
        : plataforma(p), dibujo(lienzo, modelo, estado, transformacion, p.mensajes), instancia(p.carpetaPrograma),
          elementos(plataforma, modelo, estado, dibujo), lazos(ContextoLazos{plataforma, modelo, estado, dibujo, {}}),
          perfiles(ContextoPerfiles{plataforma, estado, {}, nullptr}),
          calculo(plataforma, modelo, estado)
    {
        presentacion.setFabrica([this] { return new Presentacion(estado, datosPresentacion); });
        about.setFabrica([] { return new About; });
    }
    Nucleo(const Nucleo&) = delete;
    Nucleo& operator=(const Nucleo&) = delete;

    Plataforma plataforma;
    Modelo modelo;
    EstadoPrincipal estado;
    Transformacion transformacion;
    Lienzo lienzo;
    Dibujo dibujo;
    InstanciaUnica instancia;
    QString ficheroAyuda;

    Elementos elementos;
    VentanasLazos lazos;
    VentanasPerfiles perfiles;
    Calculo calculo;

    DatosPresentacion datosPresentacion;
    Ventana<Presentacion> presentacion;
    Ventana<About> about;
};

} // namespace zk
