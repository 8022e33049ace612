#pragma once
// The typed fields of the element kinds: each field once, with its key in the element's "campuri" of the
// project file and the value it reads as when the file has no such key. A field the file holds stays present
// even at that value, so that an element saves the keys it was read with; a change through the host's record
// drops a field that takes its default, as the host keeps no more than it needs.
//
// A kind whose fields are not typed yet keeps them in the element's bag (Element::campuri); the fields every
// kind may have (classifications, properties, quantities, box) are there too.
#include <memory>
#include <numbers>
#include <optional>
#include <variant>
#include <vector>

namespace simulata {

struct Punct {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Punct&, const Punct&) = default;
};

using Puncte = std::vector<Punct>;

// Each list: X(type, member, key, default), in the order the file writes them.
#define KERVO_CAMPURI_SCARA(X)                              \
    X(double, inaltime_treapta, "inaltime_treapta_m", 0.0) \
    X(double, latime_treapta, "latime_treapta_m", 0.0)     \
    X(int, trepte, "trepte", 0)                            \
    X(int, calcaturi, "calcaturi", 0)                      \
    X(Puncte, linia_pasului, "linia_pasului", Puncte{})    \
    X(Puncte, linia_alta, "linia_alta", Puncte{})          \
    X(int, pozitie_linie_baza, "pozitie_linie_baza", 0)    \
    X(Puncte, linia_baza, "linia_baza", Puncte{})

// Arcs and circles: the centre is the element's position; a circle ends a full turn on from where it starts.
#define KERVO_CAMPURI_ARC(X)                               \
    X(double, raza, "raza_m", 0.0)                         \
    X(double, unghi_inceput, "unghi_inceput_rad", 0.0)     \
    X(double, unghi_capat, "unghi_capat_rad", 0.0)         \
    X(double, raport_elipsa, "raport_elipsa", 1.0)
#define KERVO_CAMPURI_CERC(X)                                               \
    X(double, raza, "raza_m", 0.0)                                          \
    X(double, unghi_inceput, "unghi_inceput_rad", 0.0)                      \
    X(double, unghi_capat, "unghi_capat_rad", 2.0 * std::numbers::pi) \
    X(double, raport_elipsa, "raport_elipsa", 1.0)

// Walls: "geometrie" 0 straight, 1 trapezoid (whose end is "grosime_capat_m" thick; absent, as thick as its
// start), 2 polygonal; "linie_referinta" where the body lies across the reference line (GeometrieElement.hpp).
#define KERVO_CAMPURI_PERETE(X)                              \
    X(double, offset, "offset_m", 0.0)                       \
    X(double, offset_exterior, "offset_exterior_m", 0.0)     \
    X(double, grosime_capat, "grosime_capat_m", 0.0)         \
    X(bool, flip, "flip", false)                             \
    X(int, geometrie, "geometrie", 0)                        \
    X(int, linie_referinta, "linie_referinta", 0)            \
    X(double, arc, "arc_rad", 0.0)
// Doors and windows: the part mirrored, the side it opens to and the wall's side it is measured from.
#define KERVO_CAMPURI_GOL(X)                     \
    X(bool, oglindit, "oglindit", false)         \
    X(bool, latura_deschidere, "o_side", false)  \
    X(bool, latura_referinta, "ref_side", false)
// Objects and lamps: their own sizes; 0 for their part's.
#define KERVO_CAMPURI_OBIECT(X) \
    X(double, a, "a_m", 0.0)    \
    X(double, b, "b_m", 0.0)

// Beams: the level is the height above the story.
#define KERVO_CAMPURI_GRINDA(X) X(double, nivel, "nivel_m", 0.0)

#define KERVO_CAMP_MEMBRU(tip, nume, cheie, implicit)                                       \
    std::optional<tip> nume;                                                               \
    static tip nume##_implicit() { return implicit; }                                     \
    tip nume##_citit() const { return nume ? *nume : nume##_implicit(); }                   \
    void nume##_pune(const tip& valoare) {                                                 \
        if (valoare == nume##_implicit())                                                  \
            nume.reset();                                                                  \
        else                                                                               \
            nume = valoare;                                                                \
    }
