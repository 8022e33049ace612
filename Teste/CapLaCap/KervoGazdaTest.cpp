/*
 * Starts the real host program with a command line, typed input and environment, then judges the
 * run by its exit code and printed text. Steps reach the host in two ways: a scenario file written
 * by a helper, where a failed step ends the run with code 1, or lines typed at the terminal, where
 * the session goes on after a failure. Checks mostly look for texts in their expected order, and a
 * few require that a text is absent. Tests share no state with each other; the two runs of the
 * pause test share a home folder on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CapLaCap/Program.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Mediu.hpp"

namespace {

namespace fs = std::filesystem;

// Runs kervo-gazda with the tests' add-on and a scenario of these lines, in a folder of its own.
teste::Rulare RuleazaScenariul(const std::string& scenariu, std::vector<std::string> alte_argumente = {}) {
    const fs::path dosar = teste::DosarNou("scenariu");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the host is started to read it.
    std::ofstream(dosar / "proba.scenariu") << scenariu;
    std::vector<std::string> argumente{KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA, "--scenariu",
                                       (dosar / "proba.scenariu").string()};
    // Extra options go after the fixed ones, so a caller can add `--proiect` and its path without
    // rebuilding the list.
    argumente.insert(argumente.end(), alte_argumente.begin(), alte_argumente.end());
    return teste::RuleazaProgramul(argumente);
}

// True when the texts appear in the output in this order.
bool InOrdine(const std::string& iesire, const std::vector<std::string>& texte) {
    // Where the next search starts. Taking the earliest match each time is enough, since it leaves
    // the most output for the texts that follow; an empty list is in order by definition.
    std::size_t pozitie = 0;
    for (const auto& text : texte) {
        pozitie = iesire.find(text, pozitie);
        // This must come before the addition below: npos plus a length wraps round to a small
        // number, and the search would start again near the beginning.
        if (pozitie == std::string::npos) return false;
        // Moving past the whole match means a text listed twice needs two separate occurrences, as
        // the repeated prompts and `> meniu 6` below rely on.
        pozitie += text.size();
    }
    return true;
}

// Walks the test add-on through a whole session: load, menu, alert, service call, storeys, save,
// reopen, close and unload. The scenario has no `iesire`; the host quits by itself when the lines
// run out.
TEST(KervoGazda, ScenariulCuAddOnulDeProba) {
    // The last number of `asteapta-jurnal` is the limit in seconds and the words before it are the
    // text awaited, so `proba: raspuns 2 2` waits up to 2 s for `proba: raspuns 2`. `raspuns 2`
    // comes before `meniu 1` because the alert takes an answer that is already queued.
    const auto rulare = RuleazaScenariul(R"(# pornire
arata-meniul
asteapta-jurnal proba: Initialize, cod 0 2
raspuns 2
meniu 1
asteapta-jurnal proba: raspuns 2 2
meniu 2
asteapta-jurnal proba: serviciu 1 2
meniu 3
meniu 4
asteapta-jurnal proba: etaje, cod 0, curent 0: 0=Parter 2
salveaza copie.pln
deschide copie.pln
asteapta-jurnal proba: eveniment 4 2
inchide
asteapta 0.1
)");
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    // The echo `> inchide` stands between the two `eveniment 32` texts so that the second must
    // come from the close step and not from the reopening. `eveniment 64` has to arrive after the
    // exit starts but before FreeData, while the add-on can still handle it.
    EXPECT_TRUE(InOrdine(rulare.iesire,
                         {
                             "[gazda] add-on: Proba - Add-on de proba al gazdei",
                             "[gazda] CheckEnvironment: tipul 1; RegisterInterface: cod 0; Initialize: cod 0",
                             "proba: eveniment 1",
                             "[meniu] \"Proba\":\n    1. Intreaba\n    2. Cheama serviciul",
                             "[alerta] \"Proba\"\n    Continui?\n    Alege un buton.\n"
                             "    butoane: 1 \"Da\" 2 \"Nu\"; apasat 2",
                             "proba: cerere, cod 0",
                             "proba: serviciu 1",
                             "[meniu] randul 3 din meniul \"Proba\" arata acum \"Rândul trei, schimbat\"",
                             "[gazda] proiect salvat in",
                             "proba: eveniment 32",
                             "proba: eveniment 4",
                             "[gazda] proiect deschis: copie",
                             "> inchide",
                             "proba: eveniment 32",
                             "[gazda] proiect inchis",
                             "[gazda] iesire",
                             "proba: eveniment 64",
                             "proba: FreeData",
                         }))
        << rulare.iesire;
}

// Dialog steps are queued first and played when a dialog opens. The first `meniu 5` uses up all
// three; the second finds none, so the host closes the window and the add-on sees a cancelled
// dialog.
TEST(KervoGazda, DialogulJoacaPasiiPregatitiFaraSaArateCampulAscuns) {
    // The quotes keep the blanks at both ends: two, then `ab`, then two, which is the length of 6
    // echoed for field 3.
    const auto rulare = RuleazaScenariul(R"(dialog-text 3 "  ab  "
dialog-text 4 parola-secreta
dialog-apasa 1
meniu 5
asteapta-jurnal proba: dialog acceptat 2
meniu 5
asteapta-jurnal proba: dialog renuntat 2
)");
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    // Of the 6 characters typed, the field shows 5, with one trailing blank gone, and the add-on's
    // text after the button repeats those same 5. Field 4 goes from 0 to 14 characters, the length
    // of the hidden text, and its content is not printed.
    EXPECT_TRUE(InOrdine(rulare.iesire,
                         {
                             "> dialog-text 3 (6 caractere)",
                             "> dialog-text 4 (14 caractere)",
                             "[dialog] \"Dialogul probei\" (DLG_Proba)\n    1 buton \"OK\"\n    2 buton \"Renunta\"\n"
                             "    3 camp \"\"\n    4 camp ascuns (0 caractere)\n    5 text \"\"\n",
                             "[dialog] utilizatorul scrie in 3 \"  ab  \"\n    3 camp \"  ab \"\n",
                             "[dialog] utilizatorul scrie in 4 (14 caractere)\n    4 camp ascuns (14 caractere)\n",
                             "[dialog] utilizatorul apasa 1 \"OK\"\n    5 text \"ai scris:   ab \"\n",
                             "[dialog] inchis: acceptat",
                             "proba: dialog acceptat",
                             "[dialog] utilizatorul inchide fereastra (nimic pregatit pentru dialog)",
                             "[dialog] inchis: renuntat",
                             "proba: dialog renuntat",
                         }))
        << rulare.iesire;
    // The search covers the whole output, so neither the echo of the scenario line nor any listing
    // of the dialog may carry the hidden text.
    EXPECT_EQ(rulare.iesire.find("parola-secreta"), std::string::npos) << rulare.iesire;
}

// A scenario stops at its first failed step with code 1, but the host still shuts down in order
// and frees the add-on.
TEST(KervoGazda, PasulEsuatDaCodulUnuSiIeseTotusi) {
    // Pairs of scenario and expected message. In the two-line cases the first step is accepted and
    // the failure appears when the alert or dialog opens: `raspuns 3` can be queued, but the alert
    // has just two buttons. `clic 1 nan` covers a word that common number parsers accept but that
    // is no coordinate. For `deschide lipsa.pln` just the start of the message is matched.
    const std::pair<const char*, const char*> cazuri[] = {
        {"asteapta-jurnal nu apare niciodata 0.2", "[eroare] jurnalul nu a aratat \"nu apare niciodata\" in 0.2 s"},
        {"meniu 9", "[eroare] meniul \"Proba\" nu are randul 9"},
        {"zboara", "[eroare] comanda necunoscuta: zboara"},
        {"anuleaza", "[eroare] nu e nimic de anulat"},
        {"raspuns 3\nmeniu 1", "[eroare] raspunsul pregatit nu e un buton al alertei"},
        {"deschide lipsa.pln", "[eroare] proiectul "},
        {"asteapta zece", "[eroare] asteapta: durata e un numar de secunde"},
        {"dialog-apasa 7\nmeniu 5", "[eroare] pasul pregatit nu se potriveste dialogului"},
        {"dialog-text unu abc", "[eroare] dialog-text: elementul e un numar de la 1"},
        {"raspuns-tarziu 2", "[eroare] raspuns-tarziu: se scrie butonul (1, 2 sau 3) si durata in secunde"},
        {"renunta-la-deschidere acum", "[eroare] renunta-la-deschidere: fara argumente"},
        {"rezerva-info-proiect poate", "[eroare] rezerva-info-proiect: da sau nu"},
        {"etaje-nevazute poate", "[eroare] etaje-nevazute: da sau nu"},
        {"versiune-veche poate", "[eroare] versiune-veche: da sau nu"},
        {"ifc-traducatori refuzati x", "[eroare] ifc-traducatori: normal, niciunul sau refuzati <cod>"},
        {"ifc-marime -1", "[eroare] ifc-marime: un numar de octeti (0: cat iese)"},
        {"pagina 1 + 1", "[eroare] pagina: nicio paleta cu pagina nu e aratata"},
        {"clic 1", "[eroare] clic: se scriu doua numere, x si y in metri (cu punct zecimal)"},
        {"clic 1 nan", "[eroare] clic: se scriu doua numere, x si y in metri (cu punct zecimal)"},
        {"esc acum", "[eroare] esc: fara argumente"},
    };
    for (const auto& [scenariu, eroare] : cazuri) {
        // The extra `arata-meniul` is there to be left unrun: it is a valid step, so its echo
        // would show that the scenario went on after the failure.
        const auto rulare = RuleazaScenariul(std::string(scenariu) + "\narata-meniul\n");
        EXPECT_EQ(rulare.cod, 1) << rulare.iesire;
        // FreeData comes last: the failed step does not skip the unloading of the add-on.
        EXPECT_TRUE(InOrdine(rulare.iesire, {eroare, "[eroare] scenariul s-a oprit la randul", "proba: FreeData"}))
            << rulare.iesire;
        // The host echoes a step with `> ` when it runs it, so a missing echo means that the step
        // was not reached.
        EXPECT_EQ(rulare.iesire.find("> arata-meniul"), std::string::npos) << rulare.iesire;
    }
}

// The user's clicks at the host's point input, then Esc, then nothing prepared (Esc as well).
TEST(KervoGazda, ClicuriSiEscLaCerereaDePunct) {
    // The click and the Esc wait in a queue and each `meniu 6` takes one, in the order written;
    // the third finds the queue empty.
    const auto rulare = RuleazaScenariul("clic 1.5 -2\nesc\nmeniu 6\nmeniu 6\nmeniu 6\n");
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    // The coordinates are printed with three decimals, so `1.5 -2` becomes (1.500; -2.000). The
    // newline after the first `Esc` matters: without it, the longer line for an empty queue would
    // match there too.
    EXPECT_TRUE(InOrdine(rulare.iesire, {"> meniu 6", "[clic] punct: \"proba: unde?\"",
                                         "[clic] utilizatorul face clic in (1.500; -2.000)",
                                         "proba: clic, cod 0 (1.500; -2.000)", "> meniu 6",
                                         "[clic] utilizatorul apasa Esc\n", "proba: clic, cod -2130313208",
                                         "> meniu 6", "[clic] utilizatorul apasa Esc (niciun clic pregatit)"}))
        << rulare.iesire;
}

// The user lets the alert wait before answering it; the host stays inside the alert meanwhile.
TEST(KervoGazda, RaspunsulTarziuLaAlerta) {
    // A steady clock, since a change of the system time during the run must not alter the measured
    // interval.
    const auto inceput = std::chrono::steady_clock::now();
    const auto rulare = RuleazaScenariul("raspuns-tarziu 2 0.3\nmeniu 1\nasteapta-jurnal proba: raspuns 2 2\n");
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    // Just a lower bound: the 0.3 s of the scenario is 300 ms, and a slow machine can only make
    // the run longer.
    EXPECT_GE(std::chrono::steady_clock::now() - inceput, std::chrono::milliseconds(300));
    EXPECT_TRUE(InOrdine(rulare.iesire, {"butoane: 1 \"Da\" 2 \"Nu\"; apasat 2", "proba: raspuns 2"}))
        << rulare.iesire;
}

// A window the user brings to the front shows one of the project's databases, as the host's own do, so that the
// add-on can make it current again by the record it is given; a name the project lacks is refused.
TEST(KervoGazda, FereastraAduceBazaProiectului) {
    // Without a name, `fereastra sectiune` brings up a section that the sample project has; with
    // one, the name must exist. The project is therefore passed as an extra argument.
    const auto rulare = RuleazaScenariul("fereastra sectiune\nfereastra plan\nfereastra sectiune Nimic\niesire\n",
                                         {"--proiect", KERVO_PROIECTE "/casa.pln"});
    EXPECT_TRUE(InOrdine(rulare.iesire, {"[gazda] fereastra in fata: sectiune Secțiune longitudinală",
                                         "[gazda] fereastra in fata: plan", "fereastra: proiectul n-are sectiune „Nimic”"}))
        << rulare.iesire;
}

// The same unknown command that ends a scenario with code 1 leaves a terminal session running, and
// the exit code is still 0.
TEST(KervoGazda, DinTerminal) {
    const auto rulare =
        teste::RuleazaProgramul({KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA}, "meniu 4\nzboara\niesire\n");
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    // Three prompts for three typed lines: the last one, after the error, shows that the host went
    // on to ask for the next command.
    EXPECT_TRUE(InOrdine(rulare.iesire, {"kervo-gazda> ", "proba: etaje, cod 0", "kervo-gazda> ",
                                         "[eroare] comanda necunoscuta", "kervo-gazda> ", "proba: FreeData"}))
        << rulare.iesire;
}

// By hand, an alert waits for the user's button unless `raspuns` queued one first; a wrong answer is asked again.
TEST(KervoGazda, DinTerminalAlertaIntreabaButonul) {
    // While an alert is open, typed lines go to its button prompt and not to the command prompt: 7
    // is refused, 2 is taken. `raspuns 1` then queues an answer for the second alert.
    const auto rulare = teste::RuleazaProgramul({KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA},
                                                "meniu 1\n7\n2\nraspuns 1\nmeniu 1\niesire\n");
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    EXPECT_TRUE(InOrdine(rulare.iesire, {"Continui?", "1 \"Da\" 2 \"Nu\"", "buton (1-2)> ",
                                         "[eroare] scrie numarul unui buton", "buton (1-2)> ", "proba: raspuns 2",
                                         "kervo-gazda> ", "proba: raspuns 1"}))
        << rulare.iesire;
    // The search starts at the first alert's answer, so it covers the second alert, which took its
    // queued button and must not ask. The check above establishes that this starting text exists;
    // searching from npos would find nothing whatever was printed.
    EXPECT_EQ(rulare.iesire.find("buton (1-2)> ", rulare.iesire.find("proba: raspuns 2")), std::string::npos)
        << rulare.iesire;

    // `iesire` at the button's prompt presses the first button, and the host quits once the call that asked returns.
    const auto iese = teste::RuleazaProgramul({KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA}, "meniu 1\niesire\nmeniu 1\n");
    EXPECT_EQ(iese.cod, 0) << iese.iesire;
    EXPECT_TRUE(InOrdine(iese.iesire, {"buton (1-2)> ", "proba: raspuns 1", "[gazda] iesire"})) << iese.iesire;
    // The input still holds a second `meniu 1`, but after the answer the host must not show its
    // command prompt again to read it.
    EXPECT_EQ(iese.iesire.find("kervo-gazda> ", iese.iesire.find("proba: raspuns 1")), std::string::npos)
        << "nothing run after it: " << iese.iesire;

    // A text of several paragraphs keeps its indentation while the button is asked for, as once it is pressed.
    const fs::path casa = teste::DosarNou("casa-alerta");
    // The same prompt with the real add-on, whose status alert has several paragraphs and one
    // button. It runs in a home of its own and without a key, so the status text is known in
    // advance.
    const auto kervo = teste::RuleazaProgramul(
        {KERVO_GAZDA, "--addon", KERVO_APX}, "meniu 4\n1\niesire\n",
        {"HOME=" + casa.string(), "XDG_DATA_HOME=" + (casa / ".local/share").string(),
         "XDG_CONFIG_HOME=" + (casa / ".config").string(), "KERVO_SERVER", "KERVO_CHEIE_PROBA"});
    // The text stops at `Jurnal: ` because what follows depends on the home folder. The empty line
    // between paragraphs has no indentation, while the line after it has four blanks again.
    const std::string alerta = "[alerta] \"KERVO\"\n    Starea legaturii\n    neconectat: lipseste cheia (meniul KERVO "
                               "> Conectare)\n\n    Jurnal: ";
    // `alerta` is listed twice because the host prints the alert when it asks for the button and
    // again with the button pressed.
    EXPECT_TRUE(InOrdine(kervo.iesire, {alerta, "butoane: 1 \"OK\"\nbuton (1-1)> ", alerta, "apasat 1"}))
        << kervo.iesire;
}

// The help lists the scenario words from the table the program runs them by: every word it lists is a word the
// program knows, and "ajutor" shows the same help from the terminal.
TEST(KervoGazda, AjutorulListeazaCuvinteleCunoscute) {
    const auto ajutor = teste::RuleazaProgramul({KERVO_GAZDA, "--ajutor"});
    // An ASSERT, since the rest of the test cuts words out of this text by position.
    ASSERT_EQ(ajutor.cod, 0) << ajutor.iesire;
    // Checks the exact layout as well as the words: the descriptions start in one column, and the
    // entries follow each other without an empty line.
    EXPECT_NE(ajutor.iesire.find("\n  deschide <fisier.pln>             deschide proiectul (inchide intai proiectul "
                                 "deschis)\n  nou [resetat]                     proiect nou\n"),
              std::string::npos)
        << ajutor.iesire;
    // A description too long for one line continues under the start of the description column. The
    // word parser below depends on this deep indentation to tell such lines from new entries.
    EXPECT_NE(ajutor.iesire.find("\n  renunta-la-deschidere             cand add-on-ul deschide un proiect, "
                                 "utilizatorul renunta la\n                                    intrebarea despre "
                                 "salvarea celui vechi (nu se deschide nimic)\n"),
              std::string::npos)
        << ajutor.iesire;

    // The words: the lines of the list that start with two blanks and a lower-case letter.
    const std::size_t inceput = ajutor.iesire.find("din dosarul scenariului.\n");
    // The list ends at the first empty line after its heading. The loop below uses this position
    // as its bound, so the help must keep an empty line after the list.
    const std::size_t sfarsit = ajutor.iesire.find("\n\n", inceput);
    ASSERT_NE(inceput, std::string::npos);
    std::vector<std::string> cuvinte;
    std::string intrare;
    // `rand` is the position of the first character of a line. It starts just after the heading's
    // newline and jumps to the next line each time.
    for (std::size_t rand = ajutor.iesire.find('\n', inceput) + 1; rand < sfarsit;
         rand = ajutor.iesire.find('\n', rand) + 1) {
        // A third blank marks a continued description, so that line is skipped, as is a line not
        // indented by two.
        if (ajutor.iesire.compare(rand, 2, "  ") != 0 || ajutor.iesire[rand + 2] == ' ') continue;
        // The word runs from the third character to the next blank. For `  deschide <fisier.pln>`
        // at position r, the blank is at r + 10, so the length is r + 10 - r - 2 = 8, which gives
        // `deschide`.
        cuvinte.push_back(ajutor.iesire.substr(rand + 2, ajutor.iesire.find(' ', rand + 2) - rand - 2));
        // `iesire` is held back because it would end the session before the words after it were
        // tried; it is added once at the end of the input.
        if (cuvinte.back() != "iesire") intrare += cuvinte.back() + " /nu/exista/x\n";
    }
    // Guards the parsing itself: had the layout changed and few words been found, the loop's input
    // would be short and the checks on it would say little.
    ASSERT_GE(cuvinte.size(), 23u);
    EXPECT_NE(std::find(cuvinte.begin(), cuvinte.end(), "ajutor"), cuvinte.end());

    // The sample scenario's list in its comment names the same words, in the same order.
    std::ifstream pornire(std::string(KERVO_PROIECTE) + "/pornire.scenariu");
    std::vector<std::string> din_pornire;
    // Turned on by the heading and left on to the end of the file, so later comment lines of the
    // same shape count as words too.
    bool in_lista = false;
    for (std::string linie; std::getline(pornire, linie);) {
        in_lista = in_lista || linie.find("Formatul scenariului") != std::string::npos;
        // The size is tested before the fifth character is read. A blank there marks a
        // continuation line, which is skipped. When a word stands alone, `find` gives npos and the
        // huge length is cut by `substr` to the rest of the line.
        if (in_lista && linie.starts_with("#   ") && linie.size() > 4 && linie[4] >= 'a' && linie[4] <= 'z')
            din_pornire.push_back(linie.substr(4, linie.find(' ', 4) - 4));
    }
    // Compares number, order and spelling together. A sample file that could not be opened leaves
    // its list empty and fails here too. Whoever adds a scenario word must add it in both places.
    EXPECT_EQ(din_pornire, cuvinte);

    // Each word, with an argument it may refuse (a file nowhere), from the terminal, where a failed step does not
    // end the session.
    const auto rulare = teste::RuleazaProgramul({KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA}, intrare + "iesire\n");
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    // The steps may fail for their argument, and many will; what must not appear is the message
    // for a word that the program does not know.
    EXPECT_EQ(rulare.iesire.find("comanda necunoscuta"), std::string::npos) << rulare.iesire;
    // `ajutor` prints the list even when it is given an argument.
    EXPECT_TRUE(InOrdine(rulare.iesire, {"> ajutor /nu/exista/x", "  deschide <fisier.pln>", "  iesire  "}))
        << rulare.iesire;
}

// Each kind of failure has its own exit code; the files are checked before the add-on is loaded.
TEST(KervoGazda, NuPorneste) {
    const fs::path dosar = teste::DosarNou("nu-porneste");
    // Valid JSON with the expected format name, so the file passes the reading check (code 3) and
    // is refused for its content (code 4).
    std::ofstream(dosar / "stricat.pln") << R"({"format":"kervo-pln","versiune":1,"fluturi":[]})";
    const std::string stricat = (dosar / "stricat.pln").string();
    const std::string casa = KERVO_PROIECTE "/casa.pln";
    struct Caz {
        std::vector<std::string> argumente;
        int cod;
        std::string eroare;
    };
    // The codes tell the stages apart: 2 for the command line, 3 for a file that cannot be read, 4
    // for a project that does not open, 5 for an add-on that does not load. A folder given as
    // add-on counts as unreadable. The last case passes a project as the add-on: it can be read,
    // so the run gets as far as loading and ends with 5.
    const Caz cazuri[] = {
        {{KERVO_GAZDA}, 2, "lipseste --addon"},
        {{KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA, "--proiectul", casa}, 2, "optiune necunoscuta: --proiectul"},
        {{KERVO_GAZDA, "--addon", "/nu/exista.apx"}, 3, "[eroare] add-on-ul nu se poate citi: /nu/exista.apx"},
        {{KERVO_GAZDA, "--addon", dosar.string()}, 3, "[eroare] add-on-ul nu se poate citi: " + dosar.string()},
        {{KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA, "--proiect", "/nu/exista.pln"}, 3,
         "[eroare] proiectul nu se poate citi: /nu/exista.pln"},
        {{KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA, "--scenariu", "/nu/exista"}, 3,
         "[eroare] scenariul nu se poate citi: /nu/exista"},
        {{KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA, "--pagina", "/nu/exista.html"}, 3,
         "[eroare] pagina nu se poate citi: /nu/exista.html"},
        {{KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA, "--proiect", stricat}, 4,
         "[eroare] proiectul " + stricat + " nu s-a deschis: "},
        {{KERVO_GAZDA, "--addon", casa}, 5, "[gazda] add-on-ul nu s-a incarcat: fisierul add-on-ului nu se poate incarca"},
    };
    for (const auto& [argumente, cod, eroare] : cazuri) {
        const auto rulare = teste::RuleazaProgramul(argumente);
        EXPECT_EQ(rulare.cod, cod) << rulare.iesire;
        EXPECT_NE(rulare.iesire.find(eroare), std::string::npos) << rulare.iesire;
        // Nothing of the add-on ran for a run that could not go on.
        if (cod < 5) {
            // The host prints this name in its line about the add-on's start, as the first test
            // shows, so its absence means that the start was not reached.
            EXPECT_EQ(rulare.iesire.find("CheckEnvironment"), std::string::npos) << rulare.iesire;
        }
    }
}

// The real add-on file, in a home of its own kept across runs (its log and pause marker live there), with no
// way to a keyring or a test server: without a key it does not connect.
teste::Rulare RuleazaKervo(const fs::path& casa, const std::string& scenariu,
                           std::vector<std::string> alte_argumente = {}, std::vector<std::string> alt_mediu = {}) {
    // The scenario gets a new folder on each call while the home comes from the caller, so two
    // runs can have different steps and the same saved state.
    const fs::path dosar = teste::DosarNou("kervo");
    std::ofstream(dosar / "kervo.scenariu") << scenariu;
    std::vector<std::string> argumente{KERVO_GAZDA, "--addon", KERVO_APX, "--proiect", KERVO_PROIECTE "/casa.pln",
                                       "--scenariu", (dosar / "kervo.scenariu").string()};
    argumente.insert(argumente.end(), alte_argumente.begin(), alte_argumente.end());
    // Data, configuration and runtime folders all lie under `casa`, which keeps the run away from
    // the files of whoever starts the tests. The names without a value are those the run should
    // not take over from outside.
    std::vector<std::string> mediu{"HOME=" + casa.string(), "XDG_DATA_HOME=" + (casa / ".local/share").string(),
                                   "XDG_CONFIG_HOME=" + (casa / ".config").string(),
                                   "XDG_RUNTIME_DIR=" + (casa / "rulare").string(), "DBUS_SESSION_BUS_ADDRESS",
                                   "DISPLAY", "KERVO_SERVER", "KERVO_CHEIE_PROBA", "KERVO_PALETA_AUTO", "KERVO_PORTAL"};
    // Added last because a later entry has to win: the page test gives KERVO_PORTAL a value after
    // the bare name in the list above.
    mediu.insert(mediu.end(), alt_mediu.begin(), alt_mediu.end());
    return teste::RuleazaProgramul(argumente, {}, mediu);
}

// Two runs with one home: the first pauses the add-on from the menu, and the second must find it
// paused without any menu step.
TEST(KervoGazda, PauzaAddOnuluiRamaneDupaRepornire) {
    const fs::path casa = teste::DosarNou("casa");
    // The wait comes first so that the menu row is pressed after the add-on has started. The text
    // includes the add-on's version, so a new version means changing it here and in the second
    // run's check.
    const auto prima = RuleazaKervo(casa, "asteapta-jurnal Initialize, add-on 0.9.59, cod 0 5\nmeniu 3\niesire\n");
    EXPECT_EQ(prima.cod, 0) << prima.iesire;
    EXPECT_TRUE(InOrdine(prima.iesire, {"stare: neconectat: lipseste cheia (meniul KERVO > Conectare)",
                                        "[meniu] alege \"Dezactivează Kervo (pauză)\"",
                                        "[meniu] randul 3 din meniul \"KERVO\" arata acum \"Activează Kervo (acum e "
                                        "dezactivat)\"",
                                        "[alerta] \"KERVO\"\n    Kervo e dezactivat\n",
                                        "kervo: DEZACTIVAT din meniu", "[gazda] iesire", "FreeData"}))
        << prima.iesire;
    // The whole content of the marker file is compared, including its final newline, so a change
    // of the wording must be made here too.
    EXPECT_EQ(teste::ContinutulFisierului(casa / ".local/share/KERVO/dezactivat"),
              "Kervo dezactivat din meniul KERVO; se activeaza din acelasi rand.\n");

    const auto a_doua = RuleazaKervo(casa, "arata-meniul\n");
    EXPECT_EQ(a_doua.cod, 0) << a_doua.iesire;
    // The menu row is renamed before the Initialize line appears, so the paused state is already
    // read while the add-on starts.
    EXPECT_TRUE(InOrdine(a_doua.iesire, {"[meniu] randul 3 din meniul \"KERVO\" arata acum \"Activează Kervo (acum e "
                                         "dezactivat)\"",
                                         "Initialize, add-on 0.9.59, cod 0",
                                         "kervo dezactivat din meniu: legatura nu porneste",
                                         "3. Activează Kervo (acum e dezactivat)", "[gazda] iesire", "FreeData"}))
        << a_doua.iesire;
    // The first run prints a `stare: ` line even without a key; its absence here shows that the
    // paused add-on did not get as far as reporting a connection state.
    EXPECT_EQ(a_doua.iesire.find("stare: "), std::string::npos) << a_doua.iesire;
}

// The sample assistant's page, served where the palette looks for it (the portal moved by KERVO_PORTAL, as the
// add-on moves it): the page and the scenario see the open project; a page of another site gets nothing.
TEST(KervoGazda, PaginaAsistentuluiInPaleta) {
    // The second address begins with the same characters as the portal's but its host name goes
    // on, so a comparison by prefix would accept it. The origin must be compared whole for this
    // page to be refused.
    const auto rulare = RuleazaKervo(teste::DosarNou("casa"),
                                     "meniu 5\npagina JSON.stringify(KERVO.Context())\n"
                                     "pagina-adresa https://portal.proba.rau.ro/furt\npagina KERVO.Context()\n",
                                     {"--pagina", KERVO_PROIECTE "/asistent.html"},
                                     {"KERVO_PORTAL=https://portal.proba"});
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    // The first result is a string made by JSON.stringify, so it is printed with escaped quotes;
    // the refused call returns an object, printed as it is. The refusal is a normal result and not
    // a failed step, which is why the exit code above is 0.
    EXPECT_TRUE(InOrdine(rulare.iesire,
                         {
                             "[gazda] pagina asistentului: " KERVO_PROIECTE
                             "/asistent.html la https://portal.proba/asistent?mod=paleta",
                             "> meniu 5",
                             "[paleta] \"Kervo-ai\" aratata",
                             "[paleta] \"Kervo-ai\" incarca https://portal.proba/asistent?mod=paleta",
                             "[pagina] context: {\"sesiune\":\"\",\"proiect\":\"casa\"",
                             "> pagina JSON.stringify(KERVO.Context())",
                             "[pagina] rezultat: \"{\\\"sesiune\\\":\\\"\\\",\\\"proiect\\\":\\\"casa\\\"",
                             "[paleta] \"Kervo-ai\" incarca https://portal.proba.rau.ro/furt",
                             "[pagina] rezultat: {\"eroare\":\"origine\"",
                             "[gazda] iesire",
                             "[paleta] \"Kervo-ai\" distrusa",
                         }))
        << rulare.iesire;
}

}  // namespace
