/*
 * Groups the stories' names by a key that look-alikes share, and refuses a name that meets another
 * story's under the same key without being equal to it.
 */
#include "setari/NumeleEtajelor.hpp"

#include "json/NumeVazut.hpp"
#include "model/CheiaNumelui.hpp"
#include "setari/CiteazaText.hpp"

namespace setari {

NumeleEtajelor::NumeleEtajelor(const std::vector<EtajCitit>& etaje) {
    for (const EtajCitit& etaj : etaje) Pune(etaj.index, etaj.nume);
}

void NumeleEtajelor::Pune(short index, std::string nume) {
    // The key is computed before the name is moved away: since C++17 the object of a call is
    // evaluated before its arguments.
    dupa_cheie_[CheiaNumeluiUtf8(nume)].push_back({index, std::move(nume)});
}

std::string NumeleEtajelor::Verifica(std::string_view membru, const std::string& nume, const EtajCitit* propriu) const {
    if (propriu != nullptr && propriu->nume == nume) return "";
    if (std::string refuz = comenzi::VerificaCaractereleNumelui(membru, nume); !refuz.empty()) return refuz;
    const auto gasite = dupa_cheie_.find(CheiaNumeluiUtf8(nume));
    if (gasite == dupa_cheie_.end()) return "";
    // Another story of this exact name allows it; a look-alike refuses it, naming the first in the stories' order.
    const Numit* asemanator = nullptr;
    for (const Numit& numit : gasite->second) {
        // On a rename the story's own old name does not count against it, so "Etaj 1" may become
        // "ETAJ 1".
        if (propriu != nullptr && numit.index == propriu->index) continue;
        // An equal name allows it even after a look-alike was met, so the refusal has to wait for
        // the end of the list.
        if (numit.nume == nume) return "";
        if (asemanator == nullptr) asemanator = &numit;
    }
    if (asemanator == nullptr) return "";
    return "`" + std::string(membru) + "` seamănă cu numele etajului " + std::to_string(asemanator->index) + " " +
           CiteazaNumele(asemanator->nume) + ": dă-l exact, sau alt nume";
}

std::string VerificaNumeleEtajului(std::string_view membru, const std::string& nume, const std::vector<EtajCitit>& etaje,
                                   std::optional<short> propriu) {
    // Stays null for a new story and for an index not found among `etaje`; the name is then
    // checked against all of them.
    const EtajCitit* al_lui = nullptr;
    if (propriu)
        for (const EtajCitit& etaj : etaje)
            if (etaj.index == *propriu) al_lui = &etaj;
    return NumeleEtajelor(etaje).Verifica(membru, nume, al_lui);
}

}  // namespace setari
