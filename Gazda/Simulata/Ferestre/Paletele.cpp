/*
 * Holds the live palettes by number, along with the client sizes and page texts that outlast them.
 * Creeaza copies a resource into a record and gives each browser item its own page; Distruge saves
 * the size under the GUID, where the next Creeaza finds it. The pages fetch their HTML through a
 * pointer to this Palete, so it must stay at its address while they live.
 */
#include "Simulata/Ferestre/Paletele.hpp"

#include "Simulata/Ferestre/NumereLibere.hpp"

namespace simulata {

// Items count from 1: with three items, 3 gives index 2, while 0 and 4 give null.
ElementDePaleta* PaletaVie::Element(short element) {
    if (element < 1 || static_cast<std::size_t>(element) > elemente.size()) return nullptr;
    return &elemente[static_cast<std::size_t>(element) - 1];
}

PaginaWeb* PaletaVie::Pagina(short element) {
    ElementDePaleta* gasit = Element(element);
    return gasit == nullptr ? nullptr : gasit->pagina.get();
}

short Palete::Creeaza(const ResursaDialog& resursa, const API_Guid& guid, const DGTratarePaleta& tratare,
                      const PaginaWeb::CheamaAddOnul& cheama) {
    const short id = UrmatorulNumarLiber(vii_, ultimul_id_, kPrimaPaleta, kUltimaPaleta);

    PaletaVie paleta;
    paleta.resursa = resursa.id;
    paleta.nume = resursa.nume != nullptr ? resursa.nume : "";
    paleta.titlu = GS::UniString::DinUtf8(resursa.titlu != nullptr ? resursa.titlu : "");
    paleta.guid = guid;
    paleta.tratare = tratare;
    paleta.stare.x = resursa.x;
    paleta.stare.y = resursa.y;
    paleta.stare.latime = resursa.latime;
    paleta.stare.inaltime = resursa.inaltime;
    // Only the size is remembered; the position still comes from the resource.
    if (const auto amintita = amintite_.find(guid); amintita != amintite_.end()) {
        paleta.stare.latime = amintita->second.first;
        paleta.stare.inaltime = amintita->second.second;
    }
    for (const auto& element : resursa.elemente) {
        ElementDePaleta nou{element.fel, element.latime, element.inaltime, nullptr};
        if (element.fel == FelElementDialog::Browser) {
            // Looked up anew at each load, so a page text added or replaced after the palette was
            // made is still found.
            nou.pagina = std::make_unique<PaginaWeb>([this](const std::string& adresa) { return Pagina(adresa); },
                                                     cheama);
        }
        paleta.elemente.push_back(std::move(nou));
    }
    vii_.emplace(id, std::move(paleta));
    return id;
}

PaletaVie* Palete::Gaseste(short id) {
    const auto gasit = vii_.find(id);
    return gasit == vii_.end() ? nullptr : &gasit->second;
}

PaginaWeb* Palete::PaginaDin(short paleta, short element) {
    PaletaVie* vie = Gaseste(paleta);
    return vie == nullptr ? nullptr : vie->Pagina(element);
}

// If several palettes share the resource, the lowest number wins, as the map is ordered by it.
PaletaVie* Palete::DinResursa(short resursa) {
    for (auto& [id, paleta] : vii_) {
        if (paleta.resursa == resursa) return &paleta;
    }
    return nullptr;
}

short Palete::NumarulDinResursa(short resursa) const {
    for (const auto& [id, paleta] : vii_) {
        if (paleta.resursa == resursa) return id;
    }
    return 0;
}

void Palete::Distruge(short id) {
    const auto gasit = vii_.find(id);
    if (gasit == vii_.end()) return;
    Aminteste(gasit->second.guid, gasit->second.stare.latime, gasit->second.stare.inaltime);
    vii_.erase(gasit);
}

const std::string* Palete::Pagina(const std::string& adresa) const {
    const auto gasit = pagini_.find(adresa);
    return gasit == pagini_.end() ? nullptr : &gasit->second;
}

// Unlike Distruge, this saves no sizes; those already remembered and the page texts stay.
void Palete::Goleste() {
    inregistrate.clear();
    vii_.clear();
}

}  // namespace simulata
