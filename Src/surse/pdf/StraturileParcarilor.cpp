/*
 * Takes a snapshot of the project's layers and sorts out which ones are hiding layers. The
 * constructor fills the list and its two lookups first, because Gaseste needs them to match the
 * parkings' records. Later queries answer from this snapshot and do not ask the host again.
 */
#include "surse/pdf/StraturileParcarilor.hpp"

#include "Api/Atribute.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/CheiaNumelui.hpp"
#include "model/NumeleStraturilorPdf.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"

namespace surse {

bool StratulProiectului::Ascuns() const { return (flaguri & APILay_Hidden) != 0; }

StraturileParcarilor::StraturileParcarilor(const std::map<std::string, ParcareInProiect>& parcari) {
    for (const setari::AtributCuNume& s : setari::ListeazaAtributele(API_LayerID)) {
        const API_Attr_Head& antet = s.atribut.header;
        // The size before push_back is the position the layer is about to take: 0 for the first.
        dupa_index_[antet.index] = straturi_.size();
        if (!antet.guid.IsNull()) dupa_guid_.emplace(antet.guid, straturi_.size());
        straturi_.push_back({antet.index, antet.guid, comenzi::Utf8DinUniString(s.nume), antet.flags});
    }
    for (const auto& [cod, parcata] : parcari) {
        // An unread parking registers nothing, so its hiding layer can still be recognised by name
        // below.
        if (!parcata.parcare) continue;
        if (const StratulProiectului* ascuns = Gaseste(parcata.parcare->strat_ascuns)) {
            ascunse_.insert(ascuns->index);
            inregistrate_.insert(ascuns->index);
            ale_codurilor_[cod] = ascuns->index;
        }
        for (const StratParcat& propriu : parcata.parcare->straturi)
            if (const StratulProiectului* gasit = Gaseste(propriu)) inregistrate_.insert(gasit->index);
    }
    // Runs after every parking is registered; earlier, a layer that a later parking records as its
    // own could pass for a hiding one.
    for (const StratulProiectului& strat : straturi_)
        if (!inregistrate_.contains(strat.index) && modelare::EsteNumeDeStratAscuns(strat.nume))
            ascunse_.insert(strat.index);
}

const StratulProiectului* StraturileParcarilor::DupaIndex(std::int32_t index) const {
    const auto gasit = dupa_index_.find(index);
    // The pointer leads into straturi_ and is valid only as long as this object.
    return gasit != dupa_index_.end() ? &straturi_[gasit->second] : nullptr;
}

const StratulProiectului* StraturileParcarilor::Gaseste(const StratParcat& strat) const {
    if (!strat.guid.IsNull()) {
        const auto gasit = dupa_guid_.find(strat.guid);
        // An unknown GUID ends the search without trying the index, which may now belong to
        // another layer.
        return gasit != dupa_guid_.end() ? &straturi_[gasit->second] : nullptr;
    }
    const StratulProiectului* la_index = DupaIndex(strat.index);
    if (la_index == nullptr || setari::CheiaNumeluiUtf8(la_index->nume) != setari::CheiaNumeluiUtf8(strat.nume))
        return nullptr;
    return la_index;
}

std::optional<std::int32_t> StraturileParcarilor::AscunsulCodului(const std::string& cod) const {
    const auto gasit = ale_codurilor_.find(cod);
    if (gasit == ale_codurilor_.end()) return std::nullopt;
    return gasit->second;
}

}  // namespace surse
