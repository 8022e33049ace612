// The stand-in host's project file on any text. A text it reads is a model it can write; what it writes reads
// back as the same model and writes as the same text. A text it refuses leaves the model as it was and says why.
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <string>
#include <string_view>

#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Verifica.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    const std::string_view text(reinterpret_cast<const char*>(date), marime);

    simulata::Model model;
    std::string eroare;
    if (!simulata::CitesteProiectul(text, model, eroare)) {
        VERIFICA(!eroare.empty());
        VERIFICA(model == simulata::Model());
        return 0;
    }

    // The reason of a refusal is printed before the check that names it fails.
    const auto spune = [&](bool reusit) {
        if (!reusit) std::fprintf(stderr, "%s\n", eroare.c_str());
        return reusit;
    };
    std::string scris;
    VERIFICA(spune(simulata::ScrieProiectul(model, scris, eroare)));
    simulata::Model recitit;
    VERIFICA(spune(simulata::CitesteProiectul(scris, recitit, eroare)));
    VERIFICA(recitit == model);
    std::string rescris;
    VERIFICA(spune(simulata::ScrieProiectul(recitit, rescris, eroare)));
    VERIFICA(rescris == scris);
    return 0;
}
