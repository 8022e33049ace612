// Dimensions. A linear dimension is a chain of points measured along a line: read from the file, its points are
// as the file gives them; made through the host's record, it names its line (a point of it and a direction) and,
// in its memo, what each point measures: a place of the plan, or a node of a wall, which the point then follows.
// A level dimension is a mark at a point with the level it shows; the stand-in measures nothing under it.
#include <cmath>
#include <cstdio>
#include <string>

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace tipuri {
namespace {

// The nodes of a wall a dimension point may follow: the start (1) and the end (2) of its reference line, and the
// two points that measure its thickness, where its faces cross the normal through the middle of its reference
// line: the right face (11) and the left face (21), looking from its start to its end. A trapezoid wall is as
// thick there as halfway between its ends. False for any other node, or a wall of no length.
bool NodulPeretelui(const Element& perete, int nod, Punct& loc) {
    if (nod == 1 || nod == 2) {
        loc = nod == 1 ? perete.inceput : perete.capat;
        return true;
    }
    if (nod != 11 && nod != 21) return false;
    const AxaPerete axa = AxaPeretelui(perete);
    if (axa.lungime <= 0.0) return false;
    const CampuriPerete& campuri = perete.tipizate.Ale<CampuriPerete>();
    const double grosime = campuri.geometrie_citit() == 1
                               ? (perete.grosime + campuri.grosime_capat.value_or(perete.grosime)) / 2.0
                               : perete.grosime;
    const FetePerete fete = FetelePeretelui(campuri, grosime);
    const double spre_stanga = nod == 11 ? fete.dreapta : fete.stanga;
    const Punct mijloc{(perete.inceput.x + perete.capat.x) / 2.0, (perete.inceput.y + perete.capat.y) / 2.0};
    loc = {mijloc.x + axa.n.x * spre_stanga, mijloc.y + axa.n.y * spre_stanga};
    return true;
}

// The foot of `loc` on the line through `referinta` along the unit vector `directie`.
Punct Piciorul(const Punct& referinta, const Punct& directie, const Punct& loc) {
    const double t = (loc.x - referinta.x) * directie.x + (loc.y - referinta.y) * directie.y;
    return {referinta.x + directie.x * t, referinta.y + directie.y * t};
}

// One point of the memo into the dimension whose line is `c`'s, over what the point held before (nothing for a
// new point). A point that follows an element names a wall of the model, by its type and GUID, and one of the
// wall's nodes; the host puts it on the line at the foot of that node, unless its position is fixed. A point that
// measures a place has it inside the plan, and keeps the position it is given, or the foot of its place when it
// is given none (not fixed). A text the user typed comes with it (content kind 1).
GSErrCode PunctulDinMemo(const Model& model, const CampuriCota& c, const API_DimElem& d, PunctCota& punct) {
    const API_DimBase& b = d.base;
    if (!CoordInPlan(b.loc) || !CoordInPlan(d.pos) || !Finit({d.note.size, d.witnessVal}) || d.note.size < 0.0 ||
        d.witnessVal < 0.0 || d.witnessForm < APIWtn_None || d.witnessForm > APIWtn_Large)
        return api::kParametriGresiti;
    Punct loc = PunctDin(b.loc);
    const bool legat = !b.guid.IsNull();
    if (legat) {
        const Element* perete = model.elemente.Gaseste(b.guid);
        if (perete == nullptr) return api::kIdGresit;
        if (perete->tip != TipElement::Perete || b.typeID != API_WallID) return api::kParametriGresiti;
        if (!NodulPeretelui(*perete, b.inIndex, loc)) return api::kParametriGresiti;
        punct.element = b.guid.InText();
        punct.tip_element_pune(b.typeID);
        punct.nod_pune(b.inIndex);
        punct.linie_pune(b.line);
        punct.special_pune(b.special);
    } else {
        punct.element.reset(), punct.tip_element.reset(), punct.nod.reset();
        punct.linie.reset(), punct.special.reset();
    }
    const Punct pozitie = d.fixedPos ? PunctDin(d.pos) : Piciorul(c.referinta_citit(), c.directie_citit(), loc);
    punct.punct = pozitie;
    punct.locatie.reset();
    if (!legat && !(loc == pozitie)) punct.locatie = loc;
    punct.fix_pune(legat && d.fixedPos);
    punct.nota_pune(d.note.size);
    punct.nota_creion_pune(d.note.pen);
    punct.martor_pune(d.witnessForm);
    punct.martor_lungime_pune(d.witnessVal);
    if (d.contentType == 1) punct.text_pune(GS::UniString(d.content).InUtf8());
    return NoError;
}

struct Cota : Nemapat, CuCampuri<CampuriCota> {
    using CuCampuri<CampuriCota>::CitesteCamp;
    using CuCampuri<CampuriCota>::AreCampuri;
    using CuCampuri<CampuriCota>::ScrieCampuri;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const CampuriCota& c = element.tipizate.Ale<CampuriCota>();
        e.dimension.nDimElem = c.puncte ? static_cast<std::int32_t>(c.puncte->size()) : 0;
        e.dimension.defStaticDim = c.statica_citit();
        e.dimension.refC = Coord(c.referinta_citit());
        e.dimension.direction = Coord(c.directie_citit());
        e.dimension.defNote = {c.nota_citit(), c.nota_creion_citit()};
        e.dimension.defWitnessForm = static_cast<API_WitnessID>(c.martor_citit());
        e.dimension.defWitnessVal = c.martor_lungime_citit();
    }

    // The line and the defaults the record marks; the points, when the memo names them, as many as the record
    // counts.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_DimensionType& d = a.e.dimension;
        CampuriCota& c = tinta.tipizate.Ale<CampuriCota>();
        if (a.marcat(d.defStaticDim)) c.statica_pune(d.defStaticDim);
        if (a.marcat(d.refC)) {
            if (!CoordInPlan(d.refC)) return api::kParametriGresiti;
            c.referinta_pune(PunctDin(d.refC));
        }
        if (a.marcat(d.direction)) {
            const double lungime = std::hypot(d.direction.x, d.direction.y);
            if (!std::isfinite(lungime) || lungime < 1e-9) return api::kParametriGresiti;
            c.directie_pune({d.direction.x / lungime, d.direction.y / lungime});
        }
        if (a.marcat(d.defNote)) {
            if (!std::isfinite(d.defNote.size) || d.defNote.size < 0.0) return api::kParametriGresiti;
            c.nota_pune(d.defNote.size);
            c.nota_creion_pune(d.defNote.pen);
        }
        if (a.marcat(d.defWitnessForm)) {
            if (d.defWitnessForm < APIWtn_None || d.defWitnessForm > APIWtn_Large) return api::kParametriGresiti;
            c.martor_pune(d.defWitnessForm);
        }
        if (a.marcat(d.defWitnessVal)) {
            if (!std::isfinite(d.defWitnessVal) || d.defWitnessVal < 0.0) return api::kParametriGresiti;
            c.martor_lungime_pune(d.defWitnessVal);
        }
        const bool din_memo = a.memo != nullptr && (a.nou || (a.masca_memo & api::kMemoPuncteCota) != 0);
        if (!din_memo) return NoError;
        std::int32_t numar = d.nDimElem;
        if (!a.nou && !a.marcat(d.nDimElem)) numar = static_cast<std::int32_t>(c.puncte_citit().size());
        if (numar < 0 || NumarInBloc<API_DimElem>(a.blocuri, a.memo->dimElems) < static_cast<std::size_t>(numar))
            return api::kParametriGresiti;
        std::vector<PunctCota> puncte = c.puncte_citit();
        puncte.resize(static_cast<std::size_t>(numar));
        for (std::size_t i = 0; i < puncte.size(); ++i) {
            const auto& inregistrare = reinterpret_cast<const API_DimElem*>(*a.memo->dimElems)[i];
            if (const GSErrCode cod = PunctulDinMemo(a.model, c, inregistrare, puncte[i])) return cod;
        }
        c.puncte_pune(puncte);
        return NoError;
    }

    // Each point as the host shows it now: what it measures, and its position on the line, which a point that
    // follows a wall and is not fixed takes at the foot of the wall's node where the wall stands now (where it
    // was put, when the wall is gone).
    static void UmpleMemo(const Element& element, const Model& model, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        if ((masca & api::kMemoPuncteCota) == 0) return;
        const CampuriCota& c = element.tipizate.Ale<CampuriCota>();
        std::vector<API_DimElem> puncte;
        for (const PunctCota& punct : c.puncte_citit()) {
            API_DimElem cota;
            Punct pozitie = punct.punct_citit();
            Punct loc = punct.locatie.value_or(pozitie);
            if (const std::string guid = punct.element_citit(); !guid.empty()) {
                cota.base.guid.DinText(guid);
                cota.base.typeID = static_cast<API_ElemTypeID>(punct.tip_element_citit());
                cota.base.inIndex = punct.nod_citit();
                cota.base.line = punct.linie_citit();
                cota.base.special = punct.special_citit();
                const Element* urmat = model.elemente.Gaseste(cota.base.guid);
                const bool gasit = urmat != nullptr && urmat->tip == TipElement::Perete &&
                                   NodulPeretelui(*urmat, punct.nod_citit(), loc);
                if (gasit && !punct.fix_citit()) pozitie = Piciorul(c.referinta_citit(), c.directie_citit(), loc);
            }
            cota.base.loc = Coord(loc);
            cota.pos = Coord(pozitie);
            // A point that measures a place stays where it is on the line.
            cota.fixedPos = punct.fix_citit() || cota.base.guid.IsNull();
            cota.note = {punct.nota_citit(), punct.nota_creion_citit()};
            cota.witnessForm = static_cast<API_WitnessID>(punct.martor_citit());
            cota.witnessVal = punct.martor_lungime_citit();
            // The value measured up to this point: the distance from the one before, unless the file sets it.
            const double implicit = puncte.empty() ? 0.0 : std::hypot(cota.pos.x - puncte.back().pos.x,
                                                                      cota.pos.y - puncte.back().pos.y);
            cota.dimVal = punct.valoare.value_or(implicit);
            const std::string text = punct.text_citit();
            if (!text.empty()) {
                cota.contentType = 1;
                CopiazaText(cota.content, GS::UniString::DinUtf8(text).Unitati());
            }
            puncte.push_back(cota);
        }
        memo.dimElems = BlocCu(blocuri, puncte);
    }

    // The points it is drawn through: its chain's placed points when it has two of them, else its two ends.
    static std::vector<Punct> Lantul(const Element& cota) {
        std::vector<Punct> lant;
        for (const PunctCota& punct : cota.tipizate.Ale<CampuriCota>().puncte_citit())
            if (punct.punct) lant.push_back(*punct.punct);
        if (lant.size() < 2) lant = {cota.inceput, cota.capat};
        return lant;
    }

    static std::string Metri(double valoare) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", valoare);
        return text;
    }

    // In the plan: a measured line from each point of its chain to the next, with a tick at every point. A
    // segment's text is its end point's: the user's text, else its value, else the length measured to the
    // centimetre.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& cota) {
        if (desen.strat != StratPlan::Desen) return;
        const Culoare culoare = desen.Culoarea(kCuloareDesen);
        const std::vector<PunctCota> puncte = cota.tipizate.Ale<CampuriCota>().puncte_citit();
        std::vector<const PunctCota*> lant;
        for (const PunctCota& punct : puncte)
            if (punct.punct) lant.push_back(&punct);
        if (lant.size() < 2) {
            desen.pictor.LinieCotata(cota.inceput, cota.capat, Metri(Distanta(cota.inceput, cota.capat)), culoare);
            return;
        }
        for (std::size_t i = 1; i < lant.size(); ++i) {
            const Punct& a = *lant[i - 1]->punct;
            const Punct& b = *lant[i]->punct;
            std::string text = lant[i]->text_citit();
            if (text.empty()) text = Metri(lant[i]->valoare.value_or(Distanta(a, b)));
            desen.pictor.LinieCotata(a, b, text, culoare);
        }
    }

    static void PuncteInPlan(const Element& cota, std::vector<Punct>& puncte) {
        const std::vector<Punct> lant = Lantul(cota);
        puncte.insert(puncte.end(), lant.begin(), lant.end());
    }

    static constexpr bool kDesen = true;

    // Its points, the places they measure and its line move with it; its direction turns with it.
    static void Editeaza(const Editare& editare, Element& cota) {
        EditeazaConturulSiBaza(editare, cota);
        CampuriCota& c = cota.tipizate.Ale<CampuriCota>();
        if (auto& puncte = c.puncte)
            for (PunctCota& punct : *puncte) {
                if (punct.punct) punct.punct = editare.Aplica(*punct.punct);
                if (punct.locatie) punct.locatie = editare.Aplica(*punct.locatie);
            }
        if (c.referinta || c.directie) {
            const Punct r = c.referinta_citit(), d = c.directie_citit();
            const Punct r_nou = editare.Aplica(r), varf = editare.Aplica({r.x + d.x, r.y + d.y});
            c.referinta_pune(r_nou);
            c.directie_pune({varf.x - r_nou.x, varf.y - r_nou.y});
        }
    }
};

