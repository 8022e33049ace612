// Windows, the database in front, zoom and element highlighting.
#include <algorithm>

#include "Simulata/Gazda.hpp"
#include "Simulata/Implementari.hpp"
#include "text/Text.hpp"

namespace simulata {

namespace {

// Layouts and lists show no model to zoom in or to draw model elements on.
bool FaraModel(API_WindowTypeID tip) {
    // Every window type not listed here counts as showing the model, so a new type without one
    // must be added or ZoomLaElemente will accept it.
    return tip == APIWind_LayoutID || tip == APIWind_MasterLayoutID || tip == APIWind_ScheduleID ||
           tip == APIWind_ReportID;
}

void CopiazaText(const GS::UniString& text, char16_t (&camp)[API_UniLongNameLen]) {
    // Cut to the field, never between the halves of a surrogate pair.
    const auto taiat = platforma::TaieUtf16(text.Unitati(), API_UniLongNameLen - 1);
    // The whole field is zeroed first: this ends the text, which is cut one unit short of the
    // field, and leaves nothing of a longer earlier name behind it.
    std::fill(std::begin(camp), std::end(camp), u'\0');
    std::copy(taiat.begin(), taiat.end(), camp);
}

}  // namespace

GSErrCode Implementari::FereastraCurenta(Gazda& gazda, API_Token, API_WindowInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!gazda.proiect_deschis_) return api::kRefuzat;
    info->typeID = gazda.vedere_.InFata().tip;
    info->index = gazda.vedere_.InFata().index;
    return NoError;
}

// Brings an already open window to the front; it opens none, and an unmatched request leaves the
// front window unchanged.
GSErrCode Implementari::SchimbaFereastra(Gazda& gazda, API_Token, const API_WindowInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!gazda.proiect_deschis_) return api::kRefuzat;
    const auto& ferestre = gazda.vedere_.ferestre;
    // The floor plan and the 3D window are matched by type alone, so the caller's index is ignored
    // for them. Other types need the index too.
    const bool unica = info->typeID == APIWind_FloorPlanID || info->typeID == APIWind_3DModelID;
    const auto gasita = std::find_if(ferestre.begin(), ferestre.end(), [&](const FereastraDeschisa& f) {
        return f.tip == info->typeID && (unica || f.index == info->index);
    });
    if (gasita == ferestre.end()) return api::kIdGresit;
    // The front window is kept as a position in ferestre, so it is tied to the order of that list.
    gazda.vedere_.in_fata = static_cast<std::size_t>(gasita - ferestre.begin());
    return NoError;
}

GSErrCode Implementari::BazaCurenta(Gazda& gazda, API_Token, API_DatabaseInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!gazda.proiect_deschis_) return api::kRefuzat;
    const FereastraDeschisa& fereastra = gazda.vedere_.InFata();
    info->typeID = fereastra.tip;
    // This is the window's database number, not the window index that FereastraCurenta reports.
    info->index = fereastra.baza;
    GS::UniString nume = fereastra.nume;
    // The floor plan goes by the name of the current story, not the window's own. If that story is
    // not found, the name is empty.
    if (fereastra.tip == APIWind_FloorPlanID) {
        const Etaj* etaj = CautaEtajul(gazda.model_, gazda.model_.etaj_curent);
        nume = etaj != nullptr ? etaj->nume : GS::UniString();
    }
    CopiazaText(nume, info->name);
    CopiazaText(fereastra.ref, info->ref);
    return NoError;
}

GSErrCode Implementari::ZoomLaElemente(Gazda& gazda, API_Token, const API_Guid* lista, std::int32_t numar) {
    if (lista == nullptr || numar <= 0) return api::kParametriGresiti;
    if (!gazda.proiect_deschis_ || FaraModel(gazda.vedere_.InFata().tip)) return api::kRefuzat;
    // All GUIDs are checked before the zoom list is replaced, so one unknown element keeps the
    // former list.
    for (std::int32_t i = 0; i < numar; ++i) {
        if (gazda.model_.elemente.Gaseste(lista[i]) == nullptr) return api::kIdGresit;
    }
    gazda.vedere_.zoom.assign(lista, lista + numar);
    return NoError;
}

// The given table replaces the former highlighting whole; nothing is merged. The last two
// arguments are accepted but not used, and GUIDs are not checked against the model.
GSErrCode Implementari::SeteazaEvidentierea(Gazda& gazda, API_Token, const GS::HashTable<API_Guid, API_RGBAColor>* tabel,
                                            const bool*, const API_RGBAColor*) {
    if (tabel == nullptr) return api::kParametriGresiti;
    if (!gazda.proiect_deschis_) return api::kRefuzat;
    gazda.vedere_.evidentiere = *tabel;
    return NoError;
}

// Succeeds with no project open as well, and when nothing is highlighted, so it can be called at
// any time.
GSErrCode Implementari::StergeEvidentierea(Gazda& gazda, API_Token) {
    gazda.vedere_.evidentiere.Clear();
    return NoError;
}

}  // namespace simulata
