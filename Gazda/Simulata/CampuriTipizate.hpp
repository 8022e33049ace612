#pragma once
// The typed fields of the elements: each field once, with its key in the element's "campuri" of the project file
// and the value it reads as when the file has no such key. A field the file holds stays present even at that
// value, so that an element saves the keys it was read with; a change through the host's record drops a field
// that takes its default, as the host keeps no more than it needs.
//
// Each kind has its list (its own fields), and every element may have the common ones (CampuriComune). A key of
// "campuri" that no list names stays in the element's bag (Element::campuri) as the file gave it, written back
// after the typed ones; the host reads nothing from there.
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <cmath>
#include <variant>
#include <vector>

namespace simulata {

struct Punct {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Punct&, const Punct&) = default;
};

using Puncte = std::vector<Punct>;

// The stand-in's plan reaches this far from the origin, in metres on each axis: a project file's point beyond it
// is refused, as is any number that is not finite, so no drawing or area works with a number it cannot hold.
inline constexpr double kMargineaPlanului = 1e6;
inline bool InPlan(double coordonata) { return std::abs(coordonata) <= kMargineaPlanului; }
using Numere = std::vector<double>;
using Intregi = std::vector<int>;
using ListaDeTexte = std::vector<std::string>;

// Members of an object of the file whose keys are names the file gives (not the host's), in the file's order.
template <typename T>
using Numite = std::vector<std::pair<std::string, T>>;

// A value of the file that is a number, a text, true or false, or a list of those: a library parameter's or a
// property's value, kept as the file gives it (an integer stays one). Objects and null are held only in data the
// host keeps whole without reading it (ValoareOarecare).
struct MembruValoare;
struct ValoareCamp {
    std::variant<long long, double, bool, std::string, std::vector<ValoareCamp>, std::vector<MembruValoare>,
                 std::nullptr_t>
        v;
    friend bool operator==(const ValoareCamp&, const ValoareCamp&) = default;
};
// A member of an object value, in the file's order. A type of its own, not a pair: a pair of a type not yet
// complete cannot stand in the value it is part of.
struct MembruValoare {
    std::string nume;
    ValoareCamp valoare;
    friend bool operator==(const MembruValoare&, const MembruValoare&) = default;
};

// The number a value holds (0 for one that holds none).
inline double NumarDin(const ValoareCamp& valoare) {
    if (const auto* n = std::get_if<long long>(&valoare.v)) return static_cast<double>(*n);
    if (const auto* x = std::get_if<double>(&valoare.v)) return *x;
    return 0.0;
}

// Any value of the file, objects and null included, kept whole: data the host hands out as it was given.
struct ValoareOarecare {
    ValoareCamp valoare;
    friend bool operator==(const ValoareOarecare&, const ValoareOarecare&) = default;
};

// A library parameter: its value, written either alone or with the host's type of it ({"tip", "valoare"}).
struct Parametru {
    bool cu_tip = false;           // the object form
    std::optional<int> tip;        // the host's parameter type, in the object form
    std::optional<ValoareCamp> valoare;  // absent only in the object form
    friend bool operator==(const Parametru&, const Parametru&) = default;
};

// An arc of a shell's profile: [the point it starts from, the point it ends at (from 1), its angle in radians].
struct ArcProfil {
    int de = 0;
    int pana = 0;
    double unghi = 0.0;
    friend bool operator==(const ArcProfil&, const ArcProfil&) = default;
};

// A point in space: [x, y, z].
struct Punct3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    friend bool operator==(const Punct3D&, const Punct3D&) = default;
};

#define KERVO_CAMP_MEMBRU(tip, nume, cheie, implicit)                                       \
    std::optional<tip> nume;                                                               \
    static tip nume##_implicit() { return implicit; }                                     \
    tip nume##_citit() const { return nume ? *nume : nume##_implicit(); }                   \
    void nume##_pune(const tip& nou_) {                                                    \
        if (nou_ == nume##_implicit())                                                     \
            nume.reset();                                                                  \
        else                                                                               \
            nume = nou_;                                                                   \
    }
#define KERVO_CAMP_FIECARE(tip, nume, cheie, implicit) f(cheie, c.nume);

