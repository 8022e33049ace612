/*
 * Holds the list of known change types, the plan functions and a helper that shortens text taken
 * from JSON. The plan functions keep no state: the check refuses every batch, the step count does
 * nothing, and the summary and stop report that nothing was active.
 */
#include "baza/PlanAprobat.hpp"

#include <algorithm>

#include "text/Text.hpp"

namespace modelare {

// "sterge" is left out on purpose of the 61 entries; EsteTipCunoscut tests it separately.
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

// Approving plans is not built yet, so no plan is ever active.
bool VerificaInPlan(const std::string&, const std::vector<std::string>&, const std::vector<short>&,
                    std::string& motiv) {
    // The arguments are ignored, so each caller gets this same reason, even for an empty batch.
    motiv = "planul nu mai e activ";
    return false;
}

void NumaraPasulInPlan(const std::string&, std::int32_t) {}

std::string RezumaPlanulActiv() { return {}; }

bool OprestePlanul() { return false; }

std::string TaieTextul(const rapidjson::Value& obiect, std::string_view cheie, std::size_t maxim) {
    if (!obiect.IsObject()) return {};
    // StringRef borrows the key's bytes with their length, so `cheie` needs no terminating zero.
    const auto membru = obiect.FindMember(rapidjson::Value(rapidjson::StringRef(cheie.data(), cheie.size())));
    if (membru == obiect.MemberEnd() || !membru->value.IsString()) return {};
    std::string text(membru->value.GetString(), membru->value.GetStringLength());
    // Cut at a character boundary, so the text stays valid UTF-8.
    if (text.size() > maxim) text = platforma::TaieUtf8(text, maxim) + "…";
    // The mark is added after the cut, so a shortened text can exceed `maxim` by the bytes of "…".
    return text;
}

}  // namespace modelare
