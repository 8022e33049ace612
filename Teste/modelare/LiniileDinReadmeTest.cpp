// The README's tables of every command, change type and settings section: each has its row, no row names what
// does not exist, and each example line, as it is pasted at the fake service's prompt, is answered without an
// error on the sample house, the user consenting (`raspuns 2` at the host's terminal).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Modifica.hpp"
#include "comenzi/TabelComenzi.hpp"
#include "json/ParseazaJson.hpp"
#include "model/ListaSectiunilor.hpp"
#include "platforma/Amprenta.hpp"
#include "model/TipuriOperatii.hpp"

namespace {

constexpr std::string_view kTitlu = "## Every command, with a line to paste";
constexpr std::string_view kNuEGata = "not built yet";

// One row of a table: the name in its first cell, what the second says, and the example lines (the cells in
// backticks after the first, which therefore hold no "|", several in one cell apart by "<br>"); "—" stands for a
// line the row has none of.
struct Rand {
    std::string nume;
    std::string ce;
    std::vector<std::string> linii;
};

std::string Taie(std::string_view text) {
    const auto inceput = text.find_first_not_of(' ');
    if (inceput == std::string_view::npos) return {};
    return std::string(text.substr(inceput, text.find_last_not_of(' ') - inceput + 1));
}

std::string FaraGhilimele(const std::string& celula) {
    return celula.size() >= 2 && celula.front() == '`' && celula.back() == '`' ? celula.substr(1, celula.size() - 2)
                                                                                : celula;
}

// The tables under kTitlu, by their "### " heading.
std::map<std::string, std::vector<Rand>> Tabelele() {
    std::ifstream fisier(KERVO_README);
    std::map<std::string, std::vector<Rand>> tabele;
    std::string linie, tabel;
    bool in_sectiune = false;
    while (std::getline(fisier, linie)) {
        if (linie.starts_with("## ")) in_sectiune = linie == kTitlu;
        if (!in_sectiune) continue;
        if (linie.starts_with("### ")) tabel = linie.substr(4);
        if (!linie.starts_with("| `")) continue;  // the header, its rule and the text between the tables
        std::vector<std::string> celule;
        std::stringstream randul(linie.substr(1));
        for (std::string celula; std::getline(randul, celula, '|');) celule.push_back(Taie(celula));
        if (celule.size() < 3) {
            ADD_FAILURE() << "a row of fewer than three cells: " << linie;
            continue;
        }
        Rand rand{.nume = FaraGhilimele(celule[0]), .ce = celule[1], .linii = {}};
        // A cell may hold a command's road, its lines one after another with "<br>" between them.
        for (std::size_t i = 2; i < celule.size(); ++i) {
            if (celule[i] == "—") continue;
            std::string_view rest = celule[i];
            for (auto loc = rest.find("<br>"); ; loc = rest.find("<br>")) {
                rand.linii.push_back(FaraGhilimele(Taie(rest.substr(0, loc))));
                if (loc == std::string_view::npos) break;
                rest.remove_prefix(loc + 4);
            }
        }
        tabele[tabel].push_back(rand);
    }
    EXPECT_FALSE(tabele.empty()) << "no tables under \"" << kTitlu << "\" in " << KERVO_README;
    return tabele;
}

// A line as the fake service reads it: the command's name, a space, its parameters.
struct Linie {
    std::string fel;
    std::string parametri;
};

Linie Desparte(const std::string& text) {
    const auto spatiu = text.find(' ');
    if (spatiu == std::string::npos) return {text, "{}"};
    return {text.substr(0, spatiu), text.substr(spatiu + 1)};
}

rapidjson::Document Parseaza(const std::string& parametri) {
    rapidjson::Document document;
    EXPECT_TRUE(comenzi::ParseazaJson(parametri, document) && document.IsObject()) << parametri;
    if (!document.IsObject()) document.SetObject();
    return document;
}

// The one operation of a `modifica` line, or null when the line is not one.
const rapidjson::Value* OperatiaUnica(const Linie& linie, const rapidjson::Document& parametri) {
    EXPECT_EQ(linie.fel, "modifica");
    const auto operatii = parametri.FindMember("operatii");
    const bool una = operatii != parametri.MemberEnd() && operatii->value.IsArray() && operatii->value.Size() == 1 &&
                     operatii->value[0].IsObject();
    EXPECT_TRUE(una) << "one operation in `operatii`: " << linie.parametri;
    return una ? &operatii->value[0] : nullptr;
}

std::string Membru(const rapidjson::Value& obiect, const char* nume) {
    const auto membru = obiect.FindMember(nume);
    return membru != obiect.MemberEnd() && membru->value.IsString() ? membru->value.GetString() : "";
}

// The same names in the list and in the table, each once, and a row not built yet exactly where the list says.
void AceleasiNume(const std::map<std::string, bool>& gata, const std::vector<Rand>& randuri) {
    std::set<std::string> vazute;
    for (const Rand& rand : randuri) {
        SCOPED_TRACE(rand.nume);
        EXPECT_TRUE(vazute.insert(rand.nume).second) << "a second row";
        const auto cunoscut = gata.find(rand.nume);
        if (cunoscut == gata.end()) {
            ADD_FAILURE() << "a row of a name the add-on does not have";
            continue;
        }
        EXPECT_EQ(rand.ce.find(kNuEGata) == std::string::npos, cunoscut->second)
            << "\"" << kNuEGata << "\" stands exactly in the rows of what is not built";
        EXPECT_FALSE(rand.linii.empty()) << "no example line";
    }
    for (const auto& [nume, _] : gata) EXPECT_TRUE(vazute.contains(nume)) << nume << " has no row";
}

// The line of the row that a row's text asks to send first ("send the `plan` line first"), "" when none.
std::string LiniaDeDinainte(const Rand& rand, const std::vector<Rand>& randuri) {
    constexpr std::string_view kInainte = "send the `";
    const auto loc = rand.ce.find(kInainte);
    if (loc == std::string::npos) return {};
    const std::string nume = rand.ce.substr(loc + kInainte.size(), rand.ce.find('`', loc + kInainte.size()) -
                                                                         loc - kInainte.size());
    for (const Rand& altul : randuri) {
        if (altul.nume == nume && !altul.linii.empty()) return altul.linii.front();
    }
    ADD_FAILURE() << "no row " << nume << " to send first";
    return {};
}

// The reply, parsed; the test fails unless it answers without an error: no refusal, no user's no, no operation
// left undone.
void Raspunsul(const std::string& raspuns) {
    ASSERT_FALSE(raspuns.starts_with("eroare")) << raspuns;
    const rapidjson::Document document = Parseaza(raspuns);
    for (const char* nu : {"aprobat", "modificat"}) {
        const auto membru = document.FindMember(nu);
        EXPECT_FALSE(membru != document.MemberEnd() && membru->value.IsFalse()) << nu << ": " << raspuns;
    }
    const auto erori = document.FindMember("erori");
    EXPECT_FALSE(erori != document.MemberEnd() && erori->value.IsArray() && !erori->value.Empty()) << raspuns;
    // Nor done with a drawing that does not fit where it was put: the line would need another scale.
    EXPECT_EQ(raspuns.find("nu încape"), std::string::npos) << raspuns;
}

// The line sent as the fake service sends it, on a fresh sample house, each change consented to; the line its
// row asks for goes first, and "$plan" stands for the plan that line approved, as at the service.
void Merge(const std::string& text, const std::string& inainte = "") {
    teste::CasaDeModificat casa;
    Linie linie = Desparte(text);
    if (!inainte.empty()) {
        SCOPED_TRACE("first: " + inainte);
        const Linie prima = Desparte(inainte);
        casa.Raspunde(true);
        const std::string raspuns = casa.Ruleaza(prima.fel, prima.parametri);
        Raspunsul(raspuns);
        if (const auto loc = linie.parametri.find("\"$plan\""); loc != std::string::npos)
            linie.parametri.replace(loc, 7, "\"" + Membru(Parseaza(raspuns), "plan") + "\"");
    }
    casa.Raspunde(true);
    Raspunsul(casa.Ruleaza(linie.fel, linie.parametri));
}

// A row's lines, the road from a command's first step to its last: sent in order on one fresh sample house, each
// change consented to, the line its row asks for first; "$propunere" stands for the proposal the last reply that
// gave one named, as the service would send it back.
void MergInOrdine(const std::vector<std::string>& linii, const std::string& inainte = "") {
    if (linii.size() == 1) return Merge(linii.front(), inainte);
    teste::CasaDeModificat casa;
    if (!inainte.empty()) {
        SCOPED_TRACE("first: " + inainte);
        const Linie prima = Desparte(inainte);
        casa.Raspunde(true);
        Raspunsul(casa.Ruleaza(prima.fel, prima.parametri));
    }
    std::string propunere;
    for (const std::string& text : linii) {
        SCOPED_TRACE(text);
        Linie linie = Desparte(text);
        if (const auto loc = linie.parametri.find("\"$propunere\""); loc != std::string::npos)
            linie.parametri.replace(loc, 12, "\"" + propunere + "\"");
        casa.Raspunde(true);
        const std::string raspuns = casa.Ruleaza(linie.fel, linie.parametri);
        Raspunsul(raspuns);
        if (const std::string id = Membru(Parseaza(raspuns), "propunere"); !id.empty()) propunere = id;
    }
}

bool EGata(const std::map<std::string, bool>& lista, const std::string& nume) {
    const auto gasit = lista.find(nume);
    return gasit != lista.end() && gasit->second;
}

std::map<std::string, bool> ComenzileServiciului() {
    std::map<std::string, bool> gata;
    for (const comenzi::IntrareComanda& rand : comenzi::TabelulComenzilor()) {
        if (rand.nume.starts_with("_")) continue;
        gata[std::string(rand.nume)] =
            rand.comanda != nullptr || rand.inainte != comenzi::Pas::Nimic || rand.dupa != comenzi::Pas::Nimic;
    }
    return gata;
}

// Commands the connection thread carries or prepares with a file identifier the project-file search gave out:
// the dispatcher on the main thread cannot run them alone, so only their JSON is checked.
const std::set<std::string> kPrinLegatura = {"fisiere", "deschide", "importa", "sablon_urca", "sablon_deschide"};

TEST(LiniileDinReadme, FiecareComandaAreOLinieCareMerge) {
    const std::vector<Rand> randuri = Tabelele()["Commands"];
    const std::map<std::string, bool> gata = ComenzileServiciului();
    AceleasiNume(gata, randuri);
    for (const Rand& rand : randuri) {
        SCOPED_TRACE(rand.nume);
        for (const std::string& linie : rand.linii) {
            SCOPED_TRACE(linie);
            EXPECT_EQ(Desparte(linie).fel, rand.nume);
            Parseaza(Desparte(linie).parametri);
        }
        if (EGata(gata, rand.nume) && !kPrinLegatura.contains(rand.nume) && !rand.linii.empty())
            MergInOrdine(rand.linii, LiniaDeDinainte(rand, randuri));
    }
}

// The template the line downloads is the one the fake service offers unless told otherwise: its digest and the
// file's cannot drift apart.
TEST(LiniileDinReadme, SablonulDeschisEsteCelOferitDeServiciu) {
    std::string linie;
    const std::vector<Rand> comenzi = Tabelele()["Commands"];
    for (const Rand& rand : comenzi)
        if (rand.nume == "sablon_deschide" && !rand.linii.empty()) linie = rand.linii.front();
    std::ifstream fisier(KERVO_SABLON_IMPLICIT, std::ios::binary);
    const std::string sablon{std::istreambuf_iterator<char>(fisier), {}};
    ASSERT_FALSE(sablon.empty()) << KERVO_SABLON_IMPLICIT;
    EXPECT_EQ(Membru(Parseaza(Desparte(linie).parametri), "sha256"), platforma::CalculeazaAmprentaHex(sablon));
}

#define KERVO_GATA_TIPUL(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) {nume, #stare == std::string("Gata")},
const std::map<std::string, bool> kTipuri = {KERVO_TIPURI_OPERATII(KERVO_GATA_TIPUL)};
#undef KERVO_GATA_TIPUL

TEST(LiniileDinReadme, FiecareTipDeOperatieAreOLinieCareMerge) {
    const std::vector<Rand> randuri = Tabelele()["Change types"];
    AceleasiNume(kTipuri, randuri);
    for (const Rand& rand : randuri) {
        for (const std::string& text : rand.linii) {
            SCOPED_TRACE(text);
            const Linie linie = Desparte(text);
            const rapidjson::Document parametri = Parseaza(linie.parametri);
            if (const rapidjson::Value* operatie = OperatiaUnica(linie, parametri)) {
                EXPECT_EQ(Membru(*operatie, "tip"), rand.nume);
            }
            if (EGata(kTipuri, rand.nume)) Merge(text, LiniaDeDinainte(rand, randuri));
        }
    }
}

#define KERVO_GATA_SECTIUNEA(S, nume, descriere, stare, plan, eticheta) {nume, #stare == std::string("Gata")},
const std::map<std::string, bool> kSectiuni = {KERVO_SECTIUNI_SETARI(KERVO_GATA_SECTIUNEA)};
#undef KERVO_GATA_SECTIUNEA

// Each section's read line, and its change line where the section changes something.
TEST(LiniileDinReadme, FiecareSectiuneAreLiniileCareMerg) {
    const std::vector<Rand> randuri = Tabelele()["Settings sections"];
    AceleasiNume(kSectiuni, randuri);
    for (const Rand& rand : randuri) {
        SCOPED_TRACE(rand.nume);
        const bool gata = EGata(kSectiuni, rand.nume);
        ASSERT_LE(rand.linii.size(), 2u) << "a read line and at most one change line";
        if (rand.linii.empty()) continue;
        EXPECT_EQ(rand.linii[0], R"(setari {"sectiuni":[")" + rand.nume + R"("]})");
        if (gata) Merge(rand.linii[0]);
        if (rand.linii.size() < 2) continue;
        SCOPED_TRACE(rand.linii[1]);
        const Linie linie = Desparte(rand.linii[1]);
        const rapidjson::Document parametri = Parseaza(linie.parametri);
        if (const rapidjson::Value* operatie = OperatiaUnica(linie, parametri)) {
            EXPECT_EQ(Membru(*operatie, "tip"), "setare");
            EXPECT_EQ(Membru(*operatie, "sectiune"), rand.nume);
        }
        if (gata) Merge(rand.linii[1], LiniaDeDinainte(rand, randuri));
    }
}

}  // namespace
