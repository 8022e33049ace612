// Saving the window in front or the project, the IFC translators, zoom, the 3D camera and the elements' boxes
// in space.
#include <algorithm>
#include <cmath>

#include "Simulata/Ferestre/Desenare.hpp"
#include "Simulata/Fisiere.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Ferestre/OperatiiExport.hpp"
#include "Simulata/Ferestre/SalvareIfc.hpp"
#include "Simulata/Proiect/SalvareProiect.hpp"

namespace simulata {

namespace {

bool NumereFinite(std::initializer_list<double> numere) {
    return std::all_of(numere.begin(), numere.end(), [](double x) { return std::isfinite(x); });
}

// What a window shows without a zoom: the boxes of the elements it draws (the current story's in the floor plan),
// with a twentieth of the larger side around them; an empty window shows 20 m about its origin.
API_Box IntindereaFerestrei(const Model& model, const Vedere& vedere) {
    const FereastraDeschisa& fereastra = vedere.InFata();
    bool gasit = false;
    API_Box cutie{-10.0, -10.0, 10.0, 10.0};
    for (const Element& e : model.elemente) {
        if (e.baza != fereastra.baza || (e.baza == IdBaza::Plan && e.etaj != model.etaj_curent)) continue;
        const API_Box3D c = CutiaElementului(model, e);
        if (!NumereFinite({c.xMin, c.yMin, c.xMax, c.yMax})) continue;
        if (!gasit) cutie = {c.xMin, c.yMin, c.xMax, c.yMax};
        cutie = {std::min(cutie.xMin, c.xMin), std::min(cutie.yMin, c.yMin), std::max(cutie.xMax, c.xMax),
                 std::max(cutie.yMax, c.yMax)};
        gasit = true;
    }
    if (!gasit) return cutie;
    const double margine = std::max({cutie.xMax - cutie.xMin, cutie.yMax - cutie.yMin, 1.0}) / 20.0;
    return {cutie.xMin - margine, cutie.yMin - margine, cutie.xMax + margine, cutie.yMax + margine};
}

}  // namespace

GSErrCode OperatiiExport::Salveaza(API_Token, const API_FileSavePars* fisier, const API_SavePars_Pdf* pdf,
                                   const API_SavePars_Picture* imagine, const API_SavePars_Ifc* ifc) {
    if (fisier == nullptr || fisier->file == nullptr || fisier->file->cale.IsEmpty()) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // A save writes what the model is: never in the middle of a change.
    if (proiect.InPas()) return api::kRefuzat;
    const platforma::TextLat& tinta = fisier->file->cale.Unitati();
    if (EsteSalvareDeProiect(fisier->fileTypeID)) return SalveazaProiectulCa(proiect, fisier->fileTypeID, tinta);
    if (fisier->fileTypeID == APIFType_IfcFile)
        return ifc == nullptr ? api::kParametriGresiti : SalveazaIfc(proiect, vedere.documentare, blocuri, *ifc, tinta);
    const bool e_pdf = fisier->fileTypeID == APIFType_PdfFile;
    if (e_pdf ? pdf == nullptr : (fisier->fileTypeID != APIFType_PNGFile || imagine == nullptr))
        return api::kParametriGresiti;
    // A picture is drawn in true colour only: another depth is refused rather than written in this one.
    if (!e_pdf && imagine->colorDepth != APIColorDepth_TC24) return api::kParametriGresiti;
    SalvareFacuta salvare;
    salvare.tip = fisier->fileTypeID;
    if (e_pdf)
        salvare.pdf = *pdf;
    else
        salvare.imagine = *imagine;
    salvare.cu_evidentiere = !vedere.evidentiere.IsEmpty();
    vedere.documentare.salvari.Adauga(salvare);
    if (vedere.documentare.salvare_fara_fisier) return NoError;
    const auto cale = CaleNativa(fisier->file->cale.Unitati());
    const bool scris = e_pdf ? DeseneazaPdf(cale, proiect.Modelul(), vedere, *pdf)
                             : DeseneazaPng(cale, proiect.Modelul(), vedere, *imagine);
    return scris ? NoError : api::kEroareGenerala;
}

GSErrCode OperatiiExport::TraducatoriiIfc(API_Token, API_ListaTraducatoriIfc* lista) {
    if (lista == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    return ListeazaTraducatoriiIfc(proiect, vedere.documentare, blocuri, *lista);
}

GSErrCode OperatiiExport::Zoom(API_Token, const API_Box* cutie) {
    if (!proiect.Deschis()) return api::kRefuzat;
    if (cutie == nullptr) {
        vedere.documentare.zoom.reset();
        return NoError;
    }
    if (!NumereFinite({cutie->xMin, cutie->yMin, cutie->xMax, cutie->yMax}) || cutie->xMax <= cutie->xMin ||
        cutie->yMax <= cutie->yMin)
        return api::kParametriGresiti;
    if (vedere.InFata().tip == APIWind_3DModelID) return api::kRefuzat;
    vedere.documentare.zoom = *cutie;
    return NoError;
}

GSErrCode OperatiiExport::CutiaVizibila(API_Token, API_Box* cutie, const API_WindowInfo* fereastra) {
    if (cutie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // The window in front; another is named only to be refused when it is not the one in front.
    const FereastraDeschisa& in_fata = vedere.InFata();
    if (fereastra != nullptr && (fereastra->typeID != in_fata.tip || fereastra->index != in_fata.index))
        return api::kIdGresit;
    // The 3D window shows no plan box; a plan or a view shows its last zoom, else all it draws.
    if (in_fata.tip == APIWind_3DModelID) return api::kRefuzat;
    if (vedere.documentare.zoom) {
        *cutie = *vedere.documentare.zoom;
        return NoError;
    }
    *cutie = IntindereaFerestrei(proiect.Modelul(), vedere);
    return NoError;
}

GSErrCode OperatiiExport::CitesteProiectia3D(API_Token, API_3DProjectionInfo* proiectie) {
    if (proiectie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    *proiectie = vedere.documentare.camera;
    return NoError;
}

GSErrCode OperatiiExport::SeteazaProiectia3D(API_Token, const API_3DProjectionInfo* proiectie) {
    if (proiectie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const auto& p = *proiectie;
    if (!NumereFinite({p.azimuth, p.viewCone, p.rollAngle, p.distance, p.cameraX, p.cameraY, p.cameraZ, p.targetX, p.targetY,
                p.targetZ}))
        return api::kParametriGresiti;
    vedere.documentare.camera = p;
    return NoError;
}

GSErrCode OperatiiExport::Reconstruieste3D(API_Token) {
    if (!proiect.Deschis()) return api::kRefuzat;
    ++vedere.documentare.reconstruiri_3d;
    if (vedere.documentare.fereastra_3d_aratata) vedere.documentare.model_3d_construit = true;
    return NoError;
}

GSErrCode OperatiiExport::CutiaElementului(API_Token, API_ElemTypeID tip, const API_Guid* guid, API_Box3D* cutie) {
    if (guid == nullptr || cutie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    if (tip == API_SectElemID) {
        const auto gasita = vedere.documentare.cutii_sectiune.find(*guid);
        if (gasita == vedere.documentare.cutii_sectiune.end()) return api::kIdGresit;
        *cutie = gasita->second;
        return NoError;
    }
    const Element* e = model.elemente.Gaseste(*guid);
    if (e == nullptr || static_cast<API_ElemTypeID>(e->tip) != tip) return api::kIdGresit;
    *cutie = simulata::CutiaElementului(model, *e);
    return NoError;
}

}  // namespace simulata
