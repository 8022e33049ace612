/*
 * Fills a project with identical apartments, story by story, until the requested number of
 * elements is reached. Each apartment yields eleven elements in a fixed order: five walls, two
 * zones, a door, a window, a slab and an object. Everything goes through one lambda that numbers,
 * stores and counts, and that turns into a no-op at the limit, so the last apartment may be cut
 * short. Walls come before the door and window because those need the GUID of the wall that owns
 * them.
 */
#include "Generator/ProiectMare.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace generator {

namespace {

using namespace simulata;

// Ten apartments of 6 × 5 m make a row 60 m long; further rows on the same story lie behind it.
constexpr int kPeRand = 10;
constexpr double kLatime = 6.0;
constexpr double kAdancime = 5.0;
constexpr double kInaltimeEtaj = 3.0;

// The n-th GUID of the project: its number in the last bytes, with the version and variant bits set.
GS::Guid GuidNumarul(std::uint64_t n) {
    std::array<std::uint8_t, 16> octeti{0x4B, 0x45, 0x52, 0x56, 0x00, 0x00, 0x50, 0x00, 0x80};
    // Number 1 changes only the last byte; larger numbers grow towards byte 9 and stop short of
    // the variant byte.
    for (int i = 0; i < 7; ++i) octeti[15 - i] = static_cast<std::uint8_t>(n >> (8 * i));
    return GS::Guid(octeti);
}

void Atribute(Model& model) {
    auto atribut = [&](TipAtribut tip, int index, const char16_t* nume, std::string_view campuri = {}) {
        Atribut& a = model.atribute.emplace_back(Atribut{tip, index, GS::UniString(nume), {}, {}, {}, {}});
        std::string eroare;
        if (!campuri.empty()) CitesteCampurileAtributului(campuri, a, eroare);
    };
    atribut(TipAtribut::Strat, 2, u"Pereți");
    atribut(TipAtribut::Strat, 3, u"Zone");
    atribut(TipAtribut::Hasura, 1, u"Plin");
    // The layers add up to 0.37 m, the thickness given to exterior walls in ProiectMare. They name
    // materials 1 to 3 by index, which are added further down.
    atribut(TipAtribut::Compozit, 1, u"Perete exterior",
            R"({"straturi":[{"material":3,"grosime_m":0.015},{"material":1,"grosime_m":0.25},)"
            R"({"material":2,"grosime_m":0.1},{"material":3,"grosime_m":0.005}]})");
    // Adds up to 0.2 m, the thickness set on the slabs.
    atribut(TipAtribut::Compozit, 2, u"Placă",
            R"({"straturi":[{"material":3,"grosime_m":0.05},{"material":1,"grosime_m":0.15}]})");
    atribut(TipAtribut::CategorieZona, 1, u"Locuință");
    atribut(TipAtribut::Material, 1, u"Beton armat");
    atribut(TipAtribut::Material, 2, u"Polistiren");
    atribut(TipAtribut::Material, 3, u"Tencuială");
}

}  // namespace

