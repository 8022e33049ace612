/*
 * Exports one worksheet or detail as a PDF and replies with the file. The host saves what the
 * front window shows, so the command brings the requested drawing to the front, saves it and then
 * goes back to the window the user had. The drawing is looked up before any window changes, so an
 * unknown id leaves the user's view alone.
 */
#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelFerestre.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Parametri.hpp"
#include "json/Utf8DinUniString.hpp"
#include "citire/ComenziPlanse.hpp"
#include "citire/Planse.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"

namespace citire {

std::string ComandaFoaie(const std::string& parametri) {
    std::optional<std::string> id;
    std::string tip;
    // Unreadable parameters are not reported as such; they leave `id` unset and end in the message
    // below. `id` is read first, so trouble with `tip` would not lose it.
    try {
        const comenzi::Parametri citite(parametri, comenzi::Citire::Ingaduitoare);
        id = citite.Text("id");
        tip = citite.Text("tip").value_or("");
    } catch (const comenzi::Eroare&) {
    }
    if (!id) throw comenzi::Eroare("da `id` (din lista foilor de lucru)");
    // Any other value, a missing one included, means a worksheet.
    const bool detaliu = tip == "detaliu";

    API_WindowInfo tinta;
    tinta.typeID = detaliu ? APIWind_DetailID : APIWind_WorksheetID;
    tinta.databaseUnId.DinText(*id);
    API_DatabaseInfo info;
    info.typeID = tinta.typeID;
    info.databaseUnId = tinta.databaseUnId;
    if (api::InfoBaza(&info) != NoError) throw comenzi::Eroare("foaia nu exista in proiect (cere din nou lista foilor)");
    const GS::UniString ref(info.ref), nume(info.name);

    API_WindowInfo fereastra;
    const bool are_fereastra = api::FereastraCurenta(&fereastra) == NoError;
    GSErrCode cod = api::SchimbaFereastra(&tinta);
    // Runs only after a successful switch, otherwise it would change the view of the user's own
    // window.
    if (cod == NoError) api::Zoom(nullptr);

    // Reference "A1" and name "Parter" give "A1 Parter"; without a reference the name stands
    // alone, and with neither a generic title is used.
    GS::UniString titlu = ref.IsEmpty() ? nume : ref + GS::UniString(u" ") + nume;
    if (titlu.IsEmpty()) titlu = GS::UniString(detaliu ? u"Detaliu" : u"Foaie de lucru");
    // A stand-alone record with only the title filled in, so that the layouts' naming function can
    // be used here too.
    PlansaCitita fals;
    fals.titlu = titlu;
    const platforma::TextLat nume_fisier = NumesteFisierulPlansei(fals);
    const platforma::TextLat cale = platforma::UnesteCai(PregatesteDosarulPlanselor(), nume_fisier);
    if (cod == NoError) cod = SalveazaPdf(cale, API_SavePars_Pdf{10, 10, 10, 10, 2500, 1700});
    // Has to come before the throw below, so that a failed save also returns the user to their
    // window.
    if (are_fereastra) api::SchimbaFereastra(&fereastra);
    if (cod != NoError || !platforma::Exista(cale))
        throw comenzi::Eroare("foaia nu s-a putut salva ca PDF (cod " + std::to_string(cod) + ").");

    const std::string titlu_utf8 = comenzi::Utf8DinUniString(titlu);
    legatura::ScrieInJurnal("planse: foaia " + titlu_utf8 + " exportata");
    legatura::AnuntaUtilizatorul("am luat " + titlu_utf8 + " ca PDF în dosarul Kervo-ai, la cerere");
    comenzi::Raspuns raspuns;
    raspuns.Bool("exportat", true).Lista("fisiere", [&](comenzi::Raspuns& fisiere) {
        ScrieFisierExportat(fisiere, *id, nume_fisier, cale);
    });
    return raspuns.Texte("erori", {}).Gata();
}

}  // namespace citire
