#include "legatura/Instalare.hpp"

#include <atomic>
#include <chrono>

#include "jurnal/Jurnal.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "platforma/Administrator.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"

namespace legatura {

namespace {

std::atomic<const platforma::TextLat*> calea_de_proba{nullptr};

constexpr std::chrono::milliseconds kAsteptareAdministrator{120000};

std::string Cod(std::uint32_t cod) { return " (cod " + std::to_string(cod) + ")"; }

// The add-on's folder is protected: a helper program of the add-on, started with administrator rights and
// its arguments as a list, checks the temporary copy's fingerprint itself and only then makes the moves.
std::string InstaleazaCaAdministrator(std::string_view octeti, const std::string& amprenta,
                                      const platforma::TextLat& addon) {
    const platforma::TextLat dosar =
        platforma::UnesteCai(platforma::AflaDosarSpecial(static_cast<int>(platforma::FelDosarSpecial::Temporar)),
                             u"KERVO-actualizare");
    platforma::CreeazaDosar(dosar);
    const platforma::TextLat temporar = platforma::UnesteCai(dosar, u"KERVO.apx");
    if (!platforma::ScrieFisier(temporar, octeti)) return "fisierul nou nu s-a putut scrie nici in dosarul temporar";

    const platforma::TextLat ajutator =
        platforma::UnesteCai(platforma::AflaDosarulParinte(addon), kAjutatorulActualizarii);
    const auto rulare = platforma::RuleazaCaAdministrator(
        ajutator, {temporar, addon, platforma::Utf16DinUtf8(amprenta)}, kAsteptareAdministrator,
        [] { return oprire.load(); });
    if (rulare == platforma::Administrare::Refuzata) return "omul n-a dat drepturile de administrator (sau Windows le-a refuzat)";

    std::string pus;
    if (!platforma::CitesteFisier(addon, pus) || platforma::CalculeazaAmprentaHex(pus) != amprenta) {
        return "mutarea cu drepturi de administrator n-a pus fisierul nou in loc";
    }
    ScrieInJurnal("actualizare: pusa cu drepturi de administrator");
    return {};
}

}  // namespace

const platforma::TextLat* FolosesteCaleaAddOnului(const platforma::TextLat* cale) {
    return calea_de_proba.exchange(cale);
}

platforma::TextLat CaleaAddOnului() {
    const platforma::TextLat* proba = calea_de_proba.load();
    return proba != nullptr ? *proba : platforma::AflaCaleaAddOnului();
}

std::string AflaDosarulAddOnului() {
    const platforma::TextLat addon = CaleaAddOnului();
    const platforma::TextLat dosar = platforma::AflaDosarulParinte(addon);
    return platforma::Utf8DinUtf16(dosar.empty() ? addon : dosar);
}

std::string InstaleazaActualizarea(std::string_view octeti, const std::string& amprenta) {
    if (platforma::CalculeazaAmprentaHex(octeti) != amprenta) return "fisierul descarcat nu are amprenta asteptata";
    const platforma::TextLat addon = CaleaAddOnului();
    if (addon.empty()) return "nu stiu unde e add-on-ul pe disc";
    const platforma::TextLat nou = addon + u".nou";
    const platforma::TextLat vechi = addon + u".vechi";

    if (!platforma::ScrieFisier(nou, octeti)) return InstaleazaCaAdministrator(octeti, amprenta, addon);

    platforma::StergeFisier(vechi);  // left by an earlier update; the host loaded the current file since
    if (!platforma::MutaFisier(addon, vechi, true)) {
        const std::uint32_t cod = platforma::CodulUltimeiErori();
        platforma::StergeFisier(nou);
        return "add-on-ul in uz nu s-a putut redenumi" + Cod(cod);
    }
    if (platforma::MutaFisier(nou, addon, false)) {
        ScrieInJurnal("actualizare: pusa in dosarul add-on-ului, fara drepturi speciale");
        return {};
    }
    const std::uint32_t cod = platforma::CodulUltimeiErori();
    // The running file goes back to its name; a second try when the first fails, since without it the host
    // would find no add-on at its next start.
    if (!platforma::MutaFisier(vechi, addon, false)) platforma::MutaFisier(vechi, addon, false);
    return "versiunea noua nu s-a putut pune in loc" + Cod(cod);
}

}  // namespace legatura
