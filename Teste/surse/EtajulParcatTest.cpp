// A PDF redraw parks a story of the user's ("Plan 2", above the house's two: a line, a polyline, an arc, a circle, a
// fill and a text, and a wall, a slab and a zone) on its hiding layer; the project is saved and opened again, and the
// layer is shown and renamed in each way a user may come to: the host's own layer settings, a collaborator's transfer
// file, the add-on's layers section.
// The project keeps the parking: the redraw's deletion takes its drawing and gives every element its own layer back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "Comun/Gazda/PasAnulabil.hpp"
#include "Comun/Json.hpp"
#include "Comun/Mediu.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "Simulata/ComenziEtaje.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/GuidNou.hpp"
#include "surse/pdf/ParcarePdf.hpp"
#include "modelare/Modifica.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"
#include "text/Text.hpp"

namespace {

namespace fs = std::filesystem;

constexpr char kAscuns[] = "KERVO-PDF R-1 - ascuns";
constexpr char kAscuns2[] = "KERVO-PDF R-2 - ascuns";
constexpr std::size_t kParcate = 9;  // the elements of the parked story
constexpr int kToate = static_cast<int>(kParcate);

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

    // The house with a third story, "Plan 2", holding the ground floor's 2D elements and a wall (one with no opening),
    // the slab and a zone of it, each on its layer.
    void DeschideEtajul2D() {
        casa_.DeschideCasa();
        simulata::Model model = casa_.gazda.Modelul();
        const double nivel = model.etaje.back().nivel + simulata::InaltimeaEtajului(model, model.etaje.size() - 1);
        model.etaje.push_back({2, nivel, GS::UniString::DinUtf8("Plan 2"), 0.0, false, 0});
        std::set<simulata::TipElement> luate;
        std::vector<GS::Guid> mutate;
        std::optional<simulata::Element> perete;
        for (const simulata::Element& e : model.elemente) {
            using T = simulata::TipElement;
            if (e.baza != simulata::IdBaza::Plan || e.etaj != 0) continue;
            if (e.tip == T::Perete && !perete) perete = e;
            if (Desen2D(e.tip) || ((e.tip == T::Placa || e.tip == T::Zona) && luate.insert(e.tip).second))
                mutate.push_back(e.guid);
        }
        for (const GS::Guid& guid : mutate) model.elemente.Gaseste(guid)->etaj = 2;
        // A copy of a ground-floor wall, without the openings the house's walls all have.
        ASSERT_TRUE(perete.has_value());
        ASSERT_TRUE(perete->guid.DinText("0B0B0B0B-1111-2222-3333-444444444444"));
        perete->etaj = 2;
        ASSERT_TRUE(model.elemente.Adauga(std::move(*perete)));
        casa_.gazda.DeschideModelul(std::move(model));
        straturi_ = Etajul();
        ASSERT_EQ(straturi_.size(), kParcate);
    }
    // The index "Plan 2" stands at now.
    short IndexulPlanului() const {
        for (const simulata::Etaj& etaj : casa_.gazda.Modelul().etaje)
            if (etaj.nume.InUtf8() == "Plan 2") return etaj.index;
        ADD_FAILURE() << "no story Plan 2";
        return 0;
    }
    // The elements of "Plan 2" in the plan, each with its layer.
    std::map<std::string, std::int32_t> Etajul() const {
        const short plan = IndexulPlanului();
        std::map<std::string, std::int32_t> straturi;
        for (const simulata::Element& e : casa_.gazda.Modelul().elemente)
            if (e.baza == simulata::IdBaza::Plan && e.etaj == plan) straturi[e.guid.InText()] = e.strat;
        return straturi;
    }
    simulata::Atribut* Strat(simulata::Model& model, const std::string& nume) {
        for (simulata::Atribut& a : model.atribute)
            if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == nume) return &a;
        return nullptr;
    }
    std::string Propune(const std::string& cod = "R-1", int etaj = 2) {
        const rapidjson::Document p = teste::Json(casa_.Ruleaza(
            "desen_pdf", R"({"pregateste":{"cod":")" + cod + R"(","etaj":)" + std::to_string(etaj) + "}}"));
        return p["propunere"].GetString();
    }
    // A batch of the code: one line at `y` on its layer "KERVO-PDF <cod> - Linii" (`categorii`, when given, in its
    // place), the story parked on `ascuns` first (none when it is empty).
    std::string Lot(const std::string& propunere, int lot, int y, const std::string& ascuns = kAscuns,
                    const std::string& cod = "R-1", const std::optional<std::string>& categorii = std::nullopt) {
        const std::string cerute =
            categorii ? *categorii : R"(,"categorii":[{"id":1,"strat":"KERVO-PDF )" + cod + R"( - Linii"}])";
        return casa_.Ruleaza("desen_pdf", R"({"cod":")" + cod + R"(","propunere":")" + propunere + R"(","lot":)" +
                                              std::to_string(lot) + R"(,"operatii":[{"t":"l","c":1,"p":[0,)" +
                                              std::to_string(y) + R"(,5,20]}])" + cerute +
                                              (ascuns.empty() ? "" : R"(,"ascunde_etaj":{"strat":")" + ascuns + "\"}") +
                                              "}");
    }
    void DeseneazaSiAscunde(const std::string& ascuns = kAscuns) {
        const std::string lot = Lot(Propune(), 0, 20, ascuns);
        ASSERT_EQ(teste::Json(lot)["create"].GetInt(), 1) << lot;
        ASSERT_EQ(teste::Json(lot)["mutate_pe_stratul_ascuns"].GetInt(), static_cast<int>(kParcate)) << lot;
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
    // The elements on R-1's hiding layer.
    std::size_t PeStratulAscuns() { return PeStrat(kAscuns); }

    std::string Sterge(const std::string& cod = "R-1") { return casa_.Ruleaza("desen_pdf", R"({"sterge":")" + cod + "\"}"); }
    std::int32_t IndexStrat(const std::string& nume) {
        simulata::Model model = casa_.gazda.Modelul();
        const simulata::Atribut* strat = Strat(model, nume);
        EXPECT_NE(strat, nullptr) << nume;
        return strat != nullptr ? strat->index : 0;
    }
    // The parked story's line: of a kind the deletion by layer takes.
    std::string Linia() const {
        const short plan = IndexulPlanului();
        for (const simulata::Element& e : casa_.gazda.Modelul().elemente)
            if (e.baza == simulata::IdBaza::Plan && e.etaj == plan && e.tip == simulata::TipElement::Linie)
                return e.guid.InText();
        ADD_FAILURE() << "no line on Plan 2";
        return {};
    }
    // A change of the user's, as one undo step of the host.
    void SchimbaInPas(const std::function<void(simulata::Model&)>& schimba) {
        ASSERT_EQ(teste::PasAnulabil([&] { return casa_.gazda.SchimbaModelul(schimba); }, "Schimbarea omului"), NoError);
    }
    static std::function<void(simulata::Model&)> Mutat(const std::string& guid, std::int32_t strat) {
        return [guid, strat](simulata::Model& model) {
            GS::Guid g;
            ASSERT_TRUE(g.DinText(guid));
            model.elemente.Gaseste(g)->strat = strat;
        };
    }
    // A new line of the user's on the parked story, a copy of the one there: what a second redraw parks.
    std::string LinieNoua() {
        const std::string linia = Linia();
        GS::Guid sursa, nou;
        EXPECT_TRUE(sursa.DinText(linia));
        EXPECT_TRUE(nou.DinText("0A0A0A0A-1111-2222-3333-444444444444"));
        SchimbaInPas([&](simulata::Model& model) {
            simulata::Element copie = *model.elemente.Gaseste(sursa);
            copie.guid = nou;
            copie.strat = straturi_[linia];  // the line's own layer, wherever the line is parked
            ASSERT_TRUE(model.elemente.Adauga(std::move(copie)));
        });
        straturi_[nou.InText()] = straturi_[linia];
        return nou.InText();
    }

    // A new layer of the user's, after the project's last (the host's rule), with a GUID of its own.
    std::int32_t StratNou(const std::string& nume) {
        std::int32_t index = 0;
        SchimbaInPas([&](simulata::Model& model) { index = AdaugaStrat(model, nume); });
        return index;
    }
    // At `index` when given (a host that gives a deleted layer's index again), else after the last.
    static std::int32_t AdaugaStrat(simulata::Model& model, const std::string& nume, std::int32_t index = 0) {
        if (index == 0) index = UltimulStrat(model) + 1;
        EXPECT_FALSE(Exista(model, index));
        simulata::Atribut strat;
        strat.index = index;
        strat.nume = GS::UniString::DinUtf8(nume);
        strat.guid = simulata::GuidNou();
        model.atribute.push_back(std::move(strat));
        std::stable_sort(model.atribute.begin(), model.atribute.end(), [](const auto& a, const auto& b) {
            return std::pair(a.tip, a.index) < std::pair(b.tip, b.index);
        });
        return index;
    }
    static bool Exista(const simulata::Model& model, std::int32_t index) {
        return std::any_of(model.atribute.begin(), model.atribute.end(), [&](const simulata::Atribut& a) {
            return a.tip == simulata::TipAtribut::Strat && a.index == index;
        });
    }
    static std::int32_t UltimulStrat(const simulata::Model& model) {
        std::int32_t ultimul = 0;
        for (const simulata::Atribut& a : model.atribute)
            if (a.tip == simulata::TipAtribut::Strat) ultimul = std::max(ultimul, a.index);
        return ultimul;
    }
    static void StergeStratul(simulata::Model& model, const std::string& nume) {
        std::erase_if(model.atribute, [&](const simulata::Atribut& a) {
            return a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == nume;
        });
    }
    // A Teamwork project whose elements the user reserved, those made since too.
    static void InTeamworkRezervat(simulata::Model& model) {
        model.proiect.teamwork = true;
        std::vector<GS::Guid> toate;
        for (const simulata::Element& e : model.elemente) toate.push_back(e.guid);
        for (const GS::Guid& guid : toate) model.elemente.Gaseste(guid)->rezervat = true;
    }
    // The parked story's line, moved by the user onto a new layer of its own, "Adnotari", the project's last.
    std::string LiniaPeAdnotari() {
        const std::string linia = Linia();
        const std::int32_t adnotari = StratNou("Adnotari");
        SchimbaInPas(Mutat(linia, adnotari));
        straturi_[linia] = adnotari;
        return linia;
    }
    // The position of a story in the model's list, by its name.
    static std::size_t Pozitia(const simulata::Model& model, const std::string& nume) {
        for (std::size_t i = 0; i < model.etaje.size(); ++i)
            if (model.etaje[i].nume.InUtf8() == nume) return i;
        ADD_FAILURE() << "no story " << nume;
        return 0;
    }
    // The elements on the layer of that name.
    std::size_t PeStrat(const std::string& nume) {
        const std::int32_t strat = IndexStrat(nume);
        return static_cast<std::size_t>(std::count_if(casa_.gazda.Modelul().elemente.begin(), casa_.gazda.Modelul().elemente.end(),
                                                       [&](const simulata::Element& e) { return e.strat == strat; }));
    }

    teste::VariabileDeMediu mediu_;
    fs::path acasa_;
    teste::CasaDeModificat casa_;
    std::map<std::string, std::int32_t> straturi_;  // the parked story's elements with their layers before the parking
    std::string linia_;                              // the parked story's line, for the tables' rows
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
        EXPECT_EQ(r["puse_inapoi_pe_straturile_lor"].GetInt(), kToate);
        ASSERT_TRUE(r.HasMember("raman_pe_stratul_ascuns"));
        EXPECT_EQ(r["raman_pe_stratul_ascuns"].GetInt(), 0);
        SalveazaSiRedeschide();
        EXPECT_EQ(Etajul(), straturi_) << "every element of the parked story on its own layer, the drawing gone";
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
    EXPECT_EQ(Etajul(), straturi_);
    EXPECT_EQ(dupa.find("obiecte_addon"), std::string::npos) << "the parking went with the drawing";
}

