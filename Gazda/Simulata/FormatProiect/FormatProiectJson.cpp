/*
 * Parses a JSON text into a RapidJSON document while limiting how deep its values may nest. The
 * reader sends its events to LimitaAdancimii, which counts open objects and arrays and forwards
 * the events to the document being populated. Parsing is iterative, so deep input does not use up
 * the call stack before the limit stops it. On failure the caller gets false, a reason and a null
 * document.
 */
#include <cstdint>
#include <type_traits>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "Simulata/FormatProiect/FormatProiectChei.hpp"
#include "text/NumarJson.hpp"

namespace simulata::format {

namespace {

// Passes every event on to the document while counting how deep the value nests.
template <typename Tinta>
class LimitaAdancimii {
public:
    using Ch = char;
    LimitaAdancimii(Tinta& tinta, unsigned maxima) : tinta_(tinta), maxima_(maxima) {}

    bool Null() { return tinta_.Null(); }
    bool Bool(bool b) { return tinta_.Bool(b); }
    bool Int(int i) { return tinta_.Int(i); }
    bool Uint(unsigned u) { return tinta_.Uint(u); }
    bool Int64(std::int64_t i) { return tinta_.Int64(i); }
    bool Uint64(std::uint64_t u) { return tinta_.Uint64(u); }
    bool Double(double d) { return tinta_.Double(d); }
    // Numbers arrive here as raw text because of kParseNumbersAsStringsFlag; DaNumarul is given
    // the target to pass the number on to.
    bool RawNumber(const Ch* text, rapidjson::SizeType lungime, bool) {
        return platforma::DaNumarul({text, lungime}, tinta_);
    }
    bool String(const Ch* text, rapidjson::SizeType lungime, bool copiaza) {
        return tinta_.String(text, lungime, copiaza);
    }
    bool Key(const Ch* text, rapidjson::SizeType lungime, bool copiaza) { return tinta_.Key(text, lungime, copiaza); }
    // The depth is tested first, so a value beyond the limit does not reach the document.
    bool StartObject() { return Intra() && tinta_.StartObject(); }
    bool EndObject(rapidjson::SizeType membri) { return Iesi() && tinta_.EndObject(membri); }
    bool StartArray() { return Intra() && tinta_.StartArray(); }
    bool EndArray(rapidjson::SizeType elemente) { return Iesi() && tinta_.EndArray(elemente); }

    bool PreaAdanc() const { return prea_adanc_; }

private:
    // With a maximum of 2, [[1]] passes and the third bracket of [[[1]]] returns false, which
    // makes the reader stop. A maximum of 0 lets only plain values through.
    bool Intra() {
        prea_adanc_ = ++adancime_ > maxima_;
        return !prea_adanc_;
    }
    bool Iesi() {
        --adancime_;
        return true;
    }

    Tinta& tinta_;
    unsigned maxima_;
    unsigned adancime_ = 0;
    bool prea_adanc_ = false;
};

}  // namespace

bool ParseazaJson(std::string_view text, unsigned adancime_maxima, rapidjson::Document& document,
                  std::string& eroare) {
    // Numbers come as text and are converted by DaNumarul: RapidJSON's full-precision conversion misreads
    // "0E92" (a zero significand reaches __builtin_clzll(0) in internal::DiyFp::Normalize) and numbers
    // beyond the range of a double.
    constexpr unsigned kFel = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
                              rapidjson::kParseValidateEncodingFlag | rapidjson::kParseStopWhenDoneFlag;
    bool reusit = false;
    auto genereaza = [&](auto& tinta) {
        rapidjson::MemoryStream flux(text.data(), text.size());
        LimitaAdancimii<std::remove_reference_t<decltype(tinta)>> limitat(tinta, adancime_maxima);
        rapidjson::Reader cititor;
        const rapidjson::ParseResult rezultat = cititor.Parse<kFel>(flux, limitat);
        // Must come before IsError: a handler that returns false also ends in a parse error, and
        // the reason would then be the wrong one.
        if (limitat.PreaAdanc()) {
            eroare = "JSON-ul are valori imbricate pe mai mult de " + std::to_string(adancime_maxima) + " niveluri";
            return false;
        }
        if (rezultat.IsError()) {
            eroare = "nu e JSON valid în UTF-8 (la octetul " + std::to_string(rezultat.Offset()) + ")";
            return false;
        }
        // Nothing but white space may follow the value.
        while (flux.Peek() == ' ' || flux.Peek() == '\t' || flux.Peek() == '\n' || flux.Peek() == '\r') flux.Take();
        // MemoryStream gives a zero character at its end, so only the position tells the end from
        // a real zero byte in the text.
        if (flux.Tell() != text.size()) {
            eroare = "nu e JSON valid în UTF-8 (la octetul " + std::to_string(flux.Tell()) + ")";
            return false;
        }
        reusit = true;
        return true;
    };
    document.Populate(genereaza);
    // Populate leaves the old value in place when the generator fails, so it is cleared here.
    if (!reusit) document.SetNull();
    return reusit;
}

}  // namespace simulata::format
