// The kinds no tool of this host makes, read as the file gives them: each takes the shared not-mapped
// descriptor, or one that differs from it in a little (a drawing's fields, a railing's outline and length, what
// stands at one point), so a kind added to the host's list must be placed here or
// given its own file.
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

namespace {

// What stands at one point moves with it.
void LaPozitie(const Editare& editare, Element& element) {
    element.pozitie = editare.Aplica(element.pozitie);
    EditeazaConturulSiBaza(editare, element);
}

// A drawing on a layout: what it holds is read by the layouts' operations.
struct Desen : Nemapat, tipuri::CuCampuri<CampuriDesen> {
    using tipuri::CuCampuri<CampuriDesen>::CitesteCamp;
    using tipuri::CuCampuri<CampuriDesen>::AreCampuri;
    using tipuri::CuCampuri<CampuriDesen>::ScrieCampuri;
};

// A railing's outline is its open path, which it is measured along.
struct Balustrada : Nemapat {
    static constexpr FelContur kContur = FelContur::Deschis;

    // Its length along its path (between its ends when it has none).
    static void Cantitati(const Element& balustrada, const API_QuantitiesMask& masca, API_ElementQuantity& q) {
        const double l = balustrada.contur.empty() ? Distanta(balustrada.inceput, balustrada.capat)
                                                   : LungimeaLiniei(balustrada.contur);
        PuneCantitatile(balustrada, masca, {{APIQ_RailingLength, "lungime_m", l, &q.railing.length}});
    }
};

// A level mark stands at its point.
struct CotaNivel : Nemapat {
    static void Editeaza(const Editare& editare, Element& cota) { LaPozitie(editare, cota); }
};

}  // namespace

constinit const DescriptorTip kTipTeren = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipCotaNivel = DescriptorDin<CotaNivel>();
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
