// "deschide" and "importa" through the fake service: the file named by the search's identifier, the user's
// yes or no in Archicad, and what the host and the add-on are left with.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Comun/CeasFals.hpp"
#include "citire/Marcaje.hpp"
#include "comenzi/Distribuie.hpp"
#include "json/Eroare.hpp"
#include "ferestre/Rulari.hpp"
#include "fisiere/RegistrulFisierelor.hpp"
#include "serviciu/Propuneri.hpp"

namespace {

using Proiecte = teste::Acorduri;

const std::string kPereteCasei = "86612C3B-D9CE-5ACF-B116-917C50E07AC9";
// The dialog ends with this text only while a project is open;
// FaraProiectDeschisDialogulNuAvertizeaza expects the same message without it.
const std::string kAvertisment =
    "ATENȚIE: proiectul deschis acum se închide FĂRĂ să fie salvat. Dacă ai lucrat în el, apăsă Renunță și "
    "salvează-l întâi.";

// Registers the path and returns the identifier that service commands pass as "fisier". Tests that
// call the dispatcher through Direct pass the path itself, as "cale".
std::string Id(const std::string& cale) { return fisiere::InregistreazaFisierul(platforma::Utf16DinUtf8(cale)); }

// Runs a command on this (the main) thread without a relay: only its answers before the consent are real.
std::string Direct(const std::string& comanda, const std::string& parametri) {
    // Errors take the same "eroare: " form that PrinServiciu gives them, so expectations read
    // alike whichever way a command was run.
    try {
        return comenzi::Dispecer(comanda, parametri);
    } catch (const comenzi::Eroare& e) {
        return std::string("eroare: ") + e.what();
    }
}

TEST_F(Proiecte, DeschideDupaAcordSiUitaCeTineaDeProiectulVechi) {
    const std::string alt = ProiectSalvat("Alt.pln");
    citire::AdaugaMarcaje({kPereteCasei}, "rosu", "de verificat");
    legatura::CreeazaPropunere("modifica", "{}");
    // The updates sent so far are counted before the command, so the wait at the end looks only at
    // later ones and an earlier update cannot satisfy it.
    const std::size_t actualizari = fals.Actualizarile().size();

    // The answer is queued before the command is sent, because the alert appears while
    // PrinServiciu is still pumping. Answer 2 is the last button, "Deschide"; answer 1 is the
    // refusal.
    gazda->AdaugaRaspunsLaAlerta(2);
    EXPECT_EQ(PrinServiciu("deschide", R"({"fisier":")" + Id(alt) + R"("})"), R"({"deschis":true,"proiect":"Alt"})");
    EXPECT_EQ(UltimaAlerta().mare.InUtf8(), "Deschid proiectul?");
    EXPECT_EQ(UltimaAlerta().mic.InUtf8(), "AI-ul cere să deschidă:\n" + alt + "\n\n" + kAvertisment);
    EXPECT_EQ(UltimaAlerta().butoane.back().InUtf8(), "Deschide");

    EXPECT_EQ(gazda->Modelul().proiect.nume.InUtf8(), "Alt");
    EXPECT_TRUE(citire::DepozitMarcaje().empty());
    EXPECT_EQ(legatura::Propunerile().Numar(), 0u);  // forgotten by the project events
    EXPECT_NE(Jurnalul().find("deschide: cod 0\r\n"), std::string::npos);
    // The service hears of the other project.
    EXPECT_TRUE(Pana([&] {
        // The update reaches the service apart from the command's reply, so it has to be waited
        // for. The list is tested for emptiness first, since back() on an empty vector is
        // undefined.
        const auto lista = fals.Actualizarile(actualizari);
        return !lista.empty() && lista.back().proiect == "Alt";
    }));
}

TEST_F(Proiecte, DeschideRefuzatDeOmNuSchimbaNimic) {
    // The .pla extension also shows that this kind of file gets as far as the dialog.
    const std::string alt = ProiectSalvat("Alt.pla");
    citire::AdaugaMarcaje({kPereteCasei}, "rosu", "");
    gazda->AdaugaRaspunsLaAlerta(1);
    EXPECT_EQ(PrinServiciu("deschide", R"({"fisier":")" + Id(alt) + R"("})"),
              R"({"deschis":false,"motiv":"omul a refuzat in Archicad"})");
    EXPECT_EQ(gazda->Modelul().proiect.nume.InUtf8(), "casa");
    // The mark added above is still there: the marks may be dropped only after the user has
    // agreed.
    EXPECT_EQ(citire::DepozitMarcaje().size(), 1u);
    EXPECT_NE(Jurnalul().find("deschide: refuzat de om\r\n"), std::string::npos);
}

// The user cancels the host's own question about saving the old project: the marks and the plan go all the
// same, the project stays.
TEST_F(Proiecte, DeschideRefuzatDeGazda) {
    const std::string alt = ProiectSalvat("Alt.pln");
    citire::AdaugaMarcaje({kPereteCasei}, "rosu", "");
    legatura::CreeazaPropunere("modifica", "{}");
    // Two questions are answered here: the host's own, cancelled once, and the add-on's alert,
    // accepted with 2. The command therefore passes its consent step and fails only inside the
    // host.
    gazda->RenuntaLaDeschideri(1);
    gazda->AdaugaRaspunsLaAlerta(2);
    EXPECT_EQ(PrinServiciu("deschide", R"({"fisier":")" + Id(alt) + R"("})"),
              "eroare: Archicad n-a deschis proiectul (cod -2130313208); poate omul a renuntat la salvarea celui "
              "vechi");
    EXPECT_EQ(gazda->Modelul().proiect.nume.InUtf8(), "casa");
    // The marks are gone although the open failed, so the command itself clears them. The proposal
    // below survives, because only the project events remove it.
    EXPECT_TRUE(citire::DepozitMarcaje().empty());
    EXPECT_EQ(legatura::Propunerile().Numar(), 1u);  // no project event came
    EXPECT_NE(Jurnalul().find("deschide: cod -2130313208\r\n"), std::string::npos);
}

// Opening the project that is already open would lose work for nothing, so the command replies at
// once with a note. No answer is queued, because no alert may appear.
TEST_F(Proiecte, ProiectulDejaDeschisNuIntreaba) {
    EXPECT_EQ(PrinServiciu("deschide", R"({"fisier":")" + Id(CaleaCasei()) + R"("})"),
              R"({"deschis":true,"proiect":"casa","nota":"era deja deschis"})");
    EXPECT_TRUE(gazda->Alertele().empty());
}

TEST_F(Proiecte, FaraProiectDeschisDialogulNuAvertizeaza) {
    const std::string alt = ProiectSalvat("Alt.pln");
    gazda->InchideProiectul();
    gazda->AdaugaRaspunsLaAlerta(1);
    EXPECT_EQ(Direct("deschide", R"({"cale":")" + alt + R"("})"),
              R"({"deschis":false,"motiv":"omul a refuzat in Archicad"})");
    // With no project open there is no unsaved work to warn about, so the text stops after the
    // path and its blank line.
    EXPECT_EQ(UltimaAlerta().mic.InUtf8(), "AI-ul cere să deschidă:\n" + alt + "\n\n");
    // An import needs a project to receive the module. The file exists and has an accepted
    // extension, so the absent project is the only reason left to fail, and it is found before any
    // dialog.
    EXPECT_EQ(Direct("importa", R"({"cale":")" + alt + R"("})"), "eroare: nu e niciun proiect deschis in Archicad");
}

TEST_F(Proiecte, VerificarileDinainteDeDialog) {
    const std::string tpl = ProiectSalvat("Sablon.tpl");
    const std::string mod = ProiectSalvat("Garaj.mod");
    // This path is never created, while "dosar.pln" below becomes a directory with an accepted
    // extension. Both must get the same error, so a check that something merely exists at the path
    // would not be enough.
    const std::string lipsa = (std::filesystem::path(mod).parent_path() / "lipsa.pln").string();
    const std::string dosar = (std::filesystem::path(mod).parent_path() / "dosar.pln").string();
    std::filesystem::create_directories(dosar);
    // The path goes into the JSON as it stands, so it must hold no quotes or backslashes. `rest`
    // is added before the closing brace and has to bring its own leading comma.
    const auto Cale = [](const std::string& cale, const std::string& rest = "") {
        return R"({"cale":")" + cale + "\"" + rest + "}";
    };
    const struct {
        const char* comanda;
        std::string parametri;
        std::string eroare;
    } cazuri[] = {
        {"deschide", "[]", "parametri invalizi"},
        {"deschide", R"({"cale":""})", "lipseste fisierul"},
        {"deschide", Cale(mod), "se deschid doar proiecte .pln sau .pla"},
        {"deschide", Cale(tpl), "se deschid doar proiecte .pln sau .pla"},
        {"deschide", Cale(lipsa), "fisierul nu mai exista pe calculator"},
        {"deschide", Cale(dosar), "fisierul nu mai exista pe calculator"},
        {"importa", R"({"cale":5})", "lipseste fisierul"},
        {"importa", Cale(tpl), "se importa doar .pln, .pla sau .mod (ca modul legat)"},
        {"importa", Cale(lipsa), "fisierul nu mai exista pe calculator"},
        {"importa", Cale(CaleaCasei()), "un proiect nu se poate importa in el insusi"},
        {"importa", Cale(mod, R"(,"x":100000.5)"), "coordonatele sint in metri; peste 100 km e sigur o greseala"},
        {"importa", Cale(mod, R"(,"y":-200000)"), "coordonatele sint in metri; peste 100 km e sigur o greseala"},
    };
    // The last two cases pin the coordinate limit: 100000.5 is just past 100000 metres, and
    // -200000 shows that the distance counts whatever its sign.
    for (const auto& caz : cazuri) {
        EXPECT_EQ(Direct(caz.comanda, caz.parametri), "eroare: " + caz.eroare) << caz.comanda << caz.parametri;
    }
    // Not one of the rejected requests may have reached the user: every check in the table comes
    // before the dialog.
    EXPECT_TRUE(gazda->Alertele().empty());

