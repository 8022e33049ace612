/*
 * Builds the JSON bodies sent to the service and reads the ones it returns. The Corp functions
 * each write one object through a RapidJSON writer, which escapes the values, and return the
 * finished text through Gata. Replies go the other way through ParseazaJson, so its limits apply
 * before any member is looked up. Two helpers at the end quote a text as JSON and percent-encode
 * one for an address.
 */
#include "baza/Protocol.hpp"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "baza/ParseazaJson.hpp"

namespace {

using Scriitor = rapidjson::Writer<rapidjson::StringBuffer>;

// The length is passed explicitly, so a zero byte inside `valoare` is escaped instead of ending
// the text.
void Text(Scriitor& scriitor, const char* cheie, std::string_view valoare) {
    scriitor.Key(cheie);
    scriitor.String(valoare.data(), static_cast<rapidjson::SizeType>(valoare.size()));
}

std::string Gata(const rapidjson::StringBuffer& tampon) { return std::string(tampon.GetString(), tampon.GetSize()); }

}  // namespace

// Carries no `sesiune`, unlike the update, folder, farewell and answer bodies, and describes the
// computer and the program versions instead.
std::string CorpSalut(const legatura::Identitate& identitate, const DateSalut& date) {
    rapidjson::StringBuffer tampon;
    Scriitor scriitor(tampon);
    scriitor.StartObject();
    Text(scriitor, "instanta", date.instanta);
    Text(scriitor, "proiect", identitate.proiect);
    Text(scriitor, "amprenta", identitate.amprenta);
    Text(scriitor, "dosar_proiect", identitate.dosar_proiect);
    Text(scriitor, "calculator", date.calculator);
    Text(scriitor, "versiune_archicad", identitate.versiune_archicad);
    Text(scriitor, "versiune_addon", date.versiune_addon);
    Text(scriitor, "platforma", "win");
    scriitor.EndObject();
    return Gata(tampon);
}

// Repeats the project fields of the greeting under the same keys, now tied to a session; the two
// must stay in step when a key changes.
std::string CorpActualizare(const std::string& sesiune, const legatura::Identitate& identitate) {
    rapidjson::StringBuffer tampon;
    Scriitor scriitor(tampon);
    scriitor.StartObject();
    Text(scriitor, "sesiune", sesiune);
    Text(scriitor, "proiect", identitate.proiect);
    Text(scriitor, "amprenta", identitate.amprenta);
    Text(scriitor, "dosar_proiect", identitate.dosar_proiect);
    scriitor.EndObject();
    return Gata(tampon);
}

std::string CorpDosarAles(const std::string& sesiune, const std::string& cod) {
    rapidjson::StringBuffer tampon;
    Scriitor scriitor(tampon);
    scriitor.StartObject();
    Text(scriitor, "sesiune", sesiune);
    Text(scriitor, "dosar_ales", cod);
    scriitor.EndObject();
    return Gata(tampon);
}

std::string CorpLaRevedere(const std::string& sesiune, const std::string& motiv) {
    rapidjson::StringBuffer tampon;
    Scriitor scriitor(tampon);
    scriitor.StartObject();
    Text(scriitor, "sesiune", sesiune);
    // The key is left out altogether when there is no reason, rather than sent as an empty string.
    if (!motiv.empty()) Text(scriitor, "motiv", motiv);
    scriitor.EndObject();
    return Gata(tampon);
}

std::string CorpRaport(const legatura::RaportEroare& raport, const std::string& versiune_addon,
                       const std::string& versiune_program) {
    rapidjson::StringBuffer tampon;
    Scriitor scriitor(tampon);
    scriitor.StartObject();
    Text(scriitor, "program", "archicad");
    Text(scriitor, "tip", raport.tip);
    Text(scriitor, "mesaj", raport.mesaj);
    Text(scriitor, "detalii", raport.detalii);
    Text(scriitor, "loc", raport.loc);
    Text(scriitor, "versiune", versiune_addon);
    Text(scriitor, "versiune_program", versiune_program);
    scriitor.EndObject();
    return Gata(tampon);
}

