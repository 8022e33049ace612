// One attribute type read from another project file: the records, named in 8 bits, with their definition data in
// blocks the caller releases; a new attribute made from one; the files and types the host refuses.
#include <gtest/gtest.h>

#include <string>

#include "Api/ApelAtribute.hpp"
#include "CasaProbei.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Mediu.hpp"
#include "Proba.hpp"

namespace {

IO::Location Locul(const std::filesystem::path& cale) { return {GS::UniString(teste::Lat(cale))}; }

TEST(AtributeDinFisier, HasurileSablonuluiCuModelulLor) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    const IO::Location birou = Locul(teste::Proiecte() / "birou.tpl");
    API_AtributeDinFisier hasuri;
    ASSERT_EQ(api::AtributeleDinFisier(&birou, API_FilltypeID, &hasuri), NoError);
    ASSERT_EQ(hasuri.size(), 3u);
    EXPECT_STREQ(hasuri[1].first.header.name, "Pietriș");
    EXPECT_EQ(hasuri[1].first.header.index, 2);
    EXPECT_EQ(hasuri[1].first.header.uniStringNamePtr, nullptr);
    ASSERT_NE(hasuri[1].second.fill_pattern, nullptr) << "the pattern comes with it";
    EXPECT_EQ(proba.gazda.BlocuriNeeliberate(), 3u);

    // Made in the open project from the record as it came, its name the record's own.
    API_Attribute pietris = hasuri[1].first;
    pietris.header.index = 0;
    pietris.header.guid = GS::Guid();
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaAtributulCuDefinitii(&pietris, &hasuri[1].second); }), NoError);
    const simulata::Atribut* facut = simulata::CautaAtributul(proba.gazda.Modelul(), simulata::TipAtribut::Hasura,
                                                              pietris.header.index);
    ASSERT_NE(facut, nullptr);
    EXPECT_EQ(facut->nume.InUtf8(), "Pietriș");
    EXPECT_EQ(facut->campuri, R"({"model":{"puncte":12,"pas_mm":2.0}})");
    for (auto& [atribut, definitii] : hasuri) ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&definitii), NoError);
    EXPECT_EQ(proba.gazda.BlocuriNeeliberate(), 0u);
}

TEST(AtributeDinFisier, FisiereSiTipuriRefuzate) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    const auto dosar = teste::DosarNou("atribute-din-fisier");
    teste::Scrie(dosar / "text.pln", "nu e un proiect");
    std::string nou = teste::ContinutulFisierului(teste::Proiecte() / "birou.tpl");
    nou.insert(nou.rfind('}'), R"(, "archicad": 29)");
    teste::Scrie(dosar / "nou.tpl", nou);
    const struct {
        std::filesystem::path cale;
        GSErrCode cod;
    } cazuri[] = {
        {dosar / "lipsa.pln", api::kIdGresit},
        {dosar / "text.pln", api::kIdGresit},
        {dosar / "nou.tpl", api::kVersiuneNoua},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.cale.string());
        const IO::Location loc = Locul(caz.cale);
        API_AtributeDinFisier atribute(1);
        EXPECT_EQ(api::AtributeleDinFisier(&loc, API_FilltypeID, &atribute), caz.cod);
        EXPECT_TRUE(atribute.empty());
    }
    // A type the host is set to refuse; the others still read.
    proba.gazda.RefuzaAtributeleDinFisier(API_LinetypeID, true);
    const IO::Location birou = Locul(teste::Proiecte() / "birou.tpl");
    API_AtributeDinFisier atribute;
    EXPECT_EQ(api::AtributeleDinFisier(&birou, API_LinetypeID, &atribute), api::kRefuzat);
    EXPECT_TRUE(atribute.empty());
    ASSERT_EQ(api::AtributeleDinFisier(&birou, API_ZoneCatID, &atribute), NoError);
    ASSERT_EQ(atribute.size(), 1u);
    EXPECT_STREQ(atribute[0].first.header.name, "Tehnic");
    ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&atribute[0].second), NoError);
    EXPECT_EQ(proba.gazda.BlocuriNeeliberate(), 0u);
}

}  // namespace