// The deletion reply's counts, as JSON text.
std::string Sters(int sterse, int puse, int raman) {
    return R"({"sterse":)" + std::to_string(sterse) + R"(,"puse_inapoi_pe_straturile_lor":)" + std::to_string(puse) +
           R"(,"raman_pe_stratul_ascuns":)" + std::to_string(raman) + "}";
}

// A batch's reply: what it drew, and what the project holds parked.
void VerificaLotul(const std::string& lot, int create, int mutate, int nemutate = 0) {
    const rapidjson::Document r = teste::Json(lot);
    ASSERT_TRUE(r.IsObject() && r.HasMember("create") && r.HasMember("mutate_pe_stratul_ascuns")) << lot;
    EXPECT_EQ(r["create"].GetInt(), create) << lot;
    EXPECT_EQ(r["mutate_pe_stratul_ascuns"].GetInt(), mutate) << lot;
    EXPECT_EQ(r["nemutate"].GetInt(), nemutate) << lot;
}

// The project's parking is the one record of what a redraw holds of the user's: on every road each user element of the
// parked story ends, in the saved project, on its own layer or where the user put it; one whose own layer is gone or
// whose give-back the host refused stays parked, listed and counted; no drawing of either redraw is left; and each
// reply counts what moved.
TEST_F(EtajulParcat, ParcareaEUnicaEvidentaPeOriceDrum) {
    struct Drum {
        const char* nume;
        // Runs the road; changes `t.straturi_` where an element ends elsewhere than its own layer.
        std::function<void(EtajulParcat&)> mergi;
    };
    // R-1 parks the ground floor; the user draws a line; R-2 parks it on the same story.
    const auto doua = [](EtajulParcat& t) {
        t.DeseneazaSiAscunde();
        t.LinieNoua();
        VerificaLotul(t.Lot(t.Propune("R-2"), 0, 30, kAscuns2, "R-2"), 1, 1);
    };
    const auto vechea_intai = [](EtajulParcat& t) {
        EXPECT_EQ(t.Sterge("R-1"), Sters(1, kToate, 0));
        EXPECT_EQ(t.Sterge("R-2"), Sters(1, 1, 0));
    };
    const auto noua_intai = [](EtajulParcat& t) {
        EXPECT_EQ(t.Sterge("R-2"), Sters(1, 1, 0));
        EXPECT_EQ(t.Sterge("R-1"), Sters(1, kToate, 0));
    };
    const Drum drumuri[] = {
        {"doua, vechea intai", [&](EtajulParcat& t) { doua(t), vechea_intai(t); }},
        {"doua, noua intai", [&](EtajulParcat& t) { doua(t), noua_intai(t); }},
        {"doua, redeschis, vechea intai", [&](EtajulParcat& t) { doua(t), t.SalveazaSiRedeschide(), vechea_intai(t); }},
        {"doua, redeschis, noua intai", [&](EtajulParcat& t) { doua(t), t.SalveazaSiRedeschide(), noua_intai(t); }},
        {"ascunderea celei noi anulata",
         [](EtajulParcat& t) {
             t.DeseneazaSiAscunde();
             t.LinieNoua();
             VerificaLotul(t.Lot(t.Propune("R-2"), 0, 30, kAscuns2, "R-2"), 1, 1);
             ASSERT_TRUE(t.casa_.gazda.Anuleaza());
             ASSERT_TRUE(t.casa_.gazda.Anuleaza());
             EXPECT_EQ(t.Sterge("R-1"), Sters(1, kToate, 0));
             EXPECT_EQ(t.Sterge("R-2"), Sters(0, 0, 0)) << "its line and its parking went with Undo";
         }},
        {"stratul propriu disparut, sters de doua ori",
         [](EtajulParcat& t) {
             const std::string linia = t.LiniaPeAdnotari();
             t.DeseneazaSiAscunde();
             const std::int32_t ascuns = t.IndexStrat(kAscuns);
             // In the host: the layer that looks empty deleted, the hiding layer renamed and shown.
             t.SalveazaSiRedeschide([&](simulata::Model& model) {
                 StergeStratul(model, "Adnotari");
                 t.Redenumit(kAscuns, "KERVO-PDF R-1 - ascuns vechi")(model);
             });
             EXPECT_EQ(t.Sterge(), Sters(1, kToate - 1, 1));
             const std::size_t pasi = t.casa_.gazda.NumelePasilor().size();
             EXPECT_EQ(t.Sterge(), Sters(0, 0, 1)) << "listed still, never deleted";
             EXPECT_EQ(t.casa_.gazda.NumelePasilor().size(), pasi) << "nothing changed, no step";
             t.straturi_[linia] = ascuns;
         }},
        {"o punere inapoi refuzata, apoi reluata",
         [](EtajulParcat& t) {
             t.DeseneazaSiAscunde();
             t.casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaElementul, 1, api::kRefuzat);
             EXPECT_EQ(t.Sterge(), Sters(1, kToate - 1, 1));
             EXPECT_EQ(t.Sterge(), Sters(0, 1, 0));
         }},
        {"stergerea care rescrie parcarea, anulata",
         [](EtajulParcat& t) {
             t.DeseneazaSiAscunde();
             t.SalveazaSiRedeschide();
             const std::string inainte = t.Salvat();
             t.casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaElementul, 1, api::kRefuzat);
             EXPECT_EQ(t.Sterge(), Sters(1, kToate - 1, 1));
             const std::string dupa = t.Salvat();
             ASSERT_TRUE(t.casa_.gazda.Anuleaza());
             EXPECT_EQ(t.Salvat(), inainte) << "the parking as it was, byte for byte";
             ASSERT_TRUE(t.casa_.gazda.Reface());
             EXPECT_EQ(t.Salvat(), dupa);
             ASSERT_TRUE(t.casa_.gazda.Anuleaza());
             EXPECT_EQ(t.Sterge(), Sters(1, kToate, 0));
         }},
        {"lotul anulat, fara Redo, apoi ascuns din nou",
         [](EtajulParcat& t) {
             const std::string id = t.Propune();
             VerificaLotul(t.Lot(id, 0, 20), 1, kToate);
             ASSERT_TRUE(t.casa_.gazda.Anuleaza());
             ASSERT_TRUE(t.casa_.gazda.Anuleaza());
             t.SchimbaInPas([](simulata::Model& model) { model.atribute.front().flaguri.biti ^= APILay_Locked; });
             VerificaLotul(t.Lot(id, 1, 25), 1, kToate);
             EXPECT_EQ(t.PeStratulAscuns(), kParcate) << "hidden again";
             VerificaLotul(t.Lot(id, 0, 20), 1, kToate);
             EXPECT_EQ(t.Sterge(), Sters(2, kToate, 0));
         }},
        {"ascunderea refacuta cu Redo",
         [](EtajulParcat& t) {
             const std::string id = t.Propune();
             VerificaLotul(t.Lot(id, 0, 20), 1, kToate);
             ASSERT_TRUE(t.casa_.gazda.Anuleaza());
             ASSERT_TRUE(t.casa_.gazda.Anuleaza());
             ASSERT_TRUE(t.casa_.gazda.Reface());
             ASSERT_TRUE(t.casa_.gazda.Reface());
             const std::size_t pasi = t.casa_.gazda.NumelePasilor().size();
             VerificaLotul(t.Lot(id, 1, 25), 1, kToate);
             EXPECT_EQ(t.casa_.gazda.NumelePasilor().size(), pasi + 1) << "the drawing's step alone";
             EXPECT_EQ(t.Sterge(), Sters(2, kToate, 0));
         }},
        {"redeschis, un element mutat de om",
         [](EtajulParcat& t) {
             const std::string linia = t.Linia();
             t.DeseneazaSiAscunde();
             const std::int32_t interior = t.IndexStrat("Pereți - interior");
             t.SalveazaSiRedeschide(t.Mutat(linia, interior));
             EXPECT_EQ(t.Sterge(), Sters(1, kToate - 1, 0));
             t.straturi_[linia] = interior;
         }},
        {"aprobare noua dupa redeschidere, un element mutat de om",
         [](EtajulParcat& t) {
             const std::string linia = t.Linia();
             t.DeseneazaSiAscunde();
             const std::int32_t interior = t.IndexStrat("Pereți - interior");
             t.SalveazaSiRedeschide(t.Mutat(linia, interior));
             VerificaLotul(t.Lot(t.Propune(), 0, 25), 1, kToate);
             EXPECT_EQ(t.Sterge(), Sters(2, kToate - 1, 0)) << "both sessions' lines; the moved element stays";
             t.straturi_[linia] = interior;
         }},
        {"pus de om pe stratul desenului",
         [](EtajulParcat& t) {
             const std::string linia = t.Linia();
             t.DeseneazaSiAscunde();
             t.SchimbaInPas(Mutat(linia, t.IndexStrat("KERVO-PDF R-1 - Linii")));
             EXPECT_EQ(t.Sterge(), Sters(1, kToate, 0)) << "given back, not deleted";
         }},
        // The first kind's list refused, then its one element moved alone and whole: that element never moved.
        {"o mutare refuzata, redeschis, aprobare noua",
         [](EtajulParcat& t) {
             const std::string id = t.Propune();
             t.casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaElementele, 1, api::kRefuzat);
             t.casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaElementul, 1, api::kRefuzat);
             t.casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaElementul, 2, api::kRefuzat);
             VerificaLotul(t.Lot(id, 0, 20), 1, kToate - 1, 1);
             t.SalveazaSiRedeschide();
             VerificaLotul(t.Lot(t.Propune(), 0, 25), 1, kToate - 1, 1);
             EXPECT_EQ(t.Sterge(), Sters(2, kToate - 1, 0));
         }},
        // Stories added or deleted below the parked one move its index: the deletion finds every element by where
        // it stands, and the batches draw on the story the proposal named.
        {"etaj nou sub cel parcat, al add-on-ului",
         [](EtajulParcat& t) {
             t.DeseneazaSiAscunde();
             t.Modifica(R"({"tip":"etaj_nou","nume":"Mezanin","inaltime":3,"fata_de":0})");
             ASSERT_EQ(t.IndexulPlanului(), 3);
             EXPECT_EQ(t.Sterge(), Sters(1, kToate, 0));
         }},
        {"etajul de dedesubt sters de sectiunea etajelor",
         [](EtajulParcat& t) {
             t.DeseneazaSiAscunde();
             t.Modifica(Setare("etaje", "sterge", R"("index":1)"));
             ASSERT_EQ(t.IndexulPlanului(), 1);
             EXPECT_EQ(t.Sterge(), Sters(1, kToate, 0));
         }},
        {"etaj inserat dedesubt in gazda, intre sesiuni",
         [](EtajulParcat& t) {
             t.DeseneazaSiAscunde();
             t.SalveazaSiRedeschide([](simulata::Model& model) {
                 ASSERT_TRUE(simulata::InsereazaEtajul(model, 1, false, 3.0, GS::UniString::DinUtf8("Mezanin")));
             });
             ASSERT_EQ(t.IndexulPlanului(), 3);
             EXPECT_EQ(t.Sterge(), Sters(1, kToate, 0));
         }},
        {"propunerea aprobata dupa un etaj inserat sub etajul ei",
         [](EtajulParcat& t) {
             const std::string id = t.Propune();
             t.Modifica(R"({"tip":"etaj_nou","nume":"Mezanin","inaltime":3,"fata_de":0})");
             const std::size_t etaj1 = std::count_if(
                 t.casa_.gazda.Modelul().elemente.begin(), t.casa_.gazda.Modelul().elemente.end(),
                 [](const simulata::Element& e) { return e.baza == simulata::IdBaza::Plan && e.etaj == 2; });
             VerificaLotul(t.Lot(id, 0, 20), 1, kToate);
             const std::int32_t linii = t.IndexStrat("KERVO-PDF R-1 - Linii");
             for (const simulata::Element& e : t.casa_.gazda.Modelul().elemente)
                 if (e.strat == linii) {
                     EXPECT_EQ(e.etaj, 3) << "drawn on the story proposed";
                 }
             EXPECT_EQ(std::count_if(t.casa_.gazda.Modelul().elemente.begin(), t.casa_.gazda.Modelul().elemente.end(),
                                     [](const simulata::Element& e) { return e.baza == simulata::IdBaza::Plan && e.etaj == 2; }),
                       static_cast<std::ptrdiff_t>(etaj1))
                 << "the story now at the proposed index is untouched";
             EXPECT_EQ(t.Sterge(), Sters(1, kToate, 0));
         }},
        // The story deleted, then a new one given its id: neither is the story proposed.
        {"etajul refacerii sters intre doua loturi",
         [](EtajulParcat& t) {
             const std::string id = t.Propune();
             VerificaLotul(t.Lot(id, 0, 20), 1, kToate);
             const std::string inainte = t.Salvat();
             t.SchimbaInPas([](simulata::Model& model) { simulata::StergeEtajul(model, Pozitia(model, "Plan 2")); });
             t.SchimbaInPas([](simulata::Model& model) {
                 ASSERT_TRUE(simulata::InsereazaEtajul(model, model.etaje.size() - 1, false, 3.0,
                                                       GS::UniString::DinUtf8("Plan 3")));
             });
             const std::string sters = t.Salvat();
             EXPECT_EQ(t.Lot(id, 1, 25),
                       "eroare: etajul desenului din PDF R-1 nu mai e în proiect sau și-a schimbat numele: lotul nu s-a "
                       "desenat");
             EXPECT_EQ(t.Salvat(), sters) << "nothing drawn";
             ASSERT_TRUE(t.casa_.gazda.Anuleaza());
             ASSERT_TRUE(t.casa_.gazda.Anuleaza());
             EXPECT_EQ(t.Salvat(), inainte);
             VerificaLotul(t.Lot(id, 1, 25), 1, kToate);
             EXPECT_EQ(t.Sterge(), Sters(2, kToate, 0));
         }},
        // The category's layer went with its step; the index is the user's layer's now.
        {"stratul categoriei anulat, indexul dat unui strat al omului",
         [](EtajulParcat& t) {
             const std::string id = t.Propune();
             VerificaLotul(t.Lot(id, 0, 20), 1, kToate);
             const std::int32_t linii = t.IndexStrat("KERVO-PDF R-1 - Linii");
             ASSERT_TRUE(t.casa_.gazda.Anuleaza());
             ASSERT_EQ(t.StratNou("Note"), linii);
             VerificaLotul(t.Lot(id, 1, 25, kAscuns, "R-1", ""), 1, kToate);
             EXPECT_EQ(t.PeStrat("Note"), 0u) << "the user's layer untouched";
             EXPECT_EQ(t.PeStrat("KERVO-PDF R-1 - Linii"), 1u) << "drawn on the category's layer made again";
             EXPECT_EQ(t.Sterge(), Sters(1, kToate, 0));
         }},
        // In the host between sessions: the user's layer, looking empty while its line is parked, deleted, and its
        // index given to another redraw's drawn layer. The line stays parked, never given to that layer or deleted.
        {"stratul propriu sters, indexul luat de stratul desenat al altei refaceri",
         [](EtajulParcat& t) {
             const std::string linia = t.LiniaPeAdnotari();
             const std::int32_t adnotari = t.IndexStrat("Adnotari");
             t.DeseneazaSiAscunde();
             t.SalveazaSiRedeschide([&](simulata::Model& model) {
                 StergeStratul(model, "Adnotari");
                 ASSERT_EQ(AdaugaStrat(model, "KERVO-PDF R-2 - Linii", adnotari), adnotari);
             });
             const std::string r2 = t.Lot(t.Propune("R-2", 0), 0, 30, "", "R-2");
             ASSERT_EQ(teste::Json(r2)["create"].GetInt(), 1) << r2;
             EXPECT_EQ(t.Sterge("R-1"), Sters(1, kToate - 1, 1));
             EXPECT_EQ(t.Sterge("R-2"), Sters(1, 0, 0));
             t.straturi_[linia] = t.IndexStrat(kAscuns);
         }},
        {"stratul desenat ascuns de om, inainte de redeschidere",
         [](EtajulParcat& t) {
             t.DeseneazaSiAscunde();
             t.SalveazaSiRedeschide([&](simulata::Model& model) {
                 t.Strat(model, "KERVO-PDF R-1 - Linii")->flaguri.biti |= APILay_Hidden;
             });
             EXPECT_EQ(t.Sterge(), Sters(1, kToate, 0)) << "the drawing deleted, the story given back";
             EXPECT_EQ(t.Sterge(), Sters(0, 0, 0));
         }},
        {"cuvintele fixe ale stratului desenat scrise altfel",
         [](EtajulParcat& t) {
             t.DeseneazaSiAscunde();
             t.SalveazaSiRedeschide(t.Redenumit("KERVO-PDF R-1 - Linii", "kervo-pdf R-1 - linii"));
             EXPECT_EQ(t.Sterge(), Sters(1, kToate, 0));
         }},
        // An own layer, by its GUID, is the element's whatever it is called since.
        {"stratul propriu redenumit ca un strat ascuns",
         [](EtajulParcat& t) {
             t.LiniaPeAdnotari();
             t.DeseneazaSiAscunde();
             t.SalveazaSiRedeschide(t.Redenumit("Adnotari", "Adnotari - ascuns"));
             EXPECT_EQ(t.Sterge(), Sters(1, kToate, 0));
         }},
        {"al doilea etaj sub un cod",
         [](EtajulParcat& t) {
             t.DeseneazaSiAscunde();
             const std::string inainte = t.Salvat();
             EXPECT_EQ(t.Lot(t.Propune("R-1", 1), 0, 25),
                       "eroare: desenul din PDF R-1 ține deja parcat etajul 2 „Plan 2”: nu poate ascunde și etajul 1 "
                       "„Etaj 1”");
             EXPECT_EQ(t.Salvat(), inainte);
             EXPECT_EQ(t.Sterge(), Sters(1, kToate, 0));
         }},
    };
    for (const Drum& drum : drumuri) {
        SCOPED_TRACE(drum.nume);
        DeschideEtajul2D();
        drum.mergi(*this);
        SalveazaSiRedeschide();
        EXPECT_EQ(Etajul(), straturi_) << "every element where it belongs, no drawing left";
    }
}

