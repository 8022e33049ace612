// One batch of an approved redraw: the approval, the story hiding once, then the batch's drawing in one undo step.
#include <algorithm>
#include <set>

#include "Api/ApelElemente.hpp"
#include "Api/ApelEtaje.hpp"
#include "Api/ApelFerestre.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Eroare.hpp"
#include "json/ParseazaJson.hpp"
#include "json/Raspuns.hpp"
#include "json/Utf8DinUniString.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "jurnal/Jurnal.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/NumeleStraturilorPdf.hpp"
#include "model/PasAnulabil.hpp"
#include "modelare/motor/PazaEtajelor.hpp"
#include "platforma/Timp.hpp"
#include "serviciu/Propuneri.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"
#include "surse/pdf/AscundeEtajulPdf.hpp"
#include "surse/pdf/CategoriiPdf.hpp"
#include "surse/pdf/ComandaDesenPdf.hpp"
#include "surse/pdf/DesenPdf.hpp"
#include "surse/pdf/ParametriLotPdf.hpp"
#include "surse/pdf/ParcarileProiectului.hpp"
#include "surse/pdf/StraturiPdf.hpp"

namespace surse {

namespace {

constexpr std::size_t kMaximErori = 20;

// The record of the code approved by this proposal: found when already approved, else taken from the proposal
// store. A new approval of a known code starts its batches and categories afresh but keeps what the redraw made, so
// that its deletion still finds every element; what it parked is the project's to hold.
RefacerePdf& Aproba(const std::string& cod, const std::string& propunere) {
    auto& refaceri = RefacerilePdf();
    if (const auto gasita = refaceri.find(cod); gasita != refaceri.end() && gasita->second.propunere == propunere)
        return gasita->second;
    std::string continut;
    if (!legatura::IaPropunerea(propunere, "desen_pdf", continut))
        throw comenzi::Eroare(legatura::TextPropunereExpirata(propunere));
    // What the proposal stored, {cod, etaj, etaj_id, etaj_nume}: written by PregatesteRefacereaPdf.
    rapidjson::Document payload;
    comenzi::CitireOperatie propusa(payload);
    const std::string nu_e_a_ei = "propunerea " + propunere + " nu e a refacerii " + cod;
    if (!comenzi::ParseazaJson(continut, payload) || !propusa.EsteObiect() || propusa.TextSauGol("cod") != cod)
        throw comenzi::Eroare(nu_e_a_ei);
    std::int32_t etaj = 0, etaj_id = 0;
    propusa.IntregOptional("etaj", etaj).IntregOptional("etaj_id", etaj_id);
    RefacerePdf noua;
    if (const auto veche = refaceri.find(cod); veche != refaceri.end()) noua.create_inainte = ElementeleFacute(veche->second);
    noua.propunere = propunere;
    noua.cod = cod;
    // The proposal checked the story against the project's: it is one of them, named by its id and name, which each
    // batch finds wherever stories added or deleted below have moved it.
    noua.etaj.index = static_cast<short>(std::clamp<std::int32_t>(etaj, -32768, 32767));
    noua.etaj.id = static_cast<short>(std::clamp<std::int32_t>(etaj_id, 0, 32767));
    noua.etaj.nume = propusa.TextSauGol("etaj_nume");
    legatura::ScrieInJurnal("desen_pdf: refacerea " + cod + " aprobata (" + propunere + ")");
    return refaceri[cod] = std::move(noua);
}

// A batch whose step made elements, none of which stands any more (the step undone), is done no longer: sent again,
// it is drawn again. One that made nothing stays done. Each batch is judged by its first element that stands.
void UitaLoturileDesfacute(RefacerePdf& refacere) {
    std::erase_if(refacere.loturi_facute, [](const auto& lot) {
        const std::vector<API_Guid>& facute = lot.second;
        return !facute.empty() && std::none_of(facute.begin(), facute.end(), [](const API_Guid& guid) {
            API_Elem_Head antet;
            antet.guid = guid;
            return api::AntetElement(&antet) == NoError;
        });
    });
}

struct Pas {
    std::string eroare;
    bool gol = false;  // the body made nothing and asked the host to drop the step: no failure
};

struct AscundereInPas : Pas {
    EtajPdf etaj;
    std::string strat, cod;
};

GSErrCode CorpulAscunderii(void* date) {
    auto& a = *static_cast<AscundereInPas*>(date);
    a.eroare = AscundeEtajulPdf(a.etaj, a.strat, a.cod);
    return a.eroare.empty() ? NoError : api::kEroareGenerala;
}

struct LotInPas : Pas {
    const ParametriLotPdf* parametri = nullptr;
    std::vector<CategorieCerutaPdf> cerute;  // the categories to make: put off or gone first, then the batch's
    RefacerePdf* refacere = nullptr;
    DesenPdf desen;
    std::vector<std::string> erori;
    std::int32_t create = 0;
    std::vector<API_Guid> facute;  // what this batch made
};

GSErrCode DeseneazaLotulPdf(void* date) {
    auto& lot = *static_cast<LotInPas*>(date);
    const ParametriLotPdf& parametri = *lot.parametri;
    RefacerePdf& refacere = *lot.refacere;
    // Made apart, and kept only when every category was made: a failed batch leaves the redraw's as they were.
    std::map<std::int32_t, CategoriePdf> facute = refacere.categorii;
    lot.eroare = FaCategoriilePdf(lot.cerute, facute, lot.desen.paleta);
    if (!lot.eroare.empty()) return api::kEroareGenerala;
    std::swap(refacere.categorii, facute);  // `facute` now holds the redraw's categories before this batch
    std::vector<API_Guid> facute_de_operatie;
    for (std::size_t i = 0; i < parametri.operatii.size(); ++i) {
        facute_de_operatie.clear();
        const std::string mesaj = DeseneazaOperatia(parametri.operatii[i], refacere, lot.desen, facute_de_operatie);
        if (!mesaj.empty()) {
            if (lot.erori.size() < kMaximErori) lot.erori.push_back("operația " + std::to_string(i) + ": " + mesaj);
            continue;
        }
        lot.facute.insert(lot.facute.end(), facute_de_operatie.begin(), facute_de_operatie.end());
        ++lot.create;
    }
    if (lot.create > 0) {
        refacere.categorii_amanate.clear();
        return NoError;
    }
    // Nothing drawn: the host's general error drops the step, so that the user's next Undo is not spent on a step
    // that undoes nothing. The layers and fills it made go with it: the categories are asked again of the next
    // batch's step, never kept by the indices of layers that are gone.
    refacere.categorii = std::move(facute);
    for (const CategorieCerutaPdf& ceruta : lot.cerute) refacere.categorii_amanate[ceruta.id] = ceruta;
    lot.gol = true;
    return api::kEroareGenerala;
}

// The story is parked on a layer of its own: the redraw's hiding layer by its one name, or a new one that is none
// of the add-on's ("KERVO-..."). An existing layer would be hidden for good with the user's own elements on it, a
// redraw's layer would be emptied by its deletion, and the map's would be shown and emptied by the map.
void VerificaStratulAscuns(const std::string& strat, const std::string& cod) {
    if (strat == StratulAscunsPdf(cod)) return;
    setari::NumeHotarat existent;
    if (std::string refuz = setari::HotarasteNumele(API_LayerID, "ascunde_etaj.strat", strat,
                                                    setari::ScopulNumelui::Face, existent);
        !refuz.empty())
        throw comenzi::Eroare(refuz);
    if (modelare::IncepeStratulCu(strat, "KERVO-") || existent.fel == setari::NumeHotarat::Fel::InProiect)
        throw comenzi::Eroare("`ascunde_etaj.strat` e „" + StratulAscunsPdf(cod) +
                              "” sau un strat nou al cărui nume nu începe cu „KERVO-”");
}

// The code's parking, when the batch asks the story hidden and the project holds one already: the story is hidden,
// unless the parking does not read or holds another story.
// A parking of an earlier format, which has no story id, is known by the story's index.
void VerificaParcareaExistenta(const ParcareInProiect& parcata, const RefacerePdf& refacere) {
    if (!parcata.parcare) throw comenzi::Eroare(ParcareNecitita(refacere.cod) + ": etajul nu s-a ascuns");
    const ParcarePdf& parcare = *parcata.parcare;
    const EtajPdf parcat{parcare.etaj, parcare.etaj_id, parcare.etaj_nume};
    const bool acelasi = parcat.id != 0 && refacere.etaj.id != 0 ? parcat.id == refacere.etaj.id
                                                                 : parcat.index == refacere.etaj.index;
    if (!acelasi)
        throw comenzi::Eroare("desenul din PDF " + refacere.cod + " ține deja parcat " + NumeleEtajuluiPdf(parcat) +
                              ": nu poate ascunde și " + NumeleEtajuluiPdf(refacere.etaj));
}

// No parking nests another: while one of any code does not read, what it holds is not known, so nothing is hidden.
void VerificaParcarileCitibile() {
    for (const auto& [cod, parcata] : ParcarileProiectului())
        if (!parcata.parcare) throw comenzi::Eroare(ParcareNecitita(cod) + ": etajul nu s-a ascuns");
}

// The categories this batch makes, as its step will: those put off (or whose layer is gone) that it does not send
// anew, then its own. Refused here, before anything is hidden or drawn, when one is incomplete or its name cannot
// be used, or when the redraw would have none.
std::vector<CategorieCerutaPdf> CategoriileLotului(const ParametriLotPdf& parametri, RefacerePdf& refacere,
                                                  PaletaPdf& paleta) {
    if (!parametri.categorii_refuz.empty()) throw comenzi::Eroare(parametri.categorii_refuz);
    ReiaCategoriilePdf(refacere);
    std::set<std::int32_t> aduse;
    for (const CategorieCerutaPdf& ceruta : parametri.categorii) aduse.insert(ceruta.id);
    std::vector<CategorieCerutaPdf> cerute;
    for (const auto& [id, amanata] : refacere.categorii_amanate)
        if (!aduse.contains(id)) cerute.push_back(amanata);
    cerute.insert(cerute.end(), parametri.categorii.begin(), parametri.categorii.end());
    std::map<std::int32_t, CategoriePdf> niciuna;
    if (std::string refuz = FaCategoriilePdf(cerute, niciuna, paleta, false); !refuz.empty())
        throw comenzi::Eroare(refuz);
    if (cerute.empty() && refacere.categorii.empty())
        throw comenzi::Eroare("lipsesc categoriile (straturile): primul lot le aduce");
    return cerute;
}

// The last batch done: the user told how many elements the redraw has, and shown them. Those of a step undone since
// are none of them.
void AnuntaRefacerea(const RefacerePdf& refacere) {
    std::vector<API_Guid> stau;
    for (const API_Guid& guid : ElementeleFacute(refacere)) {
        API_Elem_Head antet;
        antet.guid = guid;
        if (api::AntetElement(&antet) == NoError) stau.push_back(guid);
    }
    legatura::AnuntaUtilizatorul("am refăcut desenul din PDF: " + std::to_string(stau.size()) +
                                 " elemente pe straturile KERVO-PDF " + legatura::TextDinAfaraInAnunt(refacere.cod));
    if (!stau.empty()) static_cast<void>(api::ZoomLaElemente(stau.data(), static_cast<std::int32_t>(stau.size())));
}

// Runs the step; the body's error text, else the host's refusal to run it (a step the body dropped is none), followed
// by `dupa`.
void RuleazaPasul(const std::string& nume, APIUndoBodyProc* corp, Pas& pas, const std::string& dupa = "") {
    const GSErrCode cod = modelare::RuleazaPasAnulabil(nume, corp, &pas);
    if (!pas.eroare.empty()) throw comenzi::Eroare(pas.eroare + dupa);
    if (cod != NoError && !pas.gol) throw comenzi::Eroare(modelare::RefuzulGazdei(cod) + dupa);
}

// What a failed drawing adds when this batch hid the story: what stays parked, and how it comes back.
std::string CeRamaneAscuns(const RefacerePdf& refacere) {
    const std::optional<ParcareInProiect> parcata = ParcareaCodului(refacere.cod);
    if (!parcata || !parcata->parcare) return "";
    return "; " + NumeleEtajuluiPdf(refacere.etaj) + " rămâne ascuns: " +
           std::to_string(parcata->parcare->mutari.size()) +
           " elemente pe stratul ascuns, `sterge` le pune înapoi";
}

}  // namespace

std::string RuleazaLotulPdf(const rapidjson::Value& document) {
    const ParametriLotPdf parametri = CitesteLotulPdf(document);
    const std::string& cod = parametri.cod;
    const std::int32_t lot = parametri.lot;
    // The story is hidden while the project holds the code's parking: Undo of the hiding takes it, and a later batch
    // hides again.
    const std::optional<ParcareInProiect> parcata = ParcareaCodului(cod);
    if (parametri.strat_ascuns && !parcata) VerificaStratulAscuns(*parametri.strat_ascuns, cod);
    RefacerePdf& refacere = Aproba(cod, parametri.propunere);
    if (parametri.loturi) refacere.loturi = *parametri.loturi;
    UitaLoturileDesfacute(refacere);
    // A batch already drawn changes nothing, the story's hiding included.
    if (refacere.loturi_facute.contains(lot)) return comenzi::Raspuns().Intreg("create", 0).Bool("deja", true).Gata();

    if (!GasesteEtajulPdf(refacere.etaj))
        throw comenzi::Eroare("etajul desenului din PDF " + cod +
                              " nu mai e în proiect sau și-a schimbat numele: lotul nu s-a desenat");
    LotInPas pas;
    pas.parametri = &parametri;
    pas.refacere = &refacere;
    pas.cerute = CategoriileLotului(parametri, refacere, pas.desen.paleta);
    if (parametri.strat_ascuns && parcata) VerificaParcareaExistenta(*parcata, refacere);
    bool ascuns_acum = false;
    if (parametri.strat_ascuns && !parcata) {
        VerificaParcarileCitibile();
        AscundereInPas ascundere;
        ascundere.etaj = refacere.etaj;
        ascundere.strat = *parametri.strat_ascuns;
        ascundere.cod = cod;
        // The step's name is kept exactly as it always was.
        RuleazaPasul("KERVO: etajul de dimineata pe stratul ascuns (" + cod + ")", CorpulAscunderii, ascundere);
        ascuns_acum = true;
    }

    short curent = 0;
    if (!setari::EtajeleProiectului(&curent).empty() && curent != refacere.etaj.index) modelare::PornestePazaEtajelor();

    for (const setari::AtributCuNume& hasura : setari::ListeazaAtributele(API_FilltypeID)) {
        if (hasura.atribut.filltype.subType == 2 && !pas.desen.hasura_plina) pas.desen.hasura_plina = hasura.atribut.header.index;
        if (hasura.atribut.filltype.subType == 3 && !pas.desen.hasura_goala) pas.desen.hasura_goala = hasura.atribut.header.index;
    }
    const std::uint64_t inceput = platforma::NumaraMilisecundele();
    std::string nume = "KERVO: desen din PDF " + cod + " (lotul " + std::to_string(static_cast<std::int64_t>(lot) + 1);
    if (refacere.loturi >= 1) nume += " din " + std::to_string(refacere.loturi);
    RuleazaPasul(nume + ")", DeseneazaLotulPdf, pas, ascuns_acum ? CeRamaneAscuns(refacere) : std::string());

    refacere.loturi_facute[lot] = std::move(pas.facute);
    const bool gata = refacere.loturi >= 1 && refacere.loturi_facute.size() >= static_cast<std::size_t>(refacere.loturi);
    const auto ms = static_cast<std::int32_t>(std::min<std::uint64_t>(platforma::NumaraMilisecundele() - inceput, INT32_MAX));
    legatura::ScrieInJurnal("desen_pdf: " + cod + " lotul " + std::to_string(lot) + ": " + std::to_string(pas.create) +
                            " elemente in " + std::to_string(ms) + " ms, " + std::to_string(pas.erori.size()) + " erori");
    if (gata) AnuntaRefacerea(refacere);
    comenzi::Raspuns raspuns;
    raspuns.Intreg("create", pas.create)
        .Intreg("lot", lot)
        .Intreg("loturi_facute", static_cast<std::int32_t>(refacere.loturi_facute.size()))
        .Bool("gata", gata)
        .Intreg("ms", ms);
    // What the project holds parked, as it stands after this batch.
    if (const std::optional<ParcareInProiect> parcare = ParcareaCodului(cod); parcare && parcare->parcare)
        raspuns.Intreg("mutate_pe_stratul_ascuns", static_cast<std::int32_t>(parcare->parcare->mutari.size()))
            .Intreg("nemutate", parcare->parcare->nemutate);
    raspuns.Texte("erori", pas.erori);
    return raspuns.Gata();
}

}  // namespace surse
