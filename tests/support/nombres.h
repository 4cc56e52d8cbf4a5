#pragma once
// Names of the cases of a parametrised suite. CTest shows them, so they say the case and stay
// the same from build to build (GoogleTest's own printer dumps the bytes of a struct, pointers
// and all); GoogleTest takes letters, digits and '_' only.
#include <string>
#include <string_view>

namespace zk::prueba {

// A case's text as a test name: Spanish letters lose their accent, any other run of signs
// becomes one '_' ("Inglés" -> "Ingles", "Fase 1 (º)" -> "Fase_1").
inline std::string identificador(std::string_view texto)
{
    // Two-byte UTF-8 letters, lead byte 0xC3: the second byte and the plain letter it becomes.
    static constexpr std::string_view acentuadas = "\xA1" "a" "\xA9" "e" "\xAD" "i" "\xB3" "o" "\xBA" "u" "\xBC" "u"
                                                   "\xB1" "n" "\x81" "A" "\x89" "E" "\x8D" "I" "\x93" "O" "\x9A" "U"
                                                   "\x9C" "U" "\x91" "N";
    std::string nombre;
    bool separa = false;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        char letra = 0;
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            letra = static_cast<char>(c);
        } else if (c == 0xC3 && i + 1 < texto.size()) {
            for (std::size_t k = 0; k < acentuadas.size(); k += 2)
                if (acentuadas[k] == texto[i + 1]) letra = acentuadas[k + 1];
            if (letra) ++i;
        }
        if (!letra) {
            separa = true;
            continue;
        }
        if (separa && !nombre.empty()) nombre += '_';
        separa = false;
        nombre += letra;
    }
    return nombre;
}

} // namespace zk::prueba
