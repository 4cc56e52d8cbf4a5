#include "platform/lienzo.h"

#include <gtest/gtest.h>

using namespace zk;

TEST(Lienzo, ReadsBackExactColoursAndMinusOneOutside)
{
    Lienzo l(10, 10);
    l.borra(rgb(200, 200, 200));
    EXPECT_EQ(l.punto(0, 0), 13158600);
    l.caja(15, 15, 30, 30, rgb(1, 0, 0));
    EXPECT_EQ(l.punto(15, 15), 1);
    EXPECT_EQ(l.punto(-8, 0), -1);
    EXPECT_EQ(l.punto(150, 0), -1);
}
