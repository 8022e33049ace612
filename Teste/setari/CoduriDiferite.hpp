#pragma once
// The code points on which one of the add-on's Unicode tables and the ICU the Linux build links disagree: a test
// walks every code point and tells how many differ and the first of them, so that a table left behind by a newer
// ICU is made again with Unelte/text/genereaza-caractere-ascunse.cpp.
#include <cstddef>
#include <cstdio>
#include <string>

#include <unicode/utf.h>

namespace teste {

struct CoduriDiferite {
    std::size_t numar = 0;
    std::string primele;  // " U+00AD U+034F ...", at most 20
};

// Every code point but the surrogates for which `difera` holds.
template <typename Difera>
CoduriDiferite CoduriCareDifera(Difera&& difera) {
    CoduriDiferite diferite;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
        if (U_IS_SURROGATE(c) || !difera(c)) continue;
        if (diferite.numar++ < 20) {
            char cod[16];
            std::snprintf(cod, sizeof cod, " U+%04X", static_cast<unsigned>(c));
            diferite.primele += cod;
        }
    }
    return diferite;
}

}  // namespace teste
