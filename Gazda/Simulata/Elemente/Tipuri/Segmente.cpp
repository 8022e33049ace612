/*
 * Builds the memo's segment block for an element: one entry for each listed segment, with its
 * structure and material, or a single entry from the element itself when there is no list.
 */
#include <string>

#include "Simulata/Elemente/Tipuri/Segmente.hpp"

namespace simulata::tipuri {

void UmpleSegmentele(const Element& element, const std::optional<std::vector<Segment>>& segmente, Blocuri& blocuri,
                     GSHandle& bloc) {
    std::vector<API_SegmentStructure> din_element;
    if (segmente) {
        for (const Segment& segment : *segmente) {
            const std::string structura = segment.structura_citit();
            // A structure word other than "compozit" or "profil" counts as basic.
            din_element.push_back({structura == "compozit" ? API_CompositeStructure
                                   : structura == "profil" ? API_ProfileStructure
                                                           : API_BasicStructure,
                                   segment.material_citit(), 0});
        }
    } else {
        // Reached only when the list is absent, not when it is present but empty.
        din_element.push_back({StructuraGazdei(element.structura), element.material, 0});
    }
    bloc = BlocCu(blocuri, din_element);
}

}  // namespace simulata::tipuri
