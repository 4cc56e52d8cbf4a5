// The loop optimiser: started by the system with the program folder as its working folder,
// which holds optimizar.txt and gets the answer; its own folder gets engine-error.txt.
#include "campo/programa.h"
#include "optimo/respuesta.h"

#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    zk::campo::numerosEnC();
    std::error_code ec;
    const std::filesystem::path trabajo = std::filesystem::current_path(ec);
    return zk::optimo::ejecutaOptimizador(std::vector<std::string>(argv + 1, argv + argc), trabajo,
                                          zk::campo::carpetaPropia(argv[0]));
}
