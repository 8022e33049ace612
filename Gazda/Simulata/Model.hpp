#pragma once
// The stand-in host's model of one open project: what the project file holds and what the host's
// operations read and change. Plain values, so that an undo step can keep a copy of the state before it.
//
// Units are the host's: lengths in metres, angles in radians, coordinates in the plan of the element's
// story (x to the east, y to the north).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Api/Atribute.hpp"
#include "Api/Elemente.hpp"
#include "Api/GS/Guid.hpp"
#include "Api/GS/UniString.hpp"
#include "Simulata/CampuriAtribute.hpp"
#include "Simulata/ModelDocumentatie.hpp"
#include "Simulata/PozitiiGuid.hpp"
#include "Simulata/CampuriTipizate.hpp"
#include "text/Text.hpp"

namespace simulata {

// The bag of the members of an attribute's or an element's "campuri" that none of its typed fields takes
// (CampuriAtribute.hpp, CampuriTipizate.hpp): the text of one JSON object in the
// compact form RapidJSON's writer gives it, or "" when there are none. The host reads nothing from there; they
// are kept only to be saved as the file gave them.
using Campuri = std::string;

struct Etaj {
    short index = 0;
    double nivel = 0.0;  // metres above the project zero
    GS::UniString nume;
    // The top story's own height, 0 when none was set; every other story's height is the distance to the
    // next level (Simulata/ComenziEtaje.hpp).
    double inaltime = 0.0;
    bool linia_in_sectiuni = false;  // its line shows in sections
    // The host's own id of the story, which stays when stories above or below come and go and the index moves;
    // 0 until the open project gives it one (Proiectul::Deschide).
    short id = 0;
    friend bool operator==(const Etaj&, const Etaj&) = default;
};

// One row of Project Info: the label the user sees, the field's key and its value. Fields the project made
// for itself (not the host's own) are `propriu`.
struct CampInfoProiect {
    GS::UniString eticheta;
    GS::UniString cheie;
    GS::UniString valoare;
    bool propriu = false;
    friend bool operator==(const CampInfoProiect&, const CampInfoProiect&) = default;
};

// Where the project stands and when its sun is placed.
struct Locatie {
    double latitudine = 0.0;   // degrees
    double longitudine = 0.0;  // degrees
    double altitudine = 0.0;   // metres
    double nord = 0.0;         // direction of north, radians
    short fus_orar = 0;        // minutes from Greenwich
    bool ora_de_vara = false;
    // Local date and hour of the sun.
    unsigned short an = 2000, luna = 1, zi = 1, ora = 12, minut = 0, secunda = 0;
    friend bool operator==(const Locatie&, const Locatie&) = default;
};

// The project's geo-reference: the projected coordinate system and the survey point.
struct Georeferinta {
    GS::UniString sistem, descriere, datum, datum_vertical, proiectie, zona;
    double x = 0.0, y = 0.0, z = 0.0;           // the survey point in the model, metres
    double est = 0.0, nord = 0.0, cota = 0.0;   // the survey point in the coordinate system
    double abscisa_axei_x = 1.0, ordonata_axei_x = 0.0;  // the model's x axis in the coordinate system
    double scara = 1.0;
    friend bool operator==(const Georeferinta&, const Georeferinta&) = default;
};

// What a project file holds: a solo project, an archive with its library, or a template new projects start from.
enum class FelFisierProiect { Proiect, Arhiva, Sablon };

// The host's own version, the newest file version it reads.
inline constexpr int kVersiuneaGazdei = 28;

struct Proiect {
    platforma::TextLat cale;  // the project file; empty for a project never saved
    GS::UniString nume;       // the file's name without its extension; empty for a project never saved
    std::vector<CampInfoProiect> info;  // in the host's order
    Locatie locatie;
    Georeferinta georeferinta;
    // A Teamwork project: the user changes only the elements they reserved (Element::rezervat).
    bool teamwork = false;
    // The kind of file it was saved as, and the host version that wrote it.
    FelFisierProiect fel = FelFisierProiect::Proiect;
    int versiune_archicad = kVersiuneaGazdei;
    friend bool operator==(const Proiect&, const Proiect&) = default;
};

// The host's attribute types, listed once: the host's number, the stand-in's name and the word of its group in the
// project file's "atribute", in the order of the numbers. Every table of attribute types is made from this list;
// each type's descriptor (Atribute/Tipuri/DescriptorAtribut.hpp) is named from it.
#define KERVO_TIPURI_ATRIBUTE(X)                                  \
    X(API_LayerID, Strat, "straturi")                             \
    X(API_LinetypeID, Linie, "linii")                             \
    X(API_FilltypeID, Hasura, "hasuri")                           \
    X(API_CompWallID, Compozit, "compozite")                      \
    X(API_MaterialID, Suprafata, "suprafete")                     \
    X(API_LayerCombID, CombinatieStraturi, "combinatii_straturi") \
    X(API_ZoneCatID, CategorieZona, "categorii_zone")             \
    X(API_ProfileID, Profil, "profile")                           \
    X(API_PenTableID, SetCreioane, "creioane")                    \
    X(API_BuildingMaterialID, Material, "materiale")

// Attribute types, by the host's numbers.
enum class TipAtribut : short {
#define KERVO_TIP_ATRIBUT(gazda, nume, cuvant) nume = gazda,
    KERVO_TIPURI_ATRIBUTE(KERVO_TIP_ATRIBUT)
#undef KERVO_TIP_ATRIBUT
};

// Flag bits of a layer, by the host's numbers.
enum class FanionStrat : std::uint32_t { Ascuns = 0x0001, Blocat = 0x0002, Wireframe = 0x0010, Xref = 0x0020 };

// An attribute's flags, as the host's bits; what a bit means depends on the attribute's type (layers: FanionStrat).
struct FanioaneAtribut {
    std::uint32_t biti = 0;
    bool Are(FanionStrat fanion) const { return (biti & static_cast<std::uint32_t>(fanion)) != 0; }
    friend bool operator==(const FanioaneAtribut&, const FanioaneAtribut&) = default;
};

// The host's own layer (api::kStratulGazdei) is named with one control character.

// One attribute. Its index is unique within its type and starts at 1; its name is unique within its type
// ignoring letter case. What only some types have (pens, skins, colours, ...) goes in its type's typed fields,
// and what none of them takes in `campuri`.
struct Atribut {
    TipAtribut tip = TipAtribut::Strat;
    int index = 0;
    GS::UniString nume;
    FanioaneAtribut flaguri;
    CampuriAtribut tipizate;  // the type's fields (CampuriAtribute.hpp)
    Campuri campuri;
    // The host's own GUID of the attribute, made with it and kept through renames and changes; null for one read
    // from a file that gives none, until the open project gives it one (Proiectul::Deschide).
    GS::Guid guid;
    friend bool operator==(const Atribut&, const Atribut&) = default;
};

// Element types by the stand-in's Romanian names, from the host's list: each is the host's number.
enum class TipElement : short {
#define KERVO_TIP_ELEMENT(gazda, numar, nume, cuvant) nume = gazda,
    KERVO_TIPURI_ELEMENTE(KERVO_TIP_ELEMENT)
#undef KERVO_TIP_ELEMENT
};

// Renovation status, by the host's numbers; 0 is no status.
enum class Renovare : short { Nedefinita = 0, Existent = 1, Nou = 2, Demolat = 3 };

// How a wall, slab, roof or shell is built, by the host's numbers.
enum class Structura : short { Material = 0, Compozit = 1, Profil = 2 };

// A database of the project, by the host's number: the floor plan's first; sections, details, worksheets and
// layouts get databases of their own, numbered after it.
enum class IdBaza : int { Plan = 1 };

// One element: a typed header that every element has, typed geometry that the host's operations read and
// change, its kind's typed fields and the common ones, and what no field takes in `campuri`. Each kind uses the
// fields its comment names; the others stay at their defaults.
struct Element {
    TipElement tip = TipElement::Perete;
    GS::Guid guid;
    IdBaza baza = IdBaza::Plan;  // the database that holds it
    short etaj = 0;        // its story's index
    int strat = api::kStratulGazdei;
    Renovare renovare = Renovare::Nedefinita;
    GS::Guid proprietar;  // doors, windows: their wall; an object that belongs to another element: that one
    GS::UniString id;     // the element ID the user gives

