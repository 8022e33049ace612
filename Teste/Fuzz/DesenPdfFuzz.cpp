// A PDF redraw proposed and drawn in batches on the sample house in the stand-in host, with the user saying yes:
// the input's first line is the parameters of "pregateste", each next line a batch's parameters (or another
// redraw's proposal, {"pregateste":…}), where "$propunere" stands for the id the last proposal was answered with.
// A line may also be the user's own doing in the host, each one undo step: "#etaj+ <n>" a story inserted above the
// n-th, "#etaj- <n>" the n-th story deleted, "#strat" the project's last layer deleted and a new one made (the host
// gives it the index again), and "#refuz <k>" the k-th give-back of the next deletion refused. Each command answers a
// JSON object or fails with comenzi::Eroare, releases every host block and calls the host only from the main thread;
// the user's Undo of every step brings the house back. Each hatch's rings are also counted for crossings pair by
// pair, which the sweep that guards the host's split must match up to its cap. A deletion (`sterge`) that answers
// deletes none of the elements its code's parking lists: each is on its own layer, or still where it stood; and none
// stays on a hidden layer not its own while its own layer (by GUID) stands and is no parking's hiding layer, unless
// the reply counts it among those kept.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Api/ApelAtribute.hpp"
#include "Api/ApelPasi.hpp"
#include "Api/ApelModificari.hpp"
#include "CasaInGazda.hpp"
#include "Simulata/ComenziEtaje.hpp"
#include "Verifica.hpp"
#include "json/ParseazaJson.hpp"
#include "modelare/ajutoare/contururi/SegmenteleSeAting.hpp"
#include "surse/pdf/IncrucisarileHasurii.hpp"
#include "surse/pdf/OperatiePdf.hpp"
#include "surse/pdf/ParcarePdf.hpp"

namespace {

fuzz::CasaInGazda* casa = nullptr;

// Sides compared pair by pair at most, so that a long ring keeps an input short.
constexpr std::size_t kLaturiComparate = 600;

struct Latura {
    API_Coord a, b;
    std::size_t inel, index, laturi;
};

// Every pair of sides that are not neighbours on one ring, each ring closed from its last point to its first (a
// ring that repeats its first point at its end is closed by it).
std::size_t NumaraPerechile(const std::vector<std::vector<API_Coord>>& inele, std::size_t pana_la) {
    std::vector<Latura> laturi;
    for (std::size_t r = 0; r < inele.size(); ++r) {
        const auto& inel = inele[r];
        if (inel.size() < 2) continue;
        std::size_t n = inel.size();
        if (n > 2 && std::abs(inel.back().x - inel.front().x) <= 1e-9 &&
            std::abs(inel.back().y - inel.front().y) <= 1e-9)
            --n;
        for (std::size_t i = 0; i < n; ++i) laturi.push_back({inel[i], inel[(i + 1) % n], r, i, n});
    }
    std::size_t numar = 0;
    for (std::size_t i = 0; i < laturi.size(); ++i)
        for (std::size_t j = i + 1; j < laturi.size(); ++j) {
            const Latura &p = laturi[i], &q = laturi[j];
            if (p.inel == q.inel) {
                const std::size_t d = p.index > q.index ? p.index - q.index : q.index - p.index;
                if (d <= 1 || d + 1 == p.laturi) continue;
            }
            if (modelare::SegmenteleSeAting(p.a, p.b, q.a, q.b)) ++numar;
        }
    return std::min(numar, pana_la);
}

// The rings of the batch's hatches ({"t":"h","r":[[x,y,x,y,…],…]}), each checked against the pairwise count.
void VerificaIncrucisarile(const std::string& lot) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(lot, document) || !document.IsObject()) return;
    if (!document.HasMember("operatii") || !document["operatii"].IsArray()) return;
    for (const rapidjson::Value& op : document["operatii"].GetArray()) {
        if (!op.IsObject() || !op.HasMember("r") || !op["r"].IsArray()) continue;
        std::vector<std::vector<API_Coord>> inele;
        std::size_t laturi = 0;
        bool bune = true;
        for (const rapidjson::Value& inel : op["r"].GetArray()) {
            if (!inel.IsArray()) continue;
            std::vector<API_Coord> puncte;
            for (rapidjson::SizeType k = 0; k + 1 < inel.Size(); k += 2) {
                if (!inel[k].IsNumber() || !inel[k + 1].IsNumber()) continue;
                const API_Coord c{inel[k].GetDouble(), inel[k + 1].GetDouble()};
                bune = bune && std::isfinite(c.x) && std::isfinite(c.y);
                puncte.push_back(c);
            }
            laturi += puncte.size();
            inele.push_back(std::move(puncte));
        }
        if (!bune || laturi > kLaturiComparate) continue;
        VERIFICA(surse::NumaraIncrucisarile(inele, surse::kMaximBucatiHasura) ==
                 NumaraPerechile(inele, surse::kMaximBucatiHasura));
    }
}

