// Every text of a change that becomes a name in the project, or that the consent dialog, a notice or an undo step
// quotes as one line, is read as a name: a line break that would write a line of its own (a forged log line), a
// mark that turns the writing round, an invisible character that makes a name look like another, and, where the
// operation bounds nothing itself, a name past the host's 255 characters are refused before the dialog, with
// nothing changed. Texts that hold lines by design (a text's content) keep their line breaks and refuse the rest.
// Each change type has a row, one with no such member an empty one, so that a new type cannot slip by.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Modifica.hpp"
#include "model/TipuriOperatii.hpp"

namespace {

// A member of an operation read as a name, and what it may hold by design.
struct MembruNume {
    std::string cheie;
    bool pe_randuri = false;  // a text of several lines: line breaks pass
    bool taiat = false;       // cut or bounded by the operation itself: a long one is not refused for its length
    bool cautat = false;      // looked up among what the project has: a clean name is not found either
};

struct TipCuNume {
    std::string tip;
    std::string restul;  // the operation's other members, with which a clean value reaches the dialog
    std::vector<MembruNume> membri;
};

// The hostile values, as JSON text, and whether a text of several lines refuses each too.
struct Ostil {
    std::string json;
    bool si_pe_randuri;
    bool lung;
};

const std::vector<Ostil>& ValorileOstile() {
    static const std::vector<Ostil> valori = {
        {R"("Mobilier\r\n[jurnal] 10:00 gata")", false, false},
        {R"("\u202Egpj.exe")", true, false},
        {R"("Mobi\u200Blier")", true, false},
        {R"("Mobi\u0000lier")", true, false},
        {'"' + std::string(300, 'a') + '"', false, true},
    };
    return valori;
}

const std::vector<TipCuNume>& Tipurile() {
    using namespace teste::casa;
    const std::string living = kZonaLiving;
    static const std::vector<TipCuNume> tipuri = {
        {"strat", R"("creeaza":true)", {{"nume"}}},
        {"etaj_nou", R"("inaltime":3)", {{"nume"}}},
        {"etaj", R"("index":1)", {{"nume", false, true}}},
        {"incapere", R"("puncte":[[0,-3],[4,-3],[4,-6],[0,-6]])", {{"nume", false, true}, {"numar", false, true}}},
        {"zona", R"("guid":")" + living + '"', {{"nume", false, true}, {"numar", false, true}}},
        {"proprietate", R"("guid":")" + living + R"(","proprietate":"Finisaj pardoseală")", {{"valoare", false, true}}},
        {"clasificare", R"("guid":")" + kPereteParterV + '"', {{"clasa", false, false, true}, {"sistem", false, false, true}}},
        {"plansa", "", {{"nume"}, {"numar"}}},
        {"foaie_lucru", "", {{"nume"}, {"numar"}}},
        {"sectiune", R"("puncte":[[0,4],[10,4]])", {{"nume"}, {"id"}}},
        {"fatada", R"("puncte":[[0,-4],[10,-4]])", {{"nume"}, {"id"}}},
        {"vedere_noua", R"("vedere":{"tip":"etaj","etaj":1})",
         {{"nume"}, {"combinatie_straturi"}, {"set_creioane"}, {"optiuni_vedere"}, {"stil_cote"}, {"filtru_renovare"},
          {"suprascrieri"}}},
        {"cartus", R"("valori":{"faza":"DTAC"})", {{"nume"}}},
        // A word of a short list is looked up among its words: one row each, so that the others stay unset.
        {"cartus", "", {{"format", false, false, true}}},
        {"cartus", "", {{"orientare", false, false, true}}},
        {"sectiune", R"("puncte":[[0,4],[10,4]])", {{"priveste", false, false, true}}},
        {"scara_forma", R"("puncte":[[0,0],[3,0],[3,3]])", {{"cotitura", false, false, true}}},
        {"scara_forma", R"("puncte":[[0,0],[3,0],[3,3]])", {{"linia", false, false, true}}},
        {"scara_spirala", R"("centru":[[0,0]],"raza":2,"unghi":90)", {{"sens", false, false, true}}},
        {"cota", R"("pozitie":[[0,-2]],"puncte":[[0,0],[5,0]])", {{"directie", false, false, true}}},
        {"eticheta", "", {{"guid", false, false, true}}},
        {"acoperis_modifica", R"("panta_grade":30)", {{"guid", false, false, true}}},
        {"balustrada", "", {{"scara", false, false, true}}},
        {"umplere", R"("contur":[[0,0],[1,0],[1,1]])", {{"hasura", false, false, true}}},
        {"axe", R"("axe":[{"x1":0,"y1":0,"x2":5,"y2":0}])", {{"tip_linie", false, false, true}}},
        {"desparte_incapere", "", {{"incapere", false, false, true}}},
        {"muta_perete", R"("distanta":0.5)", {{"spre", false, false, true}, {"guid", false, false, true}}},
        {"text", R"("punct":[[2,-1]])", {{"text", true, true}}},
        {"uneste_incaperi", R"("incaperi":["Living","Bucătărie"])", {{"nume"}}},
        {"perete", R"("x1":0,"y1":-3,"x2":5,"y2":-3)", {{"strat", false, true}}},
        {"combinatie_straturi", "", {{"nume", false, false, true}}},
        {"hasura_implicita", "", {{"hasura", false, false, true}}},
        {"hasura", R"("guid":")" + kPereteParterV + '"', {{"hasura", false, false, true}}},
        {"material", R"("guid":")" + kPereteParterV + '"', {{"material", false, false, true}}},
        {"compozit", R"("guid":")" + kPereteParterV + '"', {{"compozit", false, false, true}}},
        {"unitati", "", {{"lungime", false, false, true}}},
        {"obiect", R"("x":1,"y":-1)", {{"obiect", false, true, true}}},
        {"usa", R"("perete":")" + kPereteParterV + R"(","pozitie":1)", {{"obiect", false, true, true}}},
        {"fereastra", R"("perete":")" + kPereteParterV + R"(","pozitie":1)", {{"obiect", false, true, true}}},
        {"pereti", R"("puncte":[[0,-3],[5,-3]])", {{"compozit", false, false, true}, {"material", false, false, true}}},
    };
    return tipuri;
}

// The operation with `valoare` (JSON text) in `cheie`, a clean name in each of its other name members, and what
// `restul` gives.
std::string Operatia(const TipCuNume& tip, const std::string& cheie, const std::string& valoare) {
    std::string operatie = R"({"tip":")" + tip.tip + "\"" + (tip.restul.empty() ? "" : "," + tip.restul);
    for (const MembruNume& membru : tip.membri)
        operatie += ",\"" + membru.cheie + "\":" + (membru.cheie == cheie ? valoare : std::string(R"("Kervo")"));
    return operatie + "}";
}