// A level dimension: its mark, the level it shows and the two switches of how it shows it.
struct CotaNivel : Nemapat, CuCampuri<CampuriCotaNivel> {
    using CuCampuri<CampuriCotaNivel>::CitesteCamp;
    using CuCampuri<CampuriCotaNivel>::AreCampuri;
    using CuCampuri<CampuriCotaNivel>::ScrieCampuri;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const CampuriCotaNivel& c = element.tipizate.Ale<CampuriCotaNivel>();
        e.levelDimension.loc = Coord(element.pozitie);
        e.levelDimension.level = c.nivel_citit();
        e.levelDimension.fixedLevel = c.nivel_fix_citit();
        e.levelDimension.fromProjectZero = c.de_la_zero_citit();
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_LevelDimensionType& d = a.e.levelDimension;
        CampuriCotaNivel& c = tinta.tipizate.Ale<CampuriCotaNivel>();
        if (a.marcat(d.loc)) {
            if (!CoordInPlan(d.loc)) return api::kParametriGresiti;
            tinta.pozitie = PunctDin(d.loc);
        }
        if (a.marcat(d.level)) {
            if (!std::isfinite(d.level)) return api::kParametriGresiti;
            c.nivel_pune(d.level);
        }
        if (a.marcat(d.fixedLevel)) c.nivel_fix_pune(d.fixedLevel);
        if (a.marcat(d.fromProjectZero)) c.de_la_zero_pune(d.fromProjectZero);
        return NoError;
    }

    static void PuncteInPlan(const Element& cota, std::vector<Punct>& puncte) { puncte.push_back(cota.pozitie); }

    static constexpr bool kDesen = true;

    static void Editeaza(const Editare& editare, Element& cota) {
        cota.pozitie = editare.Aplica(cota.pozitie);
        EditeazaConturulSiBaza(editare, cota);
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipCota = DescriptorDin<tipuri::Cota>();
constinit const DescriptorTip kTipCotaNivel = DescriptorDin<tipuri::CotaNivel>();

}  // namespace simulata
