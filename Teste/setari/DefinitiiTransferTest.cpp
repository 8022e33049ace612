// The fill and line-type definitions of a transfer file: written from a drawing's project and built again in
// another that lacks them, the same when written once more; the definitions that do not hold together are never
// built.
#include <gtest/gtest.h>

#include <string>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>

#include "CasaCuPas.hpp"
#include "Generator/Desen2D.hpp"
#include "json/ScriitorJson.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/transfer/DefinitiiTransfer.hpp"

namespace {

using Casa = teste::CasaCuPas;

// Reads whatever project is open in the host, so the same call gives the drawing's text or the
// house's, depending on the last DeschideModelul.
std::string Definitiile() {
    rapidjson::StringBuffer tampon;
    comenzi::ScriitorRaspuns scriitor(tampon);
    setari::ScrieDefinitiile(scriitor);
    return tampon.GetString();
}

// The entry of that name in `lista` of the text, compact.
std::string Intrarea(const std::string& definitii, const char* lista, const char* nume) {
    // Parsing and writing again through one writer gives both sides of a comparison the same
    // layout. A name not found gives the text null; `lista` must be a member of the text.
    rapidjson::Document d;
    d.Parse(definitii.c_str());
    const rapidjson::Value* gasita = setari::GasesteDefinitia(d[lista], nume);
    if (gasita == nullptr) return "null";
    rapidjson::StringBuffer tampon;
    comenzi::Scriitor scriitor(tampon);
    gasita->Accept(scriitor);
    return tampon.GetString();
}

TEST(DefinitiiTransfer, ScriseSiConstruiteLaFelInAltProiect) {
    Casa casa;
    // Copied before the drawing replaces it, so that the same house can be opened again below.
    const simulata::Model casa_pln = casa.gazda.Modelul();
    casa.gazda.DeschideModelul(generator::Desen2D(12));
    const std::string scrise = Definitiile();
    rapidjson::Document d;
    ASSERT_FALSE(d.Parse(scrise.c_str()).HasParseError()) << scrise;
    ASSERT_EQ(d["hasuri"].Size(), 2u) << "Beton and Pietriș; the solid Plin is not written";
    EXPECT_EQ(d["linii"].Size(), 2u);
    EXPECT_EQ(Intrarea(scrise, "linii", "Linie plină"), R"({"nume":"Linie plină","plina":true})");
    EXPECT_NE(Intrarea(scrise, "hasuri", "Beton").find(R"("tip":"vector")"), std::string::npos);
    EXPECT_NE(Intrarea(scrise, "hasuri", "Pietriș").find(R"("inele":[0,3])"), std::string::npos) << scrise;

    // The house has none of them: each is built from its definition and written back the same.
    casa.gazda.DeschideModelul(casa_pln);
    API_AttributeIndex index = 0;
    const rapidjson::Value& hasuri = d["hasuri"];
    const rapidjson::Value& linii = d["linii"];
    // Each flag starts at the opposite of what is expected, so a builder call that did not run
    // would fail the checks.
    bool beton_2 = true, pietris = false, linie = false;
    // The body returns NoError whatever the builders say: the definition that is not found must
    // not undo the two that are built.
    ASSERT_EQ(casa.InPas([&] {
        beton_2 = setari::ConstruiesteHasura(hasuri, "Beton 2", index);
        pietris = setari::ConstruiesteHasura(hasuri, "Pietriș", index);
        linie = setari::ConstruiesteTipulDeLinie(linii, "Linie punct-linie", index);
        return NoError;
    }), NoError);
    EXPECT_FALSE(beton_2) << "no definition of that name";
    EXPECT_TRUE(pietris);
    EXPECT_TRUE(linie);
    // Entries are compared by name, not the whole texts, because the house gets only some of the
    // drawing's definitions.
    const std::string refacute = Definitiile();
    EXPECT_EQ(Intrarea(refacute, "hasuri", "Pietriș"), Intrarea(scrise, "hasuri", "Pietriș"));
    EXPECT_EQ(Intrarea(refacute, "linii", "Linie punct-linie"), Intrarea(scrise, "linii", "Linie punct-linie"));
    EXPECT_EQ(casa.gazda.BlocuriNeeliberate(), 0u);
}

TEST(DefinitiiTransfer, CeleCareNuTinLaOlaltaNuSeConstruiesc) {
    Casa c;
    // With c1 (1,0) and c2 (2,0) the cell's area is 1*0 - 0*2 = 0, so it is refused; a ring ending
    // at 2 has only one vertex to draw on; dashes of 0 add up to no period. A line type may not be
    // solid and dashed at once, nor neither. The last row shows that the first entry of a name
    // decides: the second one's dashes are all 0 and would be refused.
    const struct {
        const char* nume;
        const char* definitii;
        bool hasura;
        bool construita;
    } cazuri[] = {
        {"simbol fara tip", R"([{"nume":"S","c1":[1,0],"c2":[0,1],"puncte":[],"segmente":[],"arce":[],"suprafete":[],)"
                            R"("virfuri":[],"inele":[],"arce_inele":[]}])", true, true},
        {"x 0", R"([{"nume":"S","x":0,"tip":"vector","linii":[[1,0,0,0,0,0,0]],"lungimi":[]}])", true, false},
        {"linia trece de lungimi", R"([{"nume":"S","tip":"vector","linii":[[1,0,0,0,0,2,1]],"lungimi":[0.1,0.2]}])",
         true, false},
        {"celula plata", R"([{"nume":"S","c1":[1,0],"c2":[2,0],"puncte":[],"segmente":[],"arce":[],"suprafete":[],)"
                         R"("virfuri":[],"inele":[],"arce_inele":[]}])", true, false},
        {"capat de inel dincolo de varfuri",
         R"([{"nume":"S","c1":[1,0],"c2":[0,1],"puncte":[],"segmente":[],"arce":[],"suprafete":[[1,1,0]],)"
         R"("virfuri":[[0,0]],"inele":[2],"arce_inele":[]}])", true, false},
        {"liniute toate 0", R"([{"nume":"S","liniute":[[0,0],[0,0]]}])", false, false},
        {"plina", R"([{"nume":"S","plina":true,"liniute":[[1,1]]}])", false, false},
        {"fara liniute", R"([{"nume":"S"}])", false, false},
        {"prima de acelasi nume", R"([{"nume":"S","liniute":[[2,1],[0.5,1]]},{"nume":"S","liniute":[[0,0]]}])", false,
         true},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        rapidjson::Document d;
        d.Parse(caz.definitii);
        API_AttributeIndex index = 0;
        bool construita = false;
        ASSERT_EQ(c.InPas([&] {
            construita = caz.hasura ? setari::ConstruiesteHasura(d, "S", index)
                                    : setari::ConstruiesteTipulDeLinie(d, "S", index);
            return NoError;
        }), NoError);
        EXPECT_EQ(construita, caz.construita);
        API_Attribute gasit;
        // Looking the name up must agree with the builder's answer: a refusal leaves no attribute
        // named S behind.
        EXPECT_EQ(setari::GasesteAtributul(caz.hasura ? API_FilltypeID : API_LinetypeID, "S", gasit), caz.construita);
        if (construita && !caz.hasura) {
            // 2 + 1 + 0.5 + 1 = 4.5, from the first of the two entries named S.
            EXPECT_DOUBLE_EQ(gasit.linetype.period, 4.5) << "the dashes' sum";
        }
        if (construita && caz.hasura) {
            EXPECT_EQ(gasit.filltype.subType, 1) << "a symbol fill";
        }
        // The next case asks for the name S again, so a built attribute is taken back first; a
        // refused one made nothing.
        if (construita) c.gazda.Anuleaza();
    }
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
}

}  // namespace
