/*
 * Walks GoogleTest's stored results once the run is over and turns them into the program's exit
 * code, so it has to be called after RUN_ALL_TESTS().
 */
#include "salida.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace zk::prueba {
namespace {
bool omisionConRazon(const ::testing::TestResult& r)
{
    for (int i = 0; i < r.total_part_count(); ++i) {
        const auto& parte = r.GetTestPartResult(i);
        // One skip part with text is enough; messages of other kinds of part don't count as a
        // reason.
        if (parte.skipped() && parte.message()[0] != '\0') return true;
    }
    return false;
}
} // namespace

int salidaDelPrograma(int resultado)
{
    const auto& unidad = *::testing::UnitTest::GetInstance();
    if (resultado != 0 || unidad.test_to_run_count() == 0) return resultado;
    bool algunaOmitida = false;
    for (int s = 0; s < unidad.total_test_suite_count(); ++s) {
        const auto& suite = *unidad.GetTestSuite(s);
        // A suite that skipped in its own set-up gave the reason there for each of its tests.
        const bool suiteConRazon = omisionConRazon(suite.ad_hoc_test_result());
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& prueba = *suite.GetTestInfo(t);
            // The totals also count tests left out by a filter, which have no outcome to judge.
            if (!prueba.should_run()) continue;
            const auto& r = *prueba.result();
            if (!r.Skipped()) continue;
            algunaOmitida = true;
            if (!suiteConRazon && !omisionConRazon(r)) {
                std::fprintf(stderr, "%s.%s skipped without saying why: that counts as a failure\n",
                             suite.name(), prueba.name());
                return 1;
            }
        }
    }
    // resultado is 0 here: three reasoned skips and no pass give ZK_SALIDA_OMITIDA, while two
    // skips and one pass give 0.
    return algunaOmitida && unidad.successful_test_count() == 0 ? ZK_SALIDA_OMITIDA : resultado;
}

} // namespace zk::prueba
