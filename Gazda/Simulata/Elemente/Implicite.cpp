#include "Simulata/Elemente/Implicite.hpp"

#include <numbers>

#include "Api/Element.hpp"

namespace simulata {

namespace {

Element Implicit(TipElement tip) {
    Element element;
    element.tip = tip;
    return element;
}

std::vector<Element> Construieste() {
    std::vector<Element> implicite;
    auto adauga = [&](TipElement tip, auto&& umple) {
        Element element = Implicit(tip);
        umple(element);
        implicite.push_back(std::move(element));
    };
    adauga(TipElement::Perete, [](Element& e) { e.grosime = 0.3, e.inaltime = 3.0; });
    adauga(TipElement::Stalp, [](Element& e) { e.inaltime = 3.0; });
    adauga(TipElement::Grinda, [](Element&) {});
    adauga(TipElement::Placa, [](Element& e) { e.grosime = 0.2; });
    adauga(TipElement::Acoperis, [](Element& e) { e.grosime = 0.25, e.panta = std::numbers::pi / 6.0; });
    adauga(TipElement::Invelitoare, [](Element& e) { e.grosime = 0.2; });
    // The Stair tool: its riser height, and its design rules (riser height, going, 2h + b, h + b), each bound
    // enforced.
    adauga(TipElement::Scara, [](Element& e) {
        e.latime = 1.1, e.inaltime = 3.0;
        CampuriScara& scara = e.tipizate.Ale<CampuriScara>();
        scara.inaltime_treapta = 0.175;
        scara.reguli = Numere{0.15, 0.19, 0.25, 0.35, 0.60, 0.66, 0.43, 0.48};
        scara.reguli_impuse = Intregi(8, 1);
    });
    // The Railing tool: 1.1 m high, strict about its nodes and segments.
    adauga(TipElement::Balustrada, [](Element& e) {
        e.inaltime = 1.1;
        e.tipizate.Ale<CampuriBalustrada>().strict = true;
    });
    adauga(TipElement::Usa, [](Element& e) { e.latime = 0.9, e.inaltime = 2.1; });
    adauga(TipElement::Fereastra, [](Element& e) { e.latime = 1.2, e.inaltime = 1.4, e.parapet = 0.9; });
    adauga(TipElement::Obiect, [](Element&) {});
    adauga(TipElement::Lampa, [](Element&) {});
    adauga(TipElement::Zona, [](Element& e) { e.inaltime = 3.0; });
    adauga(TipElement::Hasura, [](Element& e) { e.tipizate.Ale<CampuriHasura>().hasura = 1; });  // the first fill
    adauga(TipElement::Text, [](Element& e) { e.tipizate.Ale<CampuriText>().ancora = 1; });
    adauga(TipElement::Eticheta, [](Element& e) { e.tipizate.Ale<CampuriEticheta>().linie_indicatoare = true; });
    adauga(TipElement::Polilinie, [](Element&) {});
    // The Curtain Wall tool's grid: mullions every 1.5 m and transoms every 1.2 m, in equal fields.
    adauga(TipElement::PereteCortina, [](Element& e) {
        e.inaltime = 3.0;
        CampuriPereteCortina& c = e.tipizate.Ale<CampuriPereteCortina>();
        c.modul = Numere{1.5}, c.rand = Numere{1.2};
    });
    adauga(TipElement::Teren, [](Element&) {});  // the Mesh tool: flat, at its story's level
    adauga(TipElement::Linie, [](Element&) {});
    adauga(TipElement::Cerc, [](Element& e) { e.tipizate.Ale<CampuriCerc>().raza = 1.0; });
    adauga(TipElement::Arc, [](Element& e) {
        CampuriArc& arc = e.tipizate.Ale<CampuriArc>();
        arc.raza = 1.0, arc.unghi_capat = std::numbers::pi / 2.0;
    });
    // The Dimension tool: witness lines 0.5 m long; the Level Dimension tool: the level under its mark.
    adauga(TipElement::Cota, [](Element& e) {
        CampuriCota& cota = e.tipizate.Ale<CampuriCota>();
        cota.martor = APIWtn_Fix, cota.martor_lungime = 0.5;
    });
    adauga(TipElement::CotaNivel, [](Element&) {});
    // The Drawing tool: a drawing at the size its view is drawn, anchored at its middle. The Section and
    // Elevation tools: views that see without limit, their far line not shown.
    adauga(TipElement::Desen, [](Element& e) {
        CampuriDesen& desen = e.tipizate.Ale<CampuriDesen>();
        desen.ancora = 4, desen.raport = 1.0;
    });
    // The Picture tool: a picture at its pixels' size, anchored at its middle.
    adauga(TipElement::Imagine, [](Element&) {});
    adauga(TipElement::Sectiune, [](Element&) {});
    adauga(TipElement::Fatada, [](Element&) {});
    return implicite;
}

}  // namespace

const std::vector<Element>& ImpliciteleGazdei() {
    static const std::vector<Element> implicite = Construieste();
    return implicite;
}

const Element* ImplicitulUneltei(const Model& model, TipElement tip) {
    for (const Element& element : model.implicite)
        if (element.tip == tip) return &element;
    for (const Element& element : ImpliciteleGazdei())
        if (element.tip == tip) return &element;
    return nullptr;
}

}  // namespace simulata