    Punct inceput, capat;  // walls: the reference line; beams, lines: the two ends
    Punct pozitie;         // columns, objects, lamps: the insertion point
    // Slabs, roofs, zones, fills, polylines, stairs: the outline, its first point not repeated, and its holes.
    std::vector<Punct> contur;
    std::vector<std::vector<Punct>> goluri;
    double cota = 0.0;      // the base above the story: slabs their top, roofs their pivot line
    double grosime = 0.0;   // walls, slabs, roofs
    double inaltime = 0.0;  // walls, columns, doors, windows, zones, stairs
    double latime = 0.0;    // doors, windows, stairs
    double parapet = 0.0;   // doors, windows: the sill above the wall's base
    double distanta = 0.0;  // doors, windows: from the wall's start to the opening's centre, along the wall
    double panta = 0.0;     // roofs: the pitch of every plane
    double rotire = 0.0;    // objects, lamps, columns
    Structura structura = Structura::Material;  // walls, slabs, roofs, shells
    int material = 0;   // building material index, with Structura::Material
    int compozit = 0;   // composite index, with Structura::Compozit
    GS::UniString nume, numar;  // zones
    int categorie = 0;          // zones: the zone category index
    GS::UniString obiect;       // doors, windows, objects, lamps: the library part's name
    GS::Guid nod;               // hotlinked modules: the hotlink node they show
    CampuriTipizate tipizate;   // the kind's and the common fields (CampuriTipizate.hpp)
    Campuri campuri;
    // Walls, columns: the story their top is linked to, counted from their own (0: none); a link makes the
    // height reach that story's level.
    short legatura_sus = 0;
    // In a Teamwork project: the user reserved the element, so they may change it.
    bool rezervat = false;

