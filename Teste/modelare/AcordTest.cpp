// Consent: a proposal in the chat, the dialog's text, the refusal, the plan's reason.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "Comun/Gazda/PasAnulabil.hpp"
#include "Comun/Json.hpp"
#include "Simulata/ComenziEtaje.hpp"
#include "Modifica.hpp"
#include "serviciu/Propuneri.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "model/PlanAprobat.hpp"
#include "model/SchimbaEtajulCurent.hpp"
#include "citire/Marcaje.hpp"
#include "text/Text.hpp"

namespace {

using teste::Cerere;
namespace casa = teste::casa;

const std::string kStergeUsa = R"({"tip":"sterge","guid":")" + teste::casa::kUsaParter + "\"}";
const std::string kSubsol = "\n\nToate se anulează dintr-o dată cu Undo. Proiectul nu se salvează singur.";

std::string Membru(const rapidjson::Document& d, const char* cheie) {
    const auto m = d.FindMember(cheie);
    return m != d.MemberEnd() && m->value.IsString() ? m->value.GetString() : "<lipsa>";
}

TEST(Acord, InChatSePropuneSiSeEvidentiazaFaraSaSeSchimbeCeva) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const rapidjson::Document raspuns =
        casa.ModificaJson(Cerere(teste::kPereteNou + "," + kStergeUsa, R"("acord":"chat","cererea_omului":"fă loc")"));
    const std::string id = Membru(raspuns, "propunere");
    EXPECT_EQ(id.size(), 11u);
    EXPECT_EQ(raspuns["valabila_minute"].GetInt(), 10);
    EXPECT_EQ(raspuns["evidentiate"].GetInt(), 1) << "the new wall has no element yet; the door is highlighted";
    EXPECT_FALSE(raspuns["modificat"].GetBool());
    EXPECT_FALSE(raspuns.HasMember("in_afara_planului"));
    ASSERT_EQ(raspuns["schimbari"].Size(), 2u);
    EXPECT_STREQ(raspuns["schimbari"][1]["tip"].GetString(), "sterge");
    EXPECT_EQ(std::string(raspuns["schimbari"][1]["descriere"].GetString()),
              "ȘTERGE ușa " + casa::kUsaParter.substr(0, 8) + "…");
    EXPECT_TRUE(casa.gazda.Alertele().empty());
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    ASSERT_TRUE(citire::DepozitMarcaje().count(casa::kUsaParter));
    EXPECT_EQ(citire::DepozitMarcaje().at(casa::kUsaParter).culoare, citire::IndiceCuloare("galben_fosforescent"));
    EXPECT_EQ(citire::DepozitMarcaje().at(casa::kUsaParter).motiv,
              "propunere Kervo: se schimba doar dupa \"da\" in chat");
    EXPECT_TRUE(casa.EvidentiereaArataDepozitul());

    // Only new walls: nothing to highlight, the proposal still stands.
    const rapidjson::Document doar_pereti = casa.ModificaJson(Cerere(teste::kPereteNou, R"("acord":"chat")"));
    EXPECT_EQ(doar_pereti["evidentiate"].GetInt(), 0);
    EXPECT_EQ(Membru(doar_pereti, "propunere").size(), 11u);
}

// The proposal keeps the user's words as far as a plan keeps them, not as long as they came.
TEST(Acord, PropunereaPastreazaCerereaOmuluiTaiata) {
    teste::CasaDeModificat casa;
    const std::string cererea = "ă" + std::string(1'000'000, 'c');
    const std::string id = Membru(
        casa.ModificaJson(Cerere(teste::kPereteNou, R"("acord":"chat","cererea_omului":")" + cererea + "\"")), "propunere");
    std::string continut;
    ASSERT_TRUE(legatura::IaPropunerea(id, "modifica", continut));
    rapidjson::Document stocat;
    stocat.Parse(continut.c_str(), continut.size());
    ASSERT_TRUE(stocat.IsObject()) << continut.substr(0, 200);
    EXPECT_EQ(Membru(stocat, "cererea_omului"), platforma::TaieUtf8(cererea, modelare::kMaximCerereaOmului) + "…");
    EXPECT_LT(continut.size(), 1000u);
}

