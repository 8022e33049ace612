// One attribute type read from another project file: the records, named in 8 bits, with their definition data in
// blocks the caller releases; a new attribute made from one; the files and types the host refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Api/ApelAtribute.hpp"
#include "CasaProbei.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Mediu.hpp"
#include "Proba.hpp"

namespace {

// Builds the host's location type from a filesystem path, going through teste::Lat for the wide
// text.
IO::Location Locul(const std::filesystem::path& cale) { return {GS::UniString(teste::Lat(cale))}; }

TEST(AtributeDinFisier, HasurileSablonuluiCuModelulLor) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    const IO::Location birou = Locul(teste::Proiecte() / "birou.tpl");
    API_AtributeDinFisier hasuri;
    ASSERT_EQ(api::AtributeleDinFisier(&birou, API_FilltypeID, &hasuri), NoError);
    ASSERT_EQ(hasuri.size(), 3u);
    // Records are addressed from 0 here while attribute indices start at 1, so position 1 holds
    // the fill with index 2.
    EXPECT_STREQ(hasuri[1].first.header.name, "Pietriș");
    EXPECT_EQ(hasuri[1].first.header.index, 2);
    EXPECT_EQ(hasuri[1].first.header.uniStringNamePtr, nullptr);
    EXPECT_EQ(hasuri[1].first.filltype.subType, 1);
    ASSERT_EQ(hasuri[1].first.filltype.hotNum, 2);
    ASSERT_NE(hasuri[1].second.sfill_HotSpots, nullptr) << "the pattern comes with it";
    EXPECT_EQ(reinterpret_cast<const API_Coord*>(*hasuri[1].second.sfill_HotSpots)[1], (API_Coord{0.3, 0.25}));
    // The sum is 2 for Beton, 5 for Pietriș and 1 for OSB. All of them stay counted until the
    // release loop at the end of the test.
    EXPECT_EQ(proba.gazda.BlocuriNeeliberate(), 8u) << "Beton's lines and lengths, Pietriș's five parts, OSB's lines";

    // Made in the open project from the record as it came, its name the record's own.
    API_Attribute pietris = hasuri[1].first;
    // Index and GUID still belong to the other file; clearing them leaves the host to assign its
    // own, and the new index is read back from the header below.
    pietris.header.index = 0;
    pietris.header.guid = GS::Guid();
    // Creation runs inside an undoable step, with the definition blocks passed exactly as the host
    // handed them out.
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaAtributulCuDefinitii(&pietris, &hasuri[1].second); }), NoError);
    const simulata::Atribut* facut = simulata::CautaAtributul(proba.gazda.Modelul(), simulata::TipAtribut::Hasura,
                                                              pietris.header.index);
    ASSERT_NE(facut, nullptr);
    EXPECT_EQ(facut->nume.InUtf8(), "Pietriș");
    const auto& tipar = facut->tipizate.Ale<simulata::atribute::CampuriTipHasura>();
    // These values come from the open project's model, not from the record, so they show that the
    // hot spots, areas, contour ends and vectors were really carried over.
    EXPECT_EQ(tipar.puncte_citit(), (simulata::Puncte{{0.1, 0.1}, {0.3, 0.25}}));
    EXPECT_EQ(tipar.suprafete_citit(), (simulata::Intregi{4, 1, 0}));
    EXPECT_EQ(tipar.inele_citit(), (simulata::Intregi{0, 3}));
    EXPECT_EQ(tipar.c1_citit(), (simulata::Punct{0.4, 0.0}));

    // Data the counts do not fit are refused: a line whose dash parts run past the lengths, an area's contour end
    // past its vertices.
    API_Attribute beton = hasuri[0].first;
    beton.header.index = 0;
    std::strcpy(beton.header.name, "Beton 2");
    // The handle is dereferenced once to reach the block, so this changes the host's own memory in
    // place. The blocks are damaged only now, after the good copy has been made from them.
    reinterpret_cast<API_FillLine*>(*hasuri[0].second.fill_lineItems)[0].lPartNumb = 3;
    // A full copy of the model, compared by value after both refusals to show that neither left a
    // partial attribute behind.
    const simulata::Model inainte = proba.gazda.Modelul();
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaAtributulCuDefinitii(&beton, &hasuri[0].second); }),
              api::kParametriGresiti);
    std::strcpy(pietris.header.name, "Pietriș 2");
    // The second contour end was 3, as the copy made above shows; 5 points past the last vertex.
    reinterpret_cast<std::int32_t*>(*hasuri[1].second.sfill_SolidEnds)[1] = 5;
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaAtributulCuDefinitii(&pietris, &hasuri[1].second); }),
              api::kParametriGresiti);
    EXPECT_EQ(proba.gazda.Modelul(), inainte);
    // The lists were altered but the handles were not, so every record's blocks can still be
    // released, and the count must return to 0.
    for (auto& [atribut, definitii] : hasuri) ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&definitii), NoError);
    EXPECT_EQ(proba.gazda.BlocuriNeeliberate(), 0u);
}

TEST(AtributeDinFisier, FisiereSiTipuriRefuzate) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    const auto dosar = teste::DosarNou("atribute-din-fisier");
    teste::Scrie(dosar / "text.pln", "nu e un proiect");
    std::string nou = teste::ContinutulFisierului(teste::Proiecte() / "birou.tpl");
    // The last closing brace ends the outermost object, so the key is added at its top level: a
    // file ending in "}" now ends in , "archicad": 29}. The rest of the template stays valid,
    // which leaves the version as the reason for refusal.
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
        // Starts with one entry, so finding it empty afterwards proves that a refused call clears
        // the caller's list instead of leaving old records in it.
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
    // The same list is reused after the refusal, and the single zone category read shows that the
    // block applies to line types alone.
    ASSERT_EQ(api::AtributeleDinFisier(&birou, API_ZoneCatID, &atribute), NoError);
    ASSERT_EQ(atribute.size(), 1u);
    EXPECT_STREQ(atribute[0].first.header.name, "Tehnic");
    // Released even though no definition data was looked at; the final count of 0 covers the
    // refused reads as well.
    ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&atribute[0].second), NoError);
    EXPECT_EQ(proba.gazda.BlocuriNeeliberate(), 0u);
}

}  // namespace
