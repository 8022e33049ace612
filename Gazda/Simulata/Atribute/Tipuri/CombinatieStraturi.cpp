// Layer combinations: their table of layer states (their definition data), [index, flags, group] by layer.
#include <map>
#include <new>
#include <vector>

#include "Simulata/Atribute/DefinitiiAtribute.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"

namespace simulata {
namespace atribute {
namespace {

// A combination's table into its layers' states by ascending index. The record must count the
// table's layers; only the three state bits are kept.
GSErrCode CuTabelul(Atribut& combinatie, const API_Attribute& inregistrare, const API_AttributeDefExt& definitii) {
    // Without a table the combination keeps the layer states it has, and the record's count is not
    // looked at.
    if (definitii.layer_statItems == nullptr) return NoError;
    const API_TabelStariStraturi& tabel = *definitii.layer_statItems;
    // The sign is tested before the cast, since a negative count would turn into a huge unsigned
    // one.
    if (inregistrare.layerComb.lNumb < 0 || static_cast<std::size_t>(inregistrare.layerComb.lNumb) != tabel.GetSize())
        return api::kParametriGresiti;
    // The map sorts by layer index, so the stored list does not depend on the order in which the
    // table is walked.
    std::map<int, API_LayerStat> ordonat;
    for (const auto& [index, stare] : tabel) {
        if (index < 1 || stare.conClassId < 0) return api::kParametriGresiti;
        ordonat.emplace(index, stare);
    }
    std::vector<StareStrat> stari;
    for (const auto& [index, stare] : ordonat)
        stari.push_back({index, static_cast<unsigned>(stare.lFlags & (APILay_Hidden | APILay_Locked | APILay_ForceToWire)),
                         stare.conClassId});
    // Assigned only after every row has passed, so a refused table leaves the old states whole.
    combinatie.tipizate.Ale<CampuriCombinatie>().straturi = std::move(stari);
    return NoError;
}

struct CombinatieStraturi : FaraUrmari, CuCampuri<CampuriCombinatie> {
    // The count comes from the same list that DaDefinitiile puts in the table, so a record and
    // table read together pass the count check in CuTabelul.
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        inregistrare.layerComb.lNumb = static_cast<std::int32_t>(StarileCombinatiei(atribut).size());
    }

    static void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii) {
        GSHandle bloc = blocuri.Aloca(sizeof(API_TabelStariStraturi));
        // The block is raw memory, so the table is constructed in place there;
        // ElibereazaDefinitiile must therefore run its destructor by hand.
        auto* tabel = new (*bloc) API_TabelStariStraturi();
        for (const auto& [index, stare] : StarileCombinatiei(atribut)) tabel->Add(index, stare);
        definitii.layer_statItems = tabel;
    }

    static bool ElibereazaDefinitiile(Blocuri& blocuri, API_AttributeDefExt& definitii) {
        if (definitii.layer_statItems == nullptr) return true;
        // The definition data carries only the table's address, so the block's handle has to be
        // looked up from it.
        GSHandle bloc = blocuri.ManerulAdresei(definitii.layer_statItems);
        if (bloc == nullptr) return false;  // a table the caller made: not the host's to give back
        // The destructor must run while the block is still live, before its memory is given back.
        definitii.layer_statItems->~API_TabelStariStraturi();
        blocuri.Elibereaza(bloc);
        return true;
    }

    static GSErrCode Ia(const Model&, Blocuri&, Atribut& atribut, const API_Attribute& inregistrare,
                        const API_AttributeDefExt* definitii) {
        return definitii != nullptr ? CuTabelul(atribut, inregistrare, *definitii) : NoError;
    }
};

}  // namespace
}  // namespace atribute

// Umple and DaDefinitiile both read the states through here, in their stored order.
std::vector<std::pair<int, API_LayerStat>> StarileCombinatiei(const Atribut& combinatie) {
    std::vector<std::pair<int, API_LayerStat>> stari;
    for (const atribute::StareStrat& strat : combinatie.tipizate.Ale<atribute::CampuriCombinatie>().straturi_citit()) {
        API_LayerStat stare;
        // The record's flags are 16 bits wide, so higher stored bits are cut: 0x10003 becomes
        // 0x0003.
        stare.lFlags = static_cast<std::uint16_t>(strat.fanioane & 0xFFFF);
        stare.conClassId = strat.grup;
        stari.emplace_back(strat.index, stare);
    }
    return stari;
}

constinit const DescriptorAtribut kAtributCombinatieStraturi = DescriptorAtributDin<atribute::CombinatieStraturi>();

}  // namespace simulata
