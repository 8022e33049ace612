// A PDF redraw parks a story of the user's 2D elements (a site story: a line, a polyline, an arc, a circle, a fill
// and a text) on its hiding layer; the project is saved and opened again, and the layer is shown and renamed in each
// way a user may come to: the host's own layer settings, a collaborator's transfer file, the add-on's layers section.
// The project keeps the parking: the redraw's deletion takes its drawing and gives every element its own layer back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <rapidjson/document.h>

#include "Comun/Json.hpp"
#include "Comun/Mediu.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "modelare/Modifica.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"
#include "text/Text.hpp"

namespace {

namespace fs = std::filesystem;

constexpr char kAscuns[] = "KERVO-PDF R-1 - ascuns";

std::string Setare(const std::string& sectiune, const std::string& actiune, const std::string& rest) {
    return R"({"tip":"setare","sectiune":")" + sectiune + R"(","actiune":")" + actiune + "\"," + rest + "}";
}

bool Desen2D(simulata::TipElement tip) {
    using T = simulata::TipElement;
    return tip == T::Linie || tip == T::Polilinie || tip == T::Arc || tip == T::Cerc || tip == T::Hasura || tip == T::Text;
}

class EtajulParcat : public ::testing::Test {
public:  // the roads of the table below walk through these
    EtajulParcat() : acasa_(teste::DosarNou("etaj-parcat")) {
        fs::create_directories(acasa_ / "Downloads");
        mediu_.Pune("HOME", acasa_.string());
        mediu_.Pune("XDG_CONFIG_HOME", (acasa_ / ".config").string());
        mediu_.Pune("XDG_DOWNLOAD_DIR", (acasa_ / "Downloads").string());
    }

    // The house with a ground floor of the user's 2D elements only, each on its layer.
    void DeschideEtajul2D() {
        casa_.DeschideCasa();
        simulata::Model model = casa_.gazda.Modelul();
        model.elemente.StergeDaca([](const simulata::Element& e) {
            return e.baza == simulata::IdBaza::Plan && e.etaj == 0 && !Desen2D(e.tip);
        });
        casa_.gazda.DeschideModelul(std::move(model));
        straturi_.clear();
        for (const simulata::Element& e : casa_.gazda.Modelul().elemente)
            if (e.baza == simulata::IdBaza::Plan && e.etaj == 0) straturi_[e.guid.InText()] = e.strat;
        ASSERT_EQ(straturi_.size(), 6u);
    }
    // The ground floor's elements in the plan, each with its layer.
    std::map<std::string, std::int32_t> Parterul() const {
        std::map<std::string, std::int32_t> straturi;
        for (const simulata::Element& e : casa_.gazda.Modelul().elemente)
            if (e.baza == simulata::IdBaza::Plan && e.etaj == 0) straturi[e.guid.InText()] = e.strat;
        return straturi;
    }
    simulata::Atribut* Strat(simulata::Model& model, const std::string& nume) {
        for (simulata::Atribut& a : model.atribute)
            if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == nume) return &a;
        return nullptr;
    }
    std::string Propune() {
        const rapidjson::Document p = teste::Json(casa_.Ruleaza("desen_pdf", R"({"pregateste":{"cod":"R-1"}})"));
        return p["propunere"].GetString();
    }
    // A batch of R-1: one line at `y`, the story parked on `ascuns` first.
    std::string Lot(const std::string& propunere, int lot, int y, const std::string& ascuns = kAscuns) {
        return casa_.Ruleaza("desen_pdf", R"({"cod":"R-1","propunere":")" + propunere + R"(","lot":)" +
                                              std::to_string(lot) + R"(,"operatii":[{"t":"l","c":1,"p":[0,)" +
                                              std::to_string(y) + R"(,5,20]}],)" +
                                              R"("categorii":[{"id":1,"strat":"KERVO-PDF R-1 - Linii"}],"ascunde_etaj":{"strat":")" +
                                              ascuns + "\"}}");
    }
    void DeseneazaSiAscunde(const std::string& ascuns = kAscuns) {
        const std::string lot = Lot(Propune(), 0, 20, ascuns);
        ASSERT_EQ(teste::Json(lot)["create"].GetInt(), 1) << lot;
        ASSERT_EQ(teste::Json(lot)["mutate_pe_stratul_ascuns"].GetInt(), 6) << lot;
    }
    // Saved, then opened again from the saved text, after `schimba` edits the saved project.
    void SalveazaSiRedeschide(const std::function<void(simulata::Model&)>& schimba = {}) {
        std::string text, eroare;
        ASSERT_TRUE(simulata::ScrieProiectul(casa_.gazda.Modelul(), text, eroare)) << eroare;
        simulata::Model model;
        ASSERT_TRUE(simulata::CitesteProiectul(text, model, eroare)) << eroare;
        if (schimba) schimba(model);
        casa_.gazda.DeschideModelul(std::move(model));
    }
    // The host's layer settings: the layer renamed and shown.
    std::function<void(simulata::Model&)> Redenumit(const std::string& vechi, const std::string& nou) {
        return [this, vechi, nou](simulata::Model& model) {
            simulata::Atribut* strat = Strat(model, vechi);
            ASSERT_NE(strat, nullptr) << vechi;
            strat->nume = GS::UniString::DinUtf8(nou);
            strat->flaguri = {};
        };
    }
    std::string Modifica(const std::string& operatie) {
        casa_.Raspunde(true);
        return casa_.Modifica(teste::Cerere(operatie));
    }
    void Importa(const std::string& strat) {
        ASSERT_TRUE(platforma::ScrieFisier(
            platforma::Utf16DinUtf8(platforma::UnesteCaiUtf8((acasa_ / "Downloads").string(), "strat.kervo")),
            R"({"format":"kervo-transfer","versiune_format":1,"elemente":[],"atribute":{"straturi":[{"nume":")" + strat +
                R"(","ascuns":false}]}})"));
        Modifica(Setare("transfer", "importa", R"("nume":"strat")"));
    }
    std::string Salvat() { return teste::ModelulSalvat(casa_.gazda.Modelul()); }

    teste::VariabileDeMediu mediu_;
    fs::path acasa_;
    teste::CasaDeModificat casa_;
    std::map<std::string, std::int32_t> straturi_;  // the ground floor's elements with their layers before the parking
};

