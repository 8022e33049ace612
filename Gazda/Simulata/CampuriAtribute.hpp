#pragma once
// The typed fields of the attributes, made as the element kinds' are (CampuriTipizate.hpp): each
// type's list names each field once, with its key in the attribute's "campuri" of the project file and the value
// it reads as when the file has no such key, in the order the file writes them. A member of "campuri" that no
// list names, or whose value is not of its field's type (read as the default, as the host does), stays in the
// attribute's bag (Atribut::campuri) as the file gave it, written back after the typed ones.
#include <string>
#include <variant>
#include <vector>

#include "Simulata/CampuriTipizate.hpp"

namespace simulata {
namespace atribute {

// --- records held in lists -----------------------------------------------------------------------------------

// A layer's state in a layer combination, written [index, flags, group]: the layer's index, its hidden, locked and
// wireframe bits, and its intersection group.
struct StareStrat {
    int index = 0;
    unsigned fanioane = 0;
    int grup = 0;
    friend bool operator==(const StareStrat&, const StareStrat&) = default;
};

// A pen of a pen set: its index (1 to 255), colour ("#RRGGBB"), width in mm and description.
#define KERVO_CAMPURI_CREION(X)                      \
    X(int, index, "index", 0)                        \
    X(std::string, culoare, "culoare", std::string()) \
    X(double, grosime, "grosime_mm", 0.0)            \
    X(std::string, descriere, "descriere", std::string())

KERVO_CAMPURI_TIPIZATE(Creion, KERVO_CAMPURI_CREION)

// A skin of a composite: its building material, thickness in metres, whether it is the core or a finish, its
// frame pen and its other flag bits; a skin's flag or pen at its default is written only when the file names it.
#define KERVO_CAMPURI_PIELE(X)                    \
    X(int, material, "material", 0)               \
    X(double, grosime, "grosime_m", 0.0)          \
    X(bool, miez, "miez", false)                  \
    X(bool, finisaj, "finisaj", false)            \
    X(int, creion, "creion", 1)                   \
    X(int, fanioane, "fanioane", 0)

KERVO_CAMPURI_TIPIZATE(Piele, KERVO_CAMPURI_PIELE)

// A composite's separator line, written [line type, pen, flags].
struct LinieSeparatoare {
    int tip_linie = 0;
    int creion = 0;
    int fanioane = 0;
    friend bool operator==(const LinieSeparatoare&, const LinieSeparatoare&) = default;
};

// --- the types' lists: X(type, member, key, default), in the order the file writes them -----------------------

// Layers: their intersection group.
#define KERVO_CAMPURI_ATRIBUT_STRAT(X) X(int, grup_intersectie, "grup_intersectie", 0)
// Profiles: their building material and the words of the tools they serve.
#define KERVO_CAMPURI_ATRIBUT_PROFIL(X)   \
    X(int, material, "material", 0)       \
    X(ListaDeTexte, utilizare, "utilizare", ListaDeTexte{})
// Surfaces: their colour ("#RRGGBB"), transparency (%), shine and texture's name.
#define KERVO_CAMPURI_ATRIBUT_SUPRAFATA(X)                 \
    X(std::string, culoare, "culoare", std::string())       \
    X(int, transparenta, "transparenta", 0)                 \
    X(int, luciu, "luciu", 0)                               \
    X(std::string, textura, "textura", std::string())
// Pen sets: whether they are in effect on the model and on layouts, and their pens.
#define KERVO_CAMPURI_ATRIBUT_SET_CREIOANE(X)                     \
    X(bool, activ_pe_model, "activ_pe_model", false)              \
    X(bool, activ_pe_plansa, "activ_pe_plansa", false)            \
    X(std::vector<Creion>, creioane, "creioane", std::vector<Creion>{})

// Line types: their kind (a word of the file), the scale they were defined at, a dashed one's dashes and gaps
// in mm, in pairs, and its period (without it, the sum of those).
#define KERVO_CAMPURI_ATRIBUT_TIP_LINIE(X)                               \
    X(std::string, fel, "fel", std::string())                             \
    X(double, scara_de_definire, "scara_de_definire", 1.0)                \
    X(Numere, segmente, "segmente_mm", Numere{})                          \
    X(double, perioada, "perioada", 0.0)

// Building materials: their connection priority, cut fill and its pens, cut surface; their physical numbers, kept
// as the file gives them (an integer stays one); their texts.
#define KERVO_CAMPURI_ATRIBUT_MATERIAL(X)                                              \
    X(int, prioritate, "prioritate", 0)                                                 \
    X(int, hasura, "hasura", 1)                                                         \
    X(int, creion_hasura, "creion_hasura", 1)                                           \
    X(int, creion_fundal, "creion_fundal", -1)                                          \
    X(int, suprafata, "suprafata", 1)                                                   \
    X(ValoareCamp, densitate, "densitate_kg_m3", ValoareCamp{})                         \
    X(ValoareCamp, conductivitate, "conductivitate_w_mk", ValoareCamp{})                \
    X(ValoareCamp, caldura_specifica, "caldura_specifica_j_kgk", ValoareCamp{})         \
    X(ValoareCamp, energie_inglobata, "energie_inglobata", ValoareCamp{})               \
    X(ValoareCamp, carbon_inglobat, "carbon_inglobat", ValoareCamp{})                   \
    X(std::string, id, "id", std::string())                                             \
    X(std::string, producator, "producator", std::string())                             \
    X(std::string, descriere, "descriere", std::string())

// Layer combinations: their layers' states, by ascending index.
#define KERVO_CAMPURI_ATRIBUT_COMBINATIE(X) X(std::vector<StareStrat>, straturi, "straturi", std::vector<StareStrat>{})

// Zone categories: their code, colour ("#RRGGBB"), stamp's name and the stamp's parameters, which the host hands
// out as the file gives them (without them, an empty object).
#define KERVO_CAMPURI_ATRIBUT_CATEGORIE_ZONA(X)                                            \
    X(std::string, cod, "cod", std::string())                                             \
    X(std::string, culoare, "culoare", std::string())                                     \
    X(std::string, stampila, "stampila", std::string())                                   \
    X(ValoareOarecare, parametri_stampila, "parametri_stampila", ValoareOarecare{{std::vector<MembruValoare>{}}})

// Composites: their skins, the words of the elements they serve, and their separator lines (one more than the
// skins; without them, plain ones).
#define KERVO_CAMPURI_ATRIBUT_COMPOZIT(X)                                                   \
    X(std::vector<Piele>, straturi, "straturi", std::vector<Piele>{})                        \
    X(ListaDeTexte, utilizare, "utilizare", ListaDeTexte{})                                  \
    X(std::vector<LinieSeparatoare>, separatoare, "separatoare", std::vector<LinieSeparatoare>{})

// Fill types: their kind (a word of the file) and percentage flag, and a vector or symbol fill's pattern: its
// 8-byte bitmap, spacing, angle and repeat cell; a vector fill's lines (7 numbers each: spacing, direction, shift
// along the line, start x and y, dash parts, first part) and its dash parts' lengths; a symbol fill's dots,
// straight lines (4 numbers each), arcs (5: centre x and y, radius, start and end angle) and solid areas (3 counts
// each: vertices, contour ends, curved edges) with their vertices, contour ends and curved edges (3 numbers each:
// first and second vertex, angle).
#define KERVO_CAMPURI_ATRIBUT_TIP_HASURA(X)                     \
    X(std::string, fel, "fel", std::string())                   \
    X(bool, procent, "procent", false)                          \
    X(Intregi, bitmap, "bitmap", Intregi{})                     \
    X(double, spatiu_x, "spatiu_x", 0.0)                        \
    X(double, spatiu_y, "spatiu_y", 0.0)                        \
    X(double, unghi, "unghi_rad", 0.0)                          \
    X(Punct, c1, "c1", Punct{})                                 \
    X(Punct, c2, "c2", Punct{})                                 \
    X(Numere, linii, "linii", Numere{})                         \
    X(Numere, lungimi, "lungimi", Numere{})                     \
    X(Puncte, puncte, "puncte", Puncte{})                       \
    X(Numere, segmente, "segmente", Numere{})                   \
    X(Numere, arce, "arce", Numere{})                           \
    X(Intregi, suprafete, "suprafete", Intregi{})               \
    X(Puncte, virfuri, "virfuri", Puncte{})                     \
    X(Intregi, inele, "inele", Intregi{})                       \
    X(Numere, arce_inele, "arce_inele", Numere{})

KERVO_CAMPURI_TIPIZATE(CampuriStrat, KERVO_CAMPURI_ATRIBUT_STRAT)
KERVO_CAMPURI_TIPIZATE(CampuriTipLinie, KERVO_CAMPURI_ATRIBUT_TIP_LINIE)
KERVO_CAMPURI_TIPIZATE(CampuriProfil, KERVO_CAMPURI_ATRIBUT_PROFIL)
KERVO_CAMPURI_TIPIZATE(CampuriSuprafata, KERVO_CAMPURI_ATRIBUT_SUPRAFATA)
KERVO_CAMPURI_TIPIZATE(CampuriSetCreioane, KERVO_CAMPURI_ATRIBUT_SET_CREIOANE)
KERVO_CAMPURI_TIPIZATE(CampuriMaterial, KERVO_CAMPURI_ATRIBUT_MATERIAL)
KERVO_CAMPURI_TIPIZATE(CampuriCombinatie, KERVO_CAMPURI_ATRIBUT_COMBINATIE)
KERVO_CAMPURI_TIPIZATE(CampuriCategorieZona, KERVO_CAMPURI_ATRIBUT_CATEGORIE_ZONA)
KERVO_CAMPURI_TIPIZATE(CampuriCompozit, KERVO_CAMPURI_ATRIBUT_COMPOZIT)
KERVO_CAMPURI_TIPIZATE(CampuriTipHasura, KERVO_CAMPURI_ATRIBUT_TIP_HASURA)

}  // namespace atribute

// The typed fields of one attribute: its type's, or none. Fields none of which is present are the same as none,
// so an attribute made in code and one read from a file compare by what they hold.
class CampuriAtribut {
public:
    // The type's fields, made when the attribute had none.
    template <typename C>
    C& Ale() {
        if (!std::holds_alternative<C>(tip_)) tip_.template emplace<C>();
        return std::get<C>(tip_);
    }
    // The type's fields; all absent when the attribute has none.
    template <typename C>
    const C& Ale() const {
        static const C kNiciunul{};
        const C* campuri = std::get_if<C>(&tip_);
        return campuri != nullptr ? *campuri : kNiciunul;
    }

    friend bool operator==(const CampuriAtribut& a, const CampuriAtribut& b) {
        return Gol(a.tip_) == Gol(b.tip_) && (Gol(a.tip_) || a.tip_ == b.tip_);
    }

private:
    using Varianta = std::variant<std::monostate, atribute::CampuriStrat, atribute::CampuriTipLinie, atribute::CampuriProfil,
                                  atribute::CampuriSuprafata, atribute::CampuriSetCreioane, atribute::CampuriMaterial,
                                  atribute::CampuriCombinatie, atribute::CampuriCategorieZona,
                                  atribute::CampuriCompozit, atribute::CampuriTipHasura>;
    static bool Gol(const Varianta& tip) {
        return std::visit([](const auto& c) { return c == std::decay_t<decltype(c)>{}; }, tip);
    }
    Varianta tip_;
};

}  // namespace simulata
