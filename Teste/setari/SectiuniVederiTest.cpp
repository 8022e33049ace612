// The sections "view_map", "renovare" and "vederi_model" through "setari" and the change command, with the real
// add-on in the stand-in host and the sample house (three View Map folders with saved views, two renovation
// filters, two model view option combinations).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"
#include "modelare/Modifica.hpp"

namespace {

using teste::Setare;
using teste::TextJson;

// Written as text because the error messages the tests compare carry the code in decimal.
constexpr char kRefuzVederi[] = "-2130313211";  // the host's refusal, 0x81060005, as a signed number
// Ends the description of a View Map change, for a folder and for a view alike; the changes of the
// other two sections carry no such note.
constexpr char kFaraUndoViewMap[] = " (se schimbă din View Map). Nu se anulează cu Undo.";
// Elements of the sample house whose renovation status the tests change. The id is also repeated
// to fill lists, where only the number of entries matters.
const std::string kUsaRenovata1 = "F1DC612F-D9E4-5670-BD93-0AEC8DAA8C5C";
const std::string kUsaRenovata2 = "D915C808-C90C-5EAE-91AD-745BA93E92A4";

// Text of a request turned down before anything is applied. The number is 1 because each case
// sends a single operation. A failure while applying comes back differently, in the `erori` array
// without this opening and ending.
std::string RefuzSectiuneVederi(const std::string& eroare) { return "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic"; }
// A missing member gives an empty text, so the comparison fails with a readable message; RapidJSON
// would otherwise assert on the absent key.
std::string MembrulVederi(const rapidjson::Value& v, const char* cheie) { return v.HasMember(cheie) ? v[cheie].GetString() : ""; }

// Adds const lookups into the documentation part of the host's model, so a test can compare what
// the add-on reports with what the host really holds.
class SectiuniVederi : public teste::FixturaSetari {
protected:
    // Depth first, each item before its children, and the first match wins. The comparison is
    // exact, case included, unlike the one the requests get. The pointer leads into the model's
    // own vectors, so look the item up again after a request or an Undo instead of keeping it.
    const simulata::ItemViewMap* Item(const std::vector<simulata::ItemViewMap>& items, const std::string& nume) const {
        for (const auto& item : items) {
            if (item.nume.InUtf8() == nume) return &item;
            if (const auto* gasit = Item(item.copii, nume)) return gasit;
        }
        return nullptr;
    }
    // Starts from the top level of the View Map, so folders and views at any depth are found; null
    // means no item has the name.
    const simulata::ItemViewMap* Item(const std::string& nume) const {
        return Item(casa_.gazda.Modelul().documentatie.view_map, nume);
    }
    const simulata::Documentatie& Documentatia() const { return casa_.gazda.Modelul().documentatie; }
};

// Whole JSON texts are compared, so the order of the members and the absence of unset ones are
// part of what the test fixes.
TEST_F(SectiuniVederi, ViewMapSeCitesteCuSetarileFiecareiVederi) {
    const rapidjson::Document r = CitesteSectiunea("view_map");
    const rapidjson::Value& harta = r["view_map"];
    // Folders are listed as paths, one array for each, and the empty one is listed too.
    EXPECT_EQ(TextJson(harta["dosare"]), R"([["01 Planuri"],["02 Secțiuni"],["03 Gol"]])");
    // Stops the test here if the count differs, since indexing past the end of a RapidJSON array
    // asserts.
    ASSERT_EQ(harta["vederi"].Size(), 6u);
    // Story 0 is a real value and must appear, not be taken for an unset one. The dimension style
    // has no name to give, so `stil_cote` is absent and `proprii` holds "cote".
    EXPECT_EQ(TextJson(harta["vederi"][0]),
              R"({"id":"B6A6CCEB-4F39-5E5F-85B5-AE6F774E1DCA","nume":"Parter","ref":"1","dosar":["01 Planuri"],"etaj":0,)"
              R"("scara":100,"combinatie_straturi":"Plan de arhitectură","set_creioane":"Creioane arhitectură",)"
              R"("filtru_renovare":"Construcție nouă","proprii":["cote"]})");
    // No story, pen set or renovation filter is saved here, and those members are left out instead
    // of being null. Layers and model view options are the view's own, hence two entries in
    // `proprii`.
    EXPECT_EQ(TextJson(harta["vederi"][2]),
              R"({"id":"E1EFB1F1-B577-599D-B705-E19F96CCE995","nume":"Secțiune longitudinală","ref":"S-1",)"
              R"("dosar":["02 Secțiuni"],"scara":50,"suprascrieri":"Renovare","proprii":["straturi","optiuni_vedere"]})");
    // A view that saves nothing: no setting members.
    EXPECT_EQ(TextJson(harta["vederi"][3]), R"({"id":"4893D55A-BED9-5549-8CE1-02D83C7B8AEF","nume":"Vedere 3D","dosar":[]})");
    // Settings that belong to a view come from the host in blocks which the reader must give back,
    // so the count after a read is zero.
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

TEST_F(SectiuniVederi, DosarNouCuNiveleleLipsaRamaneDupaUndo) {
    // Spaces around the parts and the empty part between the two slashes are dropped, which leaves
    // three levels. The first matches "01 Planuri" without regard to case, so two folders are to
    // be made, one inside the other.
    const std::string op = Setare("view_map", "dosar", R"("dosar":" 01 planuri / DTAC //Fațade ")");
    const rapidjson::Document r = Ruleaza(op);
    ASSERT_EQ(r["erori"].Size(), 0u) << TextJson(r);
    // The path is shown tidied but in the request's spelling, with the small "p", not in the
    // project's.
    EXPECT_EQ(MembrulVederi(r["schimbari"][0], "descriere"), std::string("Dosar nou în View Map „01 planuri / DTAC / Fațade”") + kFaraUndoViewMap);
    const simulata::ItemViewMap* planuri = Item("01 Planuri");
    ASSERT_NE(planuri, nullptr);
    // Two children were there before, and the new folder makes three; the check also guards the
    // index 2 used next.
    ASSERT_EQ(planuri->copii.size(), 3u);
    EXPECT_EQ(planuri->copii[2].nume.InUtf8(), "DTAC");  // the last child
    ASSERT_EQ(planuri->copii[2].copii.size(), 1u);
    EXPECT_EQ(planuri->copii[2].copii[0].nume.InUtf8(), "Fațade");
    // Undo must leave the folder in place, as the description announced.
    casa_.gazda.Anuleaza();
    EXPECT_NE(Item("Fațade"), nullptr);
    // Again, as an array: found, nothing made.
    const rapidjson::Document din_nou = Ruleaza(Setare("view_map", "dosar", R"("dosar":["01 Planuri","dtac",7,"","FAȚADE"])"));
    // The number 7 and the empty text in the array are skipped, leaving three levels that all
    // match without regard to case, the letter "ț" included. An existing folder is a warning, not
    // an error.
    EXPECT_EQ(MembrulVederi(din_nou["schimbari"][0], "atentie"), "dosarul „01 Planuri / dtac / FAȚADE” e deja în View Map: rămâne cum e");
    // Compared with the snapshot kept by the fixture: the repeated request must not add a second
    // DTAC.
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte_);
}

TEST_F(SectiuniVederi, VedereaPrimesteSetarileNumeleSiDosarulInOrdine) {
    // Settings, new name and new folder go in one operation, and the view is found despite the
    // capitals. The second piece uses the raw string delimiter j because the bracket and quote
    // after DTAC would end a plain raw string.
    const rapidjson::Document r = Ruleaza(Setare("view_map", "vedere",
        R"("vedere":"ETAJ 1","combinatie_straturi":"plan de arhitectură","set_creioane":"Creioane X","scara":"mare",)"
        R"j("nume_nou":"Etaj 1 (DTAC)","dosar":"03 Gol")j"));
    // An unknown pen set does not fail the operation; the rest is still applied.
    ASSERT_EQ(r["erori"].Size(), 0u) << TextJson(r);
    // The view is quoted as the project spells it, the settings as the request does. "Creioane X"
    // is announced although it can't be put, and only the warning says so; the text scale is not
    // mentioned at all.
    EXPECT_EQ(MembrulVederi(r["schimbari"][0], "descriere"),
              std::string("Vederea „Etaj 1” din View Map: combinația de straturi „plan de arhitectură”, setul de creioane "
                          "„Creioane X”, numele „Etaj 1 (DTAC)”, mutată în dosarul „03 Gol”") + kFaraUndoViewMap);
    EXPECT_EQ(MembrulVederi(r["schimbari"][0], "atentie"),
              "nu există în proiect setul de creioane „Creioane X”: vederea rămâne cu ce avea");
    // The old name is gone, so the view was moved and renamed, not copied.
    EXPECT_EQ(Item("Etaj 1"), nullptr);
    const simulata::ItemViewMap* gol = Item("03 Gol");
    ASSERT_EQ(gol->copii.size(), 1u);
    const simulata::ItemViewMap& mutata = gol->copii[0];
    EXPECT_EQ(mutata.nume.InUtf8(), "Etaj 1 (DTAC)");
    EXPECT_EQ(mutata.setari.straturi, "Plan de arhitectură");  // the project's spelling
    // The view had no pen set before and must still have none, instead of an empty or made-up one.
    EXPECT_FALSE(mutata.setari.creioane.has_value());
    EXPECT_EQ(mutata.setari.scara, 50);  // a text scale is no scale
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// A view of the project whose name holds a direction mark, named by its id, is quoted with the mark written out.
TEST_F(SectiuniVederi, VedereaCuSemnDeDirectieSeArataInDialog) {
    // A copy of the model is changed and then opened as the project, so the add-on meets the odd
    // name as part of the project and not as something a request brought in.
    simulata::Model model = casa_.gazda.Modelul();
    // A std::function, since the lambda calls itself by name to go down into folders. Returning
    // true ends the search at every level once the view is renamed.
    const std::function<bool(std::vector<simulata::ItemViewMap>&)> redenumeste = [&](auto& items) {
        for (simulata::ItemViewMap& item : items) {
            if (item.nume.InUtf8() == "Parter") {
                // The escape takes exactly four hex digits, so "01" after it stays ordinary text.
                item.nume = GS::UniString::DinUtf8("Parter\u202E01");
                return true;
            }
            if (redenumeste(item.copii)) return true;
        }
        return false;
    };
    // Without this check a renamed sample view would leave the test running on a project that has
    // no direction mark.
    ASSERT_TRUE(redenumeste(model.documentatie.view_map));
    casa_.gazda.DeschideModelul(std::move(model));
    const rapidjson::Document r =
        Ruleaza(Setare("view_map", "vedere", R"("id":"B6A6CCEB-4F39-5E5F-85B5-AE6F774E1DCA","scara":50)"));
    // Checked before indexing, because a refused request has no `schimbari` and the message then
    // shows what came back.
    ASSERT_TRUE(r.HasMember("schimbari")) << TextJson(r);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the end of the description is left open.
    EXPECT_EQ(MembrulVederi(r["schimbari"][0], "descriere").rfind("Vederea „Parter⟨U+202E⟩01” din View Map", 0), 0u)
        << TextJson(r);
}

TEST_F(SectiuniVederi, CerileGresiteViewMap) {
    // One over the limit of 120.
    const std::string lung(121, 'a');
    // 61 single bytes and 30 letters of two bytes make 121. The request is refused although 91
    // letters are under 120, so the limit counts UTF-8 bytes.
    std::string doua_octeti(61, 'a');
    for (int i = 0; i < 30; ++i) doua_octeti += "ă";  // 121 bytes in 91 letters
    // Each case breaks one rule. Nine levels are one too many, and "Vedere" fails because action
    // names are compared with case. A scale given as text or as 20000 counts as not given, so
    // nothing is left to change. When both `id` and `vedere` are present the id decides, and the
    // message quotes it.
    const struct {
        std::string op, eroare;
    } cazuri[] = {
        {Setare("view_map", "dosar", R"("dosar":"1/2/3/4/5/6/7/8/9")"), "dosarul din View Map are cel mult 8 niveluri"},
        {Setare("view_map", "dosar", R"("dosar":[")" + lung + "\"]"), "numele unui dosar din View Map are cel mult 120 de caractere"},
        {Setare("view_map", "dosar", R"("dosar":null)"),
         R"(`dosar` e calea dosarului din View Map: ["01 Planuri", "DTAC"] sau "01 Planuri/DTAC")"},
        {Setare("view_map", "dosar", R"("dosar":" / ")"), "dai `dosar` (calea dosarului nou din View Map)"},
        {Setare("view_map", "vedere", R"("vedere":"Parter","nume_nou":")" + lung + "\""),
         "`nume_nou` are cel mult 120 de caractere"},
        {Setare("view_map", "vedere", R"("vedere":"Parter","nume_nou":")" + doua_octeti + "\""),
         "`nume_nou` are cel mult 120 de caractere"},
        {Setare("view_map", "Vedere", R"("vedere":"Parter","scara":50)"),
         "la view_map, `actiune` e `dosar` (dosar nou) sau `vedere` (setările, numele sau dosarul unei vederi)"},
        {Setare("view_map", "vedere", R"("vedere":"Parter","scara":"50")"),
         "spune ce se schimbă la vedere: setările (combinatie_straturi, set_creioane, optiuni_vedere, stil_cote, "
         "filtru_renovare, suprascrieri, scara), `nume_nou` sau `dosar`"},
        {Setare("view_map", "vedere", R"("vedere":"Parter","scara":20000)"),
         "spune ce se schimbă la vedere: setările (combinatie_straturi, set_creioane, optiuni_vedere, stil_cote, "
         "filtru_renovare, suprascrieri, scara), `nume_nou` sau `dosar`"},
        {Setare("view_map", "vedere", R"("scara":50)"), "dai `vedere` (numele vederii din View Map) sau `id`"},
        {Setare("view_map", "vedere", R"("vedere":"Acoperiș","scara":50)"), "nu e în View Map vederea „Acoperiș”"},
        {Setare("view_map", "vedere", R"("vedere":"Parter","id":"nu-e-guid","scara":50)"), "nu e în View Map vederea „nu-e-guid”"},
    };
    // The request is printed on failure, since the cases share this one line.
    for (const auto& caz : cazuri) EXPECT_EQ(Refuzul(caz.op), RefuzSectiuneVederi(caz.eroare)) << caz.op;
}

