// The field engine without a window, for the report.
#include "campo/programa.h"

int main(int, char** argv)
{
    using namespace zk::campo;
    numerosEnC();
    return ejecutaCampo(carpetaPropia(argv[0]), GuardaPerfil::no).codigo;
}