TEST(NumeAscunse, RefuzateInainteDeDialogLaFiecareTipDeSchimbare) {
    teste::CasaDeModificat casa;
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    for (const TipCuNume& tip : Tipurile()) {
        for (const MembruNume& membru : tip.membri) {
            // A clean value reaches the dialog, so a refusal below is the hostile value's.
            casa.Raspunde(false);
            if (!membru.cautat) {
                EXPECT_NE(casa.Modifica(teste::Cerere(Operatia(tip, membru.cheie, R"("Kervo 2")"))).rfind("eroare", 0), 0u)
                << tip.tip << "." << membru.cheie << " refused with a clean value";
            }
            for (const Ostil& ostil : ValorileOstile()) {
                if ((membru.pe_randuri && !ostil.si_pe_randuri) || (membru.taiat && ostil.lung)) continue;
                const std::string operatie = Operatia(tip, membru.cheie, ostil.json);
                const std::size_t alerte = casa.gazda.Alertele().Urmatorul();
                const std::string raspuns = casa.Modifica(teste::Cerere(operatie));
                EXPECT_EQ(raspuns.rfind("eroare: operatia 1: ", 0), 0u) << operatie << "\n" << raspuns;
                EXPECT_NE(raspuns.find("`" + membru.cheie + "`"), std::string::npos) << operatie << "\n" << raspuns;
                // One looked up would be refused as not found all the same: it must be refused as a name.
                if (membru.cautat) {
                    EXPECT_NE(raspuns.find("`" + membru.cheie + "` are "), std::string::npos) << operatie << "\n" << raspuns;
                }
                EXPECT_EQ(casa.gazda.Alertele().Urmatorul(), alerte) << operatie << ": refused before consent";
            }
        }
    }
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
}

TEST(NumeAscunse, FiecareTipDeSchimbareAreRand) {
    std::set<std::string_view> cu_rand;
    for (const TipCuNume& tip : Tipurile()) cu_rand.insert(tip.tip);
    // The types whose texts are all looked up among what the project has (a material, a fill, a GUID), or that take
    // none, and the settings sections' own table.
    const std::set<std::string_view> fara_nume = {
        "stalp", "scara", "placa", "muta", "dimensiuni", "grinda", "acoperis", "invelitoare", "georeferentiere",
        "setare", "gol_placa", "acoperis_pante", "copiaza", "multiplica", "oglindeste", "roteste", "cota_grosime",
        "cota_nivel", "fatade", "teren", "perete_cortina", "reface_incaperi", "desen", "cotare_plan", "cotare_vedere",
        "sterge"};
#define KERVO_TIP_ARE_RAND(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) \
    EXPECT_TRUE(cu_rand.count(nume) + fara_nume.count(nume) == 1) << nume << ": a row here, or in the list without names";
    KERVO_TIPURI_OPERATII(KERVO_TIP_ARE_RAND)
#undef KERVO_TIP_ARE_RAND
}

}  // namespace
