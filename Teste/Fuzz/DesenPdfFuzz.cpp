// A PDF redraw proposed and drawn in batches on the sample house in the stand-in host, with the user saying yes:
// the input's first line is the parameters of "pregateste", each next line a batch's parameters, where
// "$propunere" stands for the proposal's id the first line was answered with. Each command answers a JSON object
// or fails with comenzi::Eroare, releases every host block and calls the host only from the main thread; the
// user's Undo of every step the batches made brings the house back. Each hatch's rings are also counted for
// crossings pair by pair, which the sweep that guards the host's split must match up to its cap. A deletion
// (`sterge`) that answers deletes none of the elements its code's parking lists: each is on its own layer, or still
// where it stood.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "CasaInGazda.hpp"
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

// Each element the code's parking in the project lists: its own layer and the layer it stands on now.
struct Parcat {
    GS::Guid guid;
    std::int32_t propriu = 0, acum = 0;
};

std::vector<Parcat> ParcateleCodului(const simulata::Model& model, const std::string& cod) {
    std::vector<Parcat> parcate;
    for (const simulata::ObiectAddOn& obiect : model.obiecte_addon) {
        if (obiect.nume.InUtf8() != "desen_pdf parcare " + cod) continue;
        const std::optional<surse::ParcarePdf> parcare = surse::CitesteParcarea(obiect.continut);
        if (!parcare) continue;
        for (const surse::MutarePdf& mutare : parcare->mutari)
            if (const simulata::Element* e = model.elemente.Gaseste(mutare.guid))
                parcate.push_back({e->guid, mutare.strat, e->strat});
    }
    return parcate;
}

// After a deletion that answered: every listed element that stood is there still, home or where it was.
void VerificaPunereaInapoi(const simulata::Model& model, const std::vector<Parcat>& parcate) {
    for (const Parcat& p : parcate) {
        const simulata::Element* e = model.elemente.Gaseste(p.guid);
        VERIFICA(e != nullptr);
        VERIFICA(e->strat == p.propriu || e->strat == p.acum);
    }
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

    const std::string id =
        IdulPropunerii(fuzz::RuleazaComanda("desen_pdf", "{\"pregateste\":" + randuri.front() + "}"));
    for (std::size_t i = 1; i < randuri.size(); ++i) {
        const std::string lot = CuPropunerea(randuri[i], id);
        VerificaIncrucisarile(lot);
        fuzz::CerereaAsteapta();
        if (casa->gazda.RaspunsuriNefolosite() == 0) casa->gazda.AdaugaRaspunsLaAlerta(2);
        const std::string sters = CodulStergerii(lot);
        const std::vector<Parcat> parcate = sters.empty() ? std::vector<Parcat>{} : ParcateleCodului(casa->gazda.Modelul(), sters);
        const std::string raspuns = fuzz::RuleazaComanda("desen_pdf", lot);
        if (!sters.empty() && !raspuns.empty()) VerificaPunereaInapoi(casa->gazda.Modelul(), parcate);
        casa->VerificaRegulileGazdei();
    }
    casa->VerificaRegulileGazdei();

    while (casa->gazda.NumelePasilor().size() > pasi) VERIFICA(casa->gazda.Anuleaza());
    casa->VerificaCaseiIntoarse();
    return 0;
}
