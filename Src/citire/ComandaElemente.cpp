/*
 * Answers the command that describes elements, taken from a list of GUIDs, the current selection
 * or a filter by type, in that order of precedence. The chosen GUIDs then pass one common loop
 * that filters on type, storey and attachment, counts the matches and writes them up to the limit.
 * For the selection the reply also carries the marquee's outline, written by a separate function
 * that adds nothing when there is no usable marquee.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/Eroare.hpp"
#include "json/Parametri.hpp"
#include "citire/Compozite.hpp"
#include "citire/ComenziElemente.hpp"
#include "citire/ElementCitit.hpp"
#include "model/ListeazaElementele.hpp"
#include "citire/Maximul.hpp"
#include "json/NumarDeEtaj.hpp"
#include "citire/ScrieElementul.hpp"
#include "citire/ScriePunct.hpp"
#include "citire/Selectia.hpp"
#include "citire/Vocabular.hpp"

namespace citire {

namespace {

// The limit used when the request gives none; the constant after it is the upper bound handed to
// CitesteMaximul along with it.
constexpr std::int32_t kMaxImplicit = 200;
constexpr std::int32_t kMaxMaxim = 2000;

}  // namespace

// Turns either kind of marquee into a plain list of corners without a repeated closing point. The
// "marquee" key is simply absent when the host gives none, the type is another one or fewer than
// three corners remain.
void ScrieMarquee(comenzi::Raspuns& obiect) {
    API_MarqueeInfo marchiza;
    const GSErrCode cod = api::MarchizaSelectiei(&marchiza);
    // Built before the code is checked, so every early return below still runs its destructor for
    // the coordinate block.
    api::ManerGazda coordonate(marchiza.coords);
    if (cod != NoError) return;
    std::vector<API_Coord> puncte;
    if (marchiza.typeID == API_MarqueePoly) {
        if (marchiza.nCoords <= 2) return;
        const std::size_t n = std::min(static_cast<std::size_t>(marchiza.nCoords), PuncteInBloc(marchiza.coords));
        const auto* c = Inregistrari<API_Coord>(marchiza.coords);
        // Index 0 of a host coordinate block holds no point, so reading goes from 1 to n
        // inclusive.
        for (std::size_t i = 1; i <= n; ++i) puncte.push_back(c[i]);
        // Drops the closing point when it falls on the first one within 1e-6 on both axes; a
        // square stored as 5 points leaves 4 corners.
        if (puncte.size() >= 2 && std::fabs(puncte.back().x - puncte.front().x) <= 1e-6 &&
            std::fabs(puncte.back().y - puncte.front().y) <= 1e-6)
            puncte.pop_back();
    } else if (marchiza.typeID == API_MarqueeHorBox || marchiza.typeID == API_MarqueeRotBox) {
        const double unghi = marchiza.typeID == API_MarqueeRotBox ? marchiza.angle : 0.0;
        const double cos_u = std::cos(unghi), sin_u = std::sin(unghi);
        for (const auto& [x, y] : {std::pair{marchiza.xMin, marchiza.yMin}, std::pair{marchiza.xMax, marchiza.yMin},
                                   std::pair{marchiza.xMax, marchiza.yMax}, std::pair{marchiza.xMin, marchiza.yMax}}) {
            // Each corner is turned about (xMin, yMin), which itself stays put. For a box from (0,
            // 0) to (2, 1) at a quarter turn, the corner (2, 0) lands at (0, 2). With angle 0 the
            // corners come out unchanged.
            const double dx = x - marchiza.xMin, dy = y - marchiza.yMin;
            puncte.push_back({marchiza.xMin + dx * cos_u - dy * sin_u, marchiza.yMin + dx * sin_u + dy * cos_u});
        }
    } else {
        return;
    }
    if (puncte.size() < 3) return;
    obiect.Obiect("marquee", [&](comenzi::Raspuns& m) {
        m.Lista("puncte", [&](comenzi::Raspuns& lista) {
            for (const API_Coord& p : puncte) ScriePunct(lista, p.x, p.y);
        });
        m.Text("fel", marchiza.typeID == API_MarqueePoly ? "poligon" : "dreptunghi");
        if (marchiza.typeID == API_MarqueeRotBox)
            m.Text("atentie", "marquee rotit: colturile sint socotite din dreptunghi si unghi, verifica-le");
    });
}

std::string ComandaElemente(const std::string& text) {
    const comenzi::Parametri parametri(text, comenzi::Citire::Ingaduitoare);
    const bool doar_selectia = parametri.Bool("doar_selectia").value_or(true);
    const NumarDeEtaj etaj = CitesteNumarDeEtaj(parametri.Membru("etaj"));
    const auto max = static_cast<std::int32_t>(CitesteMaximul(parametri, kMaxImplicit, kMaxMaxim));
    // Follows the source unless given: properties are on for the selection and off for a type
    // filter, which can match far more elements.
    const bool proprietati = parametri.Bool("proprietati").value_or(doar_selectia);
    const bool tamplarie = parametri.Bool("tamplarie").value_or(false);
    // A set, so a key given twice counts once. Unknown keys are skipped, and a list made only of
    // them equals no list at all.
    std::set<API_ElemTypeID> tipuri;
    if (const auto lista = parametri.Lista("tipuri")) {
        for (std::size_t i = 0; i < lista->Marime(); ++i) {
            const auto cheie = lista->Text(i);
            if (!cheie) continue;
            for (const auto& rand : TipuriElemente)
                if (rand.cheie == *cheie) tipuri.insert(rand.tip);
        }
    }

    std::vector<API_Guid> guiduri;
    const char* sursa = nullptr;
    // A non-empty list wins over the selection even if none of its entries is a valid GUID; the
    // result is then empty, with no fallback to the selection. A GUID given twice is written
    // twice.
    if (const auto lista = parametri.Lista("guiduri"); lista && lista->Marime() > 0) {
        sursa = "guiduri";
        for (std::size_t i = 0; i < lista->Marime(); ++i) {
            API_Guid guid;
            if (const auto text_guid = lista->Text(i); text_guid && guid.DinText(*text_guid) && !guid.IsNull())
                guiduri.push_back(guid);
        }
    } else if (doar_selectia) {
        sursa = "selectia";
        guiduri = CitesteSelectia();
    } else {
        if (tipuri.empty()) throw comenzi::Eroare("fara selectie trebuie dat cel putin un tip");
        sursa = "filtru";
        for (const API_ElemTypeID tip : tipuri) {  // in ascending type number
            std::vector<API_Guid> aceste;
            if (ListeazaElementeleDeTip(tip, false, {}, aceste)) guiduri.insert(guiduri.end(), aceste.begin(), aceste.end());
        }
    }

    comenzi::Raspuns raspuns;
    std::int32_t potrivite = 0, scrise = 0;
    raspuns.Lista("elemente", [&](comenzi::Raspuns& elemente) {
        for (const API_Guid& guid : guiduri) {
            API_Elem_Head antet;
            antet.guid = guid;
            // The header is enough for all the filters, so the full element is read only for those
            // that will be written.
            if (api::AntetElement(&antet) != NoError) continue;
            if (!tipuri.empty() && !tipuri.contains(antet.typeID)) continue;
            if (!etaj.Potriveste(antet.floorInd)) continue;
            if (EsteObiectAtasat(guid, antet.typeID)) continue;
            ++potrivite;
            // Goes on instead of stopping, so that "potrivite" counts all matches: 250 matches
            // with a limit of 200 give potrivite 250 and trunchiat true.
            if (scrise >= max) continue;
            API_Element element;
            if (!CitesteElementul(guid, element)) continue;
            ScrieElementul(elemente, element, proprietati, tamplarie);
            ++scrise;
        }
    });
    raspuns.Intreg("potrivite", potrivite).Bool("trunchiat", scrise < potrivite).Text("sursa", sursa);
    // Compared as text, since comparing the pointers of two literals would not be reliable.
    if (std::string_view(sursa) == "selectia") ScrieMarquee(raspuns);
    return raspuns.Gata();
}

}  // namespace citire