// A list's fields (a kind's, an attribute type's, or a record's in a list of records): each as present or not, read with its default
// (`x_citit`), set by the host (`x_pune`, which drops a default), and walked in the file's order (`Fiecare`).
#define KERVO_CAMPURI_TIPIZATE(Nume, LISTA)                             \
    struct Nume {                                                       \
        LISTA(KERVO_CAMP_MEMBRU)                                        \
        template <typename C, typename F>                               \
        static void Fiecare(C& c, F&& f) {                              \
            LISTA(KERVO_CAMP_FIECARE)                                   \
        }                                                               \
        friend bool operator==(const Nume&, const Nume&) = default;     \
    };

// --- records held in lists -----------------------------------------------------------------------------------

// A column's or a beam's segment: "material", "compozit" or "profil", and its building material.
#define KERVO_CAMPURI_SEGMENT(X)                             \
    X(std::string, structura, "structura", std::string()) \
    X(int, material, "material", 0)
// A dimension's point: where it is on the dimension line, the value measured up to it (without it, the distance
// from the point before), the user's text; the place it measures (without it, where it is), or the element node it
// follows (the element's GUID and type, the node's index and the two switches of the host's reference); whether it
// stays where it was put on the line; its text's letter height (mm) and pen, its witness line's form and length.
#define KERVO_CAMPURI_PUNCT_COTA(X)                          \
    X(Punct, punct, "punct", Punct{})                        \
    X(double, valoare, "valoare", 0.0)                       \
    X(std::string, text, "text", std::string())              \
    X(Punct, locatie, "locatie", Punct{})                    \
    X(std::string, element, "element", std::string())        \
    X(int, tip_element, "tip_element", 0)                    \
    X(int, nod, "nod", 0)                                    \
    X(bool, linie, "linie", false)                           \
    X(bool, special, "special", false)                       \
    X(bool, fix, "fix", false)                               \
    X(double, nota, "nota_mm", 2.5)                          \
    X(int, nota_creion, "nota_creion", 1)                    \
    X(int, martor, "martor", 0)                              \
    X(double, martor_lungime, "martor_m", 0.0)
// A classification of the element: the system's name, the item's id and name.
#define KERVO_CAMPURI_CLASIFICARE(X)                \
    X(std::string, sistem, "sistem", std::string()) \
    X(std::string, cod, "cod", std::string())       \
    X(std::string, nume, "nume", std::string())
// A property row (Elemente/ProprietatiElement.hpp says what each means).
#define KERVO_CAMPURI_PROPRIETATE(X)                  \
    X(std::string, nume, "nume", std::string())       \
    X(std::string, grup, "grup", std::string())       \
    X(std::string, tip, "tip", std::string())         \
    X(bool, lista, "lista", false)                    \
    X(bool, calculata, "calculata", false)            \
    X(ValoareCamp, valoare, "valoare", ValoareCamp{})         \
    X(bool, implicita, "implicita", false)                    \
    X(ValoareCamp, valoare_implicita, "valoare_implicita", ValoareCamp{}) \
    X(bool, incorporata, "incorporata", false)                \
    X(std::string, stare, "stare", std::string())
// A building-material layer of the element's quantities.
#define KERVO_CAMPURI_STRAT_CANTITATI(X)                  \
    X(int, material, "material", 0)                       \
    X(double, volum, "volum_m3", 0.0)                     \
    X(double, arie_proiectata, "arie_proiectata_m2", 0.0)
// A drawing's link to what it shows.
#define KERVO_CAMPURI_LEGATURA_DESEN(X)               \
    X(int, fel, "fel", 0)                             \
    X(int, tip_vedere, "tip_vedere", 0)               \
    X(std::string, nume, "nume", std::string())       \
    X(std::string, numar, "numar", std::string())     \
    X(std::string, vedere, "vedere", std::string())   \
    X(bool, stearsa, "stearsa", false)

// An edge of a multi-plane roof's pivot polygon: the slope of the plane that rises from it, its eave's overhang
// (when the roof's eaves go edge by edge) and whether it is a gable (no plane rises from it).
#define KERVO_CAMPURI_MUCHIE_ACOPERIS(X)         \
    X(double, panta, "panta_rad", 0.0)           \
    X(double, streasina, "streasina_m", 0.0)     \
    X(bool, fronton, "fronton", false)

// An edge of a slab's rings: how its side is cut (the host's kind: 0 vertical, 1 perpendicular to the slab, 2
// horizontal, 3 at the angle given) and the surface of that side.
#define KERVO_CAMPURI_LATURA_PLACA(X)            \
    X(int, taiere, "taiere", 0)                  \
    X(double, unghi_taiere, "unghi_taiere_rad", 0.0) \
    X(int, material, "material", 0)

