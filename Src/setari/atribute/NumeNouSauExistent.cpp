/*
 * Settles whether a name belongs to a project attribute, to one an earlier operation of the
 * request makes, or to nobody. The first overload decides in a fixed order: spelling, the host's
 * own layer, look-alikes, the project's attribute, then the noted names, so the project wins over
 * a note. The other functions reach it through the second overload, which does the look-up. A
 * returned text is a refusal, and the result in the out parameter counts only when that text is
 * "".
 */
#include "setari/atribute/NumeNouSauExistent.hpp"

#include <utility>

#include "json/NumeVazut.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/CheiaNumelui.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "setari/atribute/NumeleAsemanatoare.hpp"

namespace setari {

std::string HotarasteNumele(AtributCautat cautat, API_AttrTypeID tip, std::string_view membru, std::string_view nume,
                            ScopulNumelui scop, NumeHotarat& hotarat) {
    // Cleared first, so that a refusal cannot leave the result of an earlier call in place; it
    // then reads as Nou, which is why callers test the text before the result.
    hotarat = NumeHotarat{};
    // The attribute's own name passes whatever it holds: the user can still rename or delete it.
    const bool exact = cautat.gasit && cautat.atribut.nume == comenzi::UniStringDinUtf8(nume);
    if (!exact) {
        std::string refuz = scop == ScopulNumelui::Cauta ? comenzi::VerificaNumeleVazut(membru, nume)
                                                         : comenzi::VerificaNumeleDat(membru, nume);
        if (refuz.empty()) refuz = comenzi::VerificaCaractereleNumelui(membru, nume);
        if (!refuz.empty()) return refuz;
    }
    // The host's own layer is stored under a control character and listed as "ARCHICAD Layer": a search over the
    // host's own names misses it, yet a layer made under that name would read as it.
    if (tip == API_LayerID && scop != ScopulNumelui::Cauta && !cautat.gasit && cautat.asemanatoare.empty() &&
        CheiaNumeluiUtf8(nume) == CheiaNumelui(GS::UniString(kNumeleStratuluiGazdei)))
        cautat = CautaAtributul(API_LayerID, comenzi::Utf8DinUniString(GS::UniString(kNumeleStratuluiGazdei)));
    if (!cautat.asemanatoare.empty()) {
        // Finding or giving hands the attribute on for use, so picking one of several would be a
        // guess.
        if (scop != ScopulNumelui::Face) return RefuzulAsemanatoarelor(nume, cautat.asemanatoare);
        cautat.gasit = true;
        cautat.atribut = std::move(cautat.asemanatoare.front());
    }
    if (cautat.gasit) {
        hotarat.fel = NumeHotarat::Fel::InProiect;
        hotarat.atribut = std::move(cautat.atribut);
    } else if (GS::UniString notat; GasesteNumeleCreat(tip, nume, notat)) {
        hotarat.fel = NumeHotarat::Fel::Creat;
        // Only the type and the name are filled in: the project has no record yet for an attribute
        // that is still to be made.
        hotarat.atribut.atribut.header.typeID = tip;
        hotarat.atribut.nume = std::move(notat);
    }
    return "";
}

std::string HotarasteNumele(API_AttrTypeID tip, std::string_view membru, std::string_view nume, ScopulNumelui scop,
                            NumeHotarat& hotarat) {
    return HotarasteNumele(CautaAtributul(tip, nume), tip, membru, nume, scop, hotarat);
}

std::string HotarasteNumeleNou(API_AttrTypeID tip, std::string_view nume_nou, std::int32_t index, std::string& ocupat) {
    ocupat.clear();
    NumeHotarat hotarat;
    if (std::string refuz = HotarasteNumele(tip, "nume_nou", nume_nou, ScopulNumelui::Face, hotarat); !refuz.empty())
        return refuz;
    // Renaming index 7 from "Mobilier" to "mobilier" is free when the look-up answers with index 7
    // itself. With `index` 0 nothing counts as itself, so a hit in the project or among the noted
    // names makes the name taken.
    const bool el_insusi = hotarat.fel == NumeHotarat::Fel::InProiect && index != 0 &&
                           IndexCaNumar(hotarat.atribut.atribut.header.index) == index;
    if (hotarat.Exista() && !el_insusi) ocupat = NumeInDialog(hotarat.atribut.nume);
    return "";
}

std::string RefuzulNumeluiNou(API_AttrTypeID tip, std::string_view nume_nou, std::int32_t index, std::string_view fel) {
    // An empty new name means no rename, so it must not reach the spelling checks.
    if (nume_nou.empty()) return "";
    std::string ocupat;
    if (std::string refuz = HotarasteNumeleNou(tip, nume_nou, index, ocupat); !refuz.empty()) return refuz;
    return ocupat.empty() ? "" : std::string(fel) + " " + CiteazaText(ocupat) + " există deja";
}

bool GasesteAtributulNumit(API_AttrTypeID tip, std::string_view nume, API_Attribute& gasit) {
    NumeHotarat hotarat;
    // A name that is only noted (Creat) also answers false, since there is no project record to
    // hand out.
    if (!HotarasteNumele(tip, "nume", nume, ScopulNumelui::Cauta, hotarat).empty() ||
        hotarat.fel != NumeHotarat::Fel::InProiect)
        return false;
    gasit = hotarat.atribut.atribut;
    return true;
}

}  // namespace setari
