// The title-block master through the change command, with the real add-on in the stand-in host and the sample
// house: its keys checked before anything changes, the master made outside the batch's step and drawn in a step
// of its own, the empty Project Info fields filled, a master already there left as it is, and every host refusal
// on the way turned into its sentence with no host block left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelMemorie.hpp"
#include "Modifica.hpp"

namespace {

using teste::Cerere;

constexpr char kCartus[] = R"({"tip":"cartus","valori":{"faza":"DTAC"}})";
constexpr char kPasCartus[] = "KERVO: cartușul RO";

std::string RefuzCartus(const std::string& eroare) {
    return "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic";
}

const simulata::BazaDocumentatie* Masterul(const simulata::Model& model, const std::string& nume) {
    for (const simulata::BazaDocumentatie& baza : model.documentatie.baze)
        if (baza.tip == APIWind_MasterLayoutID && baza.nume.InUtf8() == nume) return &baza;
    return nullptr;
}

std::vector<const simulata::Element*> ElementeleBazei(const simulata::Model& model, int numar) {
    std::vector<const simulata::Element*> elemente;
    for (const simulata::Element& element : model.elemente)
        if (static_cast<int>(element.baza) == numar) elemente.push_back(&element);
    return elemente;
}

std::string Valoarea(const simulata::Model& model, const std::string& eticheta) {
    for (const auto& camp : model.proiect.info)
        if (camp.eticheta.InUtf8() == eticheta) return camp.valoare.InUtf8();
    return "(lipsește)";
}

// The lines of a master as "x1 y1 x2 y2" in whole millimetres, and its texts as they stand.
struct DesenulMasterului {
    std::multiset<std::string> linii;
    std::vector<std::string> texte;
    double xmin = 1e9, ymin = 1e9;  // the lower left of the texts' cells, mm
};

long Mm(double metri) { return std::lround(metri * 1000.0); }

DesenulMasterului Deseneaza(const simulata::Model& model, int numar) {
    DesenulMasterului desen;
    for (const simulata::Element* element : ElementeleBazei(model, numar)) {
        EXPECT_EQ(element->strat, 1);
        if (element->tip == simulata::TipElement::Linie) {
            desen.linii.insert(std::to_string(Mm(element->inceput.x)) + " " + std::to_string(Mm(element->inceput.y)) + " " +
                               std::to_string(Mm(element->capat.x)) + " " + std::to_string(Mm(element->capat.y)));
        } else if (element->tip == simulata::TipElement::Text) {
            const auto& text = element->tipizate.Ale<simulata::CampuriText>();
            EXPECT_EQ(text.ancora_citit(), 6);
            EXPECT_EQ(text.marime_citit(), 2.0);
            desen.texte.push_back(element->nume.InUtf8());
            desen.xmin = std::min(desen.xmin, element->pozitie.x * 1000.0 - 1.5);
            desen.ymin = std::min(desen.ymin, element->pozitie.y * 1000.0 - 2.2);
        } else {
            ADD_FAILURE() << "an element of another kind in the master";
        }
    }
    return desen;
}

TEST(CartusOperatie, CheiGresiteOpresCererea) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string nume_120 = std::string(118, 'x') + "ă", nume_121 = std::string(119, 'x') + "ă";
    const std::pair<std::string, std::string> cazuri[] = {
        {R"({"tip":"cartus","format":"A5"})", "`format` e A0, A1, A2, A3 sau A4"},
        {R"({"tip":"cartus","format":" A3"})", "`format` e A0, A1, A2, A3 sau A4"},
        {R"({"tip":"cartus","format":3})", "`format` e A0, A1, A2, A3 sau A4"},
        {R"({"tip":"cartus","orientare":"Orizontal"})", "`orientare` e \"orizontal\" sau \"vertical\""},
        {R"({"tip":"cartus","nume":")" + nume_121 + "\"}", "`nume` are peste 120 de caractere"},
    };
    for (const auto& [operatie, eroare] : cazuri) EXPECT_EQ(casa.Modifica(Cerere(operatie)), RefuzCartus(eroare)) << operatie;
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_TRUE(casa.gazda.Alertele().empty()) << "refused before consent";

    // The formats' sheets, and a name of exactly 120 bytes.
    const struct {
        std::string operatie, nume;
        double latime, inaltime;
    } formate[] = {
        {R"({"tip":"cartus","format":"a4"})", "KERVO A4 vertical", 210, 297},
        {R"({"tip":"cartus","format":"A4","orientare":"orizontal"})", "KERVO A4 orizontal", 297, 210},
        {R"({"tip":"cartus","format":"A1","orientare":"vertical"})", "KERVO A1 vertical", 594, 841},
        {R"({"tip":"cartus","nume":")" + nume_120 + "\"}", nume_120, 420, 297},
    };
    for (const auto& caz : formate) {
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(caz.operatie));
        ASSERT_EQ(r["facute"].GetInt(), 1) << caz.operatie;
        const simulata::BazaDocumentatie* master = Masterul(casa.gazda.Modelul(), caz.nume);
        ASSERT_NE(master, nullptr) << caz.nume;
        EXPECT_EQ(master->latime_mm, caz.latime);
        EXPECT_EQ(master->inaltime_mm, caz.inaltime);
    }
    EXPECT_EQ(casa.gazda.BlocuriNeeliberate(), 0u);
}

