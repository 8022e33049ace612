// The section "export_ifc": the project saved as IFC (or as IFC in a zip) for a collaborator, in a folder the
// assistant names or in the collaborators' folder, after the request's undo step. The open project stays as it is.
#include <string>

#include "fisiere/DosareleKervo.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "fisiere/SalveazaProiectul.hpp"
#include "fisiere/TaieExtensiaScurta.hpp"
#include "fisiere/TraducatoriiProiectului.hpp"
#include "json/CitireOperatie.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"
#include "setari/AlegeTraducatorul.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/FisierPentruOameni.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

constexpr std::string_view kFaraTraducatorIfc =
    "proiectul n-are niciun traducător IFC (File > Interoperability > IFC > IFC Translators)";

// What an export says: its file, its format, and the translator by name.
struct ParametriExportIfc {
    FisierCerut fisier;
    std::string format, traducator;
};

std::string CitesteParametriiExportului(const rapidjson::Value& op, ParametriExportIfc& p) {
    comenzi::CitireOperatie citire(op);
    CitesteFisierulCerut(citire, p.fisier);
    p.format = citire.TextSauGol("format");
    citire.NumeOptional("traducator", p.traducator);
    return citire.Refuz();
}

// From the export's `format`, `nume`, `unde` and `suprascrie`: the target path (UTF-8) and whether the IFC goes
// zipped. "" when it may be written, else the refusal; `tinta` is written only then.
std::string StabilesteFisierulIfc(const ParametriExportIfc& p, std::string& tinta, bool& comprimat) {
    const std::string& format = p.format;
    if (!format.empty() && format != "ifc" && format != "ifczip")
        return "`format` e ifc sau ifczip (același IFC, comprimat)";
    comprimat = format == "ifczip";
    const SursaNumelui sursa = p.fisier.nume.empty() ? SursaNumelui::Proiectul : SursaNumelui::Cererea;
    std::string nume = p.fisier.nume;
    if (sursa == SursaNumelui::Proiectul) {
        if (fisiere::CitesteCaleaProiectului().empty())
            return "proiectul n-are încă nume: dai `nume` (numele fișierului IFC)";
        nume = fisiere::TaieExtensiaScurta(fisiere::CitesteNumeleProiectului());
    }
    nume = fisiere::TaieExtensiaScurta(nume);
    if (std::string refuz = VerificaNumeleFisierului(nume, sursa); !refuz.empty()) return refuz;
    // The collaborators' folder is made only when it is the one used.
    const std::string implicit =
        p.fisier.unde.empty() ? fisiere::PregatesteDosarulPentruColaboratori() : std::string();
    std::string dosar;
    if (std::string eroare = StabilesteDosarul(p.fisier.unde, implicit, dosar); !eroare.empty()) return eroare;
    std::string cale = platforma::UnesteCaiUtf8(dosar, nume + (comprimat ? ".ifczip" : ".ifc"));
    if (std::string eroare = VerificaSuprascrierea(p.fisier.suprascrie, cale); !eroare.empty()) return eroare;
    tinta = std::move(cale);
    return "";
}

}  // namespace

void CitesteExportIfc(comenzi::Raspuns& obiect) {
    const fisiere::TraducatoriiProiectului traducatori;
    const int implicit = AlegeTraducatorul(traducatori.Lista(), "", PreferinteTraducator::Sectiune);
    obiect.Text("proiect", fisiere::CitesteNumeleProiectului())
        .Text("folder_implicit", fisiere::PregatesteDosarulPentruColaboratori())
        .Texte("traducatori", traducatori.Numele());
    if (traducatori.Cod() != NoError) obiect.Intreg("eroare_traducatori", traducatori.Cod());
    obiect
        .Text("traducator_implicit",
              implicit < 0 ? std::string() : traducatori.Lista()[static_cast<std::size_t>(implicit)].name.InUtf8())
        .Text("nota",
              "IFC-ul se deschide în orice Archicad (File > Open), și în cele mai vechi. Trec elementele de "
              "construcție, zonele, etajele, straturile, proprietățile; vederile, planșele, cotele, textele și desenul "
              "2D nu trec.");
}

std::string PropuneExportIfc(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    // A save is refused inside an undo step: the change runs after the request's step, whatever comes of it.
    schimbare.anulare = modelare::Anulare::InPasi(0);  // a file written; the project does not change
    if (schimbare.actiune != "exporta") return "la export_ifc, `actiune` e exporta";
    ParametriExportIfc p;
    if (std::string eroare = CitesteParametriiExportului(op, p); !eroare.empty()) return eroare;
    std::string tinta;
    bool comprimat = false;
    if (std::string eroare = StabilesteFisierulIfc(p, tinta, comprimat); !eroare.empty()) return eroare;
    const std::string& dorit = p.traducator;
    const fisiere::TraducatoriiProiectului traducatori;
    const int ales = AlegeTraducatorul(traducatori.Lista(), dorit, PreferinteTraducator::Sectiune);
    if (ales < 0) {
        if (traducatori.Lista().empty()) return std::string(kFaraTraducatorIfc);
        return "nu găsesc traducătorul " + CiteazaText(dorit) + "; are: " + ListeazaTraducatorii(traducatori.Lista());
    }
    schimbare.descriere = "Proiectul se exportă ca IFC în " + CiteazaCalea(tinta) + NotaDeSuprascriere(tinta) +
                          ", cu traducătorul " +
                          CiteazaNumele(traducatori.Lista()[static_cast<std::size_t>(ales)].name.InUtf8()) +
                          ". Proiectul deschis nu se schimbă.";
    return "";
}

std::string AplicaExportIfc(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriExportIfc p;
    if (std::string eroare = CitesteParametriiExportului(op, p); !eroare.empty()) return eroare;
    std::string tinta;
    bool comprimat = false;
    if (std::string eroare = StabilesteFisierulIfc(p, tinta, comprimat); !eroare.empty()) return eroare;
    const fisiere::TraducatoriiProiectului traducatori;
    const int ales = AlegeTraducatorul(traducatori.Lista(), p.traducator, PreferinteTraducator::Sectiune);
    if (ales < 0) return "nu găsesc traducătorul IFC; are: " + ListeazaTraducatorii(traducatori.Lista());
    const API_IFCTranslatorIdentifier& traducator = traducatori.Lista()[static_cast<std::size_t>(ales)];
    const std::string nume_traducator = traducator.name.InUtf8();

    const platforma::TextLat cale = platforma::Utf16DinUtf8(tinta);
    const GSErrCode cod = fisiere::SalveazaCaIfc(cale, traducator, comprimat);
    legatura::ScrieInJurnal("export_ifc: " + tinta + " (" + nume_traducator + "), cod " + std::to_string(cod));
    if (cod != NoError) return "Archicad n-a exportat IFC-ul (cod " + std::to_string(cod) + ")";
    if (!platforma::Exista(cale))
        return "Archicad a spus că a exportat, dar fișierul " + CiteazaCalea(tinta) + " nu există";
    schimbare.atentie = "IFC-ul e " + CiteazaCalea(tinta) + " (traducătorul " + CiteazaNumele(nume_traducator) +
                        "); colaboratorul îl deschide cu File > Open. Planșele, cotele și textele nu sunt în el";
    return "";
}

}  // namespace setari