// A NUL does not end the stored words: what follows it is the user's too.
TEST(Acord, PropunereaPastreazaTextulDupaNul) {
    teste::CasaDeModificat casa;
    const std::string id = Membru(
        casa.ModificaJson(Cerere(teste::kPereteNou, R"("acord":"chat","cererea_omului":"fă\u0000loc")")), "propunere");
    std::string continut;
    ASSERT_TRUE(legatura::IaPropunerea(id, "modifica", continut));
    EXPECT_NE(continut.find(R"("cererea_omului":"fă\u0000loc")"), std::string::npos) << continut;
}

TEST(Acord, OPropunereNecunoscutaPrimesteTextulDeExpirare) {
    teste::CasaDeModificat casa;
    EXPECT_EQ(casa.Modifica(R"({"propunere":"a0123456789","operatii":[]})"),
              "eroare: " + legatura::TextPropunereExpirata("a0123456789"));
    // A proposal of another command is not taken, and stays.
    const std::string alta = legatura::CreeazaPropunere("plan", "{}");
    EXPECT_EQ(casa.Modifica(R"({"propunere":")" + alta + "\"}"), "eroare: " + legatura::TextPropunereExpirata(alta));
    std::string continut;
    EXPECT_TRUE(legatura::IaPropunerea(alta, "plan", continut));
}

// Approval acts on what the user saw: a proposal whose operations describe themselves otherwise now (here the
// wall would go to another story) fails before anything changes.
TEST(Acord, OPropunereCareNuMaiSePotrivesteNuRuleaza) {
    teste::CasaDeModificat casa;
    const std::string id = Membru(casa.ModificaJson(Cerere(teste::kPereteNou, R"("acord":"chat")")), "propunere");
    ASSERT_EQ(modelare::SchimbaEtajulCurent(1), NoError);
    const simulata::Model inainte = casa.gazda.Modelul();
    EXPECT_EQ(casa.Modifica(R"({"propunere":")" + id + "\"}"),
              "eroare: propunerea nu se mai potrivește cu modelul (s-a schimbat de la propunere); propune din nou");
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_TRUE(casa.gazda.NumelePasilor().empty());
}

// The same words may name another attribute when "da" comes: a layer proposed locked while the user's layer had that
// name, the user's rename undone and a new empty layer made under the name, is refused, not locked.
TEST(Acord, OPropunereCareAcumNumesteAltAtributNuRuleaza) {
    teste::CasaDeModificat casa;
    const auto redenumeste = [&](const char* vechi, const char* nou) {
        return teste::PasAnulabil([&] {
            return casa.gazda.SchimbaModelul([&](simulata::Model& model) {
                for (simulata::Atribut& a : model.atribute)
                    if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == vechi) a.nume = GS::UniString::DinUtf8(nou);
            });
        });
    };
    ASSERT_EQ(redenumeste("Mobilier", "Mobilier vechi"), NoError);
    const rapidjson::Document propunere = casa.ModificaJson(
        Cerere(R"({"tip":"strat","nume":"Mobilier vechi","blocat":true})", R"("acord":"chat")"));
    const std::string id = Membru(propunere, "propunere");
    ASSERT_EQ(id.size(), 11u);
    ASSERT_TRUE(casa.gazda.Anuleaza());
    casa.Raspunde(true);
    ASSERT_EQ(casa.ModificaJson(Cerere(R"({"tip":"strat","nume":"Mobilier vechi","creeaza":true})"))["facute"].GetInt(), 1);
    const simulata::Model inainte = casa.gazda.Modelul();
    EXPECT_EQ(casa.Modifica(R"({"propunere":")" + id + "\"}"),
              "eroare: propunerea nu se mai potrivește cu modelul (s-a schimbat de la propunere); propune din nou "
              "(operația 1: acum „Mobilier vechi” (11))");
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

