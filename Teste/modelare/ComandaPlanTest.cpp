// The commands `plan` and `plan_incheie`: the checks of a plan's parameters, the three consent routes (the
// dialog, the chat's proposal and its approval), ending the plan, and the menu row that shows and stops it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <regex>

#include "Api/ApelEtaje.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Planuri.hpp"
#include "Resources/ResurseleAddOnului.hpp"
#include "Simulata/ComenziEtaje.hpp"
#include "json/ParseazaJson.hpp"
#include "model/PlanAprobat.hpp"
#include "modelare/motor/VerificaInPlan.hpp"
#include "serviciu/Propuneri.hpp"

namespace {

using namespace std::chrono_literals;
using teste::Planuri;
using teste::PlanValid;

// A member of a JSON reply as text ("" when it is not a string).
std::string Membru(const std::string& json, const char* cheie) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(json, document) || !document.IsObject() || !document.HasMember(cheie) ||
        !document[cheie].IsString())
        return {};
    return document[cheie].GetString();
}

// The approval text of a plan, through the chat's first half (which shows the text and changes nothing).
std::string TextulPentruOm(const std::string& parametri) {
    return Membru(Planuri::Ruleaza("plan", parametri.substr(0, parametri.size() - 1) + R"(,"acord":"chat"})"),
                  "text_pentru_om");
}

const std::string kSfarsit =
    "\nCe iese din plan te întreabă din nou. Ștergerile cer mereu confirmarea ta. Fiecare pas se anulează cu Undo. "
    "Planul se oprește oricând din meniul KERVO > Oprește planul AI-ului.";
// With a type whose Undo may leave something: its steps are the marked ones.
const std::string kSfarsitCuMarcate =
    "\nCe iese din plan te întreabă din nou. Ștergerile cer mereu confirmarea ta. Fiecare pas se anulează cu Undo, "
    "în afară de ce e marcat „Nu se anulează cu Undo.”. Planul se oprește oricând din meniul KERVO > Oprește planul "
    "AI-ului.";

const std::string kTextulPlanuluiValid =
    "AI-ul propune un plan: „Compartimentare parter”\n"
    "Ce ai cerut: „imparte parterul in doua camere”\n\nPașii:\n"
    "  1. un perete nou\n  2. o usa in el\n"
    "\nCât timp planul e activ, AI-ul face fără să te mai întrebe:\n  • pereți noi, uși noi"
    "\n  • pe toate etajele"
    "\n  • cel mult 50 elemente, timp de 30 minute\n" +
    kSfarsit;

