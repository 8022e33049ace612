#include "setari/atribute/NumeCreate.hpp"

#include <unordered_map>
#include <vector>

#include "json/Utf8DinUniString.hpp"
#include "model/CheiaNumelui.hpp"
#include "model/PotrivesteMasca.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// The noted names by key, in the order noted, each kept with its key (CheiaNumelui) beside its own form.
struct NumeNotat {
    GS::UniString nume;
    platforma::TextLat cheie;
};

std::unordered_map<std::int32_t, std::vector<NumeNotat>>& NumeCreateInCerere() {
    static std::unordered_map<std::int32_t, std::vector<NumeNotat>> registru;
    return registru;
}

const std::vector<NumeNotat>* Notate(std::int32_t cheie) {
    const auto gasit = NumeCreateInCerere().find(cheie);
    return gasit == NumeCreateInCerere().end() ? nullptr : &gasit->second;
}

}  // namespace

void UitaNumeleCreate() { NumeCreateInCerere().clear(); }

void NoteazaNumeCreat(std::int32_t cheie, std::string_view nume) {
    GS::UniString text = comenzi::UniStringDinUtf8(nume);
    platforma::TextLat cheia_numelui = CheiaNumelui(text);
    NumeCreateInCerere()[cheie].push_back({std::move(text), std::move(cheia_numelui)});
}

bool EsteNumeCreat(std::int32_t cheie, std::string_view nume) {
    const std::vector<NumeNotat>* notate = Notate(cheie);
    if (notate == nullptr) return false;
    const platforma::TextLat cautat = CheiaNumeluiUtf8(nume);
    for (const NumeNotat& notat : *notate)
        if (notat.cheie == cautat) return true;
    return false;
}

std::size_t NumaraNumeCreate(std::int32_t cheie, const GS::UniString& masca) {
    const std::vector<NumeNotat>* notate = Notate(cheie);
    if (notate == nullptr) return 0;
    std::size_t numar = 0;
    for (const NumeNotat& notat : *notate)
        if (PotrivesteMasca(masca, notat.nume)) ++numar;
    return numar;
}

std::string PrimulNumeCreat(std::int32_t cheie, const GS::UniString& masca) {
    const std::vector<NumeNotat>* notate = Notate(cheie);
    if (notate != nullptr)
        for (const NumeNotat& notat : *notate)
            if (PotrivesteMasca(masca, notat.nume)) return comenzi::Utf8DinUniString(notat.nume);
    return "";
}

std::string UltimulNumeCreat(std::int32_t cheie) {
    const std::vector<NumeNotat>* notate = Notate(cheie);
    return notate == nullptr || notate->empty() ? "" : comenzi::Utf8DinUniString(notate->back().nume);
}

}  // namespace setari
