// The section "export_ifc": the project saved as IFC (or as IFC in a zip) for a collaborator, in a folder the
// assistant names or in the collaborators' folder, after the request's undo step. The open project stays as it is.
#include <string>

#include "fisiere/DosareleKervo.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "fisiere/SalveazaProiectul.hpp"
#include "fisiere/TaieExtensiaScurta.hpp"
#include "fisiere/TraducatoriiProiectului.hpp"
#include "json/MembriJson.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"
#include "setari/AlegeTraducatorul.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/FisierPentruOameni.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/StabilesteFisierulIfc.hpp"

namespace setari {

namespace {

// Exports the open project as an IFC file in three stages: a read that reports the folder and
// translators, a proposal that describes the export, and an apply that performs it. The proposal
// and the apply each work out the target path and the translator afresh from the request, through
// StabilesteFisierulIfc and AlegeTraducatorul, so both follow the same rules and refuse in the
// same places. Only the apply calls the save. In the functions that return text, an empty string
// means success and any other text is the refusal shown to the user.
constexpr std::string_view kFaraTraducatorIfc =
    "proiectul n-are niciun traducător IFC (File > Interoperability > IFC > IFC Translators)";

}  // namespace

// Builds the target path from `format`, `nume` and `unde`, and returns an empty string or the
// refusal. `tinta` is assigned only after the last check, so a refusal leaves it as the caller had
// it; `comprimat` is already set once the format is accepted.
std::string StabilesteFisierulIfc(const rapidjson::Value& op, std::string& tinta, bool& comprimat) {
    const std::string format = comenzi::IaText(op, "format");
    if (!format.empty() && format != "ifc" && format != "ifczip")
        return "`format` e ifc sau ifczip (același IFC, comprimat)";
    // A missing `format` passes the check above and ends here as false, so the default is a plain
    // .ifc.
    comprimat = format == "ifczip";
    std::string nume = comenzi::IaText(op, "nume");
    if (nume.empty()) {
        // Without `nume` the file takes the project's name, which a project with no path yet
        // cannot supply, so the request has to name the file.
        if (fisiere::CitesteCaleaProiectului().empty())
            return "proiectul n-are încă nume: dai `nume` (numele fișierului IFC)";
        nume = fisiere::TaieExtensiaScurta(fisiere::CitesteNumeleProiectului());
    }
    nume = fisiere::TaieExtensiaScurta(nume);
    // The check comes after the extension is cut, so it judges the same text that goes into the
    // path below.
    if (std::string refuz = VerificaNumeleFisierului(nume); !refuz.empty()) return refuz;
    // The collaborators' folder is made only when it is the one used.
    const std::string implicit =
        comenzi::IaText(op, "unde").empty() ? fisiere::PregatesteDosarulPentruColaboratori() : std::string();
    std::string dosar;
    // When `unde` is given, `implicit` is empty and the folder has to come from the request
    // itself.
    if (std::string eroare = StabilesteDosarul(op, implicit, dosar); !eroare.empty()) return eroare;
    std::string cale = platforma::UnesteCaiUtf8(dosar, nume + (comprimat ? ".ifczip" : ".ifc"));
    // The overwrite check needs the finished path: Casa.ifc and Casa.ifczip are different files,
    // and only the one about to be written matters.
    if (std::string eroare = VerificaSuprascrierea(op, cale); !eroare.empty()) return eroare;
    tinta = std::move(cale);
    return "";
}

// Reports what an export would use if the request named nothing: the project's name, the default
// folder and the translator picked for an empty name. Reading the section also prepares the
// collaborators' folder, since its path comes from the same call the export uses.
void CitesteExportIfc(comenzi::Raspuns& obiect) {
    const fisiere::TraducatoriiProiectului traducatori;
    const int implicit = AlegeTraducatorul(traducatori.Lista(), "", PreferinteTraducator::Sectiune);
    obiect.Text("proiect", fisiere::CitesteNumeleProiectului())
        .Text("folder_implicit", fisiere::PregatesteDosarulPentruColaboratori())
        .Texte("traducatori", traducatori.Numele());
    // The code is added only when listing the translators failed, which tells an empty list caused
    // by an error from a project that has none.
    if (traducatori.Cod() != NoError) obiect.Intreg("eroare_traducatori", traducatori.Cod());
    obiect
        .Text("traducator_implicit",
              implicit < 0 ? std::string() : traducatori.Lista()[static_cast<std::size_t>(implicit)].name.InUtf8())
        .Text("nota",
              "IFC-ul se deschide în orice Archicad (File > Open), și în cele mai vechi. Trec elementele de "
              "construcție, zonele, etajele, straturile, proprietățile; vederile, planșele, cotele, textele și desenul "
              "2D nu trec.");
}

// Runs the checks of the export without saving and leaves the sentence that describes it in
// `descriere`. The path and the translator are not kept in `schimbare`; the apply finds them
// again.
std::string PropuneExportIfc(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    // A save is refused inside an undo step: the change runs after the request's step, whatever comes of it.
    schimbare.separat = true;
    if (schimbare.actiune != "exporta") return "la export_ifc, `actiune` e exporta";
    std::string tinta;
    bool comprimat = false;
    if (std::string eroare = StabilesteFisierulIfc(op, tinta, comprimat); !eroare.empty()) return eroare;
    const std::string dorit = comenzi::IaText(op, "traducator");
    const fisiere::TraducatoriiProiectului traducatori;
    const int ales = AlegeTraducatorul(traducatori.Lista(), dorit, PreferinteTraducator::Sectiune);
    // A negative index means no translator fits. An empty list gets its own message, which says
    // where translators are made, because listing the alternatives would show nothing.
    if (ales < 0) {
        if (traducatori.Lista().empty()) return std::string(kFaraTraducatorIfc);
        return "nu găsesc traducătorul " + CiteazaText(dorit) + "; are: " + ListeazaTraducatorii(traducatori.Lista());
    }
    schimbare.descriere = "Proiectul se exportă ca IFC în " + CiteazaText(tinta) + NotaDeSuprascriere(tinta) +
                          ", cu traducătorul " +
                          CiteazaText(traducatori.Lista()[static_cast<std::size_t>(ales)].name.InUtf8()) +
                          ". Proiectul deschis nu se schimbă.";
    return "";
}

std::string AplicaExportIfc(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    std::string tinta;
    bool comprimat = false;
    // The checks run again because the disk and the project may have changed since the proposal; a
    // file that has appeared at the target meanwhile goes through the overwrite check here.
    if (std::string eroare = StabilesteFisierulIfc(op, tinta, comprimat); !eroare.empty()) return eroare;
    const fisiere::TraducatoriiProiectului traducatori;
    const int ales =
        AlegeTraducatorul(traducatori.Lista(), comenzi::IaText(op, "traducator"), PreferinteTraducator::Sectiune);
    if (ales < 0) return "nu găsesc traducătorul IFC; are: " + ListeazaTraducatorii(traducatori.Lista());
    const API_IFCTranslatorIdentifier& traducator = traducatori.Lista()[static_cast<std::size_t>(ales)];
    const std::string nume_traducator = traducator.name.InUtf8();

    const platforma::TextLat cale = platforma::Utf16DinUtf8(tinta);
    const GSErrCode cod = fisiere::SalveazaCaIfc(cale, traducator, comprimat);
    // The log line is written before the code is judged, so failed exports leave a trace too.
    legatura::ScrieInJurnal("export_ifc: " + tinta + " (" + nume_traducator + "), cod " + std::to_string(cod));
    if (cod != NoError) return "Archicad n-a exportat IFC-ul (cod " + std::to_string(cod) + ")";
    // A success code alone is not taken as proof: the file has to be on disk before the user is
    // told where it is.
    if (!platforma::Exista(cale))
        return "Archicad a spus că a exportat, dar fișierul " + CiteazaText(tinta) + " nu există";
    schimbare.atentie = "IFC-ul e " + CiteazaText(tinta) + " (traducătorul " + CiteazaText(nume_traducator) +
                        "); colaboratorul îl deschide cu File > Open. Planșele, cotele și textele nu sunt în el";
    return "";
}

}  // namespace setari
