// Texts and labels, which the Text and Label tools make: their settings in their own parts of the record, their
// words in the memo as UTF-16 units. The host takes the words as they are and keeps the line count it is told
// only when it agrees with them; a multi-style text must bring its style runs.
#include <algorithm>
#include <cmath>
#include <string>

#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace tipuri {
namespace {

// The lines of a text: one more than its line feeds.
std::int32_t LiniileTextului(const std::u16string& text) {
    return 1 + static_cast<std::int32_t>(std::count(text.begin(), text.end(), u'\n'));
}

// The text settings of a text or a text label (both lists hold them under the same names).
template <typename C>
void UmpleSetarileTextului(const C& c, API_TextType& t) {
    t.anchor = static_cast<short>(c.ancora_citit());
    t.size = c.marime_citit();
    t.angle = c.unghi_citit();
    t.nLine = c.linii_citit();
    t.multiStyle = c.multistil_citit();
    t.nonBreaking = c.neintrerupt_citit();
    t.just = static_cast<short>(c.aliniere_citit());
    t.faceBits = static_cast<unsigned short>(c.stil_citit());
    t.widthFactor = c.latime_litere_citit();
    t.spacing = c.spatiere_citit();
    t.fixedSize = c.fix_citit();
    t.pen = static_cast<short>(c.creion_citit());
}

// The text settings the mask marks: an anchor from 1 to 9, a letter height above 0, a finite angle, at least one
// line, a justification from 1 to 4, a width factor and a line spacing above 0, a pen from 1 to 255; anything else
// is refused.
template <typename C>
GSErrCode AplicaSetarileTextului(const Marcate& marcat, const API_TextType& t, C& c) {
    const auto gresit = [&](const auto& camp, bool bun) { return marcat(camp) && !bun; };
    if (gresit(t.anchor, t.anchor >= 1 && t.anchor <= 9) || gresit(t.size, std::isfinite(t.size) && t.size > 0.0) ||
        gresit(t.angle, std::isfinite(t.angle)) || gresit(t.nLine, t.nLine >= 1) ||
        gresit(t.just, t.just >= 1 && t.just <= 4) ||
        gresit(t.widthFactor, std::isfinite(t.widthFactor) && t.widthFactor > 0.0) ||
        gresit(t.spacing, std::isfinite(t.spacing) && t.spacing > 0.0) || gresit(t.pen, CreionBun(t.pen)))
        return api::kParametriGresiti;
    if (marcat(t.anchor)) c.ancora_pune(t.anchor);
    if (marcat(t.size)) c.marime_pune(t.size);
    if (marcat(t.angle)) c.unghi_pune(t.angle);
    if (marcat(t.nLine)) c.linii_pune(t.nLine);
    if (marcat(t.multiStyle)) c.multistil_pune(t.multiStyle);
    if (marcat(t.nonBreaking)) c.neintrerupt_pune(t.nonBreaking);
    if (marcat(t.just)) c.aliniere_pune(t.just);
    if (marcat(t.faceBits)) c.stil_pune(t.faceBits);
    if (marcat(t.widthFactor)) c.latime_litere_pune(t.widthFactor);
    if (marcat(t.spacing)) c.spatiere_pune(t.spacing);
    if (marcat(t.fixedSize)) c.fix_pune(t.fixedSize);
    if (marcat(t.pen)) c.creion_pune(t.pen);
    return NoError;
}

// The words of the memo, when it names them (a new element always does): UTF-16 units, a final zero left out.
// A new element without them, a multi-style one without its style runs, or a line count that does not agree
// with the words is refused.
template <typename C>
GSErrCode AplicaCuvintele(const Aplicare& a, Element& tinta) {
    C& c = tinta.tipizate.Ale<C>();
    const bool din_memo = a.memo != nullptr && (a.nou || (a.masca_memo & api::kMemoText) != 0);
    if (din_memo && a.memo->textContent != nullptr) {
        const std::size_t numar = NumarInBloc<char16_t>(a.blocuri, a.memo->textContent);
        std::u16string text(reinterpret_cast<const char16_t*>(*a.memo->textContent), numar);
        while (!text.empty() && text.back() == u'\0') text.pop_back();
        tinta.nume = GS::UniString(std::move(text));
    } else if (a.nou) {
        return api::kParametriGresiti;
    }
    if (c.multistil_citit() && (!din_memo || a.memo->paragraphs == nullptr)) return api::kParametriGresiti;
    if (c.linii_citit() != LiniileTextului(tinta.nume.Unitati())) return api::kParametriGresiti;
    return NoError;
}

// The words into a host block of the memo, with a final zero (so that no words are still a block).
void UmpleCuvintele(const Element& element, std::uint64_t masca, Blocuri& blocuri, API_ElementMemo& memo) {
    if ((masca & api::kMemoText) == 0) return;
    const std::u16string& text = element.nume.Unitati();
    std::vector<char16_t> unitati(text.begin(), text.end());
    unitati.push_back(u'\0');
    memo.textContent = BlocCu(blocuri, unitati);
}

bool PunctBun(const API_Coord& c) { return CoordInPlan(c); }

struct Text : Nemapat, CuCampuri<CampuriText> {
    using CuCampuri<CampuriText>::CitesteCamp;
    using CuCampuri<CampuriText>::AreCampuri;
    using CuCampuri<CampuriText>::ScrieCampuri;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        e.text.loc = Coord(element.pozitie);
        UmpleSetarileTextului(element.tipizate.Ale<CampuriText>(), e.text);
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_TextType& t = a.e.text;
        if (a.marcat(t.loc)) {
            if (!PunctBun(t.loc)) return api::kParametriGresiti;
            tinta.pozitie = PunctDin(t.loc);
        }
        if (const GSErrCode cod = AplicaSetarileTextului(a.marcat, t, tinta.tipizate.Ale<CampuriText>())) return cod;
        return AplicaCuvintele<CampuriText>(a, tinta);
    }