TEST_F(EtajulParcat, StergereaDaInapoiEtajulParcatPeOriceDrumAlStratului) {
    struct Drum {
        const char* nume;
        std::string ascuns;  // the layer the service parks the story on
        std::function<void(EtajulParcat&)> mergi;
    };
    const Drum drumuri[] = {
        {"redeschis", kAscuns, [](EtajulParcat& t) { t.SalveazaSiRedeschide(); }},
        {"gazda: vechi", kAscuns,
         [](EtajulParcat& t) { t.SalveazaSiRedeschide(t.Redenumit(kAscuns, "KERVO-PDF R-1 - ascuns vechi")); }},
        {"gazda: chirilic", kAscuns,
         [](EtajulParcat& t) { t.SalveazaSiRedeschide(t.Redenumit(kAscuns, "KERVO-PDF R-1 - \u0430scuns")); }},
        {"gazda: spatiu", kAscuns,
         [](EtajulParcat& t) { t.SalveazaSiRedeschide(t.Redenumit(kAscuns, "KERVO-PDF R-1 - ascuns ")); }},
        {"fisier", kAscuns,
         [](EtajulParcat& t) {
             t.SalveazaSiRedeschide();
             t.Importa("KERVO-PDF R-1 - Ascuns");
         }},
        {"sectiune", kAscuns,
         [](EtajulParcat& t) {
             t.SalveazaSiRedeschide();
             t.Modifica(Setare("straturi", "modifica", R"("nume":"kervo-pdf r-1 - ASCUNS","ascuns":false)"));
         }},
        // Three consents, each harmless-looking: as far as each is still accepted.
        {"kelvin", kAscuns,
         [](EtajulParcat& t) {
             t.SalveazaSiRedeschide();
             t.Importa("\u212AERVO-PDF R-1 - ascuns");
             t.Modifica(Setare("straturi", "modifica",
                               R"("nume":"\u212AERVO-PDF R-1 - ascuns","nume_nou":"\u212AERVO-PDF R-1 - vechi")"));
             t.Importa("KERVO-PDF R-1 - vechi");
         }},
        {"stratul serviciului", "Parcare santier", [](EtajulParcat& t) { t.SalveazaSiRedeschide(); }},
    };
    for (const Drum& drum : drumuri) {
        SCOPED_TRACE(drum.nume);
        DeschideEtajul2D();
        DeseneazaSiAscunde(drum.ascuns);
        drum.mergi(*this);
        const rapidjson::Document r = teste::Json(casa_.Ruleaza("desen_pdf", R"({"sterge":"R-1"})"));
        EXPECT_EQ(r["sterse"].GetInt(), 1) << "the redraw's line alone";
        EXPECT_EQ(r["puse_inapoi_pe_straturile_lor"].GetInt(), 6);
        ASSERT_TRUE(r.HasMember("raman_pe_stratul_ascuns"));
        EXPECT_EQ(r["raman_pe_stratul_ascuns"].GetInt(), 0);
        SalveazaSiRedeschide();
        EXPECT_EQ(Parterul(), straturi_) << "every element of the ground floor on its own layer, the drawing gone";
    }
}

