// The kinds no tool of this host makes and no operation reads beyond their header: each takes the shared
// not-mapped descriptor, so a kind added to the host's list must be placed here or given its own file.
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

namespace {

// A drawing on a layout: what it holds is read by the layouts' operations.
struct Desen : Nemapat, tipuri::CuCampuri<CampuriDesen> {
    using tipuri::CuCampuri<CampuriDesen>::CitesteCamp;
    using tipuri::CuCampuri<CampuriDesen>::AreCampuri;
    using tipuri::CuCampuri<CampuriDesen>::ScrieCampuri;
};

// A railing's outline is its open path.
struct Balustrada : Nemapat {
    static constexpr FelContur kContur = FelContur::Deschis;
};

}  // namespace

constinit const DescriptorTip kTipTeren = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipCotaNivel = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipText = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipEticheta = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipSectiune = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipDesen = DescriptorDin<Desen>();
constinit const DescriptorTip kTipImagine = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipFatada = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipModul = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipPereteCortina = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipLuminator = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipMorf = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipBalustrada = DescriptorDin<Balustrada>();

}  // namespace simulata
