// The section "sablon": the templates of the add-on's folder and of the host's, and the open project saved as
// a template. The save changes which file the host has open and cannot be undone, so it runs after the
// request's undo step.
#include "setari/sectiuni/SectiuneaSablon.hpp"

#include "Api/Export.hpp"
#include "fisiere/DosareleKervo.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "fisiere/SalveazaProiectul.hpp"
#include "json/CitireOperatie.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/FisierPentruOameni.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

constexpr std::size_t kSabloaneListate = 100;
constexpr std::string_view kExtensiaSablonului = ".tpl";

}  // namespace

std::vector<std::string> ListeazaSabloaneleDinDosar(const std::string& dosar) {
    std::vector<std::string> nume;
    if (dosar.empty()) return nume;
    platforma::EnumeraDosarul(platforma::Utf16DinUtf8(dosar), [&](const platforma::Intrare& intrare) {
        if (!intrare.dosar && platforma::AflaExtensia(intrare.nume) == u"tpl")
            nume.push_back(platforma::Utf8DinUtf16(intrare.nume));
        return nume.size() < kSabloaneListate;
    });
    return nume;
}

std::string StabilesteFisierulSablonului(const rapidjson::Value& op, std::string& tinta) {
    FisierCerut fisier;
    comenzi::CitireOperatie citire(op);
    CitesteFisierulCerut(citire, fisier);
    if (!citire.Refuz().empty()) return citire.Refuz();
    std::string nume = fisier.nume;
    if (nume.empty()) return "dai `nume`: numele șablonului (de pildă „Birou RO 2026”)";
    // Only the exact lower-case ending goes: "x.TPL" is a name of its own, which gets ".tpl" too.
    if (nume.size() > kExtensiaSablonului.size() && nume.ends_with(kExtensiaSablonului))
        nume.resize(nume.size() - kExtensiaSablonului.size());
    if (std::string refuz = VerificaNumeleFisierului(nume, SursaNumelui::Cererea); !refuz.empty()) return refuz;
    // The add-on's folder is made only when it is the one asked for.
    const std::string implicit = fisier.unde.empty() ? fisiere::PregatesteDosarulSabloanelor() : "";
    std::string dosar;
    if (std::string eroare = StabilesteDosarul(fisier.unde, implicit, dosar); !eroare.empty()) return eroare;
    tinta = platforma::UnesteCaiUtf8(dosar, nume + std::string(kExtensiaSablonului));
    return VerificaSuprascrierea(fisier.suprascrie, tinta);
}

void CitesteSablon(comenzi::Raspuns& obiect) {
    const std::string kervo = fisiere::PregatesteDosarulSabloanelor();
    const std::string archicad = fisiere::DosarulSpecialAlGazdei(API_TemplatesFolderID);
    obiect.Text("proiect", fisiere::CitesteNumeleProiectului())
        .Text("fisier", fisiere::CitesteCaleaProiectului())
        .Text("folder_sabloane_kervo", kervo)
        .Text("folder_sabloane_archicad", archicad)
        .Lista("sabloane",
               [&](comenzi::Raspuns& lista) {
                   for (const std::string* dosar : {&kervo, &archicad})
                       for (const std::string& nume : ListeazaSabloaneleDinDosar(*dosar))
                           lista.Obiect([&](comenzi::Raspuns& sablon) {
                               sablon.Text("nume", nume).Text("cale", platforma::UnesteCaiUtf8(*dosar, nume));
                           });
               })
        .Text("nota", "Proiectele noi pornesc dintr-un șablon: File > New > New Project, Use a Template, Browse.");
}

std::string PropuneSablon(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    // Before any check: whatever else the request holds, a save never runs inside its undo step.
    schimbare.anulare = modelare::Anulare::Niciuna();
    if (schimbare.actiune != "salveaza") return "la șablon, `actiune` e salveaza";
    std::string tinta;
    if (std::string eroare = StabilesteFisierulSablonului(op, tinta); !eroare.empty()) return eroare;
    const std::string proiect = fisiere::CitesteCaleaProiectului();
    schimbare.descriere =
        "Proiectul deschis (cu etajele, straturile, combinațiile, atributele și elementele lui) se salvează ca "
        "șablon " + CiteazaCalea(tinta) + NotaDeSuprascriere(tinta) +
        ". După salvare, proiectul deschis E șablonul (ca la Save As)" +
        (proiect.empty() ? "" : "; fișierul " + CiteazaCalea(proiect) + " rămâne cum era la ultima salvare");
    return "";
}

std::string AplicaSablon(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    std::string tinta;
    if (std::string eroare = StabilesteFisierulSablonului(op, tinta); !eroare.empty()) return eroare;
    const GSErrCode cod = fisiere::SalveazaProiectulCa(platforma::Utf16DinUtf8(tinta), APIFType_TemplateFile);
    legatura::ScrieInJurnal("sablon: salvat " + tinta + ", cod " + std::to_string(cod));
    // The open project may be another file now, or half-saved: the service hears of it either way.
    fisiere::AnuntaProiectulSchimbat();
    if (cod != NoError) return "Archicad n-a salvat șablonul (cod " + std::to_string(cod) + ")";
    if (!platforma::Exista(platforma::Utf16DinUtf8(tinta)))
        return "Archicad a spus că a salvat, dar fișierul " + CiteazaCalea(tinta) + " nu există";
    schimbare.atentie = "șablonul e " + CiteazaCalea(tinta) +
                        "; proiectul deschis e acum șablonul: ce schimbi de aici intră în el la salvare. Proiectele "
                        "noi: File > New > Use a Template > Browse";
    return "";
}

}  // namespace setari
