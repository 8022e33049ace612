#include "modelare/motor/PregatesteOperatia.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/OperatiaSetare.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"

namespace modelare {

namespace {

// The types the refusal of an unknown `tip` names as examples, in the places the list gives them:
// "perete, usa, ...".
const std::string& TipurileDeIndiciu() {
    static const std::string text = [] {
        std::vector<std::pair<int, std::string_view>> tipuri;
#define KERVO_TIP_DE_INDICIU(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) \
    if (indiciu > 0) tipuri.emplace_back(indiciu, nume);
        KERVO_TIPURI_OPERATII(KERVO_TIP_DE_INDICIU)
#undef KERVO_TIP_DE_INDICIU
        std::sort(tipuri.begin(), tipuri.end());
        std::string lista;
        for (const auto& [loc, nume] : tipuri) lista.append(lista.empty() ? "" : ", ").append(nume);
        return lista;
    }();
    return text;
}

}  // namespace

std::string PregatesteDupaTip(const rapidjson::Value& intrare, Operatie& operatie) {
    bool are_tip = false;
    comenzi::CitireOperatie(intrare).TextOptional("tip", operatie.tip, &are_tip);
    if (!are_tip) return "operație fără `tip`";
    const TipOperatie* tip = CautaTipul(operatie.tip);
    if (tip == nullptr) return "operație necunoscută: " + operatie.tip + " (merg: " + TipurileDeIndiciu() + ")";
    operatie.rand = tip;
    return tip->Pregateste(intrare, operatie);
}

namespace {

// `strat` and `renovare` of a new element: checked, and said at the end of the description.
std::string PregatesteStratulSiRenovarea(const rapidjson::Value& intrare, Operatie& operatie) {
    // A null member counts as given: the assistant named the option, so it is checked. A settings section that
    // reads `strat` as its own key keeps it to itself.
    const bool strat_de_setare = operatie.tip == "setare" && setari::StratulEAlSectiunii(operatie.setare.sectiune);
    comenzi::CitireOperatie citire(intrare);
    const bool are_strat = citire.Exista("strat") && !strat_de_setare;
    const bool are_renovare = citire.Exista("renovare");
    if (!are_strat && !are_renovare) return {};
    if (std::find(TipuriElementNou.begin(), TipuriElementNou.end(), operatie.tip) == TipuriElementNou.end())
        return std::string(kStratDoarPeElementeNoi);
    std::string sufix;
    if (are_strat) {
        constexpr std::string_view kStratGresit = "`strat` e numele stratului (cel mult 120 de caractere)";
        if (!citire.NumeDeCautat("strat", operatie.strat).Refuz().empty()) return citire.Refuz();
        if (operatie.strat.empty() || operatie.strat.size() > 120) return std::string(kStratGresit);
        // The layer the name finds, else one made under it at apply: never a twin of one the project has.
        setari::NumeHotarat strat;
        if (std::string refuz = setari::HotarasteNumele(API_LayerID, "strat", operatie.strat, setari::ScopulNumelui::Da, strat);
            !refuz.empty())
            return refuz;
        const bool in_proiect = strat.fel == setari::NumeHotarat::Fel::InProiect;
        // A layer the request makes is noted, so that a later operation naming it in other letter case or spelling
        // finds the one this makes rather than promising another.
        if (!strat.Exista()) setari::NoteazaNumeCreat(API_LayerID, operatie.strat);
        operatie.strat_ales = {.tip = API_LayerID,
                               .index = in_proiect ? setari::IndexCaNumar(strat.atribut.atribut.header.index) : 0,
                               .nume = strat.Exista() ? strat.atribut.nume : comenzi::UniStringDinUtf8(operatie.strat)};
        sufix = std::string(in_proiect ? "strat " : "strat nou ") +
                setari::CiteazaText(setari::NumeInDialog(operatie.strat_ales.nume));
    }
    if (are_renovare) {
        const std::string renovare = citire.TextSauGol("renovare");
        static constexpr std::array<std::string_view, 3> kStatute = {"existent", "nou", "demolat"};
        const auto gasit = std::find(kStatute.begin(), kStatute.end(), renovare);
        if (gasit == kStatute.end()) return "`renovare` e existent, nou sau demolat";
        operatie.renovare = static_cast<std::int32_t>(gasit - kStatute.begin()) + 1;
        operatie.are_renovare = true;
        if (!sufix.empty()) sufix += ", ";
        sufix += renovare;
    }
    operatie.descriere += " (" + sufix + ")";
    // The elements of an operation that runs after the batch's step get them in one step more.
    if (operatie.CumSeAnuleaza().Separat()) ++operatie.CumSeAnuleaza().pasi_maxim;
    return {};
}

}  // namespace

std::string PregatesteOperatia(const rapidjson::Value& intrare, Operatie& operatie) {
    if (std::string eroare = PregatesteDupaTip(intrare, operatie); !eroare.empty()) return eroare;
    if (std::string eroare = PregatesteStratulSiRenovarea(intrare, operatie); !eroare.empty()) return eroare;
    // One marker for what Undo leaves, set by the operation itself rather than found in its words.
    if (operatie.CumSeAnuleaza().fel == Anulare::Fel::Nu)
        operatie.descriere += std::string(operatie.descriere.ends_with('.') ? " " : ". ") + kNuSeAnuleaza;
    return {};
}

}  // namespace modelare