#define KERVO_CAMP_FIECARE(tip, nume, cheie, implicit) f(cheie, c.nume);

// A kind's fields from its list: each as present or not, read with its default (`x_citit`), set by the host
// (`x_pune`, which drops a default), and walked in the file's order (`Fiecare`).
#define KERVO_CAMPURI_TIPIZATE(Nume, LISTA)                             \
    struct Nume {                                                       \
        LISTA(KERVO_CAMP_MEMBRU)                                        \
        template <typename C, typename F>                               \
        static void Fiecare(C& c, F&& f) {                              \
            LISTA(KERVO_CAMP_FIECARE)                                   \
        }                                                               \
        friend bool operator==(const Nume&, const Nume&) = default;     \
    };

KERVO_CAMPURI_TIPIZATE(CampuriScara, KERVO_CAMPURI_SCARA)
KERVO_CAMPURI_TIPIZATE(CampuriArc, KERVO_CAMPURI_ARC)
KERVO_CAMPURI_TIPIZATE(CampuriCerc, KERVO_CAMPURI_CERC)
KERVO_CAMPURI_TIPIZATE(CampuriPerete, KERVO_CAMPURI_PERETE)
KERVO_CAMPURI_TIPIZATE(CampuriGol, KERVO_CAMPURI_GOL)
KERVO_CAMPURI_TIPIZATE(CampuriObiect, KERVO_CAMPURI_OBIECT)
KERVO_CAMPURI_TIPIZATE(CampuriGrinda, KERVO_CAMPURI_GRINDA)

#undef KERVO_CAMPURI_TIPIZATE
#undef KERVO_CAMP_FIECARE
#undef KERVO_CAMP_MEMBRU

// The typed fields of one element: its kind's, or none. Held apart, so that an element of a kind with no typed
// fields (most of a project) grows by one pointer; copied with the element. A kind's fields none of which is
// present are the same as none, so an element made in code and one read from a file compare by what they hold.
class CampuriTipizate {
public:
    CampuriTipizate() = default;
    CampuriTipizate(const CampuriTipizate& alt)
        : campuri_(alt.campuri_ ? std::make_unique<Varianta>(*alt.campuri_) : nullptr) {}
    CampuriTipizate& operator=(const CampuriTipizate& alt) {
        if (this != &alt) campuri_ = alt.campuri_ ? std::make_unique<Varianta>(*alt.campuri_) : nullptr;
        return *this;
    }
    CampuriTipizate(CampuriTipizate&&) noexcept = default;
    CampuriTipizate& operator=(CampuriTipizate&&) noexcept = default;
    ~CampuriTipizate() = default;

    // The kind's fields, made when the element had none.
    template <typename C>
    C& Ale() {
        if (!campuri_) campuri_ = std::make_unique<Varianta>(C{});
        if (!std::holds_alternative<C>(*campuri_)) campuri_->template emplace<C>();
        return std::get<C>(*campuri_);
    }
    // The kind's fields; all absent when the element has none.
    template <typename C>
    const C& Ale() const {
        static const C kNiciunul{};
        const C* campuri = campuri_ ? std::get_if<C>(campuri_.get()) : nullptr;
        return campuri != nullptr ? *campuri : kNiciunul;
    }

    friend bool operator==(const CampuriTipizate& a, const CampuriTipizate& b) {
        if (a.campuri_ && b.campuri_) return *a.campuri_ == *b.campuri_;
        const Varianta* unul = a.campuri_ ? a.campuri_.get() : b.campuri_.get();
        return unul == nullptr || std::visit([](const auto& c) { return c == std::decay_t<decltype(c)>{}; }, *unul);
    }

private:
    using Varianta =
        std::variant<CampuriScara, CampuriArc, CampuriCerc, CampuriPerete, CampuriGol, CampuriObiect, CampuriGrinda>;
    std::unique_ptr<Varianta> campuri_;
};

}  // namespace simulata