    friend bool operator==(const Element&, const Element&) = default;
};

// Who hears of every change of the elements before it is made (an undo step's journal, JurnalPas.hpp).
class AscultatorElemente {
public:
    virtual void Adaugat(const GS::Guid& guid) = 0;
    // Before a write through a pointer from Gaseste: the element as it is.
    virtual void Schimbat(const Element& inainte) = 0;
    virtual void Sters(const Element& inainte, std::size_t pozitie) = 0;

protected:
    ~AscultatorElemente() = default;
};

// Every element of the project, in the order they were made, found by GUID without a search.
class Elemente {
public:
    Elemente() = default;
    // A copy holds the elements only: whoever listened to the original does not hear the copy.
    Elemente(const Elemente& alt) : elemente_(alt.elemente_), pozitii_(alt.pozitii_), revizii_(alt.revizii_) {}
    Elemente(Elemente&& alt) noexcept
        : elemente_(std::move(alt.elemente_)), pozitii_(std::move(alt.pozitii_)), revizii_(alt.revizii_) {
        alt.SchimbateToate();
    }
    Elemente& operator=(const Elemente& alt) {
        elemente_ = alt.elemente_;
        pozitii_ = alt.pozitii_;
        revizii_ = alt.revizii_;
        return *this;
    }
    Elemente& operator=(Elemente&& alt) noexcept {
        elemente_ = std::move(alt.elemente_);
        pozitii_ = std::move(alt.pozitii_);
        revizii_ = alt.revizii_;
        alt.SchimbateToate();
        return *this;
    }
    ~Elemente() = default;

