// Every name a settings section takes from a change, in every action that takes one, read as a name: a value that
// would write a line of its own into the consent dialog or the log, turn the dialog's writing round, hide a
// character or pass the host's 255 units is refused before any dialog, and the project stays byte for byte as it
// was. The sections come from the one list of them: a section without a row here fails.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"
#include "model/ListaSectiunilor.hpp"
#include "modelare/Modifica.hpp"

namespace {

using teste::Cerere;
using teste::Setare;

// One name member of one action: the operation's other members with "@" where the value goes (inside a JSON
// text, a key included), the member the refusal names, and the section's own refusal of a long one, when it has
// one instead of the name's (kSeTaie: the section cuts a long one into its field, and refuses only what hides).
struct MembruNume {
    // Handed unchanged to `Setare` with the section's name. The same action may appear in several
    // rows, one for each member that carries a name.
    std::string actiune;
    // Written without the outer braces, as a bare list of members. It needs an "@", because
    // `CuValoarea` replaces the first one it finds and leaves any later one as it stands.
    std::string operatie;
    // The member as the refusal quotes it, which for a nested value is not the path to it: "@"
    // inside `nivel_1` is refused as `nume`, a key inside `straturi` as `straturi`, an element of
    // `reguli` as `reguli`.
    std::string membru;
    // Empty means the general refusal about 255 characters. The default lets a row stop after
    // three values, so a new field belongs after this one or every short row has to change.
    std::string lung = {};
};

// A marker, not a refusal: it is compared with `lung` to skip the long value and is never expected
// as an answer, so it must stay different from every real refusal text.
const std::string kSeTaie = "se taie";
// Expected letter for letter, like every text in `lung`. The long value has 300 characters, past
// both 120 and 255, so the row also fixes which of the two limits answers.
const std::string kDosarLung = "numele unui dosar din View Map are cel mult 120 de caractere";
// This text speaks of a folder, not of a length, yet it is the answer expected when the received
// file's name has 300 characters.
const std::string kFisierPrimit = "`nume` e doar numele fișierului, fără dosar (dosarul vine în `unde`)";

// The rows, by section; a section with no name member has an empty row.
std::map<std::string_view, std::vector<MembruNume>> MembriiNume() {
    // A section's row holds one entry for each place a name can enter, so a new name member needs
    // its own entry: the test of the sections sees a missing row, not a missing member. Give a
    // section a single row, since `std::map` keeps the first of two equal keys and drops the
    // second without a word, entries included. The keys are views of literals, so they stay valid
    // after the map is returned.
    return {
        {"etaje", {{"nou", R"("nume":"@")", "nume"}, {"modifica", R"("index":0,"nume":"@")", "nume"}}},
        {"straturi",
         {{"creeaza", R"("nume":"@")", "nume"},
          {"modifica", R"("nume":"@","ascuns":true)", "nume"},
          {"modifica", R"("tipar":"@","ascuns":true)", "tipar"},
          {"modifica", R"("nume":"Zone","nume_nou":"@")", "nume_nou"},
          {"sterge", R"("nume":"@")", "nume"}}},
        {"combinatii_straturi",
         {{"creeaza", R"("nume":"@")", "nume"},
          {"modifica", R"("nume":"Plan de arhitectură","nume_nou":"@")", "nume_nou"},
          {"creeaza", R"("nume":"X","din":"@")", "din"},
          {"creeaza", R"("nume":"X","straturi":{"@":"ascuns"})", "straturi"},
          {"activeaza", R"("nume":"@")", "nume"},
          {"sterge", R"("nume":"@")", "nume"}}},
        {"unitati", {}},
        {"calcul_zone", {}},
        {"cote_nivel",
         {{"modifica", R"("nivel_1":{"nume":"@"})", "nume"},
          {"modifica", R"("nivel_2":{"nume":"@","valoare_m":1})", "nume"}}},
        {"info_proiect",
         {{"modifica", R"("valori":{"@":"x"})", "valori"},
          {"modifica", R"("valori":{"Faza":"@"})", "valori"},
          {"modifica", R"("campuri_noi":[{"eticheta":"@"}])", "eticheta"},
          {"modifica", R"("campuri_noi":[{"eticheta":"Nou","valoare":"@"}])", "valoare"}}},
        // The date's parser stops after the minute: what follows would reach the description as it is.
        {"locatie", {{"modifica", R"("data_ora_soare":"2026-06-21 12:00@")", "data_ora_soare"}}},
        {"categorii_zone",
         {{"creeaza", R"("nume":"@")", "nume"},
          {"modifica", R"("nume":"X","nume_nou":"@")", "nume_nou"},
          {"creeaza", R"("nume":"X","cod":"@")", "cod", kSeTaie},
          {"sterge", R"("nume":"@")", "nume"}}},
        {"implicite",
         {{"modifica", R"("unealta":"perete","strat":"@")", "strat"},
          {"modifica", R"("unealta":"perete","material":"@")", "material"},
          {"modifica", R"("unealta":"perete","compozit":"@")", "compozit"},
          {"modifica", R"("unealta":"zona","categorie":"@")", "categorie"},
          {"modifica", R"("unealta":"hasura","hasura":"@")", "hasura"}}},
        {"creioane",
         {{"creeaza", R"("nume":"@")", "nume"},
          {"creeaza", R"("nume":"X","din":"@")", "din"},
          {"modifica", R"("set":"@","creioane":[{"index":1,"grosime_mm":0.3}])", "set"},
          {"modifica", R"("creioane":[{"index":1,"descriere":"@"}])", "descriere"},
          {"sterge", R"("set":"@")", "set"}}},
        {"linii",
         {{"creeaza", R"("nume":"@")", "nume"},
          {"modifica", R"("nume":"X","nume_nou":"@")", "nume_nou"},
          {"sterge", R"("nume":"@")", "nume"}}},
        {"hasuri",
         {{"copiaza", R"("nume":"@","din":"Beton")", "nume"},
          {"copiaza", R"("nume":"X","din":"@")", "din"},
          {"modifica", R"("nume":"Beton","nume_nou":"@")", "nume_nou"},
          {"sterge", R"("nume":"@")", "nume"}}},
        {"suprafete",
         {{"creeaza", R"("nume":"@")", "nume"},
          {"creeaza", R"("nume":"X","din":"@")", "din"},
          {"modifica", R"("nume":"X","nume_nou":"@")", "nume_nou"},
          {"sterge", R"("nume":"@")", "nume"}}},
        {"materiale",
         {{"creeaza", R"("nume":"@")", "nume"},
          {"creeaza", R"("nume":"X","din":"@")", "din"},
          {"modifica", R"("nume":"X","nume_nou":"@")", "nume_nou"},
          {"modifica", R"("nume":"X","id":"@")", "id"},
          {"modifica", R"("nume":"X","producator":"@")", "producator"},
          {"modifica", R"("nume":"X","descriere":"@")", "descriere"},
          {"modifica", R"("nume":"X","hasura":"@")", "hasura"},
          {"modifica", R"("nume":"X","suprafata":"@")", "suprafata"}}},
        {"compozite",
         {{"creeaza", R"("nume":"@","din":"X")", "nume"},
          {"creeaza", R"("nume":"X","din":"@")", "din"},
          {"modifica", R"("nume":"X","nume_nou":"@")", "nume_nou"},
          {"creeaza", R"("nume":"X","straturi":[{"material":"@","grosime":0.2}])", "material"}}},
        {"profile",
         {{"copiaza", R"("nume":"@","din":"X")", "nume"},
          {"copiaza", R"("nume":"X","din":"@")", "din"},
          {"modifica", R"("nume":"X","nume_nou":"@")", "nume_nou"},
          {"sterge", R"("nume":"@")", "nume"}}},
        {"vederi_model", {{"activeaza", R"("nume":"@")", "nume"}}},
        {"suprascrieri",
         {{"creeaza_combinatie", R"("nume":"@","reguli":[])", "nume"},
          {"modifica_combinatie", R"("nume":"X","nume_nou":"@")", "nume_nou"},
          {"creeaza_combinatie", R"("nume":"X","reguli":["@"])", "reguli"},
          {"copiaza_regula", R"("nume":"X","din":"@")", "din"},
          {"copiaza_regula", R"("nume":"X","din":"Y","grup":"@")", "grup"},
          {"modifica_regula", R"("nume":"X","nume_nou":"@")", "nume_nou"},
          {"sterge_regula", R"("nume":"@")", "nume"}}},
        {"renovare", {{"activeaza_filtrul", R"("filtru":"@")", "filtru"}}},
        {"favorite",
         {{"creeaza", R"("nume":"@","guid":"86612C3B-D9CE-5ACF-B116-917C50E07AC9")", "nume"},
          {"creeaza", R"("nume":"X","guid":"@")", "guid"},
          {"aplica", R"("nume":"@")", "nume"},
          {"modifica", R"("nume":"X","nume_nou":"@")", "nume_nou"},
          {"sterge", R"("nume":"@")", "nume"}}},
        {"proprietati",
         {{"creeaza_grup", R"("nume":"@")", "nume"},
          {"creeaza_grup", R"("nume":"G","descriere":"@")", "descriere"},
          {"creeaza", R"("nume":"P","grup":"@","tip_valoare":"text")", "grup"},
          {"creeaza", R"("nume":"@","grup":"G","tip_valoare":"text")", "nume"},
          {"creeaza", R"("nume":"P","grup":"G","tip_valoare":"lista","valori":["@"])", "valori"},
          {"sterge", R"("nume":"P","grup":"@")", "grup"},
          {"sterge_grup", R"("nume":"@")", "nume"}}},
        {"clasificari",
         {{"creeaza", R"("sistem":"@","id":"A")", "sistem"},
          {"creeaza", R"("id":"@")", "id"},
          {"creeaza", R"("id":"A","nume":"@")", "nume"},
          {"creeaza", R"("id":"A","descriere":"@")", "descriere"},
          {"creeaza", R"("id":"A","parinte":"@")", "parinte"},
          {"modifica", R"("id":"A","nume":"@")", "nume"},
          {"sterge", R"("id":"@")", "id"}}},
        {"biblioteci", {{"adauga", R"("id":"@")", "id"}, {"scoate", R"("nume":"@")", "nume"}}},
        {"import_atribute",
         {{"importa", R"("sursa":"@")", "sursa"}, {"importa", R"("sursa":"a1","nume":["@"])", "nume"}}},
        {"sablon", {{"salveaza", R"("nume":"@")", "nume"}, {"salveaza", R"("nume":"x","unde":"@")", "unde"}}},
        {"view_map",
         {{"dosar", R"("dosar":"@")", "dosar", kDosarLung},
          {"dosar", R"("dosar":["01 Planuri","@"])", "dosar", kDosarLung},
          {"vedere", R"("vedere":"@","scara":100)", "vedere"},
          {"vedere", R"("id":"@","scara":100)", "id"},
          {"vedere", R"("vedere":"Etaj 1","nume_nou":"@")", "nume_nou", "`nume_nou` are cel mult 120 de caractere"},
          {"vedere", R"("vedere":"Etaj 1","dosar":"@")", "dosar", kDosarLung},
          {"vedere", R"("vedere":"Etaj 1","combinatie_straturi":"@")", "combinatie_straturi"},
          {"vedere", R"("vedere":"Etaj 1","set_creioane":"@")", "set_creioane"},
          {"vedere", R"("vedere":"Etaj 1","optiuni_vedere":"@")", "optiuni_vedere"},
          {"vedere", R"("vedere":"Etaj 1","stil_cote":"@")", "stil_cote"},
          {"vedere", R"("vedere":"Etaj 1","filtru_renovare":"@")", "filtru_renovare"},
          {"vedere", R"("vedere":"Etaj 1","suprascrieri":"@")", "suprascrieri"}}},
        {"versiune_veche",
         {{"salveaza", R"("versiune":27,"nume":"@")", "nume"},
          {"salveaza", R"("versiune":27,"nume":"x","unde":"@")", "unde"}}},
        {"export_ifc",
         {{"exporta", R"("nume":"@")", "nume"},
          {"exporta", R"("nume":"x","unde":"@")", "unde"},
          {"exporta", R"("nume":"x","traducator":"@")", "traducator"}}},
        {"transfer",
         {{"exporta", R"("nume":"@")", "nume"},
          {"exporta", R"("nume":"x","unde":"@")", "unde"},
          {"importa", R"("nume":"@")", "nume", kFisierPrimit},
          {"importa", R"("nume":"casa","unde":"@")", "unde"}}},
    };
}

// Takes the six columns of the section list and keeps the second, with a comma after it. A column
// added to the list has to be added here too, or the expansion no longer compiles.
#define KERVO_NUMELE_SECTIUNII(S, nume, descriere, stare, plan, eticheta) nume,
// The list is expanded on this line, so the macro can be undefined right after it. The comma left
// after the last name is allowed in an initializer.
constexpr std::string_view kSectiunile[] = {KERVO_SECTIUNI_SETARI(KERVO_NUMELE_SECTIUNII)};
#undef KERVO_NUMELE_SECTIUNII

// The values, as JSON writes them inside a text: a line break that forges a log line, a mark that turns the
// writing's direction, a zero-width space, and 300 characters.
struct ValoareOstila {
    std::string json;
    // Chooses the refusal to expect: the one for length when true, the one for control or
    // direction characters when false.
    bool lunga;
};
// Each value breaks a single rule, so the answer shows which check spoke: the first three are far
// below any length limit, and the last is nothing but plain letters.
const ValoareOstila kValori[] = {
    {R"(A\r\n[jurnal] gata)", false},
    {R"(\u202Egpj.exe)", false},
    {R"(Pereți\u200B)", false},
    {std::string(300, 'a'), true},
};

std::string CuValoarea(std::string operatie, const std::string& valoare) {
    operatie.replace(operatie.find('@'), 1, valoare);
    return operatie;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class NumeleCititeCaNume : public teste::FixturaSetari {};

// Compares the table with the section list both ways: the loop finds a section without a row, the
// count a row without a section.
TEST_F(NumeleCititeCaNume, FiecareSectiuneAreUnRand) {
    const auto membri = MembriiNume();
    // `EXPECT_TRUE` does not stop the test, so one run names all the sections that lack a row.
    for (const std::string_view sectiune : kSectiunile)
        EXPECT_TRUE(membri.count(sectiune)) << "secțiunea " << sectiune << " n-are rând (unul gol, dacă n-are nume)";
    // The count alone would miss one section absent and one row too many, which cancel out; the
    // loop above catches that case.
    EXPECT_EQ(membri.size(), std::size(kSectiunile)) << "un rând al unei secțiuni care nu mai e";
}

// Sends each entry with each value as a request of its own and checks three things: the exact
// refusal, no new alert, and the same saved model. Sections with an empty row send nothing.
TEST_F(NumeleCititeCaNume, RefuzateInainteDeDialogFaraSchimbare) {
    // Taken once, before the first request, and compared after each one. If a request does change
    // the model, the ones after it fail here as well, so the first failure is the one to look
    // into.
    const std::string inainte = teste::ModelulSalvat(casa_.gazda.Modelul());
    for (const auto& [sectiune, membri] : MembriiNume())
        for (const MembruNume& m : membri)
            for (const ValoareOstila& valoare : kValori) {
                // Only the long value is left out; the member still gets the three short ones,
                // since cutting a text to its field does not remove what hides in it.
                if (valoare.lunga && m.lung == kSeTaie) continue;
                const std::string operatie = Setare(std::string(sectiune), m.actiune, CuValoarea(m.operatie, valoare.json));
                // Names the failing operation in the messages of this round. The cut at 160 bytes
                // keeps the 300 letters of the long value from filling the output.
                SCOPED_TRACE(operatie.substr(0, 160));
                const std::string asteptat =
                    valoare.lunga && !m.lung.empty() ? m.lung
                    : valoare.lunga                  ? "`" + m.membru + "` are peste 255 de caractere"
                                                     : "`" + m.membru + "` are caractere de control sau de direcție";
                // Read again before each request, so a dialog opened by one entry does not fail
                // the entries after it.
                const std::size_t alerte = casa_.gazda.Alertele().Urmatorul();
                // The whole answer is compared, so the name has to be checked before it is looked
                // up: an answer that "X" or the name itself does not exist would fail here. The
                // number is always 1 because each request carries one operation.
                EXPECT_EQ(casa_.Modifica(Cerere(operatie)), "eroare: operatia 1: " + asteptat + "; nu s-a modificat nimic");
                EXPECT_EQ(casa_.gazda.Alertele().Urmatorul(), alerte) << "no consent dialog";
                // The answer already says that nothing was changed; this checks it against the
                // saved model instead of trusting the text.
                EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte);
            }
}

}  // namespace
