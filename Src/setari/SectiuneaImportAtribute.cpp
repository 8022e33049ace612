// The section "import_atribute": its sources, its read, and its propose and apply around the import's plan
// (ImportaAtributele.hpp), which both build afresh: the source is read through the host each time.
#include "setari/SectiuneaImportAtribute.hpp"

#include <map>
#include <mutex>

#include "Api/ApelAtribute.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "fisiere/RegistrulFisierelor.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/ImportaAtributele.hpp"
#include "setari/ListeazaAtributele.hpp"
#include "setari/NumeCreate.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// Finds template and project files that attributes can be copied from, and brings the chosen
// attributes into the open project. The read searches the folders, numbers what it found and keeps
// that list under a mutex; GasesteSursaImportului later turns such an id back into a path, so an
// "a" id means something only after a read. The proposal builds the import plan, describes it and
// frees the source's data. The apply builds the plan again and creates or replaces the attributes
// one by one, counting those the host took and those it refused.
constexpr std::size_t kSurseMaxime = 60;

// The list of the last read: the ids "a…" the changes name refer to it.
std::mutex mutexul_surselor;
// Guarded by `mutexul_surselor` and replaced whole at each read. It is empty until the first one,
// and an id such as "a3" may mean another file after the next.
std::vector<SursaDeImport> sursele_importului;

}  // namespace

// Adds the folder's files with the given extension to `surse`, then goes down `adancime` levels: 0
// stays in this folder, 2 reaches the subfolders of its subfolders. The extension is compared in
// lower case, so `extensie` must be passed in lower case. The limit counts the whole shared
// `surse`, not one folder, so earlier calls use up the room of later ones.
void AdunaSurseDinDosar(const platforma::TextLat& dosar, std::u16string_view extensie, const std::string& unde,
                        std::vector<SursaDeImport>& surse, int adancime) {
    // Subfolders are set aside and visited after the enumeration, so a folder's own files come
    // before those deeper down and no enumeration runs inside another.
    std::vector<platforma::TextLat> subdosare;
    platforma::EnumeraDosarul(dosar, [&](const platforma::Intrare& intrare) {
        if (intrare.dosar) {
            subdosare.push_back(intrare.nume);
        } else if (!intrare.reparse && surse.size() < kSurseMaxime &&
                   platforma::TransformaInLitereMici(platforma::AflaExtensia(intrare.nume)) == extensie) {
            // The id stays empty here, because the numbering is done once, over the complete list.
            surse.push_back({"", platforma::Utf8DinUtf16(intrare.nume), unde, platforma::UnesteCai(dosar, intrare.nume)});
        }
        return true;
    });
    if (adancime < 1) return;
    for (const platforma::TextLat& subdosar : subdosare)
        AdunaSurseDinDosar(platforma::UnesteCai(dosar, subdosar), extensie, unde, surse, adancime - 1);
}

// The order of the searches decides both the numbering and who gets the places under the limit:
// Archicad's templates first, then the templates near the project, then the projects near it. With
// 58 files found in Defaults, two places remain for the rest.
std::vector<SursaDeImport> CautaSurseleImportului() {
    std::vector<SursaDeImport> surse;
    if (const platforma::TextLat archicad = platforma::AflaDosarulArchicad(); !archicad.empty())
        AdunaSurseDinDosar(platforma::UnesteCai(archicad, u"Defaults"), u"tpl", "șabloanele Archicad", surse, 2);
    // A project without a path has no folder to look in, so only Archicad's templates are offered.
    const platforma::TextLat proiect = platforma::Utf16DinUtf8(fisiere::CitesteCaleaProiectului());
    if (!proiect.empty())
        if (const platforma::TextLat parinte = platforma::AflaDosarulParinte(proiect); !parinte.empty()) {
            AdunaSurseDinDosar(parinte, u"tpl", "lângă proiect", surse, 1);
            AdunaSurseDinDosar(parinte, u"pln", "lângă proiect", surse, 1);
        }
    // Ids follow the position in the list: the first source is "a1", the twelfth "a12".
    for (std::size_t i = 0; i < surse.size(); ++i) surse[i].id = "a" + std::to_string(i + 1);
    return surse;
}