KERVO_CAMPURI_TIPIZATE(Segment, KERVO_CAMPURI_SEGMENT)
KERVO_CAMPURI_TIPIZATE(LaturaPlaca, KERVO_CAMPURI_LATURA_PLACA)
KERVO_CAMPURI_TIPIZATE(MuchieAcoperis, KERVO_CAMPURI_MUCHIE_ACOPERIS)
KERVO_CAMPURI_TIPIZATE(PunctCota, KERVO_CAMPURI_PUNCT_COTA)
KERVO_CAMPURI_TIPIZATE(Clasificare, KERVO_CAMPURI_CLASIFICARE)
KERVO_CAMPURI_TIPIZATE(RandProprietate, KERVO_CAMPURI_PROPRIETATE)
KERVO_CAMPURI_TIPIZATE(StratCantitati, KERVO_CAMPURI_STRAT_CANTITATI)
KERVO_CAMPURI_TIPIZATE(LegaturaDesen, KERVO_CAMPURI_LEGATURA_DESEN)

// --- the kinds' lists: X(type, member, key, default), in the order the file writes them ------------------------

// Stairs: their risers and treads; their walking line, and of a stair laid out along a baseline, the
// walking line's arcs (per edge, radians) and edge kinds (0 flight, 1 landing), the side lines (left, right), the
// baseline and its arcs; the design rules, as [minimum, maximum] of the riser height, the going, 2h + b and h + b,
// and for each of the eight bounds 1 when it is enforced.
#define KERVO_CAMPURI_SCARA(X)                              \
    X(double, inaltime_treapta, "inaltime_treapta_m", 0.0) \
    X(double, latime_treapta, "latime_treapta_m", 0.0)     \
    X(int, trepte, "trepte", 0)                            \
    X(int, calcaturi, "calcaturi", 0)                      \
    X(Puncte, linia_pasului, "linia_pasului", Puncte{})    \
    X(Puncte, linia_alta, "linia_alta", Puncte{})          \
    X(int, pozitie_linie_baza, "pozitie_linie_baza", 0)    \
    X(Puncte, linia_baza, "linia_baza", Puncte{})          \
    X(Numere, arce_baza, "arce_baza", Numere{})            \
    X(Numere, arce_pas, "arce_pas", Numere{})              \
    X(Intregi, margini_pas, "margini_pas", Intregi{})      \
    X(Puncte, latura_stanga, "latura_stanga", Puncte{})    \
    X(Puncte, latura_dreapta, "latura_dreapta", Puncte{})  \
    X(Numere, reguli, "reguli", Numere{})                  \
    X(Intregi, reguli_impuse, "reguli_impuse", Intregi{})
// Railings: the height of each point of their line above their base, their nodes and segments, and whether the
// host holds those to the line ("strict": as many nodes as points, one segment fewer).
#define KERVO_CAMPURI_BALUSTRADA(X)             \
    X(Numere, inaltimi, "inaltimi", Numere{})  \
    X(int, noduri, "noduri", 0)                \
    X(int, segmente, "segmente", 0)            \
    X(bool, strict, "strict", false)

// Arcs and circles: the centre is the element's position; a circle ends a full turn on from where it starts.
// Lines, arcs, circles and polylines: their pen (from 1) and line type (0: the first).
#define KERVO_CAMPURI_TRASA(X)               \
    X(int, creion, "creion", 1)              \
    X(int, tip_linie, "tip_linie", 0)
// Arcs and circles: the direction of an ellipse's main axis, and whether it runs clockwise.
#define KERVO_CAMPURI_ARC(X)                               \
    X(double, raza, "raza_m", 0.0)                         \
    X(double, unghi_inceput, "unghi_inceput_rad", 0.0)     \
    X(double, unghi_capat, "unghi_capat_rad", 0.0)         \
    X(double, raport_elipsa, "raport_elipsa", 1.0)         \
    X(double, axa, "axa_rad", 0.0)                         \
    X(bool, oglindit, "oglindit", false)                   \
    KERVO_CAMPURI_TRASA(X)
#define KERVO_CAMPURI_CERC(X)                                               \
    X(double, raza, "raza_m", 0.0)                                          \
    X(double, unghi_inceput, "unghi_inceput_rad", 0.0)                      \
    X(double, unghi_capat, "unghi_capat_rad", 2.0 * std::numbers::pi) \
    X(double, raport_elipsa, "raport_elipsa", 1.0)                          \
    X(double, axa, "axa_rad", 0.0)                                          \
    X(bool, oglindit, "oglindit", false)                                    \
    KERVO_CAMPURI_TRASA(X)

