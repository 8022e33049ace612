// The stand-in host's new attribute: inside an undo step, under a name new to its type, after the type's last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "Comun/Gazda/Campuri.hpp"
#include "Comun/NumePliateLaFel.hpp"
#include "Api/ApelAtribute.hpp"
#include "CasaCuPas.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/GuidNou.hpp"

namespace {

using Casa = teste::CasaCuPas;

// The header points at this object's own `nume`, so a copy would still refer to the first object's
// name; the tests keep each one in place and capture it by reference.
struct AtributNou {
    GS::UniString nume;
    API_Attribute atribut{};

    AtributNou(API_AttrTypeID tip, const char* text, std::uint32_t flaguri = 0, std::int32_t grup = 0)
        : nume(GS::UniString::DinUtf8(text)) {
        atribut.header.typeID = tip;
        atribut.header.flags = flaguri;
        atribut.header.uniStringNamePtr = &nume;
        atribut.layer.conClassId = grup;
    }
    // The host answers through the same struct: on success the new index is in
    // `atribut.header.index`, which starts at 0.
    GSErrCode Creeaza() { return api::CreeazaAtributul(&atribut); }
};

// Pairs compare by type first and by index only within one type, so indices may start over at each
// new type.
bool InOrdineaGazdei(const simulata::Model& model) {
    return std::is_sorted(model.atribute.begin(), model.atribute.end(), [](const auto& a, const auto& b) {
        return std::pair(a.tip, a.index) < std::pair(b.tip, b.index);
    });
}

TEST(CreeazaAtributul, InPasDupaUltimulDinTip) {
    Casa c;
    const simulata::Model inainte = c.gazda.Modelul();
    AtributNou strat(API_LayerID, "Fațade", APILay_Locked, 7);
    AtributNou hasura(API_FilltypeID, "Mobilier");  // a layer's name, but another type
    // Both attributes are made in one step, so the single Anuleaza below takes both back. A
    // failure of the first is returned at once and the second is not tried.
    EXPECT_EQ(c.InPas([&] {
                  const GSErrCode cod = strat.Creeaza();
                  return cod != NoError ? cod : hasura.Creeaza();
              }),
              NoError);
    // Numbering runs apart for each type: the layer follows layer 10, the fill follows fill 5.
    EXPECT_EQ(strat.atribut.header.index, 11);
    EXPECT_EQ(hasura.atribut.header.index, 6);
    const simulata::Model& model = c.gazda.Modelul();
    EXPECT_TRUE(InOrdineaGazdei(model));
    EXPECT_EQ(model.atribute.size(), inainte.atribute.size() + 2);
    // Layer 11 sits at position 10, its place in the type and index order.
    EXPECT_EQ(model.atribute[10].nume.InUtf8(), "Fațade");

    // Read back as it was made: name, flags, intersection group.
    API_Attribute citit{};
    citit.header.typeID = API_LayerID;
    citit.header.index = 11;
    GS::UniString nume;
    citit.header.uniStringNamePtr = &nume;
    ASSERT_EQ(api::CitesteAtributul(&citit), NoError);
    EXPECT_EQ(nume.InUtf8(), "Fațade");
    EXPECT_EQ(citit.header.flags, APILay_Locked);
    EXPECT_EQ(citit.layer.conClassId, 7);
    // Only the index changes: the struct and name buffer are reused, so this read has to overwrite
    // conClassId, from 7 to 1.
    citit.header.index = 2;
    ASSERT_EQ(api::CitesteAtributul(&citit), NoError);
    EXPECT_EQ(citit.layer.conClassId, 1) << "the house's own layers keep theirs";

    ASSERT_TRUE(c.gazda.Anuleaza());
    EXPECT_TRUE(c.gazda.Modelul() == inainte);
}

TEST(CreeazaAtributul, RefuzurileNuSchimbaNimic) {
    Casa c;
    const simulata::Model inainte = c.gazda.Modelul();
    // No InPas here: the name and type are acceptable, so the missing step is the reason for the
    // code.
    AtributNou afara(API_LayerID, "Afară");
    EXPECT_EQ(afara.Creeaza(), api::kInAfaraPasului);

    // Clashes ignore letter case, as MOBILIER against Mobilier shows, and count within one type,
    // since the test above gives a fill that very layer name. The last two rows carry an ordinary
    // name, so it is their type that is refused.
    const struct {
        API_AttrTypeID tip;
        const char* nume;
        GSErrCode cod;
    } cazuri[] = {
        {API_LayerID, "MOBILIER", api::kNumeFolosit},
        {API_LayerID, "pereți - EXTERIOR", api::kNumeFolosit},
        {API_LayerID, "\x01", api::kNumeFolosit},
        {API_FilltypeID, "beton", api::kNumeFolosit},
        {API_LayerID, "", api::kParametriGresiti},
        {static_cast<API_AttrTypeID>(10), "Nou", api::kParametriGresiti},
        {API_ZombieAttrID, "Nou", api::kParametriGresiti},
    };
    for (const auto& caz : cazuri) {
        AtributNou atribut(caz.tip, caz.nume);
        EXPECT_EQ(c.InPas([&] { return atribut.Creeaza(); }), caz.cod) << caz.nume;
        EXPECT_EQ(atribut.atribut.header.index, 0) << caz.nume;
    }
    AtributNou grup_negativ(API_LayerID, "Grup negativ", 0, -1);
    EXPECT_EQ(c.InPas([&] { return grup_negativ.Creeaza(); }), api::kParametriGresiti);
    // A missing name pointer is a different case from the empty name in the table: here the text
    // exists and only the pointer is cleared.
    AtributNou fara_nume(API_LayerID, "x");
    fara_nume.atribut.header.uniStringNamePtr = nullptr;
    EXPECT_EQ(c.InPas([&] { return fara_nume.Creeaza(); }), api::kParametriGresiti);
    EXPECT_EQ(c.InPas([] { return api::CreeazaAtributul(nullptr); }), api::kParametriGresiti);

    // A step whose body fails after the attribute was made takes it back.
    AtributNou apoi(API_LayerID, "Apoi");
    // The inner check proves the attribute was made, so the unchanged model below comes from the
    // rollback and not from a refused creation.
    EXPECT_EQ(c.InPas([&] {
                  EXPECT_EQ(apoi.Creeaza(), NoError);
                  return api::kEroareGenerala;
              }),
              api::kEroareGenerala);
    EXPECT_TRUE(c.gazda.Modelul() == inainte);
    EXPECT_TRUE(c.gazda.NumelePasilor().empty());
}

// Names that stay apart once lower-cased code unit by code unit but that the host folds alike
// (teste::kNumePliateLaFel). With a layer of the first name in the house, the host takes the second for that
// layer's: it refuses it to a new layer and to a renamed one. A layer combination holds that layer by its index,
// whatever its name, and hides it.
TEST(CreeazaAtributul, NumeleLaFelDupaPliereaGazdei) {
    // Each pair gets a fresh house, so the layer added for one pair cannot clash with the next.
    for (const auto& caz : teste::kNumePliateLaFel) {
        SCOPED_TRACE(caz.cerut);
        Casa c;
        simulata::Model model = c.gazda.Modelul();
        simulata::Atribut strat;
        strat.tip = simulata::TipAtribut::Strat;
        strat.index = 11;
        strat.nume = GS::UniString::DinUtf8(caz.are);
        strat.guid = simulata::GuidNou();
        simulata::Atribut combinatie;
        combinatie.tip = simulata::TipAtribut::CombinatieStraturi;
        combinatie.index = 2;
        combinatie.nume = GS::UniString(u"Fără stratul nou");
        combinatie.guid = simulata::GuidNou();
        teste::PuneCampurile(combinatie, R"({"straturi":[[11,1,1]]})");
        model.atribute.push_back(strat);
        model.atribute.push_back(combinatie);
        // push_back put both at the end; the host's list runs by type, then index, so they are
        // moved into place before the model is opened.
        std::stable_sort(model.atribute.begin(), model.atribute.end(), [](const auto& a, const auto& b) {
            return std::pair(a.tip, a.index) < std::pair(b.tip, b.index);
        });
        c.gazda.DeschideModelul(model);

        AtributNou nou(API_LayerID, caz.cerut);
        EXPECT_EQ(c.InPas([&] { return nou.Creeaza(); }), api::kNumeFolosit);
        AtributNou redenumit(API_LayerID, caz.cerut);
        // Index 2 is another layer than 11, which holds the name, so the rename meets a real clash
        // and not its own name.
        redenumit.atribut.header.index = 2;
        EXPECT_EQ(c.InPas([&] { return api::SchimbaAtributul(&redenumit.atribut); }), api::kNumeFolosit);
        EXPECT_TRUE(c.gazda.Modelul() == model);

        ASSERT_EQ(c.InPas([] { return api::AplicaCombinatiaDeStraturi(2); }), NoError);
        const simulata::Atribut* ascuns = simulata::CautaAtributul(c.gazda.Modelul(), simulata::TipAtribut::Strat, 11);
        ASSERT_NE(ascuns, nullptr);
        EXPECT_TRUE(ascuns->flaguri.Are(simulata::FanionStrat::Ascuns));
    }
}

// What is made is saved and read back, the intersection group with it; a group that is not a whole number
// from 0 is refused by name and range.
TEST(CreeazaAtributul, FisierulProiectuluiIlPastreaza) {
    Casa c;
    AtributNou strat(API_LayerID, "Cote", 0, 12);
    ASSERT_EQ(c.InPas([&] { return strat.Creeaza(); }), NoError);
    std::string text, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(c.gazda.Modelul(), text, eroare)) << eroare;
    simulata::Model citit;
    ASSERT_TRUE(simulata::CitesteProiectul(text, citit, eroare)) << eroare;
    EXPECT_TRUE(citit.atribute == c.gazda.Modelul().atribute);
    // Opening the parsed model and reading through the API shows that the group survives the host
    // as well as the file.
    c.gazda.DeschideModelul(citit);
    API_Attribute inapoi{};
    inapoi.header.typeID = API_LayerID;
    inapoi.header.index = 11;
    ASSERT_EQ(api::CitesteAtributul(&inapoi), NoError);
    EXPECT_EQ(inapoi.layer.conClassId, 12);

    const std::string grup = R"("campuri":{"grup_intersectie":12})";
    const auto loc = text.find(grup);
    ASSERT_NE(loc, std::string::npos);
    // The message counts from 0: `straturi[10]` is the layer with index 11.
    const std::string mesaj =
        "`atribute.straturi[10].campuri.grup_intersectie` trebuie să fie un număr întreg de la 0 la 2147483647";
    // One value for each kind of refusal: below 0, text, a fraction, and 2147483648, one past the
    // largest 32-bit signed integer.
    for (const char* rau : {"-1", "\"12\"", "1.5", "2147483648"}) {
        // `loc` was found in the intact text, so each value goes into a new copy.
        std::string stricat = text;
        stricat.replace(loc, grup.size(), std::string(R"("campuri":{"grup_intersectie":)") + rau + "}");
        simulata::Model respins;
        EXPECT_FALSE(simulata::CitesteProiectul(stricat, respins, eroare)) << rau;
        EXPECT_NE(eroare.find(mesaj), std::string::npos) << eroare;
    }
}

}  // namespace
