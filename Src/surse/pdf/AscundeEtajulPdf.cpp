// The story hiding: the story's elements moved, kind by kind, onto one hidden layer, each move remembered.
#include "surse/pdf/AscundeEtajulPdf.hpp"

#include <map>
#include <set>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelGrupuri.hpp"
#include "Api/ApelModificari.hpp"
#include "model/ListeazaElementele.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "surse/pdf/ParcarileProiectului.hpp"
#include "surse/pdf/StraturiPdf.hpp"

namespace surse {

namespace {

// A mask that takes the header's layer alone.
API_Element MascaStratului() {
    API_Element masca;
    api::MarcheazaInMasca(masca.header.layer);
    return masca;
}

// The elements of one kind on the story, moved: at once when the host takes the list, else one by one. The redraw's
// own drawing (batches drawn before the story was hidden) stays where it is: it is what the user is to see.
void MutaTipul(API_ElemTypeID tip, short etaj, std::int32_t ascuns, const std::set<API_Guid>& desenate,
               RefacerePdf& refacere, StariStraturiPdf& stari) {
    std::vector<API_Guid> de_mutat;
    citire::PentruFiecareAntetDeTip(tip, [&](const API_Elem_Head& antet) {
        if (antet.floorInd != etaj || antet.layer == ascuns || desenate.contains(antet.guid)) return;
        de_mutat.push_back(antet.guid);
        refacere.mutari.push_back({antet.guid, antet.layer});
        DeschideStratul(stari, antet.layer);
    });
    if (de_mutat.empty()) return;
    const API_Element masca = MascaStratului();
    API_Element inregistrare;
    inregistrare.header.typeID = tip;
    inregistrare.header.layer = ascuns;
    if (api::SchimbaElementele(de_mutat.data(), static_cast<std::int32_t>(de_mutat.size()), &inregistrare, &masca) ==
        NoError) {
        refacere.mutate += static_cast<std::int32_t>(de_mutat.size());
        return;
    }
    std::int32_t refuzate = 0, legate = 0, grupate = 0;
    GSErrCode prima = NoError;
    const auto refuz = [&](GSErrCode cod) {
        ++refacere.nemutate, ++refuzate;
        if (prima == NoError) prima = cod;
    };
    for (const API_Guid& guid : de_mutat) {
        API_Element simplu;
        simplu.header.typeID = tip;
        simplu.header.guid = guid;
        simplu.header.layer = ascuns;
        if (api::SchimbaElementul(&simplu, &masca, nullptr, 0, false) == NoError) {
            ++refacere.mutate;
            continue;
        }
        API_Element intreg;
        intreg.header.guid = guid;
        if (const GSErrCode cod = api::CitesteElementul(&intreg)) {
            refuz(cod);
            continue;
        }
        if (!intreg.header.hotlinkGuid.IsNull()) ++legate;  // json: a GUID's test, no JSON
        if (!intreg.header.groupGuid.IsNull()) ++grupate;   // json: a GUID's test, no JSON
        intreg.header.layer = ascuns;
        if (const GSErrCode cod = api::SchimbaElementul(&intreg, &masca, nullptr, 0, false))
            refuz(cod);
        else
            ++refacere.mutate;
    }
    legatura::ScrieInJurnal("desen_pdf: etajul " + std::to_string(etaj) + ", tipul " + std::to_string(static_cast<int>(tip)) + ": " +
                            std::to_string(de_mutat.size()) + " gasite, " + std::to_string(refuzate) +
                            " refuzate (din modul legat: " + std::to_string(legate) + ", grupate: " +
                            std::to_string(grupate) + "), prima eroare " + CodSemnat(prima));
}

// What the project keeps of the hiding: the record's moves (after those of a parking the project held already, each
// element once, at its first entry), with the names of their layers as they are now.
ParcarePdf ParcareaRefacerii(const RefacerePdf& refacere, const std::string& strat, const ParcarePdf* de_dinainte) {
    std::map<std::int32_t, std::string> nume;
    for (const setari::AtributCuNume& s : setari::ListeazaAtributele(API_LayerID))
        nume[s.atribut.header.index] = comenzi::Utf8DinUniString(s.nume);
    ParcarePdf parcare;
    parcare.cod = refacere.cod;
    parcare.etaj = refacere.etaj;
    parcare.strat_ascuns = {refacere.strat_ascuns_index, strat};
    std::set<API_Guid> listate;
    std::set<std::int32_t> straturi;
    const auto adauga = [&](const MutarePdf& mutare, const std::string& nume_strat) {
        if (!listate.insert(mutare.guid).second) return;
        parcare.mutari.push_back(mutare);
        if (straturi.insert(mutare.strat).second) parcare.straturi.push_back({mutare.strat, nume_strat});
    };
    if (de_dinainte != nullptr) {
        std::map<std::int32_t, std::string> vechi;
        for (const StratParcat& s : de_dinainte->straturi) vechi[s.index] = s.nume;
        for (const MutarePdf& mutare : de_dinainte->mutari) adauga(mutare, vechi[mutare.strat]);
    }
    for (const MutarePdf& mutare : refacere.mutari) adauga(mutare, nume[mutare.strat]);
    return parcare;
}

}  // namespace

void SuspendaGrupurile(bool dorita) {
    bool suspendate = false;
    if (api::GrupurileSuspendate(&suspendate) != NoError || suspendate == dorita) return;
    static_cast<void>(api::ComutaSuspendarea(nullptr, 0));
}

std::string AscundeEtajulPdf(short etaj, const std::string& strat, RefacerePdf& refacere) {
    std::int32_t ascuns = 0;
    bool gasit = false;
    for (const setari::AtributCuNume& s : setari::ListeazaAtributele(API_LayerID))
        if (comenzi::Utf8DinUniString(s.nume) == strat) ascuns = s.atribut.header.index, gasit = true;
    if (!gasit)
        if (std::string eroare = CreeazaStratulPdf(strat, ascuns); !eroare.empty()) return eroare;
    refacere.strat_ascuns_index = ascuns;
    // A parking of the code the project holds already is kept with this one's; one that does not read stops the
    // hiding before anything moves.
    const auto parcari = ParcarileProiectului(refacere.cod);
    const auto gasita = parcari.find(refacere.cod);
    if (gasita != parcari.end() && !gasita->second.parcare) return ParcareNecitita(refacere.cod) + ": etajul nu s-a ascuns";
    const bool veche = gasita != parcari.end();
    StariStraturiPdf stari;
    DeschideStratul(stari, ascuns);
    bool suspendate = false;
    const bool stiute = api::GrupurileSuspendate(&suspendate) == NoError;
    SuspendaGrupurile(true);
    const std::set<API_Guid> desenate(refacere.create.begin(), refacere.create.end());
    for (const int tip : kTipuriAscunsePdf)
        MutaTipul(static_cast<API_ElemTypeID>(tip), etaj, ascuns, desenate, refacere, stari);
    RefaStarileStraturilor(stari);
    if (stiute) SuspendaGrupurile(suspendate);
    SeteazaStareaUnuiStrat(ascuns, CitesteStareaUnuiStrat(ascuns) | APILay_Hidden);
    // Kept in the project in the same step, so that the parking outlives this session and goes with the step's Undo.
    const ParcarePdf parcare = ParcareaRefacerii(refacere, strat, veche ? &*gasita->second.parcare : nullptr);
    if (const GSErrCode cod = PastreazaParcarea(parcare, veche ? &gasita->second.obiect : nullptr))
        return "Archicad n-a putut păstra în proiect elementele mutate de desenul din PDF " + refacere.cod + " (cod " +
               CodSemnat(cod) + "): etajul nu s-a ascuns";
    legatura::ScrieInJurnal("desen_pdf: etajul " + std::to_string(etaj) + " golit pe " + strat + ": " +
                            std::to_string(refacere.mutate) + " mutate, " + std::to_string(refacere.nemutate) +
                            " nemutate");
    return "";
}

}  // namespace surse
