#pragma once
#include "dialogos.h"

#include "model/estado.h"
#include "model/modelo.h"
#include "platform/plataforma.h"
#include "platform/ventana.h"
#include "view/dibujo.h"

namespace zk {

// The element dialogs' holders and the insertion procedures that read them.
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

    void insertaSimplex();
    void insertaDuplexHoriz();
    void insertaDuplexVert();
    // Reads Form3cond2 when `tipoII`, Form3cond1 otherwise.
    void insertaTriplex(bool tipoII);
    void insertaCuadruplex();
    void insertaRestriccion();
    void insertaObstNormal();
    void insertaObstElevado();
    void insertaObstElevadoApoyado();

    // The numbers of a dialog's boxes, remembering the first box that does not convert.
    class Lector {
    public:
        explicit Lector(const DialogoElemento& d) : d_(d) {}
        float operator()(const char* nombre);
        bool ok() const { return fallo_.isEmpty(); }
        const QString& casillaFallida() const { return fallo_; }
        QString textoFallido() const;

    private:
        const DialogoElemento& d_;
        QString fallo_;
    };

private:
    // Reads the loaded dialog into a record, unloads it, and appends the record unless a box
    // did not convert or the model is full; then redraws. A refusal changes nothing.
    template <class T, class Construye>
    void insertaDesde(Ventana<T>& v, Construye construye)
    {
        T& d = *v;
        Lector l(d);
        auto registro = construye(l, d);
        const QString casilla = l.casillaFallida(), texto = l.textoFallido();
        v.descarga();
        if (!l.ok()) {
            refusaCasilla(casilla, texto);
            return;
        }
        if (!anade(std::move(registro))) {
            refusaLleno();
            return;
        }
        dibujo.dibujaTodo();
    }
    template <class R>
    bool anade(R r) { return modelo.inserta(std::move(r)); }
    bool anade(RestriccionHorizontal r) { return modelo.inserta(std::move(r), estado.xminima, estado.xmaxima); }
    void refusaCasilla(const QString& casilla, const QString& texto);
    void refusaLleno();

    template <class T>
    void registra(Ventana<T>& v)
    {
        v.setFabrica([this, &v] {
            T* w = new T(*this);
            w->descarga = [&v] { v.descarga(); };
            return w;
        });
    }
};

} // namespace zk
