#pragma once
// The dialog library's palettes in the host: the palettes add-ons registered (with their control callback),
// the palettes made and not destroyed, the place and size the host remembers for each palette's GUID from
// one showing to the next, and the pages the host's browser items can show, by address.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Api/Elemente.hpp"
#include "Api/Palete.hpp"
#include "Api/Resurse.hpp"
#include "Simulata/Ferestre/PaginaWeb.hpp"

namespace simulata {

struct PaletaInregistrata {
    std::int32_t referinta = 0;
    APIPaletteControlCallBackProc* tratare = nullptr;
    int fanioane = 0;
    API_Guid guid;
};

struct ElementDePaleta {
    FelElementDialog fel = FelElementDialog::TextStatic;
    int latime = 0;
    int inaltime = 0;
    std::unique_ptr<PaginaWeb> pagina;  // browser items only
};

// A palette an add-on made and has not destroyed.
struct PaletaVie {
    short resursa = 0;
    std::string nume;
    GS::UniString titlu;
    API_Guid guid;
    DGTratarePaleta tratare;
    DGStarePaleta stare;
    int mutari_deschise = 0;  // item moves begun and not ended
    std::vector<ElementDePaleta> elemente;  // item 1 first

    ElementDePaleta* Element(short element);
    PaginaWeb* Pagina(short element);
};

class Palete {
public:
    static constexpr int kLatimeEcran = 1920;
    static constexpr int kInaltimeEcran = 1080;

    std::vector<PaletaInregistrata> inregistrate;

    // A palette made from the resource, with the client size the host remembers for its GUID, else the
    // resource's; hidden and floating. Its number, never 0.
    short Creeaza(const ResursaDialog& resursa, const API_Guid& guid, const DGTratarePaleta& tratare,
                  const PaginaWeb::CheamaAddOnul& cheama);
    PaletaVie* Gaseste(short id);
    // The page of a palette's browser item; null when there is no such palette or item.
    PaginaWeb* PaginaDin(short paleta, short element);
    // The live palette made from this resource: the record (null when none) or its number (0 when none).
    PaletaVie* DinResursa(short resursa);
    short NumarulDinResursa(short resursa) const;
    // The palette goes; the host remembers its client size for its GUID.
    void Distruge(short id);
    std::map<short, PaletaVie>& Vii() { return vii_; }
    const std::map<short, PaletaVie>& Vii() const { return vii_; }

    void Aminteste(const API_Guid& guid, int latime, int inaltime) { amintite_[guid] = {latime, inaltime}; }
    void PunePagina(const std::string& adresa, std::string html) { pagini_[adresa] = std::move(html); }
    const std::string* Pagina(const std::string& adresa) const;

    // The add-on went: its registrations and palettes go with it.
    void Goleste();

private:
    std::map<short, PaletaVie> vii_;
    short ultimul_id_ = 0;
    std::map<API_Guid, std::pair<int, int>> amintite_;
    std::map<std::string, std::string> pagini_;
};

}  // namespace simulata
