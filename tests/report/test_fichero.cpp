#include "diseno.h"
#include "fichero.h"

#include "report/informe.h"
#include "report/xlsx.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zk::prueba {
namespace {

TEST(Fichero, Vuelca)
{
    QTemporaryDir dir;
    Modelo m;
    disenoCompleto(m);
    EstadoPrincipal e;
    e.idioma = QStringLiteral("Español");
    e.autor = QStringLiteral("=HYPERLINK(\"http://x\")");
    escribeResultados(dir.path(), 801);
    QStringList avisos;
    const auto campo = informe::leeResultado(dir.path() + "/campo.txt", 4);
    const auto fa = informe::leeResultado(dir.path() + "/fa.txt", 2);
    const auto libro = Informe::componeLibro(m, e, 100, campo, fa, avisos);
    const QString ruta = dir.path() + "/r.xlsx";
    ASSERT_EQ(informe::escribeXlsx(libro, ruta), QString());
    QFile::copy(ruta, "/tmp/i11_r.xlsx");
    const QJsonObject o = leeInforme(ruta);
    printf("%s\n", QJsonDocument(o).toJson().left(20000).constData());
}

} // namespace
} // namespace zk::prueba
