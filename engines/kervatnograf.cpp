// The field engine without a window, for the report.
#include "campo/programa.h"

int main(int, char** argv)
{
    return zk::campo::ejecutaCampo(zk::campo::carpetaPropia(argv[0])).codigo;
}
