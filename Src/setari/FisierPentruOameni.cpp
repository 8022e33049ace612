/*
 * Holds the checks made before a file is written for people: its name, its folder, and whether
 * something already stands at the target. Refusals travel as text, empty when the check passes, so
 * a caller can show them as they are. Nothing here creates, changes or removes a file.
 */
#include "setari/FisierPentruOameni.hpp"

#include <algorithm>

#include "json/CitireOperatie.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"
#include "setari/CiteazaText.hpp"
#include "json/NumeVazut.hpp"

namespace setari {

namespace {

constexpr std::size_t kNumeMaxim = 120;

// What every refusal of the name begins with when the request gave it.
constexpr std::string_view kNumeleCererii = "`nume`";

// A refusal of the request's `nume` as it reads of a name from `sursa`: the project's file name is named as the
// user knows it.
std::string NumitDupaSursa(std::string refuz, SursaNumelui sursa) {
    // Only a leading `nume` is replaced; a refusal that begins otherwise passes unchanged, so the
    // texts built here must keep that beginning.
    if (sursa == SursaNumelui::Proiectul && refuz.starts_with(kNumeleCererii))
        refuz.replace(0, kNumeleCererii.size(), "numele fișierului proiectului");
    return refuz;
}

// An empty path counts as nothing there, without asking the system.
bool ExistaUtf8(const std::string& cale) { return !cale.empty() && platforma::Exista(platforma::Utf16DinUtf8(cale)); }

}  // namespace

void CitesteFisierulCerut(comenzi::CitireOperatie& citire, FisierCerut& fisier) {
    citire.NumeOptional("nume", fisier.nume).NumeOptional("unde", fisier.unde);
    fisier.suprascrie = citire.EsteAdevarat("suprascrie");
}

bool EsteNumeDeFisierBun(std::string_view nume) {
    // The limit is in bytes, not letters: "ș" takes two in UTF-8, so sixty of them fill it.
    if (nume.size() > kNumeMaxim || nume.find_first_of("\\/:*?\"<>|") != std::string_view::npos) return false;
    // The cast is needed where char is signed: the bytes of a letter such as "ă" would be negative
    // and be taken for control characters.
    if (std::any_of(nume.begin(), nume.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return false;
    return nume.empty() || !platforma::EsteNumeDeDispozitiv(platforma::Utf16DinUtf8(nume));
}

std::string NumeDeFisierGresit(SursaNumelui sursa) {
    return NumitDupaSursa("`nume` nu poate avea \\ / : * ? \" < > | (e un nume de fișier)", sursa);
}

std::string VerificaNumeleFisierului(std::string_view nume, SursaNumelui sursa) {
    if (std::string refuz = comenzi::VerificaNumeleVazut("nume", nume); !refuz.empty())
        return NumitDupaSursa(std::move(refuz), sursa);
    return EsteNumeDeFisierBun(nume) ? "" : NumeDeFisierGresit(sursa);
}

std::string StabilesteDosarul(const std::string& cerut, const std::string& implicit, std::string& dosar) {
    std::string unde = cerut.empty() ? implicit : cerut;
    // The order matters: a share or a relative path is refused by its form, before the system is
    // asked whether it exists. `dosar` is written only once all three tests pass.
    if (unde.empty() || !platforma::EsteCaleAbsolutaLocala(platforma::Utf16DinUtf8(unde)) || !ExistaUtf8(unde))
        return "folderul " + CiteazaCalea(unde) + " nu există";
    dosar = std::move(unde);
    return {};
}

std::string VerificaSuprascrierea(bool suprascrie, const std::string& tinta) {
    if (!ExistaUtf8(tinta) || suprascrie) return {};
    return "există deja " + CiteazaCalea(tinta) + ": alt `nume` sau `suprascrie`: true (cu acordul omului)";
}

std::string NotaDeSuprascriere(const std::string& tinta) {
    return ExistaUtf8(tinta) ? " (înlocuiește fișierul existent)" : "";
}

}  // namespace setari
