#pragma once
// What the user sees of the documentation, beside the windows of Vedere: the database made current apart
// from the window in front, the plan window's last zoom, the 3D window's camera, the saves made and the
// scripted faults of the host's save. Reset when a project opens, the saves' journal apart.
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "Api/Export.hpp"
#include "Api/Ferestre.hpp"
#include "Api/Tipuri.hpp"
#include "Simulata/Modelul3D.hpp"
#include "Simulata/JurnalMarginit.hpp"

namespace simulata {

// One save of the window in front, as it was asked for: the file's type, the options given with it, and
// whether elements were highlighted on screen at that moment (the highlight would show in the file).
struct SalvareFacuta {
    std::int32_t tip = 0;
    std::optional<API_SavePars_Pdf> pdf;
    std::optional<API_SavePars_Picture> imagine;
    bool cu_evidentiere = false;
};

// The saves the journal keeps: a test looks at the few of the command under way.
inline constexpr std::size_t kSalvariPastrate = 256;

struct StareDocumentare {
    std::optional<int> baza_aleasa;  // set by 'CDAT', the database's element store; a window change clears it
    std::optional<API_Box> zoom;     // the last box zoomed to; none: the whole drawing
    API_3DProjectionInfo camera = CameraImplicita();
    int reconstruiri_3d = 0;
    // The 3D window: shown since the project opened, and built there (a rebuild once it was shown); until then
    // the modeler hands out an empty model and no sight for an export.
    bool fereastra_3d_aratata = false;
    bool model_3d_construit = false;
    // Clouds a test gave to elements, the count of their points' requests and releases, the attribute readers
    // the host made for exports and has not freed.
    NoriAdaugati nori_adaugati;
    std::shared_ptr<ContorNori> contor_nori = std::make_shared<ContorNori>();
    int cititori_vii = 0;
    // The floor plan window's trace reference.
    API_TraceReference urmarire;
    // The host's save answers 0 but writes no file (a fault seen in the field: a full disk, a driver).
    bool salvare_fara_fisier = false;
    // The host's list of the project's IFC translators: refused with this code, or given empty (a project whose
    // translators were all deleted).
    std::optional<GSErrCode> traducatori_refuzati;
    bool fara_traducatori = false;
    // An IFC save pads its file with zeros to this many bytes (0: as written), as a large model's would be.
    std::uintmax_t marimea_ifc = 0;
    // The boxes of the section elements the host listed last, by their GUIDs: what it worked out for the view
    // then (Elemente/Vederi/ElementeInSectiune.hpp).
    std::unordered_map<GS::Guid, API_Box3D, GS::GuidHash> cutii_sectiune;
    // The saves accepted, in order, the last kSalvariPastrate of them; kept across projects.
    JurnalMarginit<SalvareFacuta> salvari{kSalvariPastrate};

    static API_3DProjectionInfo CameraImplicita() {
        API_3DProjectionInfo camera;
        camera.isPersp = true;
        camera.azimuth = 225.0;
        camera.viewCone = 60.0;
        camera.distance = 30.0;
        camera.cameraX = -15.0;
        camera.cameraY = -15.0;
        camera.cameraZ = 12.0;
        camera.targetX = 5.0;
        camera.targetY = 4.0;
        camera.targetZ = 2.0;
        camera.isTargetHeightLinked = true;
        return camera;
    }
    void Reseteaza() {
        baza_aleasa.reset();
        zoom.reset();
        cutii_sectiune.clear();
        camera = CameraImplicita();
        fereastra_3d_aratata = model_3d_construit = false;
        nori_adaugati.clear();
        urmarire = API_TraceReference{};
    }
};

}  // namespace simulata
