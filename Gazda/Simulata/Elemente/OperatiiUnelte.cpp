// The toolbox: the active tool, the tools' settings dialogs, answered by the scripted user, and the tools'
// default elements.
#include <algorithm>
#include <array>

#include "Simulata/Elemente/Implicite.hpp"
#include "Simulata/Elemente/InregistrareElement.hpp"
#include "Simulata/Elemente/OperatiiUnelte.hpp"

namespace simulata {

namespace {

constexpr std::array<TipElement, 26> kUnelte{
    TipElement::Perete,   TipElement::Stalp,     TipElement::Grinda,        TipElement::Fereastra,
    TipElement::Usa,      TipElement::Obiect,    TipElement::Lampa,         TipElement::Placa,
    TipElement::Acoperis, TipElement::Teren,     TipElement::Cota,          TipElement::CotaNivel,
    TipElement::Text,     TipElement::Eticheta,  TipElement::Zona,          TipElement::Hasura,
    TipElement::Linie,    TipElement::Polilinie, TipElement::Arc,           TipElement::Cerc,
    TipElement::PereteCortina, TipElement::Invelitoare, TipElement::Luminator, TipElement::Morf,
    TipElement::Scara,    TipElement::Balustrada};

// The tools a layout offers: drawing only.
constexpr std::array<TipElement, 9> kUnelteDeDesen{TipElement::Cota,   TipElement::CotaNivel, TipElement::Text,
                                                   TipElement::Eticheta, TipElement::Hasura, TipElement::Linie,
                                                   TipElement::Polilinie, TipElement::Arc,  TipElement::Cerc};

bool Printre(auto const& tipuri, API_ElemTypeID tip) {
    return std::any_of(tipuri.begin(), tipuri.end(), [&](TipElement t) { return static_cast<API_ElemTypeID>(t) == tip; });
}

GSErrCode VerificaUnealta(const Proiectul& proiect, const Vedere& vedere, const API_ToolBoxItem* unealta) {
    if (unealta == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (!Printre(kUnelte, unealta->type)) return api::kIdGresit;
    const API_WindowTypeID fereastra = vedere.InFata().tip;
    const bool plansa = fereastra == APIWind_LayoutID || fereastra == APIWind_MasterLayoutID;
    if (plansa && !Printre(kUnelteDeDesen, unealta->type)) return api::kRefuzat;
    return NoError;
}

}  // namespace

GSErrCode OperatiiUnelte::ActiveazaUnealta(API_Token, const API_ToolBoxItem* unealta) {
    if (const GSErrCode cod = VerificaUnealta(proiect, vedere, unealta); cod != NoError) return cod;
    vedere.unealta = unealta->type;
    return NoError;
}

GSErrCode OperatiiUnelte::DialogulSetarilorUneltei(API_Token, const API_ToolBoxItem* unealta) {
    if (const GSErrCode cod = VerificaUnealta(proiect, vedere, unealta); cod != NoError) return cod;
    // Modal: the scripted user closes it before the call returns.
    vedere.setari_deschise.push_back(*unealta);
    const auto& inchide = vedere.inchide_setarile;
    return !inchide || inchide(*unealta) ? NoError : api::kAnulat;
}

// The tool's default as the element it makes would be changed by mask (a Fill's pattern too), and by the parts
// a memo holds when one is given, checked as the host checks an element, and kept as the project's own default.
GSErrCode OperatiiUnelte::SchimbaImplicitulUneltei(API_Token, const API_Element* element, const API_ElementMemo* memo,
                                                   const API_Element* masca) {
    if (element == nullptr || masca == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const Model& model = proiect.Modelul();
    const auto tip = static_cast<TipElement>(element->header.typeID);
    const Element* implicit = ImplicitulUneltei(model, tip);
    if (implicit == nullptr) return api::kParametriGresiti;
    Element nou = *implicit;
    if (const GSErrCode cod = AplicaInregistrarea(model, blocuri, *element, masca, memo, memo != nullptr ? ~std::uint64_t{0} : 0, nou, true); cod != NoError)
        return cod;
    return proiect.Schimba(Parti::Implicite, [&](Model& schimbat) {
        for (Element& propriu : schimbat.implicite)
            if (propriu.tip == tip) {
                propriu = std::move(nou);
                return;
            }
        schimbat.implicite.push_back(std::move(nou));
    });
}

}  // namespace simulata
