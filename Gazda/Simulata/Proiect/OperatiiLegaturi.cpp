// Opening a project file for an add-on, and hotlinked modules: a node for the source file, then module
// elements placed from it. Nodes and modules are model changes, made inside an undo step.
#include <algorithm>
#include <cmath>

#include "Simulata/Fisiere.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/GuidNou.hpp"
#include "Simulata/Proiect/OperatiiLegaturi.hpp"

namespace simulata {

GSErrCode OperatiiLegaturi::DeschideFisierul(API_Token, const API_FileOpenPars* parametri) {
    if (parametri == nullptr || parametri->file == nullptr ||
        (parametri->fileTypeID != APIFType_PlanFile && parametri->fileTypeID != APIFType_ArchiveFile))
        return api::kParametriGresiti;
    // The open project closes: not from inside an undo step, nor from inside the host's own handlers.
    if (proiect.InPas()) return api::kRefuzat;
    // The host asks whether to save the open project first; cancelling there opens nothing.
    if (proiect.Deschis() && proiect.UtilizatorulRenuntaLaDeschidere()) return api::kAnulat;
    Model model;
    std::string eroare;
    if (!IncarcaProiectul(parametri->file->cale.Unitati(), model, eroare)) return api::kIdGresit;
    // A newer version's file cannot be read; a template opens as a project whatever its extension (a copy
    // renamed to .pln is how a new project starts from one); an archive opens only as an archive.
    if (model.proiect.versiune_archicad > kVersiuneaGazdei) return api::kVersiuneNoua;
    if ((model.proiect.fel == FelFisierProiect::Arhiva) != (parametri->fileTypeID == APIFType_ArchiveFile))
        return api::kIdGresit;
    intra_in_proiect(std::move(model));
    return NoError;
}

GSErrCode OperatiiLegaturi::InformatiiSursaLegata(API_Token, API_HotlinkNode* nod) {
    if (nod == nullptr || nod->sourceLocation == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // A source the host cannot read (missing, another version, not a project) cannot be linked.
    Model sursa;
    std::string eroare;
    if (!IncarcaProiectul(nod->sourceLocation->cale.Unitati(), sursa, eroare)) return api::kIdGresit;
    nod->storyCount = static_cast<std::int32_t>(sursa.etaje.size());
    return NoError;
}

GSErrCode OperatiiLegaturi::CreeazaNodLegat(API_Token, API_HotlinkNode* nod) {
    if (nod == nullptr || nod->sourceLocation == nullptr || nod->type != APIHotlink_Module ||
        nod->sourceType != APIHotlinkSource_File || nod->name.IsEmpty() || nod->name.GetLength() > api::kLungimeNumeNod)
        return api::kParametriGresiti;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    if (!EsteFisier(CaleNativa(nod->sourceLocation->cale.Unitati()))) return api::kIdGresit;
    const GS::Guid guid = simulata::GuidNou();
    const GSErrCode cod = proiect.Schimba(
        Parti::Noduri, [&](Model& model) { model.noduri_legate.push_back({guid, nod->sourceLocation->cale, nod->name}); });
    if (cod == NoError) nod->guid = guid;
    return cod;
}

GSErrCode OperatiiLegaturi::CreeazaModululLegat(API_Token, API_HotlinkType* modul) {
    if (modul == nullptr || modul->head.typeID != API_HotlinkID || modul->hotlinkType != APIHotlink_Module)
        return api::kParametriGresiti;
    const double* t = modul->transformation;
    if (!std::all_of(t, t + 12, [](double x) { return std::isfinite(x); })) return api::kParametriGresiti;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const Model& model = proiect.Modelul();
    const auto& noduri = model.noduri_legate;
    if (std::none_of(noduri.begin(), noduri.end(),
                     [&](const NodLegat& nod) { return nod.guid == modul->hotlinkNodeGuid; }) ||
        CautaAtributul(model, TipAtribut::Strat, modul->head.layer) == nullptr ||
        CautaEtajul(model, modul->head.floorInd) == nullptr)
        return api::kIdGresit;

    // The model keeps where the module stands and how it is turned; the rest of the transformation is the
    // plan's rotation about the vertical.
    Element element;
    element.tip = TipElement::Modul;
    element.guid = simulata::GuidNou();
    element.etaj = modul->head.floorInd;
    element.strat = modul->head.layer;
    element.nod = modul->hotlinkNodeGuid;
    element.pozitie = {t[3], t[7]};
    element.rotire = std::atan2(t[4], t[0]);
    const GSErrCode cod = proiect.Schimba(Parti::Niciuna, [&](Model& schimbat) { schimbat.elemente.Adauga(element); });
    if (cod == NoError) modul->head.guid = element.guid;
    return cod;
}

}  // namespace simulata