// The code a deletion names ({"sterge":"<cod>"}), "" for a batch.
std::string CodulStergerii(const std::string& linie) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(linie, document) || !document.IsObject() || !document.HasMember("sterge") ||
        !document["sterge"].IsString())
        return "";
    return document["sterge"].GetString();
}

// Each element the code's parking in the project lists: its own layer's GUID and the layer it stands on now.
struct Parcat {
    GS::Guid guid, propriu;
    std::int32_t acum = 0;
};

// The code's parking, and the GUIDs of every readable parking's hiding layer.
struct Parcari {
    std::vector<Parcat> ale_codului;
    std::set<GS::Guid> ascunse;
};

Parcari ParcarileDinModel(const simulata::Model& model, const std::string& cod) {
    Parcari parcari;
    for (const simulata::ObiectAddOn& obiect : model.obiecte_addon) {
        const std::optional<surse::ParcarePdf> parcare = surse::CitesteParcarea(obiect.continut);
        if (!parcare) continue;
        parcari.ascunse.insert(parcare->strat_ascuns.guid);
        if (obiect.nume.InUtf8() != "desen_pdf parcare " + cod) continue;
        std::map<std::int32_t, GS::Guid> proprii;
        for (const surse::StratParcat& strat : parcare->straturi) proprii[strat.index] = strat.guid;
        for (const surse::MutarePdf& mutare : parcare->mutari)
            if (const simulata::Element* e = model.elemente.Gaseste(mutare.guid))
                parcari.ale_codului.push_back({e->guid, proprii[mutare.strat], e->strat});
    }
    return parcari;
}

const simulata::Atribut* StratulCuGuid(const simulata::Model& model, const GS::Guid& guid) {
    for (const simulata::Atribut& a : model.atribute)
        if (a.tip == simulata::TipAtribut::Strat && !guid.IsNull() && a.guid == guid) return &a;
    return nullptr;
}

const simulata::Atribut* StratulCuIndex(const simulata::Model& model, std::int32_t index) {
    for (const simulata::Atribut& a : model.atribute)
        if (a.tip == simulata::TipAtribut::Strat && a.index == index) return &a;
    return nullptr;
}

// After a deletion that answered: every listed element that stood is there still, home or where it was; and those
// left out of the user's sight while their own layer could take them are no more than the reply says stay parked.
void VerificaPunereaInapoi(const simulata::Model& model, const Parcari& inainte, const std::string& raspuns) {
    rapidjson::Document document;
    VERIFICA(comenzi::ParseazaJson(raspuns, document) && document.IsObject());
    const std::int64_t raman = document.HasMember("raman_pe_stratul_ascuns") && document["raman_pe_stratul_ascuns"].IsInt()
                                   ? document["raman_pe_stratul_ascuns"].GetInt()
                                   : 0;
    std::int64_t nespuse = 0;
    for (const Parcat& p : inainte.ale_codului) {
        const simulata::Element* e = model.elemente.Gaseste(p.guid);
        VERIFICA(e != nullptr);
        const simulata::Atribut* propriu = StratulCuGuid(model, p.propriu);
        VERIFICA(e->strat == p.acum || (propriu != nullptr && e->strat == propriu->index));
        const simulata::Atribut* pe = StratulCuIndex(model, e->strat);
        if (propriu != nullptr && propriu->index != e->strat && !inainte.ascunse.contains(propriu->guid) &&
            pe != nullptr && pe->flaguri.Are(simulata::FanionStrat::Ascuns))
            ++nespuse;
    }
    VERIFICA(nespuse <= raman);
}

