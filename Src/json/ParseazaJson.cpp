#include "json/ParseazaJson.hpp"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <array>
#include <functional>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "text/NumarJson.hpp"
#include "text/Text.hpp"

namespace comenzi {

namespace {

// Passes every event on to the document while counting how deep the value nests, converting each number from
// its text and, when asked, refusing a string or key that is not valid UTF-8. The texts are checked once
// decoded, not with the reader's own check of the encoding, which sees only the raw bytes: the escape \udc00
// (a lone low surrogate) passes it and decodes to bytes that are not UTF-8.
//
// With a list to leave out (`lasata`), the entries of the top-level object's array member of that name are checked
// the same and passed on to nobody: the document gets the member as an empty array, and `lasata` where its bytes
// lie in the stream, so that they can be parsed one entry at a time later.
template <typename Tinta>
class Filtru {
public:
    using Ch = char;
    Filtru(Tinta& tinta, TexteJson texte, const rapidjson::MemoryStream& flux, std::string_view membru_lasat,
           ListaLasata* lasata)
        : tinta_(tinta), texte_(texte), flux_(flux), membru_lasat_(membru_lasat), lasata_(lasata) {}

    bool Null() { return Lasat() || tinta_.Null(); }
    bool Bool(bool b) { return Lasat() || tinta_.Bool(b); }
    bool Int(int i) { return Lasat() || tinta_.Int(i); }
    bool Uint(unsigned u) { return Lasat() || tinta_.Uint(u); }
    bool Int64(int64_t i) { return Lasat() || tinta_.Int64(i); }
    bool Uint64(uint64_t u) { return Lasat() || tinta_.Uint64(u); }
    bool Double(double d) { return Lasat() || tinta_.Double(d); }
    bool RawNumber(const Ch* text, rapidjson::SizeType lungime, bool) {
        return Lasat() || platforma::DaNumarul({text, lungime}, tinta_);
    }
    bool String(const Ch* text, rapidjson::SizeType lungime, bool copiaza) {
        return Admis(text, lungime) && (Lasat() || tinta_.String(text, lungime, copiaza));
    }
    bool StartObject() {
        cheie_lasata_ = false;
        return Intra() && (Lasat() || tinta_.StartObject());
    }
    bool Key(const Ch* text, rapidjson::SizeType lungime, bool copiaza) {
        if (!Admis(text, lungime)) return false;
        if (adancime_ == 1) cheie_lasata_ = lasata_ != nullptr && std::string_view(text, lungime) == membru_lasat_;
        return Lasat() || tinta_.Key(text, lungime, copiaza);
    }
    bool EndObject(rapidjson::SizeType membri) { return Iesi() && (Lasat() || tinta_.EndObject(membri)); }
    bool StartArray() {
        if (cheie_lasata_ && adancime_ == 1) {
            // The reader tells the array's start with its "[" still ahead in the stream.
            if (lasata_->sfarsit == 0) lasata_->inceput = flux_.Tell();
            in_lista_lasata_ = true;
            cheie_lasata_ = false;
            return Intra() && tinta_.StartArray();
        }
        return Intra() && (Lasat() || tinta_.StartArray());
    }
    bool EndArray(rapidjson::SizeType elemente) {
        if (in_lista_lasata_ && adancime_ == 2) {
            // And its end with its "]" still ahead.
            if (lasata_->sfarsit == 0) lasata_->sfarsit = flux_.Tell() + 1;
            in_lista_lasata_ = false;
            return Iesi() && tinta_.EndArray(0);
        }
        return Iesi() && (Lasat() || tinta_.EndArray(elemente));
    }

private:
    bool Intra() { return ++adancime_ <= kAdancimeMaximaJson; }
    bool Iesi() {
        --adancime_;
        return true;
    }
    bool Admis(const Ch* text, rapidjson::SizeType lungime) const {
        return texte_ == TexteJson::OriceOcteti || platforma::EsteUtf8Valid({text, lungime});
    }
    // Within the list left out: an entry, or anything inside one.
    bool Lasat() const { return in_lista_lasata_; }

