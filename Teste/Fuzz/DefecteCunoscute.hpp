#pragma once
// The faults the fuzz targets found that are not fixed yet (Teste/Fuzz/defecte/README.md) are stepped around,
// so a run finds what is new. With KERVO_FUZZ_DEFECTE set they are not, and their inputs fail again:
//     KERVO_FUZZ_DEFECTE=1 build/fuzz/Teste/Fuzz/fuzz-<name> Teste/Fuzz/defecte/<name>/*
// shows whether a fix holds; once it does, its step-around goes and its inputs join the corpus.
#include <cstdlib>

namespace fuzz {

// True when `conditie` marks an input of a known fault that is to be stepped around.
inline bool DefectCunoscut(bool conditie) {
    static const bool arata = std::getenv("KERVO_FUZZ_DEFECTE") != nullptr;
    return conditie && !arata;
}

}  // namespace fuzz