// The user's own doing in the host, one undo step: false when the line is none.
bool FaceOmul(const std::string& linie, int& refuzuri) {
    if (linie.empty() || linie[0] != '#') return false;
    const auto numar = [&](std::size_t de_la) {
        int n = 0;
        for (std::size_t i = de_la; i < linie.size() && i < de_la + 3; ++i)
            if (linie[i] >= '0' && linie[i] <= '9') n = n * 10 + (linie[i] - '0');
        return n;
    };
    if (linie.starts_with("#refuz ")) {
        refuzuri = 1 + numar(7) % 20;
        return true;
    }
    const auto pas = [](std::function<GSErrCode()> corp) {
        const GS::UniString nume = GS::UniString::DinUtf8("Schimbarea omului");
        static_cast<void>(api::RuleazaPasAnulabil(
            &nume, [](void* date) { return (*static_cast<std::function<GSErrCode()>*>(date))(); }, &corp));
    };
    if (linie.starts_with("#etaj+ ") || linie.starts_with("#etaj- ")) {
        const bool nou = linie[5] == '+';
        pas([&] {
            return casa->gazda.SchimbaModelul([&](simulata::Model& model) {
                const std::size_t pozitie = static_cast<std::size_t>(numar(7)) % model.etaje.size();
                if (nou)
                    static_cast<void>(simulata::InsereazaEtajul(model, pozitie, false, 3.0, GS::UniString::DinUtf8("Mezanin")));
                else if (model.etaje.size() > 1)
                    simulata::StergeEtajul(model, pozitie);
            });
        });
    } else if (linie == "#strat") {
        pas([] {
            std::int32_t ultimul = 0;
            for (const simulata::Atribut& a : casa->gazda.Modelul().atribute)
                if (a.tip == simulata::TipAtribut::Strat) ultimul = std::max(ultimul, a.index);
            const API_ListaIndiciAtribute indici{ultimul};
            if (const GSErrCode cod = api::StergeAtributele(API_LayerID, &indici)) return cod;
            API_Attribute strat;
            strat.header.typeID = API_LayerID;
            GS::UniString nume = GS::UniString::DinUtf8("Strat nou al omului");
            strat.header.uniStringNamePtr = &nume;
            return api::CreeazaAtributul(&strat);
        });
    }
    return true;
}

// `text` with every "$propunere" replaced by `id`.
std::string CuPropunerea(std::string text, const std::string& id) {
    constexpr std::string_view kSemn = "$propunere";
    for (std::size_t la = text.find(kSemn); la != std::string::npos; la = text.find(kSemn, la + id.size()))
        text.replace(la, kSemn.size(), id);
    return text;
}

// The proposal's id in the answer of "pregateste", "" when it has none.
std::string IdulPropunerii(const std::string& raspuns) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(raspuns, document) || !document.IsObject()) return "";
    return document.HasMember("propunere") && document["propunere"].IsString() ? document["propunere"].GetString()
                                                                                : "";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    casa = fuzz::PornesteInGazda<fuzz::CasaInGazda>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    const std::string_view intrare(reinterpret_cast<const char*>(date), marime);
    const std::vector<std::string> randuri = fuzz::Randurile(intrare);

    fuzz::CasaInGazda::UitaStareaAddOnului();
    fuzz::CerereaAsteapta();
    if (casa->gazda.RaspunsuriNefolosite() == 0) casa->gazda.AdaugaRaspunsLaAlerta(2);
    const std::size_t pasi = casa->gazda.NumelePasilor().size();

    std::string id = IdulPropunerii(fuzz::RuleazaComanda("desen_pdf", "{\"pregateste\":" + randuri.front() + "}"));
    int refuzuri = 0;
    for (std::size_t i = 1; i < randuri.size(); ++i) {
        if (FaceOmul(randuri[i], refuzuri)) continue;
        const std::string lot = CuPropunerea(randuri[i], id);
        VerificaIncrucisarile(lot);
        fuzz::CerereaAsteapta();
        if (casa->gazda.RaspunsuriNefolosite() == 0) casa->gazda.AdaugaRaspunsLaAlerta(2);
        const std::string sters = CodulStergerii(lot);
        const Parcari inainte = sters.empty() ? Parcari{} : ParcarileDinModel(casa->gazda.Modelul(), sters);
        // A refusal asked for the next deletion's give-backs: what none of them took is used up after it, so
        // that nothing outlasts the input.
        const int apeluri = casa->gazda.NumarApeluri(api::IdOperatie::SchimbaElementul);
        if (!sters.empty() && refuzuri > 0)
            casa->gazda.ImpuneCodul(api::IdOperatie::SchimbaElementul, refuzuri, api::kRefuzat);
        const std::string raspuns = fuzz::RuleazaComanda("desen_pdf", lot);
        if (!sters.empty() && refuzuri > 0) {
            while (casa->gazda.NumarApeluri(api::IdOperatie::SchimbaElementul) < apeluri + refuzuri)
                static_cast<void>(api::SchimbaElementul(nullptr, nullptr, nullptr, 0, false));
            refuzuri = 0;
        }
        if (const std::string propunere = IdulPropunerii(raspuns); !propunere.empty()) id = propunere;
        if (!sters.empty() && !raspuns.empty()) VerificaPunereaInapoi(casa->gazda.Modelul(), inainte, raspuns);
        casa->VerificaRegulileGazdei();
    }
    casa->VerificaRegulileGazdei();

    while (casa->gazda.NumelePasilor().size() > pasi) VERIFICA(casa->gazda.Anuleaza());
    casa->VerificaCaseiIntoarse();
    return 0;
}