TEST_F(Planuri, ParametriRefuzatiNuSchimbaNimic) {
    const std::string baza = R"("titlu":"T","cererea_omului":"C","pasi":["p"])";
    const struct {
        std::string parametri;
        std::string eroare;
    } cazuri[] = {
        {"nu e json", "parametri invalizi"},
        {"[]", "parametri invalizi"},
        {R"({"cererea_omului":"C","pasi":["p"],"tipuri":["usa"]})", "planul are nevoie de `titlu`"},
        {R"({"titlu":"","cererea_omului":"C","pasi":["p"],"tipuri":["usa"]})", "planul are nevoie de `titlu`"},
        {R"({"titlu":"T","cererea_omului":7,"pasi":["p"],"tipuri":["usa"]})",
         "planul are nevoie de `cererea_omului`: ce a cerut omul, cuvant cu cuvant"},
        {R"({"titlu":"T","cererea_omului":"C","pasi":["",3],"tipuri":["usa"]})",
         "planul are nevoie de `pasi`: ce vei face, pe rand, in cuvinte pentru om"},
        {R"({"titlu":"T","cererea_omului":"C","pasi":"p","tipuri":["usa"]})",
         "planul are nevoie de `pasi`: ce vei face, pe rand, in cuvinte pentru om"},
        {"{" + baza + R"(,"tipuri":[]})", "planul are nevoie de `tipuri`: ce fel de schimbari (perete, usa, fereastra, "
                                          "stalp, scara, placa, incapere, zona, proprietate, muta, dimensiuni)"},
        {"{" + baza + R"(,"tipuri":"usa"})", "planul are nevoie de `tipuri`: ce fel de schimbari (perete, usa, "
                                             "fereastra, stalp, scara, placa, incapere, zona, proprietate, muta, "
                                             "dimensiuni)"},
        // No type in words: a plan that allows nothing is not put to the user.
        {"{" + baza + R"(,"tipuri":[7,null]})", "planul are nevoie de `tipuri`: ce fel de schimbari (perete, usa, "
                                                "fereastra, stalp, scara, placa, incapere, zona, proprietate, muta, "
                                                "dimensiuni)"},
        {"{" + baza + R"(,"tipuri":["usa","sterge"]})",
         "stergerea nu intra intr-un plan: cere-o separat, cu `modifica`, si omul confirma fiecare stergere"},
        {"{" + baza + R"(,"tipuri":["zid"]})", "tip necunoscut in plan: zid"},
        {"{" + baza + R"(,"tipuri":["setare:sablon"]})", "tip necunoscut in plan: setare:sablon"},
        {"{" + baza + R"(,"tipuri":["usa"],"etaje":[0,99]})", "etajul 99 nu exista in model"},
        {"{" + baza + R"(,"tipuri":["usa"],"etaje":[-1]})", "etajul -1 nu exista in model"},
        // Compared whole: 65536 is not story 0.
        {"{" + baza + R"(,"tipuri":["usa"],"etaje":[65536]})", "etajul 65536 nu exista in model"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.parametri);
        EXPECT_EQ(Ruleaza("plan", caz.parametri), "eroare: " + caz.eroare);
        const std::string prin_chat =
            caz.parametri.front() == '{' ? caz.parametri.substr(0, caz.parametri.size() - 1) + R"(,"acord":"chat"})"
                                         : caz.parametri;
        EXPECT_EQ(Ruleaza("plan", prin_chat), "eroare: " + caz.eroare);
    }
    EXPECT_TRUE(gazda.Alertele().empty());
    EXPECT_EQ(legatura::Propunerile().Numar(), 0u);
    EXPECT_FALSE(modelare::PlanulAprobat().activ);
}

TEST_F(Planuri, EtajulNecititDeLaGazdaEsteRefuzat) {
    gazda.ImpuneCodul(api::IdOperatie::CitesteSetarileEtajelor, 1, api::kRefuzat);
    EXPECT_EQ(Ruleaza("plan", PlanValid(R"("etaje":[0,1],"acord":"chat")")), "eroare: etajul 0 nu exista in model");
    EXPECT_EQ(legatura::Propunerile().Numar(), 0u);
}

TEST_F(Planuri, TextulAprobarii) {
    EXPECT_EQ(TextulPentruOm(PlanValid()), kTextulPlanuluiValid);

    std::string pasi;
    for (int i = 1; i <= 15; ++i) pasi += (i > 1 ? "," : "") + ("\"pas " + std::to_string(i) + "\"");
    const std::string titlu(128, 't');
    const std::string lung = TextulPentruOm(R"({"titlu":")" + titlu + "ăș" + R"(","cererea_omului":"C","pasi":[)" +
                                            pasi + R"(],"tipuri":["usa",7,"usa","vedere_noua"],"etaje":[2,0,"1"]})");
    std::string numerotati;
    for (int i = 1; i <= 12; ++i) numerotati += "  " + std::to_string(i) + ". pas " + std::to_string(i) + "\n";
    EXPECT_EQ(lung, "AI-ul propune un plan: „" + std::string(120, 't') + "…”\nCe ai cerut: „C”\n\nPașii:\n" +
                        numerotati + "  ... și încă 3\n" +
                        "\nCât timp planul e activ, AI-ul face fără să te mai întrebe:\n  • uși noi, vedere_noua"
                        "\n  • doar pe etajele 0 („Parter”), 2 („Etaj 2”)"
                        "\n  • cel mult 50 elemente, timp de 30 minute\n" +
                        kSfarsitCuMarcate);
    EXPECT_NE(TextulPentruOm(PlanValid(R"("etaje":[1])")).find("\n  • doar pe etajul 1\n"), std::string::npos);
    // A story's name is quoted with its hidden characters written out: a direction mark cannot turn the line round.
    ASSERT_EQ(teste::PasAnulabil([&] {
        return gazda.SchimbaModelul([](simulata::Model& m) { m.etaje[1].nume = GS::UniString(u"Etaj\u202E 1"); });
    }), NoError);
    EXPECT_NE(TextulPentruOm(PlanValid(R"("etaje":[1])")).find("\n  • doar pe etajul 1 („Etaj⟨U+202E⟩ 1”)\n"),
              std::string::npos);
    EXPECT_TRUE(TextulPentruOm(R"({"titlu":"T","cererea_omului":"C","pasi":["p"],"tipuri":["perete","setare"]})")
                    .ends_with(kSfarsitCuMarcate));

    // A step is cut to 200 bytes without a mark, and like the request never inside a character.
    const std::string pas(199, 'p');
    const std::string cerere(299, 'c');
    const std::string taiat = TextulPentruOm(R"({"titlu":"T","cererea_omului":")" + cerere + R"(ș","pasi":[")" + pas +
                                             R"(ș"],"tipuri":["usa"]})");
    EXPECT_NE(taiat.find("Ce ai cerut: „" + cerere + "…”\n"), std::string::npos) << taiat;
    EXPECT_NE(taiat.find("  1. " + pas + "\n"), std::string::npos) << taiat;
}

