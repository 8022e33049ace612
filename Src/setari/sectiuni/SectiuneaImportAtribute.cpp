// The section "import_atribute": its sources, its read, and its propose and apply around the import's plan
// (ImportaAtributele.hpp), which both build afresh: the source is read through the host each time.
#include "setari/sectiuni/SectiuneaImportAtribute.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "Api/ApelAtribute.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "fisiere/RegistrulFisierelor.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/Formateaza.hpp"
#include "setari/atribute/ImportaAtributele.hpp"
#include "setari/atribute/AtributulAles.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeCreate.hpp"

namespace setari {

namespace {

constexpr std::size_t kSurseMaxime = 60;

// The list of the last read: the ids "a…" the changes name refer to it.
std::mutex mutexul_surselor;
std::vector<SursaDeImport> sursele_importului;

// The source as the user saw it described: its file's bytes, and the names of what it gave, kind by kind, whatever
// the project already holds. The apply step reads the source again through the host and builds only from this same
// source: a file changed or swapped in between, were its names the same, is another.
std::string AmprentaSursei(const PlanImportAtribute& plan) {
    std::string nume = plan.amprenta_fisierului + '\n';
    for (const auto& [tip, atribute] : plan.sursa)
        for (const auto& [atribut, definitii] : atribute)
            nume += std::to_string(tip) + '\t' + NumeleDinAtribut(atribut).InUtf8() + '\n';
    return platforma::CalculeazaAmprentaHex(nume);
}

// Up to ten names of a list, quoted, then how many more: what the consent names of a long list.
std::string NumeleDinLista(const std::vector<AtributDeAdus>& lista, bool ale_proiectului) {
    return EnumeraPrimele(lista.size(), [&](std::size_t i) {
        return CiteazaText(NumeInDialog(ale_proiectului ? lista[i].tinta.nume : lista[i].nume));
    });
}

}  // namespace

void AdunaSurseDinDosar(const platforma::TextLat& dosar, std::u16string_view extensie, const std::string& unde,
                        std::vector<SursaDeImport>& surse, int adancime) {
    std::vector<platforma::TextLat> subdosare;
    platforma::EnumeraDosarul(dosar, [&](const platforma::Intrare& intrare) {
        if (intrare.dosar) {
            subdosare.push_back(intrare.nume);
        } else if (!intrare.reparse && surse.size() < kSurseMaxime &&
                   platforma::TransformaInLitereMici(platforma::AflaExtensia(intrare.nume)) == extensie) {
            surse.push_back({"", platforma::Utf8DinUtf16(intrare.nume), unde, platforma::UnesteCai(dosar, intrare.nume)});
        }
        return true;
    });
    if (adancime < 1) return;
    for (const platforma::TextLat& subdosar : subdosare)
        AdunaSurseDinDosar(platforma::UnesteCai(dosar, subdosar), extensie, unde, surse, adancime - 1);
}

std::vector<SursaDeImport> CautaSurseleImportului() {
    std::vector<SursaDeImport> surse;
    if (const platforma::TextLat archicad = platforma::AflaDosarulArchicad(); !archicad.empty())
        AdunaSurseDinDosar(platforma::UnesteCai(archicad, u"Defaults"), u"tpl", "șabloanele Archicad", surse, 2);
    const platforma::TextLat proiect = platforma::Utf16DinUtf8(fisiere::CitesteCaleaProiectului());
    if (!proiect.empty())
        if (const platforma::TextLat parinte = platforma::AflaDosarulParinte(proiect); !parinte.empty()) {
            AdunaSurseDinDosar(parinte, u"tpl", "lângă proiect", surse, 1);
            AdunaSurseDinDosar(parinte, u"pln", "lângă proiect", surse, 1);
        }
    for (std::size_t i = 0; i < surse.size(); ++i) surse[i].id = "a" + std::to_string(i + 1);
    return surse;
}

bool GasesteSursaImportului(const std::string& sursa, platforma::TextLat& cale, std::string& eticheta) {
    if (sursa.starts_with('f')) {
        if (!fisiere::GasesteCaleaFisierului(sursa, cale)) return false;
        eticheta = platforma::Utf8DinUtf16(platforma::AflaNumeleFisierului(cale));
        return true;
    }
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
    std::vector<SursaDeImport> surse = CautaSurseleImportului();
    {
        const std::lock_guard<std::mutex> paza(mutexul_surselor);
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
    if (eroare.empty()) schimbare.amprenta = AmprentaSursei(plan);
    ElibereazaAtributeleSursei(plan);
    if (!eroare.empty()) return eroare;
    const std::string refuzate =
        plan.refuzate > 0 ? "refuzate: " + std::to_string(plan.refuzate) + " (nume cu caractere ascunse sau prea lungi)"
                          : std::string();
    // Names only earlier operations of the request make are no refusal: brought by then, the apply says so.
    if (plan.de_creat.empty() && plan.de_inlocuit.empty() && plan.facute_de_cerere == 0) {
        if (plan.cu_acelasi_nume == 0 && !refuzate.empty()) return "n-am ce aduce din " + CiteazaNumele(eticheta) + ": " + refuzate;
        return "n-am ce aduce din " + CiteazaNumele(eticheta) + ": tot ce s-a cerut există deja (" +
               std::to_string(plan.cu_acelasi_nume) + " cu același nume; `suprascrie`: true le-ar înlocui)" +
               (refuzate.empty() ? "" : "; " + refuzate);
    }
    std::map<std::string_view, int> pe_feluri;  // by key, in its alphabetical order
    for (const AtributDeAdus& a : plan.de_creat) ++pe_feluri[a.tip->cheie];
    std::string rezumat;
    for (const auto& [cheie, numar] : pe_feluri)
        rezumat += (rezumat.empty() ? "" : ", ") + std::to_string(numar) + " " + std::string(cheie);
    if (rezumat.empty()) rezumat = "nimic nou";
    // A replacement of an attribute an earlier operation of the request deletes is refused before the dialog.
    for (const AtributDeAdus& a : plan.de_inlocuit)
        if (std::string refuz = RefuzulStergeriiAnterioare(a.tinta); !refuz.empty()) return refuz;
    for (const AtributDeAdus& a : plan.de_creat) NoteazaNumeCreat(a.tip->tip, a.nume.InUtf8());
    schimbare.descriere = "Din " + CiteazaNumele(eticheta) + " se aduc: " + rezumat;
    if (!plan.de_inlocuit.empty())
        schimbare.descriere += "; se înlocuiesc " + std::to_string(plan.de_inlocuit.size()) + " existente (" +
                               NumeleDinLista(plan.de_inlocuit, true) + ")";
    if (static_cast<std::size_t>(plan.cu_acelasi_nume) > plan.de_inlocuit.size())
        schimbare.descriere += "; rămân neatinse " +
                               std::to_string(static_cast<std::size_t>(plan.cu_acelasi_nume) - plan.de_inlocuit.size()) +
                               " cu același nume";
    if (!plan.gemeni.empty())
        schimbare.descriere += " (din sursă nu se aduc nici " + NumeleDinLista(plan.gemeni, false) +
                               ": în sursă e deja un nume la fel)";
    if (!refuzate.empty()) schimbare.descriere += "; " + refuzate;
    schimbare.import_planificat = std::make_shared<const PlanImportAtribute>(std::move(plan));
    return {};
}

std::string AplicaImportAtribute(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereImportAtribute cerere;
    if (std::string eroare = CitesteCerereaImportului(op, cerere); !eroare.empty()) return eroare;
    PlanImportAtribute plan;
    std::string eticheta;
    if (std::string eroare = ImportaAtributele(cerere, plan, eticheta); !eroare.empty()) return eroare;
    if (AmprentaSursei(plan) != schimbare.amprenta) {
        ElibereazaAtributeleSursei(plan);
        return "sursa " + CiteazaNumele(eticheta) + " s-a schimbat după ce ai văzut ce aduce: cere importul din nou";
    }
    // What the propose step planned is what is brought: each replacement's target still under the name the
    // dialog showed, else nothing is sent.
    if (schimbare.import_planificat == nullptr) {
        ElibereazaAtributeleSursei(plan);
        return "importul nu mai are planul arătat";
    }
    const PlanImportAtribute& planificat = *schimbare.import_planificat;
    using Cheie = std::pair<const TipDeImport*, std::u16string>;
    std::set<Cheie> de_creat;
    for (const AtributDeAdus& a : planificat.de_creat) de_creat.emplace(a.tip, a.nume.Unitati());
    std::map<Cheie, AtributCuNume> de_inlocuit;
    for (const AtributDeAdus& a : planificat.de_inlocuit) {
        API_Attribute tinta;
        if (!GasesteAtributulAles(a.tinta, tinta)) {
            ElibereazaAtributeleSursei(plan);
            return CiteazaText(NumeInDialog(a.tinta.nume)) + " nu mai e în proiect sub acest nume: nu se înlocuiește";
        }
        de_inlocuit.emplace(Cheie{a.tip, a.nume.Unitati()}, AtributCuNume{tinta, a.tinta.nume});
    }
    int aduse = 0, refuzate = 0;
    GSErrCode ultimul_cod = NoError;
    for (const TipDeImport& tip : kTipuriDeImport) {
        // Each planned name once: a source's second attribute of one name is not sent.
        std::set<Cheie> trimise;
        for (auto& [atribut, definitii] : plan.sursa[tip.tip]) {
            const GS::UniString nume = NumeleDinAtribut(atribut);
            const Cheie cheie{&tip, nume.Unitati()};
            if (!trimise.insert(cheie).second) continue;
            API_Attribute copie = atribut;
            GSErrCode cod = NoError;
            if (de_creat.contains(cheie)) {
                copie.header.index = 0;
                copie.header.guid = GS::Guid();
                cod = api::CreeazaAtributulCuDefinitii(&copie, &definitii);
            } else if (const auto tinta = de_inlocuit.find(cheie); tinta != de_inlocuit.end()) {
                // The project's attribute, under its own name: the source's spelling of it is not brought.
                const API_Attribute& al_proiectului = tinta->second.atribut;
                GS::UniString numele_proiectului = tinta->second.nume;
                copie.header.index = al_proiectului.header.index;
                copie.header.guid = al_proiectului.header.guid;
                copie.header.uniStringNamePtr = &numele_proiectului;
                cod = api::SchimbaAtributulCuDefinitii(&copie, &definitii);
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
    }
    ElibereazaAtributeleSursei(plan);
    // Brought already (an import earlier in the request, or before): nothing left to bring is no refusal.
    if (aduse == 0 && refuzate == 0) {
        schimbare.atentie = "nimic de adus: atributele sunt deja în proiect";
        schimbare.neschimbat = true;
        return {};
    }
    if (aduse == 0) return "Archicad n-a primit niciun atribut (cod " + std::to_string(ultimul_cod) + ")";
    if (refuzate > 0)
        schimbare.atentie = std::to_string(aduse) + " aduse, " + std::to_string(refuzate) + " refuzate (cod " +
                            std::to_string(ultimul_cod) + ")";
    return {};
}

}  // namespace setari
