// Names that look like other names: a name the add-on is asked to give what it makes or renames may not begin or
// end with white space ("Mobilier " shows as "Mobilier" in every list), and a name written otherwise than one the
// project has (decomposed, with white space at its ends, in other letter case) is that name: refused as existing
// when it is to be made, found as the existing one, and acted on under its own name, when it looks one up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "FixturaSetari.hpp"
#include "Simulata/GuidNou.hpp"
#include "OperatiiSetare.hpp"
#include "model/CheiaNumelui.hpp"
#include "modelare/Modifica.hpp"

namespace {

using simulata::TipAtribut;
using teste::Cerere;
using teste::Setare;

class NumeleCareSeamana : public teste::FixturaSetari {};

// "Pereți - exterior" with its ț written as a t and a comma below.
const std::string kPeretiDescompus = "Peret\u0326i - exterior";

TEST_F(NumeleCareSeamana, NumeleDateNuIncepSiNuSeTerminaCuSpatiu) {
    const std::string capete = " începe sau se termină cu spațiu";
    for (const std::string valoare : {"Altul ", " Altul", "Altul\\u00A0", "\\u202FAltul"}) {
        SCOPED_TRACE(valoare);
        const auto cu = [&](std::string operatie) { return operatie.replace(operatie.find('@'), 1, valoare); };
        RefuzateDupaOperatieValida({
            {Setare("straturi", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("straturi", "modifica", cu(R"("nume":"Zone","nume_nou":"@")")), "`nume_nou`" + capete},
            {Setare("linii", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("linii", "modifica", cu(R"("nume":"Linie ax","nume_nou":"@")")), "`nume_nou`" + capete},
            {Setare("categorii_zone", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("categorii_zone", "modifica", cu(R"("nume":"Dormitor","nume_nou":"@")")), "`nume_nou`" + capete},
            {Setare("combinatii_straturi", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("combinatii_straturi", "modifica", cu(R"("nume":"Plan de arhitectură","nume_nou":"@")")),
             "`nume_nou`" + capete},
            {Setare("creioane", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("hasuri", "copiaza", cu(R"("nume":"@","din":"Beton")")), "`nume`" + capete},
            {Setare("hasuri", "modifica", cu(R"("nume":"Beton","nume_nou":"@")")), "`nume_nou`" + capete},
            {Setare("suprafete", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("materiale", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("compozite", "creeaza", cu(R"("nume":"@","din":"Perete exterior 30")")), "`nume`" + capete},
            {Setare("profile", "copiaza", cu(R"("nume":"@","din":"Grindă IPE 200")")), "`nume`" + capete},
            {Setare("etaje", "nou", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("etaje", "modifica", cu(R"("index":0,"nume":"@")")), "`nume`" + capete},
        });
    }
}

// A name that looks an existing one up is the project's, whatever its ends: it is not refused for them.
TEST_F(NumeleCareSeamana, UnNumeCareCautaNuERefuzatPentruCapete) {
    // The house's "Mobilier" is hidden: shown, so that the change is one.
    const rapidjson::Document r = Ruleaza(Setare("straturi", "modifica", R"("nume":"Mobilier\u00A0","ascuns":false)"));
    ASSERT_TRUE(r.HasMember("modificat") && r["modificat"].GetBool());
    ASSERT_NE(Atributul(TipAtribut::Strat, "Mobilier"), nullptr);
    EXPECT_FALSE(Atributul(TipAtribut::Strat, "Mobilier")->flaguri.Are(simulata::FanionStrat::Ascuns));
}

// Made under a name that looks like the project's: refused as existing, naming the one the project has.
TEST_F(NumeleCareSeamana, GemeniiUnuiNumeExistentSuntRefuzati) {
    RefuzateDupaOperatieValida({
        {Setare("straturi", "creeaza", R"("nume":")" + kPeretiDescompus + "\""),
         "stratul „Pereți - exterior” există deja: folosește actiune modifica"},
        {Setare("straturi", "creeaza", R"("nume":"PERET\u0326I - EXTERIOR")"),
         "stratul „Pereți - exterior” există deja: folosește actiune modifica"},
        {Setare("straturi", "modifica", R"("nume":"Zone","nume_nou":")" + kPeretiDescompus + "\""),
         "există deja un strat „Pereți - exterior”"},
        {Setare("linii", "creeaza", R"("nume":"Linie continua\u0306")"), "tipul de linie „Linie continuă” există deja"},
        {Setare("hasuri", "copiaza", R"("nume":"Ca\u0306ra\u0306mida\u0306","din":"Beton")"), "hașura „Cărămidă” există deja"},
        {Setare("categorii_zone", "creeaza", R"("nume":"Circulat\u0326ie")"), "categoria „Circulație” există deja"},
        {Setare("creioane", "creeaza", R"("nume":"CREIOANE ARHITECTURA\u0306")"), "setul „Creioane arhitectură” există deja"},
    });
    // Two of the same request: the second looks like the name the first makes.
    EXPECT_EQ(Refuzul(Setare("straturi", "creeaza", R"("nume":"Șarpe")") + "," +
                      Setare("straturi", "creeaza", R"("nume":"S\u0326arpe")")),
              "eroare: operatia 2: stratul „Șarpe” există deja: folosește actiune modifica; nu s-a modificat nimic");
}

// The spellings of a name the project has that a person cannot tell from it: with white space at its end,
// decomposed, with a cedilla ş ţ, with a character Unicode ignores when it shows text, with another white space
// between its words or two spaces, with a code point that is no letter of any name. Each with the characters a
// refusal must write out, for the last two kinds.
struct Scriere {
    const char* cum;
    std::string scris;
    std::string cod;  // "⟨U+00A0⟩"; "" when the refusal need not name a character
};
std::vector<Scriere> Asemanatoare(const std::string& nume) {
    const auto inlocuieste = [&](std::initializer_list<std::pair<std::string, std::string>> perechi) {
        std::string scris = nume;
        for (const auto& [din, in] : perechi)
            for (std::size_t la = scris.find(din); la != std::string::npos; la = scris.find(din, la + in.size()))
                scris.replace(la, din.size(), in);
        return scris;
    };
    const auto primul_spatiu = [&](const std::string& in) {
        const std::size_t la = nume.find(' ');
        return la == std::string::npos ? nume : std::string(nume).replace(la, 1, in);
    };
    std::vector<Scriere> scrieri = {
        {"cu spațiu la sfârșit", nume + " ", ""},
        {"cu spațiu fără întrerupere la sfârșit", nume + "\u00A0", ""},
        {"scris descompus", inlocuieste({{"ț", "t\u0326"}, {"ș", "s\u0326"}, {"ă", "a\u0306"}}), ""},
        {"cu sedilă", inlocuieste({{"ț", "ţ"}, {"ș", "ş"}}), ""},
        {"cu selector de variantă", nume + "\u180B", ""},
        {"cu o vocală khmeră nescrisă", nume + "\u17B4", ""},
        {"cu un selector de variantă suplimentar", nume + "\U000E01F0", ""},
        {"cu spațiu fără întrerupere", primul_spatiu("\u00A0"), "⟨U+00A0⟩"},
        {"cu spațiu subțire", primul_spatiu("\u2009"), "⟨U+2009⟩"},
        {"cu spațiu îngust fără întrerupere", primul_spatiu("\u202F"), "⟨U+202F⟩"},
        {"cu spațiu ideografic", primul_spatiu("\u3000"), "⟨U+3000⟩"},
        {"cu spațiu ogham", primul_spatiu("\u1680"), "⟨U+1680⟩"},
        {"cu spațiu de cifră", primul_spatiu("\u2007"), "⟨U+2007⟩"},
        {"cu două spații", primul_spatiu("  "), "⟨U+0020⟩⟨U+0020⟩"},
        {"cu un semn de formatare egiptean", nume + "\U00013430", "⟨U+13430⟩"},
        {"cu un semn arab de număr înainte", "\u0600" + nume, "⟨U+0600⟩"},
        {"cu un caracter de uz privat", nume + "\uE000", "⟨U+E000⟩"},
        {"cu un necaracter", nume + "\uFDD0", "⟨U+FDD0⟩"},
        {"cu un necaracter la capăt de plan", nume + "\U0001FFFF", "⟨U+1FFFF⟩"},
        {"cu un cod nealocat", nume + "\U000E1000", "⟨U+E1000⟩"},
        {"cu cratimă", inlocuieste({{"-", "\u2010"}}), ""},
        {"cu cratimă nedespărțită", inlocuieste({{"-", "\u2011"}}), ""},
        {"cu liniuță de cifră", inlocuieste({{"-", "\u2012"}}), ""},
        {"cu liniuță scurtă", inlocuieste({{"-", "\u2013"}}), ""},
        {"cu liniuță lungă", inlocuieste({{"-", "\u2014"}}), ""},
        {"cu bară orizontală", inlocuieste({{"-", "\u2015"}}), ""},
        {"cu semnul minus", inlocuieste({{"-", "\u2212"}}), ""},
        {"cu liniuță lungă mică", inlocuieste({{"-", "\uFE58"}}), ""},
        {"cu cratimă mică", inlocuieste({{"-", "\uFE63"}}), ""},
        {"cu cratimă lată", inlocuieste({{"-", "\uFF0D"}}), ""},
    };
    std::erase_if(scrieri, [&](const Scriere& s) { return s.scris == nume; });
    return scrieri;
}

// No road that makes a name, or gives something an attribute by name, makes a twin of an attribute the project has:
// each look-alike spelling is refused, or finds the project's own attribute. The project never holds one attribute
// more of the type.
TEST_F(NumeleCareSeamana, NiciunDrumNuFaceUnGeamanAlUnuiNumeExistent) {
    const struct {
        const char* drum;
        TipAtribut tip;
        std::string nume;  // the project's
        std::string (*cerere)(const std::string& nume);
    } drumuri[] = {
        {"strat nou", TipAtribut::Strat, "Pereți - exterior",
         [](const std::string& n) { return Setare("straturi", "creeaza", R"("nume":")" + n + "\""); }},
        {"strat redenumit", TipAtribut::Strat, "Pereți - exterior",
         [](const std::string& n) { return Setare("straturi", "modifica", R"("nume":"Zone","nume_nou":")" + n + "\""); }},
        {"stratul unui perete nou", TipAtribut::Strat, "Pereți - exterior",
         [](const std::string& n) { return R"({"tip":"perete","x1":0,"y1":-4,"x2":5,"y2":-4,"strat":")" + n + "\"}"; }},
        {"operația strat", TipAtribut::Strat, "Pereți - exterior",
         [](const std::string& n) { return R"({"tip":"strat","nume":")" + n + R"(","creeaza":true,"blocat":true})"; }},
        {"hașură copiată", TipAtribut::Hasura, "Izolație termică",
         [](const std::string& n) { return Setare("hasuri", "copiaza", R"("nume":")" + n + R"(","din":"Beton")"); }},
        {"hașură redenumită", TipAtribut::Hasura, "Izolație termică",
         [](const std::string& n) { return Setare("hasuri", "modifica", R"("nume":"Beton","nume_nou":")" + n + "\""); }},
        {"tip de linie nou", TipAtribut::Linie, "Linie întreruptă",
         [](const std::string& n) { return Setare("linii", "creeaza", R"("nume":")" + n + "\""); }},
        {"categorie nouă", TipAtribut::CategorieZona, "Circulație",
         [](const std::string& n) { return Setare("categorii_zone", "creeaza", R"("nume":")" + n + "\""); }},
        {"categorie redenumită", TipAtribut::CategorieZona, "Circulație",
         [](const std::string& n) {
             return Setare("categorii_zone", "modifica", R"("nume":"Dormitor","nume_nou":")" + n + "\"");
         }},
        {"combinație nouă", TipAtribut::CombinatieStraturi, "Plan de arhitectură",
         [](const std::string& n) { return Setare("combinatii_straturi", "creeaza", R"("nume":")" + n + "\""); }},
        {"set de creioane nou", TipAtribut::SetCreioane, "Creioane arhitectură",
         [](const std::string& n) { return Setare("creioane", "creeaza", R"("nume":")" + n + "\""); }},
        {"suprafață nouă", TipAtribut::Suprafata, "Țiglă roșie",
         [](const std::string& n) { return Setare("suprafete", "creeaza", R"("nume":")" + n + "\""); }},
        {"material nou", TipAtribut::Material, "Țiglă ceramică",
         [](const std::string& n) { return Setare("materiale", "creeaza", R"("nume":")" + n + "\""); }},
    };
    const simulata::Model casa = casa_.gazda.Modelul();
    for (const auto& drum : drumuri)
        for (const auto& [cum, scris, cod] : Asemanatoare(drum.nume)) {
            SCOPED_TRACE(std::string(drum.drum) + ", " + cum);
            ASSERT_NE(Atributul(drum.tip, drum.nume), nullptr);
            const int al_proiectului = Atributul(drum.tip, drum.nume)->index;
            const auto numar = [&] {
                const auto& atribute = casa_.gazda.Modelul().atribute;
                return std::count_if(atribute.begin(), atribute.end(), [&](const auto& a) { return a.tip == drum.tip; });
            };
            const auto inainte = numar();
            const std::string raspuns = Refuzul(drum.cerere(scris));
            EXPECT_EQ(numar(), inainte) << raspuns;
            // A rename keeps the count whatever it makes: no attribute but the project's own reads as its name.
            for (const simulata::Atribut& a : casa_.gazda.Modelul().atribute) {
                if (a.tip != drum.tip || a.index == al_proiectului) continue;
                EXPECT_TRUE(a.nume.InUtf8() != scris &&
                            setari::CheiaNumeluiUtf8(a.nume.InUtf8()) != setari::CheiaNumeluiUtf8(drum.nume))
                    << a.nume.InUtf8() << "; " << raspuns;
            }
            if (!cod.empty()) {
                EXPECT_NE(raspuns.find(cod), std::string::npos) << raspuns;
            }
            casa_.gazda.DeschideModelul(casa);
        }
}

