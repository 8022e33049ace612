// The PNG picture the host's save writes of the window in front: the highlight painted as the window shows it,
// whatever the options, each option of the picture changing it as the host does, and what each kind of element
// draws, read back pixel by pixel from a small model. The plain picture of the build without cairo too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Api/Apel.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelFerestre.hpp"
#include "Api/ApelSelectie.hpp"
#include "Comun/CaleLata.hpp"
#include "Comun/Imagini/ImaginePng.hpp"
#include "CasaProbei.hpp"
#include "Comun/Mediu.hpp"
#include "Proba.hpp"
#include "Simulata/CampuriTipizate.hpp"
#include "Simulata/Ferestre/CutiileInPlan.hpp"
#include "Simulata/Ferestre/ScriitorPng.hpp"
#include "Simulata/GuidNou.hpp"

namespace {

namespace fs = std::filesystem;
using teste::Rgb;

const Rgb kRosu = teste::InOcteti(1, 0, 0);
const Rgb kAlb = teste::InOcteti(1, 1, 1);

simulata::Element ElementDeDesenat(simulata::TipElement tip) {
    simulata::Element e;
    e.tip = tip;
    e.guid = simulata::GuidNou();
    return e;
}

simulata::Element PlacaDeProba(std::vector<simulata::Punct> contur) {
    simulata::Element placa = ElementDeDesenat(simulata::TipElement::Placa);
    placa.contur = std::move(contur);
    placa.grosime = 0.2;
    return placa;
}

std::vector<simulata::Punct> DreptunghiInPlan(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A model opened in the host, its window in front saved as PNG pictures into a folder of the test's own.
struct ModelDesenat {
    teste::Proba proba;
    fs::path dosar = teste::DosarNou("imaginea-salvata");

    explicit ModelDesenat(const std::vector<simulata::Element>& elemente) {
        simulata::Model model = simulata::ProiectNou();
        for (const simulata::Element& e : elemente) model.elemente.Adauga(e);
        proba.gazda.DeschideModelul(model);
    }

    static void Evidentiaza(const simulata::Element& e, double r, double g, double b) {
        GS::HashTable<API_Guid, API_RGBAColor> evidentiere;
        API_RGBAColor culoare;
        culoare.f_red = r, culoare.f_green = g, culoare.f_blue = b, culoare.f_alpha = 1;
        evidentiere.Add(e.guid, culoare);
        EXPECT_EQ(api::SeteazaEvidentierea(&evidentiere, nullptr, nullptr), NoError);
    }

    static void Fereastra(API_WindowTypeID tip) {
        API_WindowInfo fereastra;
        fereastra.typeID = tip;
        ASSERT_EQ(api::SchimbaFereastra(&fereastra), NoError);
    }

    // The window in front saved as a PNG with these options; the host's code.
    GSErrCode Salveaza(const std::string& nume, const API_SavePars_Picture& optiuni) const {
        const IO::Location locatie{GS::UniString(teste::Lat(dosar / nume))};
        API_FileSavePars fisier;
        fisier.fileTypeID = APIFType_PNGFile;
        fisier.file = &locatie;
        return api::Salveaza(&fisier, nullptr, &optiuni, nullptr);
    }
    teste::ImaginePng Imaginea(const std::string& nume, const API_SavePars_Picture& optiuni) const {
        EXPECT_EQ(Salveaza(nume, optiuni), NoError);
        return teste::CitestePng(dosar / nume);
    }
};

// A 4 m square slab at the origin, highlighted red and selected, seen in the 3D window from 10 m straight above,
// so that it fills the middle of the picture.
struct PlacaVazutaDeSus : ModelDesenat {
    simulata::Element placa;

    PlacaVazutaDeSus() : PlacaVazutaDeSus(PlacaDeProba(DreptunghiInPlan(-2, -2, 2, 2))) {}
    explicit PlacaVazutaDeSus(simulata::Element p) : ModelDesenat({p}), placa(std::move(p)) {
        Fereastra(APIWind_3DModelID);
        API_3DProjectionInfo camera;
        camera.isPersp = true;
        camera.viewCone = 60;
        camera.cameraZ = 10;
        EXPECT_EQ(api::SeteazaProiectia3D(&camera), NoError);
        Evidentiaza(placa, 1, 0, 0);
        API_Neig neig;
        neig.guid = placa.guid;
        neig.neigID = API_SlabID;
        EXPECT_EQ(api::Selecteaza(&neig, 1, false), NoError);
    }
};

constexpr API_SavePars_Picture kSimpla{APIColorDepth_TC24, false, false, false, false};

// The highlight is in the picture where the element is, in the highlight's colour, until it is cleared; no option
// of the picture is needed for it, so the picture shows whether the highlight was cleared before the save.
TEST(ImagineaSalvata, EvidentiereaSeVedeInCuloareaEiPanaEStearsa) {
    PlacaVazutaDeSus p;
    const teste::ImaginePng evidentiata = p.Imaginea("evidentiata.png", kSimpla);
    ASSERT_TRUE(evidentiata.Citita());
    EXPECT_EQ(evidentiata.Centru(), kRosu);
    EXPECT_EQ(evidentiata.Pixel(5, 5), teste::InOcteti(1, 1, 1)) << "the ground around the slab";

    ASSERT_EQ(api::StergeEvidentierea(), NoError);
    const teste::ImaginePng stearsa = p.Imaginea("stearsa.png", kSimpla);
    ASSERT_TRUE(stearsa.Citita());
    EXPECT_EQ(stearsa.Centru(), teste::InOcteti(0.7, 0.7, 0.7)) << "the slab's own grey";
    EXPECT_EQ(stearsa.Cati(kRosu), 0u);
}

// Each option of the picture against the picture without options (true colour, the 3D window, whole, the
// selection left out): what the host makes of it.
TEST(ImagineaSalvata, FiecareOptiuneSchimbaImagineaCaLaGazda) {
    PlacaVazutaDeSus p;
    const teste::ImaginePng trei_d = p.Imaginea("3d.png", kSimpla);
    PlacaVazutaDeSus::Fereastra(APIWind_FloorPlanID);
    const teste::ImaginePng plan = p.Imaginea("plan.png", kSimpla);
    PlacaVazutaDeSus::Fereastra(APIWind_3DModelID);
    ASSERT_TRUE(trei_d.Citita() && plan.Citita());
    ASSERT_NE(trei_d.pixeli, plan.pixeli);

    enum class Ca { Oricare, Fereastra3D, Planul };
    struct Caz {
        const char* nume;
        API_SavePars_Picture optiuni;
        GSErrCode cod;
        bool decupata;  // cut to the drawing, smaller than the window's 1200 x 800
        Rgb centru;
        Ca pixeli;  // the same pixels as the 3D window's plain picture, or as the floor plan's
    };
    const Rgb selectie = teste::InOcteti(0.2, 0.4, 1.0);
    const Caz cazuri[] = {
        {"fara optiuni: adevarata culoare, evidentierea, nu selectia", kSimpla, NoError, false, kRosu, Ca::Fereastra3D},
        {"dithering: in adevarata culoare nu are ce amesteca", {APIColorDepth_TC24, true, false, false, false},
         NoError, false, kRosu, Ca::Fereastra3D},
        {"vederea 2D: planul din care e facuta fereastra 3D", {APIColorDepth_TC24, false, true, false, false},
         NoError, false, kRosu, Ca::Planul},
        {"decupata: doar desenul", {APIColorDepth_TC24, false, false, true, false}, NoError, true, kRosu, Ca::Oricare},
        {"selectia pastrata: placa selectata in culoarea selectiei", {APIColorDepth_TC24, false, false, false, true},
         NoError, false, selectie, Ca::Oricare},
        {"alta adancime de culoare: refuzata", {0, false, false, false, false}, api::kParametriGresiti, false, {},
         Ca::Oricare},
    };
    int numar = 0;
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const std::string nume = "caz" + std::to_string(++numar) + ".png";
        ASSERT_EQ(p.Salveaza(nume, caz.optiuni), caz.cod);
        if (caz.cod != NoError) {
            EXPECT_FALSE(fs::exists(p.dosar / nume));
            continue;
        }
        const teste::ImaginePng imagine = teste::CitestePng(p.dosar / nume);
        ASSERT_TRUE(imagine.Citita());
        EXPECT_EQ(std::pair(imagine.biti, imagine.tip_culoare), std::pair(8, 2)) << "8 bits of red, green, blue";
        EXPECT_EQ(imagine.Centru(), caz.centru);
        if (caz.decupata) {
            // About the slab's 416 pixels square, each edge of the picture touching the drawing.
            EXPECT_NEAR(imagine.latime, 416, 4);
            EXPECT_NEAR(imagine.inaltime, 416, 4);
            EXPECT_NE(imagine.Pixel(imagine.latime / 2, 0), teste::InOcteti(1, 1, 1));
            EXPECT_NE(imagine.Pixel(0, imagine.inaltime / 2), teste::InOcteti(1, 1, 1));
        } else {
            EXPECT_EQ(std::pair(imagine.latime, imagine.inaltime), std::pair(1200, 800));
        }
        if (caz.pixeli != Ca::Oricare) {
            EXPECT_EQ(imagine.pixeli, caz.pixeli == Ca::Fereastra3D ? trei_d.pixeli : plan.pixeli);
        }
    }
}

}  // namespace

