// "zona": a zone's new name and/or number, written through the element change with a mask of those fields.
#include <algorithm>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/editari/DateleElementului.hpp"
#include "modelare/editari/ElementulVizat.hpp"
#include "text/Text.hpp"
#include "json/NumeVazut.hpp"
#include "setari/CiteazaText.hpp"

namespace modelare {

namespace {

constexpr std::size_t kNumeMaxim = API_UniLongNameLen - 1;
constexpr std::size_t kNumarMaxim = API_RoomNoStrLen - 1;

// The text into the record's zero-terminated field, never cut inside a surrogate pair.
template <std::size_t N>
void PuneInCamp(char16_t (&camp)[N], const GS::UniString& text) {
    const platforma::TextLat taiat = platforma::TaieUtf16(text.Unitati(), N - 1);
    std::fill(std::begin(camp), std::end(camp), u'\0');
    std::copy(taiat.begin(), taiat.end(), camp);
}

// What a "zona" operation says, read whole before the host is asked for the zone. A text, even an empty one, is
// given; anything else is not.
struct CerereDeZona {
    GuidulVizat guid;
    bool are_nume = false, are_numar = false;
    std::string nume, numar;
};

// "" or the first refusal of the members, told after the element's own.
std::string CitesteCerereaDeZona(const rapidjson::Value& intrare, CerereDeZona& c) {
    c = CerereDeZona{};
    c.guid = CitesteGuidulVizat(intrare);
    comenzi::CitireOperatie citire(intrare);
    // The zone bounds its name and number itself, below: read for their hidden characters only.
    citire.NumeTaiat("nume", c.nume, std::string::npos, &c.are_nume)
        .NumeTaiat("numar", c.numar, std::string::npos, &c.are_numar);
    return citire.Refuz();
}

}  // namespace

std::string PregatesteZona(const rapidjson::Value& intrare, Operatie& operatie) {
    CerereDeZona cerere;
    const std::string refuz = CitesteCerereaDeZona(intrare, cerere);
    API_Element element;
    if (std::string eroare = CitesteElementulVizat(cerere.guid, operatie, element); !eroare.empty()) return eroare;
    if (element.header.typeID != API_ZoneID) return "elementul nu e o zonă (încăpere)";
    if (!refuz.empty()) return refuz;
    const std::string numar = comenzi::Utf8DinUniString(GS::UniString(element.zone.roomNoStr));
    std::string descriere = "Zona " + comenzi::ArataCaractereleAscunse(numar) + " " +
                            setari::CiteazaNumele(comenzi::Utf8DinUniString(GS::UniString(element.zone.roomName))) + ":";
    operatie.are_nume = cerere.are_nume;
    operatie.are_numar = cerere.are_numar;
    if (operatie.are_nume) {
        operatie.nume = comenzi::UniStringDinUtf8(cerere.nume);
        if (operatie.nume.GetLength() > kNumeMaxim) return "numele e prea lung";
        descriere += " nume → „" + cerere.nume + "”";
    }
    if (operatie.are_numar) {
        operatie.numar = comenzi::UniStringDinUtf8(cerere.numar);
        if (operatie.numar.GetLength() > kNumarMaxim) return "numărul e prea lung";
        descriere += " număr → „" + cerere.numar + "”";
    }
    if (!operatie.are_nume && !operatie.are_numar) return "la zonă dai `nume` și/sau `numar`";
    operatie.descriere = std::move(descriere);
    return {};
}

std::string ExecutaZona(Operatie& operatie) {
    API_Element element;
    element.header.guid = operatie.guid;
    if (const GSErrCode cod = api::CitesteElementul(&element); cod != NoError) return ExplicaCodulDeEroare(cod);
    API_Element masca;
    if (operatie.are_nume) {
        PuneInCamp(element.zone.roomName, operatie.nume);
        api::MarcheazaInMasca(masca.zone.roomName);
    }
    if (operatie.are_numar) {
        PuneInCamp(element.zone.roomNoStr, operatie.numar);
        api::MarcheazaInMasca(masca.zone.roomNoStr);
    }
    const GSErrCode cod = api::SchimbaElementul(&element, &masca, nullptr, 0, false);
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace modelare