// A name that is an attribute's own, byte for byte, finds it whatever it holds: the user can still delete a layer
// whose name holds a character Unicode ignores, and the dialog writes that character out. Any other name holding
// one is refused for it.
TEST_F(NumeleCareSeamana, NumeleExactCuCaractereAscunseGasesteAtributul) {
    simulata::Model model = casa_.gazda.Modelul();
    simulata::Atribut ascuns = *Atributul(TipAtribut::Strat, "Mobilier");
    ascuns.index = 11;
    ascuns.flaguri = {};  // shown and unlocked: a new element may go on it
    ascuns.nume = GS::UniString::DinUtf8("Mobilier\u180B");
    model.atribute.insert(std::find_if(model.atribute.begin(), model.atribute.end(),
                                       [](const simulata::Atribut& a) { return a.tip != TipAtribut::Strat; }),
                          ascuns);
    casa_.gazda.DeschideModelul(model);

    const rapidjson::Document r = Ruleaza(R"({"tip":"perete","x1":0,"y1":-4,"x2":5,"y2":-4,"strat":"Mobilier\u180B"})");
    ASSERT_TRUE(r.HasMember("modificat") && r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_NE(std::string(r["schimbari"][0]["descriere"].GetString()).find("strat „Mobilier⟨U+180B⟩”"), std::string::npos)
        << r["schimbari"][0]["descriere"].GetString();
    std::size_t pe_strat = 0;
    for (const simulata::Element& e : casa_.gazda.Modelul().elemente) pe_strat += e.strat == 11;
    EXPECT_EQ(pe_strat, 1u) << teste::TextJson(r);
    EXPECT_EQ(casa_.gazda.Modelul().atribute.size(), model.atribute.size());
    UndoRefaceOctetii();

    const rapidjson::Document blocat = Ruleaza(Setare("straturi", "modifica", R"("nume":"Mobilier\u180B","blocat":true)"));
    ASSERT_TRUE(blocat.HasMember("modificat") && blocat["modificat"].GetBool()) << teste::TextJson(blocat);
    EXPECT_EQ(std::string(blocat["schimbari"][0]["descriere"].GetString()), "Stratul „Mobilier⟨U+180B⟩”: blocat");
    UndoRefaceOctetii();

    const rapidjson::Document sters = Ruleaza(Setare("straturi", "sterge", R"("nume":"Mobilier\u180B")"));
    ASSERT_TRUE(sters.HasMember("modificat") && sters["modificat"].GetBool()) << teste::TextJson(sters);
    EXPECT_EQ(std::string(sters["schimbari"][0]["descriere"].GetString()), "ȘTERGE stratul „Mobilier⟨U+180B⟩” (e gol)");
    EXPECT_EQ(Atributul(TipAtribut::Strat, "Mobilier\u180B"), nullptr);
    EXPECT_NE(Atributul(TipAtribut::Strat, "Mobilier"), nullptr);
    UndoRefaceOctetii();

    for (const std::string& operatie :
         {Setare("straturi", "sterge", R"("nume":"Mobilier\u180C")"),
          Setare("straturi", "modifica", R"("nume":"Mobilier\u180B ","blocat":true)"),
          std::string(R"({"tip":"perete","x1":0,"y1":-4,"x2":5,"y2":-4,"strat":"mobilier\u180B"})")}) {
        SCOPED_TRACE(operatie);
        const std::string raspuns = Refuzul(operatie);
        EXPECT_NE(raspuns.find("are caractere de control sau de direcție"), std::string::npos) << raspuns;
    }
}

// The project's own names as they are spelled: „Mobilier\u00A0nou” with a no-break space, „Straße” with its sharp s,
// and „mobilier” listed after „Mobilier”. Each is found by its exact name and by the spellings its key takes, and
// counts as taken; the exact name wins over a letter-case variant listed earlier; the host's own layer is a name on
// every road that makes or gives a layer; a new element's dialog says when its layer is made.
TEST_F(NumeleCareSeamana, NumeleProiectuluiCumSuntScrise) {
    simulata::Model model = casa_.gazda.Modelul();
    const auto adauga = [&](int index, const std::string& nume) {
        simulata::Atribut a = *Atributul(TipAtribut::Strat, "Mobilier");
        a.index = index;
        a.flaguri = {};  // shown and unlocked: a new element may go on it
        a.nume = GS::UniString::DinUtf8(nume);
        model.atribute.insert(std::find_if(model.atribute.begin(), model.atribute.end(),
                                           [](const simulata::Atribut& x) { return x.tip != TipAtribut::Strat; }),
                              a);
    };
    adauga(11, "Mobilier\u00A0nou");
    adauga(12, "Straße");
    adauga(13, "mobilier");
    casa_.gazda.DeschideModelul(model);
    const auto perete = [](const std::string& strat) {
        return R"({"tip":"perete","x1":0,"y1":-4,"x2":5,"y2":-4,"strat":")" + strat + "\"}";
    };
    const std::string exista = " există deja: folosește actiune modifica";
    const std::string spatiu = "are între cuvinte alt spațiu decât unul obișnuit: ⟨U+00A0⟩";
    const struct {
        std::string operatii;
        std::string raspuns;  // the first operation's description, or "eroare: " + the refusal
        int pe_strat = 0;     // the layer the new wall went on, when one was made
        int blocat = 0;       // the layer locked, when one was
    } cazuri[] = {
        {perete("Mobilier\u00A0nou"), "(strat „Mobilier\u00A0nou”)", 11},
        {perete("mobilier nou"), "(strat „Mobilier\u00A0nou”)", 11},
        {Setare("straturi", "creeaza", R"("nume":"Mobilier nou")"), "eroare: stratul „Mobilier\u00A0nou”" + exista},
        {Setare("straturi", "modifica", R"("nume":"Mobilier\u00A0nou","blocat":true)"), "Stratul „Mobilier\u00A0nou”: blocat",
         0, 11},
        {Setare("straturi", "creeaza", R"("nume":"STRASSE")"), "eroare: stratul „Straße”" + exista},
        {perete("mobilier"), "(strat „mobilier”)", 13},
        {Setare("straturi", "modifica", R"("nume":"mobilier","blocat":true)"), "Stratul „mobilier”: blocat", 0, 13},
        {perete("Alt strat"), "(strat nou „Alt strat”)", -1},
        {perete("ARCHICAD\u00A0Layer"), "eroare: `strat` " + spatiu},
        {perete("Archicad layer"), "(strat „ARCHICAD Layer”)", 1},
        {R"({"tip":"strat","nume":"Archicad Layer","creeaza":true})",
         "eroare: la strat dai `ascuns` și/sau `blocat` (sau `creeaza` pentru unul nou)"},
        {R"({"tip":"strat","nume":"ARCHICAD\u00A0Layer","creeaza":true,"blocat":true})", "eroare: `nume` " + spatiu},
        {Setare("straturi", "creeaza", R"("nume":"Archicad layer")"), "eroare: stratul „ARCHICAD Layer”" + exista},
        {Setare("straturi", "modifica", R"("nume":"Zone","nume_nou":"KERVO-PDF\u00A0R-1 - ascuns")"),
         "eroare: `nume_nou` " + spatiu},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.operatii);
        const simulata::Model inainte = casa_.gazda.Modelul();
        const std::string raspuns = Refuzul(caz.operatii);
        if (caz.raspuns.starts_with("eroare: ")) {
            EXPECT_EQ(raspuns, "eroare: operatia 1: " + caz.raspuns.substr(8) + "; nu s-a modificat nimic");
            EXPECT_TRUE(casa_.gazda.Modelul() == inainte);
            casa_.gazda.DeschideModelul(model);
            continue;
        }
        const rapidjson::Document r = teste::Json(raspuns);
        ASSERT_TRUE(r.HasMember("modificat") && r["modificat"].GetBool()) << raspuns;
        const std::string descriere = r["schimbari"][0]["descriere"].GetString();
        EXPECT_TRUE(descriere.ends_with(caz.raspuns)) << descriere;
        const simulata::Model& dupa = casa_.gazda.Modelul();
        // A layer is made only for the wall whose dialog said so.
        EXPECT_EQ(dupa.atribute.size(), inainte.atribute.size() + (caz.pe_strat < 0 ? 1 : 0));
        if (caz.pe_strat != 0) {
            ASSERT_EQ(dupa.elemente.Toate().size(), inainte.elemente.Toate().size() + 1);
            const int pe = dupa.elemente.Toate().back().strat;
            const simulata::Atribut* stratul = simulata::CautaAtributul(dupa, TipAtribut::Strat, pe);
            ASSERT_NE(stratul, nullptr);
            EXPECT_EQ(stratul->nume.InUtf8(), caz.pe_strat > 0 ? simulata::CautaAtributul(inainte, TipAtribut::Strat,
                                                                                          caz.pe_strat)->nume.InUtf8()
                                                                : std::string("Alt strat"));
        }
        for (const simulata::Atribut& a : dupa.atribute) {
            if (a.tip != TipAtribut::Strat) continue;
            const simulata::Atribut* fost = simulata::CautaAtributul(inainte, a.tip, a.index);
            const bool era = fost != nullptr && fost->flaguri.Are(simulata::FanionStrat::Blocat);
            EXPECT_EQ(a.flaguri.Are(simulata::FanionStrat::Blocat), era || a.index == caz.blocat) << a.nume.InUtf8();
        }
        casa_.gazda.DeschideModelul(model);  // two names of one letter case: a project the host would not save
    }
}

