#pragma once
// What the fuzz targets assert: a property that does not hold names itself and aborts, so libFuzzer keeps the
// input that broke it.
#include <cstdio>
#include <cstdlib>

#define VERIFICA(conditie)                                                                                  \
    do {                                                                                                    \
        if (!(conditie)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: nu se tine: %s\n", __FILE__, __LINE__, #conditie);                 \
            std::abort();                                                                                   \
        }                                                                                                   \
    } while (false)
