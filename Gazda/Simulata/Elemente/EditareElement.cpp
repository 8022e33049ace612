// The edit of one element in place, field by field: the typed points of the model and the points an element
// keeps among its extra fields.
#include "Simulata/Elemente/EditareElement.hpp"

#include <cmath>
#include <utility>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

Punct Editare::Aplica(Punct p) const {
    const double c = std::cos(unghi), s = std::sin(unghi);
    const double x = p.x - centru.x, y = p.y - centru.y;
    return {centru.x + c * x - s * y + dx, centru.y + s * x + c * y + dy};
}

namespace {

bool EstePunct(const rapidjson::Value& v) { return v.IsArray() && v.Size() >= 2 && v[0].IsNumber() && v[1].IsNumber(); }

// [x, y] (or [x, y, z], whose z rises with the move) edited in place.
void EditeazaPunctul(const Editare& editare, rapidjson::Value& v, bool cu_inaltime) {
    if (!EstePunct(v)) return;
    const Punct p = editare.Aplica({v[0].GetDouble(), v[1].GetDouble()});
    v[0].SetDouble(p.x), v[1].SetDouble(p.y);
    if (cu_inaltime && v.Size() >= 3 && v[2].IsNumber()) v[2].SetDouble(v[2].GetDouble() + editare.dz);
}

// An arc's or a circle's angles turn with it; an angle the element does not have stays so.
template <typename C>
void IntoarceUnghiurile(const Editare& editare, C& campuri) {
    if (editare.unghi == 0.0) return;
    for (std::optional<double>* unghi : {&campuri.unghi_inceput, &campuri.unghi_capat})
        if (*unghi) **unghi += editare.unghi;
}

// The typed fields that hold points or directions of the plan: a stair's lines, an arc's angles; and a beam's
// level, its height above its story, which stays in the file once it has risen, even back to the story's.
void EditeazaTipizate(const Editare& editare, Element& element) {
    switch (element.tip) {
        case TipElement::Scara: {
            CampuriScara& scara = element.tipizate.Ale<CampuriScara>();
            for (std::optional<Puncte>* linia : {&scara.linia_baza, &scara.linia_pasului, &scara.linia_alta})
                if (*linia)
                    for (Punct& p : **linia) p = editare.Aplica(p);
            break;
        }
        case TipElement::Arc: IntoarceUnghiurile(editare, element.tipizate.Ale<CampuriArc>()); break;
        case TipElement::Cerc: IntoarceUnghiurile(editare, element.tipizate.Ale<CampuriCerc>()); break;
        case TipElement::Grinda:
            if (editare.dz != 0.0) {
                CampuriGrinda& grinda = element.tipizate.Ale<CampuriGrinda>();
                grinda.nivel = grinda.nivel_citit() + editare.dz;
            }
            break;
        default: break;
    }
}

// The element's extra fields that hold points or directions of the plan. Rewritten only when one of them is
// there.
void EditeazaCampurile(const Editare& editare, Element& element) {
    rapidjson::Document document;
    if (element.campuri.empty())
        document.SetObject();
    else if (document.Parse(element.campuri.data(), element.campuri.size()).HasParseError() || !document.IsObject())
        return;
    bool schimbat = false;
    auto membru = [&](const char* cheie) -> rapidjson::Value* {
        // Looked up through the const side: the mutable iterators' comparison is ambiguous in C++20.
        const rapidjson::Value& obiect = document;
        const auto gasit = obiect.FindMember(cheie);
        return gasit == obiect.MemberEnd() ? nullptr : &document.FindMember(cheie)->value;
    };
    // A roof's pivot line.
    if (rapidjson::Value* lista = membru("pivot"); lista != nullptr && lista->IsArray()) {
        for (auto& punct : lista->GetArray()) EditeazaPunctul(editare, punct, false);
        schimbat = true;
    }
    // A dimension's points.
    if (rapidjson::Value* puncte = membru("puncte"); puncte != nullptr && puncte->IsArray()) {
        for (auto& punct : puncte->GetArray())
            if (punct.IsObject())
                if (std::as_const(punct).HasMember("punct")) EditeazaPunctul(editare, punct["punct"], false);
        schimbat = true;
    }
    // A shell's start rises with the move; its extrusion turns with the shell.
    if (rapidjson::Value* inceput = membru("extrudare_inceput")) {
        EditeazaPunctul(editare, *inceput, true);
        schimbat = true;
    }
    rapidjson::Value* vector = membru("extrudare_vector");
    if (vector != nullptr && EstePunct(*vector) && editare.unghi != 0.0) {
        const Editare intoarcere{{0.0, 0.0}, editare.unghi, 0.0, 0.0, 0.0};
        EditeazaPunctul(intoarcere, *vector, false);
        schimbat = true;
    }
    if (!schimbat) return;
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    document.Accept(scriitor);
    element.campuri.assign(text.GetString(), text.GetSize());
}

}  // namespace

void EditeazaElementul(const Editare& editare, Element& element) {
    if (element.tip == TipElement::Usa || element.tip == TipElement::Fereastra) return;
    const bool linie = element.tip == TipElement::Perete || element.tip == TipElement::Grinda ||
                       element.tip == TipElement::Linie;
    if (linie) {
        element.inceput = editare.Aplica(element.inceput);
        element.capat = editare.Aplica(element.capat);
    }
    // What stands at one point: columns, objects, lamps, arcs and circles (their centre), texts, labels, levels.
    const bool are_pozitie = element.tip == TipElement::Stalp || element.tip == TipElement::Obiect ||
                             element.tip == TipElement::Lampa || element.tip == TipElement::Arc ||
                             element.tip == TipElement::Cerc || element.tip == TipElement::Text ||
                             element.tip == TipElement::Eticheta || element.tip == TipElement::CotaNivel;
    if (are_pozitie) element.pozitie = editare.Aplica(element.pozitie);
    for (Punct& p : element.contur) p = editare.Aplica(p);
    for (auto& gol : element.goluri)
        for (Punct& p : gol) p = editare.Aplica(p);
    if (element.tip == TipElement::Stalp || element.tip == TipElement::Obiect || element.tip == TipElement::Lampa)
        element.rotire += editare.unghi;
    // The drawing's own elements lie in the plan: a move up leaves them as they are.
    if (element.tip != TipElement::Grinda && !Descriptorul(element.tip).desen) element.cota += editare.dz;
    EditeazaTipizate(editare, element);
    EditeazaCampurile(editare, element);
}

void MutaDeschiderea(const Editare& editare, const Element& perete, Element& deschidere) {
    const double lungime = std::hypot(perete.capat.x - perete.inceput.x, perete.capat.y - perete.inceput.y);
    if (lungime > 0.0)
        deschidere.distanta += (editare.dx * (perete.capat.x - perete.inceput.x) +
                                editare.dy * (perete.capat.y - perete.inceput.y)) / lungime;
    deschidere.parapet += editare.dz;
}

}  // namespace simulata
