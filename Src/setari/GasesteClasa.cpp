/*
 * Finds a classification item by walking the systems' trees depth first, and labels it with its
 * id, name and system. The wanted text is lower-cased once, the items' ids and names as they are
 * met. Both outputs are written only after a match.
 */
#include "setari/GasesteClasa.hpp"

#include "Api/ApelClasificari.hpp"
#include "json/Utf8DinUniString.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// The host's zero-terminated text lower-cased.
platforma::TextLat LitereMici(const char16_t* text) { return platforma::TransformaInLitereMici(text); }

}  // namespace

bool CautaClasaInArbore(const API_ListaElementeClasificare& elemente, const GS::UniString& cautat,
                        API_ClassificationItem& gasit, int adancime) {
    for (const API_ClassificationItem& element : elemente) {
        // An item is compared before its children, and its whole subtree before the next item, so
        // a deep match under an earlier item wins over a later one at this level.
        if (LitereMici(element.id) == cautat.Unitati() || LitereMici(element.name) == cautat.Unitati()) {
            gasit = element;
            return true;
        }
        // Top items come in at 0, so items up to twelve levels below them are still compared; this
        // also bounds the recursion.
        if (adancime >= kAdancimeMaximaClase) continue;
        API_ListaElementeClasificare copii;
        if (api::CopiiiElementului(&element.guid, &copii) != NoError) continue;
        if (CautaClasaInArbore(copii, cautat, gasit, adancime + 1)) return true;
    }
    return false;
}

bool GasesteClasa(std::string_view sistem, std::string_view element, API_Guid& guid, std::string& eticheta) {
    // An empty text names no item: it would otherwise take the first item without a name.
    if (comenzi::UniStringDinUtf8(element).IsEmpty()) return false;
    API_ListaSistemeClasificare sisteme;
    if (api::SistemeleClasificarii(&sisteme) != NoError) return false;
    const platforma::TextLat sistemul = platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(sistem).Unitati());
    const GS::UniString cautat(platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(element).Unitati()));
    for (const API_ClassificationSystem& s : sisteme) {
        // Several systems may bear the wanted name: one without the item leaves the search to the
        // next.
        if (!sistemul.empty() && LitereMici(s.name) != sistemul) continue;
        API_ListaElementeClasificare elemente;
        if (api::ElementeleSistemului(&s.guid, &elemente) != NoError) continue;
        API_ClassificationItem gasit;
        if (!CautaClasaInArbore(elemente, cautat, gasit, 0)) continue;
        guid = gasit.guid;
        eticheta = comenzi::Utf8DinUniString(GS::UniString(gasit.id));
        // Id "21", name "Perete" and system "Clase" give "21 Perete (Clase)".
        if (gasit.name[0] != 0) eticheta += " " + comenzi::Utf8DinUniString(GS::UniString(gasit.name));
        eticheta += " (" + comenzi::Utf8DinUniString(GS::UniString(s.name)) + ")";
        return true;
    }
    return false;
}

}  // namespace setari
