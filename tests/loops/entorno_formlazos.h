#pragma once
// The loop road with its own loop dialogs (no recording hooks), the default catalogues, and a
// canvas drawn once as the start-up leaves it: 600 x 400 pixels over X -30..30, Y -10..30,
// 150 twips (10 pixels) per metre, the ground at three quarters of the height.
#include "entorno_lazos.h"

#include <QLineEdit>

namespace zk::prueba {

class EntornoFormLazos : public EntornoLazos {
protected:
    EntornoFormLazos()
    {
        v.ctx.ganchos.abreLazoPasivo = nullptr;
        v.ctx.ganchos.abreLazoActivo = nullptr;
        v.completaGanchos();
        estado.xminorig = -30;
        estado.xmaxorig = 30;
        estado.yminorig = -10;
        estado.ymaxorig = 30;
        catalogosPorDefecto();
        dibujo.dibujaTodo();
    }

    static inline const QString kLa180 = QStringLiteral("LA-180;0,1962;0,00723;2400:");
    static inline const QString kHawk = QStringLiteral("Hawk;0,1194;0,00881;3150:");
    static inline const QString kHv630 = QStringLiteral("HV-630;12;1100:");
    static inline const QString kC3000 = QStringLiteral("C-3000;18;3400:");

    // SelLazo's geometry, loaded hidden as the loop dialogs read it.
    void geometria(int n)
    {
        SelLazo& s = *v.selLazo;
        seleccionaOpcion(n == 2 ? s.Option1 : n == 3 ? s.Option2 : s.Option3);
    }

    // A loop dialog freshly loaded as SelLazo's Aceptar leaves it, not shown.
    template <class T>
    T& carga(Ventana<T>& ventana, DatosLazo& datos, int n, const QString& conductor, const QString& poste)
    {
        geometria(n);
        datos.tipo = std::int16_t(n);
        datos.conductor = conductor;
        datos.poste = poste;
        if (ventana.cargada()) ventana.descarga();
        return *ventana;
    }
    FormLazoPasivo& pasivo(int n, const QString& conductor = kLa180, const QString& poste = kHv630)
    {
        return carga(v.formLazoPasivo, v.datosLazoPasivo, n, conductor, poste);
    }
    FormLazoActivo& activo(int n, const QString& conductor = kLa180, const QString& poste = kHv630)
    {
        return carga(v.formLazoActivo, v.datosLazoActivo, n, conductor, poste);
    }
    FormLazo& dialogo(bool esActivo, int n)
    {
        if (esActivo) return activo(n);
        return pasivo(n);
    }
    bool cargado(bool esActivo) const
    {
        return esActivo ? v.formLazoActivo.cargada() : v.formLazoPasivo.cargada();
    }
    void descarga(bool esActivo)
    {
        if (esActivo) v.formLazoActivo.descarga();
        else v.formLazoPasivo.descarga();
    }

    // What the load step leaves empty and Aceptar needs: reactances and the length.
    static void completa(FormLazo& d)
    {
        for (QLineEdit* t : d.findChildren<QLineEdit*>())
            if (t->isEnabled() && t->text().isEmpty()) t->setText(QStringLiteral("1"));
    }

    Color en(double x, double y) const { return lienzo.punto(dibujo.xCanvas(x), dibujo.yCanvas(y)); }
};

// Failures name the case instead of dumping its bytes.
template <class C>
    requires requires(const C& c) { c.nombre; }
inline void PrintTo(const C& c, std::ostream* os)
{
    *os << c.nombre;
}

using Cambios = std::vector<std::pair<const char*, const char*>>;

inline void aplica(FormLazo& d, const Cambios& cambios)
{
    for (const auto& [caja, texto] : cambios) {
        QLineEdit* t = d.caja(QString::fromUtf8(caja));
        ASSERT_NE(t, nullptr) << caja;
        t->setText(QString::fromUtf8(texto));
    }
}

} // namespace zk::prueba
