// kervo-gazda: the stand-in host as a program. Loads the add-on file, starts it, opens the project, plays
// a scenario or the terminal, quits, and says whether the add-on kept the host's rules.
#include <fstream>
#include <iostream>

#include "Afisare.hpp"
#include "Ajutor.hpp"
#include "Argumente.hpp"
#include "CoduriDeIesire.hpp"
#include "Executant.hpp"
#include "JurnalulAddOnului.hpp"
#include "PaginaAsistentului.hpp"
#include "RanduriIntregi.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "Terminal.hpp"
#include "UrmaritorJurnal.hpp"
#include "VerificaFisierele.hpp"

namespace {

using program::kReusit;
using program::kPasEsuat;

// Plays the file until a step fails, the lines run out or a step quits the host. Quitting early
// counts as success, even with lines left.
bool RuleazaScenariul(program::Executant& executant, const std::string& cale) {
    std::ifstream fisier(cale);
    if (!fisier) {
        std::cout << "[eroare] scenariul nu se poate citi: " << cale << "\n";
        return false;
    }
    std::string linie;
    // Empty and comment lines are counted too, so the number printed on failure is the line's
    // place in the file.
    for (int numar = 1; std::getline(fisier, linie) && !executant.Iesit(); ++numar) {
        if (!executant.Ruleaza(linie)) {
            std::cout << "[eroare] scenariul s-a oprit la randul " << numar << "\n";
            return false;
        }
    }
    return true;
}

// What the add-on left wrong in the host, once it is gone.
bool VerificaRegulile(const simulata::Gazda& gazda) {
    // Each check runs whatever the earlier ones found, so one run reports all the kinds of breach.
    bool bine = true;
    for (const auto& operatie : gazda.IncalcarileDeFir()) {
        std::cout << "[gazda] apel din alt fir decat cel principal: " << operatie << "\n";
        bine = false;
    }
    if (gazda.BlocuriNeeliberate() != 0) {
        std::cout << "[gazda] blocuri de memorie ale gazdei neeliberate: " << gazda.BlocuriNeeliberate() << "\n";
        bine = false;
    }
    if (gazda.DialoguriNedistruse() != 0) {
        std::cout << "[gazda] dialoguri nedistruse: " << gazda.DialoguriNedistruse() << "\n";
        bine = false;
    }
    return bine;
}

}  // namespace

int main(int argc, char** argv) {
    // Each line leaves in one write, as soon as it ends.
    program::RanduriIntregi randuri(stdout);
    // Gives std::cout its own buffer back on every return from main. It is declared after randuri
    // and so destroyed before it; otherwise the flush of std::cout at program exit would go
    // through a destroyed buffer.
    struct Inapoi {
        std::streambuf* vechi;
        ~Inapoi() { std::cout.rdbuf(vechi); }
    } inapoi{std::cout.rdbuf(&randuri)};
    program::Optiuni optiuni;
    std::string eroare;
    if (!program::CitesteArgumentele(argc, argv, optiuni, eroare)) {
        std::cerr << "kervo-gazda: " << eroare << "\n(kervo-gazda --ajutor arata cum se porneste)\n";
        return program::kArgumenteGresite;
    }
    if (optiuni.ajutor) {
        std::cout << program::Ajutorul();
        return kReusit;
    }
    // Any code but success ends the program here, before a host exists, and becomes the exit code
    // unchanged.
    if (const int cod = program::VerificaFisierele(optiuni, std::cout); cod != kReusit) return cod;

    program::UrmaritorJurnal jurnal(program::CaleaJurnaluluiAddOnului());
    simulata::Gazda gazda;
    // As in the host itself, a modal alert runs the loop's queued calls while it is open.
    gazda.BuclaInAlerte(true);
    // The observers are set before the add-on is loaded, so what it shows while starting is
    // printed as well.
    gazda.Observa({[](const simulata::AlertaInregistrata& alerta) { program::AfiseazaAlerta(std::cout, alerta); },
                   [](const simulata::MeniuInregistrat& meniu, short rand) {
                       program::AfiseazaRandulSchimbat(std::cout, meniu, rand);
                   },
                   [](const simulata::DialogInregistrat& dialog, simulata::MomentDialog moment) {
                       program::AfiseazaDialogul(std::cout, dialog, moment);
                   }});
    gazda.ObservaClicurile([](const simulata::CerereDeClic& cerere) { program::AfiseazaClicul(std::cout, cerere); });
    gazda.ObservaDialogurileGazdei(
        [](const simulata::DialogGazdeiAratat& dialog) { program::AfiseazaDialogulGazdei(std::cout, dialog); });
    // Without a scenario the folder stays empty, and relative names are taken from the current
    // folder. "teste/a.txt" gives "teste"; a bare "a.txt" gives an empty folder too.
    const std::filesystem::path dosar_scenariu =
        optiuni.scenariu.empty() ? std::filesystem::path() : std::filesystem::path(optiuni.scenariu).parent_path();
    program::Executant executant(gazda, jurnal, std::cout, dosar_scenariu);

    std::cout << "[gazda] Archicad " << simulata::Gazda::kVersiunePrincipala << " build " << simulata::Gazda::kBuild
              << " (simulat); add-on: " << optiuni.addon << "\n";
    // Has to come before the add-on is loaded: serving the page also sets the portal variable,
    // which the add-on could otherwise read too early. Without a page the variable is left as it
    // was.
    if (!optiuni.pagina.empty() && !program::ServestePagina(gazda, optiuni.pagina, std::cout))
        return program::kFisierNecitit;
    const simulata::PornireAddOn& pornire = gazda.IncarcaAddOnulDinFisier(optiuni.addon);
    // The log comes out before the verdict on the start, so the lines the add-on wrote while
    // loading stand above the result they explain.
    executant.AfiseazaJurnalul();
    program::AfiseazaPornirea(std::cout, pornire);
    if (!pornire.incarcat) return program::kAddOnNepornit;

    if (!optiuni.proiect.empty()) {
        if (!gazda.DeschideProiectul(platforma::Utf16DinUtf8(optiuni.proiect), eroare)) {
            std::cout << "[eroare] proiectul " << optiuni.proiect << " nu s-a deschis: " << eroare << "\n";
            // The add-on is already running at this point, so the host is quit before leaving. The
            // rule check at the end is not reached on this path; the exit code speaks of the
            // project alone.
            executant.Termina();
            return program::kProiectGresit;
        }
        executant.AfiseazaJurnalul();
        std::cout << "[gazda] proiect deschis: " << gazda.Modelul().proiect.nume.InUtf8() << "\n";
    } else {
        gazda.ProiectNou();
        executant.AfiseazaJurnalul();
        std::cout << "[gazda] proiect nou\n";
    }
    // Done once before the first step, with the log printed right after, so that lines from this
    // work are not mixed with those of the first scenario or terminal command.
    gazda.RuleazaCeEScadent();
    executant.AfiseazaJurnalul();

    bool reusit = true;
    if (!optiuni.scenariu.empty()) {
        reusit = RuleazaScenariul(executant, optiuni.scenariu);
    } else {
        program::RuleazaDinTerminal(executant, gazda, std::cout);
    }
    // The host must have quit before the rules are checked: memory blocks and dialogs the add-on
    // frees only while closing would otherwise be counted as left behind.
    executant.Termina();
    // The check stands on the left of && so that it runs, and prints its findings, even after a
    // failed scenario; with the operands swapped, a failure would skip it.
    reusit = VerificaRegulile(gazda) && reusit;
    return reusit ? kReusit : kPasEsuat;
}
