#pragma once
// Saving the window in front into a file, zooming it, and the 3D window's camera.
#include <cstdint>

#include "Elemente.hpp"
#include "Legaturi.hpp"
#include "Tipuri.hpp"

// The kinds of file the host's save writes, by the host's numbers.
inline constexpr std::int32_t APIFType_PNGFile = 16;
inline constexpr std::int32_t APIFType_PdfFile = 48;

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

// A box in the plan, metres.
struct API_Box {
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
};

// A box in space, metres.
struct API_Box3D {
    double xMin = 0.0, yMin = 0.0, zMin = 0.0, xMax = 0.0, yMax = 0.0, zMax = 0.0;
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