    // The bound itself passes; the rotation has none.
    gazda->AdaugaRaspunsLaAlerta(1);
    // "y" is a string here, so it reads as 0 and the dialog shows 0.00 m. The rotation is neither
    // limited nor reduced to one turn. -725.25 is exact in binary and lies halfway between two
    // one-decimal values; rounding to even prints it as -725.2.
    EXPECT_EQ(Direct("importa", Cale(mod, R"(,"x":100000,"y":"5","rotire_grade":-725.25)")),
              R"({"importat":false,"motiv":"omul a refuzat in Archicad"})");
    EXPECT_EQ(UltimaAlerta().mare.InUtf8(), "Import proiectul ca modul?");
    EXPECT_EQ(UltimaAlerta().mic.InUtf8(), "AI-ul cere să aducă în proiectul deschis, ca modul legat (hotlink):\n" +
                                               mod +
                                               "\n\nLa x = 100000.00 m, y = 0.00 m, rotire -725.2°, pe toate etajele. "
                                               "Se poate anula cu Undo; fișierul sursă nu se modifică.");
    EXPECT_EQ(UltimaAlerta().butoane.back().InUtf8(), "Importă");
    EXPECT_NE(Jurnalul().find("importa: refuzat de om\r\n"), std::string::npos);

    // A rotation this long fills the placement text up to the middle of its degree sign: the sign goes whole.
    gazda->AdaugaRaspunsLaAlerta(1);
    // 1e60 prints as 61 digits before the decimal point, which is what makes the text overrun.
    Direct("importa", Cale(mod, R"(,"x":10,"rotire_grade":1e60)"));
    const std::string detalii = UltimaAlerta().mic.InUtf8();
    // The comma follows ".0" directly: the degree sign, two bytes in UTF-8, was dropped as a unit
    // and the rest of the sentence still came after it.
    EXPECT_NE(detalii.find(".0, pe toate etajele."), std::string::npos) << detalii;
    // These bytes are U+FFFD, the replacement character that half a degree sign would turn into
    // when the text is converted.
    EXPECT_EQ(detalii.find("\xEF\xBF\xBD"), std::string::npos) << detalii;
}