// The whole road on the sample house: the sentence, the master and its drawing, Project Info, the steps, the
// database and window back; then the same request again, which only fills Project Info.
TEST(CartusOperatie, MasterulCuCartusulSiDinNou) {
    teste::CasaDeModificat casa;
    const std::string proiect_inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    const simulata::IdBaza baza_inainte = casa.gazda.Vederea().BazaCurenta();
    const std::size_t in_plan = ElementeleBazei(casa.gazda.Modelul(), 1).size();
    casa.gazda.GolesteJurnalul();
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(kCartus));
    ASSERT_EQ(r["erori"].Size(), 0u);
    ASSERT_EQ(r["facute"].GetInt(), 1);
    const auto& s = r["schimbari"][0];
    EXPECT_STREQ(s["descriere"].GetString(),
                 "Master „KERVO A3 orizontal” (A3 orizontal, 420 × 297 mm) cu chenar și cartușul RO în dreapta jos, "
                 "completat din Project Info; câmpurile goale din Project Info se completează din dosar, cele "
                 "completate rămân");
    EXPECT_STREQ(s["atentie"].GetString(),
                 "completate din dosar în Project Info: Faza; goale în Project Info, rămân albe pe planșă: Nr. "
                 "înmatriculare elaborator, Șef proiect, Proiectat, Desenat, Verificat");

    const simulata::Model& model = casa.gazda.Modelul();
    const simulata::BazaDocumentatie* master = Masterul(model, "KERVO A3 orizontal");
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->latime_mm, 420.0);
    EXPECT_EQ(master->inaltime_mm, 297.0);
    EXPECT_EQ(master->margini_mm, (std::array<double, 4>{20, 10, 10, 10}));
    const int numar = master->numar;
    const DesenulMasterului desen = Deseneaza(model, numar);
    // The frame, then the block's cells from x 230 to 410 and y 10 to 87.
    for (const char* latura : {"20 10 410 10", "410 10 410 287", "410 287 20 287", "20 287 20 10"})
        EXPECT_EQ(desen.linii.count(latura), 1u) << latura;
    EXPECT_EQ(desen.linii.count("230 10 290 10"), 1u);
    EXPECT_EQ(desen.linii.count("410 80 410 87"), 1u);
    EXPECT_EQ(desen.linii.count("410 87 230 87"), 1u);
    EXPECT_EQ(desen.linii.size(), 4u + 4u * 22u);  // the frame and 22 cells
    EXPECT_NEAR(desen.xmin, 230.0, 1e-6);
    EXPECT_NEAR(desen.ymin, 10.0, 1e-6);
    // The custom fields by their references.
    const auto Ref = [&](const std::string& eticheta) {
        for (const auto& camp : model.proiect.info)
            if (camp.eticheta.InUtf8() == eticheta) return "<" + camp.cheie.InUtf8() + ">";
        return std::string("(lipsește)");
    };
    // Bottom row first; an empty cell holds its label alone.
    const std::vector<std::string> texte = {
        "Planșa nr.: <LAYOUTID>", "Scara: <DRAWINGSCALE>", "Data: <SHORTDATE>", "Titlu planșă: <LAYOUTNAME>",
        "Faza: " + Ref("Faza"), "Nr. proiect: <PROJECTNUMBER>", "Amplasament: <SITEFULLADDRESS>",
        "Proiect: <PROJECTNAME>", "Beneficiar: <CLIENT_FULLNAME>", "Verificat", Ref("Verificat"), "Semnătura",
        "Desenat", Ref("Desenat"), "Proiectat", Ref("Proiectat"), "Șef proiect", Ref("Șef proiect"),
        "Elaborator: <CONTACTCOMPANY>   " + Ref("Nr. înmatriculare elaborator")};
    EXPECT_EQ(desen.texte, texte);

    EXPECT_EQ(Valoarea(model, "Faza"), "DTAC");
    EXPECT_EQ(Valoarea(model, "Proiectat"), " ");
    EXPECT_EQ(Valoarea(model, "Nume proiect"), "Casa Popescu");
    EXPECT_EQ(casa.gazda.NumelePasilor().back().InUtf8(), kPasCartus);
    EXPECT_EQ(casa.gazda.Vederea().BazaCurenta(), baza_inainte);
    EXPECT_EQ(ElementeleBazei(model, 1).size(), in_plan);

    // The master, its fields, its drawing and the values are one step: one Undo gives the project back as it was.
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), proiect_inainte);

    // Again, on a master that exists (made with its fields left blank): nothing drawn, only Project Info, in the
    // same step's name.
    casa.Raspunde(true);
    ASSERT_EQ(casa.ModificaJson(Cerere(R"({"tip":"cartus"})"))["facute"].GetInt(), 1);
    EXPECT_EQ(Valoarea(casa.gazda.Modelul(), "Faza"), " ");
    const std::size_t elemente = std::distance(casa.gazda.Modelul().elemente.begin(), casa.gazda.Modelul().elemente.end());
    casa.Raspunde(true);
    const rapidjson::Document din_nou = casa.ModificaJson(Cerere(R"({"tip":"cartus","valori":{"faza":"PT"}})"));
    ASSERT_EQ(din_nou["facute"].GetInt(), 1);
    EXPECT_STREQ(din_nou["schimbari"][0]["atentie"].GetString(),
                 "masterul „KERVO A3 orizontal” există deja: rămâne cum e; completate din dosar în Project Info: Faza; "
                 "goale în Project Info, rămân albe pe planșă: Nr. înmatriculare elaborator, Șef proiect, Proiectat, "
                 "Desenat, Verificat");
    EXPECT_EQ(std::distance(casa.gazda.Modelul().elemente.begin(), casa.gazda.Modelul().elemente.end()),
              static_cast<std::ptrdiff_t>(elemente));
    EXPECT_EQ(Valoarea(casa.gazda.Modelul(), "Faza"), "PT");
    EXPECT_EQ(casa.gazda.NumelePasilor().back().InUtf8(), kPasCartus);
    EXPECT_EQ(casa.gazda.BlocuriNeeliberate(), 0u);
}