// Walls: "geometrie" 0 straight, 1 trapezoid (whose end is "grosime_capat_m" thick; absent, as thick as its
// start), 2 polygonal; "linie_referinta" which face the reference line holds and "offset_m" how far that face
// lies left of the line (right when flipped), so that the wall keeps that face on its line when its thickness
// changes; the record's offset counts from the outside face instead (GeometrieElement.hpp).
#define KERVO_CAMPURI_PERETE(X)                              \
    X(double, offset, "offset_m", 0.0)                       \
    X(double, offset_exterior, "offset_exterior_m", 0.0)     \
    X(double, grosime_capat, "grosime_capat_m", 0.0)         \
    X(bool, flip, "flip", false)                             \
    X(int, geometrie, "geometrie", 0)                        \
    X(int, linie_referinta, "linie_referinta", 0)            \
    X(double, arc, "arc_rad", 0.0)                           \
    X(ListaDeTexte, taiat_de, "taiat_de", ListaDeTexte{})
// Doors and windows: the part mirrored, the side it opens to and the wall's side it is measured from; the zones
// on either side ([the GUID on the first side, the GUID on the second], "" for none; without it the host finds
// the zones beside the opening).
#define KERVO_CAMPURI_GOL(X)                              \
    X(bool, oglindit, "oglindit", false)                  \
    X(bool, latura_deschidere, "o_side", false)           \
    X(bool, latura_referinta, "ref_side", false)          \
    X(ListaDeTexte, zone, "zone", ListaDeTexte{})
// Objects and lamps: their own sizes; 0 for their part's. An object may name a point file beside the project file,
// whose points the 3D model gives as its cloud (Modelul3D.hpp).
#define KERVO_CAMPURI_OBIECT(X)             \
    X(double, a, "a_m", 0.0)                \
    X(double, b, "b_m", 0.0)                \
    X(std::string, nor, "nor", std::string())

// Columns and beams: their segments (without them, one of the element's own structure); beams their level, the
// height above the story.
#define KERVO_CAMPURI_STALP(X) X(std::vector<Segment>, segmente, "segmente", std::vector<Segment>{})
#define KERVO_CAMPURI_GRINDA(X)         \
    X(double, nivel, "nivel_m", 0.0)    \
    X(std::vector<Segment>, segmente, "segmente", std::vector<Segment>{})

// Slabs: their sides' surface, their cover fill and whether it is their own; the ID of each vertex of their
// rings and the record of each edge, in the rings' order (the outline, then the holes), when they are not the
// host's own (the vertices numbered from 1 in that order, every edge cut vertically with the sides' surface).
#define KERVO_CAMPURI_PLACA(X)                                         \
    X(int, material_lateral, "material_lateral", 0)                    \
    X(int, hasura_acoperire, "hasura_acoperire", 0)                    \
    X(bool, hasura_acoperire_proprie, "hasura_acoperire_proprie", false) \
    X(Intregi, iduri_varfuri, "iduri_varfuri", Intregi{})             \
    X(std::vector<LaturaPlaca>, laturi, "laturi", std::vector<LaturaPlaca>{})
// Roofs (the pitch in Element::panta): 0 single-plane, 1 multi-plane; a single-plane roof's eave line (two
// points) and whether it rises to the left of it; their sides' surface. A multi-plane roof's pivot polygon is its
// outline with its courtyards (Element::contur, goluri) and its one level is at "nivel_inaltime_m" above it, at
// the pitch; its eaves overhang by "streasina_generala_m" everywhere (mode 1) or edge by edge (mode 2), and
// "muchii" holds one record per edge of its rings, in their order. Its outline and its fill show on the stories
// above its own: on all of them, or on that many.
#define KERVO_CAMPURI_ACOPERIS(X)                                                \
    X(int, clasa, "clasa", 0)                                                    \
    X(Puncte, pivot, "pivot", Puncte{})                                          \
    X(bool, urca_stanga, "urca_stanga", true)                                    \
    X(int, material_lateral, "material_lateral", 0)                              \
    X(double, nivel_inaltime, "nivel_inaltime_m", 0.0)                           \
    X(int, mod_streasina, "mod_streasina", 1)                                    \
    X(double, streasina, "streasina_generala_m", 0.0)                            \
    X(std::vector<MuchieAcoperis>, muchii, "muchii", std::vector<MuchieAcoperis>{}) \
    X(bool, contur_toate_sus, "contur_pe_toate_etajele_de_sus", false)            \
    X(int, contur_sus, "contur_pe_etajele_de_sus", 0)                            \
    X(bool, umplere_toate_sus, "umplere_pe_toate_etajele_de_sus", false)          \
    X(int, umplere_sus, "umplere_pe_etajele_de_sus", 0)
