// The attribute helpers of the settings, with the real add-on in the stand-in host.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CasaCuPas.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/atribute/AflaNumeleAtributului.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"

namespace {

using Casa = teste::CasaCuPas;

// Keeps the list's own order, so a comparison with the result checks which attributes came back
// and in what sequence. The names become UTF-8, to compare with plain literals.
std::vector<std::string> Numele(const std::vector<setari::AtributCuNume>& atribute) {
    std::vector<std::string> nume;
    for (const auto& atribut : atribute) nume.push_back(comenzi::Utf8DinUniString(atribut.nume));
    return nume;
}

// Sets only the type, index and name; the other fields keep the defaults of simulata::Atribut. The
// name must be UTF-8.
simulata::Atribut Atribut(simulata::TipAtribut tip, int index, const char* nume) {
    simulata::Atribut atribut;
    atribut.tip = tip;
    atribut.index = index;
    atribut.nume = GS::UniString::DinUtf8(nume);
    return atribut;
}

// The house with `numar` fills named "Hașura 1", "Hașura 2", ... in place of its own.
void CuHasuri(Casa& c, int numar) {
    // The edits go into a copy, and the host sees them only once DeschideModelul takes it at the
    // end.
    simulata::Model model = c.gazda.Modelul();
    // Dropping the fills already there lets one test call this again and again on the same house:
    // after 13 fills, a call with 12 leaves 12, not 25.
    std::erase_if(model.atribute, [](const simulata::Atribut& a) { return a.tip == simulata::TipAtribut::Hasura; });
    std::vector<simulata::Atribut> hasuri;
    for (int i = 1; i <= numar; ++i)
        hasuri.push_back(Atribut(simulata::TipAtribut::Hasura, i, ("Hașura " + std::to_string(i)).c_str()));
    // The new fills go before the first attribute of a later type, which keeps each type's
    // attributes together; with no later type the iterator is the end and they are appended. It is
    // looked for after the erase, which would have invalidated it.
    const auto dupa_linii = std::find_if(model.atribute.begin(), model.atribute.end(), [](const simulata::Atribut& a) {
        return a.tip > simulata::TipAtribut::Hasura;
    });
    model.atribute.insert(dupa_linii, hasuri.begin(), hasuri.end());
    c.gazda.DeschideModelul(std::move(model));
}

TEST(Atribute, ListaCuStratulGazdeiSubNumeleLui) {
    Casa c;
    const auto straturi = setari::ListeazaAtributele(API_LayerID);
    // The house has ten layers, indexed from 1, so position 8 holds the layer of index 9. The
    // header's name pointer comes back null: the name is to be read from the entry's nume.
    ASSERT_EQ(straturi.size(), 10u);
    EXPECT_EQ(comenzi::Utf8DinUniString(straturi[0].nume), "ARCHICAD Layer");
    EXPECT_EQ(straturi[8].atribut.header.index, 9);
    EXPECT_EQ(straturi[8].atribut.header.flags, APILay_Hidden);
    EXPECT_EQ(straturi[8].atribut.header.uniStringNamePtr, nullptr);
    // Only a layer's one-character name is the host's layer.
    simulata::Model model = c.gazda.Modelul();
    // Position 13 is just past the ten layers and the three line types, so the new line is listed
    // fourth.
    model.atribute.insert(model.atribute.begin() + 13, Atribut(simulata::TipAtribut::Linie, 9, "\x01"));
    c.gazda.DeschideModelul(std::move(model));
    EXPECT_EQ(Numele(setari::ListeazaAtributele(API_LinetypeID)),
              (std::vector<std::string>{"Linie continuă", "Linie întreruptă", "Linie ax", "\x01"}));
}

// The search over the host's list, as a question of whether it found one: its record into `gasit`.
bool CautaInGazda(API_AttrTypeID tip, std::string_view nume, API_Attribute& gasit) {
    const setari::AtributCautat cautat = setari::CautaAtributulInGazda(tip, nume);
    if (cautat.gasit) gasit = cautat.atribut.atribut;
    return cautat.gasit;
}

// The list is refused: nothing; one attribute is refused: that one is left out.
TEST(Atribute, RefuzurileGazdeiLasaAfara) {
    Casa c;
    // The number counts calls of that operation from here on, and the code is spent once given:
    // the next listing works again, and the refusal has to be set anew before each call that
    // should meet it.
    c.gazda.ImpuneCodul(api::IdOperatie::ListaAtributelor, 1, api::kRefuzat);
    EXPECT_TRUE(setari::ListeazaAtributele(API_LinetypeID).empty());
    // The second read is that of the middle line type, so the first and third remain: one failed
    // read does not end the listing.
    c.gazda.ImpuneCodul(api::IdOperatie::CitesteAtributul, 2, api::kIdGresit);
    EXPECT_EQ(Numele(setari::ListeazaAtributele(API_LinetypeID)),
              (std::vector<std::string>{"Linie continuă", "Linie ax"}));

    API_Attribute gasit{};
    c.gazda.ImpuneCodul(api::IdOperatie::ListaAtributelor, 1, api::kRefuzat);
    EXPECT_FALSE(setari::GasesteAtributul(API_LinetypeID, "linie ax", gasit));
    c.gazda.ImpuneCodul(api::IdOperatie::ListaAtributelor, 1, api::kRefuzat);
    EXPECT_FALSE(CautaInGazda(API_LinetypeID, "linie ax", gasit));
    // The third read is that of Linie ax itself, so the search passes two other names and ends
    // with no match.
    c.gazda.ImpuneCodul(api::IdOperatie::CitesteAtributul, 3, api::kIdGresit);
    EXPECT_FALSE(CautaInGazda(API_LinetypeID, "linie ax", gasit));
    EXPECT_EQ(gasit.header.index, 0) << "untouched when not found";
}

TEST(Atribute, GasesteDupaNumeFaraMajuscule) {
    Casa c;
    // The two columns differ only for the host's own layer: GasesteAtributul knows it by the name
    // shown, ARCHICAD Layer, and CautaAtributulInGazda by the one character the host stores. A
    // part of a name, such as Pereți, finds nothing although two layers begin with it, and beton
    // is found only among the fills.
    const struct {
        API_AttrTypeID tip;
        const char* nume;
        int gasit;   // by GasesteAtributul, 0 for none
        int cautat;  // by CautaAtributulInGazda
    } cazuri[] = {
        {API_LayerID, "archicad layer", 1, 0},
        {API_LayerID, "ARCHICAD Layer", 1, 0},
        {API_LayerID, "\x01", 0, 1},
        {API_LayerID, "PEREȚI - INTERIOR", 3, 3},
        {API_LayerID, "Pereți - interior ", 3, 3},
        {API_LayerID, "Peret\u0326i - interior", 3, 3},
        {API_LayerID, "Pereți -  interior", 3, 3},  // a run of white space reads as one space
        {API_LayerID, "Pereți\u00A0- interior", 3, 3},
        {API_LayerID, "Pereți", 0, 0},
        {API_LayerID, "", 0, 0},
        {API_FilltypeID, "beton", 2, 2},
        {API_LinetypeID, "beton", 0, 0},
    };
    // Both records start zeroed in each round, so an expected index of 0 also checks that a miss
    // wrote nothing; a record kept between rounds would still hold the previous row's index.
    for (const auto& caz : cazuri) {
        API_Attribute gasit{};
        EXPECT_EQ(setari::GasesteAtributul(caz.tip, caz.nume, gasit), caz.gasit != 0) << caz.nume;
        EXPECT_EQ(gasit.header.index, caz.gasit) << caz.nume;
        API_Attribute cautat{};
        EXPECT_EQ(CautaInGazda(caz.tip, caz.nume, cautat), caz.cautat != 0) << caz.nume;
        EXPECT_EQ(cautat.header.index, caz.cautat) << caz.nume;
    }
    // Beyond the index, the record found carries the type and the flags, and its name pointer is
    // null as in the list.
    API_Attribute mobilier{};
    ASSERT_TRUE(setari::GasesteAtributul(API_LayerID, "mobilier", mobilier));
    EXPECT_EQ(mobilier.header.typeID, API_LayerID);
    EXPECT_EQ(mobilier.header.flags, APILay_Hidden);
    EXPECT_EQ(mobilier.header.uniStringNamePtr, nullptr);
}

// Names that differ only in case (a project the host would not make, but may be given): the one of exactly the
// name asked wins, else the first in the host's order; the search over the host's list stops at the exact one.
TEST(Atribute, NumeleExactCastigaApoiPrimulInOrdineaGazdei) {
    Casa c;
    simulata::Model model = c.gazda.Modelul();
    // Inserted in this order after the three line types, index 7 comes before 8. A search for
    // dublă matches both only by ignoring case and gives 7; one for DUBLĂ must pass over 7 to
    // reach its exact name at 8.
    model.atribute.insert(model.atribute.begin() + 13, {Atribut(simulata::TipAtribut::Linie, 7, "Dublă"),
                                                        Atribut(simulata::TipAtribut::Linie, 8, "DUBLĂ")});
    c.gazda.DeschideModelul(std::move(model));
    API_Attribute gasit{};
    ASSERT_TRUE(setari::GasesteAtributul(API_LinetypeID, "dublă", gasit));
    EXPECT_EQ(gasit.header.index, 7);
    ASSERT_TRUE(setari::GasesteAtributul(API_LinetypeID, "DUBLĂ", gasit));
    EXPECT_EQ(gasit.header.index, 8);
    // The count is taken just before the search, so the difference leaves out the reads of the two
    // lookups above. Four reads are the three house lines and Dublă; a fifth would mean the search
    // went on to DUBLĂ.
    const int citiri = c.gazda.NumarApeluri(api::IdOperatie::CitesteAtributul);
    ASSERT_TRUE(CautaInGazda(API_LinetypeID, "Dublă", gasit));
    EXPECT_EQ(gasit.header.index, 7);
    EXPECT_EQ(c.gazda.NumarApeluri(api::IdOperatie::CitesteAtributul) - citiri, 4) << "three lines before it, none after";
    ASSERT_TRUE(CautaInGazda(API_LinetypeID, "DUBLĂ", gasit));
    EXPECT_EQ(gasit.header.index, 8);
}

TEST(Atribute, NumeleUnuiAtribut) {
    Casa c;
    EXPECT_EQ(setari::AflaNumeleAtributului(API_LayerID, 1), "ARCHICAD Layer");
    EXPECT_EQ(setari::AflaNumeleAtributului(API_LayerID, 2), "Pereți - exterior");
    EXPECT_EQ(setari::AflaNumeleAtributului(API_FilltypeID, 3), "Cărămidă");
    // An index with no attribute and a refused read both give an empty name, so a caller cannot
    // tell the two apart by the result.
    EXPECT_EQ(setari::AflaNumeleAtributului(API_FilltypeID, 99), "");
    c.gazda.ImpuneCodul(api::IdOperatie::CitesteAtributul, 1, api::kRefuzat);
    EXPECT_EQ(setari::AflaNumeleAtributului(API_LayerID, 2), "");
    // The host's one-character name reads as its layer's whatever the type.
    simulata::Model model = c.gazda.Modelul();
    // Unlike here, ListeazaAtributele leaves a line type's one-character name as it is.
    model.atribute.insert(model.atribute.begin() + 13, Atribut(simulata::TipAtribut::Linie, 9, "\x1f"));
    c.gazda.DeschideModelul(std::move(model));
    EXPECT_EQ(setari::AflaNumeleAtributului(API_LinetypeID, 9), "ARCHICAD Layer");
}

TEST(Atribute, EnumeraCelMultNNume) {
    Casa c;
    const std::string doisprezece = "Hașura 1, Hașura 2, Hașura 3, Hașura 4, Hașura 5, Hașura 6, Hașura 7, "
                                    "Hașura 8, Hașura 9, Hașura 10, Hașura 11, Hașura 12";
    // One fill over the limit of 12 puts the ellipsis straight after the twelfth name, with no
    // comma; exactly 12 get none, since nothing is left out.
    CuHasuri(c, 13);
    EXPECT_EQ(setari::EnumeraAtributele(API_FilltypeID, 12), doisprezece + "…");
    CuHasuri(c, 12);
    EXPECT_EQ(setari::EnumeraAtributele(API_FilltypeID, 12), doisprezece);
    CuHasuri(c, 0);
    EXPECT_EQ(setari::EnumeraAtributele(API_FilltypeID, 12), "");
    EXPECT_EQ(setari::EnumeraAtributele(API_LayerID, 2), "ARCHICAD Layer, Pereți - exterior…");
    // With a limit of 0 the ellipsis stands alone, as there are layers left out; a type with no
    // attributes gives an empty text instead.
    EXPECT_EQ(setari::EnumeraAtributele(API_LayerID, 0), "…");
}

}  // namespace