// In the host: the user deletes R-1's hiding layer and replaces it by R-2's, whose parking holds a line R-2 took from
// the same story (the host's Delete and Replace moves R-1's elements there). Deleted in either order, each redraw gives
// back what its parking lists, from whichever hiding layer it stands on; with a hiding layer of the service's name,
// R-2's layer, once its parking is gone, is still one the user cannot see.
TEST_F(EtajulParcat, UnStratAscunsInlocuitDeAlAlteiRefaceri) {
    struct Caz {
        const char* nume;
        std::string ascuns2;
        bool noua_intai;
    };
    const Caz cazuri[] = {
        {"vechea intai", kAscuns2, false},
        {"noua intai", kAscuns2, true},
        {"noua intai, stratul serviciului", "Parcare santier", true},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        DeschideEtajul2D();
        DeseneazaSiAscunde();
        LinieNoua();
        VerificaLotul(Lot(Propune("R-2"), 0, 30, caz.ascuns2, "R-2"), 1, 1);
        SalveazaSiRedeschide([&](simulata::Model& model) {
            const std::int32_t vechi = Strat(model, kAscuns)->index, nou = Strat(model, caz.ascuns2)->index;
            std::vector<GS::Guid> mutate;
            for (const simulata::Element& e : model.elemente)
                if (e.strat == vechi) mutate.push_back(e.guid);
            for (const GS::Guid& guid : mutate) model.elemente.Gaseste(guid)->strat = nou;
            StergeStratul(model, kAscuns);
        });
        if (caz.noua_intai) {
            EXPECT_EQ(Sterge("R-2"), Sters(1, 1, kToate)) << "R-1's stay on R-2's hiding layer, told";
            EXPECT_EQ(Sterge("R-1"), Sters(1, kToate, 0));
        } else {
            EXPECT_EQ(Sterge("R-1"), Sters(1, kToate, 0));
            EXPECT_EQ(Sterge("R-2"), Sters(1, 1, 0));
        }
        SalveazaSiRedeschide();
        EXPECT_EQ(Etajul(), straturi_);
        EXPECT_EQ(casa_.gazda.Modelul().obiecte_addon.size(), 0u) << "no parking left";
    }
}

