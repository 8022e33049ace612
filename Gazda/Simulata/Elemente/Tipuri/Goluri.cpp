// Doors and windows: a library part placed in its wall, at a distance along it, with its width, height and sill.
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"
#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"

namespace simulata {

namespace {

using namespace tipuri;

struct Gol : CuCampuri<CampuriGol> {
    static constexpr FelContur kContur = FelContur::Fara;

    static void Umple(const Element& element, const Umplere& u, API_Element& e) {
        const CampuriGol& c = element.tipizate.Ale<CampuriGol>();
        e.opening.width = element.latime, e.opening.height = element.inaltime, e.opening.lower = element.parapet;
        e.opening.libInd = u.registre.IndexulPartii(u.model, u.revizie, element.obiect);
        e.opening.oMirrored = c.oglindit_citit();
        e.opening.openingSide = c.latura_deschidere_citit();
        e.opening.refSide = c.latura_referinta_citit();
        e.opening.owner = element.proprietar;
        e.opening.objLoc = element.distanta;
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_OpeningType& o = a.e.opening;
        const Marcate& marcat = a.marcat;
        if (marcat(o.width)) tinta.latime = o.width;
        if (marcat(o.height)) tinta.inaltime = o.height;
        if (marcat(o.lower)) tinta.parapet = o.lower;
        if (marcat(o.objLoc)) tinta.distanta = o.objLoc;
        if (marcat(o.libInd))
            if (const GSErrCode cod = AplicaPiesa(a.model, o.libInd, tinta)) return cod;
        if (a.din_memo_parametri)
            if (const GSErrCode cod = AplicaParametrii(a.blocuri, a.memo->params, tinta.tipizate.Comune().parametri)) return cod;
        if (marcat(o.owner)) {
            // A door or a window stands in a wall, on the wall's story.
            const Element* perete = a.model.elemente.Gaseste(o.owner);
            if (perete == nullptr) return api::kIdGresit;
            if (perete->tip != TipElement::Perete) return api::kParametriGresiti;
            tinta.proprietar = o.owner;
            tinta.etaj = perete->etaj;
        }
        CampuriGol& campuri = tinta.tipizate.Ale<CampuriGol>();
        if (marcat(o.oMirrored)) campuri.oglindit_pune(o.oMirrored);
        if (marcat(o.openingSide)) campuri.latura_deschidere_pune(o.openingSide);
        if (marcat(o.refSide)) campuri.latura_referinta_pune(o.refSide);
        return NoError;
    }

    static void UmpleMemo(const Element&, std::uint64_t, Blocuri&, API_ElementMemo&) {}

    // It has its wall and lies within it: its width, centred on its place along the wall, between the wall's
    // ends (to a tenth of a millimetre), and a size the host can build. Else kParametriGresiti, the code of
    // every record the host cannot build.
    static GSErrCode Verifica(const Model& model, const Element& gol) {
        if (gol.proprietar.IsNull()) return api::kParametriGresiti;
        const Element* perete = model.elemente.Gaseste(gol.proprietar);
        if (perete == nullptr) return api::kIdGresit;
        const double lungime = Distanta(perete->inceput, perete->capat);
        const double jumatate = gol.latime / 2.0;
        if (!Finit({gol.latime, gol.inaltime, gol.parapet, gol.distanta}) || !(gol.latime > 0.0) ||
            !(gol.inaltime > 0.0) || gol.distanta - jumatate < -1e-4 || gol.distanta + jumatate > lungime + 1e-4)
            return api::kParametriGresiti;
        return NoError;
    }
};

}  // namespace

constinit const DescriptorTip kTipUsa = DescriptorDin<Gol>();
constinit const DescriptorTip kTipFereastra = DescriptorDin<Gol>();

}  // namespace simulata