// Extruded shells: their slant and their profile plane's tilt, where the extrusion starts and its vector; the
// profile's points (each contour closed), each contour's last point (from 1), its arcs, and per point 1 where the
// edge starting there bounds the body.
#define KERVO_CAMPURI_INVELITOARE(X)                                     \
    X(double, inclinare, "inclinare_rad", 0.0)                           \
    X(double, inclinare_profil, "inclinare_profil_rad", 0.0)             \
    X(Punct3D, extrudare_inceput, "extrudare_inceput", Punct3D{})        \
    X(Punct3D, extrudare_vector, "extrudare_vector", Punct3D{})          \
    X(Puncte, profil, "profil", Puncte{})                                \
    X(Intregi, profil_capete, "profil_capete", Intregi{})                \
    X(std::vector<ArcProfil>, profil_arce, "profil_arce", std::vector<ArcProfil>{}) \
    X(Intregi, profil_corp, "profil_corp", Intregi{})
// Curtain walls (the base line in Element::contur, the height in Element::inaltime): the segments the line is cut
// into, and the grid of each, along it (modul) and up it (rand): the pattern's lengths and its two modes (the
// host's numbers: the layout of the lengths, 0 repeated as given, 1 equal fields no longer than the first; what
// is done at the end).
#define KERVO_CAMPURI_PERETE_CORTINA(X)           \
    X(int, segmente, "segmente", 0)               \
    X(Numere, modul, "modul_m", Numere{})         \
    X(int, modul_fel, "modul_fel", 1)             \
    X(int, modul_capat, "modul_capat", 0)         \
    X(Numere, rand, "rand_m", Numere{})           \
    X(int, rand_fel, "rand_fel", 1)               \
    X(int, rand_capat, "rand_capat", 0)

// Meshes (the outline in Element::contur, the base above the story in Element::cota): the height of each corner of
// the outline above the base, in the outline's order; the points of the level lines above the base, and the end
// of each line (the count of points up to it).
#define KERVO_CAMPURI_TEREN(X)                                                 \
    X(Numere, cote, "cote_m", Numere{})                                        \
    X(std::vector<Punct3D>, puncte_nivel, "puncte_nivel", std::vector<Punct3D>{}) \
    X(Intregi, linii_nivel, "linii_nivel", Intregi{})
// Zones: automatic, whose outline the host found from the walls around their point when they were made, or
// drawn by hand; the point the host keeps: an automatic zone's reference point, a hand-drawn zone's position
// (without it, the outline's centre).
#define KERVO_CAMPURI_ZONA(X)                    \
    X(bool, automata, "automata", false)         \
    X(Punct, punct, "punct", Punct{})
// Fills: the fill's index, and whether its area is written on it; or the building material whose cut it shows;
// its pens (the background's 0: none), its contour's line type, its own colours ([red, green, blue] from 0 to 1;
// none: the pen's),
// and how its pattern lies (the orientation's kind and six values; none: by the project's origin).
#define KERVO_CAMPURI_HASURA(X)                          \
    X(int, hasura, "hasura", 0)                          \
    X(bool, arie_afisata, "arie_afisata", false)         \
    X(bool, arata_material, "arata_material", false)     \
    X(int, material, "material", 0)                      \
    X(int, creion, "creion", 1)                          \
    X(int, creion_contur, "creion_contur", 1)            \
    X(int, creion_fundal, "creion_fundal", 0)            \
    X(int, tip_linie_contur, "tip_linie_contur", 0)      \
    X(Numere, culoare, "culoare", Numere{})              \
    X(Numere, culoare_fundal, "culoare_fundal", Numere{}) \
    X(Numere, orientare, "orientare", Numere{})