// An id that starts with "f" is looked up in the file register, any other in the list of the last
// read. False means the id is unknown there.
bool GasesteSursaImportului(const std::string& sursa, platforma::TextLat& cale, std::string& eticheta) {
    if (sursa.starts_with('f')) {
        if (!fisiere::GasesteCaleaFisierului(sursa, cale)) return false;
        eticheta = platforma::Utf8DinUtf16(platforma::AflaNumeleFisierului(cale));
        return true;
    }
    // The lock covers the copying as well as the search, since a read on another thread could
    // replace the vector and destroy the strings being copied.
    const std::lock_guard<std::mutex> paza(mutexul_surselor);
    for (const SursaDeImport& s : sursele_importului)
        if (s.id == sursa) {
            cale = s.cale;
            eticheta = s.nume;
            return true;
        }
    return false;
}

void CitesteImportAtribute(comenzi::Raspuns& obiect) {
    // The folders are searched before the lock is taken, so a lookup waits only for the list to be
    // swapped, not for the disk.
    std::vector<SursaDeImport> surse = CautaSurseleImportului();
    {
        const std::lock_guard<std::mutex> paza(mutexul_surselor);
        // The list is copied rather than moved, because the answer below is still written from
        // `surse`.
        sursele_importului = surse;
    }
    obiect
        .Lista("surse",
               [&](comenzi::Raspuns& lista) {
                   for (const SursaDeImport& s : surse)
                       lista.Obiect([&](comenzi::Raspuns& sursa) {
                           sursa.Text("id", s.id).Text("nume", s.nume).Text("unde", s.unde);
                       });
               })
        .Text("ce_se_aduce", "creioane, linii, hasuri, categorii_zone")
        .Text("ce_nu_se_aduce", std::string(CeNuSeAduce()))
        .Text("alte_proiecte", "orice .pln / .pla găsit cu kervo_archicad_fisiere (id-ul „f…”) merge ca sursă");
}

std::string PropuneImportAtribute(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    if (schimbare.actiune != "importa") return "la import_atribute, `actiune` e importa";
    CerereImportAtribute cerere;
    if (std::string eroare = CitesteCerereaImportului(op, cerere); !eroare.empty()) return eroare;
    PlanImportAtribute plan;
    std::string eticheta;
    const std::string eroare = ImportaAtributele(cerere, plan, eticheta);
    // The source's attributes are freed before the error is examined, so a refusal frees them as
    // well. What follows uses only the plan's lists and counts.
    ElibereazaAtributeleSursei(plan);
    if (!eroare.empty()) return eroare;
    // Nothing to bring is a refusal at this stage, so the user is not asked to approve an empty
    // change; the apply treats the same case as success without change.
    if (plan.de_creat.empty() && plan.de_inlocuit.empty())
        return "n-am ce aduce din " + CiteazaText(eticheta) + ": tot ce s-a cerut există deja (" +
               std::to_string(plan.cu_acelasi_nume) + " cu același nume; `suprascrie`: true le-ar înlocui)";
    std::map<std::string_view, int> pe_feluri;  // by key, in its alphabetical order
    // Counts the new attributes by kind, so three under the key "linii" and two under "hasuri"
    // read "2 hasuri, 3 linii".
    for (const AtributDeAdus& a : plan.de_creat) ++pe_feluri[a.tip->cheie];
    std::string rezumat;
    for (const auto& [cheie, numar] : pe_feluri)
        rezumat += (rezumat.empty() ? "" : ", ") + std::to_string(numar) + " " + std::string(cheie);
    if (rezumat.empty()) rezumat = "nimic nou";
    // Only names to be created are noted; those to be replaced are in the project already.
    for (const AtributDeAdus& a : plan.de_creat) NoteazaNumeCreat(a.tip->tip, a.nume.InUtf8());
    schimbare.descriere = "Din " + CiteazaText(eticheta) + " se aduc: " + rezumat;
    if (!plan.de_inlocuit.empty())
        schimbare.descriere += "; se înlocuiesc " + std::to_string(plan.de_inlocuit.size()) + " existente";
    // The comparison keeps the unsigned subtraction from wrapping below zero. With 5 names already
    // present and 2 of them replaced, 3 are reported as untouched.
    if (static_cast<std::size_t>(plan.cu_acelasi_nume) > plan.de_inlocuit.size())
        schimbare.descriere += "; rămân neatinse " +
                               std::to_string(static_cast<std::size_t>(plan.cu_acelasi_nume) - plan.de_inlocuit.size()) +
                               " cu același nume";
    return {};
}

