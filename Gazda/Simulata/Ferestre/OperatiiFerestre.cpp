// Windows, the database in front, zoom and element highlighting.
#include <algorithm>

#include "Simulata/Documentatie/FerestreDocumentatie.hpp"
#include "Simulata/Ferestre/OperatiiFerestre.hpp"
#include "text/Text.hpp"

namespace simulata {

namespace {

// Layouts and lists show no model to zoom in or to draw model elements on.
bool FaraModel(API_WindowTypeID tip) {
    return tip == APIWind_LayoutID || tip == APIWind_MasterLayoutID || tip == APIWind_ScheduleID ||
           tip == APIWind_ReportID;
}

void CopiazaText(const GS::UniString& text, char16_t (&camp)[API_UniLongNameLen]) {
    // Cut to the field, never between the halves of a surrogate pair.
    const auto taiat = platforma::TaieUtf16(text.Unitati(), API_UniLongNameLen - 1);
    // The whole field is zeroed first. The cut text takes at most API_UniLongNameLen - 1 units, so
    // at least one zero is left to end it, and nothing of a longer former name remains.
    std::fill(std::begin(camp), std::end(camp), u'\0');
    std::copy(taiat.begin(), taiat.end(), camp);
}

}  // namespace

GSErrCode OperatiiFerestre::FereastraCurenta(API_Token, API_WindowInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    info->typeID = vedere.InFata().tip;
    info->index = vedere.InFata().index;
    // The floor plan's database has no GUID, so a caller sees a null one there and must tell the
    // window by its type.
    info->databaseUnId = GuidulBazei(proiect.Modelul(), vedere.InFata().baza);
    return NoError;
}

// Picks the window in one of three ways: by its database's GUID when one is given, by type alone
// for the floor plan and the 3D window, and by type and index for the others.
GSErrCode OperatiiFerestre::SchimbaFereastra(API_Token, const API_WindowInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // A database's window by its GUID, opened when it is not; the floor plan and the 3D window always open.
    if (!info->databaseUnId.IsNull())
        return DeschideFereastraBazei(vedere, proiect.Modelul(), info->typeID, info->databaseUnId);
    const bool unica = info->typeID == APIWind_FloorPlanID || info->typeID == APIWind_3DModelID;
    if (unica) {
        vedere.DeschideFereastra(info->typeID, {});
        // OperatiiExport::Reconstruieste3D marks the 3D model as built only when this flag is set,
        // so the window has to be shown before a rebuild counts.
        if (info->typeID == APIWind_3DModelID) vedere.documentare.fereastra_3d_aratata = true;
        // A database chosen apart from the window would otherwise still be the one BazaCurenta
        // answers with.
        vedere.documentare.baza_aleasa.reset();
        return NoError;
    }
    const auto& ferestre = vedere.ferestre;
    const auto gasita = std::find_if(ferestre.begin(), ferestre.end(), [&](const FereastraDeschisa& f) {
        return f.tip == info->typeID && (unica || f.index == info->index);
    });
    // Without a GUID, a window of another type is only brought to the front, not opened: one that
    // is not in the list is a wrong id.
    if (gasita == ferestre.end()) return api::kIdGresit;
    // in_fata is a position in vedere.ferestre, so it holds only as long as the order of that list
    // does.
    vedere.in_fata = static_cast<std::size_t>(gasita - ferestre.begin());
    vedere.documentare.baza_aleasa.reset();
    return NoError;
}

// A database in baza_aleasa goes before the window in front. In both cases a documentation
// database fills the answer from its own record, and the rest is put together here by hand.
GSErrCode OperatiiFerestre::BazaCurenta(API_Token, API_DatabaseInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // A database made current apart from the window in front.
    if (vedere.documentare.baza_aleasa) {
        const Model& model = proiect.Modelul();
        if (const BazaDocumentatie* baza = CautaBazaDupaNumar(model.documentatie, *vedere.documentare.baza_aleasa)) {
            CompleteazaInfoBaza(*baza, *info);
            return NoError;
        }
        // The chosen number matches no documentation database, so the answer is the floor plan,
        // named after the current story, or with an empty name when that story is not found.
        const Etaj* etaj = CautaEtajul(model, model.etaj_curent);
        info->typeID = APIWind_FloorPlanID;
        // Here index carries the database's number, not the index of a window as in
        // FereastraCurenta.
        info->index = static_cast<std::int32_t>(IdBaza::Plan);
        info->databaseUnId = GS::Guid();
        CopiazaText(etaj != nullptr ? etaj->nume : GS::UniString(), info->name);
        CopiazaText(GS::UniString(), info->ref);
        return NoError;
    }
    const FereastraDeschisa& fereastra = vedere.InFata();
    info->databaseUnId = GuidulBazei(proiect.Modelul(), fereastra.baza);
    if (const BazaDocumentatie* baza = CautaBaza(proiect.Modelul().documentatie, info->databaseUnId)) {
        CompleteazaInfoBaza(*baza, *info);
        return NoError;
    }
    info->typeID = fereastra.tip;
    info->index = static_cast<std::int32_t>(fereastra.baza);
    GS::UniString nume = fereastra.nume;
    // The floor plan's name is read from the current story at each call, so it follows a change of
    // story, whatever name the window was opened with.
    if (fereastra.tip == APIWind_FloorPlanID) {
        const Etaj* etaj = CautaEtajul(proiect.Modelul(), proiect.Modelul().etaj_curent);
        nume = etaj != nullptr ? etaj->nume : GS::UniString();
    }
    CopiazaText(nume, info->name);
    CopiazaText(fereastra.ref, info->ref);
    return NoError;
}

// A null pointer is a bad parameter, but a null GUID is the one value accepted, since it stands
// for the floor plan.
GSErrCode OperatiiFerestre::ReferintaDeUrmarire(API_Token, const GS::Guid* baza, API_TraceReference* referinta) {
    if (baza == nullptr || referinta == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // Only the floor plan, whose database has no GUID of its own, traces a reference.
    if (!baza->IsNull() || GuidulBazei(proiect.Modelul(), IdBaza::Plan) != *baza) return api::kIdGresit;
    *referinta = vedere.documentare.urmarire;
    return NoError;
}

GSErrCode OperatiiFerestre::ZoomLaElemente(API_Token, const API_Guid* lista, std::int32_t numar) {
    if (lista == nullptr || numar <= 0) return api::kParametriGresiti;
    if (!proiect.Deschis() || FaraModel(vedere.InFata().tip)) return api::kRefuzat;
    // The whole list is checked before anything is stored, so one unknown GUID leaves the former
    // zoom as it was.
    for (std::int32_t i = 0; i < numar; ++i) {
        if (proiect.Modelul().elemente.Gaseste(lista[i]) == nullptr) return api::kIdGresit;
    }
    // Replaces the former list with copies of the GUIDs; with numar 3 these are lista[0] to
    // lista[2]. This list is kept apart from the box in vedere.documentare.zoom, which
    // OperatiiExport sets and reads.
    vedere.zoom.assign(lista, lista + numar);
    return NoError;
}

// The two unnamed parameters are accepted and ignored; only the table of colours has an effect.
GSErrCode OperatiiFerestre::SeteazaEvidentierea(API_Token, const GS::HashTable<API_Guid, API_RGBAColor>* tabel,
                                                const bool*, const API_RGBAColor*) {
    if (tabel == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // The new table replaces the old one and is not merged with it: elements missing from it lose
    // their highlight.
    vedere.evidentiere = *tabel;
    return NoError;
}

// Needs no open project, unlike setting the highlight, and does no harm when nothing is
// highlighted.
GSErrCode OperatiiFerestre::StergeEvidentierea(API_Token) {
    vedere.evidentiere.Clear();
    return NoError;
}

}  // namespace simulata