// What a chat proposal resolved is what "da" acts on: each row proposes in the chat, then changes what the proposal's
// words find now (a story inserted below the one it names, a layer made under the name it meant to make or whose old
// owner was renamed back), then approves. Refused, saying what the operation would act on now, with nothing
// changed; with nothing changed in between, the approval runs.
TEST(Acord, OPropunereInChatActioneazaDoarPeCeARezolvat) {
    const auto in_pas = [](teste::CasaDeModificat& casa, const std::function<void(simulata::Model&)>& schimba) {
        ASSERT_EQ(teste::PasAnulabil([&] { return casa.gazda.SchimbaModelul(schimba); }), NoError);
    };
    const auto accepta = [](teste::CasaDeModificat& casa, const std::string& operatie) {
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(operatie));
        ASSERT_TRUE(r.IsObject() && r.HasMember("modificat") && r["modificat"].GetBool());
    };
    const std::string mezanin = R"({"tip":"etaj_nou","nume":"Mezanin","inaltime":3,"fata_de":0})";
    const std::string scaunel = R"({"tip":"obiect","obiect":"Scaunel","x":25,"y":5})";
    // A chair of the same name from another library: the project's own, under another unique id.
    const auto alt_scaunel = [](const simulata::Model& model) {
        for (const simulata::PiesaBiblioteca& piesa : model.biblioteca.din_fisiere)
            if (piesa.nume.InUtf8() == "Scaunel") {
                simulata::PiesaBiblioteca alta = piesa;
                alta.id = "{0000A17A-0000-4000-8000-000000000001}-{0000A17A-0000-4000-8000-000000000002}";
                return alta;
            }
        ADD_FAILURE() << "no chair in the project's library";
        return simulata::PiesaBiblioteca{};
    };
    struct Caz {
        const char* nume;
        std::function<void(teste::CasaDeModificat&)> inainte;  // before the proposal
        std::string operatie;
        std::function<void(teste::CasaDeModificat&)> intre;  // between the proposal and "da"
        // What the refusal says the operation finds now ("": its description differs already, said as ever); none
        // when the approval runs.
        std::optional<std::string> acum;
    };
    const Caz cazuri[] = {
        {"nimic schimbat", {}, R"({"tip":"pereti","puncte":[[20,0],[29,0],[29,9]],"etaj":1})", {}, std::nullopt},
        {"un etaj inserat sub etajul peretilor", {}, R"({"tip":"pereti","puncte":[[20,0],[29,0],[29,9]],"etaj":1})",
         [&](teste::CasaDeModificat& casa) { accepta(casa, mezanin); }, "etajul 1 „Mezanin”"},
        {"unul din doua etaje cu acelasi nume, un etaj inserat dedesubt",
         [&](teste::CasaDeModificat& casa) {
             in_pas(casa, [](simulata::Model& model) {
                 for (int i = 0; i < 2; ++i)
                     ASSERT_TRUE(simulata::InsereazaEtajul(model, model.etaje.size() - 1, false, 3.0,
                                                           GS::UniString::DinUtf8("Plan")));
             });
         },
         R"({"tip":"setare","sectiune":"etaje","actiune":"sterge","index":3})",
         [&](teste::CasaDeModificat& casa) { accepta(casa, mezanin); }, "etajul 3 „Plan”"},
        {"stratul redenumit inapoi si numele facut din nou",
         [&](teste::CasaDeModificat& casa) {
             in_pas(casa, [](simulata::Model& model) {
                 for (simulata::Atribut& a : model.atribute)
                     if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == "Mobilier")
                         a.nume = GS::UniString::DinUtf8("Mobilier vechi");
             });
         },
         R"({"tip":"setare","sectiune":"straturi","actiune":"modifica","nume":"Mobilier vechi","blocat":true})",
         [&](teste::CasaDeModificat& casa) {
             ASSERT_TRUE(casa.gazda.Anuleaza());
             accepta(casa, R"({"tip":"strat","nume":"Mobilier vechi","creeaza":true})");
         },
         "stratul 11 „Mobilier vechi”"},
        // The new combination's source renamed, and another made under its name from it: the same states.
        {"sursa unei combinatii de straturi", {},
         R"({"tip":"setare","sectiune":"combinatii_straturi","actiune":"creeaza","nume":"Plan nou","din":"Plan de arhitectură"})",
         [&](teste::CasaDeModificat& casa) {
             accepta(casa, R"({"tip":"setare","sectiune":"combinatii_straturi","actiune":"modifica","nume":"Plan de arhitectură","nume_nou":"Plan vechi"})");
             accepta(casa, R"({"tip":"setare","sectiune":"combinatii_straturi","actiune":"creeaza","nume":"Plan de arhitectură","din":"Plan vechi"})");
         },
         "atributul 2 „Plan de arhitectură”"},
        // A skin's material renamed, and another made under its name: the same words, another material.
        {"materialul unui strat de compozit", {},
         R"({"tip":"setare","sectiune":"compozite","actiune":"modifica","nume":"Planșeu 20","straturi":[{"material":"Beton armat","grosime":0.2,"miez":true}]})",
         [&](teste::CasaDeModificat& casa) {
             accepta(casa, R"({"tip":"setare","sectiune":"materiale","actiune":"modifica","nume":"Beton armat","nume_nou":"Beton vechi"})");
             accepta(casa, R"({"tip":"setare","sectiune":"materiale","actiune":"creeaza","nume":"Beton armat","din":"Beton vechi"})");
         },
         "atributul 10 „Beton armat”"},
        // A library listed before the project's, with a part of the chair's name: the search finds it first.
        {"o biblioteca adaugata inaintea celei a proiectului", {}, scaunel,
         [&](teste::CasaDeModificat& casa) {
             in_pas(casa, [&](simulata::Model& model) {
                 auto& piese = model.biblioteca.din_fisiere;
                 piese.insert(piese.begin(), alt_scaunel(model));
             });
         },
         "piesa de bibliotecă 1 „Scaunel”"},
        // The project's library now giving another chair of that name at the same place: the index alone agrees.
        {"alta piesa cu acelasi nume la acelasi index", {}, scaunel,
         [&](teste::CasaDeModificat& casa) {
             in_pas(casa, [&](simulata::Model& model) {
                 for (simulata::PiesaBiblioteca& piesa : model.biblioteca.din_fisiere)
                     if (piesa.nume.InUtf8() == "Scaunel") piesa = alt_scaunel(model);
             });
         },
         "piesa de bibliotecă 17 „Scaunel”"},
        {"stratul peretelui nou facut intre propunere si da", {},
         R"({"tip":"perete","x1":0,"y1":-3,"x2":5,"y2":-3,"strat":"Pereti din chat"})",
         [&](teste::CasaDeModificat& casa) { accepta(casa, R"({"tip":"strat","nume":"Pereti din chat","creeaza":true})"); },
         ""},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        teste::CasaDeModificat casa;
        if (caz.inainte) caz.inainte(casa);
        const rapidjson::Document propunere = casa.ModificaJson(Cerere(caz.operatie, R"("acord":"chat")"));
        const std::string id = Membru(propunere, "propunere");
        ASSERT_EQ(id.size(), 11u);
        if (caz.intre) caz.intre(casa);
        const simulata::Model inainte = casa.gazda.Modelul();
        const std::string raspuns = casa.Modifica(R"({"propunere":")" + id + "\"}");
        if (!caz.acum) {
            EXPECT_EQ(teste::Json(raspuns)["modificat"].GetBool(), true) << raspuns;
            continue;
        }
        EXPECT_EQ(raspuns, "eroare: propunerea nu se mai potrivește cu modelul (s-a schimbat de la propunere); propune "
                           "din nou" + (caz.acum->empty() ? "" : " (operația 1: acum " + *caz.acum + ")"));
        EXPECT_EQ(casa.gazda.Modelul(), inainte) << "nothing changed";
    }
}

