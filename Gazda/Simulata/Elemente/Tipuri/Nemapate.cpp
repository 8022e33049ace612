// The kinds no tool of this host makes, read as the file gives them: each takes the shared not-mapped
// descriptor, or one that differs from it in a little (a drawing's fields), so a kind
// added to the host's list must be placed here or
// given its own file.
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

namespace {

// A drawing on a layout: what it holds is read by the layouts' operations.
struct Desen : Nemapat, tipuri::CuCampuri<CampuriDesen> {
    using tipuri::CuCampuri<CampuriDesen>::CitesteCamp;
    using tipuri::CuCampuri<CampuriDesen>::AreCampuri;
    using tipuri::CuCampuri<CampuriDesen>::ScrieCampuri;
};

}  // namespace

constinit const DescriptorTip kTipSectiune = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipDesen = DescriptorDin<Desen>();
constinit const DescriptorTip kTipImagine = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipFatada = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipModul = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipLuminator = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipMorf = DescriptorDin<Nemapat>();

}  // namespace simulata
