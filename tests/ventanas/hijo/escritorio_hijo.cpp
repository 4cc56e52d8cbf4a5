// Starts a desktop as the real-window tests do, says on its output which processes run it
// ("<Xvfb's pid> <window manager's pid>") and waits for whatever ends it.
#include "escritorio_x.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    using zk::prueba::Gestor;
    const bool twm = argc > 1 && std::strcmp(argv[1], "twm") == 0;
    zk::prueba::EscritorioX escritorio(640, 480, twm ? Gestor::Twm : Gestor::Openbox);
    if (!escritorio.listo()) {
        std::fprintf(stderr, "%s\n", escritorio.fallo().c_str());
        return 1;
    }
    std::printf("%d %d\n", escritorio.pidXvfb(), escritorio.pidGestor());
    std::fflush(stdout);
    for (;;) pause();
}