    Tinta& tinta_;
    TexteJson texte_;
    const rapidjson::MemoryStream& flux_;
    std::string_view membru_lasat_;
    ListaLasata* lasata_;
    unsigned adancime_ = 0;
    bool cheie_lasata_ = false;     // the last key of the top-level object names the list left out
    bool in_lista_lasata_ = false;  // the reader is within that list
};

// Numbers come to the filter as text: RapidJSON 1.1.0's own conversion misbehaves. Its full-precision path
// (internal::StrtodFullPrecision -> StrtodDiyFp) normalises a zero significand with DiyFp::Normalize, which
// passes 0 to __builtin_clzll and then shifts by the garbage it returns, so "0E92" or "0e-100" come out as
// arbitrary numbers; and DiyFp::ToDouble does not check the exponent, so "18446744e308" comes out finite and
// wrong instead of infinite. The normal path rounds inexactly. Read as text, the numbers keep the reader's
// grammar and limits, and none of that code runs.
constexpr unsigned kFel = rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag |
                          rapidjson::kParseNumbersAsStringsFlag;

// RapidJSON refuses as too big a number whose exponent passes 308 by more than its fraction's digits ("1e309",
// "0e400") or whose integer part passes the range, where JSON allows any. Such a text is read once more with
// every number written as its value in a spelling RapidJSON takes: ±infinity as "1.0e309", which it does.
bool EsteCifra(char c) { return c >= '0' && c <= '9'; }

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool EsteNumarJson(std::string_view t) {
    std::size_t i = 0;
    const auto cifre = [&] {
        const std::size_t inceput = i;
        while (i < t.size() && EsteCifra(t[i])) ++i;
        return i > inceput;
    };
    if (i < t.size() && t[i] == '-') ++i;
    if (i < t.size() && t[i] == '0') {
        ++i;
    } else if (!cifre()) {
        return false;
    }
    if (i < t.size() && t[i] == '.' && (++i, !cifre())) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!cifre()) return false;
    }
    return i == t.size();
}

std::string ScrisAcceptat(std::string_view numar) {
    const platforma::NumarJson valoare = platforma::CitesteNumarJson(numar);
    const double* real = std::get_if<double>(&valoare);
    if (real == nullptr) return std::string(numar);
    if (std::isinf(*real)) return *real > 0 ? "1.0e309" : "-1.0e309";
    std::array<char, 32> tampon{};
    const auto [sfarsit, eroare] = std::to_chars(tampon.data(), tampon.data() + tampon.size(), *real);
    std::string scris(tampon.data(), eroare == std::errc() ? sfarsit : tampon.data());
    // Still a real number, not an integer.
    if (scris.find_first_of(".e") == std::string::npos) scris += ".0";
    return scris;
}

std::string CuNumereleRescrise(std::string_view text) {
    std::string rescris;
    rescris.reserve(text.size());
    bool in_sir = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (in_sir || (c != '-' && !EsteCifra(c))) {
            rescris += c;
            ++i;
            if (in_sir && c == '\\' && i < text.size()) {
                rescris += text[i++];
            } else if (c == '"') {
                in_sir = !in_sir;
            }
            continue;
        }
        std::size_t sfarsit = i;
        while (sfarsit < text.size() && std::string_view("0123456789+-.eE").find(text[sfarsit]) != std::string_view::npos)
            ++sfarsit;
        const std::string_view bucata = text.substr(i, sfarsit - i);
        // What is not a number stays as it is, for the parser to refuse.
        rescris += EsteNumarJson(bucata) ? ScrisAcceptat(bucata) : std::string(bucata);
        i = sfarsit;
    }
    return rescris;
}

// The memory an entry of a walked list is parsed into before the pool asks for more: most entries fit.
constexpr std::size_t kTamponulIntrarii = 16u * 1024u;