    // Tells `ascultator` (null: no one) of every change from now on.
    void Asculta(AscultatorElemente* ascultator) { ascultator_ = ascultator; }
    // Puts an element back at `pozitie` (at the end when past it), as an undo does; false when its GUID is held.
    bool PuneLa(Element element, std::size_t pozitie);
    // Adds at the end; false when the GUID is nil or already held.
    bool Adauga(Element element);
    // The element, or null. A pointer lasts until the next Adauga or Sterge; its GUID must not be changed.
    const Element* Gaseste(const GS::Guid& guid) const;
    Element* Gaseste(const GS::Guid& guid);
    bool Sterge(const GS::Guid& guid);
    // Room for this many elements, so that a large project is read without moving its elements again and again.
    void Rezerva(std::size_t numar);
    // Removes every element `care` picks, in one pass; how many went.
    template <typename Care>
    std::size_t StergeDaca(Care care) {
        const std::size_t inainte = elemente_.size();
        // The listener hears of the last first, so that putting them back in the reverse order restores the order.
        for (std::size_t i = elemente_.size(); i-- > 0;)
            if (care(elemente_[i])) {
                Schimbat(elemente_[i].tip);
                if (ascultator_ != nullptr) ascultator_->Sters(elemente_[i], i);
            }
        std::erase_if(elemente_, care);
        if (elemente_.size() == inainte) return 0;
        pozitii_.Goleste();
        pozitii_.Rezerva(elemente_.size());
        for (std::size_t i = 0; i < elemente_.size(); ++i) pozitii_.Pune(elemente_[i].guid, i);
        return inainte - elemente_.size();
    }

    // A number that changes whenever an element of kind `tip` is added, removed, put back or reached for writing:
    // equal numbers mean the same elements of that kind, unchanged, so what is worked out from them (the walls a
    // zone is found from) can be kept until it changes. Numbers are never given twice, in any project.
    std::uint64_t Revizia(TipElement tip) const { return revizii_[Locul(tip)]; }

    const std::vector<Element>& Toate() const { return elemente_; }
    std::size_t Numar() const { return elemente_.size(); }
    auto begin() const { return elemente_.begin(); }
    auto end() const { return elemente_.end(); }

    friend bool operator==(const Elemente& a, const Elemente& b) { return a.elemente_ == b.elemente_; }

private:
    static constexpr std::size_t kLocuri = 64;  // above every element type's number
    static std::size_t Locul(TipElement tip) { return static_cast<std::size_t>(tip) % kLocuri; }
    void Schimbat(TipElement tip);
    void SchimbateToate();

