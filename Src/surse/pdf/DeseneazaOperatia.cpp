// One operation of a batch drawn, as read: a line, a polyline, a circle, a hatch or a text.
#include <numbers>

#include "Api/ApelModificari.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/PuneTextulInElement.hpp"
#include "surse/pdf/DesenPdf.hpp"

namespace surse {

namespace {

using modelare::RefuzulGazdei;

// The host writes the new element's GUID into `element.header`, so it is read only after a
// successful creation; a refused element adds nothing to `facute`.
std::string Creeaza(API_Element& element, const API_ElementMemo* memo, std::vector<API_Guid>& facute) {
    if (const GSErrCode cod = api::CreeazaElementul(&element, memo)) return RefuzulGazdei(cod);
    facute.push_back(element.header.guid);
    return "";
}

std::string Linia(const OperatiePdf& operatie, const RefacerePdf& refacere, const CategoriePdf& categorie,
                  short creion, DesenPdf& desen, std::vector<API_Guid>& facute) {
    const std::vector<API_Coord>& puncte = operatie.puncte;
    API_Element e;
    // Only an `l` of exactly two points becomes a line element, and `inchisa` is not looked at for
    // it. An `l` with three points, like any other type sent here, goes on as a polyline.
    if (operatie.tip == "l" && puncte.size() == 2) {
        if (const GSErrCode cod = IaElementulImplicit(desen, API_LineID, e)) return RefuzulGazdei(cod);
        e.header.layer = categorie.strat;
        e.header.floorInd = refacere.etaj.index;
        e.line.ltypeInd = categorie.tip_linie;
        e.line.linePen = creion;
        e.line.begC = puncte[0];
        e.line.endC = puncte[1];
        return Creeaza(e, nullptr, facute);
    }
    if (const GSErrCode cod = IaElementulImplicit(desen, API_PolyLineID, e)) return RefuzulGazdei(cod);
    e.header.layer = categorie.strat;
    e.header.floorInd = refacere.etaj.index;
    e.polyLine.ltypeInd = categorie.tip_linie;
    e.polyLine.linePen = creion;
    modelare::MemoPropriu m;
    // The points go in as a single ring: four points give a polyline of four coordinates when open
    // and of five when `inchisa` repeats the first.
    if (const GSErrCode cod = FaPoligonulHasurii({puncte}, operatie.inchisa, m.memo, e.polyLine.poly))
        return RefuzulGazdei(cod);
    return Creeaza(e, &m.memo, facute);
}

std::string Cercul(const OperatiePdf& operatie, const RefacerePdf& refacere, const CategoriePdf& categorie,
                   short creion, DesenPdf& desen, std::vector<API_Guid>& facute) {
    API_Element e;
    if (const GSErrCode cod = IaElementulImplicit(desen, API_CircleID, e)) return RefuzulGazdei(cod);
    e.header.layer = categorie.strat;
    e.header.floorInd = refacere.etaj.index;
    API_CircleType& c = e.circle;
    c.ltypeInd = categorie.tip_linie;
    c.linePen = creion;
    c.origC = operatie.centru;
    c.r = operatie.raza;
    // The tool's default may hold an ellipse or an arc, so the ratio and both angles are set to
    // give a full circle.
    c.ratio = 1.0;
    c.begAng = 0.0;
    c.endAng = 2.0 * std::numbers::pi;
    return Creeaza(e, nullptr, facute);
}

std::string Hasura(const OperatiePdf& operatie, const RefacerePdf& refacere, const CategoriePdf& categorie,
                   short creion, DesenPdf& desen, std::vector<API_Guid>& facute) {
    std::optional<std::int32_t> model;
    if (operatie.model) {
        std::int32_t index = 0;
        // A fill that can be neither found nor made ends the operation here, before any hatch is
        // created.
        if (std::string eroare = FaHasuraDinModel(*operatie.model, desen, index); !eroare.empty()) return eroare;
        model = index;
    }
    // The same test on `operatie.culoare` chose the pen in `DeseneazaOperatia`, so the fill colour
    // and the pen come from the same source.
    const std::string& culoare = operatie.culoare.empty() ? categorie.ceruta.culoare : operatie.culoare;
    return FaHasura(categorie, creion, refacere.etaj.index, operatie.inele, culoare, desen, facute, operatie.arie,
                    operatie.gol, model);
}

std::string Textul(const OperatiePdf& operatie, const RefacerePdf& refacere, const CategoriePdf& categorie,
                   short creion, std::vector<API_Guid>& facute) {
    API_Element e;
    e.header.typeID = API_TextID;
    modelare::MemoPropriu m;
    // The default is asked with its memo for each text, because the elements kept by
    // `IaElementulImplicit` are asked without one.
    if (const GSErrCode cod = api::ElementImplicit(&e, &m.memo)) return RefuzulGazdei(cod);
    e.header.layer = categorie.strat;
    e.header.floorInd = refacere.etaj.index;
    e.text.loc = operatie.puncte[0];
    e.text.anchor = 6;
    // Degrees become radians: 90 gives about 1.5708.
    e.text.angle = operatie.unghi * std::numbers::pi / 180.0;
    e.text.size = operatie.marime;
    e.text.pen = creion;
    modelare::PuneTextulInElement(m.memo, operatie.text, e);
    return Creeaza(e, &m.memo, facute);
}

}  // namespace

GSErrCode IaElementulImplicit(DesenPdf& desen, API_ElemTypeID tip, API_Element& element) {
    if (const auto gasit = desen.implicite.find(tip); gasit != desen.implicite.end()) {
        // The caller gets a copy, so the layer, story and pen it sets never reach the next element
        // of the same type.
        element = gasit->second;
        return NoError;
    }
    API_Element implicit;
    implicit.header.typeID = tip;
    // A refusal is not stored, so the next operation of this type asks the host again.
    if (const GSErrCode cod = api::ElementImplicit(&implicit, nullptr)) return cod;
    element = desen.implicite.emplace(tip, implicit).first->second;
    return NoError;
}

std::string DeseneazaOperatia(const OperatiePdf& operatie, const RefacerePdf& refacere, DesenPdf& desen,
                              std::vector<API_Guid>& facute) {
    // Without a category there is nothing to look up, so the message must already be in `refuz`:
    // an empty string would count as drawn.
    if (!operatie.categorie) return operatie.refuz;
    const auto gasita = refacere.categorii.find(*operatie.categorie);
    if (gasita == refacere.categorii.end()) return "categoria " + std::to_string(*operatie.categorie) + " nu există";
    if (!operatie.refuz.empty()) return operatie.refuz;
    const CategoriePdf& categorie = gasita->second;
    // An operation with its own colour gets a pen matched to that colour and to the category's
    // line width; otherwise the category's ready pen is used and the palette is not touched.
    const short creion = operatie.culoare.empty()
                             ? categorie.creion
                             : AlegeCreionul(desen.paleta, operatie.culoare, categorie.ceruta.grosime_mm);
    if (operatie.tip == "o") return Cercul(operatie, refacere, categorie, creion, desen, facute);
    if (operatie.tip == "h") return Hasura(operatie, refacere, categorie, creion, desen, facute);
    if (operatie.tip == "x") return Textul(operatie, refacere, categorie, creion, facute);
    // Every type other than `o`, `h` and `x` ends here, so a new type needs its own test above.
    return Linia(operatie, refacere, categorie, creion, desen, facute);
}

}  // namespace surse
