#include <string>

#include "Simulata/Elemente/Tipuri/Segmente.hpp"

namespace simulata::tipuri {

void UmpleSegmentele(const Element& element, const CampuriCitite& campuri, Blocuri& blocuri, GSHandle& bloc) {
    std::vector<API_SegmentStructure> segmente;
    if (const rapidjson::Value* date = campuri.Membru("segmente"); date != nullptr && date->IsArray()) {
        for (const auto& segment : date->GetArray()) {
            const std::string structura = TextDin(MembruDin(segment, "structura"));
            const rapidjson::Value* material = MembruDin(segment, "material");
            segmente.push_back({structura == "compozit" ? API_CompositeStructure
                                : structura == "profil" ? API_ProfileStructure
                                                        : API_BasicStructure,
                                material != nullptr && material->IsInt() ? material->GetInt() : 0, 0});
        }
    } else {
        segmente.push_back({StructuraGazdei(element.structura), element.material, 0});
    }
    bloc = BlocCu(blocuri, segmente);
}

}  // namespace simulata::tipuri
