#include "model/PlanAprobat.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "ApelEtaje.hpp"
#include "ApelMemorie.hpp"
#include "GS/UniString.hpp"
#include "serviciu/IdAleator.hpp"
#include "jurnal/Jurnal.hpp"
#include "text/Text.hpp"

namespace modelare {

const std::array<std::string_view, 61> TipuriOperatii = {
    "perete", "usa", "fereastra", "stalp", "scara", "placa", "incapere", "zona", "proprietate", "muta",
    "dimensiuni", "etaj", "etaj_nou", "strat", "combinatie_straturi", "hasura_implicita", "hasura", "material",
    "compozit", "clasificare", "unitati", "grinda", "acoperis", "invelitoare", "georeferentiere", "obiect", "setare",
    "pereti", "gol_placa", "acoperis_pante", "copiaza", "multiplica", "oglindeste", "roteste", "scara_forma",
    "scara_spirala", "balustrada", "cota", "cota_grosime", "cota_nivel", "text", "eticheta", "sectiune", "fatada",
    "fatade", "teren", "perete_cortina", "muta_perete", "uneste_incaperi", "desparte_incapere", "reface_incaperi",
    "cartus", "plansa", "desen", "cotare_plan", "cotare_vedere", "acoperis_modifica", "vedere_noua", "umplere",
    "foaie_lucru", "axe"};

bool EsteTipCunoscut(std::string_view tip) {
    return tip == "sterge" || std::find(TipuriOperatii.begin(), TipuriOperatii.end(), tip) != TipuriOperatii.end();
}

namespace {

// The settings sections a plan never covers: they write files into the user's folders or bring in what
// another project holds, which the user must see each time.
constexpr std::array<std::string_view, 5> kSectiuniInAfaraPlanului = {"sablon", "versiune_veche", "export_ifc",
                                                                       "transfer", "import_atribute"};

struct Eticheta {
    std::string_view tip;
    std::string_view text;
};

// The user's words for each change type, in the approval text and in the reasons a batch falls outside the
// plan.
constexpr Eticheta kEtichete[] = {
    {"perete", "pereți noi"},
    {"usa", "uși noi"},
    {"fereastra", "ferestre noi"},
    {"stalp", "stâlpi noi"},
    {"scara", "scări noi"},
    {"placa", "plăci noi"},
    {"incapere", "încăperi (zone) noi"},
    {"zona", "numele și numărul încăperilor"},
    {"proprietate", "proprietăți ale elementelor"},
    {"muta", "mutarea și rotirea elementelor"},
    {"dimensiuni", "grosimi și înălțimi"},
    {"grinda", "grinzi noi"},
    {"obiect", "obiecte noi din bibliotecă (mobilier, echipamente, lămpi)"},
    {"georeferentiere", "georeferențierea proiectului (Survey Point)"},
    {"invelitoare", "învelitori (bolți) noi"},
    {"acoperis", "acoperișuri noi"},
    {"clasificare", "clasificarea elementelor"},
    {"unitati", "unitățile de lucru"},
    {"etaj", "numele și înălțimea etajelor"},
    {"etaj_nou", "etaje noi"},
    {"strat", "straturi (noi, ascunse, blocate)"},
    {"combinatie_straturi", "combinația de straturi activă"},
    {"hasura_implicita", "hașura implicită a uneltei Fill"},
    {"hasura", "hașura elementelor"},
    {"material", "materialul de construcție al elementelor"},
    {"compozit", "compozitul pereților și plăcilor"},
    {"pereti", "pereți noi pe contur sau pe axe"},
    {"gol_placa", "goluri în plăci"},
    {"acoperis_pante", "acoperișuri în ape"},
    {"copiaza", "copii (și pe alte etaje)"},
    {"multiplica", "multiplicări"},
    {"oglindeste", "oglindiri"},
    {"roteste", "rotiri"},
    {"scara_forma", "scări (drepte, în L, în U)"},
    {"scara_spirala", "scări elicoidale"},
    {"balustrada", "balustrade"},
    {"cota", "lanțuri de cote"},
    {"cota_grosime", "cote pe grosimea pereților"},
    {"cota_nivel", "cote de nivel"},
    {"text", "texte"},
    {"eticheta", "etichete"},
    {"sectiune", "secțiuni"},
    {"fatada", "fațade"},
    {"fatade", "fațade"},
    {"teren", "terenul (din punctele topo)"},
    {"perete_cortina", "pereți-cortină"},
    {"muta_perete", "mutarea pereților (și a celor legați de ei)"},
    {"uneste_incaperi", "unirea încăperilor (scoate pereții dintre ele)"},
    {"desparte_incapere", "despărțirea încăperilor"},
    {"reface_incaperi", "refacerea încăperilor după pereți"},
    {"acoperis_modifica", "schimbări la acoperișuri (pante, frontoane, streașini)"},
    {"cotare_vedere", "cote de nivel pe secțiuni și fațade"},
    {"cotare_plan", "cotarea planurilor (lanțuri exterioare și interioare, încăperi, cote de nivel)"},
    {"umplere", "suprafețe hașurate noi (Fill)"},
    {"foaie_lucru", "foi de lucru noi și desenul din ele (linii, texte, axe)"},
    {"axe", "axe (linie de ax, bulină, etichetă)"},
    {"cartus", "mastere cu cartușul RO"},
    {"plansa", "planșe noi în Layout Book"},
    {"desen", "desene puse pe planșe"},
    {"setare", "setările proiectului (etaje, straturi, combinații, unități, Project Info, locație, implicite)"},
    {"sterge", "ștergeri"},
    // The settings changes a plan never covers (TipulPentruPlan).
    {"setare:sablon", "salvări ale proiectului ca șablon (.tpl) în dosarele tale"},
    {"setare:versiune_veche", "salvări ale proiectului pentru un Archicad mai vechi, în dosarele tale"},
    {"setare:export_ifc", "exporturi IFC în dosarele tale"},
    {"setare:transfer", "transferuri Kervo (fișiere .kervo scrise în dosarele tale sau aduse din alt proiect)"},
    {"setare:import_atribute", "importuri de atribute din alt proiect sau șablon"},
};

// What the plan did, for the log: "(N elemente, M pasi)".
std::string Bilant(const PlanAprobat& plan) {
    return "(" + std::to_string(plan.elemente_folosite) + " elemente, " + std::to_string(plan.pasi_facuti) + " pasi)";
}

}  // namespace

PlanAprobat& PlanulAprobat() {
    static PlanAprobat plan;
    return plan;
}

std::string TipulPentruPlan(const std::string& tip, const std::string& sectiune) {
    if (tip == "setare" &&
        std::find(kSectiuniInAfaraPlanului.begin(), kSectiuniInAfaraPlanului.end(), sectiune) !=
            kSectiuniInAfaraPlanului.end())
        return "setare:" + sectiune;
    return tip;
}

bool VerificaInPlan(const std::string& id, const std::vector<std::string>& tipuri, const std::vector<short>& etaje,
                    std::string& motiv) {
    if (VerificaExpirareaPlanului()) {
        motiv = "planul aprobat a expirat";
        return false;
    }
    const PlanAprobat& plan = PlanulAprobat();
    if (!plan.activ || id != plan.id) {
        motiv = "planul nu mai e activ";
        return false;
    }
    for (const std::string& tip : tipuri) {
        if (tip == "sterge") {
            motiv = "ștergerea cere mereu confirmarea ta";
            return false;
        }
        if (plan.tipuri.count(tip) == 0) {
            motiv = NumesteTipulPentruOm(tip) + " nu erau în plan";
            return false;
        }
    }
    if (!plan.etaje.empty()) {
        for (const short etaj : etaje) {
            if (plan.etaje.count(etaj) == 0) {
                motiv = "etajul " + NumesteEtajulCuNume(etaj) + " nu era în plan";
                return false;
            }
        }
    }
    // In 64 bits: the sum of the budget used and a batch's size must not wrap.
    if (static_cast<std::int64_t>(plan.elemente_folosite) + static_cast<std::int64_t>(tipuri.size()) >
        plan.max_elemente) {
        motiv = "s-ar depăși cele " + std::to_string(plan.max_elemente) + " elemente aprobate";
        return false;
    }
    return true;
}

void NumaraPasulInPlan(const std::string& id, std::int32_t facute) {
    PlanAprobat& plan = PlanulAprobat();
    if (!plan.activ || id != plan.id) return;  // a plan replaced or stopped meanwhile is not charged
    plan.elemente_folosite += facute;
    plan.pasi_facuti += 1;
}

bool VerificaExpirareaPlanului() {
    PlanAprobat& plan = PlanulAprobat();
    if (!plan.activ || platforma::CeasulCurent().AcumStabil() < plan.expira) return false;
    legatura::ScrieInJurnal("plan " + plan.id + ": a expirat " + Bilant(plan));
    plan.activ = false;
    return true;
}

bool OprestePlanul() {
    bool oprit = false;
    PlanAprobat& plan = PlanulAprobat();
    if (plan.activ && !VerificaExpirareaPlanului()) {
        legatura::ScrieInJurnal("plan " + plan.id + ": oprit " + Bilant(plan));
        oprit = true;
    }
    plan.activ = false;
    return oprit;
}

std::string RezumaPlanulActiv() {
    const PlanAprobat& plan = PlanulAprobat();
    if (!plan.activ || VerificaExpirareaPlanului()) return {};
    const auto ramas = plan.expira - platforma::CeasulCurent().AcumStabil();  // positive: not expired
    const auto minute = std::chrono::duration_cast<std::chrono::minutes>(ramas).count() + 1;
    return "„" + plan.titlu + "”: " + std::to_string(plan.pasi_facuti) + " pași făcuți, " +
           std::to_string(plan.elemente_folosite) + " din " + std::to_string(plan.max_elemente) +
           " elemente, mai are " + std::to_string(minute) + " minute.";
}

std::string GenereazaIdPlan() { return legatura::IdAleator('p', 12); }

std::string NumesteEtajulCuNume(short numar) {
    std::string nume;
    API_StoryInfo info;
    const GSErrCode cod = api::CitesteSetarileEtajelor(&info);
    const api::ManerGazda date(info.data);  // released on every path, a refusal that left a block included
    if (cod == NoError && date.Get() != nullptr && info.lastStory >= info.firstStory) {
        const auto* etaje = reinterpret_cast<const API_StoryType*>(*date.Get());
        for (int i = 0; i <= info.lastStory - info.firstStory; ++i) {
            if (etaje[i].index != numar) continue;
            nume = GS::UniString(etaje[i].uName).InUtf8();
            break;
        }
    }
    return nume.empty() ? std::to_string(numar) : std::to_string(numar) + " (" + nume + ")";
}

std::string NumesteTipulPentruOm(std::string_view tip) {
    for (const Eticheta& eticheta : kEtichete) {
        if (eticheta.tip == tip) return std::string(eticheta.text);
    }
    return std::string(tip);
}

std::string TaieTextul(const rapidjson::Value& obiect, std::string_view cheie, std::size_t maxim) {
    if (!obiect.IsObject()) return {};
    const auto membru = obiect.FindMember(rapidjson::Value(rapidjson::StringRef(cheie.data(), cheie.size())));
    if (membru == obiect.MemberEnd() || !membru->value.IsString()) return {};
    std::string text(membru->value.GetString(), membru->value.GetStringLength());
    // Cut at a character boundary, so the text stays valid UTF-8.
    if (text.size() > maxim) text = platforma::TaieUtf8(text, maxim) + "…";
    return text;
}

}  // namespace modelare
