// The change type "cotare_vedere": the building's characteristic heights (Niveluri.hpp) as level dimensions in a
// section's or elevation's view, each with its label to the left, left of the drawing; one undo step of its own.
#include <cmath>

#include "Api/ApelElemente.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelModificari.hpp"
#include "model/Etaje.hpp"
#include "citire/HartileNavigatorului.hpp"
#include "model/ListeazaElementele.hpp"
#include "json/CitireOperatie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/GasesteBazaVederii.hpp"
#include "model/InBaza.hpp"
#include "model/PuneTextulInElement.hpp"
#include "model/PasAnulabil.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "modelare/vederi/GasesteVederea.hpp"
#include "modelare/vederi/Niveluri.hpp"
#include "setari/CiteazaText.hpp"

namespace modelare {

namespace {

constexpr char16_t kPasulCotelor[] = u"KERVO: cote de nivel";

struct ParametriCotareVedere {
    CerereVedere cerere;       // the view as named
    API_NavigatorItem vedere;  // and as the navigator has it
    double departare = 1.0;
    std::string refuz;         // the distance's refusal, told once the view is found
};

// What the operation says: "" or the refusal of the view's naming, the distance's kept in `refuz`.
std::string CitesteCotareaVederii(const rapidjson::Value& operatie, ParametriCotareVedere& parametri) {
    if (std::string eroare = CitesteCerereaVederii(operatie, parametri.cerere); !eroare.empty()) return eroare;
    parametri.refuz =
        comenzi::CitireOperatie(operatie)
            .NumarDat("departare", parametri.departare, 0.2, 10.0, "`departare` (m la stânga desenului) e între 0,2 și 10")
            .Refuz();
    return {};
}

// The view looked for and its kind checked, then the distance's refusal.
std::string RezolvaCotareaVederii(ParametriCotareVedere& parametri) {
    if (std::string eroare = GasesteVederea(parametri.cerere, parametri.vedere); !eroare.empty()) return eroare;
    const std::string fel = citire::NumesteFelulVederii(parametri.vedere.itemType);
    if (fel != "sectiune" && fel != "fatada" && fel != "fatada_interioara")
        return "cotele de nivel se pun pe o secțiune sau o fațadă; pe planuri e `cotare_plan`";
    return parametri.refuz;
}

struct CoteInVedere {
    const ParametriCotareVedere& parametri;
    const std::vector<NivelDeCotat>& niveluri;
    Schimbare& schimbare;
    std::string rezultat;
    bool a_rulat = false;
    // The labels the description promised with their marks: how many were asked and refused, the last code.
    std::size_t etichete = 0, etichete_refuzate = 0;
    GSErrCode cod_eticheta = NoError;
};

GSErrCode PuneEticheta(const NivelDeCotat& nivel, double x) {
    API_Element text;
    text.header.typeID = API_TextID;
    MemoPropriu memo;
    if (const GSErrCode cod = api::ElementImplicit(&text, &memo.memo); cod != NoError) return cod;
    text.text.loc = {x - (nivel.eticheta.size() <= 12 ? 2.2 : 3.9), nivel.nivel + 0.05};
    text.text.anchor = 6;
    text.text.angle = 0.0;
    PuneTextulInElement(memo.memo, nivel.eticheta, text);
    return api::CreeazaElementul(&text, &memo.memo);
}

GSErrCode PuneCoteleInVedere(void* date) {
    auto& c = *static_cast<CoteInVedere*>(date);
    c.a_rulat = true;
    API_DatabaseInfo baza;
    if (!GasesteBazaVederii(c.parametri.vedere, baza)) {
        c.rezultat = "baza vederii nu s-a găsit";
        return api::kEroareGenerala;
    }
    const InBaza in_vedere(baza);
    if (!in_vedere.a_intrat) {
        c.rezultat = "vederea nu s-a putut deschide";
        return api::kEroareGenerala;
    }
    // The marks lie in the view's database: their layer and status are given there.
    c.schimbare.baza_noi = baza;
    std::vector<API_Guid> taiate;
    citire::ListeazaElementeleDeTip(API_SectElemID, false, {}, taiate);
    double stanga = 1e30;
    bool vazut = false;
    for (const API_Guid& guid : taiate) {
        API_Box3D cutie;
        if (api::CutiaElementului(API_SectElemID, &guid, &cutie) != NoError) continue;
        stanga = std::min(stanga, cutie.xMin);
        vazut = true;
    }
    if (!vazut) {
        c.rezultat = "vederea e goală (niciun element tăiat sau văzut)";
        return api::kEroareGenerala;
    }
    const double x0 = stanga - c.parametri.departare;
    double precedent = -1e30;
    bool mutat = false;
    for (const NivelDeCotat& nivel : c.niveluri) {
        // A mark too close above the one before steps 6 m further left, unless that one stepped already.
        mutat = nivel.nivel - precedent < 0.6 && !mutat;
        precedent = nivel.nivel;
        const double x = mutat ? x0 - 6.0 : x0;
        API_Element cota;
        cota.header.typeID = API_LevelDimensionID;
        GSErrCode cod = api::ElementImplicit(&cota, nullptr);
        if (cod == NoError) {
            cota.levelDimension.loc = {x, nivel.nivel};
            cota.levelDimension.level = nivel.nivel;
            cota.levelDimension.fixedLevel = true;
            cota.levelDimension.fromProjectZero = true;
            cod = api::CreeazaElementul(&cota, nullptr);
        }
        if (cod != NoError) {
            c.rezultat = "cota " + nivel.eticheta + " refuzată (" + ExplicaRefuzul(cod) + ")";
            return cod;
        }
        c.schimbare.noi.push_back(cota.header.guid);
        if (nivel.eticheta == "±0,00") continue;
        ++c.etichete;
        // A label refused leaves its mark: the step goes on, the reply counts it.
        if (const GSErrCode refuz = PuneEticheta(nivel, x); refuz != NoError) ++c.etichete_refuzate, c.cod_eticheta = refuz;
    }
    return NoError;
}

}  // namespace

std::string DescrieCotareVedere(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriCotareVedere parametri;
    if (std::string eroare = CitesteCotareaVederii(operatie, parametri); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaCotareaVederii(parametri); !eroare.empty()) return eroare;
    schimbare.anulare = Anulare::InPasi(1);
    std::vector<citire::Etaj> etaje;
    citire::CitesteEtajele(etaje, &schimbare.etaj);
    std::string lista;
    for (const NivelDeCotat& nivel : ListeazaNivelurile()) {
        if (!lista.empty()) lista += ", ";
        lista += nivel.eticheta == "±0,00" ? nivel.eticheta : nivel.eticheta + " " + FormateazaCotaDeNivel(nivel.nivel);
    }
    schimbare.descriere = "Cote de nivel pe " + setari::CiteazaNumele(ScrieNumeleVederii(parametri.vedere)) + ": " + lista;
    return {};
}

std::string ExecutaCotareVedere(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriCotareVedere parametri;
    if (std::string eroare = CitesteCotareaVederii(operatie, parametri); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaCotareaVederii(parametri); !eroare.empty()) return eroare;
    const std::vector<NivelDeCotat> niveluri = ListeazaNivelurile();
    const GS::UniString nume_pas(kPasulCotelor);
    CoteInVedere cote{parametri, niveluri, schimbare, {}};
    const GSErrCode cod = RuleazaPasAnulabil(nume_pas, PuneCoteleInVedere, &cote);
    // A step the host refused never ran: a failure, not a silent success. One that failed was taken back, so
    // only what the host still gives stays in `noi`.
    if (!cote.a_rulat) return "cotele de nivel n-au putut fi puse (" + ExplicaRefuzul(cod) + ")";
    std::erase_if(schimbare.noi, [](const API_Guid& guid) {
        API_Elem_Head antet;
        antet.guid = guid;
        return api::AntetElement(&antet) != NoError;
    });
    if (cote.rezultat.empty() && cote.etichete_refuzate > 0)
        schimbare.atentie = "etichete de nivel refuzate: " + std::to_string(cote.etichete_refuzate) + " din " +
                            std::to_string(cote.etichete) + " (" + ExplicaRefuzul(cote.cod_eticheta) + ")";
    return cote.rezultat;
}

}  // namespace modelare
