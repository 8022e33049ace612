// A room made again in place of another, found from the walls or drawn with its old outline, and the rebuilding
// of the automatic zones of a story.
#include <algorithm>
#include <cmath>
#include <optional>

#include "Api/ApelModificari.hpp"
#include "citire/Zone.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/ajutoare/contururi/PoligonulGazdei.hpp"
#include "modelare/incaperi/IncaperileEtajului.hpp"
#include "modelare/incaperi/ZonaPazita.hpp"
#include "json/NumeVazut.hpp"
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

// The zone's area as the "suprafete" command gives it, from the host's calculation; none when the host refuses.
std::optional<double> AriaMasurata(const API_Guid& zona) {
    citire::CantitatiZona cantitati;
    if (!citire::CitesteCantitatileZonei(zona, cantitati)) return std::nullopt;
    return cantitati.arie;
}

// A zone in place of `veche`, from its record with this name and number, completed by `completeaza` (its place,
// its outline), made through the guarded road and given the old zone's classifications and property values;
// `manuala`: drawn by hand, else found from the walls.
template <typename Completeaza>
GSErrCode RefaZona(const IncapereCitita& veche, const DateleIncaperii& date, std::string_view nume,
                   std::string_view numar, bool manuala, API_Guid& guid, std::string& nepuse,
                   Completeaza completeaza) {
    // Of the Zone tool only the stamp's library parameters: the record is the old zone's.
    API_Element implicit;
    implicit.header.typeID = API_ZoneID;
    MemoPropriu memo;
    if (const GSErrCode cod = api::ElementImplicit(&implicit, &memo.memo); cod != NoError) return cod;
    PastreazaParametriiMemoului(memo.memo);
    API_Element zona = veche.element;
    zona.header.typeID = API_ZoneID;
    zona.header.guid = API_Guid{};
    zona.header.floorInd = veche.etaj;
    zona.zone.manual = manuala;
    zona.zone.poly = API_Polygon{};
    zona.zone.stampPos = zona.zone.labelPos = API_Coord3D{};
    PuneTextulZonei(zona.zone.roomName, nume);
    PuneTextulZonei(zona.zone.roomNoStr, numar);
    if (const GSErrCode cod = completeaza(zona, memo.memo); cod != NoError) return cod;
    bool fara_contur = false;
    const GSErrCode cod = CreeazaZonaPazita(zona, memo.memo, veche.etaj, !manuala, fara_contur);
    if (cod != NoError) return cod;
    guid = zona.header.guid;
    PuneDateleIncaperii(guid, date, nepuse);
    return NoError;
}

}  // namespace

GSErrCode CreeazaIncapereLaPunct(const IncapereCitita& veche, const DateleIncaperii& date, const API_Coord& punct,
                                 std::string_view nume, std::string_view numar, API_Guid& guid, std::string& nepuse) {
    return RefaZona(veche, date, nume, numar, false, guid, nepuse, [&](API_Element& zona, API_ElementMemo&) {
        zona.zone.pos = zona.zone.refPos = punct;
        return NoError;
    });
}

GSErrCode CreeazaIncapereDinContur(const IncapereCitita& veche, const DateleIncaperii& date, API_Guid& guid,
                                   std::string& nepuse) {
    if (veche.contur.empty()) return api::kParametriGresiti;
    const auto completeaza = [&](API_Element& zona, API_ElementMemo& memo) {
        if (const GSErrCode cod = ConstruiestePoligonulGazdei(veche.contur, zona.zone.poly, memo)) return cod;
        API_Coord centru;
        for (const API_Coord& p : veche.contur) centru.x += p.x, centru.y += p.y;
        centru.x /= static_cast<double>(veche.contur.size()), centru.y /= static_cast<double>(veche.contur.size());
        zona.zone.pos = zona.zone.refPos = centru;
        return NoError;
    };
    return RefaZona(veche, date, veche.nume, veche.numar, true, guid, nepuse, completeaza);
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
    std::vector<DateleIncaperii> date;
    // The areas as the host measures them, holes taken out: a wall standing free inside a room is a hole of the
    // room made again, and its outline alone would not show it.
    std::vector<std::optional<double>> arii;
    for (const IncapereCitita& incapere : refacute) {
        sterse.push_back(incapere.guid);
        date.push_back(CitesteDateleIncaperii(incapere.guid));
        arii.push_back(AriaMasurata(incapere.guid));
    }
    if (const GSErrCode cod = api::StergeElementele(sterse.data(), static_cast<std::int32_t>(sterse.size())))
        return "încăperile nu s-au putut reface (" + ExplicaRefuzul(cod) + ")";

    std::string pierdute, pastrate, nepuse;
    for (std::size_t i = 0; i < refacute.size(); ++i) {
        const IncapereCitita& veche = refacute[i];
        API_Guid guid;
        const GSErrCode cod =
            CreeazaIncapereLaPunct(veche, date[i], veche.punct, veche.nume, veche.numar, guid, nepuse);
        if (cod != NoError) {
            legatura::ScrieInJurnal("modelare: zona " + veche.nume + " nu s-a refacut, " +
                                    std::to_string(static_cast<std::int32_t>(cod)));
            // Rather than lose the room: as it was, drawn by hand.
            if (CreeazaIncapereDinContur(veche, date[i], guid, nepuse) == NoError) {
                if (noi != nullptr) noi->push_back(guid);
                pastrate += (pastrate.empty() ? "" : "; ") + ("încăperea " + setari::CiteazaNumele(veche.nume)) +
                            " păstrată cu conturul vechi";
            } else {
                pierdute += (pierdute.empty() ? "" : ", ") + comenzi::ArataCaractereleAscunse(veche.nume);
            }
            continue;
        }
        if (noi != nullptr) noi->push_back(guid);
        const std::optional<double> arie = AriaMasurata(guid);
        if (raport != nullptr && arii[i] && arie && std::abs(*arie - *arii[i]) > 0.05) {
            if (!raport->empty()) *raport += ", ";
            *raport += veche.nume + " " + FormateazaNumar(*arii[i]) + " → " + FormateazaNumar(*arie) + " m²";
        }
    }
    std::string text;
    if (!pierdute.empty()) text = "încăperi nerefacute (punctul lor a ajuns pe un perete?): " + pierdute;
    if (!pastrate.empty()) text += (text.empty() ? "" : "; ") + pastrate;
    if (!nepuse.empty()) text += (text.empty() ? "" : "; ") + nepuse;
    return text;
}

}  // namespace modelare