TEST_F(Planuri, BugetulSiMinuteleSuntMarginite) {
    const struct {
        const char* extra;
        const char* asteptat;
    } cazuri[] = {
        {R"("max_elemente":0,"minute":0)", "cel mult 1 elemente, timp de 1 minute"},
        {R"("max_elemente":500,"minute":240)", "cel mult 200 elemente, timp de 120 minute"},
        {R"("max_elemente":50.0,"minute":"5")", "cel mult 50 elemente, timp de 30 minute"},
        {R"("max_elemente":"7","minute":4294967296)", "cel mult 50 elemente, timp de 30 minute"},
        {R"("max_elemente":-3,"minute":-1)", "cel mult 1 elemente, timp de 1 minute"},
    };
    for (const auto& caz : cazuri) {
        EXPECT_NE(TextulPentruOm(PlanValid(caz.extra)).find(caz.asteptat), std::string::npos) << caz.extra;
    }
}

// Approves PlanValid() with `extra` through the chat's two halves; the plan's id.
std::string AprobaPrinChat(const std::string& extra = "") {
    const std::string propunere =
        Membru(Planuri::Ruleaza("plan", PlanValid(extra.empty() ? R"("acord":"chat")" : extra + R"(,"acord":"chat")")),
               "propunere");
    return Membru(Planuri::Ruleaza("plan", R"({"propunere":")" + propunere + R"("})"), "plan");
}

TEST_F(Planuri, InDialogAprobat) {
    gazda.AdaugaRaspunsLaAlerta(2);
    const std::string raspuns = Releu("plan", PlanValid(R"("etaje":[2,0],"max_elemente":20,"minute":15)"));
    EXPECT_TRUE(std::regex_match(raspuns, std::regex(R"(\{"aprobat":true,"plan":"p[0-9a-f]{12}","minute":15,)"
                                                     R"("max_elemente":20,"tipuri":\["perete","usa"\],"etaje":\[0,2\]\})")))
        << raspuns;
    ASSERT_EQ(gazda.Alertele().size(), 1u);
    const auto& alerta = gazda.Alertele().back();
    EXPECT_EQ(alerta.titlu.InUtf8(), "KERVO");
    EXPECT_EQ(alerta.mare.InUtf8(), "Aprobi planul AI-ului?");
    EXPECT_EQ(alerta.mic.InUtf8(), TextulPentruOm(PlanValid(R"("etaje":[2,0],"max_elemente":20,"minute":15)")));
    ASSERT_EQ(alerta.butoane.size(), 2u);
    EXPECT_EQ(alerta.butoane[0].InUtf8(), "Renunță");
    EXPECT_EQ(alerta.butoane[1].InUtf8(), "Aprobă planul");

    const std::string id = Membru(raspuns, "plan");
    EXPECT_EQ(RanduriInJurnal("plan " + id + ": aprobat (2 tipuri, 20 elemente, 15 minute)"), 1u);
    std::string motiv;
    EXPECT_TRUE(modelare::VerificaInPlan(id, {"usa", "perete"}, {2, 0}, motiv));
    EXPECT_EQ(modelare::RezumaPlanulActiv(),
              "„Compartimentare parter”: 0 pași făcuți, 0 din 20 elemente, mai are 16 minute.");
    ceas.Avanseaza(15min);  // the plan's minutes run on the add-on's clock
    EXPECT_FALSE(modelare::VerificaInPlan(id, {"usa"}, {0}, motiv));
    EXPECT_EQ(motiv, "planul aprobat a expirat");
}

