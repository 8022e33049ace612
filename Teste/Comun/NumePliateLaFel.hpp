#pragma once
// Pairs of names that stay apart when lower-cased one code unit at a time, as the add-on does, but that the
// host's case folding takes for the same name: what decides "name already taken" on the host's side.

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
