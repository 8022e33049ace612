/*
 * Lists attribute names kind by kind, in one array per kind. The kinds are settled first, then
 * each one's list is taken from the host, filtered by name and cut at the limit. Kinds that were
 * cut are remembered along the way and reported together at the end, with the number that matched.
 */
#include "citire/ComandaAtribute.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Parametri.hpp"
#include "json/Raspuns.hpp"
#include "setari/atribute/IaAtributul.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "text/Text.hpp"

namespace citire {

namespace {

std::string EnumeraTipurile() {
    std::string lista;
    // The separator goes before each key except the first, so the list has no trailing comma.
    for (const auto& rand : TipuriAtribute) lista += (lista.empty() ? "" : ", ") + std::string(rand.cheie);
    return lista;
}

// The kinds of `tipuri` in the order given, a kind named twice listed twice; every kind when `tipuri` is not a
// non-empty array. Every name is checked before the host is asked anything.
std::vector<const TipAtributCunoscut*> TipurileCerute(const comenzi::Parametri& parametri) {
    std::vector<const TipAtributCunoscut*> tipuri;
    const std::optional<comenzi::ListaJson> cerute = parametri.Lista("tipuri");
    if (!cerute || cerute->Marime() == 0) {
        for (const auto& rand : TipuriAtribute) tipuri.push_back(&rand);
        return tipuri;
    }
    for (std::size_t i = 0; i < cerute->Marime(); ++i) {
        const std::optional<std::string> text = cerute->Text(i);
        // An entry that is not text is passed over; if no entry is text, the result is empty and
        // no kind is listed.
        if (!text) continue;
        const std::string_view cheie = *text;
        const TipAtributCunoscut* gasit = nullptr;
        for (const auto& rand : TipuriAtribute)
            if (rand.cheie == cheie) gasit = &rand;
        if (gasit == nullptr)
            throw comenzi::Eroare("tip de atribut necunoscut: " + std::string(cheie) +
                                  "; cunosc: " + EnumeraTipurile());
        tipuri.push_back(gasit);
    }
    return tipuri;
}

}  // namespace

std::string ComandaAtribute(const std::string& parametri) {
    const comenzi::Parametri citite(parametri, comenzi::Citire::Ingaduitoare);
    const std::vector<const TipAtributCunoscut*> tipuri = TipurileCerute(citite);
    platforma::TextLat filtru;
    // Both the filter and the names are put in lower case, so the search ignores case. A missing
    // or empty `cauta` leaves the filter empty, and then every name passes.
    if (const std::optional<std::string> cauta = citite.Text("cauta"))
        filtru = platforma::TransformaInLitereMici(GS::UniString::DinUtf8(*cauta).Unitati());

    comenzi::Raspuns raspuns;
    std::vector<std::pair<std::string_view, int>> taiate;
    for (const TipAtributCunoscut* tip : tipuri) {
        API_ListaAtribute lista;
        const GSErrCode cod = api::ListaAtributelor(tip->tip, &lista);
        // A refused kind is still written, as an empty array; its code shows up only in the
        // journal.
        if (cod != NoError) lista.clear();
        int scrise = 0, potrivite = 0;
        raspuns.Lista(tip->cheie, [&](comenzi::Raspuns& elemente) {
            for (API_Attribute atribut : lista) {
                GS::UniString nume;
                // An attribute that cannot be read enters neither count, so it never makes a list
                // look cut.
                if (!setari::IaAtributul(atribut, nume)) continue;
                if (!filtru.empty() &&
                    platforma::TransformaInLitereMici(nume.Unitati()).find(filtru) == platforma::TextLat::npos)
                    continue;
                ++potrivite;
                // Goes on instead of stopping, so that `potrivite` counts all the matches: with
                // 450 of them, 400 are written and `trunchiat` gives 450 for the kind.
                if (scrise >= kMaximAtributePeTip) continue;
                ++scrise;
                const std::string text = setari::NumeDeAfisat(nume);
                // Layers are written as objects, with their hidden and locked flags; the other
                // kinds are plain texts.
                if (tip->tip == API_LayerID) {
                    elemente.Obiect([&](comenzi::Raspuns& strat) {
                        strat.Text("nume", text)
                            .Bool("ascuns", (atribut.header.flags & APILay_Hidden) != 0)
                            .Bool("blocat", (atribut.header.flags & APILay_Locked) != 0);
                    });
                } else {
                    elemente.Text(text);
                }
            }
        });
        if (potrivite > scrise) taiate.emplace_back(tip->cheie, potrivite);
        legatura::ScrieInJurnal("atribute: " + std::string(tip->cheie) + " " + std::to_string(scrise) + "/" +
                                std::to_string(potrivite) + (cod != NoError ? ", cod " + std::to_string(cod) : ""));
    }
    // The key is present only when at least one kind was cut.
    if (!taiate.empty()) {
        raspuns.Obiect("trunchiat", [&](comenzi::Raspuns& t) {
            for (const auto& [cheie, numar] : taiate) t.Intreg(cheie, numar);
        });
    }
    return raspuns.Gata();
}

}  // namespace citire