// Writes either `rezultat` or `eroare`, never both, according to `reusit`; the argument that does
// not apply is ignored.
std::string CorpRaspuns(const std::string& sesiune, const std::string& id, bool reusit, const std::string& rezultat,
                        const std::string& eroare) {
    rapidjson::StringBuffer tampon;
    Scriitor scriitor(tampon);
    scriitor.StartObject();
    Text(scriitor, "sesiune", sesiune);
    Text(scriitor, "comanda", id);
    if (reusit) {
        // A handler's reply goes in as it is; one that gave nothing still leaves the answer valid JSON.
        scriitor.Key("rezultat");
        // The conditional yields a temporary string, and binding it to a const reference keeps it
        // alive until the end of this block.
        const std::string& valoare = rezultat.empty() ? std::string("null") : rezultat;
        // RawValue copies the text without checking or escaping it, so `rezultat` must already be
        // one complete JSON value or the whole body becomes malformed.
        scriitor.RawValue(valoare.data(), valoare.size(), rapidjson::kObjectType);
    } else {
        Text(scriitor, "eroare", eroare);
    }
    scriitor.EndObject();
    return Gata(tampon);
}

// Returns "" for a body that does not parse, a missing member and one that is not a string, so
// callers cannot tell these from an empty value.
std::string CitesteTextDinRaspuns(std::string_view corp, const char* nume) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(corp, document) || !document.IsObject()) return {};
    const auto membru = document.FindMember(nume);
    if (membru == document.MemberEnd() || !membru->value.IsString()) return {};
    return std::string(membru->value.GetString(), membru->value.GetStringLength());
}

// Expects {"comanda": {"id": ..., "fel": ..., "parametri": {...}}}. False means there is nothing
// to run: the body did not parse, `comanda` is not an object, or `fel` is empty or reserved.
bool CitesteComanda(std::string_view corp, ComandaPrimita& comanda) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(corp, document) || !document.IsObject()) return false;
    const auto membru = document.FindMember("comanda");
    if (membru == document.MemberEnd() || !membru->value.IsObject()) return false;
    const auto& c = membru->value;
    const auto text = [&c](const char* nume) {
        const auto m = c.FindMember(nume);
        return m != c.MemberEnd() && m->value.IsString() ? std::string(m->value.GetString(), m->value.GetStringLength())
                                                          : std::string();
    };
    // Both fields are written before `fel` is judged, so a false result can still leave them
    // changed. A missing `id` gives "" and does not refuse the command.
    comanda.id = text("id");
    comanda.fel = text("fel");
    // The add-on's own commands are never run for the service.
    if (comanda.fel.empty() || comanda.fel.front() == '_') return false;
    // A missing `parametri`, or one that is not an object, becomes an empty object, so on success
    // the field always holds a JSON object.
    comanda.parametri = "{}";
    const auto parametri = c.FindMember("parametri");
    if (parametri != c.MemberEnd() && parametri->value.IsObject()) {
        rapidjson::StringBuffer tampon;
        Scriitor scriitor(tampon);
        // Writes the parsed object out again as compact text, because the document it lives in
        // ends with this function.
        parametri->value.Accept(scriitor);
        comanda.parametri = Gata(tampon);
    }
    return true;
}

// Prefers the service's own `mesaj`; a reply with status 503 and no such text gives "HTTP 503".
std::string AflaMesajulRaspunsului(const platforma::RaspunsHttp& raspuns) {
    std::string mesaj = CitesteTextDinRaspuns(raspuns.corp, "mesaj");
    if (!mesaj.empty()) return mesaj;
    return "HTTP " + std::to_string(raspuns.status);
}

// The result includes the surrounding quotes, so a"b comes back as "a\"b" and can be placed
// directly where a JSON value is expected.
std::string PuneInGhilimele(std::string_view text) {
    rapidjson::StringBuffer tampon;
    Scriitor scriitor(tampon);
    scriitor.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return Gata(tampon);
}

// Works byte by byte on the UTF-8 text: a space becomes %20 and the two bytes of "ă" become
// %C4%83. Anything outside letters, digits, '-', '.' and '_' is encoded, '/' included, so pass a
// single component and not a whole address.
platforma::TextLat CodificaProcent(std::string_view text) {
    static constexpr char16_t kCifre[] = u"0123456789ABCDEF";
    platforma::TextLat codificat;
    codificat.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative, and the shift below would
        // index before the start of kCifre.
        const auto octet = static_cast<unsigned char>(c);
        if ((octet >= 'A' && octet <= 'Z') || (octet >= 'a' && octet <= 'z') || (octet >= '0' && octet <= '9') ||
            octet == '-' || octet == '.' || octet == '_') {
            codificat.push_back(octet);
        } else {
            codificat.push_back(u'%');
            codificat.push_back(kCifre[octet >> 4]);
            codificat.push_back(kCifre[octet & 0x0F]);
        }
    }
    return codificat;
}