// A request that renames the layer it names, then gives a new wall that name, then changes the layer by that name:
// the wall's dialog named the project's layer, which no longer has the name, so the wall stays on the tool's layer
// with a warning and no layer is made under the old name; the change refuses rather than act on another layer.
TEST_F(NumeleCareSeamana, RedenumitApoiNumitDinNou) {
    const simulata::Model inainte = casa_.gazda.Modelul();
    const std::string raspuns =
        Refuzul(Setare("straturi", "modifica", R"("nume":"Pereți - exterior","nume_nou":"Pereți vechi")") + "," +
                R"({"tip":"perete","x1":0,"y1":-4,"x2":5,"y2":-4,"strat":"Pereți - exterior"})" + "," +
                Setare("straturi", "modifica", R"("nume":"Pereți - exterior","blocat":true)"));
    SCOPED_TRACE(raspuns);
    EXPECT_NE(raspuns.find("stratul „Pereți - exterior” nu mai există sub acest nume"), std::string::npos);
    EXPECT_EQ(Atributul(TipAtribut::Strat, "Pereți - exterior"), nullptr);
    ASSERT_NE(Atributul(TipAtribut::Strat, "Pereți vechi"), nullptr);
    EXPECT_FALSE(Atributul(TipAtribut::Strat, "Pereți vechi")->flaguri.Are(simulata::FanionStrat::Blocat));
    EXPECT_EQ(casa_.gazda.Modelul().atribute.size(), inainte.atribute.size());
}

