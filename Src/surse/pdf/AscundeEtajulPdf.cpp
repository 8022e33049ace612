// The story hiding: the user's elements of the story moved, kind by kind, onto one hidden layer, and what the host
// took kept in the project as the code's parking.
#include "surse/pdf/AscundeEtajulPdf.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelGrupuri.hpp"
#include "Api/ApelModificari.hpp"
#include "model/ListeazaElementele.hpp"
#include "jurnal/Jurnal.hpp"
#include "surse/pdf/ParcarileProiectului.hpp"
#include "surse/pdf/StraturiPdf.hpp"
#include "surse/pdf/StraturileParcarilor.hpp"

namespace surse {

namespace {

// A mask that takes the header's layer alone.
API_Element MascaStratului() {
    API_Element masca;
    api::MarcheazaInMasca(masca.header.layer);
    return masca;
}

bool EsteTipDesenat(API_ElemTypeID tip) {
    return std::find(std::begin(kTipuriDesenatePdf), std::end(kTipuriDesenatePdf), tip) != std::end(kTipuriDesenatePdf);
}

// What the hiding leaves where it is: what is not the user's own on the story.
struct Neatinse {
    std::set<std::int32_t> ascunse;   // hiding layers: the one asked, a parking's, one named as hiding layers are
    std::set<std::int32_t> desenate;  // layers named as the redraws' drawings: their lines, fills and texts stay
    std::set<API_Guid> create;        // what any redraw of this session drew
};

// The project's layers as the parkings know them; the hiding layer found by its exact name (the last of several), and
// what the hiding never takes.
struct StraturiAscunderii {
    StraturileParcarilor straturi;
    std::optional<std::int32_t> ascuns;
    Neatinse neatinse;
};

StraturiAscunderii CitesteStraturile(const std::string& strat) {
    StraturiAscunderii straturi{StraturileParcarilor(ParcarileProiectului()), std::nullopt, {}};
    straturi.neatinse.ascunse = straturi.straturi.Ascunse();
    for (const StratulProiectului& s : straturi.straturi.Toate()) {
        if (s.nume == strat) straturi.ascuns = s.index;
        if (modelare::IncepeStratulCu(s.nume, modelare::kPrefixStraturiPdf)) straturi.neatinse.desenate.insert(s.index);
    }
    for (const auto& [cod, refacere] : RefacerilePdf())
        for (const API_Guid& guid : ElementeleFacute(refacere)) straturi.neatinse.create.insert(guid);
    return straturi;
}

// The user's elements of one kind on the story, moved: at once when the host takes the list, else one by one. Each
// is appended to `incercate` with its own layer; whether the host took it is read back after every kind moved.
void MutaTipul(API_ElemTypeID tip, short etaj, std::int32_t ascuns, const Neatinse& neatinse,
               std::vector<MutarePdf>& incercate, StariStraturiPdf& stari) {
    const bool desenat = EsteTipDesenat(tip);
    std::vector<API_Guid> de_mutat;
    citire::PentruFiecareAntetDeTip(tip, [&](const API_Elem_Head& antet) {
        if (antet.floorInd != etaj || neatinse.ascunse.contains(antet.layer) || neatinse.create.contains(antet.guid) ||
            (desenat && neatinse.desenate.contains(antet.layer)))
            return;
        de_mutat.push_back(antet.guid);
        incercate.push_back({antet.guid, antet.layer});
        DeschideStratul(stari, antet.layer);
    });
    if (de_mutat.empty()) return;
    const API_Element masca = MascaStratului();
    API_Element inregistrare;
    inregistrare.header.typeID = tip;
    inregistrare.header.layer = ascuns;
    if (api::SchimbaElementele(de_mutat.data(), static_cast<std::int32_t>(de_mutat.size()), &inregistrare, &masca) ==
        NoError)
        return;
    std::int32_t refuzate = 0, legate = 0, grupate = 0;
    GSErrCode prima = NoError;
    const auto refuz = [&](GSErrCode cod) {
        ++refuzate;
        if (prima == NoError) prima = cod;
    };
    for (const API_Guid& guid : de_mutat) {
        API_Element simplu;
        simplu.header.typeID = tip;
        simplu.header.guid = guid;
        simplu.header.layer = ascuns;
        if (api::SchimbaElementul(&simplu, &masca, nullptr, 0, false) == NoError) continue;
        API_Element intreg;
        intreg.header.guid = guid;
        if (const GSErrCode cod = api::CitesteElementul(&intreg)) {
            refuz(cod);
            continue;
        }
        if (!intreg.header.hotlinkGuid.IsNull()) ++legate;  // json: a GUID's test, no JSON
        if (!intreg.header.groupGuid.IsNull()) ++grupate;   // json: a GUID's test, no JSON
        intreg.header.layer = ascuns;
        if (const GSErrCode cod = api::SchimbaElementul(&intreg, &masca, nullptr, 0, false)) refuz(cod);
    }
    legatura::ScrieInJurnal("desen_pdf: etajul " + std::to_string(etaj) + ", tipul " + std::to_string(static_cast<int>(tip)) + ": " +
                            std::to_string(de_mutat.size()) + " gasite, " + std::to_string(refuzate) +
                            " refuzate (din modul legat: " + std::to_string(legate) + ", grupate: " +
                            std::to_string(grupate) + "), prima eroare " + CodSemnat(prima));
}

// A layer as the parking records it: its index, GUID and name now.
StratParcat StratulDeParcat(const StraturileParcarilor& straturi, std::int32_t index) {
    const StratulProiectului* strat = straturi.DupaIndex(index);
    return strat != nullptr ? StratParcat{index, strat->guid, strat->nume} : StratParcat{index, {}, {}};
}

// The parking of what the host took: each element tried that now stands on the hiding layer, with its own layer; the
// others counted as refused.
ParcarePdf ParcareaCititaInapoi(const std::string& cod, const EtajPdf& etaj, const StratParcat& ascuns,
                                const std::vector<MutarePdf>& incercate, const StraturileParcarilor& straturi) {
    ParcarePdf parcare;
    parcare.cod = cod;
    parcare.etaj = etaj.index;
    parcare.etaj_id = etaj.id;
    parcare.etaj_nume = etaj.nume;
    parcare.strat_ascuns = ascuns;
    std::set<std::int32_t> proprii;
    for (const MutarePdf& mutare : incercate) {
        API_Elem_Head antet;
        antet.guid = mutare.guid;
        if (api::AntetElement(&antet) != NoError || antet.layer != ascuns.index) {
            ++parcare.nemutate;
            continue;
        }
        parcare.mutari.push_back(mutare);
        if (proprii.insert(mutare.strat).second) parcare.straturi.push_back(StratulDeParcat(straturi, mutare.strat));
    }
    return parcare;
}

}  // namespace

void SuspendaGrupurile(bool dorita) {
    bool suspendate = false;
    if (api::GrupurileSuspendate(&suspendate) != NoError || suspendate == dorita) return;
    static_cast<void>(api::ComutaSuspendarea(nullptr, 0));
}

std::string AscundeEtajulPdf(const EtajPdf& etaj, const std::string& strat, const std::string& cod) {
    StraturiAscunderii straturi = CitesteStraturile(strat);
    StratParcat ascuns;
    if (straturi.ascuns) {
        ascuns = StratulDeParcat(straturi.straturi, *straturi.ascuns);
    } else if (std::string eroare = CreeazaStratulPdf(strat, ascuns.index, &ascuns.guid); !eroare.empty()) {
        return eroare;
    } else {
        ascuns.nume = strat;
    }
    straturi.neatinse.ascunse.insert(ascuns.index);
    StariStraturiPdf stari;
    DeschideStratul(stari, ascuns.index);
    bool suspendate = false;
    const bool stiute = api::GrupurileSuspendate(&suspendate) == NoError;
    SuspendaGrupurile(true);
    std::vector<MutarePdf> incercate;
    for (const int tip : kTipuriAscunsePdf)
        MutaTipul(static_cast<API_ElemTypeID>(tip), etaj.index, ascuns.index, straturi.neatinse, incercate, stari);
    RefaStarileStraturilor(stari);
    if (stiute) SuspendaGrupurile(suspendate);
    SeteazaStareaUnuiStrat(ascuns.index, CitesteStareaUnuiStrat(ascuns.index) | APILay_Hidden);
    // Kept in the project in the same step, so that the parking outlives this session and goes with the step's Undo.
    const ParcarePdf parcare = ParcareaCititaInapoi(cod, etaj, ascuns, incercate, straturi.straturi);
    if (const GSErrCode eroare = PastreazaParcarea(parcare, nullptr))
        return "Archicad n-a putut păstra în proiect elementele mutate de desenul din PDF " + cod + " (cod " +
               CodSemnat(eroare) + "): etajul nu s-a ascuns";
    legatura::ScrieInJurnal("desen_pdf: etajul " + std::to_string(etaj.index) + " golit pe " + strat + ": " +
                            std::to_string(parcare.mutari.size()) + " mutate, " + std::to_string(parcare.nemutate) +
                            " nemutate");
    return "";
}

}  // namespace surse