// A batch that asks the story hidden refuses its own input before it hides anything. A drawing the host fails after
// the hiding answers the error and what stays parked; sent again, the batch draws without hiding again. No hiding
// nests another redraw's parking that does not read.
TEST_F(EtajulParcat, UnLotRefuzatNuAscundeSiUnulEsuatSpuneCeERamasAscuns) {
    DeschideEtajul2D();
    const std::string inainte = Salvat();
    const std::string id = Propune();
    const std::string refuzat =
        Lot(id, 0, 20, kAscuns, "R-1", R"(,"categorii":[{"id":1,"strat":"Pereți\u00a0- exterior"}])");
    EXPECT_EQ(refuzat.rfind("eroare: categoria 1: ", 0), 0u) << refuzat;
    EXPECT_EQ(Salvat(), inainte) << "nothing hidden";

    casa_.gazda.ImpuneCodul(api::IdOperatie::CreeazaAtributul, 2, api::kRefuzat);
    EXPECT_EQ(Lot(id, 0, 20),
              "eroare: stratul „KERVO-PDF R-1 - Linii” nu s-a putut face (cod " +
                  std::to_string(static_cast<std::int32_t>(api::kRefuzat)) +
                  "); etajul 2 „Plan 2” rămâne ascuns: 9 elemente pe stratul ascuns, `sterge` le pune înapoi");
    EXPECT_EQ(PeStratulAscuns(), kParcate);
    const std::size_t pasi = casa_.gazda.NumelePasilor().size();
    VerificaLotul(Lot(id, 0, 20), 1, kToate);
    EXPECT_EQ(casa_.gazda.NumelePasilor().size(), pasi + 1) << "the drawing's step alone";

    // R-9 parks the first floor; its parking comes back damaged.
    VerificaLotul(Lot(Propune("R-9", 1), 0, 20, "KERVO-PDF R-9 - ascuns", "R-9"), 1, 34);
    SalveazaSiRedeschide([](simulata::Model& model) {
        for (simulata::ObiectAddOn& obiect : model.obiecte_addon)
            if (obiect.nume.InUtf8() == "desen_pdf parcare R-9") obiect.continut.resize(obiect.continut.size() - 3);
    });
    EXPECT_EQ(Sterge(), Sters(1, kToate, 0));
    const std::string fara = Salvat();
    EXPECT_EQ(Lot(Propune(), 0, 20),
              "eroare: elementele parcate de desenul din PDF R-9 nu se pot citi din proiect: etajul nu s-a ascuns");
    EXPECT_EQ(Salvat(), fara);
    SalveazaSiRedeschide();
    EXPECT_EQ(Etajul(), straturi_);
}