// Texts (their words in Element::nume, their place in Element::pozitie): the host's anchor code, the letter
// height in mm on paper, the angle, the lines, whether they keep style runs and whether they keep their own line
// breaks unwrapped.
#define KERVO_CAMPURI_TEXT(X)                       \
    X(int, ancora, "ancora", 1)                     \
    X(double, marime, "marime_mm", 2.5)             \
    X(double, unghi, "unghi_rad", 0.0)              \
    X(int, linii, "linii", 1)                       \
    X(bool, multistil, "multistil", false)          \
    X(bool, neintrerupt, "neintrerupt", false)      \
    X(int, aliniere, "aliniere", 1)                 \
    X(int, stil, "stil", 0)                         \
    X(double, latime_litere, "latime_litere", 1.0)  \
    X(double, spatiere, "spatiere", 1.0)            \
    X(bool, fix, "fix", false)                      \
    X(int, creion, "creion", 1)
// Labels (the labelled element in Element::proprietar; the pointer from Element::inceput by Element::pozitie to
// Element::capat; a text label's words in Element::nume): placed by the host, their class (the host's code: 'SYMB', a
// symbol, unless the file says 'TEXT', a text), the pointer drawn, and a text label's settings as a text's.
#define KERVO_CAMPURI_ETICHETA(X)                                     \
    X(bool, pozitie_implicita, "pozitie_implicita", false)            \
    X(int, clasa, "clasa", 0x53594D42)                                \
    X(bool, linie_indicatoare, "linie_indicatoare", false)            \
    KERVO_CAMPURI_TEXT(X)
// Polylines: whether they close.
#define KERVO_CAMPURI_POLILINIE(X)          \
    X(bool, inchisa, "inchisa", false)      \
    KERVO_CAMPURI_TRASA(X)
#define KERVO_CAMPURI_LINIE(X) KERVO_CAMPURI_TRASA(X)
// Dimensions: their chain of points; static (its points stay where they were put) or not; the line they are
// measured along, through a point in a direction (without them, the line of their points); what a new point of
// theirs takes, as a point's fields of the same names.
#define KERVO_CAMPURI_COTA(X)                                              \
    X(std::vector<PunctCota>, puncte, "puncte", std::vector<PunctCota>{}) \
    X(bool, statica, "statica", false)                                     \
    X(Punct, referinta, "referinta", Punct{})                              \
    X(Punct, directie, "directie", (Punct{1.0, 0.0}))                      \
    X(double, nota, "nota_mm", 2.5)                                        \
    X(int, nota_creion, "nota_creion", 1)                                  \
    X(int, martor, "martor", 0)                                            \
    X(double, martor_lungime, "martor_m", 0.0)
// Level dimensions (their mark at Element::pozitie): the level they show (m), whether it is that value rather
// than the level under the mark, whether it counts from the project zero rather than the story.
#define KERVO_CAMPURI_COTA_NIVEL(X)                       \
    X(double, nivel, "nivel_m", 0.0)                      \
    X(bool, nivel_fix, "nivel_fix", false)                \
    X(bool, de_la_zero, "de_la_zero", false)
// Drawings on a layout: their scale and magnification, their place and size on the sheet (mm), their link. A
// drawing the Drawing tool made keeps instead its source's navigator item, its anchor, the place on the sheet
// (m) the source's origin maps to, its ratio to the source's own scale, and its clip polygon (m on the sheet,
// the first point repeated at the end); the host works its place and size out from the source (DesenPePlansa.hpp).
#define KERVO_CAMPURI_DESEN(X)                               \
    X(double, scara, "scara", 0.0)                           \
    X(double, marire, "marire", 1.0)                         \
    X(Punct, pozitie, "pozitie_mm", Punct{})                 \
    X(Punct, marime, "marime_mm", Punct{})                   \
    X(LegaturaDesen, legatura, "legatura", LegaturaDesen{})  \
    X(std::string, sursa, "sursa", std::string())            \
    X(int, ancora, "ancora", 0)                              \
    X(Punct, origine, "origine_m", Punct{})                  \
    X(double, raport, "raport", 0.0)                         \
    X(bool, decupat, "decupat", false)                       \
    X(Puncte, decupaj, "decupaj_m", Puncte{})