// Looked up under a name that looks like the project's: the project's attribute is the one changed or deleted,
// under its own name, and no twin is made.
TEST_F(NumeleCareSeamana, UnNumeCareSeamanaGasesteAtributulExistent) {
    const std::size_t atribute = casa_.gazda.Modelul().atribute.size();
    rapidjson::Document r = Ruleaza(Setare("straturi", "modifica", R"("nume":"PERET\u0326I - EXTERIOR","ascuns":true)"));
    ASSERT_TRUE(r.HasMember("modificat") && r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()), "Stratul „Pereți - exterior”: ascuns");
    ASSERT_NE(Atributul(TipAtribut::Strat, "Pereți - exterior"), nullptr);
    EXPECT_TRUE(Atributul(TipAtribut::Strat, "Pereți - exterior")->flaguri.Are(simulata::FanionStrat::Ascuns));
    EXPECT_EQ(casa_.gazda.Modelul().atribute.size(), atribute);
    UndoRefaceOctetii();

    r = Ruleaza(Setare("straturi", "sterge", R"("nume":"Mobilier ")"));
    ASSERT_TRUE(r.HasMember("modificat") && r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()).rfind("ȘTERGE stratul „Mobilier”", 0), 0u)
        << r["schimbari"][0]["descriere"].GetString();
    EXPECT_EQ(Atributul(TipAtribut::Strat, "Mobilier"), nullptr);
    UndoRefaceOctetii();

    r = Ruleaza(Setare("hasuri", "modifica", R"("nume":"Ca\u0306ra\u0306mida\u0306","nume_nou":"Zidărie")"));
    ASSERT_TRUE(r.HasMember("modificat") && r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_NE(Atributul(TipAtribut::Hasura, "Zidărie"), nullptr);
    EXPECT_EQ(Atributul(TipAtribut::Hasura, "Cărămidă"), nullptr);
    EXPECT_EQ(casa_.gazda.Modelul().atribute.size(), atribute);
    UndoRefaceOctetii();
}

