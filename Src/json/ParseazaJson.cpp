#include "json/ParseazaJson.hpp"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "text/NumarJson.hpp"
#include "text/Text.hpp"

namespace comenzi {

namespace {

// Passes every event on to the document while counting how deep the value nests, converting each number from
// its text and, when asked, refusing a string or key that is not valid UTF-8. The texts are checked once
// decoded, not with the reader's own check of the encoding, which sees only the raw bytes: the escape \udc00
// (a lone low surrogate) passes it and decodes to bytes that are not UTF-8.
template <typename Tinta>
class Filtru {
public:
    using Ch = char;
    Filtru(Tinta& tinta, TexteJson texte) : tinta_(tinta), texte_(texte) {}

    bool Null() { return tinta_.Null(); }
    bool Bool(bool b) { return tinta_.Bool(b); }
    bool Int(int i) { return tinta_.Int(i); }
    bool Uint(unsigned u) { return tinta_.Uint(u); }
    bool Int64(int64_t i) { return tinta_.Int64(i); }
    bool Uint64(uint64_t u) { return tinta_.Uint64(u); }
    bool Double(double d) { return tinta_.Double(d); }
    bool RawNumber(const Ch* text, rapidjson::SizeType lungime, bool) {
        return platforma::DaNumarul({text, lungime}, tinta_);
    }
    bool String(const Ch* text, rapidjson::SizeType lungime, bool copiaza) {
        return Admis(text, lungime) && tinta_.String(text, lungime, copiaza);
    }
    bool StartObject() { return Intra() && tinta_.StartObject(); }
    bool Key(const Ch* text, rapidjson::SizeType lungime, bool copiaza) {
        return Admis(text, lungime) && tinta_.Key(text, lungime, copiaza);
    }
    bool EndObject(rapidjson::SizeType membri) { return Iesi() && tinta_.EndObject(membri); }
    bool StartArray() { return Intra() && tinta_.StartArray(); }
    bool EndArray(rapidjson::SizeType elemente) { return Iesi() && tinta_.EndArray(elemente); }

private:
    bool Intra() { return ++adancime_ <= kAdancimeMaximaJson; }
    bool Iesi() {
        --adancime_;
        return true;
    }
    bool Admis(const Ch* text, rapidjson::SizeType lungime) const {
        return texte_ == TexteJson::OriceOcteti || platforma::EsteUtf8Valid({text, lungime});
    }

    Tinta& tinta_;
    TexteJson texte_;
    unsigned adancime_ = 0;
};

// Numbers come to the filter as text: RapidJSON 1.1.0's own conversion misbehaves. Its full-precision path
// (internal::StrtodFullPrecision -> StrtodDiyFp) normalises a zero significand with DiyFp::Normalize, which
// passes 0 to __builtin_clzll and then shifts by the garbage it returns, so "0E92" or "0e-100" come out as
// arbitrary numbers; and DiyFp::ToDouble does not check the exponent, so "18446744e308" comes out finite and
// wrong instead of infinite. The normal path rounds inexactly. Read as text, the numbers keep the reader's
// grammar and limits, and none of that code runs.
constexpr unsigned kFel = rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag |
                          rapidjson::kParseNumbersAsStringsFlag;

}  // namespace

bool ParseazaJson(std::string_view text, rapidjson::Document& document, TexteJson texte) {
    if (text.size() > kMarimeMaximaJson) {
        document.SetNull();
        return false;
    }
    bool reusit = false;
    auto genereaza = [&](auto& tinta) {
        rapidjson::MemoryStream flux(text.data(), text.size());
        rapidjson::Reader cititor;
        Filtru<std::remove_reference_t<decltype(tinta)>> filtru(tinta, texte);
        reusit = !cititor.Parse<kFel>(flux, filtru).IsError();
        // Nothing but white space may follow the value.
        if (reusit) {
            while (flux.Peek() == ' ' || flux.Peek() == '\t' || flux.Peek() == '\n' || flux.Peek() == '\r') flux.Take();
            reusit = flux.Peek() == '\0' && flux.Tell() == text.size();
        }
        return reusit;
    };
    document.Populate(genereaza);
    if (!reusit) document.SetNull();
    return reusit;
}

}  // namespace comenzi