TEST(Acord, TextulDialoguluiSiRefuzul) {
    teste::CasaDeModificat casa;
    // Two operations, no plan, no reason.
    casa.Raspunde(false);
    EXPECT_EQ(casa.Modifica(Cerere(teste::kPereteNou + "," + kStergeUsa)),
              R"({"modificat":false,"motiv":"omul a refuzat in Archicad"})");
    const std::string perete = "Perete nou, etajul 0: (0.00; 0.00) → (5.00; 0.00), 5.00 m";
    const std::string usa = "ȘTERGE ușa " + casa::kUsaParter.substr(0, 8) + "…";
    EXPECT_EQ(casa.UltimulDialog(), "AI-ul cere să modifice 2 lucruri în model:\n  " + perete + "\n  " + usa + kSubsol);
    EXPECT_EQ(casa.gazda.Alertele().back().mare.InUtf8(), "Modific modelul?");
    EXPECT_EQ(casa.gazda.Alertele().back().butoane.back().InUtf8(), "Modifică");

    // Seventeen operations: fifteen listed; a reason of 300 bytes shows its first 200, cut on a whole character.
    std::string saptesprezece;
    for (int i = 0; i < 17; ++i) saptesprezece += (i ? "," : "") + teste::kPereteNou;
    const std::string motiv = "x" + [] { std::string t; for (int i = 0; i < 150; ++i) t += "ă"; return t; }();
    casa.Raspunde(false);
    casa.Modifica(Cerere(saptesprezece, "\"motiv\":\"" + motiv + "\""));
    std::string asteptat = "AI-ul cere să modifice 17 lucruri în model (" + motiv.substr(0, 199) + "):\n";
    for (int i = 0; i < 15; ++i) asteptat += "  " + perete + "\n";
    asteptat += "  ... și încă 2\n" + kSubsol.substr(1);
    EXPECT_EQ(casa.UltimulDialog(), asteptat);

    // "Chat" in capitals is no chat: the dialog is asked.
    const std::size_t alerte = casa.gazda.Alertele().size();
    casa.Raspunde(false);
    casa.Modifica(Cerere(teste::kPereteNou, R"("acord":"Chat")"));
    EXPECT_EQ(casa.gazda.Alertele().size(), alerte + 1);
}

