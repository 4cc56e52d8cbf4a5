#pragma once
#include "cajas.h"
#include "dialogos.h"
#include "insercion.h"

#include "model/estado.h"
#include "model/modelo.h"
#include "platform/plataforma.h"
#include "platform/ventana.h"
#include "view/dibujo.h"

namespace zk {

// The element dialogs' holders, and their Aceptar for a new element.
class Elementos {
public:
    Elementos(Plataforma& plataforma, Modelo& modelo, EstadoPrincipal& estado, Dibujo& dibujo);
    Elementos(const Elementos&) = delete;
    Elementos& operator=(const Elementos&) = delete;

    Plataforma& plataforma;
    Modelo& modelo;
    EstadoPrincipal& estado;
    Dibujo& dibujo;

    Ventana<FormConductor> formConductor;
    Ventana<Form2condhoriz> form2condhoriz;
    Ventana<Form2condvert> form2condvert;
    Ventana<Form3cond1> form3cond1;
    Ventana<Form3cond2> form3cond2;
    Ventana<Form4cond> form4cond;
    Ventana<FormObstaculoNormal> formObstaculoNormal;
    Ventana<FormObstaculoElevado> formObstaculoElevado;   // menu "tipo I"
    Ventana<FormObstaculoElevadoI> formObstaculoElevadoI; // menu "tipo II"
    Ventana<FormLineaHorizontal> formLineaHorizontal;

    // New element: load the dialog afresh and show it modally.
    template <class T>
    void muestraNuevo(Ventana<T>& v)
    {
        if (v.cargada()) v.descarga();
        plataforma.modales.muestra(*v);
    }

    // Aceptar of a new element: the record the loaded dialog's boxes give, the dialog
    // unloaded, then the record's insertion. A box that does not convert is refused with a
    // message and adds nothing.
    template <class T>
    void insertaDesdeDialogo(Ventana<T>& v)
    {
        T& d = *v;
        auto leido = leeDialogo(d, nuevoDe(d));
        v.descarga();
        if (leido.rechazo) {
            plataforma.mensajes.aviso(mensajeRechazoElemento(*leido.rechazo, estado), Icono::Critico);
            return;
        }
        Insercion c{modelo, estado, dibujo, plataforma.mensajes};
        inserta(c, std::move(leido.registro));
    }

private:
    template <class T>
    void registra(Ventana<T>& v)
    {
        v.setFabrica([this, &v] {
            T* w = new T(*this);
            w->descarga = [&v] { v.descarga(); };
            w->limiteDe = [w](QStringView caja) { return campos::limiteDeCaja(nuevoDe(*w), caja); };
            return w;
        });
    }
};

} // namespace zk