// The deletion after a reopen is one undo step: Undo brings the saved project back byte for byte, parking included,
// and Redo deletes again.
TEST_F(EtajulParcat, StergereaSeAnuleazaSiSeReface) {
    DeschideEtajul2D();
    DeseneazaSiAscunde();
    SalveazaSiRedeschide();
    const std::string inainte = Salvat();
    const std::string raspuns = casa_.Ruleaza("desen_pdf", R"({"sterge":"R-1"})");
    const std::string dupa = Salvat();
    ASSERT_NE(dupa, inainte);
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(Salvat(), inainte);
    ASSERT_TRUE(casa_.gazda.Reface());
    EXPECT_EQ(Salvat(), dupa);
    EXPECT_EQ(Parterul(), straturi_);
    EXPECT_EQ(dupa.find("obiecte_addon"), std::string::npos) << "the parking went with the drawing";
}

// A new approval after a reopen starts from the project's parking: the story is not hidden again (nothing of the
// ground floor is on the hiding layer to move), and the deletion gives each element its own layer.
TEST_F(EtajulParcat, OAprobareNouaDupaRedeschiderePornesteDeLaParcare) {
    DeschideEtajul2D();
    DeseneazaSiAscunde();
    SalveazaSiRedeschide();
    const std::string lot = Lot(Propune(), 0, 25);
    ASSERT_EQ(teste::Json(lot)["create"].GetInt(), 1) << lot;
    EXPECT_EQ(teste::Json(lot)["mutate_pe_stratul_ascuns"].GetInt(), 6) << lot;
    const rapidjson::Document r = teste::Json(casa_.Ruleaza("desen_pdf", R"({"sterge":"R-1"})"));
    EXPECT_EQ(r["sterse"].GetInt(), 1) << "this session's drawing";
    EXPECT_EQ(r["puse_inapoi_pe_straturile_lor"].GetInt(), 6);
    SalveazaSiRedeschide();
    std::map<std::string, std::int32_t> parter = Parterul();
    EXPECT_EQ(parter.size(), 7u) << "the first session's line stays: the record of this one made only its own";
    for (const auto& [guid, strat] : straturi_) EXPECT_EQ(parter[guid], strat) << guid;
}

// The project refusing to keep the parking fails the hiding whole: nothing parked, nothing drawn, the host's code
// told. A parking that does not read is trusted in nothing: the deletion refuses, and the project stays as it was.
TEST_F(EtajulParcat, OParcareCareNuSePastreazaSauNuSeCitesteNuSchimbaNimic) {
    DeschideEtajul2D();
    const std::string inainte = Salvat();
    casa_.gazda.ImpuneCodul(api::IdOperatie::CreeazaObiectAddOn, 1, api::kRefuzat);
    EXPECT_EQ(Lot(Propune(), 0, 20),
              "eroare: Archicad n-a putut păstra în proiect elementele mutate de desenul din PDF R-1 (cod " +
                  std::to_string(static_cast<std::int32_t>(api::kRefuzat)) + "): etajul nu s-a ascuns");
    EXPECT_EQ(Salvat(), inainte);

    DeseneazaSiAscunde();
    SalveazaSiRedeschide([](simulata::Model& model) {
        ASSERT_EQ(model.obiecte_addon.size(), 1u);
        model.obiecte_addon[0].continut.resize(model.obiecte_addon[0].continut.size() - 3);
    });
    const std::string stricat = Salvat();
    EXPECT_EQ(casa_.Ruleaza("desen_pdf", R"({"sterge":"R-1"})"),
              "eroare: elementele parcate de desenul din PDF R-1 nu se pot citi din proiect: nu s-a șters și nu s-a "
              "mutat nimic");
    EXPECT_EQ(Salvat(), stricat);
}

}  // namespace