TEST_F(Proiecte, ImportulEUnModulLegatCeSeAnuleazaIntrUnPas) {
    const std::string mod = ProiectSalvat("Garaj.mod");
    // This is a copy, not a reference: the model changes during the import, and the comparison
    // after the undo needs the state from before it.
    const simulata::Model inainte = gazda->Modelul();
    gazda->AdaugaRaspunsLaAlerta(2);
    const std::string raspuns =
        PrinServiciu("importa", R"({"fisier":")" + Id(mod) + R"(","x":10,"y":5,"rotire_grade":90})");

    const auto& model = gazda->Modelul();
    ASSERT_EQ(model.noduri_legate.size(), 1u);
    EXPECT_EQ(model.noduri_legate[0].sursa.InUtf8(), mod);
    EXPECT_EQ(model.noduri_legate[0].nume.InUtf8(), "Garaj.mod");
    // Exactly one element is added, and it is the last in the list, so back() below is the new
    // module. The reply must carry that element's own guid.
    ASSERT_EQ(model.elemente.Numar(), inainte.elemente.Numar() + 1);
    const simulata::Element& modul = model.elemente.Toate().back();
    EXPECT_EQ(raspuns, R"({"importat":true,"modul":"Garaj.mod","guid":")" + modul.guid.InText() + R"("})");
    EXPECT_EQ(modul.tip, simulata::TipElement::Modul);
    EXPECT_EQ(modul.nod, model.noduri_legate[0].guid);
    EXPECT_EQ(modul.strat, 1);
    EXPECT_EQ(modul.pozitie, (simulata::Punct{10.0, 5.0}));
    // The command takes degrees and the model keeps radians: 90 becomes pi/2, about 1.5708. The
    // tolerance absorbs the rounding of the conversion.
    EXPECT_NEAR(modul.rotire, std::acos(-1.0) / 2, 1e-12);
    EXPECT_EQ(gazda->NumelePasilor().back().InUtf8(), "KERVO: import Garaj.mod");
    EXPECT_NE(Jurnalul().find("importa: nod 0, element 0, total 0\r\n"), std::string::npos);

    // A single undo must remove both the linked node and the placed element. Had they been made in
    // two steps, one of them would remain and the models would differ.
    ASSERT_TRUE(gazda->Anuleaza());
    EXPECT_EQ(gazda->Modelul(), inainte);
}

