// The change command end to end: the service asks, the user consents in the host (or in the chat), the batch is
// one undo step of the host, and Undo gives the project back as it was.
#include <gtest/gtest.h>

#include <rapidjson/document.h>


#include "Comun/Json.hpp"
#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "text/Text.hpp"

namespace {

using Conexiune = teste::LegaturaDeProba;

const std::string kUsa = "F1DC612F-D9E4-5670-BD93-0AEC8DAA8C5C";
const std::string kTrei = R"({"operatii":[{"tip":"perete","x1":0,"y1":-3,"x2":5,"y2":-3,"grosime":0.25},)"
                          R"({"tip":"perete","x1":5,"y1":-3,"x2":5,"y2":-6},{"tip":"sterge","guid":")" +
                          kUsa + R"("}]})";

using teste::Json;

using Modifica = Conexiune;

TEST_F(Modifica, AcordatInArchicadSeFaceIntrUnPasSiUndoIlDesface) {
    Porneste();
    DeschideProiectul(CaleaCasei());
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string inainte = ProiectulSalvat("kervo-inainte.pln");

    // Refused: nothing changes.
    gazda->AdaugaRaspunsLaAlerta(1);
    EXPECT_EQ(Raspunsul("modifica", kTrei), R"({"modificat":false,"motiv":"omul a refuzat in Archicad"})");
    EXPECT_TRUE(gazda->NumelePasilor().empty());

    // Accepted, with the service's call delivered twice: the dialog runs the host's queued calls as a modal
    // loop does, so the second delivery comes while the command waits for the user, and is not run again.
    gazda->BuclaInAlerte(true);
    gazda->AdaugaRaspunsLaAlerta(2);
    gazda->UrmatorulApelDinBucla(simulata::Livrare::Dubla);
    const rapidjson::Document raspuns = Json(Raspunsul("modifica", kTrei));
    ASSERT_TRUE(raspuns.IsObject());
    EXPECT_TRUE(raspuns["modificat"].GetBool());
    EXPECT_EQ(raspuns["facute"].GetInt(), 3);
    EXPECT_STREQ(raspuns["acord"].GetString(), "dialog");
    EXPECT_EQ(raspuns["erori"].Size(), 0u);
    const auto& schimbari = raspuns["schimbari"];
    ASSERT_EQ(schimbari.Size(), 3u);
    for (rapidjson::SizeType i = 0; i < 2; ++i) {
        API_Guid guid;
        ASSERT_TRUE(guid.DinText(schimbari[i]["guid"].GetString()));
        ASSERT_NE(gazda->Modelul().elemente.Gaseste(guid), nullptr);
        EXPECT_NE(gazda->Vederea().evidentiere.GetPtr(guid), nullptr) << "the new walls are marked";
    }
    EXPECT_EQ(gazda->Modelul().elemente.Gaseste([] { API_Guid g; g.DinText(kUsa); return g; }()), nullptr);
    ASSERT_EQ(gazda->NumelePasilor().size(), 1u);
    EXPECT_EQ(gazda->NumelePasilor()[0].InUtf8(), "KERVO: 3 modificări");

    ASSERT_TRUE(gazda->Anuleaza());
    EXPECT_EQ(ProiectulSalvat("kervo-dupa.pln"), inainte);
}

}  // namespace
