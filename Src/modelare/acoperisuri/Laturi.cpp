/*
 * Turns the JSON lists `laturi` and `frontoane` into one ordered list of edge requests, and puts
 * such requests into words for the user. Reading and judging are separate steps: the first keeps
 * each list's entry count and refusal without telling either, so a caller can look up the roof in
 * between. The second compares the counts with the roof's edges and picks the refusal to tell. A
 * caller that already knows the number of edges does both in one call.
 */
#include "modelare/acoperisuri/Laturi.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "json/CitireOperatie.hpp"
#include "model/FormateazaNumar.hpp"

namespace modelare {

namespace {

// An edge as named in a request: a JSON integer above 0, or one of the four sides exactly as written.
bool CitesteNumeleLaturii(comenzi::CitireOperatie& valoare, CerereLatura& cerere) {
    if (valoare.EsteIntreg()) {
        std::int64_t numar = 0;
        valoare.Intreg(numar, {});
        // Checked on 64 bits before the narrowing: 4294967297 would otherwise become 1 and name
        // the first edge. Zero is refused because a request counts as numbered only when its
        // number is above 0.
        if (numar <= 0 || numar > INT32_MAX) return false;
        cerere.numar = static_cast<std::int32_t>(numar);
        return true;
    }
    std::string text;
    if (!valoare.EsteText() || !valoare.Text(text, {}).Refuz().empty()) return false;
    if (text != "nord" && text != "sud" && text != "est" && text != "vest") return false;
    cerere.latura = std::move(text);
    return true;
}

// One entry of `laturi`.
std::string CitesteCerereaLaturii(comenzi::CitireOperatie& citire, CerereLatura& cerere) {
    citire.Membru("latura",
                  "fiecare element din `laturi` are `latura`: numărul laturii (1 = de la primul punct) sau "
                  "nord / sud / est / vest",
                  [&](comenzi::CitireOperatie& numele) -> std::string {
                      if (CitesteNumeleLaturii(numele, cerere)) return "";
                      return "`latura` e un număr (1 = de la primul punct al conturului) sau nord / sud / est / vest";
                  });
    citire.Bool("fronton", cerere.fronton);
    constexpr std::string_view kPanta = "`panta_grade` pe latură e între 0 și 80";
    citire.NumarDat("panta_grade", cerere.panta, kPanta, &cerere.cu_panta);
    // Both ends are excluded: 0 and 80 are refused, 0.5 and 79.9 pass.
    if (cerere.cu_panta && !(cerere.panta > 0.0 && cerere.panta < 80.0)) citire.Refuza(kPanta);
    citire.NumarDat("streasina", cerere.streasina, 0.0, 3.0, "`streasina` pe latură e în metri, între 0 și 3",
                    &cerere.cu_streasina);
    // A refusal already held by the reader is left there for the caller to check, so the sentence
    // below does not replace it.
    if (!citire.Refuz().empty()) return {};
    // An explicit `fronton` of false counts as nothing asked: edge 2 with only that is refused.
    if (!cerere.fronton && !cerere.cu_panta && !cerere.cu_streasina)
        return "pe fiecare latură dai `panta_grade`, `fronton` sau `streasina`";
    return {};
}

}  // namespace

// Each list has its own reader, so a refusal in the first does not stop the second from being
// read. Both fill the same vector, `laturi` first, and AplicaLaturile applies requests in that
// order: edge 2 given a slope in `laturi` and named again in `frontoane` ends as a gable.
LaturiCerute CitesteLaturileCerute(const rapidjson::Value& operatie) {
    static_assert(kCelMulteLaturiCerute == 2000, "the sentences below name the bound");
    constexpr std::string_view kPreaMulteLaturi = "`laturi` are cel mult 2000 de intrări";
    constexpr std::string_view kPreaMulteFrontoane = "`frontoane` are cel mult 2000 de intrări";
    LaturiCerute cerute;
    comenzi::CitireOperatie laturi(operatie);
    cerute.laturi.intrari = laturi.Intrari("laturi");
    laturi.Lista("laturi",
                 {.maxim = kCelMulteLaturiCerute,
                  .forma = "`laturi` = [{\"latura\": 2 | \"est\", \"panta_grade\": 45 | \"fronton\": true, "
                           "\"streasina\": 0.6}]",
                  .prea_multe = kPreaMulteLaturi},
                 [&](comenzi::CitireOperatie& intrare) {
                     CerereLatura cerere;
                     std::string eroare = CitesteCerereaLaturii(intrare, cerere);
                     // A refusal can come back as the returned text or stay in the reader, so both
                     // must be empty before the request is kept.
                     if (eroare.empty() && intrare.Refuz().empty()) cerute.cereri.push_back(cerere);
                     return eroare;
                 });
    cerute.laturi.refuz = laturi.Refuz();
    constexpr std::string_view kFrontoane = "`frontoane` = [\"est\", \"vest\"] sau numerele laturilor";
    comenzi::CitireOperatie frontoane(operatie);
    cerute.frontoane.intrari = frontoane.Intrari("frontoane");
    const comenzi::RegulaListei regula_frontoanelor = {
        .maxim = kCelMulteLaturiCerute, .forma = kFrontoane, .prea_multe = kPreaMulteFrontoane};
    frontoane.Lista("frontoane", regula_frontoanelor, [&](comenzi::CitireOperatie& intrare) -> std::string {
        CerereLatura cerere;
        if (!CitesteNumeleLaturii(intrare, cerere)) return std::string(kFrontoane);
        cerere.fronton = true;
        cerute.cereri.push_back(cerere);
        return "";
    });
    cerute.frontoane.refuz = frontoane.Refuz();
    return cerute;
}

// The order is count, then refusal, for `laturi` and afterwards for `frontoane`. With 4 edges, 5
// entries are refused for their number even if one is also malformed; exactly 4 pass. Requests are
// appended only after both lists pass, so a refusal leaves `cereri` as it was.
std::string LimiteazaLaturile(const LaturiCerute& cerute, std::size_t laturi_acoperis, std::vector<CerereLatura>& cereri) {
    for (const auto& [nume, lista] : {std::pair{"laturi", &cerute.laturi}, std::pair{"frontoane", &cerute.frontoane}}) {
        if (lista->intrari > laturi_acoperis)
            return "`" + std::string(nume) + "` are mai multe intrări decât laturi acoperișul (" +
                   std::to_string(laturi_acoperis) + ")";
        if (!lista->refuz.empty()) return lista->refuz;
    }
    cereri.insert(cereri.end(), cerute.cereri.begin(), cerute.cereri.end());
    return "";
}

std::string CitesteLaturile(const rapidjson::Value& operatie, std::size_t laturi_acoperis,
                            std::vector<CerereLatura>& cereri) {
    return LimiteazaLaturile(CitesteLaturileCerute(operatie), laturi_acoperis, cereri);
}

// Two gables, one by number and one by side, give "latura 2: fronton; latura de est: fronton". An
// empty list gives an empty text.
std::string DescrieLaturile(const std::vector<CerereLatura>& cereri) {
    std::string text;
    for (const CerereLatura& c : cereri) {
        if (!text.empty()) text += "; ";
        text += c.numar >= 1 ? "latura " + std::to_string(c.numar) : "latura de " + c.latura;
        text += ": ";
        std::string detalii;
        const auto adauga = [&detalii](const std::string& parte) {
            if (!detalii.empty()) detalii += ", ";
            detalii += parte;
        };
        if (c.fronton) adauga("fronton");
        if (c.cu_panta) adauga("pantă " + FormateazaNumar(c.panta) + "°");
        if (c.cu_streasina) adauga("streașină " + FormateazaNumar(c.streasina) + " m");
        text += detalii;
    }
    return text;
}

}  // namespace modelare
