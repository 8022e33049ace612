// A story's name, given or renamed on every road that names one, held to the rules of an attribute's name: no other
// white space between its words, no code point that is no letter of any name, no look-alike of another story's
// name; the same name exactly, and a story's own name in another spelling, stay allowed.
#include <gtest/gtest.h>

#include <string>

#include "FixturaSetari.hpp"
#include "Comun/Json.hpp"
#include "modelare/Modifica.hpp"

namespace {

class NumeleEtajelor : public teste::FixturaSetari {};

// The house: story 0 „Parter”, story 1 „Etaj 1”. Each road names a new story, or renames story 1.
TEST_F(NumeleEtajelor, CaNumeleAtributelorPeFiecareDrum) {
    const struct {
        const char* drum;
        std::string (*cerere)(const std::string& nume);
        bool redenumeste;  // story 1 is the one named
    } drumuri[] = {
        {"sectiunea, etaj nou",
         [](const std::string& n) { return R"({"tip":"setare","sectiune":"etaje","actiune":"nou","nume":")" + n + "\"}"; },
         false},
        {"sectiunea, redenumire",
         [](const std::string& n) {
             return R"({"tip":"setare","sectiune":"etaje","actiune":"modifica","index":1,"nume":")" + n + "\"}";
         },
         true},
        {"etaj_nou", [](const std::string& n) { return R"({"tip":"etaj_nou","inaltime":3,"nume":")" + n + "\"}"; }, false},
        {"etaj", [](const std::string& n) { return R"({"tip":"etaj","index":1,"nume":")" + n + "\"}"; }, true},
    };
    const std::string spatiu = "`nume` are între cuvinte alt spațiu decât unul obișnuit: ⟨U+00A0⟩";
    const std::string parter = "`nume` seamănă cu numele etajului 0 „Parter”: dă-l exact, sau alt nume";
    const struct {
        std::string nume;
        std::string refuz_nou;          // "" when a new story takes it
        std::string refuz_redenumire;   // "" when story 1 takes it
    } nume[] = {
        {"Etaj\\u00A01", spatiu, spatiu},
        {"Pa\\u00A0rter", spatiu, spatiu},
        {"Pod\\uE000", "`nume` are un caracter de formatare, de uz privat sau nealocat: ⟨U+E000⟩",
         "`nume` are un caracter de formatare, de uz privat sau nealocat: ⟨U+E000⟩"},
        {"Pa\\u202Erter", "`nume` are caractere de control sau de direcție",
         "`nume` are caractere de control sau de direcție"},
        {"PARTER", parter, parter},
        {"Parter\\u0306", "", ""},  // a mark on its last letter: another name, seen apart
        {"Parter", "", ""},         // another story's name exactly, which the host allows
        {"ETAJ 1", "`nume` seamănă cu numele etajului 1 „Etaj 1”: dă-l exact, sau alt nume", ""},
        {"Etaj 1", "", ""},
    };
    const simulata::Model casa = casa_.gazda.Modelul();
    for (const auto& drum : drumuri)
        for (const auto& n : nume) {
            const std::string cerere = drum.cerere(n.nume);
            SCOPED_TRACE(cerere);
            const std::string& refuz = drum.redenumeste ? n.refuz_redenumire : n.refuz_nou;
            const std::string raspuns = Refuzul(cerere);
            if (!refuz.empty()) {
                EXPECT_EQ(raspuns, "eroare: operatia 1: " + refuz + "; nu s-a modificat nimic");
                EXPECT_EQ(casa_.gazda.Modelul(), casa);
                continue;
            }
            const rapidjson::Document r = teste::Json(raspuns);
            ASSERT_TRUE(r.IsObject() && r.HasMember("modificat") && r["modificat"].GetBool()) << raspuns;
            EXPECT_EQ(casa_.gazda.Modelul().etaje.size(), casa.etaje.size() + (drum.redenumeste ? 0 : 1));
            casa_.gazda.DeschideModelul(casa);
        }
}

// A request that makes a story and then another of a look-alike name: the second is checked against the stories as
// the first left them.
TEST_F(NumeleEtajelor, AlDoileaDinAceeasiCerereVedePrimul) {
    const simulata::Model casa = casa_.gazda.Modelul();
    for (const std::string& tip : {std::string(R"("tip":"etaj_nou","inaltime":3)"),
                                   std::string(R"("tip":"setare","sectiune":"etaje","actiune":"nou")")}) {
        SCOPED_TRACE(tip);
        const std::string raspuns =
            Refuzul("{" + tip + R"(,"nume":"Pod"},{)" + tip + R"(,"nume":"POD"})");
        EXPECT_NE(raspuns.find("`nume` seamănă cu numele etajului 2 „Pod”"), std::string::npos) << raspuns;
        int poduri = 0;
        for (const simulata::Etaj& e : casa_.gazda.Modelul().etaje) poduri += e.nume.InUtf8() == "POD";
        EXPECT_EQ(poduri, 0);
        casa_.gazda.DeschideModelul(casa);
    }
}

}  // namespace