// A parking written by last week's add-on (no story id, no layer GUIDs) reads and gives back where the layer at the
// recorded index still has the recorded name and is no hiding layer, else keeps the element parked; written again, it
// stays in its format, with no id filled in from an index.
TEST_F(EtajulParcat, OParcareVecheSeCitesteSiSeRescrieFaraId) {
    DeschideEtajul2D();
    const std::string linia = LiniaPeAdnotari();
    DeseneazaSiAscunde();
    SalveazaSiRedeschide([&](simulata::Model& model) {
        ASSERT_EQ(model.obiecte_addon.size(), 1u);
        std::optional<surse::ParcarePdf> parcare = surse::CitesteParcarea(model.obiecte_addon[0].continut);
        ASSERT_TRUE(parcare.has_value());
        parcare->versiune = 2;
        parcare->etaj_id = 0;
        parcare->etaj_nume.clear();
        parcare->strat_ascuns.guid = {};
        for (surse::StratParcat& strat : parcare->straturi) strat.guid = {};
        model.obiecte_addon[0].continut = surse::ScrieParcarea(*parcare);
        Redenumit("Adnotari", "Note")(model);
    });
    EXPECT_EQ(Sterge(), Sters(1, kToate - 1, 1)) << "the line's layer has another name at its index";
    ASSERT_EQ(casa_.gazda.Modelul().obiecte_addon.size(), 1u);
    const std::optional<surse::ParcarePdf> ramasa = surse::CitesteParcarea(casa_.gazda.Modelul().obiecte_addon[0].continut);
    ASSERT_TRUE(ramasa.has_value());
    EXPECT_EQ(ramasa->versiune, 2u);
    EXPECT_EQ(ramasa->etaj_id, 0);
    ASSERT_EQ(ramasa->mutari.size(), 1u);
    EXPECT_EQ(ramasa->mutari[0].guid.InText(), linia);
    ASSERT_EQ(ramasa->straturi.size(), 1u);
    EXPECT_TRUE(ramasa->straturi[0].guid.IsNull());
    straturi_[linia] = IndexStrat(kAscuns);
    SalveazaSiRedeschide();
    EXPECT_EQ(Etajul(), straturi_);
}