namespace {

// The floor plan zoomed to 11.8 m by 7.8 m from the origin: the picture's 1180 by 780 pixels inside its 10 pixel
// margin, 100 pixels to the metre, so each point of the plan has its pixel.
struct PlanLaScara : ModelDesenat {
    teste::ImaginePng imagine;

    explicit PlanLaScara(const std::vector<simulata::Element>& elemente,
                         const std::optional<simulata::Element>& evidentiat = std::nullopt)
        : ModelDesenat(elemente) {
        if (evidentiat) Evidentiaza(*evidentiat, 1, 0, 0);
        const API_Box cutie{0, 0, 11.8, 7.8};
        EXPECT_EQ(api::Zoom(&cutie), NoError);
        imagine = Imaginea("plan.png", kSimpla);
        EXPECT_TRUE(imagine.Citita());
    }

    static int X(double x) { return static_cast<int>(std::lround(10 + 100 * x)); }
    static int Y(double y) { return static_cast<int>(std::lround(790 - 100 * y)); }
    Rgb La(double x, double y) const { return imagine.Pixel(X(x), Y(y)); }
    // Whether anything is drawn within `raza` pixels of the point.
    bool Desenat(double x, double y, int raza = 2) const {
        for (int py = Y(y) - raza; py <= Y(y) + raza; ++py)
            for (int px = X(x) - raza; px <= X(x) + raza; ++px)
                if (imagine.Pixel(px, py) != kAlb) return true;
        return false;
    }
    // How many pixels of the plan's rectangle are within `abatere` of the colour.
    std::size_t Cati(const Rgb& culoare, double x0, double y0, double x1, double y1, int abatere = 40) const {
        std::size_t n = 0;
        for (int py = Y(y1); py <= Y(y0); ++py)
            for (int px = X(x0); px <= X(x1); ++px) {
                const Rgb p = imagine.Pixel(px, py);
                bool aproape = true;
                for (std::size_t i = 0; i < p.size(); ++i) aproape = aproape && std::abs(p[i] - culoare[i]) <= abatere;
                n += aproape ? 1 : 0;
            }
        return n;
    }
};

simulata::Element PereteDeProba(simulata::Punct inceput, simulata::Punct capat) {
    simulata::Element perete = ElementDeDesenat(simulata::TipElement::Perete);
    perete.inceput = inceput, perete.capat = capat;
    perete.grosime = 0.3, perete.inaltime = 3;
    return perete;
}

// A text ends where the pen is left: a circle drawn after it starts on its own, with no line from the text to it.
TEST(DesenulPlanului, UnCercDupaUnTextNuELegatDeEl) {
    simulata::Element cota = ElementDeDesenat(simulata::TipElement::Cota);
    cota.inceput = {1, 1}, cota.capat = {5, 1};
    simulata::Element obiect = ElementDeDesenat(simulata::TipElement::Obiect);
    obiect.pozitie = {9, 6};
    const PlanLaScara plan({cota, obiect});
    ASSERT_TRUE(plan.Desenat(3, 1) && plan.Desenat(9.3, 6));
    EXPECT_EQ(plan.Cati(kAlb, 5.5, 2, 8.5, 5, 0), static_cast<std::size_t>((PlanLaScara::Y(2) - PlanLaScara::Y(5) + 1) *
                                                                           (PlanLaScara::X(8.5) - PlanLaScara::X(5.5) + 1)))
        << "nothing is drawn between the dimension's text and the circle";
}

// A highlighted zone is tinted in its highlight's colour: the slab and the wall inside it show through.
TEST(DesenulPlanului, ZonaEvidentiataLasaSaSeVadaCeEInEa) {
    simulata::Element zona = ElementDeDesenat(simulata::TipElement::Zona);
    zona.contur = DreptunghiInPlan(1, 1, 7, 6);
    const PlanLaScara plan({PlacaDeProba(DreptunghiInPlan(2, 2, 4, 4)), zona, PereteDeProba({5.5, 2}, {5.5, 5})}, zona);
    const Rgb doar_zona = plan.La(6.5, 5.5), peste_placa = plan.La(3, 3);
    EXPECT_NE(doar_zona, kAlb);
    EXPECT_GT(doar_zona[0], doar_zona[1]) << "tinted red";
    EXPECT_NE(peste_placa, doar_zona) << "the slab under the zone";
    EXPECT_EQ(plan.La(5.6, 3.5), teste::InOcteti(0.25, 0.25, 0.25)) << "the wall over the zone";
}

// A slab's hole and an open polyline's missing edge leave the ground; what they keep is drawn.
TEST(DesenulPlanului, GolulPlaciiSiPoliliniaDeschisaRamanGoale) {
    simulata::Element placa = PlacaDeProba(DreptunghiInPlan(1, 1, 5, 6));
    placa.goluri = {DreptunghiInPlan(2, 3, 4, 4)};
    simulata::Element deschisa = ElementDeDesenat(simulata::TipElement::Polilinie);
    deschisa.contur = {{6, 1}, {11, 1}, {11, 6}};
    simulata::Element inchisa = deschisa;
    inchisa.guid = simulata::GuidNou();
    inchisa.contur = {{6, 6.5}, {11, 6.5}, {11, 7.5}};
    inchisa.tipizate.Ale<simulata::CampuriPolilinie>().inchisa_pune(true);
    const PlanLaScara plan({placa, deschisa, inchisa});
    EXPECT_NE(plan.La(1.5, 1.5), kAlb) << "the slab";
    EXPECT_EQ(plan.La(3, 3.5), kAlb) << "its hole";
    EXPECT_TRUE(plan.Desenat(2, 3, 1)) << "the hole's edge";
    EXPECT_TRUE(plan.Desenat(8.5, 1) && plan.Desenat(11, 3.5));
    EXPECT_FALSE(plan.Desenat(8.5, 3.5)) << "the open polyline's closing edge";
    EXPECT_TRUE(plan.Desenat(8.5, 7)) << "the closed polyline's closing edge";
}

// A door in a wall drawn along -x: its leaf and swing lie on the wall's right (+y here), or on its left when the
// door opens to the other side; mirrored, it hangs at the gap's other end.
TEST(DesenulPlanului, UsaSeDeschideDupaDirectiaPeretelui) {
    struct Caz {
        const char* nume;
        bool latura, oglindita;
        bool sus;       // the swing above the wall's line (y > 3)
        double balama;  // the x of the leaf's hinge
    };
    const Caz cazuri[] = {
        {"spre dreapta peretelui", false, false, true, 5.5},
        {"spre stanga peretelui", true, false, false, 5.5},
        {"oglindita", false, true, true, 4.5},
    };
    const Rgb maro = teste::InOcteti(0.6, 0.35, 0.1);
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const simulata::Element perete = PereteDeProba({8, 3}, {2, 3});
        simulata::Element usa = ElementDeDesenat(simulata::TipElement::Usa);
        usa.proprietar = perete.guid, usa.distanta = 3, usa.latime = 1, usa.inaltime = 2.1;
        auto& c = usa.tipizate.Ale<simulata::CampuriGol>();
        c.latura_deschidere_pune(caz.latura);
        c.oglindit_pune(caz.oglindita);
        const PlanLaScara plan({perete, usa});
        const std::size_t sus = plan.Cati(maro, 3, 3.5, 7, 4.5), jos = plan.Cati(maro, 3, 1.5, 7, 2.5);
        EXPECT_GT(caz.sus ? sus : jos, 20u);
        EXPECT_EQ(caz.sus ? jos : sus, 0u);
        // The open leaf runs across the wall from its hinge.
        EXPECT_TRUE(plan.Desenat(caz.balama, caz.sus ? 3.8 : 2.2, 1));
    }
}

