// "hasura", "material", "compozit": a fill element's pattern or a slab's cover fill; the building material or
// the composite of a wall, slab, roof or shell; the building material of every segment of a column or beam.
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/BlocuriGazdei.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/gazda/GasesteAtributulDupaNume.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/editari/Editari.hpp"
#include "modelare/editari/ElementulVizat.hpp"

namespace modelare {

namespace {

constexpr API_ElemTypeID kHasura = static_cast<API_ElemTypeID>(18);      // the Fill tool's element
constexpr API_ElemTypeID kInvelitoare = static_cast<API_ElemTypeID>(43);  // a shell

// The subject of a material or composite sentence; "" for a type that has neither.
std::string Subiectul(API_ElemTypeID tip) {
    switch (tip) {
        case API_WallID: return "Peretele ";
        case API_ColumnID: return "Stâlpul ";
        case API_BeamID: return "Grinda ";
        case API_SlabID: return "Placa ";
        case API_RoofID: return "Acoperișul ";
        default: return tip == kInvelitoare ? "Învelitoarea " : "";
    }
}

// What a "hasura", "material" or "compozit" operation says, read whole before the host is asked for the element.
struct CerereDeAtribut {
    GuidulVizat guid;
    std::string nume;  // the attribute's, under the key named as the type; "" when not given
    std::string unde;  // a fill's: "taietura" asks for a cut fill
};

// "" or the refusal of the attribute's name, told after the element's own.
std::string CitesteCerereaDeAtribut(const rapidjson::Value& intrare, const std::string& tip, CerereDeAtribut& c) {
    c = CerereDeAtribut{};
    c.guid = CitesteGuidulVizat(intrare);
    comenzi::CitireOperatie citire(intrare);
    c.unde = citire.TextSauGol("unde");
    return citire.NumeDeCautat(tip, c.nume).Refuz();
}

std::string DescrieHasura(API_ElemTypeID tip, const CerereDeAtribut& cerere, Operatie& operatie) {
    // The fill is looked up first: a name the project lacks is the answer whatever the element.
    if (std::string eroare =
            GasesteAtributulDupaNume(cerere.nume, operatie, API_FilltypeID, "hasura", "hașura", "hasuri");
        !eroare.empty())
        return eroare;
    const std::string& unde = cerere.unde;
    const std::string nume = comenzi::Utf8DinUniString(operatie.nume_atribut);
    const std::string scurt = NumesteScurtElementul(operatie.guid);
    if (tip == kHasura) {
        operatie.descriere = "Hașura " + scurt + ": → „" + nume + "”";
        return {};
    }
    if (tip == API_SlabID && unde != "taietura") {
        operatie.descriere = "Placa " + scurt + ": hașura de acoperire → „" + nume + "”";
        return {};
    }
    return "hașura la tăietură a pereților, plăcilor și stâlpilor vine din MATERIALUL lor de construcție: schimbă "
           "`material` (sau alege un material care are hașura dorită). Direct se schimbă hașura elementelor Fill "
           "(Hașură) și hașura de acoperire a plăcilor";
}

// Every segment of a column or a beam gets the building material, through the element's memo.
GSErrCode SchimbaSegmentele(API_Element& element, std::int32_t material) {
    const bool stalp = element.header.typeID == API_ColumnID;
    const std::uint64_t masca_memo = stalp ? api::kMemoSegmenteStalp : api::kMemoSegmenteGrinda;
    MemoPropriu propriu;
    API_ElementMemo& memo = propriu.memo;
    if (const GSErrCode cod = api::CitesteMemo(&element.header.guid, &memo, masca_memo); cod != NoError) return cod;
    const std::int32_t numar = stalp ? element.column.nSegments : element.beam.nSegments;
    if (GSHandle segmente = stalp ? memo.columnSegments : memo.beamSegments; segmente != nullptr)
        for (std::int32_t i = 0; i < numar; ++i) {
            auto& segment = reinterpret_cast<API_SegmentStructure*>(*segmente)[i];
            segment.modelElemStructureType = API_BasicStructure;
            segment.buildingMaterial = material;
        }
    const API_Element masca;  // the record stays as it is; the memo carries the change
    return api::SchimbaElementul(&element, &masca, &memo, masca_memo, true);
}

// The structure kind and the material or composite of a wall, slab, roof or shell, with the mask of the fields.
template <typename Tip>
void PuneStructura(Tip& camp, Tip& masca, bool material, std::int32_t index, bool toate_in_masca) {
    camp.modelElemStructureType = material ? API_BasicStructure : API_CompositeStructure;
    (material ? camp.buildingMaterial : camp.composite) = index;
    api::MarcheazaInMasca(masca.modelElemStructureType);
    if (material || toate_in_masca) api::MarcheazaInMasca(masca.buildingMaterial);
    if (!material || toate_in_masca) api::MarcheazaInMasca(masca.composite);
}

// The three types share one preparation and one run, told apart by `tip`.
std::string PregatesteHasuraMaterialCompozit(const rapidjson::Value& intrare, Operatie& operatie) {
    CerereDeAtribut cerere;
    const std::string refuz = CitesteCerereaDeAtribut(intrare, operatie.tip, cerere);
    API_Element element;
    if (std::string eroare = CitesteElementulVizat(cerere.guid, operatie, element); !eroare.empty()) return eroare;
    if (!refuz.empty()) return refuz;
    const API_ElemTypeID tip = element.header.typeID;
    operatie.fel_element = static_cast<std::uint32_t>(tip);
    if (operatie.tip == "hasura") return DescrieHasura(tip, cerere, operatie);
    const std::string subiect = Subiectul(tip);
    if (subiect.empty())
        return "materialul și compozitul se schimbă la pereți, plăci, acoperișuri, învelitori, stâlpi și grinzi";
    const bool segmente = tip == API_ColumnID || tip == API_BeamID;
    const std::string scurt = NumesteScurtElementul(operatie.guid);
    if (operatie.tip == "material") {
        if (std::string eroare = GasesteAtributulDupaNume(cerere.nume, operatie, API_BuildingMaterialID, "material",
                                                          "materialul", "materiale");
            !eroare.empty())
            return eroare;
        operatie.descriere = subiect + scurt + ": material de construcție → „" +
                             comenzi::Utf8DinUniString(operatie.nume_atribut) + "” (structură simplă" +
                             (segmente ? ", toate segmentele)" : ")");
        return {};
    }
    if (segmente) return "stâlpii și grinzile n-au compozit: se schimbă `material` (pe toate segmentele)";
    if (std::string eroare =
            GasesteAtributulDupaNume(cerere.nume, operatie, API_CompWallID, "compozit", "compozitul", "compozite");
        !eroare.empty())
        return eroare;
    operatie.descriere = subiect + scurt + ": compozit → „" + comenzi::Utf8DinUniString(operatie.nume_atribut) + "”";
    return {};
}

std::string ExecutaHasuraMaterialCompozit(const Operatie& operatie) {
    API_Element element;
    element.header.guid = operatie.guid;
    if (const GSErrCode cod = api::CitesteElementul(&element); cod != NoError) return ExplicaCodulDeEroare(cod);
    const API_ElemTypeID tip = element.header.typeID;
    const auto index = static_cast<std::int32_t>(operatie.index_atribut);
    const bool material = operatie.tip == "material";
    API_Element masca;
    if (operatie.tip == "hasura") {
        if (tip == kHasura) {
            element.hatch.fillInd = index;
            api::MarcheazaInMasca(masca.hatch.fillInd);
        } else {
            element.slab.useFloorFill = true;
            element.slab.floorFillInd = index;
            api::MarcheazaInMasca(masca.slab.useFloorFill);
            api::MarcheazaInMasca(masca.slab.floorFillInd);
        }
    } else if (tip == API_ColumnID || tip == API_BeamID) {
        const GSErrCode cod = SchimbaSegmentele(element, index);
        return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
    } else if (tip == API_WallID) {
        PuneStructura(element.wall, masca.wall, material, index, false);
    } else if (tip == API_SlabID) {
        PuneStructura(element.slab, masca.slab, material, index, false);
    } else {
        PuneStructura(element.shellBase, masca.shellBase, material, index, true);
    }
    const GSErrCode cod = api::SchimbaElementul(&element, &masca, nullptr, 0, true);
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace

std::string PregatesteHasura(const rapidjson::Value& intrare, Operatie& operatie) {
    return PregatesteHasuraMaterialCompozit(intrare, operatie);
}
std::string PregatesteMaterial(const rapidjson::Value& intrare, Operatie& operatie) {
    return PregatesteHasuraMaterialCompozit(intrare, operatie);
}
std::string PregatesteCompozit(const rapidjson::Value& intrare, Operatie& operatie) {
    return PregatesteHasuraMaterialCompozit(intrare, operatie);
}

std::string ExecutaHasura(Operatie& operatie) { return ExecutaHasuraMaterialCompozit(operatie); }
std::string ExecutaMaterial(Operatie& operatie) { return ExecutaHasuraMaterialCompozit(operatie); }
std::string ExecutaCompozit(Operatie& operatie) { return ExecutaHasuraMaterialCompozit(operatie); }

}  // namespace modelare
