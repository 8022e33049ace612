/*
 * Answers the settings command: the parameters are resolved to pointers into the table of
 * sections, then each section's own reader writes its object into one reply. All names are
 * resolved before the first reader runs, so one unknown name refuses the whole request with
 * nothing read. When no section is asked for, the reply lists the table itself.
 */
#include "setari/ComandaSetari.hpp"

#include <optional>
#include <vector>

#include "jurnal/Jurnal.hpp"
#include "json/Eroare.hpp"
#include "json/NumeVazut.hpp"
#include "json/Parametri.hpp"
#include "json/Raspuns.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// The sections the parameters name, in their order; none for the listing.
std::vector<const SectiuneSetari*> SectiunileCerute(const comenzi::Parametri& parametri) {
    // A missing `sectiune` and an empty one are the same and fall through to `sectiuni`; a
    // non-empty one wins, and `sectiuni` is not looked at.
    const std::string sectiune = parametri.Text("sectiune").value_or("");
    if (!sectiune.empty()) {
        const SectiuneSetari* gasita = GasesteSectiunea(sectiune);
        if (gasita != nullptr) return {gasita};
        // The name is told back only when it shows as itself.
        if (std::string refuz = comenzi::VerificaNumeleVazut("sectiune", sectiune); !refuz.empty())
            throw comenzi::Eroare(refuz);
        throw comenzi::Eroare("secțiune necunoscută: " + sectiune + "; cunosc: " + EnumeraSectiunile());
    }
    const std::optional<comenzi::ListaJson> nume = parametri.Lista("sectiuni");
    if (!nume) return {};
    // Counted before any name is read: one section may walk the whole model.
    if (nume->Marime() > kMaximSectiuniCitite)
        throw comenzi::Eroare("cel mult " + std::to_string(kMaximSectiuniCitite) + " de secțiuni o dată");
    std::vector<const SectiuneSetari*> cerute;
    for (std::size_t i = 0; i < nume->Marime(); ++i) {
        // An item that gives no text is refused in the same words as an unknown name.
        const std::optional<std::string> numele = nume->Text(i);
        const SectiuneSetari* gasita = numele ? GasesteSectiunea(*numele) : nullptr;
        if (gasita == nullptr) throw comenzi::Eroare("secțiune necunoscută; cunosc: " + EnumeraSectiunile());
        cerute.push_back(gasita);
    }
    return cerute;
}

}  // namespace

std::string ComandaSetari(const std::string& parametri) {
    const comenzi::Parametri citite(parametri, comenzi::Citire::Ingaduitoare);
    const std::vector<const SectiuneSetari*> cerute = SectiunileCerute(citite);
    comenzi::Raspuns raspuns;
    // An empty `sectiuni` array lands here too and gives the listing, as if nothing had been
    // asked.
    if (cerute.empty()) {
        raspuns.Obiect("sectiuni", [](comenzi::Raspuns& lista) {
            for (const SectiuneSetari& sectiune : SectiuniSetari) lista.Text(sectiune.nume, sectiune.descriere);
        });
    }
    for (const SectiuneSetari* sectiune : cerute) {
        raspuns.Obiect(sectiune->nume, sectiune->citeste);
        // Logged after the read, so a section whose reader throws leaves no line.
        legatura::ScrieInJurnal("setari: citit " + std::string(sectiune->nume));
    }
    return raspuns.Bool("preferintele_se_scriu", true).Gata();
}

}  // namespace setari
