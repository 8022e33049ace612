#pragma once
// The 3D model from the host's modeler: filled from the 3D window as it was last built, or exported through a
// sight with an attribute reader (Modeler.hpp).
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Modeler.hpp) are included
// only where they are read, by the domain's wrappers (ApelModeler.hpp) and the stand-in host.
//
// Model3D: fills `model` from the 3D window; a window never built gives an empty model.
// SightPentruExport: *sight becomes the host's sight for a model export, or stays null when it has none.
// CititorDeAtributeNou, ElibereazaCititorul: an attribute reader for the export, made and freed by the host.
// EXPGetModel: the model as the sight sees it, read with the attribute reader.
#define KERVO_OPERATII_MODELER(X)                                                                               \
    X(Model3D, "", FirPrincipal, GSErrCode(ModelerAPI::Model* model))                                           \
    X(SightPentruExport, "", FirPrincipal, GSErrCode(Modeler::SightPtr* sight))                                 \
    X(CititorDeAtributeNou, "", FirPrincipal, GSErrCode(Modeler::IAttributeReader** cititor))                  \
    X(ElibereazaCititorul, "", FirPrincipal, GSErrCode(Modeler::IAttributeReader* cititor))                    \
    X(EXPGetModel, "", FirPrincipal, GSErrCode(const Modeler::SightPtr* sight, ModelerAPI::Model* model,       \
      Modeler::IAttributeReader* cititor))