// Every point of a dimension's chain has its tick, and each segment its line.
TEST(DesenulPlanului, CotaPrinPuncteleEi) {
    simulata::Element cota = ElementDeDesenat(simulata::TipElement::Cota);
    std::vector<simulata::PunctCota> lant(3);
    lant[0].punct = simulata::Punct{1, 1};
    lant[1].punct = simulata::Punct{4, 1};
    lant[2].punct = simulata::Punct{6, 1};
    cota.tipizate.Ale<simulata::CampuriCota>().puncte = lant;
    const PlanLaScara plan({cota});
    EXPECT_TRUE(plan.Desenat(2.5, 1, 0) && plan.Desenat(5, 1, 0)) << "each segment";
    // The tick's slant at the middle point: off the dimension's line, below and left of the point.
    EXPECT_NE(plan.imagine.Pixel(PlanLaScara::X(4) - 2, PlanLaScara::Y(1) + 2), kAlb);
    EXPECT_EQ(plan.imagine.Pixel(PlanLaScara::X(4.5) - 2, PlanLaScara::Y(1) + 2), kAlb) << "no tick between points";
}

// A lamp far from the rest widens the plan's extent: its circle, highlighted red, is in the picture.
TEST(DesenulPlanului, LampaDeparteIntraInPlan) {
    simulata::Element lampa = ElementDeDesenat(simulata::TipElement::Lampa);
    lampa.pozitie = {12, 8};
    ModelDesenat departe({PereteDeProba({0, 0}, {1, 0}), lampa});
    ModelDesenat::Evidentiaza(lampa, 1, 0, 0);
    const teste::ImaginePng imagine = departe.Imaginea("lampa.png", kSimpla);
    ASSERT_TRUE(imagine.Citita());
    const auto rosii = std::count_if(imagine.pixeli.begin(), imagine.pixeli.end(),
                                     [](const Rgb& p) { return p[0] - p[1] > 100 && p[1] == p[2]; });
    EXPECT_GT(rosii, 20);
}

