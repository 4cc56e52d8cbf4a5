// Tests that end every way a test can; only test_salida.cpp runs them, one filter at a time.
#include <gtest/gtest.h>

struct PreparacionFallida : ::testing::Test {
    static void SetUpTestSuite() { FAIL() << "the suite's set-up fails"; }
};
TEST_F(PreparacionFallida, Primera) {}
TEST_F(PreparacionFallida, Segunda) {}

TEST(Finales, Pasa) {}
TEST(Finales, Falla) { FAIL() << "fails"; }
TEST(Finales, OmiteConRazon) { GTEST_SKIP() << "a condition of the machine"; }
TEST(Finales, OmiteSinRazon) { GTEST_SKIP(); }
