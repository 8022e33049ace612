#include "setari/atribute/ImportaAtributele.hpp"

#include <iterator>
#include <set>

#include "Api/ApelAtribute.hpp"
#include "json/CitireOperatie.hpp"
#include "json/NumeVazut.hpp"
#include "jurnal/Jurnal.hpp"
#include "model/CheiaNumelui.hpp"
#include "model/PotrivesteMasca.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/Fisiere.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "setari/atribute/NumeleAsemanatoare.hpp"
#include "setari/sectiuni/SectiuneaImportAtribute.hpp"
#include "text/Text.hpp"
#include "setari/CiteazaText.hpp"

namespace setari {

namespace {

// The largest source handed to the host: 1 GiB, as for a transfer file.
constexpr std::uint64_t kMarimeMaximaSursei = 1073741824u;

constexpr std::string_view kCeNuSeAduce =
    "suprafețele, materialele, compozitele, straturile și combinațiile le aduce omul cu File > Attribute Manager "
    "(API-ul nu dă din sursă materialele și straturile la care trimit)";

}  // namespace

std::string_view CeNuSeAduce() { return kCeNuSeAduce; }

std::string CitesteCerereaImportului(const rapidjson::Value& op, CerereImportAtribute& cerere) {
    const std::string necunoscut = "se aduc doar creioane, linii, hasuri, categorii_zone; " + std::string(kCeNuSeAduce);
    comenzi::CitireOperatie citire(op);
    citire.NumeOptional("sursa", cerere.sursa);
    std::vector<std::string> tipuri;
    // Each kind named twice at most, and far more names than a project's attributes: a longer list is refused
    // before any item is read.
    static_assert(std::size(kTipuriDeImport) == 4, "the refusals of `tipuri` name the four kinds");
    citire.Texte("tipuri", tipuri,
                 {.maxim = 2 * std::size(kTipuriDeImport),
                  .prea_multe = "`tipuri` are cel mult 8 intrări (creioane, linii, hasuri, categorii_zone)",
                  .element = necunoscut});
    citire.Nume("nume", cerere.masti, {.maxim = 500, .prea_multe = "cel mult 500 de nume în `nume`"});
    cerere.suprascrie = citire.EsteAdevarat("suprascrie");
    if (!citire.Refuz().empty()) return citire.Refuz();
    // Each kind once, however often it is named, so nothing is counted twice; every element must name one.
    std::set<const TipDeImport*> recunoscute;
    for (const std::string& cerut : tipuri) {
        const TipDeImport* gasit = nullptr;
        for (const TipDeImport& tip : kTipuriDeImport)
            if (cerut == tip.cheie) gasit = &tip;
        if (gasit == nullptr) return necunoscut;
        recunoscute.insert(gasit);
    }
    for (const TipDeImport& tip : kTipuriDeImport)
        if (tipuri.empty() || recunoscute.count(&tip) != 0) cerere.tipuri.push_back(&tip);
    return "";
}

bool NumeleEsteCerut(const std::vector<std::string>& masti, const GS::UniString& nume) {
    if (masti.empty()) return true;
    for (const std::string& masca : masti)
        if (PotrivesteMasca(GS::UniString::DinUtf8(masca), nume)) return true;
    return false;
}

GS::UniString NumeleDinAtribut(const API_Attribute& atribut) {
    if (atribut.header.uniStringNamePtr != nullptr && !atribut.header.uniStringNamePtr->IsEmpty())
        return *atribut.header.uniStringNamePtr;
    return GS::UniString::DinUtf8(atribut.header.name);
}

void ElibereazaAtributeleSursei(PlanImportAtribute& plan) {
    for (auto& [tip, atribute] : plan.sursa)
        for (auto& [atribut, definitii] : atribute) api::ElibereazaDefinitiileAtributului(&definitii);
    plan.sursa.clear();
}

std::string ImportaAtributele(const CerereImportAtribute& cerere, PlanImportAtribute& plan, std::string& eticheta) {
    platforma::TextLat cale;
    if (!GasesteSursaImportului(cerere.sursa, cale, eticheta))
        return "dai `sursa` = id-ul unei surse din secțiunea import_atribute („a1”) sau al unui fișier din "
               "kervo_archicad_fisiere („f3”)";
    // The host reads the source: only a regular file of a project's size goes to it, never a link that may lead
    // to a device or a pipe. A file that is missing or cannot be read is the host's to tell. Its bytes are what
    // the user consents to: their digest binds the consent, whatever the attributes' names.
    {
        std::string octeti;
        switch (platforma::CitesteFisierObisnuit(cale, kMarimeMaximaSursei, octeti)) {
            case platforma::FisierObisnuit::NuEObisnuit:
                return "fișierul " + CiteazaNumele(eticheta) +
                       " nu e un fișier obișnuit (ci o legătură, un dispozitiv sau o conductă)";
            case platforma::FisierObisnuit::PreaMare: return "fișierul e prea mare (peste 1 GB)";
            case platforma::FisierObisnuit::Bun: plan.amprenta_fisierului = platforma::CalculeazaAmprentaHex(octeti); break;
            default: break;
        }
    }
    const IO::Location loc{GS::UniString(cale)};

    // Every kind is read, asked for or not: a source the host cannot read whole is no source.
    std::map<API_AttrTypeID, AtributeDupaNume> ale_proiectului;
    for (const TipDeImport& tip : kTipuriDeImport) {
        API_AtributeDinFisier atribute;
        const GSErrCode cod = api::AtributeleDinFisier(&loc, tip.tip, &atribute);
        if (cod != NoError) {
            for (auto& [atribut, definitii] : atribute) api::ElibereazaDefinitiileAtributului(&definitii);
            ElibereazaAtributeleSursei(plan);
            return "Archicad n-a putut citi atributele din " + CiteazaNumele(eticheta) + " (cod " +
                   std::to_string(cod) + ")";
        }
        ale_proiectului.emplace(tip.tip, AtributeDupaNume(ListeazaAtributele(tip.tip)));
        // The source's names are the file's, not the user's: one is logged only once it shows as itself.
        if (!atribute.empty()) {
            const std::string primul = NumeleDinAtribut(atribute.front().first).InUtf8();
            legatura::ScrieInJurnal("import: sursa tip " + std::to_string(tip.tip) + ": " +
                                  std::to_string(atribute.size()) + " atribute, primul index " +
                                  std::to_string(atribute.front().first.header.index) + " " +
                                  (comenzi::VerificaNumeleVazut("nume", primul).empty() ? legatura::TextDinAfara(primul)
                                                                                         : std::string("(nume refuzat)")) +
                                  ", ultimul " + std::to_string(atribute.back().first.header.index));
        }
        plan.sursa[tip.tip] = std::move(atribute);
    }

    for (const TipDeImport* tip : cerere.tipuri) {
        // The source's own names as a person sees them: of two alike, the first in the source's order is planned.
        std::set<platforma::TextLat> din_sursa;
        for (const auto& [atribut, definitii] : plan.sursa[tip->tip]) {
            const GS::UniString nume = NumeleDinAtribut(atribut);
            if (!NumeleEsteCerut(cerere.masti, nume)) continue;
            // A name becomes one of the project's: it is read as every name is, and one that does not show as
            // itself (a line break, a turn of the writing, a zero-width space beside a name that exists) stays out.
            if (!comenzi::VerificaNumeleVazut("nume", nume.InUtf8()).empty()) {
                ++plan.refuzate;
                continue;
            }
            if (!din_sursa.insert(CheiaNumelui(nume)).second) {
                plan.gemeni.push_back({tip, nume});
                ++plan.cu_acelasi_nume;
                continue;
            }
            AtributCautat cautat = ale_proiectului.at(tip->tip).Cauta(nume);
            AtributAles tinta{.tip = tip->tip, .index = 0, .nume = {}};
            if (cautat.gasit) {
                tinta.index = IndexCaNumar(cautat.atribut.atribut.header.index);
                tinta.nume = std::move(cautat.atribut.nume);
            } else if (!cautat.asemanatoare.empty()) {
                if (cerere.suprascrie) {
                    ElibereazaAtributeleSursei(plan);
                    return "`suprascrie` ar înlocui " + RefuzulAsemanatoarelor(nume.InUtf8(), cautat.asemanatoare);
                }
            } else if (GS::UniString creat; GasesteNumeleCreat(tip->tip, nume.InUtf8(), creat)) {
                tinta.nume = std::move(creat);  // made by an earlier operation of the request: index 0
                ++plan.facute_de_cerere;
            } else {
                plan.de_creat.push_back({tip, nume});
                continue;
            }
            ++plan.cu_acelasi_nume;
            if (cerere.suprascrie) plan.de_inlocuit.push_back({tip, nume, std::move(tinta)});
        }
    }
    return {};
}

}  // namespace setari
