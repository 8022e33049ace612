/*
 * Builds a 2D drawing from nothing but an element count. A new project first gets its layers, line
 * types, fills and material, then its five stories, and then one loop makes the elements. The loop
 * index decides everything about an element: its remainders pick the type, story, layer and style,
 * and its quotient by the row length picks the grid row. Elements point to attributes by index, so
 * the numbers in the attribute table and those in the loop have to change together.
 */
#include "Generator/Desen2D.hpp"

#include <array>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>

#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace generator {

namespace {

using namespace simulata;

// A full row is 100 elements at 3 m, so 300 m wide.
constexpr int kElementePeRand = 100;
// The coordinates written in the loop reach at most 2.5 m from an element's grid corner, so this
// step keeps neighbours apart. A larger shape needs a larger step.
constexpr double kPasulGrilei = 3.0;

// The n-th GUID of the drawing: its number in the last bytes, with the version and variant bits set (apart from
// the large project's, by its fifth byte).
GS::Guid GuidulDesenului(std::uint64_t n) {
    std::array<std::uint8_t, 16> octeti{0x4B, 0x45, 0x52, 0x56, 0x2D, 0x00, 0x50, 0x00, 0x80};
    // Writes the number with its lowest byte last, into bytes 15 to 9. Going on to an eighth byte
    // would overwrite the variant bits in octeti[8].
    for (int i = 0; i < 7; ++i) octeti[15 - i] = static_cast<std::uint8_t>(n >> (8 * i));
    return GS::Guid(octeti);
}

void AtributeleDesenului(Model& model) {
    // The attribute is appended first and its JSON fields are then read into it in place, through
    // the reference. Without a field string the reading is skipped and the attribute has just its
    // type, index and name.
    auto atribut = [&](TipAtribut tip, int index, const char16_t* nume, std::string_view campuri = {}) {
        Atribut& a = model.atribute.emplace_back(Atribut{tip, index, GS::UniString(nume), {}, {}, {}, {}});
        std::string eroare;
        if (!campuri.empty()) CitesteCampurileAtributului(campuri, a, eroare);
    };
    // The loop in Desen2D writes these two layer indices into its elements: 3 for texts, 2 for the
    // rest.
    atribut(TipAtribut::Strat, 2, u"Desen", R"({"grup_intersectie":1})");
    atribut(TipAtribut::Strat, 3, u"Texte", R"({"grup_intersectie":1})");
    atribut(TipAtribut::Linie, 1, u"Linie plină", R"({"fel":"plina"})");
    atribut(TipAtribut::Linie, 2, u"Linie punct-linie", R"({"fel":"intrerupta","segmente_mm":[4.0,1.0,1.0,1.0]})");
    atribut(TipAtribut::Hasura, 1, u"Plin", R"({"fel":"plina"})");
    atribut(TipAtribut::Hasura, 2, u"Beton",
            R"({"fel":"vectoriala","bitmap":[17,34,68,136,17,34,68,136],"spatiu_x":1.0,"spatiu_y":1.0,)"
            R"("linii":[0.5,0.7853981634,0.0,0.0,0.0,2,0],"lungimi":[0.3,0.1]})");
    atribut(TipAtribut::Hasura, 3, u"Pietriș",
            R"({"fel":"simbol","spatiu_x":0.4,"spatiu_y":0.4,"c1":[0.4,0.0],"c2":[0.0,0.4],)"
            R"("puncte":[[0.1,0.1],[0.3,0.25]],"segmente":[0.0,0.0,0.1,0.1],"arce":[0.2,0.2,0.05,0.0,6.2831853072],)"
            R"("suprafete":[4,1,0],"virfuri":[[0.0,0.0],[0.05,0.0],[0.05,0.05],[0.0,0.0]],"inele":[0,3]})");
    // The fill is named by its index, so this refers to "Beton" above.
    atribut(TipAtribut::Material, 1, u"Beton armat", R"({"hasura":2})");
}

}  // namespace

