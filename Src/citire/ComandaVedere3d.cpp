/*
 * Saves the 3D window as a PNG, from the user's camera or from one computed for a compass side and
 * the building's box. The command brings the 3D window forward when another is current, changes
 * the camera, saves the picture, then puts back the camera and last the window. One error code
 * carries the outcome: a failed switch skips both the camera and the save, and the failure is
 * thrown only after the restoring steps.
 */
#include <cmath>
#include <cstdio>
#include <numbers>

#include "Api/ApelExport.hpp"
#include "Api/ApelFerestre.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Parametri.hpp"
#include "citire/ComenziPlanse.hpp"
#include "citire/CutiiCladire.hpp"
#include "citire/Marcaje.hpp"
#include "citire/Planse.hpp"
#include "citire/Vedere3d.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"

namespace citire {

namespace {

std::string DescrieCamera(const API_3DProjectionInfo& p) {
    char text[400];
    std::snprintf(text, sizeof text, "pos (%.2f; %.2f) z %.2f, tinta (%.2f; %.2f) z %.2f, azimut %.3f, dist %.2f, con %.3f",
                  p.cameraX, p.cameraY, p.cameraZ, p.targetX, p.targetY, p.targetZ, p.azimuth, p.distance, p.viewCone);
    return text;
}

}  // namespace

// Letters add up, with +Y as north and +X as east: "NE" gives n = 1, e = 1, while "NS" cancels to
// 0, 0 and is refused like a text without known letters. Only capitals count. On false `camera` is
// untouched.
bool CalculeazaCameraDinspre(const std::string& dinspre, API_3DProjectionInfo& camera) {
    int n = 0, e = 0;
    for (const char c : dinspre) {
        if (c == 'N') ++n;
        if (c == 'S') --n;
        if (c == 'E') ++e;
        if (c == 'V' || c == 'W') --e;
    }
    if (n == 0 && e == 0) return false;
    API_Box3D cutie;
    if (!AflaCutiaCladirii(cutie)) return false;
    const double lungime = std::hypot(e, n);
    const double dx = e / lungime, dy = n / lungime;
    // The plan diagonal, at least 5, sets the distances. A box of 12 by 9 gives 15, so the camera
    // stands 19.5 from the centre in plan and 10.5 above the top.
    const double d = std::max(std::hypot(cutie.xMax - cutie.xMin, cutie.yMax - cutie.yMin), 5.0);
    camera.targetX = (cutie.xMin + cutie.xMax) / 2;
    camera.targetY = (cutie.yMin + cutie.yMax) / 2;
    camera.targetZ = (cutie.zMin + cutie.zMax) / 2;
    camera.cameraX = camera.targetX + dx * 1.3 * d;
    camera.cameraY = camera.targetY + dy * 1.3 * d;
    camera.cameraZ = cutie.zMax + 0.7 * d;
    camera.distance = 1.3 * d;
    // The angle from the target towards the camera, counterclockwise from +X. atan2 can give a
    // negative one: from the south it is -90, stored as 270.
    double azimut = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    if (azimut < 0) azimut += 360.0;
    camera.azimuth = azimut;
    camera.isPersp = true;
    camera.viewCone = 50.0;
    camera.rollAngle = 0.0;
    camera.isTargetHeightLinked = false;
    return true;
}

std::string ComandaVedere3d(const std::string& parametri) {
    const auto citite = comenzi::Parametri::OriceText(parametri);
    const bool cu_marcaje = citite.Bool("cu_marcaje").value_or(false);
    const std::string dinspre = citite.Text("dinspre").value_or("");

    API_WindowInfo fereastra;
    // When the current window cannot be read, the switch to 3D is still made, but there is nothing
    // to return to afterwards.
    const bool citita = api::FereastraCurenta(&fereastra) == NoError;
    const bool era_in_3d = citita && fereastra.typeID == APIWind_3DModelID;
    GSErrCode cod = NoError;
    if (!era_in_3d) {
        API_WindowInfo trei_d;
        trei_d.typeID = APIWind_3DModelID;
        cod = api::SchimbaFereastra(&trei_d);
    }
    API_3DProjectionInfo omului;
    bool camera_schimbata = false;
    if (cod == NoError && !dinspre.empty()) {
        const GSErrCode citire = api::CitesteProiectia3D(&omului);
        // The new camera starts as a copy of the user's, so the fields the calculation leaves
        // alone keep their values, and `omului` stays intact for the restore.
        API_3DProjectionInfo noua = omului;
        bool calculata = false;
        // Stays -1 in the journal when no change of camera was tried.
        GSErrCode schimbare = -1;
        if (citire == NoError) {
            calculata = CalculeazaCameraDinspre(dinspre, noua);
            if (calculata) {
                schimbare = api::SeteazaProiectia3D(&noua);
                if (schimbare == NoError) {
                    camera_schimbata = true;
                    api::Reconstruieste3D();
                }
            }
        }
        legatura::ScrieInJurnal("planse: camera 3D dinspre " + legatura::TextDinAfara(dinspre) + ": citita " +
                                std::to_string(citire) +
                                ", calculata " + (calculata ? "1" : "0") + ", schimbata " + std::to_string(schimbare) +
                                ", persp " + (omului.isPersp ? "1" : "0"));
        legatura::ScrieInJurnal("planse: camera omului " + DescrieCamera(omului));
        legatura::ScrieInJurnal("planse: camera noua " + DescrieCamera(noua));
    }
    const platforma::TextLat nume = u"Vedere 3D.png";
    const platforma::TextLat cale = platforma::UnesteCai(PregatesteDosarulPlanselor(), nume);
    if (cod == NoError) {
        // The marks' highlight is the host's: off for the picture unless asked for, and shown again right after.
        if (!cu_marcaje) api::StergeEvidentierea();
        cod = SalveazaImaginea(cale, API_SavePars_Picture{APIColorDepth_TC24, false, false, false, cu_marcaje});
        if (!cu_marcaje) ReafiseazaMarcajele();
    }
    // Runs whether or not the save succeeded, and before the window changes back, while the 3D
    // window is still current.
    if (camera_schimbata) {
        api::SeteazaProiectia3D(&omului);
        api::Reconstruieste3D();
    }
    if (citita && !era_in_3d) api::SchimbaFereastra(&fereastra);
    // A success code is not enough: the file must also exist before the reply names it.
    if (cod != NoError || !platforma::Exista(cale))
        throw comenzi::Eroare("vederea 3D nu s-a putut salva ca imagine (cod " + std::to_string(cod) + ").");
    legatura::ScrieInJurnal("planse: vederea 3D exportata");
    legatura::AnuntaUtilizatorul("am luat vederea 3D ca imagine în dosarul Kervo-ai, la cerere");
    comenzi::Raspuns raspuns;
    raspuns.Bool("exportat", true).Bool("era_in_3d", era_in_3d).Lista("fisiere", [&](comenzi::Raspuns& fisiere) {
        ScrieFisierExportat(fisiere, "3d", nume, cale);
    });
    return raspuns.Texte("erori", {}).Gata();
}

}  // namespace citire