// Pictures (their name in Element::nume, their rotation in Element::rotire): the format of their bytes (the host's
// numbers: 6 JPEG) and how they fill their place (4: stretched over their box), the corner they turn about (0 the
// box's first, 4 its middle), mirrored or not, their box ([xmin, ymin, xmax, ymax], metres), their size in pixels
// and their bytes (Base64).
#define KERVO_CAMPURI_IMAGINE(X)                     \
    X(int, format, "format", 0)                      \
    X(int, mod, "mod", 1)                            \
    X(int, ancora, "ancora", 4)                      \
    X(bool, oglindita, "oglindita", false)           \
    X(Numere, loc, "loc_m", Numere{})                \
    X(int, latime_px, "latime_px", 0)                \
    X(int, inaltime_px, "inaltime_px", 0)            \
    X(std::string, octeti, "octeti_b64", std::string())
// Section and elevation markers: the database of the view they make (its GUID), the marker line and the far
// line, how far the view reaches and how the far line shows (the host's kinds), and whether the far line keeps
// its distance.
#define KERVO_CAMPURI_MARCAJ(X)                              \
    X(std::string, baza, "baza", std::string())              \
    X(Puncte, linie, "linie", Puncte{})                      \
    X(Puncte, departe, "linie_departe", Puncte{})            \
    X(int, interval, "interval", 0)                          \
    X(int, arata_departe, "arata_departe", 0)                \
    X(bool, adancime_fixa, "adancime_fixa", false)

// Every element: its library part's parameters by name (doors, windows, objects, lamps), its box ([xmin, ymin, zmin, xmax, ymax, zmax]), its classifications and property rows, the
// quantities the file sets ({a quantity's key: value}) and its material layers; the arcs of its outline; and the
// count of coordinates the record gives when the memo is to hold fewer than it says; its place in the drawing
// order (-128 to 127); the GUID of the hotlinked module that placed it ("" for the project's own).
#define KERVO_CAMPURI_COMUNE(X)                                                                  \
    X(Numite<Parametru>, parametri, "parametri", Numite<Parametru>{})                            \
    X(Numere, cutie, "cutie", Numere{})                                                          \
    X(std::vector<Clasificare>, clasificari, "clasificari", std::vector<Clasificare>{})          \
    X(std::vector<RandProprietate>, proprietati, "proprietati", std::vector<RandProprietate>{})  \
    X(Numite<double>, cantitati, "cantitati", Numite<double>{})                                  \
    X(std::vector<StratCantitati>, straturi_cantitati, "straturi_cantitati", std::vector<StratCantitati>{}) \
    X(int, arce, "arce", 0)                                                                      \
    X(int, numar_coordonate, "numar_coordonate", 0)                                              \
    X(int, ordine, "ordine", 0)                                                                  \
    X(std::string, modul, "modul", std::string{})                                                \
    X(std::string, grup, "grup", std::string{})

KERVO_CAMPURI_TIPIZATE(CampuriScara, KERVO_CAMPURI_SCARA)
KERVO_CAMPURI_TIPIZATE(CampuriBalustrada, KERVO_CAMPURI_BALUSTRADA)
KERVO_CAMPURI_TIPIZATE(CampuriArc, KERVO_CAMPURI_ARC)
KERVO_CAMPURI_TIPIZATE(CampuriCerc, KERVO_CAMPURI_CERC)
KERVO_CAMPURI_TIPIZATE(CampuriPerete, KERVO_CAMPURI_PERETE)
KERVO_CAMPURI_TIPIZATE(CampuriGol, KERVO_CAMPURI_GOL)
KERVO_CAMPURI_TIPIZATE(CampuriObiect, KERVO_CAMPURI_OBIECT)
KERVO_CAMPURI_TIPIZATE(CampuriStalp, KERVO_CAMPURI_STALP)
KERVO_CAMPURI_TIPIZATE(CampuriGrinda, KERVO_CAMPURI_GRINDA)
KERVO_CAMPURI_TIPIZATE(CampuriPlaca, KERVO_CAMPURI_PLACA)
KERVO_CAMPURI_TIPIZATE(CampuriAcoperis, KERVO_CAMPURI_ACOPERIS)
KERVO_CAMPURI_TIPIZATE(CampuriInvelitoare, KERVO_CAMPURI_INVELITOARE)
KERVO_CAMPURI_TIPIZATE(CampuriPereteCortina, KERVO_CAMPURI_PERETE_CORTINA)
KERVO_CAMPURI_TIPIZATE(CampuriTeren, KERVO_CAMPURI_TEREN)
KERVO_CAMPURI_TIPIZATE(CampuriZona, KERVO_CAMPURI_ZONA)
KERVO_CAMPURI_TIPIZATE(CampuriHasura, KERVO_CAMPURI_HASURA)
KERVO_CAMPURI_TIPIZATE(CampuriText, KERVO_CAMPURI_TEXT)
KERVO_CAMPURI_TIPIZATE(CampuriEticheta, KERVO_CAMPURI_ETICHETA)
KERVO_CAMPURI_TIPIZATE(CampuriPolilinie, KERVO_CAMPURI_POLILINIE)
KERVO_CAMPURI_TIPIZATE(CampuriLinie, KERVO_CAMPURI_LINIE)
KERVO_CAMPURI_TIPIZATE(CampuriCota, KERVO_CAMPURI_COTA)
KERVO_CAMPURI_TIPIZATE(CampuriCotaNivel, KERVO_CAMPURI_COTA_NIVEL)
KERVO_CAMPURI_TIPIZATE(CampuriDesen, KERVO_CAMPURI_DESEN)
KERVO_CAMPURI_TIPIZATE(CampuriMarcaj, KERVO_CAMPURI_MARCAJ)
KERVO_CAMPURI_TIPIZATE(CampuriImagine, KERVO_CAMPURI_IMAGINE)
KERVO_CAMPURI_TIPIZATE(CampuriComune, KERVO_CAMPURI_COMUNE)

