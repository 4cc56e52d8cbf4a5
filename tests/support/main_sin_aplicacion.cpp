// The main of test programs that need no application object (the model has no widgets).
#include "salida.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return zk::prueba::salidaDelPrograma(RUN_ALL_TESTS());
}