// The house with look-alikes of its own names, as transfer files and older templates leave them: „Mobilier ” (6
// lines) beside „Mobilier” (3 objects), the decomposed „Pereți - exterior” (2 lines) beside the composed one, „Ţigle”
// with a cedilla, „Pereți – interior” (2 lines) with an en dash, the zone category „Dormitor ” beside „Dormitor” and
// the fill „Cărămidă ” beside „Cărămidă”.
class NumeleCuGemeni : public teste::FixturaSetari {
protected:
    void SetUp() override {
        simulata::Model model = casa_.gazda.Modelul();
        const auto strat = [&](int index, const std::string& nume, int linii) {
            simulata::Atribut a;
            a.tip = TipAtribut::Strat;
            a.index = index;
            a.nume = GS::UniString::DinUtf8(nume);
            model.atribute.push_back(a);
            for (int i = 0; i < linii; ++i) {
                simulata::Element linie;
                linie.tip = simulata::TipElement::Linie;
                linie.guid = simulata::GuidNou();
                linie.strat = index;
                ASSERT_TRUE(model.elemente.Adauga(linie));
            }
        };
        strat(11, "Mobilier ", 6);
        strat(12, kPeretiDescompus, 2);
        strat(13, "Ţigle", 0);
        strat(14, "Pereți \u2013 interior", 2);  // an en dash beside the project's „Pereți - interior” (3)
        const auto geaman = [&](TipAtribut tip, const std::string& nume, int index, const std::string& al_lui) {
            simulata::Atribut a = *std::find_if(model.atribute.begin(), model.atribute.end(), [&](const simulata::Atribut& x) {
                return x.tip == tip && x.nume == GS::UniString::DinUtf8(nume);
            });
            a.index = index;
            a.nume = GS::UniString::DinUtf8(al_lui);
            model.atribute.push_back(a);
        };
        geaman(TipAtribut::CategorieZona, "Dormitor", 5, "Dormitor ");
        geaman(TipAtribut::Hasura, "Cărămidă", 6, "Cărămidă ");
        std::stable_sort(model.atribute.begin(), model.atribute.end(), [](const auto& a, const auto& b) {
            return std::pair(a.tip, a.index) < std::pair(b.tip, b.index);
        });
        casa_.gazda.DeschideModelul(model);
    }
};

