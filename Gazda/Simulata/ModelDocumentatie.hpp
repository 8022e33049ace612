#pragma once
// The project's documentation as the stand-in host keeps it in the model: the databases that are not the floor
// plan (sections, elevations, interior elevations, details, worksheets, layouts and their masters), and the View
// Map's saved views in folders. The Project Map is not kept: the host makes it from the stories and these
// databases whenever it is asked.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Api/Ferestre.hpp"
#include "Api/GS/Guid.hpp"
#include "Api/GS/UniString.hpp"

namespace simulata {

// One database of the documentation. Its elements are those of the model whose `baza` is its number.
struct BazaDocumentatie {
    API_WindowTypeID tip = APIWind_DetailID;  // section, elevation, interior elevation, detail, worksheet,
                                              // layout or master layout
    GS::Guid guid;
    int numar = 2;  // its element store's number, after the floor plan's 1
    GS::UniString nume, ref, titlu;
    GS::Guid master;                            // layouts: their master layout
    double latime_mm = 0.0, inaltime_mm = 0.0;  // layouts and masters: the sheet
    // Layouts and masters: the margins in millimetres, left, top, right, bottom.
    std::array<double, 4> margini_mm{};
    // Layouts: the sheet carries its own number (its `ref`) instead of the one the book gives it.
    bool numar_propriu = false;
    std::optional<double> scara;                // the N of 1:N its drawing is made at; none when it has none
    friend bool operator==(const BazaDocumentatie&, const BazaDocumentatie&) = default;
};

// What a saved view keeps of its settings. A named setting absent is not saved with the view; present but
// empty, the view keeps its own instead of a named one.
struct SetariVederiiSalvate {
    int scara = 0;  // the N of 1:N; 0 when the view does not save its scale
    std::optional<std::string> straturi, creioane, optiuni, cote;  // UTF-8 names
    GS::Guid filtru;            // the renovation filter, nil for none
    GS::UniString suprascrieri;  // the graphic override combination, empty for none
    friend bool operator==(const SetariVederiiSalvate&, const SetariVederiiSalvate&) = default;
};

// One item of the View Map: a folder (navigator kind 24) with items under it, or a saved view of a story, of a
// database or of the 3D window.
struct ItemViewMap {
    GS::Guid guid;
    int tip = 24;  // the host's navigator item kind
    GS::UniString nume;
    std::string id;  // the ID the user gives the view
    short etaj = 0;  // story views
    GS::Guid baza;   // views of a database: its GUID
    SetariVederiiSalvate setari;
    std::vector<ItemViewMap> copii;
    friend bool operator==(const ItemViewMap&, const ItemViewMap&) = default;
};

// A graphic override combination: its rules, by GUID, in the order they apply.
struct CombinatieSuprascrieri {
    GS::Guid guid;
    GS::UniString nume;
    std::vector<GS::Guid> reguli;
    friend bool operator==(const CombinatieSuprascrieri&, const CombinatieSuprascrieri&) = default;
};

// A graphic override rule: the style it gives and the criterion that picks the elements, in the host's own words,
// and the group that keeps it (nil: none).
struct RegulaSuprascriere {
    GS::Guid guid;
    GS::UniString nume;
    GS::Guid grup;
    GS::UniString stil, criteriu;
    friend bool operator==(const RegulaSuprascriere&, const RegulaSuprascriere&) = default;
};

struct GrupReguli {
    GS::Guid guid;
    GS::UniString nume;
    friend bool operator==(const GrupReguli&, const GrupReguli&) = default;
};

struct Documentatie {
    std::vector<BazaDocumentatie> baze;  // in the navigator's order
    std::vector<ItemViewMap> view_map;   // the View Map root's children
    // The renovation filters' names by GUID, in the host's order, and the active one (nil: none named).
    std::vector<std::pair<GS::Guid, GS::UniString>> filtre_renovare;
    GS::Guid filtru_activ;
    // The model view option combinations, in index order (the first is index 1), the active one's index (0:
    // none) and the one option of those in force the host shows: zone stamps hidden.
    std::vector<GS::UniString> combinatii_vedere;
    short combinatie_activa = 0;
    bool stampile_ascunse = false;
    // The dimension styles, in index order (the first is index 1).
    std::vector<GS::UniString> stiluri_cote;
    // The graphic override combinations, rules and rule groups, each in the host's order.
    std::vector<CombinatieSuprascrieri> suprascrieri;
    std::vector<RegulaSuprascriere> reguli_suprascriere;
    std::vector<GrupReguli> grupuri_reguli;
    // The floor plan's scale, the N of 1:N (not kept in the project file: 1:100 unless a test sets another, a
    // fraction or none).
    std::optional<double> scara_plan = 100.0;
    friend bool operator==(const Documentatie&, const Documentatie&) = default;
};

// The database of that GUID, or null.
const BazaDocumentatie* CautaBaza(const Documentatie& documentatie, const GS::Guid& guid);
// The database of that element store's number, or null (the floor plan's is no documentation database).
const BazaDocumentatie* CautaBazaDupaNumar(const Documentatie& documentatie, int numar);

}  // namespace simulata