TEST_F(SectiuniVederi, SetarileRefuzateDeGazdaElibereazaBlocurile) {
    // The section saves its own layers and model view options: two blocks the host hands over.
    casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaItemulNavigatorului, 1, api::kRefuzat);
    // The id takes precedence over the name, so the request reaches the section with its two own
    // blocks and not "Parter".
    const rapidjson::Document r =
        Ruleaza(Setare("view_map", "vedere", R"("id":"E1EFB1F1-B577-599D-B705-E19F96CCE995","vedere":"Parter","scara":200)"));
    ASSERT_EQ(r["erori"].Size(), 1u);
    // The proposal was accepted and the host refused later, so the text is an entry of `erori`,
    // with the host's code in brackets.
    EXPECT_EQ(std::string(r["erori"][0].GetString()),
              std::string("operatia 1: setările vederii n-au putut fi puse (") + kRefuzVederi + ")");
    // The failed path must give the blocks back as well; an early return that skipped it would
    // show here.
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
    // Accepted, the same view keeps its own layers: the block went back with the record.
    const rapidjson::Document bun = Ruleaza(
        Setare("view_map", "vedere", R"("id":"E1EFB1F1-B577-599D-B705-E19F96CCE995","scara":200,"stil_cote":"COTE STRUCTURĂ")"));
    // The refusal was set for the first call only, so this second request goes through.
    ASSERT_EQ(bun["erori"].Size(), 0u) << TextJson(bun);
    const simulata::ItemViewMap* sectiune = Item("Secțiune longitudinală");
    EXPECT_EQ(sectiune->setari.scara, 200);
    EXPECT_EQ(sectiune->setari.straturi, "");
    // Stored in the project's spelling, although the request gave capitals.
    EXPECT_EQ(sectiune->setari.cote, "Cote structură");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// The change is checked three ways: in the description, in the host's model and through Undo.
