#pragma once
#include <QString>

namespace zk {

// SiNoPorDefectoNo: the same buttons, with No under the Return key, for a question whose Yes
// destroys what the user did not come to change.
enum class Botones { Aceptar, SiNo, SiNoPorDefectoNo };
enum class Icono { Ninguno, Exclamacion, Informacion, Critico, Pregunta };
enum class Respuesta { Aceptar, Si, No };

inline const QString kTituloZelkran = QStringLiteral("Zelkran");

// Every message box of the system goes through here, so tests can record and answer them.
class Mensajes {
public:
    virtual ~Mensajes() = default;
    virtual Respuesta muestra(const QString& texto, Botones botones, Icono icono,
                              const QString& titulo) = 0;

    Respuesta aviso(const QString& texto, Icono icono = Icono::Exclamacion,
                    const QString& titulo = kTituloZelkran)
    {
        return muestra(texto, Botones::Aceptar, icono, titulo);
    }
    bool pregunta(const QString& texto, Icono icono = Icono::Pregunta,
                  const QString& titulo = kTituloZelkran)
    {
        return muestra(texto, Botones::SiNo, icono, titulo) == Respuesta::Si;
    }
    bool preguntaPorDefectoNo(const QString& texto, Icono icono = Icono::Pregunta,
                              const QString& titulo = kTituloZelkran)
    {
        return muestra(texto, Botones::SiNoPorDefectoNo, icono, titulo) == Respuesta::Si;
    }
};

} // namespace zk
