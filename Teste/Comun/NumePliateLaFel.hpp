#pragma once
// Pairs of names that stay apart when lower-cased one code unit at a time but that case folding takes for the same
// name: the host's, which decides "name already taken" on its side, and the add-on's key, which folds fully.

namespace teste {

struct NumePliateLaFel {
    const char* are;    // the name the project holds
    const char* cerut;  // the name asked for
};

inline constexpr NumePliateLaFel kNumePliateLaFel[] = {
    {"Strat \U00010400", "strat \U00010428"},  // a letter outside the Basic Multilingual Plane (Deseret)
    {"Straße", "STRASSE"},                      // a letter that folds to two
    {"Οδός", "ΟΔΌΣ"},                            // a final sigma
    {"\uFB01nisaj", "FINISAJ"},                  // a ligature
};

}  // namespace teste
