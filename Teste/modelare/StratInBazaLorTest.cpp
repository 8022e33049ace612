// The operations that draw outside the floor plan (level marks in a section, a drawing on a layout, a title block
// on a new master) give their new elements the layer and the status asked for in the database the elements lie in,
// and the user is back on the plan afterwards. When the host gives the layer to none of them, no undo step is left
// that undoes nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Modifica.hpp"

namespace {

using teste::Cerere;

// The operation's JSON object with `strat` and `renovare` added.
std::string CuStratInBaza(const std::string& operatie, const std::string& strat) {
    return operatie.substr(0, operatie.size() - 1) + R"(,"strat":")" + strat + R"(","renovare":"existent"})";
}

const simulata::Atribut* StratulDocumentatiei(const simulata::Model& model, const std::string& nume) {
    for (const simulata::Atribut& atribut : model.atribute)
        if (atribut.tip == simulata::TipAtribut::Strat && atribut.nume.InUtf8() == nume) return &atribut;
    return nullptr;
}

const struct {
    const char* tip;
    std::string operatie;
    std::string atentie;  // the operation's own warning, with nothing about the layer after it
    bool noi;             // its reply lists its new elements; else (the title block) every element it drew counts
} kDeseneInAlteBaze[] = {
    {"cotare_vedere", R"({"tip":"cotare_vedere","vedere":{"tip":"sectiune","nume":"Secțiune longitudinală"}})", "",
     true},
    {"desen", R"({"tip":"desen","vedere":{"tip":"etaj","etaj":0},"plansa":"A.01","scara":200,"pozitie":[[150,150]]})",
     "", true},
    {"cartus",
     R"({"tip":"cartus","nume":"Master nou","valori":{"nr_inmatriculare":"J40/1","faza":"DTAC",)"
     R"("sef_proiect":"A","proiectat":"B","desenat":"C","verificat":"D"}})",
     "completate din dosar în Project Info: Nr. înmatriculare elaborator, Faza, Șef proiect, Proiectat, Desenat, "
     "Verificat",
     false},
};

TEST(StratInBazaLor, ElementeleNoiIauStratulCerut) {
    for (const auto& caz : kDeseneInAlteBaze) {
        teste::CasaDeModificat casa;
        std::set<GS::Guid> inainte;
        for (const simulata::Element& e : casa.gazda.Modelul().elemente.Toate()) inainte.insert(e.guid);
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(CuStratInBaza(caz.operatie, "Documentație nouă")));
        ASSERT_EQ(r["erori"].Size(), 0u) << caz.tip << ": " << r["erori"][0].GetString();
        const auto& schimbare = r["schimbari"][0];
        EXPECT_EQ(schimbare.HasMember("atentie") ? schimbare["atentie"].GetString() : "", caz.atentie) << caz.tip;
        const simulata::Atribut* strat = StratulDocumentatiei(casa.gazda.Modelul(), "Documentație nouă");
        ASSERT_NE(strat, nullptr) << caz.tip;
        ASSERT_EQ(schimbare.HasMember("noi"), caz.noi) << caz.tip;
        std::vector<const simulata::Element*> noi;
        if (caz.noi)
            for (const auto& guid : schimbare["noi"].GetArray()) noi.push_back(teste::Elementul(casa, guid));
        else
            for (const simulata::Element& e : casa.gazda.Modelul().elemente.Toate())
                if (!inainte.contains(e.guid)) noi.push_back(&e);
        ASSERT_FALSE(noi.empty()) << caz.tip;
        for (const simulata::Element* e : noi) {
            ASSERT_NE(e, nullptr) << caz.tip;
            EXPECT_NE(static_cast<int>(e->baza), static_cast<int>(simulata::IdBaza::Plan)) << caz.tip;
            EXPECT_EQ(e->strat, strat->index) << caz.tip << " " << e->guid.InText();
            EXPECT_EQ(e->renovare, simulata::Renovare::Existent) << caz.tip << " " << e->guid.InText();
        }
        EXPECT_EQ(casa.gazda.Vederea().BazaCurenta(), simulata::IdBaza::Plan) << caz.tip;
    }
}

// The layer exists already and the host gives it to none of the elements: the reply says so, and the step that
// would give it is not left in the Undo list, where it would take the user's next Undo for nothing.
TEST(StratInBazaLor, NiciunElementSchimbatNuLasaPasGol) {
    teste::CasaDeModificat casa;
    for (int k = 1; k <= 4; ++k) casa.gazda.ImpuneCodul(api::IdOperatie::SchimbaElementul, k, api::kRefuzat);
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(CuStratInBaza(kDeseneInAlteBaze[0].operatie, "Zone")));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const auto& schimbare = r["schimbari"][0];
    ASSERT_TRUE(schimbare.HasMember("atentie"));
    EXPECT_EQ(std::string(schimbare["atentie"].GetString()).rfind("4 din 4 elemente noi n-au primit stratul / statutul (cod ", 0), 0u)
        << schimbare["atentie"].GetString();
    const std::vector<GS::UniString> pasi = casa.gazda.NumelePasilor();
    ASSERT_FALSE(pasi.empty());
    EXPECT_EQ(pasi.back().InUtf8(), "KERVO: cote de nivel");
}

}  // namespace
