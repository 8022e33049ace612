// The section "suprascrieri" through "setari" and the change command, with the real add-on in the stand-in host
// and the sample house: the combination "Renovare" of the rules "Existent gri" and "Demolat punctat", both in the
// group "Renovare".
#include <gtest/gtest.h>

#include <string>

#include "Comun/Json.hpp"
#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"
#include "modelare/Modifica.hpp"

namespace {

using teste::Setare;
using teste::TextJson;

constexpr char kGrupRenovare[] = "4FA230D9-93A0-50E8-B4F4-42BA55E383F0";
constexpr char kReguliCasei[] = R"(["Existent gri","Demolat punctat"])";
const std::string kActiuni =
    "la suprascrieri, `actiune` e creeaza_combinatie, modifica_combinatie, sterge_combinatie, copiaza_regula, "
    "modifica_regula sau sterge_regula";

class SectiuneaSuprascrieri : public teste::FixturaSetari {
protected:
    const simulata::Documentatie& Documentatia() const { return casa_.gazda.Modelul().documentatie; }
    const simulata::RegulaSuprascriere* Regula(const std::string& nume) const {
        for (const auto& r : Documentatia().reguli_suprascriere)
            if (r.nume.InUtf8() == nume) return &r;
        return nullptr;
    }
    const simulata::CombinatieSuprascrieri* Combinatia(const std::string& nume) const {
        for (const auto& c : Documentatia().suprascrieri)
            if (c.nume.InUtf8() == nume) return &c;
        return nullptr;
    }
    // The names of a combination's rules, in its order.
    std::string Regulile(const std::string& combinatie) const {
        std::string text;
        for (const GS::Guid& guid : Combinatia(combinatie)->reguli)
            for (const auto& r : Documentatia().reguli_suprascriere)
                if (r.guid == guid) text += (text.empty() ? "" : ", ") + r.nume.InUtf8();
        return text;
    }
    std::string Descrierea(const rapidjson::Document& r, rapidjson::SizeType i) const {
        return r["schimbari"][i]["descriere"].GetString();
    }
};

TEST_F(SectiuneaSuprascrieri, SeCitesteCuPreferinteleDinAceeasiCerere) {
    const rapidjson::Document r = teste::Json(casa_.Ruleaza(
        "setari", R"({"sectiuni":["unitati","calcul_zone","cote_nivel","locatie","suprascrieri"]})"));
    EXPECT_EQ(TextJson(r["suprascrieri"]),
              std::string(R"({"disponibil":true,"combinatii":[{"nume":"Renovare","reguli":)") + kReguliCasei +
                  R"(}],"reguli":)" + kReguliCasei + R"(,"grupuri_de_reguli":["Renovare"]})");
    EXPECT_EQ(TextJson(r["cote_nivel"]),
              R"({"nivel_1":{"nume":"Nivelul mării","valoare_m":415.0},"nivel_2":{"nume":"Cota terenului amenajat",)"
              R"("valoare_m":-0.45},"se_poate_schimba":true})");
    for (const char* sectiune : {"unitati", "calcul_zone", "locatie"}) EXPECT_TRUE(r[sectiune].IsObject()) << sectiune;
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// A rule the host does not give is left out of the rules and read as "?" in its combination; a combination the
// host does not give is passed over.
TEST_F(SectiuneaSuprascrieri, CeNuDaGazdaLipsesteSauE) {
    casa_.gazda.ImpuneCodul(api::IdOperatie::RegulaDeSuprascriere, 2, api::kIdGresit);
    rapidjson::Document r = CitesteSectiunea("suprascrieri");
    EXPECT_EQ(TextJson(r["suprascrieri"]["combinatii"]), R"([{"nume":"Renovare","reguli":["Existent gri","?"]}])");
    EXPECT_EQ(TextJson(r["suprascrieri"]["reguli"]), R"(["Existent gri"])");
    casa_.gazda.ImpuneCodul(api::IdOperatie::CombinatiaDeSuprascrieri, 1, api::kIdGresit);
    casa_.gazda.ImpuneCodul(api::IdOperatie::GrupurileDeReguli, 1, api::kRefuzat);
    r = CitesteSectiunea("suprascrieri");
    EXPECT_EQ(TextJson(r["suprascrieri"]["combinatii"]), "[]");
    EXPECT_EQ(TextJson(r["suprascrieri"]["grupuri_de_reguli"]), "[]");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// A copy made and put into a new combination by the same request: the combination gets the copy, which keeps its
// source's style and criterion and goes into the first group. Undo gives the project back.
TEST_F(SectiuneaSuprascrieri, CopiaIntraInCombinatiaNouaDinAceeasiCerere) {
    const rapidjson::Document r = Ruleaza(
        Setare("suprascrieri", "copiaza_regula", R"("nume":"Demolat roșu","din":"Demolat punctat")") + "," +
        Setare("suprascrieri", "creeaza_combinatie", R"("nume":"Releveu DTAC","reguli":["demolat ROȘU","Existent gri"])"));
    ASSERT_EQ(r["erori"].Size(), 0u) << TextJson(r);
    EXPECT_EQ(Descrierea(r, 0), "Regulă de suprascriere nouă „Demolat roșu”, copie a lui „Demolat punctat” (stilul și "
                                "criteriul se ajustează în Archicad)");
    EXPECT_EQ(Descrierea(r, 1), "Combinație de suprascrieri nouă „Releveu DTAC”: demolat ROȘU, Existent gri");
    EXPECT_EQ(Regulile("Releveu DTAC"), "Demolat roșu, Existent gri");
    const simulata::RegulaSuprascriere* copia = Regula("Demolat roșu");
    const simulata::RegulaSuprascriere* sursa = Regula("Demolat punctat");
    ASSERT_NE(copia, nullptr);
    EXPECT_NE(copia->guid, sursa->guid);
    EXPECT_EQ(copia->stil, sursa->stil);
    EXPECT_EQ(copia->criteriu, sursa->criteriu);
    EXPECT_EQ(copia->grup.InText(), kGrupRenovare);
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
    UndoRefaceOctetii();
}

TEST_F(SectiuneaSuprascrieri, RegulaStearsaIeseDinCombinatii) {
    const rapidjson::Document r = Ruleaza(Setare("suprascrieri", "sterge_regula", R"("nume":"demolat punctat")"));
    ASSERT_EQ(r["erori"].Size(), 0u) << TextJson(r);
    EXPECT_EQ(Descrierea(r, 0), "ȘTERGE regula de suprascriere „demolat punctat” (iese din toate combinațiile)");
    EXPECT_EQ(Regula("Demolat punctat"), nullptr);
    EXPECT_EQ(Regulile("Renovare"), "Existent gri");
    UndoRefaceOctetii();
}

// A combination renamed keeps its rules and its views; `reguli` empty empties it; deleted, the views lose it and the
// rules stay.
TEST_F(SectiuneaSuprascrieri, CombinatiaRedenumitaGolitaStearsa) {
    rapidjson::Document r =
        Ruleaza(Setare("suprascrieri", "modifica_combinatie", R"("nume":"RENOVARE","nume_nou":"Renovare DTAC")"));
    ASSERT_EQ(r["erori"].Size(), 0u) << TextJson(r);
    EXPECT_EQ(Descrierea(r, 0), "Combinația de suprascrieri „RENOVARE” → „Renovare DTAC”");
    EXPECT_EQ(Regulile("Renovare DTAC"), "Existent gri, Demolat punctat");
    EXPECT_EQ(Documentatia().view_map[1].copii[0].setari.suprascrieri.InUtf8(), "Renovare DTAC");
    UndoRefaceOctetii();

    r = Ruleaza(Setare("suprascrieri", "modifica_combinatie", R"("nume":"Renovare","reguli":[])"));
    EXPECT_EQ(Descrierea(r, 0), "Combinația de suprascrieri „Renovare”");
    EXPECT_EQ(Regulile("Renovare"), "");
    UndoRefaceOctetii();

    r = Ruleaza(Setare("suprascrieri", "sterge_combinatie", R"("nume":"renovare")"));
    EXPECT_EQ(Descrierea(r, 0), "ȘTERGE combinația de suprascrieri „renovare” (regulile rămân)");
    EXPECT_TRUE(Documentatia().suprascrieri.empty());
    EXPECT_EQ(Documentatia().reguli_suprascriere.size(), 2u);
    EXPECT_TRUE(Documentatia().view_map[1].copii[0].setari.suprascrieri.IsEmpty());
    UndoRefaceOctetii();
}

// A rule renamed; a combination made empty, then changed by the same request that made it; a copy into a group
// named ignoring case, and one into a group that does not exist, which goes into none.
TEST_F(SectiuneaSuprascrieri, RedenumiriSiGrupuri) {
    const rapidjson::Document r = Ruleaza(
        Setare("suprascrieri", "modifica_regula", R"("nume":"existent gri","nume_nou":"Existent gri 30%")") + "," +
        Setare("suprascrieri", "creeaza_combinatie", R"("nume":"Goală","reguli":[])") + "," +
        Setare("suprascrieri", "modifica_combinatie", R"("nume":"GOALĂ","reguli":["Demolat punctat"])") + "," +
        Setare("suprascrieri", "copiaza_regula", R"("nume":"A","din":"Demolat punctat","grup":"RENOVARE")") + "," +
        Setare("suprascrieri", "copiaza_regula", R"("nume":"B","din":"demolat punctat","grup":"Fără")"));
    ASSERT_EQ(r["erori"].Size(), 0u) << TextJson(r);
    EXPECT_EQ(Descrierea(r, 0), "Regula de suprascriere „existent gri” → „Existent gri 30%”");
    EXPECT_EQ(Descrierea(r, 1), "Combinație de suprascrieri nouă „Goală”");
    EXPECT_EQ(Descrierea(r, 2), "Combinația de suprascrieri „GOALĂ”: Demolat punctat");
    EXPECT_EQ(Regulile("Goală"), "Demolat punctat");
    EXPECT_EQ(Regulile("Renovare"), "Existent gri 30%, Demolat punctat");
    EXPECT_EQ(Regula("A")->grup.InText(), kGrupRenovare);
    EXPECT_TRUE(Regula("B")->grup.IsNull());
    UndoRefaceOctetii();
}

// Every refusal before consent: the request fails whole, no dialog, nothing changed.
TEST_F(SectiuneaSuprascrieri, RefuzurileDinainteDeAcord) {
    const struct {
        std::string operatii, eroare;
    } cazuri[] = {
        {Setare("suprascrieri", "creeaza_combinatie", R"("nume":"RENOVARE","reguli":[])"), "combinația „RENOVARE” există deja"},
        {Setare("suprascrieri", "creeaza_combinatie", R"("nume":"Nouă")"), "dai `reguli`: [\"numele regulii\", ...], în ordine"},
        // A new combination is named by `nume`: a second name would be shown as a rename and never made.
        {Setare("suprascrieri", "creeaza_combinatie", R"("nume":"Nouă","nume_nou":"Alta","reguli":[])"),
         "la creeaza_combinatie numele e `nume`"},
        {Setare("suprascrieri", "modifica_combinatie", R"("nume":"Renovare","reguli":"Existent gri")"),
         "dai `reguli`: [\"numele regulii\", ...], în ordine"},
        {Setare("suprascrieri", "creeaza_combinatie", R"("nume":"Nouă","reguli":[1])"), "nu există regula „?”"},
        {Setare("suprascrieri", "creeaza_combinatie", R"("nume":"Nouă","reguli":["Existent gri","Nicio regulă"])"),
         "nu există regula „Nicio regulă”"},
        {Setare("suprascrieri", "modifica_combinatie", R"("nume":"Releveu")"), "nu există combinația „Releveu”"},
        {Setare("suprascrieri", "sterge_combinatie", R"("nume":"Releveu")"), "nu există combinația „Releveu”"},
        {Setare("suprascrieri", "copiaza_regula", R"("nume":"Nouă","din":"Nicio regulă")"),
         "copia cere `din` = numele unei reguli existente"},
        {Setare("suprascrieri", "copiaza_regula", R"("nume":"Nouă")"), "copia cere `din` = numele unei reguli existente"},
        {Setare("suprascrieri", "copiaza_regula", R"("nume":"EXISTENT gri","din":"Demolat punctat")"),
         "regula „EXISTENT gri” există deja"},
        {Setare("suprascrieri", "modifica_regula", R"("nume":"Existent gri")"),
         "la modificarea regulii dai `nume_nou` (stilul și criteriul: în Archicad)"},
        {Setare("suprascrieri", "sterge_regula", R"("nume":"Nicio regulă")"), "nu există regula „Nicio regulă”"},
        {Setare("suprascrieri", "redenumeste", R"("nume":"Existent gri")"), kActiuni},
        {Setare("suprascrieri", "redenumeste", R"("nume":"Nicio regulă")"), "nu există regula „Nicio regulă”"},
        {Setare("suprascrieri", "Sterge_regula", R"("nume":"Existent gri")"), kActiuni},
        {Setare("suprascrieri", "sterge_regula", R"("nume":"")"), "la suprascrieri dai `nume`"},
        {Setare("suprascrieri", "sterge_regula", R"("nume":7)"), "la suprascrieri dai `nume`"},
        // A name a request makes counts once made: not a second time.
        {Setare("suprascrieri", "copiaza_regula", R"("nume":"Roșu","din":"Existent gri")") + "," +
             Setare("suprascrieri", "copiaza_regula", R"("nume":"roșu","din":"Demolat punctat")"),
         "regula „roșu” există deja"},
        {Setare("suprascrieri", "creeaza_combinatie", R"("nume":"Nouă","reguli":[])") + "," +
             Setare("suprascrieri", "creeaza_combinatie", R"("nume":"NOUĂ","reguli":[])"),
         "combinația „NOUĂ” există deja"},
        // A copy's source must be in the project already.
        {Setare("suprascrieri", "copiaza_regula", R"("nume":"Roșu","din":"Existent gri")") + "," +
             Setare("suprascrieri", "copiaza_regula", R"("nume":"Roșu 2","din":"Roșu")"),
         "copia cere `din` = numele unei reguli existente"},
    };
    const std::string inainte = teste::ModelulSalvat(casa_.gazda.Modelul());
    for (const auto& caz : cazuri) {
        const std::string refuz = Refuzul(caz.operatii);
        const bool doua = caz.operatii.find("},{") != std::string::npos;
        EXPECT_EQ(refuz, "eroare: operatia " + std::string(doua ? "2" : "1") + ": " + caz.eroare + "; nu s-a modificat nimic")
            << caz.operatii;
    }
    EXPECT_TRUE(casa_.gazda.Alertele().empty());
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte);
}

// The host's refusals after consent: a creation refused but made counts as done; refused and not made, or a name
// another has, is the host's code; the rest of the batch is made.
TEST_F(SectiuneaSuprascrieri, RefuzurileGazdei) {
    casa_.gazda.ImpuneCodulDupaEfect(api::IdOperatie::CreeazaRegulaDeSuprascriere, 1, api::kRefuzat);
    casa_.gazda.ImpuneCodul(api::IdOperatie::CreeazaRegulaDeSuprascriere, 2, api::kRefuzat);
    const rapidjson::Document r = Ruleaza(
        Setare("suprascrieri", "copiaza_regula", R"("nume":"Făcută","din":"Existent gri")") + "," +
        Setare("suprascrieri", "copiaza_regula", R"("nume":"Nefăcută","din":"Existent gri")") + "," +
        Setare("suprascrieri", "modifica_regula", R"("nume":"Existent gri","nume_nou":"DEMOLAT punctat")"));
    EXPECT_EQ(TextJson(r["erori"]), R"x(["operatia 2: Archicad a refuzat (cod -2130313211)",)x"
                                    R"x("operatia 3: Archicad a refuzat (cod -2130312915)"])x");
    EXPECT_NE(Regula("Făcută"), nullptr);
    EXPECT_EQ(Regula("Nefăcută"), nullptr);
    EXPECT_NE(Regula("Existent gri"), nullptr);
    UndoRefaceOctetii();
}

}  // namespace