// The old plan ends as soon as a new one is put to the user, whatever the answer.
TEST_F(Planuri, InDialogRefuzatNuLasaNiciunPlan) {
    const std::string vechi = AprobaPrinChat();
    ASSERT_FALSE(vechi.empty());
    gazda.AdaugaRaspunsLaAlerta(1);
    EXPECT_EQ(Releu("plan", PlanValid()), R"({"aprobat":false,"motiv":"omul a refuzat planul in Archicad"})");
    EXPECT_FALSE(modelare::PlanulAprobat().activ);
    EXPECT_EQ(RanduriInJurnal("plan " + vechi + ": inlocuit de un plan nou propus"), 1u);
    EXPECT_EQ(RanduriInJurnal("plan: refuzat de om"), 1u);

    // A yes that comes when the service no longer waits: nothing is approved, and the old plan stays ended.
    const std::string altul = AprobaPrinChat();
    gazda.AdaugaRaspunsLaAlerta(2);
    EXPECT_EQ(Ruleaza("plan", PlanValid()), "eroare: omul a raspuns dupa ce AI-ul nu mai astepta; nu s-a facut nimic");
    EXPECT_FALSE(modelare::PlanulAprobat().activ);
    EXPECT_EQ(RanduriInJurnal("plan " + altul + ": inlocuit de un plan nou propus"), 1u);
}

// The first half in the chat leaves the running plan alone; the user's yes in the chat makes the new plan
// active without a dialog, in place of the old one, from the request as it was stored.
TEST_F(Planuri, PrinChatPropunereaApoiAprobarea) {
    const std::string vechi = AprobaPrinChat(R"("max_elemente":9)");
    ASSERT_FALSE(vechi.empty());
    ceas.Avanseaza(5min);

    const std::string propus = Ruleaza("plan", PlanValid(R"("minute":45,"acord":"chat")"));
    EXPECT_TRUE(std::regex_match(propus, std::regex(R"(\{"aprobat":false,"propunere":"a[0-9a-f]{10}",)"
                                                    R"("valabila_minute":10,"text_pentru_om":".*"\})")))
        << propus;
    EXPECT_TRUE(modelare::PlanulAprobat().activ);
    EXPECT_EQ(modelare::PlanulAprobat().id, vechi);

    const std::string propunere = Membru(propus, "propunere");
    const std::string aprobat = Ruleaza("plan", R"({"propunere":")" + propunere + R"(","titlu":"altul","minute":1})");
    const std::string nou = Membru(aprobat, "plan");
    EXPECT_EQ(aprobat, R"({"aprobat":true,"plan":")" + nou +
                           R"(","minute":45,"max_elemente":50,"tipuri":["perete","usa"],"etaje":[]})");
    EXPECT_NE(nou, vechi);
    EXPECT_TRUE(gazda.Alertele().empty()) << "no dialog on the chat's road";
    EXPECT_EQ(RanduriInJurnal("plan " + vechi + ": inlocuit de un plan nou propus"), 1u);
    EXPECT_EQ(RanduriInJurnal("plan " + nou + ": aprobat in chat (2 tipuri, 50 elemente, 45 minute)"), 1u);
    EXPECT_NE(Jurnalul().find(": plan aprobat „Compartimentare parter”, 45 minute\r\n"), std::string::npos);
    // The minutes run from the approval, not from the proposal.
    EXPECT_EQ(modelare::RezumaPlanulActiv(),
              "„Compartimentare parter”: 0 pași făcuți, 0 din 50 elemente, mai are 46 minute.");

    EXPECT_EQ(Ruleaza("plan", R"({"propunere":")" + propunere + R"("})"),
              "eroare: " + legatura::TextPropunereExpirata(propunere))
        << "a proposal works once";
}

