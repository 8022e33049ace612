// The modeler: a model is handed out only once the 3D window was shown and built since the project opened;
// before that the 3D window's model is empty and there is no sight to export through.
#include "Simulata/Ferestre/OperatiiModeler.hpp"

#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

namespace {

class CititorDeAtribute final : public Modeler::IAttributeReader {};

// Every kind shows in 3D but the drawing's own (lines, texts, ...).
bool ArataIn3D(TipElement tip) { return !Descriptorul(tip).desen; }

}  // namespace

GSErrCode OperatiiModeler::Model3D(API_Token, ModelerAPI::Model* model) {
    if (model == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const StareDocumentare& d = vedere.documentare;
    *model = d.model_3d_construit ? Modelul3D(proiect.Modelul(), ArataIn3D, d.nori_adaugati, d.contor_nori) : ModelerAPI::Model{};
    return NoError;
}

GSErrCode OperatiiModeler::SightPentruExport(API_Token, Modeler::SightPtr* sight) {
    if (sight == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (vedere.documentare.model_3d_construit) *sight = std::make_shared<Modeler::Sight>();
    return NoError;
}

GSErrCode OperatiiModeler::CititorDeAtributeNou(API_Token, Modeler::IAttributeReader** cititor) {
    if (cititor == nullptr) return api::kParametriGresiti;
    *cititor = new CititorDeAtribute;
    ++vedere.documentare.cititori_vii;
    return NoError;
}

GSErrCode OperatiiModeler::ElibereazaCititorul(API_Token, Modeler::IAttributeReader* cititor) {
    if (cititor == nullptr) return api::kParametriGresiti;
    delete cititor;
    --vedere.documentare.cititori_vii;
    return NoError;
}

GSErrCode OperatiiModeler::EXPGetModel(API_Token, const Modeler::SightPtr* sight, ModelerAPI::Model* model,
                                       Modeler::IAttributeReader* cititor) {
    if (sight == nullptr || !*sight || model == nullptr || cititor == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const StareDocumentare& d = vedere.documentare;
    *model = Modelul3D(proiect.Modelul(), ArataIn3D, d.nori_adaugati, d.contor_nori);
    return NoError;
}

}  // namespace simulata
