// "incapere": a new room from the Zone tool's settings, drawn by its contour or found by the host from the walls
// around a point.
#include <algorithm>
#include <vector>

#include "Api/ApelModificari.hpp"
#include "jurnal/Rapoarte.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/contururi/AriaConturului.hpp"
#include "model/BlocuriGazdei.hpp"
#include "json/ArataAMetri.hpp"
#include "json/CitesteConturul.hpp"
#include "modelare/ajutoare/gazda/EtajeleOperatiei.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/contururi/PoligonulGazdei.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/incaperi/ZonaPazita.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

namespace {

// In UTF-16 units, one less than the field, which keeps its last unit for the terminating zero.
constexpr std::size_t kNumeIncapereMaxim = API_UniLongNameLen - 1;
constexpr std::size_t kNumarIncapereMaxim = API_RoomNoStrLen - 1;

// `punct` as the flat pair [x, y] of two numbers.
bool PunctulIncaperii(const rapidjson::Value& intrare, double& x, double& y) {
    // Read with no sentence: a list longer than two is not read and an entry that is no number is skipped, so
    // anything but two numbers leaves fewer than two.
    std::vector<double> punct;
    comenzi::CitireOperatie(intrare).Numere("punct", punct, {.maxim = 2});
    if (punct.size() != 2) return false;
    x = punct[0], y = punct[1];
    return true;
}

// Zeroing the whole field first wipes the longer text the tool's defaults may hold and leaves the
// terminator in place: a field of 8 units takes at most 7. Names and numbers from
// PregatesteIncapere were already held to that length, so they are not cut here.
template <std::size_t N>
void CopiazaInCamp(char16_t (&camp)[N], const GS::UniString& text) {
    std::fill(std::begin(camp), std::end(camp), u'\0');
    const std::size_t n = std::min(text.GetLength(), N - 1);
    std::copy_n(text.Unitati().begin(), n, camp);
}

}  // namespace

// Checks the request and fills `o` without creating anything; CreeazaIncaperea later works from
// `o` alone. Returns the first refusal as a sentence, or an empty string when all is in order.
// After a refusal `o` may be partly filled, so it must not be executed.
std::string PregatesteIncapere(const rapidjson::Value& intrare, Operatie& o) {
    double arie = 0.0;
    comenzi::CitireOperatie citire(intrare);
    // `puncte` wins when both keys are given, and `punct` is then not even read. With neither, or
    // with a `punct` that is not two numbers, the contour reader gives the refusal.
    if (citire.Exista("puncte") || !PunctulIncaperii(intrare, o.x1, o.y1)) {
        if (std::string eroare = CitesteConturul(intrare, o.puncte); !eroare.empty()) return eroare;
        arie = CalculeazaAriaConturului(o.puncte);
        // Corners such as (0,0), (1,0), (2,0) enclose nothing and give area 0, which stops here
        // before the host is asked for a polygon.
        if (arie < 0.01) return "conturul nu are arie (colțurile sunt pe o linie?)";
    } else {
        o.dupa_punct = true;
        if (!ArataAMetri(API_Coord{o.x1, o.y1})) return std::string(kNuArataAMetri);
    }
    std::string nume, numar;
    bool are_numar = false;
    // The room bounds its name and number itself, below: read for their hidden characters only.
    bool are_nume = false;
    citire.NumeTaiat("nume", nume, std::string::npos, &are_nume).NumeTaiat("numar", numar, std::string::npos, &are_numar);
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (nume.empty()) return "la încăpere dai `nume` (de pildă „Dormitor”)";
    // The length is measured after conversion because the record's field counts UTF-16 units, not
    // bytes: „Ș” is two bytes in UTF-8 but one unit here.
    o.nume = comenzi::UniStringDinUtf8(nume);
    if (o.nume.GetLength() > kNumeIncapereMaxim) return "numele e prea lung";
    // An empty number means none was given, and PregatesteZona then leaves the one from the tool's
    // defaults.
    o.numar = GS::UniString();
    if (are_numar) {
        o.numar = comenzi::UniStringDinUtf8(numar);
        if (o.numar.GetLength() > kNumarIncapereMaxim) return "numărul e prea lung";
    }
    // Zero stands for no height given: PregatesteZona changes the tool's height only for a value
    // above it.
    o.inaltime = 0.0;
    // Named, even null, the height must be metres.
    if (citire.Exista("inaltime") &&
        !citire.NumarCerut("inaltime", o.inaltime, "înălțimea nu arată a metri", 0.0, 100.0).Refuz().empty())
        return citire.Refuz();
    if (std::string eroare = CitesteEtajulOperatiei(intrare, o.etaj); !eroare.empty()) return eroare;
    o.descriere = "Încăpere nouă, etajul " + std::to_string(o.etaj) + ": ";
    if (!o.numar.IsEmpty()) o.descriere += comenzi::Utf8DinUniString(o.numar) + " ";
    o.descriere += "„" + nume + "”, ";
    if (o.dupa_punct)
        o.descriere += "conturul după pereți, din punctul (" + FormateazaCuPunct(o.x1) + "; " + FormateazaCuPunct(o.y1) + ")";
    else
        o.descriere += FormateazaCuPunct(arie) + " m² (" + std::to_string(o.puncte.size()) + " colțuri)";
    return {};
}