TEST_F(SectiuniVederi, RenovareaCitesteSiSchimbaFiltrulActiv) {
    EXPECT_EQ(TextJson(CitesteSectiunea("renovare")["renovare"]),
              R"({"filtrul_activ":"Construcție nouă","filtre":["Construcție nouă","Releveu"]})");
    const rapidjson::Document r = Ruleaza(Setare("renovare", "activeaza_filtrul", R"("filtru":"releveu")"));
    // The filter is quoted as the request typed it, with a small letter, although the match
    // ignores case.
    EXPECT_EQ(MembrulVederi(r["schimbari"][0], "descriere"), "Filtrul de renovare activ → „releveu”");
    // The model keeps the active filter by id, so this proves that the name was resolved to
    // "Releveu".
    EXPECT_EQ(Documentatia().filtru_activ.InText(), "60B85990-E48F-58B1-B57E-AABC9B79B522");
    UndoRefaceOctetii();
}

// Covers a change that succeeds on every element and then one that succeeds on some.
TEST_F(SectiuniVederi, StatutulPeElementeSiUndoOctetCuOctet) {
    const rapidjson::Document r =
        Ruleaza(Setare("renovare", "statut", R"("statut":"demolat","guiduri":[")" + kUsaRenovata1 + "\",\"" + kUsaRenovata2 + "\"]"));
    EXPECT_EQ(MembrulVederi(r["schimbari"][0], "descriere"), "Statutul de renovare → demolat pe 2 elemente");
    for (const std::string& guid : {kUsaRenovata1, kUsaRenovata2}) {
        // This RapidJSON constructor refers to the characters without copying them; `guid`
        // outlives the value within the loop step.
        rapidjson::Value text(guid.c_str(), static_cast<rapidjson::SizeType>(guid.size()));
        EXPECT_EQ(teste::Elementul(casa_, text)->renovare, simulata::Renovare(3)) << guid;
    }
    UndoRefaceOctetii();
    // Of three the second is refused: the others change, the warning names its code.
    casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaElementul, 2, api::kRefuzat);
    // The first id is given twice, and the host's second element change is refused. Entries are
    // counted, not distinct elements: three given, one refused, hence "2 din 3".
    const rapidjson::Document partial = Ruleaza(
        Setare("renovare", "statut", R"("statut":"existent","guiduri":[")" + kUsaRenovata1 + "\",\"" + kUsaRenovata2 + "\",\"" + kUsaRenovata1 + "\"]"));
    // Partial success is no error; the code is reported in `atentie`.
    ASSERT_EQ(partial["erori"].Size(), 0u) << TextJson(partial);
    EXPECT_EQ(MembrulVederi(partial["schimbari"][0], "atentie"), std::string("2 din 3 elemente schimbate (celelalte: cod ") + kRefuzVederi + ")");
}

