/*
 * Clones a view of the project into the View Map, after describing what the clone will be.
 * DescrieVedereNoua and ExecutaVedereNoua each read the operation and look up the source view
 * afresh, so both apply the same checks and neither relies on values parsed by the other.
 * Execution first raises the roofs' visibility in an undoable step, then makes the clone, gives it
 * its name and scale, and puts the named settings on it last. A failure to name, scale or set the
 * clone becomes a warning in `atentie`; a failure to make it or read it back is returned as a
 * refusal.
 */
#include "modelare/vederi/VedereNoua.hpp"

#include <algorithm>
#include <string_view>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ApelNavigator.hpp"
#include "model/Etaje.hpp"
#include "citire/HartileNavigatorului.hpp"
#include "model/ListeazaElementele.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/PasAnulabil.hpp"
#include "modelare/motor/PregatesteOperatia.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "modelare/vederi/GasesteVederea.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/vederi/DosareleViewMap.hpp"
#include "setari/vederi/SetarileVederii.hpp"

namespace modelare {

namespace {

constexpr std::size_t kOctetiNumeVedereNoua = 120;
constexpr std::string_view kScaraVederii = "`scara` e N din 1:N (de pildă 500)";
constexpr char kPasulAcoperisurilor[] = "KERVO: acoperișurile pe planul acoperișului";

// The roof step's list and whether its body ran: a host that refuses the step runs nothing.
struct PasulAcoperisurilor {
    // Both lists are borrowed from ExecutaVedereNoua, which must keep them alive until the step
    // returns.
    const std::vector<AcoperisDeAratat>* acoperisuri = nullptr;
    std::vector<API_Guid>* aratate = nullptr;
    bool a_rulat = false;
    std::size_t schimbate = 0;
    GSErrCode primul_refuz = NoError;  // of a roof the host would not read or change
};

// Callback of RuleazaPasAnulabil, which hands the PasulAcoperisurilor back as an untyped pointer.
// Each roof is read, raised and written by itself, so a refusal of one does not stop the next; the
// outcome travels back in the struct.
GSErrCode ArataAcoperisurileDeDedesubt(void* date) {
    PasulAcoperisurilor& pas = *static_cast<PasulAcoperisurilor*>(date);
    pas.a_rulat = true;
    try {
        for (const AcoperisDeAratat& acoperis : *pas.acoperisuri) {
            API_Element element;
            element.header.guid = acoperis.guid;
            GSErrCode cod = api::CitesteElementul(&element);
            if (cod == NoError) {
                API_Element masca;
                // Contour and fill are raised together, and std::max never lowers a reach: with
                // `etaje_sus` 2, a contour at 1 becomes 2 while a fill already at 3 stays at 3.
                for (API_StoryVisibility* v : {&element.roof.visibilityCont, &element.roof.visibilityFill})
                    v->showRelAbove = std::max(v->showRelAbove, acoperis.etaje_sus);
                // The mask marks the two members raised above as the ones to change.
                api::MarcheazaInMasca(masca.roof.visibilityCont);
                api::MarcheazaInMasca(masca.roof.visibilityFill);
                cod = api::SchimbaElementul(&element, &masca, nullptr, 0, true);
            }
            if (cod == NoError) {
                pas.aratate->push_back(acoperis.guid);
                ++pas.schimbate;
            } else if (pas.primul_refuz == NoError) {
                // The first code is kept and later ones are dropped, as the warning has room for
                // one.
                pas.primul_refuz = cod;
            }
        }
    } catch (...) {
        // Nothing may leave through the host's step: what was shown stays shown.
    }
    // A step that showed no roof would be an Undo that undoes nothing and takes the user's next one: the host's
    // general error drops it.
    return pas.schimbate > 0 ? NoError : api::kEroareGenerala;
}

// Shared by the description and the execution, so both tell of an existing name in the same words.
std::string VedereaEDeja(const std::string& nume) {
    return "vederea " + setari::CiteazaText(nume) + " e deja în View Map: rămâne cum e";
}

}  // namespace

// The order of the reads decides which refusal is told when several members are wrong: name and
// scale, then the folder, the settings, and the source view last. The folder and the view return
// their own errors, so what `citire` has gathered is checked before each of them.
std::string CitesteVedereaNoua(const rapidjson::Value& operatie, ParametriVedereNoua& parametri) {
    // Every member before the host is asked for the source view.
    comenzi::CitireOperatie citire(operatie);
    bool are_scara = false;
    citire.NumeCerut("nume", parametri.nume, "dai `nume` (numele vederii noi din View Map, cel mult 120 de caractere)",
                     kOctetiNumeVedereNoua);
    parametri.scara = 100;
    citire.IntregDat("scara", parametri.scara, kScaraVederii, &are_scara);
    // Both ends are allowed: 1 and 10000 pass, 0 and 10001 are refused. The check is made just
    // when a scale was given.
    if (are_scara && (parametri.scara < 1 || parametri.scara > 10000)) citire.Refuza(kScaraVederii);
    if (!citire.Refuz().empty()) return citire.Refuz();
    parametri.arata_acoperisurile = citire.EsteAdevarat("arata_acoperisurile");
    if (std::string eroare = setari::CitesteCaleaDosarului(operatie, "dosar", parametri.dosar); !eroare.empty())
        return eroare;
    setari::CitesteSetarileCerute(citire, parametri.setari);
    if (!citire.Refuz().empty()) return citire.Refuz();
    return CitesteCerereaVederii(operatie, parametri.vedere);
}

// The comparison is byte for byte on UTF-8, so names that differ in case or in a space are
// different views.
bool ExistaInViewMap(const std::string& nume) {
    for (const API_NavigatorItem& item : citire::ListeazaHartaVederilor())
        if (comenzi::Utf8DinUniString(GS::UniString(item.uName)) == nume) return true;
    return false;
}

std::vector<AcoperisDeAratat> AcoperisuriDeDedesubt(short etaj) {
    std::vector<AcoperisDeAratat> lista;
    std::vector<API_Guid> guiduri;
    // A listing that fails gives the same empty result as a project with no roof to show.
    if (!citire::ListeazaElementeleDeTip(API_RoofID, false, {}, guiduri)) return lista;
    for (const API_Guid& guid : guiduri) {
        API_Element element;
        element.header.guid = guid;
        // A roof that cannot be read is left out, so it enters neither the described count nor the
        // refused ones.
        if (api::CitesteElementul(&element) != NoError) continue;
        const short acasa = element.header.floorInd;
        // Past this line the roof's story is below `etaj`, so `sus` is at least 1.
        if (acasa >= etaj) continue;
        const auto sus = static_cast<short>(etaj - acasa);
        const API_StoryVisibility& contur = element.roof.visibilityCont;
        // For `etaj` 3 and a roof at home on story 1, `sus` is 2: a contour reaching 1 story up is
        // listed, one reaching 2 or all stories above is skipped. A roof already raised therefore
        // drops out when the operation is run again.
        if (contur.showOnAllAbove || contur.showRelAbove >= sus) continue;
        lista.push_back({guid, sus});
    }
    return lista;
}

std::string DescrieVedereNoua(const rapidjson::Value& operatie, Schimbare& schimbare) {
    // The engine would give `strat` and `renovare` to the roofs this change lists: existing elements.
    if (comenzi::CitireOperatie citire(operatie); citire.Exista("strat") || citire.Exista("renovare"))
        return std::string(kStratDoarPeElementeNoi);
    ParametriVedereNoua p;
    if (std::string eroare = CitesteVedereaNoua(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = GasesteVederea(p.vedere, p.sursa); !eroare.empty()) return eroare;
    std::vector<citire::Etaj> etaje;
    // Called for the story it writes into `schimbare`; the list itself is not used further.
    citire::CitesteEtajele(etaje, &schimbare.etaj);
    // The View Map item stays after Undo; the roofs shown below are changed in a step of their own.
    schimbare.anulare = Anulare::Niciuna(0);
    // An existing name is a warning and not a refusal, since execution may still change the roofs
    // before it stops at that name.
    if (ExistaInViewMap(p.nume)) schimbare.atentie = VedereaEDeja(p.nume);
    std::string descriere = "Vedere nouă în View Map " + setari::CiteazaText(p.nume) + " din " +
                            setari::CiteazaNumele(ScrieNumeleVederii(p.sursa)) + ", la 1:" + std::to_string(p.scara) +
                            " (se șterge din View Map)";
    if (!p.dosar.empty()) descriere += ", în dosarul " + setari::CiteazaText(setari::UnesteCaleaDosarului(p.dosar));
    if (setari::CereSetariDeVedere(p.setari, false)) {
        // Settings the project lacks do not refuse the change: their names are gathered here and
        // join the warning.
        std::string lipsa;
        descriere += "; " + setari::DescrieSetarileVederii(p.setari, lipsa, false);
        if (!lipsa.empty())
            schimbare.atentie += (schimbare.atentie.empty() ? "" : "; ") + std::string("nu există (încă) în proiect ") + lipsa;
    }
    if (p.arata_acoperisurile) {
        // Counted now for the text alone; execution lists the roofs again and works from its own
        // list.
        const std::size_t k = AcoperisuriDeDedesubt(p.sursa.floorNum).size();
        // The roof change is the one undoable step; with no roof to raise the number stays 0.
        if (k > 0) schimbare.anulare = Anulare::Niciuna(1);
        if (k > 0)
            descriere += "; " + std::to_string(k) + " acoperiș" + (k == 1 ? "" : "uri") +
                         " de dedesubt se văd și pe acest etaj (Show on Stories)";
    }
    schimbare.descriere = std::move(descriere);
    return "";
}

// Returns "" both when the view was made and when its name already existed; `atentie` tells the
// two apart.
std::string ExecutaVedereNoua(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriVedereNoua p;
    if (std::string eroare = CitesteVedereaNoua(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = GasesteVederea(p.vedere, p.sursa); !eroare.empty()) return eroare;
    // Warnings of the description are dropped, as execution finds its own and would otherwise
    // repeat them.
    schimbare.atentie.clear();
    auto adauga = [&](const std::string& text) {
        schimbare.atentie += (schimbare.atentie.empty() ? "" : "; ") + text;
    };
    if (p.arata_acoperisurile) {
        const std::vector<AcoperisDeAratat> acoperisuri = AcoperisuriDeDedesubt(p.sursa.floorNum);
        if (!acoperisuri.empty()) {
            // The GUIDs of the raised roofs go straight into `schimbare.noi`. With five roofs
            // listed and three raised, the warning below says 2 of 5 and gives the first refusal's
            // code.
            PasulAcoperisurilor pas{&acoperisuri, &schimbare.noi};
            RuleazaPasAnulabil(kPasulAcoperisurilor, ArataAcoperisurileDeDedesubt, &pas);
            // The description said the roofs would show: a step the host never ran must not pass for done.
            if (!pas.a_rulat) {
                adauga("acoperișurile de dedesubt n-au fost schimbate (Archicad n-a rulat pasul)");
            } else if (pas.schimbate < acoperisuri.size()) {
                // The description counted every roof below: the ones the host refused are told, not passed over.
                adauga(std::to_string(acoperisuri.size() - pas.schimbate) + " din " + std::to_string(acoperisuri.size()) +
                       " acoperișuri de dedesubt n-au putut fi arătate (cod " +
                       std::to_string(static_cast<std::int32_t>(pas.primul_refuz)) + ")");
            }
        }
    }
    // Checked before the folder is sought, so a repeated operation creates neither a folder nor a
    // second view of that name.
    if (ExistaInViewMap(p.nume)) {
        adauga(VedereaEDeja(p.nume));
        return "";
    }
    std::string eroare;
    // The folder must exist first, because the clone call takes its GUID as the parent.
    const API_Guid dosar = setari::GasesteSauCreeazaDosarul(p.dosar, true, eroare);
    if (dosar.IsNull()) return eroare.empty() ? "View Map nu s-a putut citi" : eroare;
    API_Guid nou;
    // A null GUID counts as failure even when the call reports no error, as the steps below need
    // the new item.
    if (const GSErrCode cod = api::CloneazaInViewMap(&p.sursa.guid, &dosar, &nou); cod != NoError || nou.IsNull())
        return "vederea nu s-a putut clona în View Map (" + ExplicaRefuzul(cod) + ")";
    setari::MutaInDosar(nou, dosar);
    API_NavigatorItem item;
    if (api::ItemulNavigatorului(&nou, &item) != NoError) return "vederea clonată nu se găsește";
    item.mapId = API_PublicViewMap;
    API_NavigatorView vedere;
    if (const GSErrCode cod = api::SetarileVederii(&item, &vedere); cod != NoError) {
        // The settings are released on this early return as well as after the change below, which
        // still needs them.
        setari::ElibereazaSetarileVederii(vedere);
        return "setările vederii nu s-au putut citi (" + ExplicaRefuzul(cod) + ")";
    }
    vedere.drawingScale = p.scara;
    // Marks the scale as saved with the view, so that the number set above is part of it.
    vedere.saveScale = true;
    // The name lives in the item and the scale in the view settings; one call writes both, which
    // is why its warning names both.
    setari::PuneNumeleItemului(item, p.nume);
    const GSErrCode cod = api::SchimbaItemulNavigatorului(&item, &vedere);
    setari::ElibereazaSetarileVederii(vedere);
    if (cod != NoError) adauga("vederea e în View Map, dar numele sau scara n-au putut fi puse (" + ExplicaRefuzul(cod) + ")");
    if (setari::CereSetariDeVedere(p.setari, false)) {
        std::string avertisment;
        // A returned error is joined to the warnings already gathered, so the user gets one
        // message and the view stays.
        if (std::string e = setari::PuneSetarileVederii(p.setari, item, avertisment); !e.empty())
            avertisment += (avertisment.empty() ? "" : "; ") + e;
        if (!avertisment.empty()) adauga("vederea e în View Map, dar " + avertisment);
    }
    return "";
}

}  // namespace modelare