bool EsteSpatiu(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first value of `text` into the document; `sfarsit` then where it ends. With `singura`, nothing but white space
// may follow it.
bool Parseaza(std::string_view text, rapidjson::Document& document, TexteJson texte, bool singura,
              std::string_view membru_lasat, ListaLasata* lasata, std::size_t& sfarsit,
              rapidjson::ParseErrorCode& eroare) {
    bool reusit = false;
    auto genereaza = [&](auto& tinta) {
        rapidjson::MemoryStream flux(text.data(), text.size());
        rapidjson::Reader cititor;
        Filtru<std::remove_reference_t<decltype(tinta)>> filtru(tinta, texte, flux, membru_lasat, lasata);
        eroare = cititor.Parse<kFel>(flux, filtru).Code();
        reusit = eroare == rapidjson::kParseErrorNone;
        sfarsit = flux.Tell();
        if (reusit && singura) {
            while (EsteSpatiu(flux.Peek())) flux.Take();
            reusit = flux.Peek() == '\0' && flux.Tell() == text.size();
        }
        return reusit;
    };
    document.Populate(genereaza);
    return reusit;
}

}  // namespace

bool ParseazaJson(std::string_view text, rapidjson::Document& document, TexteJson texte, std::size_t marime_maxima) {
    rapidjson::ParseErrorCode eroare = rapidjson::kParseErrorNone;
    std::size_t sfarsit = 0;
    bool reusit = text.size() <= marime_maxima && Parseaza(text, document, texte, true, {}, nullptr, sfarsit, eroare);
    if (!reusit && eroare == rapidjson::kParseErrorNumberTooBig) {
        reusit = Parseaza(CuNumereleRescrise(text), document, texte, true, {}, nullptr, sfarsit, eroare);
    }
    if (!reusit) document.SetNull();
    return reusit;
}

bool ParseazaJsonFaraLista(std::string& text, rapidjson::Document& document, std::string_view membru,
                           ListaLasata& lista, TexteJson texte, std::size_t marime_maxima) {
    rapidjson::ParseErrorCode eroare = rapidjson::kParseErrorNone;
    std::size_t sfarsit = 0;
    lista = {};
    bool reusit = text.size() <= marime_maxima && Parseaza(text, document, texte, true, membru, &lista, sfarsit, eroare);
    if (!reusit && eroare == rapidjson::kParseErrorNumberTooBig) {
        // The entries are parsed later from the text kept: it is the rewritten one that holds them as parsed.
        text = CuNumereleRescrise(text);
        lista = {};
        reusit = Parseaza(text, document, texte, true, membru, &lista, sfarsit, eroare);
    }
    if (!reusit) {
        document.SetNull();
        lista = {};
    }
    return reusit;
}

bool ParcurgeLista(std::string_view text, ListaLasata lista, TexteJson texte,
                   const std::function<bool(const rapidjson::Value&)>& f) {
    if (lista.sfarsit <= lista.inceput + 1 || lista.sfarsit > text.size()) return true;
    // Between "[" and "]": entries parted by commas and white space, as the whole text's parse found them.
    std::string_view rest = text.substr(lista.inceput + 1, lista.sfarsit - lista.inceput - 2);
    // Each entry's document lives in one buffer used again, so that the walk holds one entry at a time: a
    // document's pool gives nothing back while it lives.
    std::vector<char> tampon(kTamponulIntrarii);
    for (;;) {
        while (!rest.empty() && (EsteSpatiu(rest.front()) || rest.front() == ',')) rest.remove_prefix(1);
        if (rest.empty()) return true;
        rapidjson::MemoryPoolAllocator<> alocator(tampon.data(), tampon.size());
        rapidjson::Document intrare(&alocator);
        rapidjson::ParseErrorCode eroare = rapidjson::kParseErrorNone;
        std::size_t sfarsit = 0;
        if (!Parseaza(rest, intrare, texte, false, {}, nullptr, sfarsit, eroare)) return false;
        if (!f(intrare)) return true;
        rest.remove_prefix(sfarsit);
    }
}

}  // namespace comenzi
