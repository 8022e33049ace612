// Saving the window in front, zoom, the 3D camera and the elements' boxes in space.
#include <algorithm>
#include <cmath>

#include "Simulata/Desenare.hpp"
#include "Simulata/Fisiere.hpp"
#include "Simulata/OperatiiExport.hpp"

namespace simulata {

namespace {

// Needed ahead of range tests, because comparisons with NaN are false and a test such as xMax <=
// xMin would let it through.
bool Finit(std::initializer_list<double> numere) {
    return std::all_of(numere.begin(), numere.end(), [](double x) { return std::isfinite(x); });
}

}  // namespace

GSErrCode OperatiiExport::Salveaza(API_Token, const API_FileSavePars* fisier, const API_SavePars_Pdf* pdf,
                                   const API_SavePars_Picture* imagine) {
    if (fisier == nullptr || fisier->file == nullptr || fisier->file->cale.IsEmpty()) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const bool e_pdf = fisier->fileTypeID == APIFType_PdfFile;
    // Each format needs its own settings: a PDF needs `pdf`, a PNG needs `imagine`, and another
    // file type is refused. The settings of the format not asked for are ignored.
    if (e_pdf ? pdf == nullptr : (fisier->fileTypeID != APIFType_PNGFile || imagine == nullptr))
        return api::kParametriGresiti;
    // Reports success with nothing written. It stands after the checks, so a wrong call still
    // fails in this mode.
    if (vedere.documentare.salvare_fara_fisier) return NoError;
    const auto cale = CaleNativa(fisier->file->cale.Unitati());
    const bool scris = e_pdf ? DeseneazaPdf(cale, proiect.Modelul(), vedere, *pdf)
                             : DeseneazaPng(cale, proiect.Modelul(), vedere, *imagine);
    return scris ? NoError : api::kEroareGenerala;
}

// A null box clears the stored zoom, even with the 3D window in front, since the window is looked
// at only when a box is given. A box with no width or height, such as xMin = xMax = 5, is refused.
GSErrCode OperatiiExport::Zoom(API_Token, const API_Box* cutie) {
    if (!proiect.Deschis()) return api::kRefuzat;
    if (cutie == nullptr) {
        vedere.documentare.zoom.reset();
        return NoError;
    }
    if (!Finit({cutie->xMin, cutie->yMin, cutie->xMax, cutie->yMax}) || cutie->xMax <= cutie->xMin ||
        cutie->yMax <= cutie->yMin)
        return api::kParametriGresiti;
    if (vedere.InFata().tip == APIWind_3DModelID) return api::kRefuzat;
    vedere.documentare.zoom = *cutie;
    return NoError;
}

GSErrCode OperatiiExport::CitesteProiectia3D(API_Token, API_3DProjectionInfo* proiectie) {
    if (proiectie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    *proiectie = vedere.documentare.camera;
    return NoError;
}

// The whole record is stored once its ten listed numbers prove finite, so CitesteProiectia3D gives
// back what was set here; on a refusal the old camera stays.
GSErrCode OperatiiExport::SeteazaProiectia3D(API_Token, const API_3DProjectionInfo* proiectie) {
    if (proiectie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const auto& p = *proiectie;
    if (!Finit({p.azimuth, p.viewCone, p.rollAngle, p.distance, p.cameraX, p.cameraY, p.cameraZ, p.targetX, p.targetY,
                p.targetZ}))
        return api::kParametriGresiti;
    vedere.documentare.camera = p;
    return NoError;
}

GSErrCode OperatiiExport::Reconstruieste3D(API_Token) {
    if (!proiect.Deschis()) return api::kRefuzat;
    ++vedere.documentare.reconstruiri_3d;
    return NoError;
}

// The box starts from plan points and a height range chosen by element kind, then grows sideways
// by `largire`. The GUID must belong to an element of the kind asked for, otherwise the answer is
// kIdGresit.
GSErrCode OperatiiExport::CutiaElementului(API_Token, API_ElemTypeID tip, const API_Guid* guid, API_Box3D* cutie) {
    if (guid == nullptr || cutie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    const Element* e = model.elemente.Gaseste(*guid);
    if (e == nullptr || static_cast<API_ElemTypeID>(e->tip) != tip) return api::kIdGresit;
    const Etaj* etaj = CautaEtajul(model, e->etaj);
    const double nivel = etaj != nullptr ? etaj->nivel : 0.0;
    std::vector<Punct> puncte = e->contur;
    // The starting case, kept by kinds without a branch below: the outline, from the story's level
    // up by the element's height.
    double z0 = nivel, z1 = nivel + e->inaltime;
    double largire = 0.0;
    switch (e->tip) {
        case TipElement::Perete:
        case TipElement::Grinda:
            puncte = {e->inceput, e->capat};
            // Half the thickness is added on all sides, the ends included: a wall from (0, 0) to
            // (4, 0) and 0.3 thick spans x from -0.15 to 4.15 and y from -0.15 to 0.15.
            largire = e->grosime / 2.0;
            break;
        case TipElement::Placa:
            // `cota` is the slab's top, measured from the story: level 2.8, cota 0 and thickness
            // 0.2 give 2.6 to 2.8.
            z0 = nivel + e->cota - e->grosime;
            z1 = nivel + e->cota;
            break;
        case TipElement::Acoperis:
            z0 = nivel + e->cota;
            // A roof gets a fixed height of 2.0 above its `cota`, whatever its own height.
            z1 = nivel + e->cota + 2.0;
            break;
        case TipElement::Stalp:
        case TipElement::Obiect:
        case TipElement::Lampa:
            puncte = {e->pozitie};
            // Elements placed by a point get a square of 0.5 by 0.5 around it and a height of at
            // least 0.5.
            largire = 0.25;
            z1 = nivel + std::max(e->inaltime, 0.5);
            break;
        default:
            break;
    }
    if (puncte.empty()) return api::kRefuzat;  // nothing of it in space
    // Starting from the first point needs no sentinel values, and the max keeps the top from
    // falling below the bottom when a height is negative.
    API_Box3D c{puncte[0].x, puncte[0].y, z0, puncte[0].x, puncte[0].y, std::max(z0, z1)};
    for (const Punct& p : puncte) {
        c.xMin = std::min(c.xMin, p.x), c.yMin = std::min(c.yMin, p.y);
        c.xMax = std::max(c.xMax, p.x), c.yMax = std::max(c.yMax, p.y);
    }
    c.xMin -= largire, c.yMin -= largire, c.xMax += largire, c.yMax += largire;
    *cutie = c;
    return NoError;
}

}  // namespace simulata
