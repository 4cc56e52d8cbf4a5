#pragma once
// What every strategy of the search minimises: a design's largest field along the corridor,
// judged on the answer's grid against every bound. One objective per thread: it keeps the
// line's field sums and the scratch of its evaluations.
#include "optimo/zonas.h"
#include "optimo/maximo.h"
#include "optimo/progreso.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace zk::optimo {

inline constexpr double infinito = std::numeric_limits<double>::infinity();
// How far beyond an edge a conductor is moved or kept, so that it stays out once rounded to the
// centimetre: the diagonal of half a centimetre; and beyond the separation from another.
inline constexpr double margenBorde = 0.0072;      // m
inline constexpr double margenSeparacion = 0.008;  // m

// One design as the strategies move it: the conductors' x and y, then the compensation
// factors, and its largest field (infinite where it breaks a bound).
struct Diseno {
    std::vector<double> v;
    double f = infinito;
};

// The work a strategy spent, so that the counts add up the same however it is split.
struct Trabajo {
    std::size_t evaluaciones = 0, puntos = 0;
    Trabajo& operator+=(const Trabajo& t)
    {
        evaluaciones += t.evaluaciones;
        puntos += t.puntos;
        return *this;
    }
};

// Where the conductors may stand, on the grid: the heights allowed and the calculation line,
// each end brought inside to a whole centimetre.
struct Caja {
    double xMin, xMax, yMin, yMax;
};

class Objetivo {
public:
    // Throws campo::ErrorEntrada when no height is allowed or one evaluation would cost too much.
    explicit Objetivo(const Problema& p);

    const Problema& problema() const { return *comun_->p; }
    int conductores() const { return comun_->p->conductores; }
    std::size_t dimension() const { return 2 * std::size_t(conductores()) + comun_->comps.size(); }
    // The factors the geometry compensates (indices of Solucion::factores).
    const std::vector<int>& compensaciones() const { return comun_->comps; }
    const Caja& caja() const { return comun_->caja; }
    const campo::Datos& datos() const { return comun_->d; }
    // Wire-point products of one evaluation at most, and with them the checks of the areas that
    // its draws and their projection look at, where areas crowd the map.
    double coste() const
    {
        return comun_->coste + double(porVisita * std::size_t(conductores()) * comun_->zonas.mayorVisita());
    }
    // Wire-point products of one evaluation's field alone.
    double costeCampo() const { return comun_->coste; }
    // The line's largest field, at the scale searched with.
    double campoLinea() const { return maximo_.maximoLinea(); }
    // The phase currents searched with are 2^escala times the problem's.
    int escala() const { return comun_->escala; }

    // The largest field of the design rounded to its grid, with conductor k; infinite where a
    // bound is broken or the loop cannot be solved.
    double evalua(const std::vector<double>& v, std::size_t k);
    // Whether the design rounded to its grid keeps every bound; costs no evaluation.
    bool admite(const std::vector<double>& v) const;
    // A design near v whose conductors each stand on free ground, apart from each other: each
    // moved into the box, out of the areas it stands in, and away from the others; the factors
    // held to 0..1. Not always free where areas crowd: evalua judges it.
    std::vector<double> proyecta(std::vector<double> v) const;
    Solucion solucion(const std::vector<double>& v, std::size_t k) const;

    // The same for the design as it stands, off the grid: for methods that move it continuously.
    double evaluaContinuo(const std::vector<double>& v, std::size_t k);
    bool admiteContinuo(const std::vector<double>& v) const;
    // The total field at the points `indices` of the calculation line (every point when empty)
    // for the design off the grid; false where the loop cannot be solved. Counts an evaluation.
    bool campos(const std::vector<double>& v, std::size_t k, const std::vector<std::size_t>& indices,
                std::vector<double>& salida);

    const Trabajo& trabajo() const { return trabajo_; }
    // Every evaluation from now on, this objective's and its copies', also counted in `p`
    // (none when null).
    void cuentaEn(Progreso* p) { progreso_ = p; }

private:
    struct Comun {
        const Problema* p;
        Zonas zonas;
        campo::Datos d;
        std::vector<int> comps;
        Caja caja;
        int escala;
        double coste;
        std::vector<campo::Fase> fases; // at the scale searched with
    };
    // What one area looked at costs against a wire-point product, projections included.
    static constexpr std::size_t porVisita = 64;
    static std::shared_ptr<const Comun> comun(const Problema& p);
    Solucion continua(const std::vector<double>& v, std::size_t k) const;
    // The loop of `s` into the input the field is computed from.
    void carga(const Solucion& s);
    double maximoDe(const Solucion& s);
    // One evaluation of a design as it is given: infinite where it breaks a bound.
    double juzga(const Solucion& s);
    void cuentaEvaluacion();

    std::shared_ptr<const Comun> comun_;
    MaximoCorredor maximo_;
    campo::Entrada e_;
    Trabajo trabajo_;
    Progreso* progreso_ = nullptr;
    std::vector<campo::PuntoPerfil> perfil_;
};

} // namespace zk::optimo