TEST_F(Proiecte, FisierulPeCareGazdaNuIlPoateLegaNuLasaNimic) {
    const auto cale = std::filesystem::temp_directory_path() / "proiecte-acord" / "Vechi.mod";
    std::filesystem::create_directories(cale.parent_path());
    // The file exists and has an accepted extension, so it passes the command's own checks. Its
    // content is not a project, which only the host finds out when it tries to link it, after the
    // user's yes.
    std::ofstream(cale) << "din Archicad 12";
    const simulata::Model inainte = gazda->Modelul();
    gazda->AdaugaRaspunsLaAlerta(2);
    EXPECT_EQ(PrinServiciu("importa", R"({"fisier":")" + Id(cale.string()) + R"("})"),
              "eroare: Archicad n-a putut lega fisierul (cod -2130313212); poate e deschis in alta parte sau e din "
              "alta versiune");
    // The node fails first, so the element keeps code 0 and the total carries the node's error.
    // With nothing made, no undo step may remain either.
    EXPECT_NE(Jurnalul().find("importa: nod -2130313212, element 0, total -2130313212\r\n"), std::string::npos);
    EXPECT_EQ(gazda->Modelul(), inainte);
    EXPECT_TRUE(gazda->NumelePasilor().empty());
}

// The user says yes after the relay told the service that Archicad is busy: nothing is opened or imported.
// While the alert is open, the relay's limit passes on the test's clock.
TEST_F(Proiecte, AcordulTarziuNuFaceNimic) {
    teste::CeasFals ceas;
    limite.releu_greu = std::chrono::seconds(1);
    const std::string mod = ProiectSalvat("Garaj.mod");
    const std::string alt = ProiectSalvat("Alt.pln");
    const simulata::Model inainte = gazda->Modelul();
    for (const auto& [comanda, cale] : {std::pair{"importa", mod}, std::pair{"deschide", alt}}) {
        SCOPED_TRACE(comanda);
        // Both counts are taken anew in each round, because the second command adds to the lists
        // the first one has already filled.
        const std::size_t rulate = rulari.size();
        const std::size_t raspunsuri = fals.Raspunsurile().size();
        // The yes is held back until this callback returns true. Each call that finds no new reply
        // at the service moves the clock by one second, so the one-second limit runs out while the
        // alert is open. This fixes the order: the relay gives up first, and the user agrees
        // afterwards.
        gazda->AdaugaRaspunsIntarziat(2, std::chrono::milliseconds(0), [&] {
            if (fals.Raspunsurile().size() > raspunsuri) return true;
            ceas.Avanseaza(std::chrono::seconds(1));
            return false;
        });
        fals.PuneComanda(comanda, R"({"fisier":")" + Id(cale) + R"("})");
        // PrinServiciu would return as soon as the relay's busy reply arrived, with the command
        // perhaps still running. Waiting for one more recorded run makes sure the command itself
        // has finished before its answer is read.
        ASSERT_TRUE(PanaLaRulari(rulate + 1));
        EXPECT_EQ(fals.Raspunsurile().back().eroare, "Archicad e ocupat (poate un dialog deschis sau o operatie lunga)");
        // One command has two outcomes: the service was told that Archicad is busy, while the
        // command found on its return that nobody was waiting and stopped before changing
        // anything.
        EXPECT_EQ(rulari.back().rezultat, "eroare: omul a raspuns dupa ce AI-ul nu mai astepta; nu s-a facut nimic");
        EXPECT_EQ(gazda->Modelul(), inainte);
        EXPECT_TRUE(gazda->NumelePasilor().empty());
    }
}

}  // namespace
