// "nor_puncte" in the stand-in host with the sample house and clouds given to its elements in memory: the model
// taken once the 3D window was shown and built, the clouds listed and sampled, the reading step of very large
// clouds (zero pages mapped, never written), and the refusals.
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Api/Operatii.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Comun/Json.hpp"
#include "Simulata/Modelul3D.hpp"
#include "surse/nor/CititorNori.hpp"

namespace {

using simulata::PunctNor;
using teste::Json;

GS::Guid GuidNor(const std::string& text) {
    GS::Guid guid;
    EXPECT_TRUE(guid.DinText(text));
    return guid;
}

// `numar` points of zero pages: x = y = z = 0, no colour.
simulata::NorGazda NorDeZerouri(std::uint32_t numar) {
    const std::size_t marime = std::size_t{numar} * 16;
    void* p = mmap(nullptr, marime, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    EXPECT_NE(p, MAP_FAILED);
    simulata::NorGazda nor;
    nor.numar = numar;
    nor.octeti = std::shared_ptr<const unsigned char>(static_cast<const unsigned char*>(p),
                                                      [marime](const unsigned char* q) { munmap(const_cast<unsigned char*>(q), marime); });
    return nor;
}

class NorPuncte : public ::testing::Test, public teste::Casa {
protected:
    simulata::StareDocumentare& D() { return gazda.Vederea().documentare; }
    void DaNor(const std::string& guid, simulata::NorGazda nor) { D().nori_adaugati[GuidNor(guid)].push_back(std::move(nor)); }
    void Construit() { D().fereastra_3d_aratata = D().model_3d_construit = true; }
    // A 10 x 8 x 6 m grid of points, coloured, translated by (1, 2, 0) into the model.
    simulata::NorGazda Cutie() {
        std::vector<PunctNor> puncte;
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 8; ++j)
                for (int k = 0; k <= 6; ++k)
                    puncte.push_back({static_cast<float>(i), static_cast<float>(j), static_cast<float>(k), 0x336699});
        PC::Matrix m;
        m.m[0][3] = 1.0f, m.m[1][3] = 2.0f;
        return simulata::NorDinPuncte(std::move(puncte), m);
    }
};

TEST_F(NorPuncte, PlanulInFataDaUnModelGolAsaCa3DSeArataSeRefaceSiPlanulRevine) {
    DaNor(teste::casa::kStalp, Cutie());
    rapidjson::Document r = Json(Ruleaza("nor_puncte"));
    ASSERT_EQ(r["nori"].Size(), 1u);
    const auto& n = r["nori"][0];
    EXPECT_STREQ(n["guid"].GetString(), teste::casa::kStalp.c_str());
    EXPECT_EQ(n["puncte"].GetUint64(), 693u);
    EXPECT_EQ(n["citit_unul_din"].GetUint64(), 1u);
    EXPECT_TRUE(n["culoare"].GetBool());
    EXPECT_EQ(n["etaj"].GetInt(), 0);
    EXPECT_EQ(n["cutie"]["min"][0].GetDouble(), 1.0);
    EXPECT_EQ(n["cutie"]["max"][1].GetDouble(), 10.0);
    EXPECT_EQ(n["cutie"]["max"][2].GetDouble(), 6.0);
    EXPECT_EQ(gazda.Vederea().InFata().tip, APIWind_FloorPlanID);
    EXPECT_EQ(D().reconstruiri_3d, 1);
    EXPECT_EQ(gazda.NumarApeluri(api::IdOperatie::SchimbaFereastra), 2);
    EXPECT_EQ(D().contor_nori->cereri, D().contor_nori->eliberari);
    EXPECT_EQ(D().cititori_vii, 0);
    EXPECT_NE(JurnalulNou().find("nor_puncte lista: modelul 3D, cod 0, "), std::string::npos);

    // The box put in order; a box that misses the cloud keeps its record without a box; a filter by GUID in
    // lower case.
    r = Json(Ruleaza("nor_puncte", R"({"cutie":[5,6,0,0]})"));
    EXPECT_EQ(r["nori"][0]["cutie"]["max"][0].GetDouble(), 5.0) << "a box edge is inside";
    r = Json(Ruleaza("nor_puncte", R"({"cutie":[100,100,120,120]})"));
    EXPECT_FALSE(r["nori"][0].HasMember("cutie"));
    EXPECT_FALSE(r["nori"][0]["culoare"].GetBool());
    std::string mic = teste::casa::kStalp;
    for (char& c : mic) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Json(Ruleaza("nor_puncte", R"({"nor":")" + mic + "\"}"))["nori"].Size(), 1u);
    EXPECT_EQ(Json(Ruleaza("nor_puncte", R"({"nor":"abc"})"))["nori"].Size(), 0u);
    EXPECT_EQ(Ruleaza("nor_puncte", R"({"cutie":[1,2,"a",4]})"), "eroare: `cutie` = [xmin, ymin, xmax, ymax], in metri");
}

