#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace zk;

namespace {
// Set only in the runs under the Spanish locale (support/main.cpp).
bool enLocaleComa()
{
    const char* c = std::getenv("ZK_LOCALE_COMA");
    return c && *c;
}

// The C library's numeric locale set to a decimal-comma one for the life of the object,
// as a library or plug-in of the desktop might leave it.
class NumerosConComa {
public:
    NumerosConComa()
    {
        if (const char* c = std::setlocale(LC_NUMERIC, nullptr)) antes_ = c;
        ok_ = std::setlocale(LC_NUMERIC, "es_ES.UTF-8") != nullptr;
    }
    ~NumerosConComa() { std::setlocale(LC_NUMERIC, antes_.c_str()); }
    bool ok() const { return ok_; }

private:
    std::string antes_ = "C";
    bool ok_ = false;
};
} // namespace

TEST(LocaleDelSistema, ElProgramaEscribeNumerosConPuntoEnUnEscritorioEspanol)
{
    if (!enLocaleComa()) GTEST_SKIP() << "only under the Spanish locale";
    // The application object follows the desktop for everything but numbers.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "es_ES.UTF-8");
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.16G", -5.25);
    EXPECT_STREQ(buf, "-5.25");
}

TEST(LocaleDelSistema, LosNumerosNoDependenDelLocaleDeC)
{
    if (!enLocaleComa()) GTEST_SKIP() << "only under the Spanish locale";
    NumerosConComa coma;
    ASSERT_TRUE(coma.ok());
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    const struct {
        float valor;
        const char* texto;
        double cortado; // to two decimals, as the status bar shows
    } casos[] = {
        {12.345f, "12,345", 12.34},   {11.4699f, "11,4699", 11.46}, {-5.25f, "-5,25", -5.25},
        {0.12f, "0,12", 0.12},        {2.78f, "2,78", 2.78},        {1e-10f, "1E-10", 0.0},
        {1234567.f, "1234567", 1234567.0}, {3.4e38f, "3,4E+38", 3.4e38},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(num::deFloat(c.valor).toStdString(), c.texto);
        EXPECT_DOUBLE_EQ(num::corta(c.valor, 2), c.cortado);
        EXPECT_EQ(num::aFloat(QString::fromLatin1(c.texto)), c.valor);
    }
}
