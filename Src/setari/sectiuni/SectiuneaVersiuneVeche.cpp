// The section "versiune_veche": the open project saved for an older host, as a plain project file or as an
// archive. Whether the host then has the copy open is not assumed: the apply reads the project's path again
// and tells the user which file is open.
#include "setari/sectiuni/SectiuneaVersiuneVeche.hpp"

#include "Api/Export.hpp"
#include "fisiere/DosareleKervo.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "fisiere/SalveazaProiectul.hpp"
#include "fisiere/TaieExtensiaScurta.hpp"
#include "json/CitireOperatie.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/FisierPentruOameni.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// The host that runs the add-on; the section saves only for the three versions before it.
constexpr std::int32_t kArchicad = 28;
constexpr std::int32_t kCeaMaiVeche = 25;

// The host's file kind of a copy: a project file and an archive for each version from 25 on.
constexpr std::int32_t kFeluriCopie[][2] = {
    {APIFType_PlanFile25, APIFType_A_PlanFile25},
    {APIFType_PlanFile26, APIFType_A_PlanFile26},
    {APIFType_PlanFile27, APIFType_A_PlanFile27},
};

std::string Versiunea(std::int32_t versiune) { return std::to_string(versiune); }

}  // namespace

std::string StabilesteFisierulCopieiVechi(const rapidjson::Value& op, CopieVeche& copie) {
    FisierCerut fisier;
    comenzi::CitireOperatie citire(op);
    CitesteFisierulCerut(citire, fisier);
    if (!citire.Refuz().empty()) return citire.Refuz();
    bool are_versiune = false;
    citire.IntregOptional("versiune", copie.versiune, &are_versiune);
    const std::string format = citire.TextSauGol("format");
    if (!are_versiune)
        return "dai `versiune`: Archicad-ul pentru care se salvează (de pildă " + Versiunea(kArchicad - 1) + ")";
    if (copie.versiune >= kArchicad)
        return "acesta e Archicad " + Versiunea(kArchicad) + ": salvează doar pentru versiuni mai vechi";
    if (!format.empty() && format != "pln" && format != "pla")
        return "`format` e pln sau pla (arhiva, cu obiectele de bibliotecă folosite)";
    copie.arhiva = format == "pla";
    if (copie.versiune < kCeaMaiVeche)
        return "Archicad " + Versiunea(kArchicad) + " nu cunoaște formatul Archicad " + Versiunea(copie.versiune);
    const SursaNumelui sursa = fisier.nume.empty() ? SursaNumelui::Proiectul : SursaNumelui::Cererea;
    std::string nume = fisier.nume;
    if (sursa == SursaNumelui::Proiectul) {
        if (fisiere::CitesteCaleaProiectului().empty()) return "proiectul n-are încă nume: dai `nume` (numele copiei)";
        nume = fisiere::TaieExtensiaScurta(fisiere::CitesteNumeleProiectului()) + " AC" + Versiunea(copie.versiune);
    }
    nume = fisiere::TaieExtensiaScurta(nume);
    // A name the cut leaves empty (".ab") would make a file that is all extension.
    if (nume.empty()) return NumeDeFisierGresit(sursa);
    if (std::string refuz = VerificaNumeleFisierului(nume, sursa); !refuz.empty()) return refuz;
    const std::string implicit = fisier.unde.empty() ? fisiere::PregatesteDosarulVersiunilorVechi() : "";
    std::string dosar;
    if (std::string eroare = StabilesteDosarul(fisier.unde, implicit, dosar); !eroare.empty()) return eroare;
    copie.tinta = platforma::UnesteCaiUtf8(dosar, nume + (copie.arhiva ? ".pla" : ".pln"));
    return VerificaSuprascrierea(fisier.suprascrie, copie.tinta);
}

void CitesteVersiuneVeche(comenzi::Raspuns& obiect) {
    obiect.Text("proiect", fisiere::CitesteNumeleProiectului())
        .Text("fisier", fisiere::CitesteCaleaProiectului())
        .Intreg("archicad", kArchicad)
        .Text("folder_implicit", fisiere::PregatesteDosarulVersiunilorVechi())
        .Lista("versiuni",
               [](comenzi::Raspuns& lista) {
                   for (std::int32_t v = kArchicad - 1; v >= kCeaMaiVeche; --v) lista.Intreg(v);
               })
        .Text("nota", "Archicad salvează sigur în versiunea dinainte (" + Versiunea(kArchicad - 1) +
                          "); mai vechi de atât poate refuza: atunci se salvează pas cu pas, în fiecare Archicad. Ce "
                          "e nou în versiunea aceasta se pierde sau se simplifică. Formatul pla duce și obiectele de "
                          "bibliotecă.");
}

std::string PropuneVersiuneVeche(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    // Before any check: whatever else the request holds, a save never runs inside its undo step.
    schimbare.anulare = modelare::Anulare::Niciuna();
    if (schimbare.actiune != "salveaza") return "la versiune_veche, `actiune` e salveaza";
    CopieVeche copie;
    if (std::string eroare = StabilesteFisierulCopieiVechi(op, copie); !eroare.empty()) return eroare;
    const std::string v = Versiunea(copie.versiune);
    schimbare.descriere = "Proiectul deschis se salvează pentru Archicad " + v + " ca " + CiteazaCalea(copie.tinta) +
                          NotaDeSuprascriere(copie.tinta) +
                          (copie.arhiva ? " (arhivă, cu obiectele de bibliotecă)" : "") + ". Ce e nou față de Archicad " +
                          v + " se pierde sau se simplifică în copie.";
    return "";
}

std::string AplicaVersiuneVeche(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CopieVeche copie;
    if (std::string eroare = StabilesteFisierulCopieiVechi(op, copie); !eroare.empty()) return eroare;
    const std::string inainte = fisiere::CitesteCaleaProiectului();
    const GSErrCode cod = fisiere::SalveazaProiectulCa(platforma::Utf16DinUtf8(copie.tinta),
                                                       kFeluriCopie[copie.versiune - kCeaMaiVeche][copie.arhiva ? 1 : 0]);
    const std::string v = Versiunea(copie.versiune);
    legatura::ScrieInJurnal("versiune_veche: AC" + v + (copie.arhiva ? " pla " : " pln ") + copie.tinta + ", cod " +
                            std::to_string(cod));
    // The host may have the copy open now: the service hears of it either way.
    fisiere::AnuntaProiectulSchimbat();
    if (cod != NoError)
        return "Archicad n-a salvat pentru Archicad " + v + " (cod " + std::to_string(cod) +
               "); dacă e mai vechi decât versiunea dinainte, salvează pas cu pas";
    if (!platforma::Exista(platforma::Utf16DinUtf8(copie.tinta)))
        return "Archicad a spus că a salvat, dar fișierul " + CiteazaCalea(copie.tinta) + " nu există";
    const std::string dupa = fisiere::CitesteCaleaProiectului();
    schimbare.atentie = "copia pentru Archicad " + v + " e " + CiteazaCalea(copie.tinta) +
                        (dupa != inainte ? "; proiectul deschis e acum copia veche (" + CiteazaCalea(dupa) +
                                               "): ce schimbi intră în ea"
                                         : "; proiectul deschis a rămas cel de dinainte");
    return "";
}

}  // namespace setari