TEST_F(NorPuncte, HistogramaFeliiSiVerticale) {
    Construit();
    DaNor(teste::casa::kStalp, Cutie());
    rapidjson::Document r = Json(Ruleaza("nor_puncte", R"({"actiune":"histograma","pas":0.002})"));
    EXPECT_EQ(r["z0"].GetDouble(), 0.0);
    EXPECT_EQ(r["pas"].GetDouble(), 0.002);
    EXPECT_EQ(r["numar"].Size(), 3001u);
    EXPECT_EQ(r["numar"][0].GetUint64(), 99u);
    // 100 m of height at 2 mm: 50,000 bins reported four to one.
    std::vector<PunctNor> inalt = {{0, 0, 0, 0}, {0, 0, 100, 0}};
    DaNor(teste::casa::kGrinda, simulata::NorDinPuncte(inalt));
    r = Json(Ruleaza("nor_puncte", R"({"actiune":"histograma","pas":0.002})"));
    EXPECT_DOUBLE_EQ(r["pas"].GetDouble(), 0.008);
    D().nori_adaugati.erase(GuidNor(teste::casa::kGrinda));

    r = Json(Ruleaza("nor_puncte", R"({"actiune":"felii","cote":[0.5,"x",2.0],"max_puncte":1000})"));
    ASSERT_EQ(r["felii"].Size(), 2u);
    EXPECT_EQ(r["felii"][0]["cota"].GetDouble(), 0.5);
    EXPECT_EQ(r["felii"][0]["n"].GetUint64(), 0u);
    EXPECT_EQ(r["felii"][1]["n"].GetUint64(), 99u);
    EXPECT_EQ(r["felii"][1]["xy"].Size(), 198u);
    EXPECT_STREQ(r["unitate"].GetString(), "mm");
    EXPECT_EQ(r["pas"].GetDouble(), 0.03);
    // Fewer cells allowed than there are: the cell size doubles until they fit.
    r = Json(Ruleaza("nor_puncte", R"({"actiune":"felii","cote":[0,1,2,3,4,5,6,0,1,2,3,4],"max_puncte":1000,"pas":0.005})"));
    std::uint64_t celule = 0;
    for (const auto& f : r["felii"].GetArray()) celule += f["n"].GetUint64();
    EXPECT_LE(celule, 1000u);
    EXPECT_GT(r["pas"].GetDouble(), 0.005);

    r = Json(Ruleaza("nor_puncte", R"({"actiune":"verticale","linii":[[1,2,11,2]],"banda":[1,-1]})"));
    EXPECT_EQ(r["banda"][0].GetDouble(), -1.0);
    ASSERT_EQ(r["verticale"].Size(), 1u);
    EXPECT_EQ(r["verticale"][0]["lungime"].GetDouble(), 10.0);
    EXPECT_EQ(r["verticale"][0]["n"].GetUint64(), 77u) << "11 along, 7 up: the line's ends and the band's edges inside";
    EXPECT_EQ(D().contor_nori->cereri, D().contor_nori->eliberari);
}

