// A new automatic zone at a point, and the rebuilding of the automatic zones of a story.
#include <algorithm>
#include <cmath>

#include "Api/ApelModificari.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/gazda/BlocuriGazdei.hpp"
#include "modelare/ajutoare/contururi/CalculeazaAriaCuSemn.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/ajutoare/contururi/PoligonulGazdei.hpp"
#include "modelare/incaperi/IncaperileEtajului.hpp"
#include "modelare/incaperi/ZonaPazita.hpp"
#include "setari/CiteazaText.hpp"
#include "text/Text.hpp"

namespace modelare {

namespace {

// The text into the record's zero-terminated field, cut to the field, never inside a surrogate pair.
template <std::size_t N>
void PuneTextulZonei(char16_t (&camp)[N], std::string_view text) {
    const platforma::TextLat taiat = platforma::TaieUtf16(comenzi::UniStringDinUtf8(text).Unitati(), N - 1);
    std::fill(std::begin(camp), std::end(camp), u'\0');
    std::copy(taiat.begin(), taiat.end(), camp);
}

// A zone from the Zone tool's defaults with its name and number, completed by `completeaza` (its place, its
// outline) and made through the guarded road; `manuala`: drawn by hand, else found from the walls.
template <typename Completeaza>
GSErrCode CreeazaZona(short etaj, std::string_view nume, std::string_view numar, bool manuala, API_Guid& guid,
                      Completeaza completeaza) {
    API_Element zona;
    zona.header.typeID = API_ZoneID;
    MemoPropriu memo;
    if (const GSErrCode cod = api::ElementImplicit(&zona, &memo.memo); cod != NoError) return cod;
    PastreazaParametriiMemoului(memo.memo);
    zona.header.floorInd = etaj;
    zona.zone.manual = manuala;
    zona.zone.poly = API_Polygon{};
    zona.zone.stampPos = zona.zone.labelPos = API_Coord3D{};
    PuneTextulZonei(zona.zone.roomName, nume);
    PuneTextulZonei(zona.zone.roomNoStr, numar);
    if (const GSErrCode cod = completeaza(zona, memo.memo); cod != NoError) return cod;
    bool fara_contur = false;
    const GSErrCode cod = CreeazaZonaPazita(zona, memo.memo, etaj, !manuala, fara_contur);
    if (cod == NoError) guid = zona.header.guid;
    return cod;
}

}  // namespace

GSErrCode CreeazaIncapereLaPunct(short etaj, const API_Coord& punct, std::string_view nume, std::string_view numar,
                                 std::optional<std::int32_t> categorie, API_Guid& guid) {
    return CreeazaZona(etaj, nume, numar, false, guid, [&](API_Element& zona, API_ElementMemo&) {
        zona.zone.pos = zona.zone.refPos = punct;
        if (categorie) zona.zone.catInd = *categorie;
        return NoError;
    });
}

GSErrCode CreeazaIncapereDinContur(short etaj, const std::vector<API_Coord>& contur, std::string_view nume,
                                   std::string_view numar, std::int32_t categorie, API_Guid& guid) {
    return CreeazaZona(etaj, nume, numar, true, guid, [&](API_Element& zona, API_ElementMemo& memo) {
        zona.zone.catInd = categorie;
        if (const GSErrCode cod = ConstruiestePoligonulGazdei(contur, zona.zone.poly, memo)) return cod;
        API_Coord centru;
        for (const API_Coord& p : contur) centru.x += p.x, centru.y += p.y;
        centru.x /= static_cast<double>(contur.size()), centru.y /= static_cast<double>(contur.size());
        zona.zone.pos = zona.zone.refPos = centru;
        return NoError;
    });
}

std::string RefaIncaperileEtajului(short etaj, const std::vector<API_Guid>& filtru, std::string* raport,
                                   std::vector<API_Guid>* noi) {
    std::vector<IncapereCitita> refacute;
    for (IncapereCitita& incapere : ListeazaIncaperileEtajului(etaj))
        if (!incapere.manuala &&
            (filtru.empty() || std::find(filtru.begin(), filtru.end(), incapere.guid) != filtru.end()))
            refacute.push_back(std::move(incapere));
    if (refacute.empty()) return {};
    std::vector<API_Guid> sterse;
    for (const IncapereCitita& incapere : refacute) sterse.push_back(incapere.guid);
    if (const GSErrCode cod = api::StergeElementele(sterse.data(), static_cast<std::int32_t>(sterse.size())))
        return "încăperile nu s-au putut reface (" + ExplicaRefuzul(cod) + ")";

    std::string pierdute, pastrate;
    for (const IncapereCitita& veche : refacute) {
        API_Guid guid;
        const GSErrCode cod = CreeazaIncapereLaPunct(etaj, veche.punct, veche.nume, veche.numar, veche.categorie, guid);
        if (cod != NoError) {
            legatura::ScrieInJurnal("modelare: zona " + veche.nume + " nu s-a refacut, " +
                                    std::to_string(static_cast<std::int32_t>(cod)));
            // Rather than lose the room: as it was, drawn by hand.
            if (!veche.contur.empty() &&
                CreeazaIncapereDinContur(etaj, veche.contur, veche.nume, veche.numar, veche.categorie, guid) == NoError) {
                if (noi != nullptr) noi->push_back(guid);
                pastrate += (pastrate.empty() ? "" : "; ") + ("încăperea " + setari::CiteazaText(veche.nume)) +
                            " păstrată cu conturul vechi";
            } else {
                pierdute += (pierdute.empty() ? "" : ", ") + veche.nume;
            }
            continue;
        }
        if (noi != nullptr) noi->push_back(guid);
        const std::vector<API_Coord> contur = ConturulIncaperii(guid);
        const double arie = contur.empty() ? 0.0 : std::abs(CalculeazaAriaCuSemn(contur));
        if (raport != nullptr && std::abs(arie - veche.arie) > 0.05) {
            if (!raport->empty()) *raport += ", ";
            *raport += veche.nume + " " + FormateazaNumar(veche.arie) + " → " + FormateazaNumar(arie) + " m²";
        }
    }
    std::string text;
    if (!pierdute.empty()) text = "încăperi nerefacute (punctul lor a ajuns pe un perete?): " + pierdute;
    if (!pastrate.empty()) text += (text.empty() ? "" : "; ") + pastrate;
    return text;
}

}  // namespace modelare
