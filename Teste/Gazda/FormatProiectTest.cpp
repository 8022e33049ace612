/*
 * Checks the project format in both directions: models are written to JSON text and read back, and
 * broken texts or models have to be refused with a reason and without side effects. A sample house
 * on disk gives the byte-for-byte check and the figures other code relies on, while a model built
 * by hand covers values that are easily lost. The refusal cases are assembled as text from small
 * fragments that fit into one valid project. Both levels of the interface are used: text to model,
 * and path to model, where the path also sets the project's name and location.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "CasaProbei.hpp"
#include "Comun/Mediu.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "text/Text.hpp"
#include "Comun/CaleLata.hpp"

namespace {

using simulata::Element;
using simulata::Model;
using simulata::TipElement;

std::filesystem::path CaleaCasei() { return teste::Proiecte() / "casa.pln"; }

using teste::Lat;
using teste::Scrie;

// The load is checked with EXPECT because ASSERT needs a function that returns nothing. After a
// failed load the caller still gets a model, so tests that index into it first assert on its
// sizes.
Model IncarcaCasa() {
    Model model;
    std::string eroare;
    EXPECT_TRUE(simulata::IncarcaProiectul(Lat(CaleaCasei()), model, eroare)) << eroare;
    return model;
}

TEST(FormatProiect, CasaSeSalveazaOctetCuOctetCumACitit) {
    const Model casa = IncarcaCasa();
    EXPECT_EQ(casa.proiect.nume.InUtf8(), "casa");
    EXPECT_EQ(casa.proiect.cale, Lat(CaleaCasei()));

    // The copy keeps the file name casa.pln because the project's name is taken from the file, as
    // the template test further down shows. Under another name the comparison of the two models
    // would fail on the name alone.
    const auto copie = teste::DosarNou("casa") / "casa.pln";
    std::string eroare;
    ASSERT_TRUE(simulata::SalveazaProiectul(Lat(copie), casa, eroare)) << eroare;
    // Nothing read is lost or changed on the way back: the saved text is the sample's own.
    EXPECT_EQ(teste::ContinutulFisierului(copie), teste::ContinutulFisierului(CaleaCasei()));

    Model recitit;
    ASSERT_TRUE(simulata::IncarcaProiectul(Lat(copie), recitit, eroare)) << eroare;
    EXPECT_EQ(recitit.proiect.cale, Lat(copie));
    // The path is the one member that has to differ between the two loads. It is checked first and
    // then made equal, so that the comparison of whole models covers everything else.
    recitit.proiect.cale = casa.proiect.cale;
    EXPECT_EQ(recitit, casa);
}

TEST(FormatProiect, CasaAreCeCitescComenzile) {
    const Model casa = IncarcaCasa();
    ASSERT_EQ(casa.etaje.size(), 2u);
    // Together with the size this fixes the stories as 0 and 1: the reader refuses a gap between
    // indices, and an element on a story that does not exist. That keeps `element.etaj` inside the
    // two-place array `zone_pe_etaj` used as a counter below.
    ASSERT_EQ(casa.etaje[0].index, 0);
    EXPECT_EQ(casa.etaje[0].nume.InUtf8(), "Parter");
    EXPECT_EQ(casa.etaje[1].nume.InUtf8(), "Etaj 1");
    EXPECT_EQ(casa.etaje[1].nivel, 3.0);

    int zone_pe_etaj[2] = {}, pereti = 0, tamplarie = 0, pe_strat_ascuns = 0;
    for (const Element& element : casa.elemente) {
        const auto* strat = simulata::CautaAtributul(casa, simulata::TipAtribut::Strat, element.strat);
        // ASSERT and not EXPECT, since the next line reads through the pointer; an element on an
        // unknown layer ends the test here instead of crashing it.
        ASSERT_NE(strat, nullptr);
        if (strat->flaguri.Are(simulata::FanionStrat::Ascuns)) ++pe_strat_ascuns;
        if (element.tip == TipElement::Perete) {
            ++pereti;
            EXPECT_GT(element.grosime, 0.0);
        } else if (element.tip == TipElement::Zona) {
            SCOPED_TRACE(element.nume.InUtf8());
            EXPECT_FALSE(element.nume.IsEmpty());
            EXPECT_EQ(element.numar.GetLength(), 3u);
            EXPECT_NE(simulata::CautaAtributul(casa, simulata::TipAtribut::CategorieZona, element.categorie), nullptr);
            // Inside the outer walls, which are 0.30 m thick around a 10 by 8 m house.
            for (const auto& punct : element.contur) {
                // The limits are the inner faces: 0 + 0.3 and 10 - 0.3 = 9.7 along x, 0.3 and 8 -
                // 0.3 = 7.7 along y. The 1e-9 takes up the rounding of decimals such as 0.3, which
                // a double cannot hold exactly, so a zone lying right against a wall still passes.
                EXPECT_GE(punct.x, 0.3 - 1e-9);
                EXPECT_LE(punct.x, 9.7 + 1e-9);
                EXPECT_GE(punct.y, 0.3 - 1e-9);
                EXPECT_LE(punct.y, 7.7 + 1e-9);
            }
            ++zone_pe_etaj[element.etaj];
        } else if (element.tip == TipElement::Usa || element.tip == TipElement::Fereastra) {
            ++tamplarie;
            SCOPED_TRACE(element.id.InUtf8());
            // An opening stores its wall only as a GUID, so the wall is looked up and both its
            // presence and its kind are asserted before its ends and height are read.
            const Element* perete = casa.elemente.Gaseste(element.proprietar);
            ASSERT_NE(perete, nullptr);
            ASSERT_EQ(perete->tip, TipElement::Perete);
            EXPECT_EQ(perete->etaj, element.etaj);
            const double lungime = std::hypot(perete->capat.x - perete->inceput.x, perete->capat.y - perete->inceput.y);
            // The distance runs along the wall from its start to the middle of the opening, hence
            // half a width on each side. A door 0.9 wide at 1.25 takes the stretch from 0.80 to
            // 1.70, which must lie between 0 and the wall's length.
            EXPECT_GE(element.distanta - element.latime / 2, 0.0);
            EXPECT_LE(element.distanta + element.latime / 2, lungime);
            // The sill lifts the opening, so the two add up: a sill of 0.05 under a height of 2.1
            // reaches 2.15, which fits a wall of 2.8.
            EXPECT_LE(element.parapet + element.inaltime, perete->inaltime);
            EXPECT_FALSE(element.obiect.IsEmpty());
        }
    }
    // Lower bounds and not exact counts, so the sample can gain zones, walls and openings without
    // a change here. Taking some away, or the last element on a hidden layer, makes the test fail.
    EXPECT_GE(zone_pe_etaj[0], 4);
    EXPECT_GE(zone_pe_etaj[1], 4);
    EXPECT_GE(pereti, 16);
    EXPECT_GE(tamplarie, 10);
    EXPECT_GT(pe_strat_ascuns, 0);
    EXPECT_NE(simulata::CautaAtributul(casa, simulata::TipAtribut::Strat, api::kStratulGazdei), nullptr);
    ASSERT_FALSE(casa.proiect.info.empty());
    EXPECT_EQ(casa.proiect.info[0].valoare.InUtf8(), "Casa Popescu");
}

// Every member of the model, away from its default, with texts and numbers that are easy to get wrong.
Model ModelCuToateCampurile() {
    // A model meant for the round trip must also obey the reader's rules: stories without gaps and
    // with rising levels, elements on existing stories and layers, openings that name a wall. The
    // level 0.1 + 0.2 is 0.30000000000000004, so a writer that rounded to fewer digits would bring
    // back 0.3 and break the equality.
    Model model;
    model.etaje = {{-1, -2.75, GS::UniString::DinUtf8("Subsol ăîșțâ")},
                   {0, 0.1 + 0.2, GS::UniString(u"Parter")},
                   {1, 1e-300 + 3, GS::UniString::DinUtf8("Mansardă 😀")}};
    model.etaj_curent = -1;
    // The length is given because the text has a zero inside. Without it the constructor would
    // stop at that zero and keep 6 units instead of 8, and the case of a zero in the middle of a
    // text would go untested.
    const GS::UniString greu(std::u16string(u"a\"b\\c\n\0d", 8));  // quote, backslash, line feed, zero
    model.proiect.info = {{GS::UniString(u"Nume"), GS::UniString(u"NUME"), greu, false},
                          {GS::UniString(u"Camp"), GS::UniString(u"CAMP"), GS::UniString(), true}};
    model.proiect.locatie = {44.4268, 26.1025, 80.5, -0.25, -120, true, 2199, 2, 31, 23, 59, 58};
    // No two values in this record are alike, so a pair of members swapped by the writer or the
    // reader shows up as a difference. Keep them distinct when adding a member.
    model.proiect.georeferinta = {GS::UniString(u"s"),
                                  GS::UniString(u"d"),
                                  GS::UniString(u"dt"),
                                  GS::UniString(u"dv"),
                                  GS::UniString(u"p"),
                                  GS::UniString(u"z"),
                                  1,
                                  2,
                                  3,
                                  4e6,
                                  5e6,
                                  6,
                                  0.6,
                                  0.8,
                                  0.9996};
    // The first layer's name is a control character, which JSON allows in a string only in escaped
    // form. The material's last text is a bag of free JSON, nested and with a null in it, that has
    // to come back as the same text.
    model.atribute = {{simulata::TipAtribut::Strat, 1, GS::UniString(u"\u0001"), 0, {}, {}, {}},
                      {simulata::TipAtribut::Strat, 7, GS::UniString(u"Ascuns"), 0x33, {}, {}, {}},
                      {simulata::TipAtribut::Material, 3, GS::UniString(u"Beton"), 0, {}, R"({"a":[1,{"b":null}]})", {}}};
    model.atribute[1].tipizate.Ale<simulata::atribute::CampuriStrat>().grup_intersectie = 5;
    Element perete;
    perete.tip = TipElement::Perete;
    perete.guid = teste::G("00000000-0000-0000-0000-0000000000A1");
    perete.etaj = -1;
    perete.strat = 7;
    perete.renovare = simulata::Renovare::Demolat;
    perete.id = GS::UniString(u"P1");
    perete.inceput = {-1.5, 2.25};
    // The start of the range and its end in one point: the smallest positive double, which
    // careless conversion turns into 0, and the largest coordinate the plan takes. The limit
    // itself is still valid, while -1000000.5 is among the refused cases below.
    perete.capat = {std::numeric_limits<double>::denorm_min(), simulata::kMargineaPlanului};  // the plan's edge
    perete.grosime = 0.3;
    perete.inaltime = 2.8;
    perete.structura = simulata::Structura::Compozit;
    perete.compozit = 4;
    model.elemente.Adauga(perete);
    Element usa;
    usa.tip = TipElement::Usa;
    usa.guid = teste::G("00000000-0000-0000-0000-0000000000A2");
    // The owner is copied from the wall above, not typed again, because the reader refuses an
    // opening whose owner is missing or is not a wall.
    usa.proprietar = perete.guid;
    usa.latime = 0.9, usa.inaltime = 2.1, usa.parapet = 0.05, usa.distanta = 1.25;
    usa.obiect = GS::UniString(u"Usa");
    usa.tipizate.Ale<simulata::CampuriGol>().oglindit = true;
    model.elemente.Adauga(usa);
    Element zona;
    zona.tip = TipElement::Zona;
    zona.guid = teste::G("00000000-0000-0000-0000-0000000000A3");
    zona.etaj = 1;
    zona.nume = GS::UniString(u"Living"), zona.numar = GS::UniString(u"001"), zona.categorie = 2;
    zona.contur = {{0, 0}, {4, 0}, {4, 3}};
    // The second hole has no points. It must come back as an empty list in its place, so that the
    // number of holes stays two.
    zona.goluri = {{{1, 1}, {2, 1}, {2, 2}}, {}};
    // The largest finite double is the harshest case for the slope: if its last digit were rounded
    // up in the text, the number read back would be beyond what a double can hold.
    zona.cota = 0.15, zona.panta = std::numeric_limits<double>::max(), zona.rotire = -3.14, zona.material = 9;
    zona.pozitie = {7, 8};
    model.elemente.Adauga(zona);
    model.noduri_legate = {{teste::G("00000000-0000-0000-0000-0000000000B1"), GS::UniString(u"/proiecte/Garaj.mod"),
                            GS::UniString(u"Garaj.mod")}};
    Element modul;
    modul.tip = TipElement::Modul;
    modul.guid = teste::G("00000000-0000-0000-0000-0000000000A4");
    // The module points at the linked node defined just above; with a GUID missing from
    // `noduri_legate` the written text would be refused on reading.
    modul.nod = model.noduri_legate[0].guid;
    modul.pozitie = {10, 5};
    modul.rotire = 1.5;
    model.elemente.Adauga(modul);
    // The user's own property groups: a list definition with its options, default and classes, a number.
    simulata::DefinitieProprietate conform;
    conform.guid = teste::G("00000000-0000-0000-0000-0000000000E2");
    conform.nume = GS::UniString(u"Conform"), conform.descriere = GS::UniString(u"Verificat la recepție");
    // A definition with this collection number needs options: the same number without them is one
    // of the refused cases, with the message that the list has no values. The default set below is
    // the GUID of the first option, as text, not the option's own wording.
    conform.tip = 3, conform.colectie = 3, conform.editabila = false;
    conform.optiuni = {{teste::G("00000000-0000-0000-0000-0000000000E3"), GS::UniString(u"Da")},
                       {teste::G("00000000-0000-0000-0000-0000000000E4"), GS::UniString(u"Nu")}};
    conform.implicita = simulata::ValoareCamp{std::string("00000000-0000-0000-0000-0000000000E3")};
    conform.disponibila = {teste::G("00000000-0000-0000-0000-0000000000F1")};
    simulata::DefinitieProprietate grosime;
    grosime.guid = teste::G("00000000-0000-0000-0000-0000000000E5");
    grosime.nume = GS::UniString(u"Grosime izolație"), grosime.tip = 2, grosime.masura = 2;
    grosime.implicita = simulata::ValoareCamp{0.15};
    // The first group has an empty description and two definitions, the second a description and
    // no definitions, so both empty forms go through the round trip beside filled ones.
    model.grupuri_proprietati = {{teste::G("00000000-0000-0000-0000-0000000000E1"), GS::UniString(u"Verificări 169"),
                                  GS::UniString(), {conform, grosime}},
                                 {teste::G("00000000-0000-0000-0000-0000000000E6"), GS::UniString(u"Gol"),
                                  GS::UniString(u"fără definiții"), {}}};
    return model;
}

// Works on text alone, with no file, so the path and name are not touched and the two models can
// be compared as they are. The new project stands for a model left at its defaults, where a member
// skipped in writing has to get the same default on reading.
TEST(FormatProiect, OriceModelSeCitesteInapoiLaFel) {
    for (const Model& model : {ModelCuToateCampurile(), simulata::ProiectNou()}) {
        std::string text, eroare;
        ASSERT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
        Model recitit;
        ASSERT_TRUE(simulata::CitesteProiectul(text, recitit, eroare)) << eroare << "\n" << text;
        EXPECT_EQ(recitit, model) << text;
    }
}

TEST(FormatProiect, UnSablonNouSeSalveazaSiSeDeschide) {
    // Letters outside ASCII and a space in the file name test the path conversion as well: the
    // project's name must come out as the file name without its extension.
    const auto cale = teste::DosarNou("sablon") / "Șablon casă.tpl";
    std::string eroare;
    ASSERT_TRUE(simulata::SalveazaProiectul(Lat(cale), simulata::ProiectNou(), eroare)) << eroare;
    Model deschis;
    ASSERT_TRUE(simulata::IncarcaProiectul(Lat(cale), deschis, eroare)) << eroare;
    EXPECT_EQ(deschis.proiect.nume.InUtf8(), "Șablon casă");
    // Opening a file sets the path and the name from where it lies, so these two are carried over
    // to the expected model. Whatever else differs from a new project was lost or added by saving.
    Model asteptat = simulata::ProiectNou();
    asteptat.proiect.cale = Lat(cale);
    asteptat.proiect.nume = deschis.proiect.nume;
    EXPECT_EQ(deschis, asteptat);
}

// A small valid project around the pieces each case changes.
std::string Proiect(const std::string& etaje, const std::string& elemente, const std::string& atribute = "") {
    // The first two arguments are whole JSON arrays. `atribute` goes inside an object that already
    // has the layers, so it is either empty or starts with a comma, as in `,"linii":[...]`. Some
    // cases also insert members right after the opening brace, at position 1; those have to end
    // with a comma instead. In a raw string the layer's name stays a JSON escape of six
    // characters.
    return R"({"format":"kervo-pln","versiune":1,"etaje":)" + etaje +
           R"(,"atribute":{"straturi":[{"index":1,"nume":"\u0001"},{"index":2,"nume":"Pereti"}])" + atribute +
           R"(},"elemente":)" + elemente + "}";
}

const std::string kEtaje = R"([{"index":0,"nume":"Parter","nivel_m":0},{"index":1,"nume":"Etaj","nivel_m":3}])";
// Layer 2 is one of the two layers that `Proiect` writes, so this wall is valid as it stands.
// Wall, door and slab have GUIDs ending in 1, 2 and 3, which lets them be combined in one list
// without tripping the check for duplicates.
const std::string kPerete = R"({"tip":"perete","guid":"00000000-0000-0000-0000-000000000001","etaj":0,"strat":2})";
const std::string kPlaca = R"({"tip":"placa","guid":"00000000-0000-0000-0000-000000000003","etaj":0})";
// A list of one wall, with more members.
std::string PereteInFisier(const std::string& membri) {
    // The members are added after `etaj`, so a non-empty text begins with its own comma. Giving
    // `etaj` once more is how the case of a repeated member is made.
    return R"([{"tip":"perete","guid":"00000000-0000-0000-0000-000000000001","etaj":0)" + membri + "}]";
}
// Takes the whole member with its comma, not just the GUID, so that an empty text gives a door
// with no owner at all.
std::string Usa(const std::string& proprietar) {
    return R"({"tip":"usa","guid":"00000000-0000-0000-0000-000000000002","etaj":0)" + proprietar + "}";
}

TEST(FormatProiect, FisiereleGresiteSuntRefuzateCuMotiv) {
    // The unchanged project is read first, in the block below. If it were refused, the cases built
    // on the same fragments could fail for a reason other than the one piece they change. It also
    // serves as the base for the cut-off text and for the one with more text after its end.
    const std::string bun =
        Proiect(kEtaje, "[" + kPerete + "," + Usa(R"(,"proprietar":"00000000-0000-0000-0000-000000000001")") + "]");
    {
        Model model;
        std::string eroare;
        ASSERT_TRUE(simulata::CitesteProiectul(bun, model, eroare)) << eroare;
    }
    // A hundred lists inside one another, well past the 64 levels the reader takes. The brackets
    // are balanced, so depth is the only thing wrong with the text.
    const std::string adanc = std::string(100, '[') + std::string(100, ']');
    // `motiv` is a piece of the expected message, long enough to tell the reason and the place
    // apart from others. A case has to break one rule only, since a second fault could be the one
    // reported first.
    const struct {
        std::string text;
        const char* motiv;
    } cazuri[] = {
        {"", "nu e JSON valid"},
        {bun.substr(0, bun.size() - 1), "nu e JSON valid"},
        {bun + " {}", "nu e JSON valid"},
        {Proiect(kEtaje, PereteInFisier(",\"id\":\"\xC3\x28\"")), "nu e JSON valid în UTF-8"},
        {Proiect(kEtaje, PereteInFisier(R"(,"campuri":{"a":)" + adanc + "}")), "imbricate pe mai mult de 64"},
        {"[]", "nu e un proiect kervo-pln"},
        {R"({"format":"kervo-pla","versiune":1})", "nu e un proiect kervo-pln"},
        {R"({"format":"kervo-pln","versiune":2,"etaje":[]})", "versiunea 2 a formatului kervo-pln nu e cunoscută"},
        {R"({"format":"kervo-pln","versiune":"1"})", "`versiune` trebuie să fie un număr întreg"},
        {R"({"format":"kervo-pln","versiune":1})", "lipsește `etaje`"},
        {R"({"format":"kervo-pln","versiune":1,"etaje":[{"index":0}],"traducatori_ifc":["General",""]})",
         "`traducatori_ifc[1]` trebuie să fie numele unui traducător IFC"},
        {Proiect("[]", "[]"), "n-are niciun etaj"},
        {Proiect(R"([{"index":0,"nivel_m":0},{"index":0,"nivel_m":3}])", "[]"), "etajul 0 apare de două ori"},
        {Proiect(R"([{"index":2,"nivel_m":6},{"index":0,"nivel_m":0}])", "[]"), "după etajul 0 nu poate veni etajul 2"},
        {Proiect(R"([{"index":0,"nivel_m":3},{"index":1,"nume":"Sus","nivel_m":3}])", "[]"),
         "etajul 1 „Sus” trebuie să fie mai sus decât etajul 0"},
        {Proiect(R"([{"index":40000,"nivel_m":0}])", "[]"),
         "`etaje[0].index` trebuie să fie un număr întreg de la -32768"},
        {R"({"format":"kervo-pln","versiune":1,"etaje":[{"index":0}],"etaj_curent":4})", "etajul curent 4 nu există"},
        {Proiect(kEtaje, "[" + kPerete + "," + kPerete + "]"),
         "GUID-ul 00000000-0000-0000-0000-000000000001 apare de două ori"},
        {Proiect(kEtaje, R"([{"tip":"perete","guid":"00000000-0000-0000-0000-000000000001","etaj":7}])"),
         "elementul 00000000-0000-0000-0000-000000000001 e pe etajul 7, care nu există"},
        {Proiect(kEtaje, R"([{"tip":"perete","guid":"00000000-0000-0000-0000-000000000001"}])"),
         "lipsește `elemente[0].etaj`"},
        {Proiect(kEtaje, PereteInFisier(R"(,"strat":5)")), "e pe stratul 5, care nu există"},
        {Proiect(kEtaje, R"([{"tip":"ziduri","guid":"00000000-0000-0000-0000-000000000001","etaj":0}])"),
         "`elemente[0].tip` e unul din: perete, stalp"},
        {Proiect(kEtaje, R"([{"tip":"perete","guid":"0000000-0000-0000-0000-0000000000001","etaj":0}])"),
         "`elemente[0].guid` trebuie să fie un GUID"},
        {Proiect(kEtaje, R"([{"tip":"perete","guid":"00000000-0000-0000-0000-000000000000","etaj":0}])"),
         "`elemente[0].guid` lipsește sau e GUID-ul nul"},
        {Proiect(kEtaje, "[" + Usa("") + "]"), "e o ușă sau o fereastră fără perete"},
        {Proiect(kEtaje, "[" + Usa(R"(,"proprietar":"00000000-0000-0000-0000-0000000000FF")") + "]"),
         "ține de elementul 00000000-0000-0000-0000-0000000000FF, care nu există"},
        {Proiect(kEtaje, "[" + kPlaca + "," + Usa(R"(,"proprietar":"00000000-0000-0000-0000-000000000003")") + "]"),
         "dar 00000000-0000-0000-0000-000000000003 nu e un perete"},
        {Proiect(kEtaje, "[]", R"(,"materiale":[{"index":1,"nume":"Beton"},{"index":2,"nume":"BETON"}])"),
         "numele „BETON” se repetă în materiale"},
        {Proiect(kEtaje, "[]", R"(,"suprafete":[{"index":1,"nume":"Țiglă"},{"index":2,"nume":"ȚIGLĂ"}])"),
         "numele „ȚIGLĂ” se repetă în suprafete"},
        // Folded as the host folds names, not code unit by code unit: Deseret capital and small long I.
        {Proiect(kEtaje, "[]", R"(,"linii":[{"index":1,"nume":"𐐀"},{"index":2,"nume":"𐐨"}])"),
         "numele „\U00010428” se repetă în linii"},
        {Proiect(kEtaje, "[]", R"(,"materiale":[{"index":1,"nume":"Straße"},{"index":2,"nume":"STRASSE"}])"),
         "numele „STRASSE” se repetă în materiale"},
        {Proiect(kEtaje, "[]", R"(,"suprafete":[{"index":1,"nume":"Οδός"},{"index":2,"nume":"ΟΔΌΣ"}])"),
         "numele „ΟΔΌΣ” se repetă în suprafete"},
        {Proiect(kEtaje, "[]", R"(,"linii":[{"index":3,"nume":"A"},{"index":3,"nume":"B"}])"),
         "indexul 3 apare de două ori în linii"},
        {Proiect(kEtaje, "[]", R"(,"hasuri":[{"index":2}])"), "atributul 2 din hasuri n-are nume"},
        {Proiect(kEtaje, "[]", R"(,"fluturi":[])"), "`atribute` are membrul necunoscut `fluturi`"},
        {Proiect(kEtaje, PereteInFisier(R"(,"grosme_m":0.3)")), "`elemente[0]` are membrul necunoscut `grosme_m`"},
        {Proiect(kEtaje, PereteInFisier(R"(,"etaj":1)")), "`elemente[0].etaj` apare de două ori"},
        {Proiect(kEtaje, PereteInFisier(R"(,"grosime_m":"30")")), "`elemente[0].grosime_m` trebuie să fie un număr"},
        {Proiect(kEtaje, PereteInFisier(R"(,"grosime_m":2222222222222222222222.5e300)")),
         "`elemente[0].grosime_m` trebuie să fie un număr"},
        {Proiect(kEtaje, PereteInFisier(R"(,"contur":[[0,0],[1]])")),
         "`elemente[0].contur[1]` trebuie să fie o listă de 2 numere"},
        // A point the plan cannot hold: beyond the stand-in's own reach, on either axis.
        {Proiect(kEtaje, PereteInFisier(R"(,"inceput":[0,1e298])")),
         "`elemente[0].inceput` e în afara planului (cel mult 1000000 m de la origine)"},
        {Proiect(kEtaje, PereteInFisier(R"(,"contur":[[0,0],[-1000000.5,0]])")),
         "`elemente[0].contur[1]` e în afara planului (cel mult 1000000 m de la origine)"},
        {Proiect(kEtaje, R"([{"tip":"scara","guid":"00000000-0000-0000-0000-000000000001","etaj":0,"campuri":{"linia_baza":[[0,0],[2e6,0]]}}])"),
         "`elemente[0].campuri.linia_baza` trebuie să fie o listă de puncte [x, y]"},
        {Proiect(kEtaje, PereteInFisier(R"(,"campuri":[1])")), "`elemente[0].campuri` trebuie să fie un obiect"},
        // A kind's typed fields are checked by their type; the rest of the bag is taken as it is.
        {Proiect(kEtaje, R"([{"tip":"scara","guid":"00000000-0000-0000-0000-000000000001","etaj":0,"campuri":{"trepte":"17"}}])"),
         "`elemente[0].campuri.trepte` trebuie să fie un număr întreg de la -2147483648 la 2147483647"},
        {Proiect(kEtaje, R"([{"tip":"scara","guid":"00000000-0000-0000-0000-000000000001","etaj":0,"campuri":{"linia_baza":[[0,0],[1]]}}])"),
         "`elemente[0].campuri.linia_baza` trebuie să fie o listă de puncte [x, y]"},
        {Proiect(kEtaje, R"([{"tip":"cerc","guid":"00000000-0000-0000-0000-000000000001","etaj":0,"campuri":{"raza_m":true}}])"),
         "`elemente[0].campuri.raza_m` trebuie să fie un număr"},
        // Records, named values and values: the member refused is named down to its place.
        {Proiect(kEtaje, R"([{"tip":"stalp","guid":"00000000-0000-0000-0000-000000000001","etaj":0,"campuri":{"segmente":[{"structura":"material"},{"material":"2"}]}}])"),
         "`elemente[0].campuri.segmente[1].material` trebuie să fie un număr întreg de la"},
        {Proiect(kEtaje, R"([{"tip":"stalp","guid":"00000000-0000-0000-0000-000000000001","etaj":0,"campuri":{"segmente":[{"culoare":1}]}}])"),
         "`elemente[0].campuri.segmente[0].culoare` nu e un câmp cunoscut"},
        {Proiect(kEtaje, PereteInFisier(R"(,"campuri":{"parametri":{"a":{"tip":"x"}}})")),
         "`elemente[0].campuri.parametri.a.tip` trebuie să fie un număr întreg de la"},
        {Proiect(kEtaje, PereteInFisier(R"(,"campuri":{"proprietati":[{"nume":"a","valoare":[1,{"x":1}]}]})")),
         "`elemente[0].campuri.proprietati[0].valoare[1]` trebuie să fie un număr, un text, true, false sau o listă"},
        {Proiect(kEtaje, PereteInFisier(R"(,"baza":2)")), "e în baza de date 2, care nu există"},
        {Proiect(kEtaje, PereteInFisier(R"(,"nod":"00000000-0000-0000-0000-0000000000B1")")),
         "arată nodul legat 00000000-0000-0000-0000-0000000000B1, care nu există"},
        {Proiect(kEtaje, "[]").insert(1, R"("noduri_legate":[{"guid":"00000000-0000-0000-0000-0000000000B1"},)"
                                          R"({"guid":"00000000-0000-0000-0000-0000000000B1"}],)"),
         "nodul legat 00000000-0000-0000-0000-0000000000B1 apare de două ori"},
        {Proiect(kEtaje, "[]").insert(1, R"("noduri_legate":[{"sursa":"a.mod"}],)"),
         "`noduri_legate[0].guid` lipsește sau e GUID-ul nul"},
        // The documentation: databases of known kinds, numbered after the floor plan, masters that exist.
        {Proiect(kEtaje, "[]").insert(1, R"("documentatie":{"baze":[{"tip":"hol","guid":"00000000-0000-0000-0000-0000000000D1","numar":2}]},)"),
         "`documentatie.baze[0].tip` nu e un fel de bază de date cunoscut"},
        {Proiect(kEtaje, "[]").insert(1, R"("documentatie":{"baze":[{"tip":"plansa","guid":"00000000-0000-0000-0000-0000000000D1","numar":2,"master":"00000000-0000-0000-0000-0000000000D2"}]},)"),
         "are masterul 00000000-0000-0000-0000-0000000000D2, care nu există"},
        {Proiect(kEtaje, "[]").insert(1, R"("documentatie":{"baze":[{"tip":"detaliu","guid":"00000000-0000-0000-0000-0000000000D1","numar":2},)"
                                          R"({"tip":"detaliu","guid":"00000000-0000-0000-0000-0000000000D2","numar":2}]},)"),
         "are numărul 2, luat sau al planului"},
        {Proiect(kEtaje, "[]").insert(1, R"("documentatie":{"view_map":[{"tip":24,"nume":"Planuri"}]},)"),
         "`documentatie.view_map[0].guid` lipsește"},
        // The graphic overrides: a combination names rules of the file, a rule a group of the file or none; names
        // unique ignoring case in each list.
        {Proiect(kEtaje, "[]").insert(1, R"("documentatie":{"suprascrieri":[{"guid":"00000000-0000-0000-0000-0000000000F1","nume":"C",)"
                                          R"("reguli":["00000000-0000-0000-0000-0000000000F2"]}]},)"),
         "`documentatie.suprascrieri[0].reguli[0]` nu e o regulă din `documentatie.reguli_suprascriere`"},
        {Proiect(kEtaje, "[]").insert(1, R"("documentatie":{"reguli_suprascriere":[{"guid":"00000000-0000-0000-0000-0000000000F2","nume":"R",)"
                                          R"("grup":"00000000-0000-0000-0000-0000000000F3"}]},)"),
         "`documentatie.reguli_suprascriere[0].grup` nu e un grup din `documentatie.grupuri_reguli`"},
        {Proiect(kEtaje, "[]").insert(1, R"("documentatie":{"reguli_suprascriere":[{"guid":"00000000-0000-0000-0000-0000000000F2","nume":"Gri"},)"
                                          R"({"guid":"00000000-0000-0000-0000-0000000000F3","nume":"GRI"}]},)"),
         "`documentatie.reguli_suprascriere[1].nume` e numele altuia, fără majuscule"},
        {Proiect(kEtaje, "[]").insert(1, R"("documentatie":{"grupuri_reguli":[{"guid":"00000000-0000-0000-0000-0000000000F3","nume":""}]},)"),
         "`documentatie.grupuri_reguli[0].nume` lipsește"},
        // The user's property groups: names unique ignoring case, a list with its options, the host's numbers.
        {Proiect(kEtaje, "[]").insert(1, R"("grupuri_proprietati":[{"guid":"00000000-0000-0000-0000-0000000000E1","nume":"Verificări"},)"
                                          R"({"guid":"00000000-0000-0000-0000-0000000000E2","nume":"VERIFICĂRI"}],)"),
         "grupul de proprietăți „VERIFICĂRI” apare de două ori"},
        {Proiect(kEtaje, "[]").insert(1, R"("grupuri_proprietati":[{"guid":"00000000-0000-0000-0000-0000000000E1","nume":"V",)"
                                          R"("definitii":[{"guid":"00000000-0000-0000-0000-0000000000E2","nume":"Conform","colectie":3}]}],)"),
         "proprietatea „Conform” e o listă fără valori"},
        {Proiect(kEtaje, "[]").insert(1, R"("grupuri_proprietati":[{"guid":"00000000-0000-0000-0000-0000000000E1","nume":"V",)"
                                          R"("definitii":[{"guid":"00000000-0000-0000-0000-0000000000E2","nume":"A","tip":7}]}],)"),
         "`grupuri_proprietati[0].definitii[0].tip` trebuie să fie un număr întreg de la 1 la 4"},
        {Proiect(kEtaje, "[]").insert(1, R"("grupuri_proprietati":[{"nume":"V"}],)"),
         "un grup de proprietăți n-are GUID sau nume"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.text);
        // Starts from a new project and not from an empty model, so a reader that cleared or half
        // filled its output before refusing would be noticed in the last comparison.
        Model model = simulata::ProiectNou();
        std::string eroare;
        EXPECT_FALSE(simulata::CitesteProiectul(caz.text, model, eroare));
        // Searches for the reason inside the message instead of comparing the whole, because many
        // messages also name the element or go on with the accepted range. EXPECT lets the
        // remaining cases run after one fails.
        EXPECT_NE(eroare.find(caz.motiv), std::string::npos) << eroare;
        EXPECT_EQ(model, simulata::ProiectNou());  // a refused file leaves the model as it was
    }
}

// Numbers are read as written, also where RapidJSON's full-precision conversion is undefined behaviour (a zero
// with an exponent that its fast path does not take) or rounds wrongly.
TEST(FormatProiect, NumereleSeCitescCumSuntScrise) {
    const std::pair<const char*, double> cazuri[] = {
        {"0E92", 0.0},
        {"0.0e-100", 0.0},
        {"0e40", 0.0},
        {"9.87654321987654321e100", 9.87654321987654321e100},
        {"0.3", 0.3},
    };
    for (const auto& [text, valoare] : cazuri) {
        Model model;
        std::string eroare;
        // The number is pasted into the JSON as characters. Going through a double and back to
        // text first would lose the very spelling under test, such as `0E92`.
        ASSERT_TRUE(simulata::CitesteProiectul(Proiect(kEtaje, PereteInFisier(std::string(R"(,"grosime_m":)") + text)), model,
                                               eroare))
            << eroare;
        ASSERT_EQ(model.elemente.Numar(), 1u);
        // Compared exactly, with no tolerance: the expected value is the compiler's own conversion
        // of the same digits, and a result off by the last bit is the error this test looks for.
        EXPECT_EQ(model.elemente.Toate()[0].grosime, valoare) << text;
    }
}

TEST(FormatProiect, FisierulLipsaSauPreaMareNuSeCiteste) {
    const auto dosar = teste::DosarNou("fisiere");
    const auto mare = dosar / "mare.pln";
    // The file begins as a valid project, and growing it adds only zero bytes. The expected
    // message is about size, so a reader that parsed first would give another reason and fail the
    // test.
    Scrie(mare, Proiect(kEtaje, "[]"));
    // Past the limit by one byte: the size alone refuses it, before anything is read.
    std::filesystem::resize_file(mare, simulata::kMarimeMaximaProiect + 1);
    const struct {
        std::filesystem::path cale;
        const char* motiv;
    } cazuri[] = {
        {dosar / "lipsa.pln", "fișierul proiectului nu se poate citi"},
        {mare, "fișierul proiectului e mai mare de 64 MiB"},
    };
    for (const auto& caz : cazuri) {
        Model model;
        std::string eroare;
        EXPECT_FALSE(simulata::IncarcaProiectul(Lat(caz.cale), model, eroare));
        // The whole message is compared here, unlike in the refusal cases above, so it may not
        // carry the path or any other detail.
        EXPECT_EQ(eroare, caz.motiv);
    }
}

TEST(FormatProiect, UnModelStricatNuSeSalveazaSiFisierulVechiRamane) {
    // Three models, each a new project with one fault: a coordinate that is not a number, which
    // JSON cannot express; a second layer with a name already taken; and a field bag that is valid
    // JSON but a list where an object is needed.
    Model nefinit = simulata::ProiectNou();
    Element zona;
    zona.tip = TipElement::Zona;
    zona.guid = teste::G("00000000-0000-0000-0000-000000000042");
    zona.contur = {{0, 0}, {std::nan(""), 1}};
    nefinit.elemente.Adauga(zona);
    Model nume_repetate = simulata::ProiectNou();
    nume_repetate.atribute.push_back({simulata::TipAtribut::Strat, 2, GS::UniString(u"\u0001"), 0, {}, {}, {}});
    Model campuri_stricate = simulata::ProiectNou();
    campuri_stricate.atribute[0].campuri = "[1]";

    const auto cale = teste::DosarNou("salvare") / "casa.pln";
    const std::string vechi = Proiect(kEtaje, "[]");
    // A good project is on disk before the first attempt, because what matters is that it
    // survives. The same file serves the three cases in turn, and its bytes are compared after
    // each refused save.
    Scrie(cale, vechi);
    // The model is held by reference, which avoids copies; it works because the three models are
    // declared earlier in the test and outlive the array.
    const struct {
        const Model& model;
        const char* motiv;
    } cazuri[] = {
        {nefinit, "elementul 00000000-0000-0000-0000-000000000042 are la `contur` un număr care nu e finit"},
        {nume_repetate, "se repetă în straturi"},
        {campuri_stricate, "câmpurile atributului „\u0001” din straturi nu sunt un obiect JSON"},
    };
    for (const auto& caz : cazuri) {
        std::string eroare;
        EXPECT_FALSE(simulata::SalveazaProiectul(Lat(cale), caz.model, eroare));
        EXPECT_NE(eroare.find(caz.motiv), std::string::npos) << eroare;
        EXPECT_EQ(teste::ContinutulFisierului(cale), vechi);
    }
}

}  // namespace