TEST_F(SectiuniVederi, CerileGresiteRenovare) {
    std::string guiduri;
    // 2001 entries, one over the limit, with a comma before each except the first. They repeat one
    // id, so duplicates count towards the limit.
    for (int i = 0; i < 2001; ++i) guiduri += (i ? ",\"" : "\"") + kUsaRenovata1 + "\"";
    // "Nou" fails because the status is compared with case, and the text "true" is not the boolean
    // that `selectia` needs. An unknown filter gets the list of those that exist.
    const struct {
        std::string op, eroare;
    } cazuri[] = {
        {Setare("renovare", "statut", R"("statut":"Nou","guiduri":[")" + kUsaRenovata1 + "\"]"), "`statut` e existent, nou sau demolat"},
        {Setare("renovare", "statut", R"("statut":"nou","guiduri":[)" + guiduri + "]"), "cel mult 2000 de elemente o dată"},
        {Setare("renovare", "statut", R"("statut":"nou","selectia":"true")"),
         "dai `guiduri` sau `selectia`: true (și omul are ceva selectat)"},
        {Setare("renovare", "activeaza_filtrul", R"("filtru":"Demolare")"),
         "nu există filtrul de renovare „Demolare”; merg: Construcție nouă, Releveu"},
        {Setare("renovare", "sterge", R"("filtru":"Releveu")"), "la renovare, `actiune` e activeaza_filtrul sau statut"},
        // Not one element changed: the whole request fails.
    };
    // The request is cut in the failure message, since one case holds 2001 ids, about 78,000
    // characters.
    for (const auto& caz : cazuri) EXPECT_EQ(Refuzul(caz.op), RefuzSectiuneVederi(caz.eroare)) << caz.op.substr(0, 120);
    // A malformed id passes the proposal and fails while applying, so the error is looked for in
    // `erori` and not through Refuzul.
    const rapidjson::Document niciunul = Ruleaza(Setare("renovare", "statut", R"("statut":"nou","guiduri":["nu-e-guid"])"));
    ASSERT_EQ(niciunul["erori"].Size(), 1u);
    // Only the start is compared, which leaves the host's code for a malformed id open.
    EXPECT_EQ(std::string(niciunul["erori"][0].GetString()).rfind("operatia 1: niciun element nu s-a schimbat (cod ", 0), 0u);
}