// The 3D picture keeps a margin free on every side, even when the camera sees more than fits.
TEST(DesenulPlanului, Imaginea3DAreMargine) {
    PlacaVazutaDeSus p(PlacaDeProba(DreptunghiInPlan(-20, -20, 20, 20)));
    ASSERT_EQ(api::StergeEvidentierea(), NoError);
    const teste::ImaginePng imagine = p.Imaginea("3d-mare.png", kSimpla);
    ASSERT_TRUE(imagine.Citita());
    EXPECT_NE(imagine.Centru(), kAlb);
    constexpr int kMargine = 30;
    for (int y = 0; y < imagine.inaltime; ++y) {
        for (int x = 0; x < imagine.latime; ++x) {
            if (x < kMargine || y < kMargine || x >= imagine.latime - kMargine || y >= imagine.inaltime - kMargine) {
                ASSERT_EQ(imagine.Pixel(x, y), kAlb) << x << ", " << y;
            }
        }
    }
}

// The picture of the build without cairo: a PNG of the window's size, decoded apart from its writer, white but
// for each element's box outlined.
TEST(DesenulPlanului, ImagineaFaraCairoArataCutiile) {
    simulata::Model model = simulata::ProiectNou();
    model.elemente.Adauga(PlacaDeProba(DreptunghiInPlan(0, 0, 4, 2)));
    const simulata::Vedere vedere;
    const std::vector<std::uint8_t> pixeli = simulata::CutiileInPlan(model, vedere, 1200, 800);
    const fs::path cale = teste::DosarNou("imagine-fara-cairo") / "cutii.png";
    std::ofstream(cale, std::ios::binary) << simulata::PngRgb(1200, 800, pixeli);
    const teste::ImaginePng imagine = teste::CitestePng(cale);
    ASSERT_TRUE(imagine.Citita());
    EXPECT_EQ(std::tuple(imagine.latime, imagine.inaltime, imagine.biti, imagine.tip_culoare),
              std::tuple(1200, 800, 8, 2));
    // The 4 m by 2 m box fills the width less a margin of 40 pixels: 280 pixels to the metre, centred.
    EXPECT_EQ(imagine.Pixel(0, 0), kAlb);
    EXPECT_EQ(imagine.Centru(), kAlb) << "outlined, not filled";
    const Rgb contur = teste::InOcteti(0.2, 0.2, 0.2);
    EXPECT_EQ(imagine.Pixel(40, 400), contur);
    EXPECT_EQ(imagine.Pixel(1160, 400), contur);
    EXPECT_EQ(imagine.Pixel(600, 120), contur);
    EXPECT_EQ(imagine.Pixel(600, 680), contur);
    EXPECT_EQ(imagine.Cati(contur), std::size_t{2 * 1121 + 2 * 559});
}

