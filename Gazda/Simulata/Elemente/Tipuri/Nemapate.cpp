// The kinds no tool of this host makes, read as the file gives them: each takes the shared not-mapped
// descriptor, so a kind added to the host's list must be placed here or given its own file.
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

constinit const DescriptorTip kTipModul = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipLuminator = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipMorf = DescriptorDin<Nemapat>();

}  // namespace simulata