Model Desen2D(int numar_elemente) {
    Model model = ProiectNou();
    AtributeleDesenului(model);
    // The new project's own stories are dropped, so that the list holds exactly the five that
    // elements are placed on.
    model.etaje.clear();
    // Story -1 lies at -3 m and story 3 at 9 m. The range has to match the i % 5 - 1 used for the
    // elements, or some would stand on a story that is not in the list.
    for (short etaj = -1; etaj <= 3; ++etaj)
        model.etaje.push_back({etaj, etaj * 3.0, GS::UniString::DinUtf8("Nivel " + std::to_string(etaj))});
    for (int i = 0; i < numar_elemente; ++i) {
        Element e;
        // Counting from 1 ties the GUID to the index alone: element 0 has number 1, whatever its
        // type.
        e.guid = GuidulDesenului(static_cast<std::uint64_t>(i) + 1);
        e.etaj = static_cast<short>(i % 5 - 1);
        e.strat = i % 6 == 5 ? 3 : 2;
        e.tipizate.Comune().ordine_pune(i % 7 - 3);
        // Integer division gives the row: element 250 stands in column 50 of row 2, at (150, 6).
        const double x = (i % kElementePeRand) * kPasulGrilei, y = (i / kElementePeRand) * kPasulGrilei;
        // Six types in turn, so a count below 6 leaves some of them out.
        switch (i % 6) {
            case 0: {
                e.tip = TipElement::Linie;
                e.inceput = {x, y}, e.capat = {x + 2.0, y + 1.0};
                // A reference, so that the setters below write into the element itself and not
                // into a copy.
                CampuriLinie& c = e.tipizate.Ale<CampuriLinie>();
                c.creion_pune(1 + i % 20);
                c.tip_linie_pune(i % 2 == 0 ? 2 : 1);
                break;
            }
            case 1: {
                e.tip = TipElement::Arc;
                e.pozitie = {x + 1.0, y + 1.0};
                CampuriArc& c = e.tipizate.Ale<CampuriArc>();
                c.raza = 1.0, c.unghi_capat = std::numbers::pi / 2.0;
                // Arcs have i = 1, 7, 13, 19 and so on, so every second one is an ellipse with a
                // turned axis and the others are circular.
                c.raport_elipsa_pune(i % 4 == 1 ? 0.5 : 1.0);
                c.axa_pune(i % 4 == 1 ? 0.25 : 0.0);
                // True for every fourth arc (i = 1, 25, 49). Each of these also has i % 4 == 1, so
                // the mirrored arcs are all elliptical.
                c.oglindit_pune(i % 8 == 1);
                c.tip_linie_pune(2);
                break;
            }
            case 2:
                e.tip = TipElement::Cerc;
                e.pozitie = {x + 1.0, y + 1.0};
                e.tipizate.Ale<CampuriCerc>().raza = 0.75;
                e.tipizate.Ale<CampuriCerc>().tip_linie_pune(1);
                break;
            case 3:
                e.tip = TipElement::Polilinie;
                e.contur = {{x, y}, {x + 1.0, y + 0.5}, {x + 2.0, y}, {x + 2.5, y + 1.5}};
                e.tipizate.Ale<CampuriPolilinie>().creion_pune(3);
                e.tipizate.Ale<CampuriPolilinie>().tip_linie_pune(1);
                break;
            case 4: {
                e.tip = TipElement::Hasura;
                e.contur = {{x, y}, {x + 2.0, y}, {x + 2.0, y + 2.0}, {x, y + 2.0}};
                CampuriHasura& c = e.tipizate.Ale<CampuriHasura>();
                if (i % 3 == 0) {
                    c.arata_material_pune(true);
                    c.material_pune(1);
                } else {
                    // i / 6 counts the rounds of six types, so the two fills alternate: i = 4
                    // takes fill 2, i = 10 takes fill 3.
                    c.hasura_pune(i / 6 % 2 == 0 ? 2 : 3);
                }
                c.creion_fundal_pune(i % 5 == 4 ? 19 : 0);
                c.tip_linie_contur_pune(1);
                if (i % 10 == 4) c.culoare_pune(Numere{0.8, 0.2, 0.2});
                // The element's own grid corner goes into the orientation, so it differs from fill
                // to fill.
                c.orientare_pune(Numere{2.0, x, y, 1.0, 0.0, 0.0, 1.0});
                c.arie_afisata_pune(i % 4 == 0);
                break;
            }
            default: {
                e.tip = TipElement::Text;
                e.pozitie = {x + 0.5, y + 0.5};
                e.nume = GS::UniString::DinUtf8("Nota " + std::to_string(i));
                CampuriText& c = e.tipizate.Ale<CampuriText>();
                c.ancora_pune(6);
                c.marime_pune(2.0);
                c.aliniere_pune(1 + i % 3);
                c.stil_pune(i % 4);
                break;
            }
        }
        model.elemente.Adauga(std::move(e));
    }
    return model;
}

}  // namespace generator