// Lays the request over the defaults already in `e` and `memo`, so both must come from
// api::ElementImplicit first. The result is the polygon builder's code, NoError on the point
// route. The name, number and height are filled in even after a polygon failure, so the caller has
// to check the code before creating the zone.
GSErrCode PregatesteZona(API_Element& e, API_ElementMemo& memo, const Operatie& o) {
    e.header.floorInd = o.etaj;
    e.zone.labelPos = API_Coord3D{};
    GSErrCode cod = NoError;
    if (o.dupa_punct) {
        // An automatic zone goes to the host with an empty polygon; the reference point is what
        // tells it which space between the walls to outline.
        e.zone.manual = false;
        e.zone.poly = API_Polygon{};
        e.zone.pos = e.zone.refPos = {o.x1, o.y1};
    } else {
        e.zone.manual = true;
        e.zone.poly = API_Polygon{};
        cod = ConstruiestePoligonulGazdei(o.puncte, e.zone.poly, memo);
        API_Coord centru;
        // The plain mean of the corners, so (0,0), (4,0), (4,3), (0,3) give (2, 1.5). The division
        // needs at least one corner, which holds because PregatesteIncapere refuses a contour
        // without area.
        for (const API_Coord& p : o.puncte) centru.x += p.x, centru.y += p.y;
        centru.x /= static_cast<double>(o.puncte.size()), centru.y /= static_cast<double>(o.puncte.size());
        e.zone.pos = e.zone.refPos = centru;
    }
    CopiazaInCamp(e.zone.roomName, o.nume);
    if (!o.numar.IsEmpty()) CopiazaInCamp(e.zone.roomNoStr, o.numar);
    if (o.inaltime > 0.0) {
        e.zone.roomHeight = o.inaltime;
        e.zone.relativeTopStory = 0;  // no link to a story above, so that the height holds
    }
    return cod;
}

// Each step runs only if the one before succeeded, and the first failing code is what comes back.
// `o.guid` is set only once the zone exists.
GSErrCode CreeazaIncaperea(Operatie& o) {
    API_Element e;
    e.header.typeID = API_ZoneID;
    MemoPropriu memo;
    GSErrCode cod = api::ElementImplicit(&e, &memo.memo);
    if (cod == NoError) {
        // Comes before PregatesteZona, which builds the new polygon into this same memo; trimming
        // the memo afterwards would act on that polygon too.
        PastreazaParametriiMemoului(memo.memo);
        cod = PregatesteZona(e, memo.memo, o);
    }
    if (cod == NoError) {
        bool fara_contur = false;
        // `fara_contur` comes back beside the code and adds its own report, so one failure can
        // leave two: the missing contour and the general refusal below.
        cod = CreeazaZonaPazita(e, memo.memo, o.etaj, o.dupa_punct, fara_contur);
        if (fara_contur)
            legatura::RaporteazaEroare("modifica.incapere", "fara contur inchis",
                                       "punctul incaperii nu e inconjurat de pereti", "");
    }
    if (cod != NoError) {
        legatura::RaporteazaEroare("modifica.incapere", "GSErrCode " + std::to_string(static_cast<std::int32_t>(cod)),
                                   "ACAPI_Element_Create a refuzat incaperea", "");
        return cod;
    }
    o.guid = e.header.guid;
    return NoError;
}

// The old-version code gets its own text because the user has a way round it; the other codes,
// NoError included, go through EroareaCodului.
std::string ExecutaIncapere(Operatie& o) {
    const GSErrCode cod = CreeazaIncaperea(o);
    if (cod == api::kVersiuneVeche)
        return "Archicad a refuzat încăperea nouă. Se întâmplă în proiectele aduse din versiuni mai vechi de Archicad "
               "(într-un proiect nou merge); spune-i omului s-o deseneze cu unealta Zonă, iar tu poți apoi să-i pui "
               "numele și numărul (operația `zona`)";
    return EroareaCodului(cod);
}

}  // namespace modelare