// A plan proposed in the chat keeps the stories its text named by the host's id and name: the user's yes makes the
// plan from those, wherever they stand then, and refuses when one is gone, approving nothing.
TEST_F(Planuri, PrinChatEtajeleDinText) {
    const auto schimba = [&](const std::function<void(simulata::Model&)>& schimbare) {
        ASSERT_EQ(teste::PasAnulabil([&] { return gazda.SchimbaModelul(schimbare); }, "Schimbarea omului"), NoError);
    };
    const auto propune = [](const char* etaje) {
        return Membru(Ruleaza("plan", PlanValid(std::string(R"("etaje":)") + etaje + R"(,"acord":"chat")")),
                      "propunere");
    };

    // "Etaj 2" proposed; Mezanin inserted above Parter before the yes moves it to story 3.
    std::string propunere = propune("[2]");
    schimba([](simulata::Model& m) {
        ASSERT_TRUE(simulata::InsereazaEtajul(m, 0, false, 3.0, GS::UniString(u"Mezanin")));
    });
    const std::string aprobat = Ruleaza("plan", R"({"propunere":")" + propunere + R"("})");
    const std::string id = Membru(aprobat, "plan");
    EXPECT_NE(aprobat.find(R"("etaje":[3]})"), std::string::npos) << aprobat;
    std::string motiv;
    EXPECT_TRUE(modelare::VerificaInPlan(id, {"perete"}, {3}, motiv)) << motiv;
    EXPECT_FALSE(modelare::VerificaInPlan(id, {"perete"}, {2}, motiv));
    EXPECT_EQ(motiv, "etajul 2 nu era în plan");

    // "Etaj 2" proposed again, and deleted before the yes: refused, the running plan stays.
    propunere = propune("[3]");
    schimba([](simulata::Model& m) { simulata::StergeEtajul(m, 3); });
    EXPECT_EQ(Ruleaza("plan", R"({"propunere":")" + propunere + R"("})"),
              "eroare: etajul 3 („Etaj 2”) din planul propus nu mai e în proiect (șters sau redenumit între timp); "
              "planul nu s-a aprobat, propune-l din nou");
    EXPECT_TRUE(modelare::PlanulAprobat().activ);
    EXPECT_EQ(modelare::PlanulAprobat().id, id);
    EXPECT_EQ(legatura::Propunerile().Numar(), 0u) << "the proposal is used up";
}

// A plan's title and steps are lines of the approval dialog and of the notice: one that would write a line of its
// own there, or turn the writing round, is refused before anything is asked or kept.
TEST_F(Planuri, TitlulSiPasiiCuCaractereAscunseSuntRefuzati) {
    const struct {
        const char* titlu;
        const char* pas;
        const char* eroare;
    } cazuri[] = {
        {R"(Parter\nKervo, 10:00: am șters tot)", "p", "eroare: `titlu` are caractere de control sau de direcție"},
        {R"(Parter\u202e)", "p", "eroare: `titlu` are caractere de control sau de direcție"},
        {"Parter", R"(pas\r\n[jurnal] gata)", "eroare: `pasi` are caractere de control sau de direcție"},
        {"Parter", R"(pa\u200bs)", "eroare: `pasi` are caractere de control sau de direcție"},
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(Ruleaza("plan", std::string(R"({"titlu":")") + caz.titlu + R"(","cererea_omului":"c","pasi":[")" +
                                      caz.pas + R"("],"tipuri":["usa"],"acord":"chat"})"),
                  caz.eroare)
            << caz.titlu << " " << caz.pas;
        EXPECT_EQ(legatura::Propunerile().Numar(), 0u);
    }
}

// The stored request keeps the user's words as far as a plan keeps them, not as long as they came.
TEST_F(Planuri, PropunereaPastreazaCerereaOmuluiTaiata) {
    const std::string propus = Ruleaza("plan", R"({"titlu":"T","cererea_omului":")" + std::string(5000, 'c') +
                                                   R"(","pasi":["p"],"tipuri":["perete"],"acord":"chat"})");
    std::string continut;
    ASSERT_TRUE(legatura::IaPropunerea(Membru(propus, "propunere"), "plan", continut)) << propus;
    EXPECT_EQ(Membru(continut, "cererea_omului"), std::string(modelare::kMaximCerereaOmului, 'c') + "…");
    EXPECT_LT(continut.size(), 500u);
}