// The typed fields of one element: its kind's and the common ones, or none. Held apart, so that an element with
// none (most of a project) grows by one pointer; copied with the element. Fields none of which is present are the
// same as none, so an element made in code and one read from a file compare by what they hold.
class CampuriTipizate {
public:
    CampuriTipizate() = default;
    CampuriTipizate(const CampuriTipizate& alt) : campuri_(alt.campuri_ ? std::make_unique<Toate>(*alt.campuri_) : nullptr) {}
    CampuriTipizate& operator=(const CampuriTipizate& alt) {
        if (this != &alt) campuri_ = alt.campuri_ ? std::make_unique<Toate>(*alt.campuri_) : nullptr;
        return *this;
    }
    CampuriTipizate(CampuriTipizate&&) noexcept = default;
    CampuriTipizate& operator=(CampuriTipizate&&) noexcept = default;
    ~CampuriTipizate() = default;

    // The kind's fields, made when the element had none.
    template <typename C>
    C& Ale() {
        Varianta& tip = Campurile().tip;
        if (!std::holds_alternative<C>(tip)) tip.template emplace<C>();
        return std::get<C>(tip);
    }
    // The kind's fields; all absent when the element has none.
    template <typename C>
    const C& Ale() const {
        static const C kNiciunul{};
        const C* campuri = campuri_ ? std::get_if<C>(&campuri_->tip) : nullptr;
        return campuri != nullptr ? *campuri : kNiciunul;
    }
    CampuriComune& Comune() { return Campurile().comune; }
    const CampuriComune& Comune() const {
        static const CampuriComune kNiciunul{};
        return campuri_ ? campuri_->comune : kNiciunul;
    }

    friend bool operator==(const CampuriTipizate& a, const CampuriTipizate& b) {
        static const Toate kNiciunul{};
        return (a.campuri_ ? *a.campuri_ : kNiciunul) == (b.campuri_ ? *b.campuri_ : kNiciunul);
    }

private:
    using Varianta = std::variant<std::monostate, CampuriScara, CampuriArc, CampuriCerc, CampuriPerete, CampuriGol,
                                  CampuriObiect, CampuriStalp, CampuriGrinda, CampuriPlaca, CampuriAcoperis,
                                  CampuriInvelitoare, CampuriZona, CampuriHasura, CampuriPolilinie, CampuriCota,
                                  CampuriDesen, CampuriPereteCortina, CampuriBalustrada, CampuriText, CampuriEticheta,
                                  CampuriLinie, CampuriTeren, CampuriCotaNivel, CampuriMarcaj,
                                  CampuriImagine>;
    struct Toate {
        Varianta tip;
        CampuriComune comune;
        // A kind's fields all absent are the same as none.
        friend bool operator==(const Toate& a, const Toate& b) {
            return a.comune == b.comune && Gol(a.tip) == Gol(b.tip) && (Gol(a.tip) || a.tip == b.tip);
        }
        static bool Gol(const Varianta& tip) {
            return std::visit([](const auto& c) { return c == std::decay_t<decltype(c)>{}; }, tip);
        }
    };
    Toate& Campurile() {
        if (!campuri_) campuri_ = std::make_unique<Toate>();
        return *campuri_;
    }
    std::unique_ptr<Toate> campuri_;
};

}  // namespace simulata
