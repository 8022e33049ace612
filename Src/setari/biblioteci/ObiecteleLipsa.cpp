#include "setari/biblioteci/ObiecteleLipsa.hpp"

#include <algorithm>
#include <cstring>
#include <regex>
#include <set>
#include <unordered_map>

#include "Api/ApelBiblioteca.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/Element.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ListeazaElementele.hpp"

namespace setari {

namespace {

// What one part's read said: missing or not, and its name.
struct PiesaCitita {
    bool lipsa = false;
    bool raspuns_de_lipsa = false;  // the host's own answer for a missing definition, or the flag
    std::string nume;
};

// One part by index. Its file location is given back at once, whatever the answer: nothing here needs it.
PiesaCitita CitestePiesa(std::int32_t index) {
    API_LibPart parte;
    std::memset(&parte, 0, sizeof parte);
    parte.index = index;
    const GSErrCode cod = api::CitesteObiectulBibliotecii(&parte);
    if (parte.location != nullptr) api::ElibereazaLocatia(parte.location);
    const char16_t* inceput = parte.docu_UName;
    const char16_t* sfarsit = std::find(inceput, inceput + API_UniLibPartNameLen, u'\0');
    PiesaCitita citita;
    citita.raspuns_de_lipsa = cod == api::kDefinitieLipsa || parte.missingDef;
    citita.lipsa = cod != NoError || parte.missingDef;
    citita.nume = comenzi::Utf8DinUniString(GS::UniString(std::u16string(inceput, sfarsit)));
    return citita;
}

// The names, each once, in the order first met.
struct NumeUnice {
    std::vector<std::string>& lista;
    std::set<std::string> vazute;
    void Adauga(const std::string& nume) {
        if (!nume.empty() && vazute.insert(nume).second) lista.push_back(nume);
    }
};

}  // namespace

ObiecteLipsa CautaObiecteleLipsa() {
    ObiecteLipsa lipsa;
    NumeUnice nume{lipsa.nume, {}};
    // Every part by index, read once; the elements below find theirs here.
    std::unordered_map<std::int32_t, PiesaCitita> piese;
    std::int32_t numar = 0;
    if (api::NumarulObiectelorBibliotecii(&numar) == NoError) {
        for (std::int32_t i = 1; i <= numar; ++i) {
            PiesaCitita piesa = CitestePiesa(i);
            if (piesa.raspuns_de_lipsa) nume.Adauga(piesa.nume);
            piese.emplace(i, std::move(piesa));
        }
    }
    for (const API_ElemTypeID tip : {API_ObjectID, API_LampID, API_DoorID, API_WindowID, API_SkylightID}) {
        citire::PentruFiecareElementDeTip(tip, [&](const API_Element& element) {
            const std::int32_t index =
                tip == API_ObjectID || tip == API_LampID ? element.object.libInd : element.opening.libInd;
            auto gasita = piese.find(index);
            if (gasita == piese.end()) gasita = piese.emplace(index, CitestePiesa(index)).first;
            const PiesaCitita& piesa = gasita->second;
            if (!piesa.lipsa) return;
            if (!piesa.nume.empty()) {
                nume.Adauga(piesa.nume);
                return;
            }
            ++lipsa.elemente_fara_obiect;
            if (lipsa.guiduri.size() < kGuiduriLipsaMaxime) lipsa.guiduri.push_back(element.header.guid.InText());
        });
    }
    return lipsa;
}

VersiuniLipsa NumaraVersiunileLipsa(const ObiecteLipsa& lipsa) {
    static const std::regex kVersiune(R"(\s(1[3-9]|2[0-9])$)", std::regex::ECMAScript);
    VersiuniLipsa versiuni;
    for (const std::string& nume : lipsa.nume) {
        std::smatch gasit;
        if (std::regex_search(nume, gasit, kVersiune)) ++versiuni[std::stoi(gasit[1].str())];
    }
    return versiuni;
}

}  // namespace setari