// In a Teamwork project the deletion reserves the code's parking first, and the elements are the user's to reserve:
// with the parking held and the elements reserved it deletes as in a project of one; a parked element not reserved
// stays parked, listed and counted; a drawn one not reserved, or the parking held by another member, refuses the whole
// deletion with whose reservation stops it, and the project stays as it was; a free parking is reserved, then deleted.
TEST_F(EtajulParcat, InTeamworkStergereaRezervaParcarea) {
    const std::string nerezervat = "eroare: Archicad n-a putut șterge desenul: elementul nu e rezervat de tine (Teamwork)";
    const std::string al_anei = "eroare: desenul din PDF R-1 e rezervat de „Ana Pop”, alt membru al echipei (Teamwork): "
                                "nu s-a șters și nu s-a mutat nimic";
    struct Caz {
        const char* nume;
        std::function<void(EtajulParcat&, simulata::Model&)> schimba;  // the saved project, before it opens again
        std::string raspuns;
    };
    const auto element = [](simulata::Model& model, const std::string& guid) {
        GS::Guid g;
        EXPECT_TRUE(g.DinText(guid));
        return model.elemente.Gaseste(g);
    };
    const Caz cazuri[] = {
        {"totul rezervat", {}, Sters(1, kToate, 0)},
        {"un element parcat nerezervat",
         [&](EtajulParcat& t, simulata::Model& model) { element(model, t.linia_)->rezervat = false; }, Sters(1, kToate - 1, 1)},
        {"un element desenat nerezervat",
         [](EtajulParcat& t, simulata::Model& model) {
             const std::int32_t desen = t.IndexStrat("KERVO-PDF R-1 - Linii");
             std::vector<GS::Guid> desenate;
             for (const simulata::Element& e : model.elemente)
                 if (e.strat == desen) desenate.push_back(e.guid);
             ASSERT_EQ(desenate.size(), 1u);
             model.elemente.Gaseste(desenate[0])->rezervat = false;
         },
         nerezervat},
        {"parcarea altui membru",
         [](EtajulParcat&, simulata::Model& model) {
             model.obiecte_addon.at(0).rezervat = false;
             model.obiecte_addon.at(0).rezervat_de = GS::UniString::DinUtf8("Ana Pop");
         },
         al_anei},
        {"parcarea libera", [](EtajulParcat&, simulata::Model& model) { model.obiecte_addon.at(0).rezervat = false; },
         Sters(1, kToate, 0)},
        // A second object under the parking's name, held by another member: the deletion reserves, reads and writes
        // the first, and leaves the second as it is.
        {"un al doilea obiect cu numele parcarii",
         [](EtajulParcat&, simulata::Model& model) {
             simulata::ObiectAddOn copie = model.obiecte_addon.at(0);
             copie.guid = simulata::GuidNou();
             copie.rezervat = false;
             copie.rezervat_de = GS::UniString::DinUtf8("Ana Pop");
             model.obiecte_addon.push_back(std::move(copie));
         },
         Sters(1, kToate, 0)},
        {"scrierea parcarii refuzata",
         [](EtajulParcat& t, simulata::Model&) {
             t.casa_.gazda.ImpuneCodul(api::IdOperatie::StergeObiectAddOn, 1, api::kNerezervat);
         },
         "eroare: Archicad n-a putut rescrie parcarea desenului din PDF R-1 (Teamwork: nu e rezervată de tine): nu s-a "
         "șters și nu s-a mutat nimic"},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        DeschideEtajul2D();
        linia_ = Linia();
        SalveazaSiRedeschide(InTeamworkRezervat);
        DeseneazaSiAscunde();
        const std::int32_t ascuns = IndexStrat(kAscuns);
        SalveazaSiRedeschide([&](simulata::Model& model) {
            if (caz.schimba) caz.schimba(*this, model);
        });
        const std::string inainte = Salvat();
        EXPECT_EQ(Sterge(), caz.raspuns);
        if (caz.raspuns.starts_with("eroare")) {
            EXPECT_EQ(Salvat(), inainte) << "nothing changed";
            continue;
        }
        if (caz.raspuns == Sters(1, kToate - 1, 1)) straturi_[linia_] = ascuns;
        SalveazaSiRedeschide();
        EXPECT_EQ(Etajul(), straturi_);
    }
}

