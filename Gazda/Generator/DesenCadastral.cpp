/*
 * Builds a cadastral plan as layers, two stories, two locality outlines with their names, and then
 * the parcels row by row. DesenCadastral works out all coordinates, while a small helper turns
 * each rectangle or text into an element and adds it to the model. The helper also numbers the
 * elements, so adding or moving a call shifts the GUIDs of everything drawn after it.
 */
#include "Generator/DesenCadastral.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace generator {

namespace {

using namespace simulata;

constexpr int kParcelePeRand = 100;
constexpr double kLatimeParcelei = 20.0, kInaltimeParcelei = 15.0;
// Unscoped with int beneath, because the values are passed directly as layer indices.
enum StratCadastral : int { kImobile = 2, kConstructii = 3, kUatCluj = 4, kLimiteUat = 5 };

// The n-th GUID of the cadastral drawing, with the version and variant bits set.
GS::Guid GuidulParcelei(std::uint64_t n) {
    std::array<std::uint8_t, 16> octeti{0x4B, 0x43, 0x41, 0x44, 0x2D, 0x00, 0x50, 0x00, 0x80};
    // The low 56 bits of n fill bytes 15 to 9, clear of the version byte at 6 and the variant byte
    // at 8.
    for (int i = 0; i < 7; ++i) octeti[15 - i] = static_cast<std::uint8_t>(n >> (8 * i));
    return GS::Guid(octeti);
}

// Holds the model by reference, so the model must outlive it. The counter starts over with each
// instance, so one instance has to draw the whole plan for its GUIDs to stay distinct.
class DesenParcele {
public:
    explicit DesenParcele(Model& model) : model_(model) {}

    void Contur(int strat, short etaj, double x0, double y0, double x1, double y1) {
        Element e = Nou(strat, etaj);
        e.tip = TipElement::Polilinie;
        // Four corners without repeating the first; the closed flag below supplies the last side.
        e.contur = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        e.tipizate.Ale<CampuriPolilinie>().inchisa_pune(true);
        model_.elemente.Adauga(std::move(e));
    }
    void Text(int strat, short etaj, double x, double y, const std::string& text) {
        Element e = Nou(strat, etaj);
        e.tip = TipElement::Text;
        e.pozitie = {x, y};
        e.nume = GS::UniString::DinUtf8(text);
        model_.elemente.Adauga(std::move(e));
    }

private:
    Element Nou(int strat, short etaj) {
        Element e;
        // Raised before use, so the first element has number 1.
        e.guid = GuidulParcelei(++numar_);
        e.etaj = etaj;
        e.strat = strat;
        return e;
    }
    Model& model_;
    std::uint64_t numar_ = 0;
};

}  // namespace

Model DesenCadastral(int numar_parcele) {
    Model model = ProiectNou();
    for (const auto& [index, nume] : std::vector<std::pair<int, const char16_t*>>{
             {kImobile, u"Imobile"}, {kConstructii, u"Constructii C1"}, {kUatCluj, u"UAT Cluj"}, {kLimiteUat, u"Limite_UAT"}})
        model.atribute.push_back(Atribut{TipAtribut::Strat, index, GS::UniString(nume), {}, {}, {}, {}});
    model.etaje.clear();
    model.etaje.push_back({0, 0.0, GS::UniString(u"Parter")});
    model.etaje.push_back({1, 3.0, GS::UniString(u"Etaj 1")});

    DesenParcele desen(model);
    // Rounds up so that a part-filled row still counts: 250 parcels need 3 rows, which makes the
    // plan 45 m high.
    const int randuri = (numar_parcele + kParcelePeRand - 1) / kParcelePeRand;
    // The width is a full row, 2000 m, even when there are fewer than 100 parcels.
    const double latime = kParcelePeRand * kLatimeParcelei, inaltime = randuri * kInaltimeParcelei;
    // Two localities side by side over every parcel, each named near its top.
    desen.Contur(kLimiteUat, 0, -10.0, -10.0, latime / 2.0, inaltime + 10.0);
    // The shared border at 1000 m falls on the edge between columns 49 and 50, so it cuts no
    // parcel.
    desen.Contur(kLimiteUat, 0, latime / 2.0, -10.0, latime + 10.0, inaltime + 10.0);
    // The names sit 5 m above the last row, inside the 10 m margin of the outlines and so outside
    // every parcel.
    desen.Text(kUatCluj, 0, latime / 4.0, inaltime + 5.0, "CLUJ-NAPOCA");
    desen.Text(kUatCluj, 0, latime * 0.75, inaltime + 5.0, "Florești");
    for (int i = 0; i < numar_parcele; ++i) {
        const double x = (i % kParcelePeRand) * kLatimeParcelei, y = (i / kParcelePeRand) * kInaltimeParcelei;
        // The row's parity picks the story: parcel 250 is in row 2, so on story 0.
        const auto etaj = static_cast<short>((i / kParcelePeRand) % 2);
        desen.Contur(kImobile, etaj, x, y, x + kLatimeParcelei, y + kInaltimeParcelei);
        const std::string numar = std::to_string(100000 + i);
        desen.Text(kImobile, etaj, x + 5.0, y + 10.0, i % 5 == 0 ? "IE " + numar : "Nr. cad. " + numar);
        // The building stays inside its 20 × 15 m parcel, and its top at 8 m is below the label's
        // point at 10 m.
        if (i % 4 == 0) desen.Contur(kConstructii, etaj, x + 8.0, y + 2.0, x + 16.0, y + 8.0);
    }
    return model;
}

}  // namespace generator