TEST_F(SectiuniVederi, VederiModelCombinatiiSiStampile) {
    EXPECT_EQ(TextJson(CitesteSectiunea("vederi_model")["vederi_model"]),
              R"({"combinatii":[{"nume":"Arhitectură","activa":true},{"nume":"Structură","activa":false}],)"
              R"("stampilele_zonelor_ascunse":false})");
    const rapidjson::Document r = Ruleaza(Setare("vederi_model", "activeaza", R"("nume":"structură")"));
    // Here the description gives the project's spelling, not the one typed.
    EXPECT_EQ(MembrulVederi(r["schimbari"][0], "descriere"), "Opțiunile de vedere a modelului → „Structură”");
    // Combinations are numbered from 1, so the second of the list is 2.
    EXPECT_EQ(Documentatia().combinatie_activa, 2);
    UndoRefaceOctetii();
    // This action changes the stamps of the current view and needs no combination name.
    const rapidjson::Document ascunse = Ruleaza(Setare("vederi_model", "modifica", R"("stampilele_zonelor_ascunse":true)"));
    EXPECT_EQ(MembrulVederi(ascunse["schimbari"][0], "descriere"), "În vederea curentă, ștampilele zonelor: ascunse");
    EXPECT_TRUE(Documentatia().stampile_ascunse);
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

TEST_F(SectiuniVederi, CerileGresiteVederiModel) {
    // The boolean must be a real one, as the text "true" counts as missing. An unknown combination
    // is answered with the names that exist, and an unknown action with those that work.
    const struct {
        std::string op, eroare;
    } cazuri[] = {
        {Setare("vederi_model", "activeaza", R"("nume":"Instalații")"),
         "nu există combinația „Instalații”; merg: Arhitectură, Structură"},
        {Setare("vederi_model", "modifica", R"("stampilele_zonelor_ascunse":"true")"),
         "la modificare dai `stampilele_zonelor_ascunse`: true / false (restul se schimbă în Archicad sau activând altă "
         "combinație)"},
        {Setare("vederi_model", "creeaza", R"("nume":"Nouă")"),
         "la vederi_model, `actiune` e activeaza sau modifica (combinațiile noi se fac în Archicad: Document > Model View "
         "> Model View Options)"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(Refuzul(caz.op), RefuzSectiuneVederi(caz.eroare)) << caz.op;
    // The options in force refused at apply: nothing changes, the block count stays even.
    casa_.gazda.ImpuneCodul(api::IdOperatie::OptiunileDeVedere, 1, api::kRefuzat);
    // The name is valid, so the proposal passes and the operation stops at the host's first answer
    // about the view options.
    const rapidjson::Document r = Ruleaza(Setare("vederi_model", "activeaza", R"("nume":"Structură")"));
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_EQ(std::string(r["erori"][0].GetString()),
              std::string("operatia 1: Archicad n-a dat vederea curentă (cod ") + kRefuzVederi + "); deschide un plan");
    // 1 is "Arhitectură", still active as at the start.
    EXPECT_EQ(Documentatia().combinatie_activa, 1);
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

}  // namespace
