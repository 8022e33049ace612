// One operation of a batch drawn: its checks in order, then a line, a polyline, a circle, a hatch or a text.
#include <cmath>
#include <numbers>

#include "Api/ApelModificari.hpp"
#include "json/MembriJson.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/PuneTextulInElement.hpp"
#include "surse/pdf/DesenPdf.hpp"
#include "text/Text.hpp"

namespace surse {

namespace {

std::string Creeaza(API_Element& element, const API_ElementMemo* memo, std::vector<API_Guid>& facute) {
    if (const GSErrCode cod = api::CreeazaElementul(&element, memo)) return RefuzulGazdei(cod);
    facute.push_back(element.header.guid);
    return "";
}

std::string Linia(const std::vector<API_Coord>& puncte, bool inchisa, const RefacerePdf& refacere,
                  const CategoriePdf& categorie, short creion, DesenPdf& desen, std::vector<API_Guid>& facute,
                  bool doar_linie) {
    API_Element e;
    if (doar_linie && puncte.size() == 2) {
        if (const GSErrCode cod = IaElementulImplicit(desen, API_LineID, e)) return RefuzulGazdei(cod);
        e.header.layer = categorie.strat;
        e.header.floorInd = refacere.etaj;
        e.line.ltypeInd = categorie.tip_linie;
        e.line.linePen = creion;
        e.line.begC = puncte[0];
        e.line.endC = puncte[1];
        return Creeaza(e, nullptr, facute);
    }
    if (const GSErrCode cod = IaElementulImplicit(desen, API_PolyLineID, e)) return RefuzulGazdei(cod);
    e.header.layer = categorie.strat;
    e.header.floorInd = refacere.etaj;
    e.polyLine.ltypeInd = categorie.tip_linie;
    e.polyLine.linePen = creion;
    modelare::MemoPropriu m;
    if (const GSErrCode cod = FaPoligonulHasurii({puncte}, inchisa, m.memo, e.polyLine.poly)) return RefuzulGazdei(cod);
    return Creeaza(e, &m.memo, facute);
}

std::string Cercul(const rapidjson::Value& operatie, const RefacerePdf& refacere, const CategoriePdf& categorie,
                   short creion, DesenPdf& desen, std::vector<API_Guid>& facute) {
    const rapidjson::Value* p = comenzi::IaMembru(operatie, "p");
    if (p == nullptr || !p->IsArray() || p->Size() != 3) return "cerc greșit";
    for (const rapidjson::Value& x : p->GetArray())
        if (!x.IsNumber() || !std::isfinite(x.GetDouble())) return "cerc greșit";
    if (!((*p)[2].GetDouble() > 0.0)) return "cerc greșit";
    API_Element e;
    if (const GSErrCode cod = IaElementulImplicit(desen, API_CircleID, e)) return RefuzulGazdei(cod);
    e.header.layer = categorie.strat;
    e.header.floorInd = refacere.etaj;
    API_CircleType& c = e.circle;
    c.ltypeInd = categorie.tip_linie;
    c.linePen = creion;
    c.origC = {(*p)[0].GetDouble(), (*p)[1].GetDouble()};
    c.r = (*p)[2].GetDouble();
    c.ratio = 1.0;
    c.begAng = 0.0;
    c.endAng = 2.0 * std::numbers::pi;
    return Creeaza(e, nullptr, facute);
}

std::string Hasura(const rapidjson::Value& operatie, const RefacerePdf& refacere, const CategoriePdf& categorie,
                   short creion, DesenPdf& desen, std::vector<API_Guid>& facute) {
    const rapidjson::Value* r = comenzi::IaMembru(operatie, "r");
    if (r == nullptr || !r->IsArray() || r->Empty() || r->Size() > kMaximInele) return "hașură fără inele";
    std::vector<std::vector<API_Coord>> inele;
    inele.reserve(r->Size());
    for (const rapidjson::Value& inel : r->GetArray()) {
        std::vector<API_Coord>& puncte = inele.emplace_back();
        if (!CitestePuncteleOperatiei(inel, puncte) || puncte.size() < 3) return "inel de hașură greșit";
    }
    const bool arie = comenzi::EsteAdevarat(operatie, "arie");
    const bool gol = comenzi::EsteAdevarat(operatie, "gol");
    std::optional<std::int32_t> model;
    if (const rapidjson::Value* m = comenzi::IaMembru(operatie, "model"); m != nullptr) {
        std::int32_t index = 0;
        if (std::string eroare = FaHasuraDinModel(*m, desen, index); !eroare.empty()) return eroare;
        model = index;
    }
    const std::string col = comenzi::IaText(operatie, "col");
    const GSErrCode cod = FaHasura(categorie, creion, refacere.etaj, inele, col.empty() ? categorie.culoare : col,
                                   desen, facute, arie, gol, model);
    return cod == NoError ? "" : RefuzulGazdei(cod);
}

std::string Textul(const rapidjson::Value& operatie, const RefacerePdf& refacere, const CategoriePdf& categorie,
                   short creion, std::vector<API_Guid>& facute) {
    std::vector<API_Coord> puncte;
    const rapidjson::Value* p = comenzi::IaMembru(operatie, "p");
    const rapidjson::Value* s = comenzi::IaMembru(operatie, "s");
    if (p == nullptr || !CitestePuncteleOperatiei(*p, puncte) || puncte.size() != 1 || s == nullptr || !s->IsString())
        return "text greșit";
    double marime = 2.0, unghi = 0.0;
    if (const rapidjson::Value* h = comenzi::IaMembru(operatie, "h"); h != nullptr && h->IsNumber()) marime = h->GetDouble();
    if (const rapidjson::Value* a = comenzi::IaMembru(operatie, "a"); a != nullptr && a->IsNumber()) unghi = a->GetDouble();
    marime = std::max(std::min(marime, 100.0), 0.3);
    API_Element e;
    e.header.typeID = API_TextID;
    modelare::MemoPropriu m;
    if (const GSErrCode cod = api::ElementImplicit(&e, &m.memo)) return RefuzulGazdei(cod);
    e.header.layer = categorie.strat;
    e.header.floorInd = refacere.etaj;
    e.text.loc = puncte[0];
    e.text.anchor = 6;
    e.text.angle = std::isfinite(unghi) ? unghi * std::numbers::pi / 180.0 : 0.0;
    e.text.size = marime;
    e.text.pen = creion;
    // Cut on a whole character, so the words stay valid text.
    modelare::PuneTextulInElement(m.memo, platforma::TaieUtf8(comenzi::IaText(operatie, "s"), kMaximTextPdf), e);
    return Creeaza(e, &m.memo, facute);
}

}  // namespace

bool CitestePuncteleOperatiei(const rapidjson::Value& valoare, std::vector<API_Coord>& puncte) {
    if (!valoare.IsArray()) return false;
    const rapidjson::SizeType n = valoare.Size();
    if (n < 2 || n > kMaximNumerePuncte || n % 2 != 0) return false;
    puncte.clear();
    puncte.reserve(n / 2);
    for (rapidjson::SizeType i = 0; i < n; i += 2) {
        const rapidjson::Value& x = valoare[i];
        const rapidjson::Value& y = valoare[i + 1];
        if (!x.IsNumber() || !y.IsNumber()) return false;
        const API_Coord c{x.GetDouble(), y.GetDouble()};
        // Coordinates from outside are finite, or no point at all.
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return false;
        if (!puncte.empty() && std::abs(c.x - puncte.back().x) < 1e-9 && std::abs(c.y - puncte.back().y) < 1e-9) continue;
        puncte.push_back(c);
    }
    return true;
}

GSErrCode IaElementulImplicit(DesenPdf& desen, API_ElemTypeID tip, API_Element& element) {
    if (const auto gasit = desen.implicite.find(tip); gasit != desen.implicite.end()) {
        element = gasit->second;
        return NoError;
    }
    API_Element implicit;
    implicit.header.typeID = tip;
    if (const GSErrCode cod = api::ElementImplicit(&implicit, nullptr)) return cod;
    element = desen.implicite.emplace(tip, implicit).first->second;
    return NoError;
}

std::string DeseneazaOperatia(const rapidjson::Value& operatie, const RefacerePdf& refacere, DesenPdf& desen,
                              std::vector<API_Guid>& facute) {
    std::int32_t c = 0;
    const rapidjson::Value* t_valoare = operatie.IsObject() ? comenzi::IaMembru(operatie, "t") : nullptr;
    if (t_valoare == nullptr || !t_valoare->IsString() || !comenzi::IaIntreg(operatie, "c", c))
        return "operație fără `t` sau `c`";
    const auto gasita = refacere.categorii.find(c);
    if (gasita == refacere.categorii.end()) return "categoria " + std::to_string(c) + " nu există";
    const CategoriePdf& categorie = gasita->second;
    const std::string col = comenzi::IaText(operatie, "col");
    const short creion = col.empty() ? categorie.creion : AlegeCreionul(desen.paleta, col, categorie.grosime_mm);
    const std::string t(t_valoare->GetString(), t_valoare->GetStringLength());
    if (t == "l" || t == "p") {
        std::vector<API_Coord> puncte;
        const rapidjson::Value* p = comenzi::IaMembru(operatie, "p");
        if (p == nullptr || !CitestePuncteleOperatiei(*p, puncte)) return "puncte greșite";
        std::int32_t z = 0;
        const bool inchisa = comenzi::IaIntreg(operatie, "z", z) && z == 1;
        return Linia(puncte, inchisa, refacere, categorie, creion, desen, facute, t == "l");
    }
    if (t == "o") return Cercul(operatie, refacere, categorie, creion, desen, facute);
    if (t == "h") return Hasura(operatie, refacere, categorie, creion, desen, facute);
    if (t == "x") return Textul(operatie, refacere, categorie, creion, facute);
    return "tip necunoscut: " + t;
}

}  // namespace surse
