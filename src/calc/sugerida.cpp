#include "sugerida.h"

#include "intercambio.h"

#include "cifras/cifras.h"

#include "fields/limites.h"
#include "platform/numeros.h"
#include "platform/texto.h"

#include <QFileInfo>

#include <cmath>
#include <numbers>

namespace zk {

namespace {

QString primeraLinea(const QString& ruta)
{
    const auto l = texto::leeLineas(ruta);
    return l && !l->isEmpty() ? l->first() : QString();
}

bool aviso(const VentanasLazos& v, const char* es, const char* en)
{
    v.ctx.plataforma.mensajes.aviso(v.ctx.estado.texto(QString::fromUtf8(es), QString::fromUtf8(en)));
    return false;
}

// The three checks of the boxes, in order; false once one has been told.
bool compruebaCajas(const VentanasLazos& v, const FormLazoActivo& f, int n)
{
    static const char* const todas[] = {"Text1", "Text4", "Text5", "Text6", "Text7", "Text8",
                                        "Text9", "Text10", "Text11", "Text12"};
    for (const char* c : todas)
        if (f.texto(QString::fromUtf8(c)).isEmpty())
            return aviso(v, "Rellene todas las casillas necesarias.", "Please fill in all required fields.");
    // The engine reads "." and "," alike, and the texts go to it as typed.
    const auto numerica = [&](const char* c) { return num::esNumero(f.texto(QString::fromUtf8(c)), num::Punto::Acepta); };
    for (const char* c : {"Text1", "Text4", "Text5", "Text6", "Text7", "Text8"})
        if (!numerica(c))
            return aviso(v, "Los valores de coordenadas deben ser numéricos.", "Coordinates values must be valid numbers");
    std::vector<const char*> lazo;
    if (n >= 3) lazo = {"Text9", "Text10"};
    if (n == 4) lazo = {"Text9", "Text10", "Text11", "Text12"};
    for (const char* c : lazo)
        if (!numerica(c))
            return aviso(v, "Las coordenadas del lazo deben ser valores numéricos.", "Loop coordinates must be valid numbers");
    // The engine refuses a point past its bound; the loop's own coordinates are held to it too.
    if (const auto m = f.fueraDeLimite(n, {QStringLiteral("Text1"), QStringLiteral("Text4"), QStringLiteral("Text5"),
                                           QStringLiteral("Text6"), QStringLiteral("Text7"), QStringLiteral("Text8"),
                                           QStringLiteral("Text9"), QStringLiteral("Text10"), QStringLiteral("Text11"),
                                           QStringLiteral("Text12")})) {
        v.ctx.plataforma.mensajes.aviso(*m);
        return false;
    }
    return true;
}

// The field engine takes currents up to this; a suggestion beyond it would only be copied
// into a loop that the calculation then refuses.
constexpr double kMaxIntensidad = campos::kMaxIntensidad; // A rms

bool admisible(const VentanasLazos& v, const CorrienteSugerida& s, int cual)
{
    // On the engine's own value: 1000000.4 shows as "1000000" once rounded to a float's digits.
    if (std::abs(s.moduloExacto) <= kMaxIntensidad) return true;
    // Told as the engines tell a value past a bound (an engine may write hundreds of digits),
    // in the system's own convention: "1,5E+39", as its boxes show a float.
    const QString valor = QString::fromStdString(cifras::fueraDe(s.moduloExacto, kMaxIntensidad))
                              .replace(QLatin1Char('.'), QLatin1Char(','))
                              .replace(QLatin1Char('e'), QLatin1Char('E'));
    v.ctx.plataforma.mensajes.aviso(
        v.ctx.estado.texto(QStringLiteral("La intensidad sugerida I%1 (%2 A) supera los 1000000 A que admite el cálculo "
                                          "del campo: el lazo está demasiado lejos del punto, o es demasiado estrecho, "
                                          "para anular allí el campo de la línea. No se ha cambiado nada.")
                               .arg(cual)
                               .arg(valor),
                           QStringLiteral("The suggested current I%1 (%2 A) is beyond the 1000000 A the field "
                                          "calculation takes: the loop is too far from the point, or too narrow, to "
                                          "cancel the line's field there. Nothing was changed.")
                               .arg(cual)
                               .arg(valor)),
        Icono::Exclamacion);
    return false;
}

} // namespace

std::optional<CorrienteSugerida> leeCorrienteSugerida(const QString& linea)
{
    const int p = linea.indexOf(QLatin1Char(';'));
    if (p < 0) return std::nullopt;
    const QString escrito = linea.left(p).trimmed();
    const auto modulo = num::aFloat(escrito, num::Punto::Acepta);
    const auto radianes = num::aFloat(linea.mid(p + 1).trimmed(), num::Punto::Acepta);
    // A magnitude past what a float holds reads as no number here; its value is still told.
    const auto exacto = num::aDouble(escrito, num::Punto::Acepta);
    if (!radianes || !exacto) return std::nullopt;
    // Both as a loop keeps them (the engine writes many more digits, so that its currents
    // null the field); degrees from radians with pi.
    const float grados = float(double(*radianes) * 180.0 / std::numbers::pi);
    // Past a float's range the magnitude is past the bound too: refused, never shown.
    return CorrienteSugerida{modulo ? num::deFloat(*modulo) : QString(), num::deFloat(grados), *exacto};
}

void calculaIntensidadSugerida(Calculo& calculo, VentanasLazos& v, FormLazoActivo& f)
{
    const int n = f.conductores();
    f.datos().tipo = std::int16_t(n);
    if (!compruebaCajas(v, f, n)) return;

    calculo.generaFases();
    QStringList fases;
    for (const FaseCalculo& fc : calculo.listaFases.fases()) fases << lineaFase(fc);
    QString lazo = QString::number(n) + QLatin1Char(';');
    static const char* const puntos[] = {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};
    for (int i = 0; i < 2 * n; ++i) lazo += f.texto(QString::fromUtf8(puntos[i])) + QLatin1Char(';');

    Intercambio x(v.ctx.plataforma, v.ctx.estado,
                  {QStringLiteral("el cálculo de la intensidad sugerida"), QStringLiteral("the suggested current calculation"),
                   QStringLiteral("Calculando la intensidad sugerida…"), QStringLiteral("Computing the suggested current…")},
                  v.limiteEsperaMs);
    x.cancelado = v.cancelaEspera;
    const auto ruta = [&](const char* nombre) { return calculo.rutaCalculos(QString::fromUtf8(nombre)); };
    if (!x.escribe(ruta("fases.txt"), fases)) return;
    if (!x.escribe(ruta("punto.txt"), {f.texto(QStringLiteral("Text1")) + QLatin1Char(';') + f.texto(QStringLiteral("Text4"))}))
        return;
    if (!x.escribe(ruta("lazoAct.txt"), {lazo})) return;
    if (!x.escribe(ruta("path.txt"), {calculo.carpetaCalculos() + QLatin1Char('/')})) return;
    const QString r1 = ruta("Ioptima1.txt"), r2 = ruta("Ioptima2.txt");
    if (!x.borra({r1, r2, ruta("engine-error.txt")})) return;
    // The engine renames Ioptima2.txt into place before Ioptima1.txt.
    const auto listo = [=] { return QFileInfo::exists(r1) && (n == 2 || QFileInfo::exists(r2)); };
    if (!x.ejecuta(ruta("dornel.exe"), {}, calculo.plataforma.carpetaPrograma, listo, ruta("engine-error.txt")))
        return;

    const QString l1 = primeraLinea(r1);
    const auto s1 = leeCorrienteSugerida(l1);
    if (!s1) return x.avisaRespuesta(r1, l1);
    if (!admisible(v, *s1, 1)) return;
    if (n == 2) return f.ponSugerencia(s1->modulo, s1->angulo);
    const QString l2 = primeraLinea(r2);
    const auto s2 = leeCorrienteSugerida(l2);
    if (!s2) return x.avisaRespuesta(r2, l2);
    if (!admisible(v, *s2, 2)) return;
    f.ponSugerencia(s1->modulo, s1->angulo, s2->modulo, s2->angulo);
}

} // namespace zk