// As many cells as `max_puncte` allows are kept as they are, whether read so or thinned down to it; one more
// doubles the cell size until they fit.
TEST_F(NorPuncte, CeluleleCatMaximulNuSeRaresc) {
    Construit();
    // `numar` points 3 m apart on the slice's height, `dx` into their 3 cm cells.
    const auto grila = [](int numar, float dx) {
        std::vector<PunctNor> puncte;
        for (int i = 0; i < numar; ++i)
            puncte.push_back({3.0f * static_cast<float>(i % 40) + dx, 3.0f * static_cast<float>(i / 40) + 0.005f, 1.0f, 0});
        return puncte;
    };
    // 1000 cells, then a second point beside each: the first of them makes 1001 cells, which at 6 cm are 1000.
    std::vector<PunctNor> perechi = grila(1000, 0.005f);
    for (const PunctNor& p : grila(1000, 0.035f)) perechi.push_back(p);
    struct Caz {
        const char* caz;
        std::vector<PunctNor> puncte;
        double pas;
        bool la_maxim;  // exactly `max_puncte` cells, else fewer
    };
    const Caz cazuri[] = {
        {"1000", grila(1000, 0.005f), 0.03, true},
        {"1001", grila(1001, 0.005f), 0.03 * 128, false},
        {"1000 perechi", perechi, 0.06, true},
    };
    for (const Caz& c : cazuri) {
        D().nori_adaugati.erase(GuidNor(teste::casa::kStalp));
        DaNor(teste::casa::kStalp, simulata::NorDinPuncte(c.puncte));
        const rapidjson::Document r = Json(Ruleaza("nor_puncte", R"({"actiune":"felii","cote":[1],"max_puncte":1000})"));
        EXPECT_DOUBLE_EQ(r["pas"].GetDouble(), c.pas) << c.caz;
        const std::uint64_t celule = r["felii"][0]["n"].GetUint64();
        if (c.la_maxim) {
            EXPECT_EQ(celule, 1000u) << c.caz;
        } else {
            EXPECT_LT(celule, 1000u) << c.caz;
        }
    }
}

TEST_F(NorPuncte, NoriFoarteMariSeCitescDinDouaSauDinTrei) {
    Construit();
    DaNor(teste::casa::kStalp, NorDeZerouri(40000000));
    DaNor(teste::casa::kStalp, NorDeZerouri(40000001));
    DaNor(teste::casa::kGrinda, NorDeZerouri(80000001));
    DaNor(teste::casa::kGrinda, simulata::NorGazda{});  // no points to give: no record
    const rapidjson::Document r = Json(Ruleaza("nor_puncte"));
    ASSERT_EQ(r["nori"].Size(), 3u);
    EXPECT_EQ(r["nori"][0]["citit_unul_din"].GetUint64(), 1u);
    EXPECT_EQ(r["nori"][1]["citit_unul_din"].GetUint64(), 2u);
    EXPECT_EQ(r["nori"][2]["citit_unul_din"].GetUint64(), 3u);
    EXPECT_EQ(r["nori"][2]["puncte"].GetUint64(), 80000001u);
    EXPECT_FALSE(r["nori"][0]["culoare"].GetBool()) << "all black";
    EXPECT_EQ(D().contor_nori->cereri, 3u);
    EXPECT_EQ(D().contor_nori->eliberari, 3u);
}

TEST_F(NorPuncte, PuncteFaraNumarSiCeluleInAfaraIntervaluluiSuntSarite) {
    Construit();
    const float inf = INFINITY;
    DaNor(teste::casa::kStalp, simulata::NorDinPuncte({{inf, 0, 0, 0xFF0000}, {1e30f, 1e30f, 1e30f, 0}, {1, 1, 1, 0}}));
    rapidjson::Document r = Json(Ruleaza("nor_puncte", R"({"cutie":[-1e31,-1e31,1e31,1e31]})"));
    EXPECT_FALSE(r["nori"][0]["culoare"].GetBool()) << "the point with no number is not kept";
    r = Json(Ruleaza("nor_puncte", R"({"actiune":"felii","cote":[1]})"));
    EXPECT_EQ(r["felii"][0]["n"].GetUint64(), 1u);
    r = Json(Ruleaza("nor_puncte", R"({"actiune":"histograma"})"));
    ASSERT_EQ(r["numar"].Size(), 1u) << "the bin of 1e30 m lies beyond 64 bits";
    EXPECT_EQ(r["z0"].GetDouble(), 1.0);
}

