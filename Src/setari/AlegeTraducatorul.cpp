/*
 * Picks an IFC translator by part of its name and lists the names for messages. A named request is
 * tried alone; otherwise the preference names are tried in order, with a fresh pass over the list
 * for each. The result is an index into the list given, valid only while that list is unchanged.
 */
#include "setari/AlegeTraducatorul.hpp"

#include <array>
#include <string_view>

#include "setari/CiteazaText.hpp"
#include "model/PotrivesteMasca.hpp"

namespace setari {

namespace {

constexpr std::array<std::string_view, 4> kPreferinteTraducatorExport = {"General", "Coordination", "Reference",
                                                                          "Design Transfer"};
constexpr std::array<std::string_view, 4> kPreferinteTraducatorSectiune = {"Design Transfer", "General",
                                                                           "Coordination", "Reference"};

int PrimulCareContine(const API_ListaTraducatoriIfc& lista, std::string_view text) {
    // The added stars turn the mask into a "contains" test.
    const GS::UniString masca = GS::UniString::DinUtf8("*" + std::string(text) + "*");
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (PotrivesteMasca(masca, lista[i].name)) return static_cast<int>(i);
    return -1;
}

}  // namespace

int AlegeTraducatorul(const API_ListaTraducatoriIfc& lista, const std::string& dorit, PreferinteTraducator preferinte) {
    // A named translator that is not found gives -1 with no fallback, so another one is not used
    // in its place unnoticed.
    if (!dorit.empty()) return PrimulCareContine(lista, dorit);
    const auto& nume = preferinte == PreferinteTraducator::Export ? kPreferinteTraducatorExport
                                                                  : kPreferinteTraducatorSectiune;
    // Preference order outweighs list order: for Export, with "Reference View" at 0 and "General"
    // at 1, the result is 1.
    for (const std::string_view preferat : nume)
        if (const int gasit = PrimulCareContine(lista, preferat); gasit >= 0) return gasit;
    return lista.empty() ? -1 : 0;
}

std::string ListeazaTraducatorii(const API_ListaTraducatoriIfc& lista) {
    std::string text;
    for (const API_IFCTranslatorIdentifier& traducator : lista) {
        if (!text.empty()) text += ", ";
        text += CiteazaNumele(traducator.name.InUtf8());
    }
    return text;
}

}  // namespace setari
