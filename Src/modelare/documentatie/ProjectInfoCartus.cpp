/*
 * Finds Project Info entries by key or by label and uses them both as "<KEY>" references for the
 * title block and as fields to fill. The functions work on a list that CitesteAutotextele returns
 * and the caller holds; nothing is cached here. AsiguraCampurileCartusului belongs before
 * CompleteazaProjectInfo, which skips a field the list lacks, and it replaces the list when it
 * makes entries. The labels CompleteazaProjectInfo collects then go to RaporteazaProjectInfo.
 */
#include "modelare/documentatie/ProjectInfoCartus.hpp"

#include <algorithm>

#include "Api/ApelProiect.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/texte/TreceInMajuscule.hpp"
#include "setari/GuidNou.hpp"

namespace modelare {

namespace {

// One field the block fills: the member of `valori` that feeds it, the keys that find it (the first present
// wins), the label of the custom field that finds it when no key does, and the key written instead of the one
// found (a computed field is written through its source).
struct CampProjectInfo {
    std::string_view valoare;
    std::initializer_list<std::string_view> chei;
    std::string_view eticheta;
    std::string_view scrie_in;
};

// Labels must match kCampuriCartus letter for letter, diacritics included, because DupaEticheta
// compares exactly and would miss a field just made. The order of the rows is the order of the
// labels in the warnings.
const CampProjectInfo kCampuriProjectInfo[] = {
    {"nr_proiect", {"PROJECTNUMBER"}, "", ""},
    {"amplasament", {"SITEFULLADDRESS", "SITEADDRESS"}, "", "SITEADDRESS1"},
    {"proiect", {"PROJECTNAME"}, "", ""},
    {"beneficiar", {"CLIENT_FULLNAME", "CLIENTCOMPANY"}, "", "CLIENT_FAMILYNAME"},
    {"elaborator", {"CONTACTCOMPANY"}, "", ""},
    {"nr_inmatriculare", {"CONTACT_COMPANYCODE"}, "Nr. înmatriculare elaborator", ""},
    {"faza", {}, "Faza", ""},
    {"sef_proiect", {}, "Șef proiect", ""},
    {"proiectat", {}, "Proiectat", ""},
    {"desenat", {}, "Desenat", ""},
    {"verificat", {}, "Verificat", ""},
};

// Only the list's key is put in capitals, so `chei` must already be in capitals. The pointer leads
// into `lista` and is no longer valid once the list is replaced.
const API_RindInfo* DupaCheie(const API_RanduriInfo& lista, std::initializer_list<std::string_view> chei) {
    for (std::string_view cheie : chei)
        for (const API_RindInfo& rand : lista)
            if (TreceInMajuscule(comenzi::Utf8DinUniString(rand.cheie)) == cheie) return &rand;
    return nullptr;
}

const API_RindInfo* DupaEticheta(const API_RanduriInfo& lista, std::string_view eticheta) {
    // Rows such as "proiect" have no label; without this test they would match the first entry
    // whose own label is empty.
    if (eticheta.empty()) return nullptr;
    for (const API_RindInfo& rand : lista)
        if (comenzi::Utf8DinUniString(rand.eticheta) == eticheta) return &rand;
    return nullptr;
}

std::string Referinta(const API_RindInfo* rand) {
    return rand == nullptr ? std::string() : "<" + comenzi::Utf8DinUniString(rand->cheie) + ">";
}

const API_RindInfo* GasesteCampulProjectInfo(const API_RanduriInfo& lista, const CampProjectInfo& camp) {
    if (const API_RindInfo* rand = DupaCheie(lista, camp.chei)) return rand;
    return DupaEticheta(lista, camp.eticheta);
}

// A string with no characters counts as empty too, since all_of holds on an empty range.
bool EsteGol(const GS::UniString& valoare) {
    return std::all_of(valoare.Unitati().begin(), valoare.Unitati().end(),
                       [](char16_t c) { return c == u' ' || c == u'\t'; });
}

}  // namespace

void Adauga(std::string& lista, std::string_view text, std::string_view separator) {
    if (!lista.empty()) lista += separator;
    lista += text;
}

std::string AutotextDupaCheie(const API_RanduriInfo& lista, std::initializer_list<std::string_view> chei) {
    return Referinta(DupaCheie(lista, chei));
}

std::string AutotextDupaEticheta(const API_RanduriInfo& lista, std::string_view eticheta) {
    return Referinta(DupaEticheta(lista, eticheta));
}

API_RanduriInfo CitesteAutotextele() {
    API_RanduriInfo lista;
    if (api::CitesteRandurileInfo(API_RanduriInfoAutotexte, &lista) != NoError) lista.clear();
    return lista;
}

void AsiguraCampurileCartusului(API_RanduriInfo& lista) {
    const bool are_cod_firma = DupaCheie(lista, {"CONTACT_COMPANYCODE"}) != nullptr;
    bool facut = false;
    for (std::string_view eticheta : kCampuriCartus) {
        if (DupaEticheta(lista, eticheta) != nullptr) continue;
        // Of kCampuriCartus, only "Nr. înmatriculare elaborator" starts this way.
        if (are_cod_firma && eticheta.starts_with("Nr. ")) continue;
        API_Guid guid;
        if (!setari::GuidNou(guid)) continue;
        const GS::UniString text = comenzi::UniStringDinUtf8(eticheta);
        if (api::CreeazaRindInfo(&guid, &text) == NoError) facut = true;
    }
    // Entries just made are not in `lista` until it is read again. If that reading fails, the list
    // ends up empty.
    if (facut) lista = CitesteAutotextele();
}

void CompleteazaProjectInfo(const ParametriCartus& parametri, const API_RanduriInfo& lista, std::string& umplute,
                            std::string& goale) {
    for (const CampProjectInfo& camp : kCampuriProjectInfo) {
        const API_RindInfo* rand = GasesteCampulProjectInfo(lista, camp);
        // A field that already holds text is left alone, so values typed by the user are not
        // overwritten.
        if (rand == nullptr || !EsteGol(rand->valoare)) continue;
        const std::string valoare = parametri.Valoarea(camp.valoare);
        GS::UniString cheie = rand->cheie;
        // "beneficiar" found as CLIENT_FULLNAME is written to CLIENT_FAMILYNAME, but found as
        // CLIENTCOMPANY it is written to that key itself.
        if (!camp.scrie_in.empty() && TreceInMajuscule(comenzi::Utf8DinUniString(rand->cheie)) != "CLIENTCOMPANY")
            cheie = comenzi::UniStringDinUtf8(camp.scrie_in);
        // The blank still counts as empty for EsteGol, so a later run with a value can fill the
        // field.
        const GS::UniString text = comenzi::UniStringDinUtf8(valoare.empty() ? std::string(" ") : valoare);
        // A refused change is skipped, and its label goes to neither list.
        if (api::SchimbaRindInfo(&cheie, &text) != NoError) continue;
        Adauga(valoare.empty() ? goale : umplute, comenzi::Utf8DinUniString(rand->eticheta), ", ");
    }
}

void RaporteazaProjectInfo(const std::string& umplute, const std::string& goale, std::string& atentie) {
    if (!umplute.empty()) Adauga(atentie, "completate din dosar în Project Info: " + umplute, "; ");
    if (!goale.empty()) Adauga(atentie, "goale în Project Info, rămân albe pe planșă: " + goale, "; ");
}

}  // namespace modelare