// Two redraws' parkings in a Teamwork project, the first held by another member: the second's deletion reserves only
// its own parking and deletes, the first's is refused naming the member, and nothing of it changes.
TEST_F(EtajulParcat, InTeamworkStergereaRezervaDoarParcareaCodului) {
    DeschideEtajul2D();
    SalveazaSiRedeschide(InTeamworkRezervat);
    DeseneazaSiAscunde();
    LinieNoua();
    VerificaLotul(Lot(Propune("R-2"), 0, 30, kAscuns2, "R-2"), 1, 1);
    SalveazaSiRedeschide([](simulata::Model& model) {
        InTeamworkRezervat(model);
        for (simulata::ObiectAddOn& obiect : model.obiecte_addon) {
            obiect.rezervat = obiect.nume.InUtf8() != "desen_pdf parcare R-1";
            if (!obiect.rezervat) obiect.rezervat_de = GS::UniString::DinUtf8("Ana Pop");
        }
    });
    EXPECT_EQ(Sterge("R-2"), Sters(1, 1, 0));
    const std::string inainte = Salvat();
    EXPECT_EQ(Sterge("R-1"), "eroare: desenul din PDF R-1 e rezervat de „Ana Pop”, alt membru al echipei (Teamwork): "
                             "nu s-a șters și nu s-a mutat nimic");
    EXPECT_EQ(Salvat(), inainte);
    EXPECT_EQ(PeStratulAscuns(), kParcate);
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