std::string AplicaImportAtribute(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereImportAtribute cerere;
    if (std::string eroare = CitesteCerereaImportului(op, cerere); !eroare.empty()) return eroare;
    PlanImportAtribute plan;
    std::string eticheta;
    if (std::string eroare = ImportaAtributele(cerere, plan, eticheta); !eroare.empty()) return eroare;
    // Kind and name must both match, since a line and a fill may share a name. The kind is
    // compared by address, which works because the plan's entries point into kTipuriDeImport.
    const auto in_lista = [](const std::vector<AtributDeAdus>& lista, const TipDeImport& tip, const GS::UniString& nume) {
        for (const AtributDeAdus& a : lista)
            if (a.tip == &tip && a.nume == nume) return true;
        return false;
    };
    int aduse = 0, refuzate = 0;
    GSErrCode ultimul_cod = NoError;
    // The loop goes over the source's attributes rather than the plan's two lists, because the
    // definitions needed by the host calls sit beside the attributes in `plan.sursa`.
    for (const TipDeImport& tip : kTipuriDeImport)
        for (auto& [atribut, definitii] : plan.sursa[tip.tip]) {
            const GS::UniString nume = NumeleDinAtribut(atribut);
            API_Attribute copie = atribut;
            GSErrCode cod = NoError;
            if (in_lista(plan.de_creat, tip, nume)) {
                // The index and GUID belong to the source file. They are cleared so that the new
                // attribute does not claim an identity from another project.
                copie.header.index = 0;
                copie.header.guid = GS::Guid();
                cod = api::CreeazaAtributulCuDefinitii(&copie, &definitii);
            } else if (in_lista(plan.de_inlocuit, tip, nume)) {
                API_Attribute existent;
                // The project's own attribute is fetched by name for its index and GUID. If it
                // cannot be found, the attribute counts as refused and the loop goes on.
                if (!GasesteAtributul(tip.tip, nume.InUtf8(), existent)) {
                    cod = api::kIdGresit;
                } else {
                    // The copy keeps the source's content but takes the identity of the project's
                    // attribute, so the change lands on that one and not on whatever has the
                    // source's index here.
                    copie.header.index = existent.header.index;
                    copie.header.guid = existent.header.guid;
                    cod = api::SchimbaAtributulCuDefinitii(&copie, &definitii);
                }
            } else {
                continue;
            }
            if (cod == NoError) {
                ++aduse;
            } else {
                ++refuzate;
                ultimul_cod = cod;
            }
        }
    // The release has to wait for the end of the loop, which passes the plan's definitions to the
    // host.
    ElibereazaAtributeleSursei(plan);
    // Brought already (an import earlier in the request, or before): nothing left to bring is no refusal.
    if (aduse == 0 && refuzate == 0) {
        schimbare.atentie = "nimic de adus: atributele sunt deja în proiect";
        schimbare.neschimbat = true;
        return {};
    }
    // Only a complete failure is returned as an error. With 7 brought and 2 refused the change
    // stands, and the notice below gives both counts and the last code.
    if (aduse == 0) return "Archicad n-a primit niciun atribut (cod " + std::to_string(ultimul_cod) + ")";
    if (refuzate > 0)
        schimbare.atentie = std::to_string(aduse) + " aduse, " + std::to_string(refuzate) + " refuzate (cod " +
                            std::to_string(ultimul_cod) + ")";
    return {};
}

}  // namespace setari
