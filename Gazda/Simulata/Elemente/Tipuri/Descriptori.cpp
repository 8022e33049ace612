#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

namespace {

// What a number outside the host's list is given: the header alone.
constinit const DescriptorTip kTipNecunoscut = DescriptorDin<Nemapat>();

}  // namespace

const DescriptorTip& Descriptorul(TipElement tip) {
    switch (tip) {
#define KERVO_CAZ_TIP(gazda, numar, nume, cuvant) \
    case TipElement::nume: return kTip##nume;
        KERVO_TIPURI_ELEMENTE(KERVO_CAZ_TIP)
#undef KERVO_CAZ_TIP
    }
    return kTipNecunoscut;
}

}  // namespace simulata