// A field of blanks and tabs counts as empty; `valori` that is not text counts as absent; a host with its own key
// for the registration number and no date autotexts; a host without the project number's key.
TEST(CartusOperatie, ProjectInfoDupaGazda) {
    teste::CasaDeModificat casa;
    simulata::Model model = casa.gazda.Modelul();
    for (auto& camp : model.proiect.info) {
        if (camp.cheie.InUtf8() == "PROJECTNAME") camp.valoare = GS::UniString(u" \t ");
        if (camp.cheie.InUtf8() == "PROJECTNUMBER") camp.cheie = GS::UniString(u"NUMAR_INTERN");
    }
    model.proiect.info.push_back({GS::UniString(u"Cod firmă"), GS::UniString(u"CONTACT_COMPANYCODE"),
                                  GS::UniString(u"J32/1/2020"), false});
    casa.gazda.DeschideModelul(std::move(model));
    casa.gazda.ListeazaDatele(false);
    casa.Raspunde(true);
    const rapidjson::Document r =
        casa.ModificaJson(Cerere(R"({"tip":"cartus","valori":{"proiect":7,"amplasament":"Sibiu"}})"));
    ASSERT_EQ(r["facute"].GetInt(), 1);
    EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(),
                 "fără autotext în acest Archicad: Nr. proiect (se completează de mână pe master); goale în Project "
                 "Info, rămân albe pe planșă: Nume proiect, Faza, Șef proiect, Proiectat, Desenat, Verificat");
    const simulata::Model& dupa = casa.gazda.Modelul();
    EXPECT_EQ(Valoarea(dupa, "Nume proiect"), " ");
    EXPECT_EQ(Valoarea(dupa, "Adresă"), "Str. Livezii nr. 14, Sibiu, jud. Sibiu");
    EXPECT_EQ(Valoarea(dupa, "Nr. înmatriculare elaborator"), "(lipsește)");
    const simulata::BazaDocumentatie* master = Masterul(dupa, "KERVO A3 orizontal");
    ASSERT_NE(master, nullptr);
    const std::vector<std::string> texte = Deseneaza(dupa, master->numar).texte;
    for (const char* text : {"Data", "Nr. proiect", "Elaborator: <CONTACTCOMPANY>   <CONTACT_COMPANYCODE>"})
        EXPECT_NE(std::find(texte.begin(), texte.end(), text), texte.end()) << text;
}

