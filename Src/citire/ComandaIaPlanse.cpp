/*
 * Exports the requested layouts, or all of them, as one PDF each and replies with the files and
 * the errors. The choice and its limits are settled before any window changes; then each layout is
 * brought to the front, named and saved in turn. One failed layout does not stop the others: it
 * becomes a line in the error list, and the command itself fails only if nothing was exported. The
 * user's window is restored once, after the loop.
 */
#include <set>
#include <vector>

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

namespace {

// Each layout means a window switch and a save on the host, so this bounds the work of one
// command. Larger requests are refused whole, not cut to the first 20.
constexpr std::size_t kPlanseOData = 20;

// A name not given yet by this command. Names that differ only in letter case count as the same: on Windows they
// are one file, and a later layout would overwrite an earlier one.
platforma::TextLat NumeNefolosit(const PlansaCitita& plansa, std::set<platforma::TextLat>& folosite) {
    // If "Plan.pdf" is taken, a layout named "plan" becomes "plan (2).pdf" and the next one "plan
    // (3).pdf". The number is always added to the original base, so suffixes do not pile up. Only
    // names from the current command are known here; files already in the folder are not looked
    // at.
    platforma::TextLat nume = NumesteFisierulPlansei(plansa);
    const platforma::TextLat baza = nume.substr(0, nume.size() - 4);  // without ".pdf"
    for (int contor = 2; folosite.count(platforma::TransformaInLitereMici(nume)) != 0; ++contor)
        nume = baza + u" (" + platforma::Utf16DinUtf8(std::to_string(contor)) + u").pdf";
    folosite.insert(platforma::TransformaInLitereMici(nume));
    return nume;
}

std::string RefSiNume(const PlansaCitita& plansa) {
    return comenzi::Utf8DinUniString(plansa.ref) + " " + comenzi::Utf8DinUniString(plansa.nume);
}

}  // namespace

std::string ComandaIaPlanse(const std::string& parametri) {
    const comenzi::Parametri citite(parametri, comenzi::Citire::Ingaduitoare);
    // Holds only the entries that are texts. If none is left, the request counts as one for all
    // layouts, the same as when the list is missing.
    std::set<std::string> dorite;
    if (const auto planse = citite.Lista("planse")) {
        for (std::size_t i = 0; i < planse->Marime(); ++i)
            if (auto id = planse->Text(i)) dorite.insert(std::move(*id));
    }
    // Used only in the message to the user, never in a path; it comes from the request, so it goes
    // through TextDinAfaraInAnunt first.
    const std::string dosar = legatura::TextDinAfaraInAnunt(citite.Text("dosar").value_or(""));

    std::vector<PlansaCitita> alese;
    // Walks the project's list and not the request, so the files come in the project's order, and
    // ids that no longer exist are dropped without an error as long as one other matches.
    for (PlansaCitita& plansa : ListeazaPlansele())
        if (dorite.empty() || dorite.count(plansa.id) != 0) alese.push_back(std::move(plansa));
    if (alese.empty())
        throw comenzi::Eroare(dorite.empty() ? "proiectul nu are planse (Layout Book gol)"
                                             : "niciuna dintre plansele cerute nu mai e in proiect");
    if (alese.size() > kPlanseOData)
        throw comenzi::Eroare("cel mult " + std::to_string(kPlanseOData) + " planse o data; cere-le pe rind");

    API_WindowInfo fereastra;
    const bool are_fereastra = api::FereastraCurenta(&fereastra) == NoError;
    const platforma::TextLat dosar_planse = PregatesteDosarulPlanselor();
    std::vector<std::string> erori;
    // Points into `alese`, which must not grow or be reordered from here on.
    std::vector<const PlansaCitita*> exportate;
    std::set<platforma::TextLat> folosite;
    comenzi::Raspuns raspuns;
    // "exportat" can be written before the result is known, because a run with no exported layout
    // throws at the end and this reply is discarded.
    raspuns.Bool("exportat", true).Lista("fisiere", [&](comenzi::Raspuns& fisiere) {
        for (const PlansaCitita& plansa : alese) {
            API_WindowInfo tinta;
            tinta.typeID = APIWind_LayoutID;
            tinta.databaseUnId = plansa.guid;
            GSErrCode cod = api::SchimbaFereastra(&tinta);
            // The name is reserved even if the switch failed, so a failed layout also takes up its
            // name.
            const platforma::TextLat nume = NumeNefolosit(plansa, folosite);
            const platforma::TextLat cale = platforma::UnesteCai(dosar_planse, nume);
            if (cod == NoError) {
                cod = SalveazaPdf(cale, API_SavePars_Pdf{});
                // Success is accepted only if the file is really there; otherwise the layout goes
                // to the errors, with the code 0 the host gave.
                if (cod == NoError && platforma::Exista(cale)) {
                    ScrieFisierExportat(fisiere, plansa.id, nume, cale);
                    exportate.push_back(&plansa);
                    continue;
                }
            }
            erori.push_back(RefSiNume(plansa) + ": cod " + std::to_string(cod));
        }
    });
    raspuns.Texte("erori", erori);
    // Done before the final throw, so the user gets their window back even when every layout
    // failed.
    if (are_fereastra) api::SchimbaFereastra(&fereastra);
    legatura::ScrieInJurnal("planse: " + std::to_string(exportate.size()) + " exportate, " +
                            std::to_string(erori.size()) + " erori");
    if (!exportate.empty()) {
        const std::string ce = exportate.size() == 1 ? "planșa " + RefSiNume(*exportate[0])
                                                     : std::to_string(exportate.size()) + " planșe";
        legatura::AnuntaUtilizatorul("am luat " + ce + " ca PDF în dosarul Kervo-ai" + (dosar.empty() ? "" : " " + dosar) +
                                     ", la cerere");
    }
    // Each chosen layout ends either in `exportate` or in `erori`, and at least one was chosen, so
    // with no exports there is a first error to quote.
    if (exportate.empty()) throw comenzi::Eroare("nicio plansa nu s-a putut salva ca PDF (" + erori.front() + ").");
    return raspuns.Gata();
}

}  // namespace citire