TEST_F(Planuri, PropunereaCareNuMaiEValabila) {
    const std::string expirata = Membru(Ruleaza("plan", PlanValid(R"("acord":"chat")")), "propunere");
    ceas.Avanseaza(10min);
    EXPECT_EQ(Ruleaza("plan", R"({"propunere":")" + expirata + R"("})"),
              "eroare: " + legatura::TextPropunereExpirata(expirata));

    const std::string alta_comanda = legatura::CreeazaPropunere("modifica", PlanValid());
    EXPECT_EQ(Ruleaza("plan", R"({"propunere":")" + alta_comanda + R"("})"),
              "eroare: " + legatura::TextPropunereExpirata(alta_comanda));
    EXPECT_EQ(legatura::Propunerile().Numar(), 1u) << "another command's proposal stays";

    // The stored request is checked again; the proposal is used up even when it is refused.
    const std::string rea = legatura::CreeazaPropunere("plan", R"({"titlu":"T"})");
    EXPECT_EQ(Ruleaza("plan", R"({"propunere":")" + rea + R"("})"),
              "eroare: planul are nevoie de `cererea_omului`: ce a cerut omul, cuvant cu cuvant");
    EXPECT_EQ(Ruleaza("plan", R"({"propunere":")" + rea + R"("})"), "eroare: " + legatura::TextPropunereExpirata(rea));
    EXPECT_FALSE(modelare::PlanulAprobat().activ);
}

TEST_F(Planuri, PlanIncheie) {
    constexpr char kNimic[] =
        R"j({"incheiat":false,"motiv":"planul nu mai e activ (s-a incheiat, a expirat sau omul l-a oprit)"})j";
    EXPECT_EQ(Ruleaza("plan_incheie", R"({"plan":"p000000000000"})"), kNimic);  // no plan
    const std::string id = AprobaPrinChat();
    for (const std::string& parametri : {std::string("nu e json"), std::string("[]"), std::string("{}"),
                                        R"({"plan":")" + id + R"(x"})", std::string(R"({"plan":7})")}) {
        EXPECT_EQ(Ruleaza("plan_incheie", parametri), kNimic) << parametri;
    }
    ASSERT_TRUE(modelare::PlanulAprobat().activ);
    modelare::NumaraPasulInPlan(id, 4);
    modelare::NumaraPasulInPlan(id, 2);
    EXPECT_EQ(Ruleaza("plan_incheie", R"({"plan":")" + id + R"("})"),
              R"({"incheiat":true,"elemente_folosite":6,"pasi_facuti":2})");
    EXPECT_EQ(RanduriInJurnal("plan " + id + ": incheiat de AI (6 elemente, 2 pasi)"), 1u);
    EXPECT_EQ(Ruleaza("plan_incheie", R"({"plan":")" + id + R"("})"), kNimic);

    const std::string expirat = AprobaPrinChat(R"("minute":1)");
    ceas.Avanseaza(1min);
    EXPECT_EQ(Ruleaza("plan_incheie", R"({"plan":")" + expirat + R"("})"), kNimic);
    EXPECT_EQ(RanduriInJurnal("plan " + expirat + ": a expirat (0 elemente, 0 pasi)"), 1u);
}

TEST_F(Planuri, MeniulArataSiOprestePlanul) {
    const std::string id = AprobaPrinChat();
    modelare::NumaraPasulInPlan(id, 3);
    ceas.Avanseaza(10min);
    ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 8), NoError);
    ASSERT_FALSE(gazda.Alertele().empty());
    EXPECT_EQ(gazda.Alertele().back().mare.InUtf8(), "Planul AI-ului e oprit");
    EXPECT_EQ(gazda.Alertele().back().mic.InUtf8(),
              "Planul „Compartimentare parter”: 1 pași făcuți, 3 din 50 elemente, mai are 21 minute.\n\nAI-ul nu mai "
              "poate schimba modelul fără să te întrebe. Ce a făcut deja rămâne; se anulează pas cu pas cu Undo.");
    EXPECT_EQ(RanduriInJurnal("plan " + id + ": oprit (3 elemente, 1 pasi)"), 1u);

    ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 8), NoError);
    EXPECT_EQ(gazda.Alertele().back().mare.InUtf8(), "Niciun plan activ");
}

TEST_F(Planuri, AltProiectOprestePlanul) {
    const std::string id = AprobaPrinChat();
    gazda.DeschideModelul(simulata::ProiectNou());
    EXPECT_FALSE(modelare::PlanulAprobat().activ);
    EXPECT_EQ(RanduriInJurnal("plan " + id + ": oprit (0 elemente, 0 pasi)"), 1u);
}

}  // namespace