// Each host call the operation makes, refused in turn: the operation's sentence, nothing half-drawn left in the
// master, no host block left behind.
TEST(CartusOperatie, RefuzurileGazdei) {
    const struct {
        api::IdOperatie operatie;
        int al_catelea;
        std::string eroare;   // empty: done
        std::string atentie;  // the start of the warning
    } cazuri[] = {
        {api::IdOperatie::BazaNoua, 1, "masterul nu s-a putut face (", ""},
        {api::IdOperatie::SchimbaSetarilePlansei, 1, "", "formatul masterului n-a putut fi pus ("},
        {api::IdOperatie::SetarilePlansei, 1, "", "formatul masterului n-a putut fi pus ("},
        {api::IdOperatie::CreeazaElementul, 1, "cartușul nu s-a putut desena (", ""},
        {api::IdOperatie::CreeazaElementul, 40, "cartușul nu s-a putut desena (", ""},
        {api::IdOperatie::ElementImplicit, 7, "cartușul nu s-a putut desena (", ""},
        {api::IdOperatie::CitesteRandurileInfo, 1, "", "completate din dosar"},
        {api::IdOperatie::CreeazaRindInfo, 2, "", "completate din dosar"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(std::string(caz.eroare) + " " + std::to_string(caz.al_catelea));
        teste::CasaDeModificat casa;
        casa.gazda.ImpuneCodul(caz.operatie, caz.al_catelea, api::kRefuzat);
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(kCartus));
        const simulata::BazaDocumentatie* master = Masterul(casa.gazda.Modelul(), "KERVO A3 orizontal");
        if (caz.eroare.empty()) {
            EXPECT_EQ(r["facute"].GetInt(), 1);
            EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()).rfind(caz.atentie, 0), 0u)
                << r["schimbari"][0]["atentie"].GetString();
        } else {
            EXPECT_EQ(r["facute"].GetInt(), 0);
            ASSERT_EQ(r["erori"].Size(), 1u);
            EXPECT_EQ(std::string(r["erori"][0].GetString()).rfind("operatia 1: " + caz.eroare, 0), 0u)
                << r["erori"][0].GetString();
            if (master != nullptr) {
                EXPECT_TRUE(ElementeleBazei(casa.gazda.Modelul(), master->numar).empty());
            }
        }
        EXPECT_EQ(casa.gazda.BlocuriNeeliberate(), 0u);
        EXPECT_FALSE(casa.gazda.InPas());
    }
}

// A master the host cannot make current: nothing drawn, the operation says so, and no empty master is left.
TEST(CartusOperatie, MasterulNouNuSeDeschide) {
    teste::CasaDeModificat casa;
    casa.gazda.ImpuneCodul(api::IdOperatie::SchimbaBaza, 1, api::kRefuzat);
    casa.gazda.ImpuneCodul(api::IdOperatie::SchimbaFereastra, 1, api::kRefuzat);
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(kCartus));
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: masterul nou nu s-a putut deschide");
    EXPECT_EQ(Masterul(casa.gazda.Modelul(), "KERVO A3 orizontal"), nullptr);
    EXPECT_EQ(casa.gazda.BlocuriNeeliberate(), 0u);
}

// A layout made on the new master carries its title block: the layout's master is the one with the drawing.
TEST(CartusOperatie, PlansaPeMasterulNou) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    ASSERT_EQ(casa.ModificaJson(Cerere(kCartus))["facute"].GetInt(), 1);
    const simulata::BazaDocumentatie* master = Masterul(casa.gazda.Modelul(), "KERVO A3 orizontal");
    ASSERT_NE(master, nullptr);
    const GS::Guid guid_master = master->guid;
    const int numar_master = master->numar;
    API_LayoutInfo plansa;
    ASSERT_EQ(api::SetarilePlansei(&plansa, &guid_master), NoError);
    api::ElibereazaManer(plansa.customData);
    plansa.customData = nullptr;
    std::fill(std::begin(plansa.layoutName), std::end(plansa.layoutName), u'\0');
    const std::u16string nume = u"Fațade";
    std::copy(nume.begin(), nume.end(), plansa.layoutName);
    ASSERT_EQ(api::PlansaNoua(&plansa, &guid_master), NoError);
    const simulata::BazaDocumentatie* noua = nullptr;
    for (const auto& baza : casa.gazda.Modelul().documentatie.baze)
        if (baza.tip == APIWind_LayoutID && baza.nume.InUtf8() == "Fațade") noua = &baza;
    ASSERT_NE(noua, nullptr);
    EXPECT_EQ(noua->master, guid_master);
    EXPECT_EQ(noua->latime_mm, 420.0);
    const std::vector<std::string> texte = Deseneaza(casa.gazda.Modelul(), numar_master).texte;
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Titlu planșă: <LAYOUTNAME>"), texte.end());
    EXPECT_EQ(casa.gazda.BlocuriNeeliberate(), 0u);
}

}  // namespace