// Each request ends on the attribute its dialog named by its exact name (or is refused before the dialog, naming
// the look-alikes or the attribute an earlier operation deletes), and the project keeps every element that is not
// on a layer a dialog named for deletion.
TEST_F(NumeleCuGemeni, OperatiaPeAtributulNumitInDialog) {
    using Sters = std::pair<TipAtribut, int>;
    const std::string sterge_mobilier = Setare("straturi", "sterge", R"("nume":"Mobilier")");
    const std::string doua_sterge_pereti = Setare("straturi", "sterge", R"("nume":"Pereți - exterior")") + "," +
                                           Setare("straturi", "sterge", R"("nume":"Pereți - exterior")");
    const std::string blocheaza_mobilier = Setare("straturi", "modifica", R"("nume":"Mobilier","blocat":true)");
    const struct {
        std::string operatii;
        std::string refuz;                // "" when the request is made
        std::vector<std::string> descrieri;
        std::vector<Sters> sterse;        // the attributes gone after it
        std::vector<int> blocate;         // the layers locked after it
    } cazuri[] = {
        {sterge_mobilier + "," + sterge_mobilier,
         "operatia 2: „Mobilier” (indexul 9) e șters de o operație de mai devreme a cererii", {}, {}, {}},
        {doua_sterge_pereti, "operatia 2: „Pereți - exterior” (indexul 2) e șters de o operație de mai devreme a cererii",
         {}, {}, {}},
        {sterge_mobilier + "," + blocheaza_mobilier,
         "operatia 2: „Mobilier” (indexul 9) e șters de o operație de mai devreme a cererii", {}, {}, {}},
        {Setare("categorii_zone", "sterge", R"("nume":"Dormitor")") + "," +
             Setare("categorii_zone", "sterge", R"("nume":"Dormitor")"),
         "operatia 2: „Dormitor” (indexul 2) e șters de o operație de mai devreme a cererii", {}, {}, {}},
        {Setare("hasuri", "sterge", R"("nume":"Cărămidă")") + "," + Setare("hasuri", "modifica", R"("nume":"Cărămidă","desen":true)"),
         "operatia 2: „Cărămidă” (indexul 3) e șters de o operație de mai devreme a cererii", {}, {}, {}},
        {Setare("straturi", "sterge", R"("nume":"Mobilier  ")"),
         "operatia 1: „Mobilier  ” seamănă cu mai multe: „Mobilier” (indexul 9) și „Mobilier ” (indexul 11: cu spațiu la "
         "sfârșit); dă numele exact al unuia",
         {}, {}, {}},
        {Setare("straturi", "modifica", R"("nume":"Pereți - exterior ","ascuns":true)"),
         "operatia 1: „Pereți - exterior ” seamănă cu mai multe: „Pereți - exterior” (indexul 2) și „" +
             kPeretiDescompus + "” (indexul 12: scris descompus); dă numele exact al unuia",
         {}, {}, {}},
        {Setare("straturi", "modifica", R"("nume":"Pereți \u2010 interior","ascuns":true)"),
         "operatia 1: „Pereți \u2010 interior” seamănă cu mai multe: „Pereți - interior” (indexul 3) și „Pereți \u2013 "
         "interior” (indexul 14: cu liniuța ⟨U+2013⟩); dă numele exact al unuia",
         {}, {}, {}},
        {Setare("straturi", "sterge", R"("nume":"Pereți \u2013 interior")"), "",
         {"ȘTERGE stratul „Pereți \u2013 interior” și cele 2 elemente de pe el"}, {{TipAtribut::Strat, 14}}, {}},
        {Setare("straturi", "modifica", R"("nume":"Pereți - interior","blocat":true)"), "",
         {"Stratul „Pereți - interior”: blocat"}, {}, {3}},
        {Setare("straturi", "sterge", R"("nume":"Mobilier ")"), "",
         {"ȘTERGE stratul „Mobilier ” și cele 6 elemente de pe el"}, {{TipAtribut::Strat, 11}}, {}},
        {Setare("straturi", "sterge", R"("nume":")" + kPeretiDescompus + "\""), "",
         {"ȘTERGE stratul „" + kPeretiDescompus + "” și cele 2 elemente de pe el"}, {{TipAtribut::Strat, 12}}, {}},
        {Setare("straturi", "sterge", R"("nume":"MOBILIER")"), "",
         {"ȘTERGE stratul „Mobilier” și cele 3 elemente de pe el"}, {{TipAtribut::Strat, 9}}, {}},
        {blocheaza_mobilier, "", {"Stratul „Mobilier”: blocat"}, {}, {9}},
        {Setare("straturi", "modifica", R"("nume":"Țigle","blocat":true)"), "", {"Stratul „Ţigle”: blocat"}, {}, {13}},
        // Operations on one attribute run in order, each on the one its propose found.
        {blocheaza_mobilier + "," + sterge_mobilier, "",
         {"Stratul „Mobilier”: blocat", "ȘTERGE stratul „Mobilier” și cele 3 elemente de pe el"},
         {{TipAtribut::Strat, 9}}, {}},
        {Setare("categorii_zone", "sterge", R"("nume":"Dormitor ")"), "",
         {"ȘTERGE categoria de zonă „Dormitor ” (nicio zonă nu o folosește)"}, {{TipAtribut::CategorieZona, 5}}, {}},
        {Setare("hasuri", "sterge", R"("nume":"Cărămidă ")"), "",
         {"ȘTERGE hașura „Cărămidă ” (elementele care o folosesc trec pe alta)"}, {{TipAtribut::Hasura, 6}}, {}},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.operatii);
        const simulata::Model inainte = casa_.gazda.Modelul();
        if (!caz.refuz.empty()) {
            EXPECT_EQ(Refuzul(caz.operatii), "eroare: " + caz.refuz + "; nu s-a modificat nimic");
            EXPECT_TRUE(casa_.gazda.Modelul() == inainte);
            continue;
        }
        const rapidjson::Document r = Ruleaza(caz.operatii);
        ASSERT_TRUE(r.HasMember("modificat") && r["modificat"].GetBool()) << teste::TextJson(r);
        ASSERT_EQ(r["schimbari"].Size(), caz.descrieri.size());
        for (std::size_t i = 0; i < caz.descrieri.size(); ++i)
            EXPECT_EQ(std::string(r["schimbari"][i]["descriere"].GetString()), caz.descrieri[i]);
        const simulata::Model& dupa = casa_.gazda.Modelul();
        for (const simulata::Atribut& a : inainte.atribute) {
            const bool sters = std::find(caz.sterse.begin(), caz.sterse.end(), Sters{a.tip, a.index}) != caz.sterse.end();
            const simulata::Atribut* ramas = simulata::CautaAtributul(dupa, a.tip, a.index);
            EXPECT_EQ(ramas == nullptr, sters) << a.nume.InUtf8();
            if (ramas == nullptr || a.tip != TipAtribut::Strat) continue;
            const bool blocat = std::find(caz.blocate.begin(), caz.blocate.end(), a.index) != caz.blocate.end();
            EXPECT_EQ(ramas->flaguri.Are(simulata::FanionStrat::Blocat),
                      blocat || a.flaguri.Are(simulata::FanionStrat::Blocat))
                << a.nume.InUtf8();
        }
        for (const simulata::Element& e : inainte.elemente) {
            const bool pe_sters =
                std::find(caz.sterse.begin(), caz.sterse.end(), Sters{TipAtribut::Strat, e.strat}) != caz.sterse.end();
            EXPECT_EQ(dupa.elemente.Gaseste(e.guid) == nullptr, pe_sters);
        }
        UndoRefaceOctetii();
    }
}

}  // namespace
