#include "legatura/Transferuri.hpp"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cstdint>

#include "jurnal/Jurnal.hpp"
#include "json/CitireOperatie.hpp"
#include "json/ParseazaJson.hpp"
#include "serviciu/Protocol.hpp"
#include "json/ScrieCheie.hpp"
#include "json/ScriitorJson.hpp"
#include "legatura/Releu.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Ceas.hpp"
#include "platforma/ClientHttp.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/Limite.hpp"

namespace legatura {

namespace {

constexpr std::uint64_t kSablonMaxim = 94'371'840;  // 90 MiB
constexpr int kLimitaSablonDeschide = 170;

// The query's frame: the session and the command named as they came, but percent-encoded, so that nothing the
// service sent can add a parameter or break the path.
platforma::TextLat Cale(std::u16string_view ruta, const ContextComanda& context, const std::string* nume) {
    platforma::TextLat cale(ruta);
    cale += u"?sesiune=" + CodificaProcent(context.sesiune) + u"&comanda=" + CodificaProcent(context.id_comanda);
    if (nume != nullptr) cale += u"&nume=" + CodificaProcent(*nume);
    return cale;
}

std::string Esecul(const platforma::RaspunsHttp& raspuns) {
    if (raspuns.status == 0) return "fara legatura";
    return "HTTP " + std::to_string(raspuns.status) + " " + CitesteTextDinRaspuns(raspuns.corp, "mesaj");
}

bool EsteAmprentaHex(std::string_view text) {
    if (text.size() != 64) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A file the export on the main thread made, to send.
struct FisierDeTrimis {
    std::string cale;
    std::string nume;
};

bool EsteSeparatorOrice(char16_t c) { return c == u'/' || c == u'\\'; }

using Milisecunde = std::chrono::milliseconds;

// The time the command's transfers still have, from the moment the first began.
class TimpulComenzii {
public:
    TimpulComenzii()
        : termen_(platforma::CeasulCurent().AcumStabil() + platforma::LimiteleCurente().transferurile_comenzii) {}
    Milisecunde Ramas() const {
        const auto ramas = std::chrono::duration_cast<Milisecunde>(termen_ - platforma::CeasulCurent().AcumStabil());
        return std::max(ramas, Milisecunde(0));
    }

private:
    platforma::Ceas::PunctStabil termen_;
};

std::string FaraTimp() {
    return "netrimis, timpul unei comenzi pentru trimiteri (" +
           std::to_string(std::chrono::duration_cast<std::chrono::minutes>(
                              platforma::LimiteleCurente().transferurile_comenzii).count()) +
           " min) s-a terminat";
}

// True for a path below `dosar` (both absolute), compared as the system compares names: letter case aside, any
// separator for any.
bool EsteSubDosar(const platforma::TextLat& cale, const platforma::TextLat& dosar) {
    const platforma::TextLat baza = platforma::TaieSeparatoriiFinali(dosar);
    if (baza.empty() || cale.size() <= baza.size() + 1 || !EsteSeparatorOrice(cale[baza.size()])) return false;
    for (std::size_t i = 0; i < baza.size(); ++i) {
        const char16_t a = cale[i], b = baza[i];
        if (!(EsteSeparatorOrice(a) && EsteSeparatorOrice(b)) &&
            !platforma::ComparaFaraMajuscule(std::u16string_view(&a, 1), std::u16string_view(&b, 1)))
            return false;
    }
    return true;
}

}  // namespace

platforma::TimpiiTransferului RegulileTransferului(Milisecunde liniste, Milisecunde ramas) {
    const platforma::Limite& limite = platforma::LimiteleCurente();
    const auto Ms = [](Milisecunde durata) {
        return static_cast<std::uint32_t>(std::clamp<Milisecunde::rep>(durata.count(), 0, UINT32_MAX));
    };
    return {Ms(liniste), limite.octeti_pe_fereastra, Ms(limite.fereastra_transfer), Ms(ramas)};
}

std::vector<platforma::TextLat> DosareleDeExport() {
    const platforma::TextLat temporar =
        platforma::AflaDosarSpecial(static_cast<int>(platforma::FelDosarSpecial::Temporar));
    if (temporar.empty()) return {};
    return {platforma::UnesteCai(temporar, u"KERVO-planse"), platforma::UnesteCai(temporar, u"KERVO-ifc")};
}

bool EsteInDosareleDeExport(const platforma::TextLat& cale) {
    // No step may climb out: a "." or ".." between separators refuses the path whatever follows.
    std::size_t inceput = 0;
    for (std::size_t i = 0; i <= cale.size(); ++i) {
        if (i < cale.size() && !EsteSeparatorOrice(cale[i])) continue;
        const std::u16string_view pas(cale.data() + inceput, i - inceput);
        if (pas == u"." || pas == u"..") return false;
        inceput = i + 1;
    }
    // Inside by its text and where it really leads: a link inside a folder may lead out of it, and the upload reads
    // and deletes what the system opens.
    platforma::TextLat reala = platforma::AflaCaleaReala(cale);
    // A file that is not there is judged by where its folder leads: the upload then finds nothing to read.
    if (reala.empty())
        if (const platforma::TextLat parinte = platforma::AflaCaleaReala(platforma::AflaDosarulParinte(cale));
            !parinte.empty())
            reala = platforma::UnesteCai(parinte, platforma::AflaNumeleFisierului(cale));
    for (const platforma::TextLat& dosar : DosareleDeExport())
        if (EsteSubDosar(cale, dosar) && EsteSubDosar(reala, platforma::AflaCaleaReala(dosar))) return true;
    return false;
}

Rezultat TrimitePlansele(const ContextComanda& context, Rezultat releu) {
    rapidjson::Document raspuns;
    comenzi::CitireOperatie citire(raspuns);
    if (!comenzi::ParseazaJson(releu.raspuns, raspuns) || !citire.AreLista("fisiere")) return releu;
    // The export's errors and files; an entry without both a path and a name is passed over.
    std::vector<std::string> erori;
    std::vector<FisierDeTrimis> fisiere;
    citire.Texte("erori", erori, {}).Lista("fisiere", {}, [&](comenzi::CitireOperatie& intrare) {
        FisierDeTrimis fisier;
        bool are_cale = false, are_nume = false;
        intrare.TextOptional("cale", fisier.cale, &are_cale).TextOptional("nume", fisier.nume, &are_nume);
        if (are_cale && are_nume) fisiere.push_back(std::move(fisier));
    });

    rapidjson::StringBuffer tampon;
    comenzi::Scriitor scriitor(tampon);
    scriitor.StartObject();
    scriitor.Key("trimise");
    scriitor.StartArray();
    int trimise = 0;
    const TimpulComenzii timp;
    for (const FisierDeTrimis& fisier : fisiere) {
        const std::string& nume = fisier.nume;
        const platforma::TextLat cale = platforma::Utf16DinUtf8(fisier.cale);
        if (!EsteInDosareleDeExport(cale)) {
            erori.push_back(nume + ": fisierul nu e in dosarul de export");
            continue;
        }
        std::string octeti;
        // A link is not read: the export writes files, so one in its folder is none of the export's.
        const bool citit = platforma::CitesteFisierObisnuit(cale, platforma::kMarimeMaximaCorp, octeti) ==
                           platforma::FisierObisnuit::Bun;
        platforma::StergeFisier(cale);  // the export's files never outlive their upload
        if (!citit || octeti.empty()) {
            erori.push_back(nume + ": fisierul nu s-a putut citi");
            continue;
        }
        const Milisecunde ramas = timp.Ramas();
        if (ramas.count() == 0) {
            erori.push_back(nume + ": " + FaraTimp());
            continue;
        }
        const platforma::RaspunsHttp http = context.client.TrimiteTransferul(
            u"POST", Cale(u"/archicad/plansa", context, &nume), octeti, context.cheie,
            RegulileTransferului(platforma::LimiteleCurente().liniste_plansa, ramas));
        if (http.status != 200) {
            erori.push_back(nume + ": serverul n-a primit fisierul (" + Esecul(http) + ")");
            continue;
        }
        rapidjson::Document primit;
        std::int32_t document = 0;
        bool are_document = false;
        if (comenzi::ParseazaJson(http.corp, primit))
            comenzi::CitireOperatie(primit).IntregOptional("document", document, &are_document);
        scriitor.StartObject();
        scriitor.Key("nume");
        comenzi::ScrieValoareText(scriitor, nume);
        scriitor.Key("document");
        if (are_document) {
            scriitor.Int(document);
        } else {
            scriitor.Null();
        }
        scriitor.Key("octeti");
        scriitor.Int64(static_cast<std::int64_t>(octeti.size()));
        scriitor.EndObject();
        ++trimise;
    }
    scriitor.EndArray();
    scriitor.Key("erori");
    scriitor.StartArray();
    for (const std::string& eroare : erori) comenzi::ScrieValoareText(scriitor, eroare);
    scriitor.EndArray();
    scriitor.EndObject();
    if (trimise > 0) return Rezultat::Reusit(std::string(tampon.GetString(), tampon.GetSize()));  // json: written here
    return Rezultat::Esuat(erori.empty() ? "nicio plansa trimisa" : "nicio plansa trimisa: " + erori.front());
}

Rezultat UrcaSablonul(const ContextComanda& context, Rezultat releu) {
    rapidjson::Document raspuns;
    comenzi::CitireOperatie citire(raspuns);
    if (!comenzi::ParseazaJson(releu.raspuns, raspuns) || !citire.EsteAdevarat("de_trimis")) return releu;
    std::string cale_ceruta, nume;
    citire.TextOptional("cale", cale_ceruta).TextOptional("nume_fisier", nume);
    const platforma::TextLat cale = platforma::Utf16DinUtf8(cale_ceruta);
    // Only a template goes, and only one within the size: both checked again right before the read, for
    // this thread uploads whatever path the reply names.
    if (platforma::AflaExtensia(cale) != u"tpl")
        return Rezultat::Esuat("sablonul Archicad e un fisier .tpl (File > Save As > Archicad Template)");
    // The size first: a file too big is refused before a byte of it is read.
    const std::uint64_t marime = platforma::AflaMarimeaFisierului(cale);
    std::string octeti;
    if (marime == 0 || marime > kSablonMaxim || !platforma::CitesteFisier(cale, octeti) || octeti.empty() ||
        octeti.size() > kSablonMaxim)
        return Rezultat::Esuat(nume + ": fisierul nu s-a putut citi");
    const platforma::RaspunsHttp http = context.client.TrimiteTransferul(
        u"POST", Cale(u"/archicad/sablon-tpl", context, &nume), octeti, context.cheie,
        RegulileTransferului(platforma::LimiteleCurente().liniste_sablon, TimpulComenzii().Ramas()));
    ScrieInJurnal("sablon_urca: " + std::to_string(octeti.size()) + " octeti, HTTP " + std::to_string(http.status));
    if (http.status != 200) return Rezultat::Esuat(nume + ": serverul n-a primit sablonul (" + Esecul(http) + ")");
    const std::string amprenta = CitesteTextDinRaspuns(http.corp, "sha256");
    if (amprenta != platforma::CalculeazaAmprentaHex(octeti))
        return Rezultat::Esuat(nume + ": amprenta primita de server nu se potriveste cu fisierul");
    rapidjson::StringBuffer tampon;
    comenzi::Scriitor scriitor(tampon);
    scriitor.StartObject();
    scriitor.Key("trimis");
    scriitor.Bool(true);
    scriitor.Key("sha256");
    comenzi::ScrieValoareText(scriitor, amprenta);
    scriitor.Key("nume");
    comenzi::ScrieValoareText(scriitor, nume);
    scriitor.Key("octeti");
    scriitor.Int64(static_cast<std::int64_t>(octeti.size()));
    scriitor.EndObject();
    return Rezultat::Reusit(std::string(tampon.GetString(), tampon.GetSize()));  // json: written here
}

Rezultat DescarcaSablonul(const ContextComanda& context, const std::string& parametri) {
    return DescarcaSablonul(context, parametri, RuleazaPeFirulPrincipal);
}

Rezultat DescarcaSablonul(const ContextComanda& context, const std::string& parametri, const ReleuSablon& releu) {
    rapidjson::Document document;
    std::string amprenta, nume;
    // The fingerprint names the file on disk: only its 64 lower-case hex digits are taken, before anything else.
    if (comenzi::ParseazaJson(parametri, document))
        comenzi::CitireOperatie(document).TextOptional("sha256", amprenta).TextOptional("nume", nume);
    if (!EsteAmprentaHex(amprenta)) return Rezultat::Esuat("lipseste amprenta sablonului");
    const platforma::RaspunsHttp http = context.client.TrimiteTransferul(
        u"GET", Cale(u"/archicad/sablon-tpl", context, nullptr), {}, context.cheie,
        RegulileTransferului(platforma::LimiteleCurente().liniste_sablon, TimpulComenzii().Ramas()));
    ScrieInJurnal("sablon_deschide: " + std::to_string(http.corp.size()) + " octeti, HTTP " +
                  std::to_string(http.status));
    if (http.status != 200) return Rezultat::Esuat("sablonul nu s-a descarcat (" + Esecul(http) + ")");
    if (platforma::CalculeazaAmprentaHex(http.corp) != amprenta)
        return Rezultat::Esuat("sablonul descarcat nu are amprenta asteptata; nu l-am deschis");
    const platforma::TextLat dosar = platforma::UnesteCai(
        platforma::AflaDosarSpecial(static_cast<int>(platforma::FelDosarSpecial::Temporar)), u"KERVO-sabloane");
    platforma::CreeazaDosar(dosar);
    const platforma::TextLat fisier = platforma::UnesteCai(dosar, platforma::Utf16DinUtf8(amprenta.substr(0, 16) + ".tpl"));
    if (!platforma::ScrieFisier(fisier, http.corp)) return Rezultat::Esuat("sablonul nu s-a putut scrie pe disc");
    const std::string de_trimis =
        "{\"temp\":" + PuneInGhilimele(platforma::Utf8DinUtf16(fisier)) + ",\"nume\":" + PuneInGhilimele(nume) + "}";
    Rezultat rezultat = releu("_sablon_deschide", de_trimis, kLimitaSablonDeschide);
    platforma::StergeFisier(fisier);
    return rezultat;
}

}  // namespace legatura
