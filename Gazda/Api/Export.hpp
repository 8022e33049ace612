#pragma once
// Saving the window in front or the project into a file, zooming the window, and the 3D window's camera.
#include <cstdint>
#include <vector>

#include "Api/Elemente.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Legaturi.hpp"
#include "Api/Tipuri.hpp"

// The kinds of file the host's save writes, by the host's numbers: the window in front as a picture or a PDF;
// the open project as a template (the open project then is that file, as after Save As); the model as IFC; the
// project for an older host, as a project file or as an archive that carries the library parts it uses.
inline constexpr std::int32_t APIFType_PNGFile = 16;
inline constexpr std::int32_t APIFType_PdfFile = 48;
inline constexpr std::int32_t APIFType_TemplateFile = 1;
inline constexpr std::int32_t APIFType_IfcFile = 35;
inline constexpr std::int32_t APIFType_PlanFile25 = 61;
inline constexpr std::int32_t APIFType_A_PlanFile25 = 62;
inline constexpr std::int32_t APIFType_PlanFile26 = 63;
inline constexpr std::int32_t APIFType_A_PlanFile26 = 64;
inline constexpr std::int32_t APIFType_PlanFile27 = 65;
inline constexpr std::int32_t APIFType_A_PlanFile27 = 66;

// What the host's save takes: the file's kind and where to write it.
struct API_FileSavePars {
    std::int32_t fileTypeID = 0;
    const IO::Location* file = nullptr;
};

// The options of a PDF: margins and paper size, in the host's units for them; all zero leaves the host's own.
struct API_SavePars_Pdf {
    float leftMargin = 0.0F;
    float topMargin = 0.0F;
    float rightMargin = 0.0F;
    float bottomMargin = 0.0F;
    float paperWidth = 0.0F;
    float paperHeight = 0.0F;
};

// The host's colour depth codes of a picture.
inline constexpr std::int32_t APIColorDepth_TC24 = 6;

// The options of a picture: its colour depth, then dithering, the 2D view's content (not the 3D window's),
// cropping to the drawing, and keeping the selection's highlight. The elements' highlight shows in the picture
// as it shows in the window, whatever the options: a picture without it needs the highlight cleared first.
struct API_SavePars_Picture {
    std::int32_t colorDepth = 0;
    bool dithered = false;
    bool view2D = false;
    bool crop = false;
    bool keepSelectionHighlight = false;
};

// One of the project's IFC translators as the host lists them: its handle, a host block that the caller of the
// listing releases (ElibereazaManer) when done with the list, and its name.
struct API_IFCTranslatorIdentifier {
    GSHandle innerReference = nullptr;
    GS::UniString name;
};
using API_ListaTraducatoriIfc = std::vector<API_IFCTranslatorIdentifier>;

// What parts of the model an IFC save takes: the whole model.
inline constexpr std::int32_t API_IFCEntireModel = 1;

// The options of an IFC save: compressed (the same IFC in a zip) or not, the translator (a copy of a listed
// identifier, its handle still held by the caller), the part of the model, and the elements when only a list
// of them is saved (null: none).
struct API_SavePars_Ifc {
    bool compressed = false;
    API_IFCTranslatorIdentifier translatorIdentifier;
    std::int32_t subSet = 0;
    const std::vector<API_Guid>* elementsToIfcExport = nullptr;
};

// The 3D window's projection: perspective or not, the camera and its target (plan position and height,
// metres), the azimuth and the view cone (degrees), the roll angle, the distance, and whether the target's
// height follows the camera's.
struct API_3DProjectionInfo {
    bool isPersp = false;
    double azimuth = 0.0;
    double viewCone = 0.0;
    double rollAngle = 0.0;
    double distance = 0.0;
    double cameraZ = 0.0;
    double targetZ = 0.0;
    bool isTargetHeightLinked = false;
    double cameraX = 0.0, cameraY = 0.0;
    double targetX = 0.0, targetY = 0.0;
};