TEST_F(NorPuncte, Refuzuri) {
    Construit();
    DaNor(teste::casa::kStalp, Cutie());
    struct Caz {
        std::string parametri, eroare;
    };
    const std::vector<Caz> cazuri = {
        {R"({"actiune":"histograma","pas":0})", "`pas` iese din intervalul permis"},
        {R"({"actiune":"histograma","pas":2})", "`pas` iese din intervalul permis"},
        {R"({"actiune":"verticale","linii":[[0,0,0.1,0]]})", "o linie are sub 20 cm"},
        {R"({"actiune":"verticale","linii":[[0,0,1]]})", "fiecare linie = [x0, y0, x1, y1], in metri"},
        {R"({"actiune":"verticale","linii":[[1e308,1e308,-1e308,-1e308]]})", "fiecare linie = [x0, y0, x1, y1], in metri"},
        {R"({"actiune":"verticale","linii":[[0,0,1,0],[-1.7e308,0,1.7e308,0]]})", "fiecare linie = [x0, y0, x1, y1], in metri"},
        {R"({"actiune":"verticale"})", "`linii` = intre 1 si 40 de linii [x0, y0, x1, y1]"},
        {R"({"actiune":"verticale","linii":[[0,0,1,0]],"banda":[-3,3]})",
         "`banda` = [de la, pina la] metri fata de linie, cel mult 5 m latime"},
        {R"({"actiune":"felii","cote":[]})", "`cote` = lista cotelor (m) la care se taie norul, intre 1 si 60"},
        {R"({"actiune":"felii","cote":[1],"max_puncte":999})", "`max_puncte` iese din intervalul permis"},
        {R"({"actiune":"x"})", "`actiune` = lista | histograma | felii | verticale"},
        {"[]", "parametri invalizi"},
    };
    for (const Caz& c : cazuri) EXPECT_EQ(Ruleaza("nor_puncte", c.parametri), "eroare: " + c.eroare) << c.parametri;
    std::string cote = "[";
    for (int i = 0; i < 61; ++i) cote += (i ? "," : "") + std::to_string(i);
    EXPECT_EQ(Ruleaza("nor_puncte", R"({"actiune":"felii","cote":)" + cote + "]}"),
              "eroare: `cote` = lista cotelor (m) la care se taie norul, intre 1 si 60");
    EXPECT_NE(JurnalulNou().find("nor_puncte x: modelul 3D, cod 0"), std::string::npos);
    // The export road refused and no 3D window to fall back on: the host's code in the message.
    D().model_3d_construit = false;
    gazda.ImpuneCodul(api::IdOperatie::SchimbaFereastra, 1, api::kRefuzat);
    EXPECT_EQ(Ruleaza("nor_puncte"), "eroare: Archicad n-a dat modelul 3D (cod -2130313215); deschide o data fereastra 3D "
                                     "(F3) si reincearca");
}

// Thinning while the points come must end with the cells one thinning at the end gives: same size, same cells,
// same sums, on two maps whose points start dense in a corner and spread later.
TEST(CeluleRarite, RaritulPeParcursDaAceleasiCeluleCaLaSfarsit) {
    surse::CeluleRarite pe_parcurs(2, 0.01, 1000), la_sfarsit(2, 0.01, UINT64_MAX);
    std::uint64_t stare = 7;
    for (int k = 0; k < 200000; ++k) {
        stare = stare * 6364136223846793005ull + 1442695040888963407ull;
        const double u = static_cast<double>(stare >> 11) / 9007199254740992.0;
        stare = stare * 6364136223846793005ull + 1442695040888963407ull;
        const double v = static_cast<double>(stare >> 11) / 9007199254740992.0;
        const double intindere = 0.5 + 20.0 * k / 200000.0;
        const double a = u * intindere - 3.0, b = v * intindere * 0.5 - 1.0;
        pe_parcurs.Adauga(k % 2, a, b, a, b);
        la_sfarsit.Adauga(k % 2, a, b, a, b);
    }
    EXPECT_LE(pe_parcurs.total, 1000u);
    la_sfarsit.maxim = 1000;
    la_sfarsit.Rareste();
    ASSERT_EQ(pe_parcurs.pas, la_sfarsit.pas);
    for (std::size_t h = 0; h < 2; ++h) {
        ASSERT_EQ(pe_parcurs.harti[h].size(), la_sfarsit.harti[h].size());
        std::uint64_t puncte = 0;
        pe_parcurs.harti[h].Fiecare([&](surse::CheieCelula cheie, const surse::Celula& c) {
            const surse::Celula& d = la_sfarsit.harti[h][cheie];
            EXPECT_EQ(c.numar, d.numar);
            EXPECT_NEAR(c.prima, d.prima, 1e-6 * (1.0 + std::abs(d.prima)));
            puncte += c.numar;
        });
        EXPECT_EQ(puncte, 100000u);
        EXPECT_EQ(pe_parcurs.harti[h].size(), la_sfarsit.harti[h].size());  // no key was missing from the other
    }
}

}  // namespace
