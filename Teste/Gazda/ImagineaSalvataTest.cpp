// The PNG picture the host's save writes of the window in front: the highlight painted as the window shows it,
// whatever the options, and each option of the picture changing it as the host does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Api/Apel.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelFerestre.hpp"
#include "Api/ApelSelectie.hpp"
#include "Comun/CaleLata.hpp"
#include "Comun/Imagini/ImaginePng.hpp"
#include "Comun/Mediu.hpp"
#include "Proba.hpp"
#include "Simulata/GuidNou.hpp"

namespace {

namespace fs = std::filesystem;
using teste::Rgb;

const Rgb kRosu = teste::InOcteti(1, 0, 0);

// A 4 m square slab at the origin, highlighted red and selected, seen in the 3D window from 10 m straight above,
// so that it fills the middle of the picture.
struct PlacaVazutaDeSus {
    teste::Proba proba;
    simulata::Element placa;
    fs::path dosar = teste::DosarNou("imaginea-salvata");

    PlacaVazutaDeSus() {
        simulata::Model model = simulata::ProiectNou();
        placa.tip = simulata::TipElement::Placa;
        placa.guid = simulata::GuidNou();
        placa.contur = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
        placa.grosime = 0.2;
        model.elemente.Adauga(placa);
        proba.gazda.DeschideModelul(model);
        Fereastra(APIWind_3DModelID);
        API_3DProjectionInfo camera;
        camera.isPersp = true;
        camera.viewCone = 60;
        camera.cameraZ = 10;
        EXPECT_EQ(api::SeteazaProiectia3D(&camera), NoError);
        GS::HashTable<API_Guid, API_RGBAColor> evidentiere;
        API_RGBAColor rosu;
        rosu.f_red = 1, rosu.f_alpha = 1;
        evidentiere.Add(placa.guid, rosu);
        EXPECT_EQ(api::SeteazaEvidentierea(&evidentiere, nullptr, nullptr), NoError);
        API_Neig neig;
        neig.guid = placa.guid;
        neig.neigID = API_SlabID;
        EXPECT_EQ(api::Selecteaza(&neig, 1, false), NoError);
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