// apartamente_pe_etaj is used as a divisor, so it must be above zero.
Model ProiectMare(int numar_elemente, int apartamente_pe_etaj) {
    Model model = ProiectNou();
    Atribute(model);
    model.etaje.clear();
    std::uint64_t guiduri = 0;
    int facute = 0;
    auto adauga = [&](Element element) {
        // Past the limit the element is not stored and its GUID comes back unset. That GUID cannot
        // end up as an owner in the model, because the count never falls and later elements are
        // refused too.
        if (facute >= numar_elemente) return element.guid;
        element.guid = GuidNumarul(++guiduri);
        model.elemente.Adauga(element);
        ++facute;
        // Read back from the stored element, which is the last in the list.
        return model.elemente.Toate().back().guid;
    };
    // `adauga` counts what it made: the loop stops from inside, where the count changes.
    for (int apartament = 0;; ++apartament) {
        // Checked before the story is added, so no story is left without elements. A limit of 25
        // gives two whole apartments and three walls of a third.
        if (facute >= numar_elemente) break;
        const short etaj = static_cast<short>(apartament / apartamente_pe_etaj);
        // The first apartment of each story adds the story.
        if (apartament % apartamente_pe_etaj == 0)
            model.etaje.push_back({etaj, etaj * kInaltimeEtaj, GS::UniString::DinUtf8("Etaj " + std::to_string(etaj))});
        const int loc = apartament % apartamente_pe_etaj;
        // With loc = 13 the corner is at (18, 5): fourth in the second row.
        const double x = (loc % kPeRand) * kLatime, y = (loc / kPeRand) * kAdancime;
        // Counterclockwise from the lower left, so consecutive corners form the south, east, north
        // and west walls.
        const Punct colturi[] = {{x, y}, {x + kLatime, y}, {x + kLatime, y + kAdancime}, {x, y + kAdancime}};
        auto perete = [&](Punct a, Punct b, bool exterior) {
            Element p;
            p.tip = TipElement::Perete;
            p.etaj = etaj;
            p.strat = 2;
            p.inceput = a, p.capat = b;
            p.grosime = exterior ? 0.37 : 0.15;
            p.inaltime = 2.8;
            p.structura = exterior ? Structura::Compozit : Structura::Material;
            // Just one of composite and material is set, to match the structure chosen above; the
            // other stays 0.
            p.compozit = exterior ? 1 : 0;
            p.material = exterior ? 0 : 1;
            return adauga(p);
        };
        // Kept apart from the loop below because the window needs this wall's GUID.
        const GS::Guid sud = perete(colturi[0], colturi[1], true);
        // The remainder closes the ring: wall 3 runs from corner 3 back to corner 0.
        for (int i = 1; i < 4; ++i) perete(colturi[i], colturi[(i + 1) % 4], true);
        const double mijloc = x + kLatime / 2;
        const GS::Guid interior = perete({mijloc, y}, {mijloc, y + kAdancime}, false);
        for (int parte = 0; parte < 2; ++parte) {
            Element zona;
            zona.tip = TipElement::Zona;
            zona.etaj = etaj;
            zona.strat = 3;
            // The zones keep 0.2 m from the outer wall lines and 0.1 m from the middle one. At x =
            // 0 they span 0.2 to 2.9 and 3.1 to 5.8.
            const double x0 = parte == 0 ? x + 0.2 : mijloc + 0.1, x1 = parte == 0 ? mijloc - 0.1 : x + kLatime - 0.2;
            zona.contur = {{x0, y + 0.2}, {x1, y + 0.2}, {x1, y + kAdancime - 0.2}, {x0, y + kAdancime - 0.2}};
            zona.inaltime = 2.8;
            zona.nume = GS::UniString(parte == 0 ? u"Cameră" : u"Bucătărie");
            // Two numbers per apartment, without gaps across stories: apartment 3 has zones 7 and
            // 8.
            zona.numar = GS::UniString::DinUtf8(std::to_string(apartament * 2 + parte + 1));
            zona.categorie = 1;
            adauga(zona);
        }
        Element usa;
        usa.tip = TipElement::Usa;
        usa.etaj = etaj;
        usa.proprietar = interior;
        // Half the depth is the middle of the interior wall, which runs the full 5 m.
        usa.latime = 0.9, usa.inaltime = 2.1, usa.distanta = kAdancime / 2;
        usa.obiect = GS::UniString(u"Ușă interioară");
        adauga(usa);
        Element fereastra;
        fereastra.tip = TipElement::Fereastra;
        fereastra.etaj = etaj;
        fereastra.proprietar = sud;
        // Distance and width add up to 2.7 m, short of the interior wall at 3 m; parapet and
        // height add up to 2.3 m, below the wall's 2.8 m.
        fereastra.latime = 1.2, fereastra.inaltime = 1.4, fereastra.parapet = 0.9, fereastra.distanta = 1.5;
        fereastra.obiect = GS::UniString(u"Fereastră");
        fereastra.tipizate.Comune().parametri =
            simulata::Numite<simulata::Parametru>{{"gs_frame_thk", {false, {}, simulata::ValoareCamp{0.068}}},
                                                  {"gs_glass_thk", {false, {}, simulata::ValoareCamp{0.024}}}};
        adauga(fereastra);
        Element placa;
        placa.tip = TipElement::Placa;
        placa.etaj = etaj;
        placa.contur = {colturi[0], colturi[1], colturi[2], colturi[3]};
        placa.grosime = 0.2;
        placa.structura = Structura::Compozit;
        placa.compozit = 2;
        adauga(placa);
        Element obiect;
        obiect.tip = TipElement::Obiect;
        obiect.etaj = etaj;
        obiect.obiect = GS::UniString(apartament % 2 == 0 ? u"Masă" : u"Pat");
        obiect.pozitie = {x + 1.5, y + 2.5};
        // Apartments 9, 19, 29 and so on tie their object to the interior wall, so the project
        // also has objects with an owner.
        if (apartament % 10 == 9) obiect.proprietar = interior;
        adauga(obiect);
    }
    return model;
}

}  // namespace generator
