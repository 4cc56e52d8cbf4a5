// Suggested currents of an active loop. Works in its own folder, which is the folder path.txt
// names, so path.txt (written in the system's own path form) is not needed.
#include "campo/programa.h"

int main(int, char** argv)
{
    zk::campo::numerosEnC();
    return zk::campo::ejecutaDornel(zk::campo::carpetaPropia(argv[0]));
}