    std::vector<Element> elemente_;
    PozitiiGuid pozitii_;
    AscultatorElemente* ascultator_ = nullptr;
    std::array<std::uint64_t, kLocuri> revizii_{};
};

// A hotlink node: the file a hotlinked module shows, as it was linked.
struct NodLegat {
    GS::Guid guid;
    GS::UniString sursa;  // the source file's full path
    GS::UniString nume;
    friend bool operator==(const NodLegat&, const NodLegat&) = default;
};

// --- the working units and the loaded library ---------------------------------------------------------------

// A zone's area reduced under a height: rows of (height in metres, percentage) by rising height.
struct ReducereZona {
    double sub_m = 0.0;
    int procent = 0;
    friend bool operator==(const ReducereZona&, const ReducereZona&) = default;
};

// A percentage, from 0 to 100: kept as a number of its own so that the project file checks its range.
struct Procent {
    int valoare = 0;
    constexpr Procent(int v = 0) : valoare(v) {}
    constexpr operator int() const { return valoare; }
};

// A dimension kind's unit and decimals.
struct UnitateCote {
    int unitate = 2;
    short zecimale = 0;
    friend bool operator==(const UnitateCote&, const UnitateCote&) = default;
};
// The dimensions' units by kind: linear, radial, level, elevation, door and window, sill height, area, angular.
using UnitatiCote = std::array<UnitateCote, 8>;
inline constexpr UnitatiCote kUnitatiCoteImplicite = {{{2, 0}, {2, 0}, {0, 2}, {0, 2}, {2, 0}, {2, 0}, {0, 2}, {0, 2}}};

// The project's preferences, each named once: X(type, member, key in the project file's "preferinte", default),
// in the order the file writes them. The file always holds the working units' first four once it holds
// preferences at all; the others only where the project has its own (not the default), so older files stay as they
// were.
//
// The working units: the length unit by the host's number (0 m, 1 dm, 2 cm, 3 mm, above: imperial), the decimals
// shown for lengths, areas and angles.
#define KERVO_PREFERINTE_MEREU(X)                          \
    X(int, unitate_lungime, "unitate_lungime", 0)         \
    X(short, zecimale_lungime, "zecimale_lungime", 2)     \
    X(short, zecimale_arie, "zecimale_arie", 2)           \
    X(short, zecimale_unghi, "zecimale_unghi", 2)
// The other working units (area: 0 m², 3 cm², 4 mm², ...; volume: 0 m³, 2 l, 3 cm³, 4 mm³, ...; angle: 0 degrees,
// 1 degrees minutes seconds, 2 grads, 3 radians) and the volumes' decimals. The calculation units: length, area and
// volume with their decimals, and whether the calculations use the values as displayed. The dimensions' unit and
// decimals by kind (written as one list of unit, decimals pairs); a dimension standard of the project's keeps its
// own units: a write of the dimension preferences takes the decimals only. The two reference levels: a name and an
// elevation in metres each. How zone areas are calculated: the walls and columns subtracted (a percentage of those
// above an area) and the height reductions (written as two lists, `reduceri_sub_m` and `reduceri_procent`).
#define KERVO_PREFERINTE_PROPRII(X)                                                             \
    X(int, unitate_arie, "unitate_arie", 0)                                                    \
    X(int, unitate_volum, "unitate_volum", 0)                                                  \
    X(int, unitate_unghi, "unitate_unghi", 0)                                                  \
    X(short, zecimale_volum, "zecimale_volum", 2)                                              \
    X(int, calcul_lungime, "calcul_lungime", 0)                                                \
    X(int, calcul_arie, "calcul_arie", 0)                                                      \
    X(int, calcul_volum, "calcul_volum", 0)                                                    \
    X(short, calcul_zecimale_lungime, "calcul_zecimale_lungime", 2)                            \
    X(short, calcul_zecimale_arie, "calcul_zecimale_arie", 2)                                  \
    X(short, calcul_zecimale_volum, "calcul_zecimale_volum", 2)                                \
    X(bool, calcul_valori_afisate, "calcul_valori_afisate", false)                             \
    X(UnitatiCote, cote, "cote_unitate_zecimale", kUnitatiCoteImplicite)                       \
    X(bool, standard_de_cotare, "standard_de_cotare", false)                                   \
    X(GS::UniString, nivel_1_nume, "nivel_1_nume", GS::UniString::DinUtf8("Nivelul mării"))     \
    X(double, nivel_1_m, "nivel_1_m", 0.0)                                                     \
    X(GS::UniString, nivel_2_nume, "nivel_2_nume", GS::UniString::DinUtf8("Nivel de referință 2")) \
    X(double, nivel_2_m, "nivel_2_m", 0.0)                                                     \
    X(bool, scade_peretii, "scade_peretii", true)                                              \
    X(bool, scade_stalpii, "scade_stalpii", true)                                              \
    X(Procent, peretii_procent, "peretii_procent", 100)                                        \
    X(Procent, stalpii_procent, "stalpii_procent", 100)                                        \
    X(double, peretii_peste_m2, "peretii_peste_m2", 0.0)                                       \
    X(double, stalpii_peste_m2, "stalpii_peste_m2", 0.0)                                       \
    X(std::vector<ReducereZona>, reduceri, "reduceri", std::vector<ReducereZona>{})

#define KERVO_PREFERINTA_MEMBRU(tip, nume, cheie, implicit) tip nume = implicit;
#define KERVO_PREFERINTA_MEREU(tip, nume, cheie, implicit) f(cheie, p.nume, tip(implicit), true);
#define KERVO_PREFERINTA_PROPRIE(tip, nume, cheie, implicit) f(cheie, p.nume, tip(implicit), false);

struct Preferinte {
    KERVO_PREFERINTE_MEREU(KERVO_PREFERINTA_MEMBRU)
    KERVO_PREFERINTE_PROPRII(KERVO_PREFERINTA_MEMBRU)
    // Each field in the file's order, as f(key, field, its default, whether the file always holds it).
    template <typename P, typename F>
    static void Fiecare(P& p, F&& f) {
        KERVO_PREFERINTE_MEREU(KERVO_PREFERINTA_MEREU)
        KERVO_PREFERINTE_PROPRII(KERVO_PREFERINTA_PROPRIE)
    }
    friend bool operator==(const Preferinte&, const Preferinte&) = default;
};

#undef KERVO_PREFERINTA_PROPRIE
#undef KERVO_PREFERINTA_MEREU
#undef KERVO_PREFERINTA_MEMBRU

// One library part: its library type by the host's number, name, unique ids ("{main}-{revision}", at most 127
// bytes), the three flags, its file (empty for a part kept in the project) and its A and B sizes.
struct PiesaBiblioteca {
    int tip = 4;
    GS::UniString nume;
    std::string id;
    std::string parinte;
    bool fara_definitie = false;
    bool sablon = false;
    bool plasabil = true;
    GS::UniString cale;
    double a = 1.0;
    double b = 1.0;
    // Where the part's origin (its placement point) lies from its corner, in its own axes: a part drawn around
    // its centre has (A / 2, B / 2), so its box starts that far before the placement point.
    double origine_x = 0.0;
    double origine_y = 0.0;
    // The part's parameters after A and B, by name, in the form of an element's (a value alone, its type its
    // own kind's, or {"tip", "valoare"}): integers, lengths, angles, numbers, materials, texts, booleans, and
    // arrays of one dimension (a list of numbers) or two (a list of rows).
    Numite<Parametru> parametri;
    friend bool operator==(const PiesaBiblioteca&, const PiesaBiblioteca&) = default;
};

// A library the project loads, as the host lists it: where it is (a full path), its name, its kind by the host's
// number (1 a local library, 3 the host's own, 4 the parts the project keeps) and whether the host found it.
struct BibliotecaIncarcata {
    GS::UniString cale;
    GS::UniString nume;
    int tip = 1;
    bool disponibila = true;
    friend bool operator==(const BibliotecaIncarcata&, const BibliotecaIncarcata&) = default;
};

// The project's libraries: its local libraries (library files, or folders of ".gsm" files; paths as the project
// gives them, relative to its folder or full) and the parts it keeps itself. The host lists the parts of the
// local libraries first, library by library, then its own, then the parts the elements place that no loaded
// library gives (missing, by name). `din_fisiere`, `lipsa`, `negasite` and `incarcate` are the host's loaded
// state (FormatProiect/IncarcareBiblioteci.hpp), not the project's, so they are never saved and two models
// compare without them. A library that is not there is left out, as the host opens a project whose library
// is missing; `negasite` names such libraries.
struct Biblioteca {
    std::vector<GS::UniString> fisiere;
    std::vector<PiesaBiblioteca> proprii;
    std::vector<PiesaBiblioteca> din_fisiere;
    std::vector<PiesaBiblioteca> lipsa;
    std::vector<GS::UniString> negasite;
    std::vector<BibliotecaIncarcata> incarcate;
    std::size_t Numar() const { return din_fisiere.size() + proprii.size() + lipsa.size(); }
    // The part of host index i (from 1), null outside the list.
    const PiesaBiblioteca* Piesa(std::int64_t i) const;
    friend bool operator==(const Biblioteca& a, const Biblioteca& b) {
        return a.fisiere == b.fisiere && a.proprii == b.proprii;
    }
};

// --- favourites --------------------------------------------------------------------------------------------

// A favourite: a tool's settings kept under a name, as the element they make, without its identity (GUID nil,
// story 0, no owner). Names are unique across the tools ignoring case, as the host folds them.
struct Favorita {
    GS::UniString nume;
    Element element;
    friend bool operator==(const Favorita&, const Favorita&) = default;
};

// --- add-on objects ----------------------------------------------------------------------------------------

// A named block of bytes an add-on keeps in the project, known by its GUID. It is the add-on's whose identifier
// pair (developer, local) it holds: an add-on sees only its own, and names are unique among them, as written.
struct ObiectAddOn {
    GS::Guid guid;
    std::uint32_t dezvoltator = 0;
    std::uint32_t local = 0;
    GS::UniString nume;
    std::string continut;  // the bytes, as given
    // Teamwork: held by this member, or by the member named here (neither: free). The team's, not the step's.
    bool rezervat = false;
    GS::UniString rezervat_de;
    friend bool operator==(const ObiectAddOn&, const ObiectAddOn&) = default;
};

// --- classification systems --------------------------------------------------------------------------------

// One item of a classification system: its id (a short code, unique in its system), name and description, and
// the items under it, in the host's order.
struct ClasaClasificare {
    GS::UniString id, nume, descriere;
    std::vector<ClasaClasificare> clase;
    friend bool operator==(const ClasaClasificare&, const ClasaClasificare&) = default;
};

// A classification system of the project: its name (unique), its version text and its top items.
struct SistemClasificare {
    GS::UniString nume, versiune;
    std::vector<ClasaClasificare> clase;
    friend bool operator==(const SistemClasificare&, const SistemClasificare&) = default;
};

// --- property groups ---------------------------------------------------------------------------------------

// One option of a list definition: its key and its text.
struct OptiuneProprietate {
    GS::Guid cheie;
    GS::UniString text;
    friend bool operator==(const OptiuneProprietate&, const OptiuneProprietate&) = default;
};

// A property definition of a group the user made: the host's kinds by its numbers (value type, collection,
// measure), its default (of the value's kind; for a list, the chosen option's key as text) and the
// classification items it is available on.
struct DefinitieProprietate {
    GS::Guid guid;
    GS::UniString nume, descriere;
    short tip = 3, colectie = 1, masura = 1;
    bool editabila = true;
    std::optional<ValoareCamp> implicita;
    std::vector<OptiuneProprietate> optiuni;
    std::vector<GS::Guid> disponibila;
    friend bool operator==(const DefinitieProprietate&, const DefinitieProprietate&) = default;
};

// A property group the user made, with its definitions in the host's order. The host's own groups are not the
// project's: the host gives them to every project.
struct GrupProprietati {
    GS::Guid guid;
    GS::UniString nume, descriere;
    std::vector<DefinitieProprietate> definitii;
    friend bool operator==(const GrupProprietati&, const GrupProprietati&) = default;
};

struct Model {
    std::vector<Etaj> etaje;  // ordered by index, lowest first; the indices follow each other
    short etaj_curent = 0;
    Proiect proiect;
    std::vector<Atribut> atribute;  // ordered by type, then by index
    Elemente elemente;
    std::vector<NodLegat> noduri_legate;  // in the order they were made
    Documentatie documentatie;  // the databases besides the floor plan, and the View Map
    Preferinte preferinte;
    Biblioteca biblioteca;
    // Each tool's default element (Simulata/Elemente/Implicite.hpp): one per element type, GUID nil, story 0.
    std::vector<Element> implicite;
    std::vector<SistemClasificare> clasificari;  // in the host's order
    std::vector<GrupProprietati> grupuri_proprietati;  // the user's own, in the host's order
    // The favourites, in the host's order.
    std::vector<Favorita> favorite;
    // The project's IFC translators (File > Interoperability > IFC > IFC Translators), by name, in the host's order.
    std::vector<GS::UniString> traducatori_ifc;
    // The add-on objects, in the order they were made.
    std::vector<ObiectAddOn> obiecte_addon;
    friend bool operator==(const Model&, const Model&) = default;
};

// A project never saved: one story 0 "Parter" and the host's own layer.
Model ProiectNou();

const Etaj* CautaEtajul(const Model& model, short index);
const Atribut* CautaAtributul(const Model& model, TipAtribut tip, int index);
Atribut* CautaAtributul(Model& model, TipAtribut tip, int index);

// Gives every attribute without a GUID, or with one an earlier attribute has, a new GUID of its own.
void DaGuidAtributelor(Model& model);

}  // namespace simulata