// A batch outside the plan it names asks, with the reason first, and the reply carries the reason.
TEST(Acord, InAfaraPlanuluiSeSpuneDeCe) {
    teste::CasaDeModificat casa;
    casa.Raspunde(false);
    EXPECT_EQ(casa.Modifica(Cerere(teste::kPereteNou, R"("plan":"p000000000000")")),
              R"({"modificat":false,"motiv":"omul a refuzat in Archicad","in_afara_planului":"planul nu mai e activ"})");
    EXPECT_EQ(casa.UltimulDialog().rfind("Asta iese din planul aprobat (planul nu mai e activ), de aceea te întreb.\n\n"
                                         "AI-ul cere să modifice 1 lucru în model:\n",
                                         0),
              0u)
        << casa.UltimulDialog();
    const rapidjson::Document chat = casa.ModificaJson(Cerere(teste::kPereteNou, R"("plan":"p000000000000","acord":"chat")"));
    EXPECT_EQ(Membru(chat, "in_afara_planului"), "planul nu mai e activ");
}

}  // namespace

namespace {

using teste::Cerere;
namespace casa = teste::casa;

std::vector<std::string> anunturi;
void Anunt(const std::string& text) { anunturi.push_back(text); }

// Approved in the chat: the stored operations run at once, the user is told what was done, and the proposal is
// used up.
TEST(Acord, PropunereaAprobataRuleazaSiSeAnunta) {
    teste::CasaDeModificat casa;
    legatura::PrimesteAnunturile(Anunt);
    anunturi.clear();
    const std::string id = Membru(casa.ModificaJson(Cerere(teste::kPereteNou + "," + kStergeUsa + "," + kStergeUsa,
                                                           R"("acord":"chat","plan":"p1")")),
                                  "propunere");
    const rapidjson::Document r = casa.ModificaJson(R"({"propunere":")" + id + R"(","acord":"dialog","plan":"p1"})");
    EXPECT_STREQ(r["acord"].GetString(), "chat");
    EXPECT_FALSE(r["in_plan"].GetBool());
    EXPECT_FALSE(r.HasMember("in_afara_planului"));
    EXPECT_EQ(r["facute"].GetInt(), 2) << "the door deleted once is gone for the second deletion";
    EXPECT_TRUE(casa.gazda.Alertele().empty());
    ASSERT_EQ(anunturi.size(), 1u);
    EXPECT_NE(anunturi[0].find(": Perete nou, etajul 0: (0.00; 0.00) → (5.00; 0.00), 5.00 m (+2 altele); făcute 2 din 3"),
              std::string::npos)
        << anunturi[0];
    EXPECT_EQ(casa.Modifica(R"({"propunere":")" + id + "\"}"), "eroare: " + legatura::TextPropunereExpirata(id));
}