// A section's window shows the building its line sees, each element as its box on the view's plane and the ones
// the line cuts filled; the same drawing stands in a layout's drawing of the section.
TEST(ImagineaSalvata, SectiuneaArataCladirea) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    const simulata::BazaDocumentatie* sectiune = nullptr;
    for (const simulata::BazaDocumentatie& baza : proba.gazda.Modelul().documentatie.baze)
        if (baza.tip == APIWind_SectionID && baza.nume.InUtf8() == "Secțiune longitudinală") sectiune = &baza;
    ASSERT_NE(sectiune, nullptr);
    API_WindowInfo fereastra;
    fereastra.typeID = APIWind_SectionID;
    fereastra.databaseUnId = sectiune->guid;
    ASSERT_EQ(api::SchimbaFereastra(&fereastra), NoError);
    const fs::path dosar = teste::DosarNou("sectiunea-salvata");
    const IO::Location locatie{GS::UniString(teste::Lat(dosar / "s.png"))};
    API_FileSavePars fisier;
    fisier.fileTypeID = APIFType_PNGFile;
    fisier.file = &locatie;
    API_SavePars_Picture optiuni = kSimpla;
    ASSERT_EQ(api::Salveaza(&fisier, nullptr, &optiuni, nullptr), NoError);
    const teste::ImaginePng imagine = teste::CitestePng(dosar / "s.png");
    ASSERT_TRUE(imagine.Citita());
    // The cut walls and slabs in grey, and many outlines in black.
    EXPECT_GT(imagine.Cati(teste::InOcteti(0.75, 0.75, 0.75), 2), 1000u);
    EXPECT_GT(imagine.Cati(teste::InOcteti(0, 0, 0), 40), 2000u);
}

}  // namespace
