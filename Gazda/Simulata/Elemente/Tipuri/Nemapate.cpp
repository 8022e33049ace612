// The kinds no tool of this host makes and no operation reads beyond their header: each takes the shared
// not-mapped descriptor, or one that differs from it in a little (a railing's outline, a text in the plan), so a
// kind added to the host's list must be placed here or given its own file.
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

namespace {

// A railing's outline is its open path.
struct Balustrada : Nemapat {
    static constexpr FelContur kContur = FelContur::Deschis;
};

// A text shows its words in the plan, black, at its place.
struct Text : Nemapat {
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& text) {
        if (desen.strat == StratPlan::Texte)
            desen.pictor.Text(text.nume.InUtf8(), text.pozitie, 10.0, Culoare{0.0, 0.0, 0.0});
    }

    static void PuncteInPlan(const Element& text, std::vector<Punct>& puncte) { puncte.push_back(text.pozitie); }
};

}  // namespace

constinit const DescriptorTip kTipTeren = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipCotaNivel = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipText = DescriptorDin<Text>();
constinit const DescriptorTip kTipEticheta = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipSectiune = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipDesen = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipImagine = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipFatada = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipModul = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipPereteCortina = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipLuminator = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipMorf = DescriptorDin<Nemapat>();
constinit const DescriptorTip kTipBalustrada = DescriptorDin<Balustrada>();

}  // namespace simulata