// A plan approved in the dialog covers the batches inside it without asking, counted; a batch outside it asks.
TEST(Acord, InPlanFaraDialogSiNumarat) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const std::string aprobat = casa.Ruleaza(
        "plan", R"({"titlu":"Pereti","cererea_omului":"C","pasi":["p"],"tipuri":["perete"],"max_elemente":3})");
    rapidjson::Document d;
    d.Parse(aprobat.c_str());
    ASSERT_TRUE(d.IsObject() && d.HasMember("plan")) << aprobat;
    const std::string id = d["plan"].GetString();
    const std::size_t alerte = casa.gazda.Alertele().size();
    for (int i = 0; i < 3; ++i) {
        const rapidjson::Document r = casa.ModificaJson(Cerere(teste::kPereteNou, R"("plan":")" + id + "\""));
        EXPECT_STREQ(r["acord"].GetString(), "plan");
        EXPECT_TRUE(r["in_plan"].GetBool());
    }
    EXPECT_EQ(casa.gazda.Alertele().size(), alerte) << "no dialog inside the plan";
    EXPECT_NE(modelare::RezumaPlanulActiv().find("3 pași făcuți, 3 din 3 elemente"), std::string::npos)
        << modelare::RezumaPlanulActiv();
    // The budget is spent: the next batch is outside the plan, and the dialog says why.
    casa.Raspunde(false);
    EXPECT_EQ(casa.Modifica(Cerere(teste::kPereteNou, R"("plan":")" + id + "\"")),
              R"({"modificat":false,"motiv":"omul a refuzat in Archicad","in_afara_planului":"s-ar depăși cele 3 elemente aprobate"})");
    EXPECT_TRUE(modelare::OprestePlanul());
}

// A plan for walls on "Etaj 1" follows that story when the add-on's own change inserts one below it: a wall on its new
// index runs inside the plan, one on the story now at its old index asks.
TEST(Acord, PlanulUrmeazaEtajulMutatDeUnEtajNou) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document aprobat = teste::Json(casa.Ruleaza(
        "plan", R"({"titlu":"Pereti","cererea_omului":"C","pasi":["p"],"tipuri":["perete"],"etaje":[1]})"));
    ASSERT_TRUE(aprobat.IsObject() && aprobat.HasMember("plan"));
    EXPECT_NE(casa.UltimulDialog().find("doar pe etajul 1 („Etaj 1”)"), std::string::npos) << casa.UltimulDialog();
    const std::string plan = R"("plan":")" + std::string(aprobat["plan"].GetString()) + "\"";

    casa.Raspunde(true);
    const std::string nou =
        casa.Modifica(Cerere(R"({"tip":"etaj_nou","nume":"Mezanin","inaltime":3,"fata_de":0})", plan));
    ASSERT_NE(nou.find(R"("facute":1,"in_plan":false)"), std::string::npos) << nou;

    const std::size_t alerte = casa.gazda.Alertele().size();
    const rapidjson::Document sus =
        casa.ModificaJson(Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"etaj":2})", plan));
    EXPECT_TRUE(sus["in_plan"].GetBool());
    EXPECT_EQ(casa.gazda.Alertele().size(), alerte) << "no dialog on Etaj 1, now story 2";
    casa.Raspunde(false);
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"etaj":1})", plan)),
              R"({"modificat":false,"motiv":"omul a refuzat in Archicad","in_afara_planului":"etajul 1 („Mezanin”) nu era în plan"})");
    EXPECT_TRUE(modelare::OprestePlanul());
}

}  // namespace
