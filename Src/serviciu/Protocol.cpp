/*
 * Writes the JSON bodies sent to the service and reads the members needed from its answers. The
 * body functions chain members on one writer and close it with Gata. On the reading side, a text
 * that is absent comes back as "". CitesteComanda has three outcomes: false for nothing to answer,
 * true with eroare set for a command to be refused, and true with eroare empty for one to be run.
 * The last two functions encode text for a JSON literal and for a query.
 */
#include "serviciu/Protocol.hpp"

#include "json/Parametri.hpp"
#include "json/ParseazaJson.hpp"
#include "json/Raspuns.hpp"
#include "json/ScrieCheie.hpp"

namespace legatura {

// The project is described by its name, fingerprint and bound folder; cale_proiect and
// dosar_server stay out of this body.
std::string CorpSalut(const legatura::Identitate& identitate, const DateSalut& date) {
    return comenzi::Raspuns()
        .Text("instanta", date.instanta)
        .Text("proiect", identitate.proiect)
        .Text("amprenta", identitate.amprenta)
        .Text("dosar_proiect", identitate.dosar_proiect)
        .Text("calculator", date.calculator)
        .Text("versiune_archicad", identitate.versiune_archicad)
        .Text("versiune_addon", date.versiune_addon)
        .Text("platforma", "win")
        .Gata();
}

std::string CorpActualizare(const std::string& sesiune, const legatura::Identitate& identitate) {
    return comenzi::Raspuns()
        .Text("sesiune", sesiune)
        .Text("proiect", identitate.proiect)
        .Text("amprenta", identitate.amprenta)
        .Text("dosar_proiect", identitate.dosar_proiect)
        .Gata();
}

std::string CorpDosarAles(const std::string& sesiune, const std::string& cod) {
    return comenzi::Raspuns().Text("sesiune", sesiune).Text("dosar_ales", cod).Gata();
}

std::string CorpLaRevedere(const std::string& sesiune, const std::string& motiv) {
    comenzi::Raspuns corp;
    corp.Text("sesiune", sesiune);
    if (!motiv.empty()) corp.Text("motiv", motiv);
    return corp.Gata();
}

std::string CorpRaport(const legatura::RaportEroare& raport, const std::string& versiune_addon,
                       const std::string& versiune_program) {
    return comenzi::Raspuns()
        .Text("program", "archicad")
        .Text("tip", raport.tip)
        .Text("mesaj", raport.mesaj)
        .Text("detalii", raport.detalii)
        .Text("loc", raport.loc)
        .Text("versiune", versiune_addon)
        .Text("versiune_program", versiune_program)
        .Gata();
}

// Exactly one of rezultat and eroare is written, chosen by reusit; the other argument is ignored.
std::string CorpRaspuns(const std::string& sesiune, const std::string& id, bool reusit, const std::string& rezultat,
                        const std::string& eroare) {
    comenzi::Raspuns corp;
    corp.Text("sesiune", sesiune).Text("comanda", id);
    // A handler's reply goes in as it is; one that gave nothing still leaves the answer valid JSON.
    if (reusit) {
        // The reply must already be complete JSON, as it is not parsed here. Both branches are
        // views because mixing a literal with a std::string would copy the whole reply into a
        // temporary.
        corp.Json("rezultat", rezultat.empty() ? std::string_view("null") : std::string_view(rezultat));
    } else {
        corp.Text("eroare", eroare);
    }
    return corp.Gata();
}

std::string CitesteTextDinRaspuns(std::string_view corp, const char* nume) {
    return comenzi::Parametri::OriceText(corp).Text(nume).value_or("");
}

bool CitesteComanda(std::string_view corp, ComandaPrimita& comanda) {
    rapidjson::Document document;
    // Remembers whether the strict pass succeeded. After the looser pass the texts may hold broken
    // bytes, so the branch on utf8 further down must come before any of them is passed on. A body
    // with broken syntax fails both passes.
    const bool utf8 = comenzi::ParseazaJson(corp, document);
    // A body that parses only with any bytes in its texts is still answered, when its id can be.
    if (!utf8 && !comenzi::ParseazaJson(corp, document, comenzi::TexteJson::OriceOcteti)) return false;
    const comenzi::ObiectJson raspuns(document, comenzi::Citire::Ingaduitoare);
    const auto c = raspuns.Obiect("comanda");
    if (!c) return false;
    // The fields are filled before the checks that return false, so the caller must not use
    // comanda after a false.
    comanda.id = c->Text("id").value_or("");
    comanda.fel = c->Text("fel").value_or("");
    comanda.parametri = "{}";
    // Reset because the caller may reuse one structure: an error left from an earlier command
    // would stop this one from running.
    comanda.eroare.clear();
    // The add-on's own commands are never run for the service.
    if (comanda.fel.empty() || comanda.fel.front() == '_') return false;
    if (!utf8) {
        // Nothing of the faulty text is echoed: the reply and the log line must be valid UTF-8.
        if (!platforma::EsteUtf8Valid(comanda.id)) return false;
        // The trip through UTF-16 and back puts U+FFFD in place of the faulty bytes. The
        // parameters are not read on this path and stay "{}".
        comanda.fel = platforma::Utf8DinUtf16(platforma::Utf16DinUtf8(comanda.fel));
        comanda.eroare = kComandaNuEUtf8;
        return true;
    }
    // An absent parametri, or one that is not an object, skips this block and the command runs
    // with "{}". An object that cannot be written back as JSON still returns true, so that the
    // service gets an error instead of silence.
    if (const auto parametri = c->Obiect("parametri")) {
        auto json = parametri->Json();
        if (!json) {
            comanda.eroare = comenzi::kParametriInvalizi;
            return true;
        }
        comanda.parametri = std::move(*json);
    }
    return true;
}

std::string AflaMesajulRaspunsului(const platforma::RaspunsHttp& raspuns) {
    // An answer without a usable mesaj falls back to the status: a 502 with an HTML page gives
    // "HTTP 502".
    std::string mesaj = CitesteTextDinRaspuns(raspuns.corp, "mesaj");
    if (!mesaj.empty()) return mesaj;
    return "HTTP " + std::to_string(raspuns.status);
}

std::string PuneInGhilimele(std::string_view text) {
    rapidjson::StringBuffer tampon;
    comenzi::Scriitor scriitor(tampon);
    comenzi::ScrieValoareText(scriitor, text);
    return std::string(tampon.GetString(), tampon.GetSize());  // json: the writer's output
}

platforma::TextLat CodificaProcent(std::string_view text) {
    static constexpr char16_t kCifre[] = u"0123456789ABCDEF";
    platforma::TextLat codificat;
    codificat.reserve(text.size());
    for (const char c : text) {
        // char may be signed; without the cast a byte above 0x7F would be negative and would index
        // outside kCifre.
        const auto octet = static_cast<unsigned char>(c);
        if ((octet >= 'A' && octet <= 'Z') || (octet >= 'a' && octet <= 'z') || (octet >= '0' && octet <= '9') ||
            octet == '-' || octet == '.' || octet == '_') {
            codificat.push_back(octet);
        } else {
            // The high half of the byte comes first: a space, 0x20, gives %20, and a two-byte
            // letter such as C4 83 gives %C4%83.
            codificat.push_back(u'%');
            codificat.push_back(kCifre[octet >> 4]);
            codificat.push_back(kCifre[octet & 0x0F]);
        }
    }
    return codificat;
}

}  // namespace legatura
