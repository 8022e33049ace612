// The stand-in host's project file on any text. A text it reads is a model it can write; what it writes reads
// back as the same model and writes as the same text. A text it refuses leaves the model as it was and says why.
// The add-on objects' bytes come back as the file spells them: each object's `continut` is the Base64 the writer
// writes for the bytes read, and a file with no `obiecte_addon` writes none.
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Verifica.hpp"

namespace {

// Each add-on object's `continut` as the text spells it, in order; none when the text has no `obiecte_addon`.
std::vector<std::string> ContinuturileObiectelor(std::string_view text, bool& are_lista) {
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    std::vector<std::string> continuturi;
    are_lista = false;
    if (!document.IsObject()) return continuturi;
    if (!document.HasMember("obiecte_addon") || !document["obiecte_addon"].IsArray()) return continuturi;
    are_lista = true;
    for (const rapidjson::Value& obiect : document["obiecte_addon"].GetArray()) {
        const rapidjson::Value* continut =
            obiect.IsObject() && obiect.HasMember("continut") ? &obiect["continut"] : nullptr;
        if (continut != nullptr && continut->IsString())
            continuturi.emplace_back(continut->GetString(), continut->GetStringLength());
        else
            continuturi.emplace_back();
    }
    return continuturi;
}

}  // namespace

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

    bool citita = false, scrisa = false;
    const std::vector<std::string> din_fisier = ContinuturileObiectelor(text, citita);
    const std::vector<std::string> scrise = ContinuturileObiectelor(scris, scrisa);
    VERIFICA(scrisa == (citita && !din_fisier.empty()));
    VERIFICA(scrise.size() == model.obiecte_addon.size());
    if (citita) VERIFICA(scrise == din_fisier);
    return 0;
}