    static void UmpleMemo(const Element& element, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        UmpleCuvintele(element, masca, blocuri, memo);
    }

    // In the plan: its words, black, at its place.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& text) {
        if (desen.strat == StratPlan::Texte)
            desen.pictor.Text(text.nume.InUtf8(), text.pozitie, 10.0, Culoare{0.0, 0.0, 0.0});
    }

    static void PuncteInPlan(const Element& text, std::vector<Punct>& puncte) { puncte.push_back(text.pozitie); }

    static constexpr bool kDesen = true;

    static void Editeaza(const Editare& editare, Element& text) {
        text.pozitie = editare.Aplica(text.pozitie);
        EditeazaConturulSiBaza(editare, text);
    }
};

// Where the host puts a label it places itself: its text a metre up and to the right of the pointer's start.
constexpr double kDepartareaEtichetei = 1.0;

struct Eticheta : Nemapat, CuCampuri<CampuriEticheta> {
    using CuCampuri<CampuriEticheta>::CitesteCamp;
    using CuCampuri<CampuriEticheta>::AreCampuri;
    using CuCampuri<CampuriEticheta>::ScrieCampuri;

    static void Umple(const Element& element, const Umplere& context, API_Element& e) {
        const CampuriEticheta& c = element.tipizate.Ale<CampuriEticheta>();
        API_LabelType& l = e.label;
        l.parent = element.proprietar;
        if (const Element* parinte = context.model.elemente.Gaseste(element.proprietar))
            l.parentType = static_cast<API_ElemTypeID>(parinte->tip);
        l.begC = Coord(element.inceput), l.midC = Coord(element.pozitie), l.endC = Coord(element.capat);
        l.createAtDefaultPosition = c.pozitie_implicita_citit();
        l.labelClass = c.clasa_citit();
        l.hasLeaderLine = c.linie_indicatoare_citit();
        UmpleSetarileTextului(c, l.u);
        l.u.loc = l.endC;
    }

    // A new label names an element of the model by its GUID and type, on that element's story, and stays on that
    // element; a free label names none (no GUID, no type). A text label brings its words; a symbol label's memo
    // words are not read.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_LabelType& l = a.e.label;
        if (a.nou && l.parent.IsNull()) {
            if (l.parentType != API_ZombieElemID) return api::kParametriGresiti;
        } else if (a.nou) {
            const Element* parinte = a.model.elemente.Gaseste(l.parent);
            if (parinte == nullptr) return api::kIdGresit;
            if (static_cast<API_ElemTypeID>(parinte->tip) != l.parentType || parinte->etaj != tinta.etaj ||
                parinte->baza != tinta.baza || parinte->tip == TipElement::Eticheta)
                return api::kParametriGresiti;
            tinta.proprietar = parinte->guid;
        }
        for (const API_Coord* punct : {&l.begC, &l.midC, &l.endC})
            if (a.marcat(*punct) && !PunctBun(*punct)) return api::kParametriGresiti;
        if (a.marcat(l.labelClass) && l.labelClass != APILblClass_Text && l.labelClass != APILblClass_Symbol)
            return api::kParametriGresiti;
        CampuriEticheta& c = tinta.tipizate.Ale<CampuriEticheta>();
        if (a.marcat(l.begC)) tinta.inceput = PunctDin(l.begC);
        if (a.marcat(l.midC)) tinta.pozitie = PunctDin(l.midC);
        if (a.marcat(l.endC)) tinta.capat = PunctDin(l.endC);
        if (a.marcat(l.labelClass)) c.clasa_pune(l.labelClass);
        if (a.marcat(l.hasLeaderLine)) c.linie_indicatoare_pune(l.hasLeaderLine);
        if (a.marcat(l.createAtDefaultPosition)) c.pozitie_implicita_pune(l.createAtDefaultPosition);
        if (a.nou && c.pozitie_implicita_citit()) {
            tinta.pozitie = tinta.capat = {tinta.inceput.x + kDepartareaEtichetei, tinta.inceput.y + kDepartareaEtichetei};
        }
        if (c.clasa_citit() != APILblClass_Text) return NoError;
        if (const GSErrCode cod = AplicaSetarileTextului(a.marcat, l.u, c)) return cod;
        return AplicaCuvintele<CampuriEticheta>(a, tinta);
    }

    static void UmpleMemo(const Element& element, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        if (element.tipizate.Ale<CampuriEticheta>().clasa_citit() == APILblClass_Text)
            UmpleCuvintele(element, masca, blocuri, memo);
    }

    static void PuncteInPlan(const Element& eticheta, std::vector<Punct>& puncte) {
        puncte.push_back(eticheta.inceput);
        puncte.push_back(eticheta.capat);
    }

    static constexpr bool kDesen = true;

    static void Editeaza(const Editare& editare, Element& eticheta) {
        eticheta.pozitie = editare.Aplica(eticheta.pozitie);
        EditeazaCapetele(editare, eticheta);
        EditeazaConturulSiBaza(editare, eticheta);
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipText = DescriptorDin<tipuri::Text>();
constinit const DescriptorTip kTipEticheta = DescriptorDin<tipuri::Eticheta>();

}  // namespace simulata
