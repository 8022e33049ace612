/*
 * Finds, reads and writes the one Project Info row that holds the folder code.
 * GasesteRindulDosarului is the common lookup: CitesteDosarulLegat takes the code from the value
 * it gives, and ScrieRindulDosarului uses the key it gives to change the row.
 * LeagaDosarulInProiect checks the code, runs the write through CorpulPasului inside an undo step,
 * then reads the row back for the log.
 */
#include "fisiere/DosarulLegat.hpp"

#include <algorithm>
#include <cctype>

#include "Api/ApelProiect.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/PasAnulabil.hpp"

namespace fisiere {

namespace {

constexpr char kEticheta[] = "Dosar Kervo-ai";
// The row is created with this GUID, so that it is found by its key whatever the user renames it to.
constexpr char kGuidRind[] = "{3F7A9C21-6B4D-4E8A-9D12-7C5B0E3A1F64}";
constexpr char kNumelePasului[] = "Leaga dosarul Kervo-ai";

// The bytes pass through unsigned char because std::tolower is undefined for negative values,
// which UTF-8 bytes above 127 would be where char is signed.
std::string InLitereMici(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The GUID as it appears in the host's keys: lower case, no braces.
std::string GuidulInChei() {
    std::string text = InLitereMici(kGuidRind);
    std::erase_if(text, [](char c) { return c == '{' || c == '}'; });
    return text;
}

// Passed through the step's void pointer. The code is held by reference, so the caller's string
// must outlive the step; `eroare` brings out the reason, as the callback itself returns only a
// number.
struct DateScriere {
    const std::string& cod;
    std::string eroare;
};

GSErrCode CorpulPasului(void* date) {
    auto& scriere = *static_cast<DateScriere*>(date);
    return ScrieRindulDosarului(scriere.cod, scriere.eroare);
}

}  // namespace

bool EsteCodDeDosar(std::string_view text) {
    // At least 3 bytes means at least one digit after the prefix: "D-" fails, while "D-7" and the
    // 12-byte "D-1234567890" pass.
    if (text.size() < 3 || text.size() > 12 || text.substr(0, 2) != "D-") return false;
    return std::all_of(text.begin() + 2, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool GasesteRindulDosarului(GS::UniString& cheie, GS::UniString& valoare) {
    API_RanduriInfo randuri;
    if (api::CitesteRandurileInfo(API_RanduriInfoProprii, &randuri) != NoError) return false;
    const std::string guid = GuidulInChei();
    // A row keyed by the GUID wins; a row the user made by hand with the same label will do.
    for (const API_RindInfo& rand : randuri) {
        if (InLitereMici(comenzi::Utf8DinUniString(rand.cheie)).find(guid) != std::string::npos ||
            comenzi::Utf8DinUniString(rand.eticheta) == kEticheta) {
            cheie = rand.cheie;
            valoare = rand.valoare;
            return true;
        }
    }
    return false;
}

std::string CitesteDosarulLegat() {
    GS::UniString cheie;
    GS::UniString valoare;
    if (!GasesteRindulDosarului(cheie, valoare)) return {};
    std::string cod = comenzi::Utf8DinUniString(valoare);
    // Without a blank find_first_of gives npos and the whole value is kept: "D-42 Casa" and "D-42"
    // both give "D-42". A value that starts with a blank gives an empty word, so no code.
    cod = cod.substr(0, cod.find_first_of(" \t"));
    return EsteCodDeDosar(cod) ? cod : std::string();
}

GSErrCode ScrieRindulDosarului(const std::string& cod, std::string& eroare) {
    GS::UniString cheie;
    GS::UniString valoare;
    if (!GasesteRindulDosarului(cheie, valoare)) {
        API_Guid guid;
        // Cuts the braces off: the GUID's own text is 36 characters, 32 hex digits and 4 hyphens,
        // starting after the "{".
        guid.DinText(std::string_view(kGuidRind).substr(1, 36));
        const GS::UniString eticheta = GS::UniString::DinUtf8(kEticheta);
        if (const GSErrCode cod_creare = api::CreeazaRindInfo(&guid, &eticheta); cod_creare != NoError) {
            eroare = "nu am putut crea rindul in Project Info (cod " + std::to_string(cod_creare) + ")";
            return cod_creare;
        }
        // The change below needs the key under which the host lists the row, so a row just created
        // is looked up again.
        if (!GasesteRindulDosarului(cheie, valoare)) {
            eroare = "rindul din Project Info nu se gaseste dupa creare";
            return api::kEroareGenerala;
        }
    }
    legatura::ScrieInJurnal("dosar: rindul din Project Info are cheia '" +
                            legatura::TextDinAfara(comenzi::Utf8DinUniString(cheie)) + "', valoarea veche '" +
                            legatura::TextDinAfara(comenzi::Utf8DinUniString(valoare)) + "'");
    const GS::UniString nou = GS::UniString::DinUtf8(cod);
    if (const GSErrCode cod_scriere = api::SchimbaRindInfo(&cheie, &nou); cod_scriere != NoError) {
        eroare = "Project Info nu s-a putut modifica (cod " + std::to_string(cod_scriere) +
                 "); intr-un proiect Teamwork, rezerva intii Project Info";
        return cod_scriere;
    }
    return NoError;
}

std::string LeagaDosarulInProiect(const std::string& cod) {
    // The empty code skips the check and is written as an empty value: the row stays, and reading
    // it gives no code.
    if (!cod.empty() && !EsteCodDeDosar(cod)) return "codul dosarului nu e valid";
    DateScriere scriere{cod, {}};
    const GSErrCode rezultat = modelare::RuleazaPasAnulabil(kNumelePasului, CorpulPasului, &scriere);
    // A failed step must not return an empty text, which means success to the caller, so the
    // host's code stands in when the body left no reason.
    if (rezultat != NoError && scriere.eroare.empty())
        scriere.eroare = "Project Info nu s-a putut modifica (cod " + std::to_string(rezultat) + ")";
    // Read back whatever the result, so that the log shows what the project holds and not what was
    // asked.
    legatura::ScrieInJurnal("dosar: recitit dupa scriere: '" + legatura::TextDinAfara(CitesteDosarulLegat()) + "' | guid rind " +
                            kGuidRind);
    if (rezultat != NoError) {
        legatura::ScrieInJurnal("dosar nelegat: " + scriere.eroare);
        return scriere.eroare;
    }
    legatura::ScrieInJurnal("dosar legat in Project Info: " + (cod.empty() ? std::string("(nimic)") : legatura::TextDinAfara(cod)));
    return {};
}

}  // namespace fisiere
