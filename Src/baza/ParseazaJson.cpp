/*
 * Parses a JSON text into a RapidJSON document while enforcing the size and nesting limits. The
 * size is tested first; then the reader sends its events through LimitaAdancimii, which forwards
 * them to the document and stops the parse when nesting goes too deep. Text left after the value
 * also counts as failure, and every failure leaves the document null.
 */
#include "baza/ParseazaJson.hpp"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace comenzi {

namespace {

// Passes every event on to the document while counting how deep the value nests.
template <typename Tinta>
class LimitaAdancimii {
public:
    using Ch = char;
    explicit LimitaAdancimii(Tinta& tinta) : tinta_(tinta) {}

    bool Null() { return tinta_.Null(); }
    bool Bool(bool b) { return tinta_.Bool(b); }
    bool Int(int i) { return tinta_.Int(i); }
    bool Uint(unsigned u) { return tinta_.Uint(u); }
    bool Int64(int64_t i) { return tinta_.Int64(i); }
    bool Uint64(uint64_t u) { return tinta_.Uint64(u); }
    bool Double(double d) { return tinta_.Double(d); }
    bool RawNumber(const Ch* text, rapidjson::SizeType lungime, bool copiaza) {
        return tinta_.RawNumber(text, lungime, copiaza);
    }
    bool String(const Ch* text, rapidjson::SizeType lungime, bool copiaza) {
        return tinta_.String(text, lungime, copiaza);
    }
    bool StartObject() { return Intra() && tinta_.StartObject(); }
    bool Key(const Ch* text, rapidjson::SizeType lungime, bool copiaza) { return tinta_.Key(text, lungime, copiaza); }
    bool EndObject(rapidjson::SizeType membri) { return Iesi() && tinta_.EndObject(membri); }
    bool StartArray() { return Intra() && tinta_.StartArray(); }
    bool EndArray(rapidjson::SizeType elemente) { return Iesi() && tinta_.EndArray(elemente); }

private:
    // Objects and arrays share one counter: the 256th open level passes, while the 257th returns
    // false, which makes the reader stop with an error.
    bool Intra() { return ++adancime_ <= kAdancimeMaximaJson; }
    bool Iesi() {
        --adancime_;
        return true;
    }

    Tinta& tinta_;
    unsigned adancime_ = 0;
};

}  // namespace

bool ParseazaJson(std::string_view text, rapidjson::Document& document) {
    if (text.size() > kMarimeMaximaJson) {
        document.SetNull();
        return false;
    }
    bool reusit = false;
    auto genereaza = [&](auto& tinta) {
        rapidjson::MemoryStream flux(text.data(), text.size());
        rapidjson::Reader cititor;
        LimitaAdancimii<std::remove_reference_t<decltype(tinta)>> limitat(tinta);
        // The iterative flag keeps nesting off the call stack; the stop-when-done flag ends the
        // parse right after the value, leaving what follows to the check below.
        reusit = !cititor.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag>(flux, limitat)
                      .IsError();
        // Nothing but white space may follow the value.
        if (reusit) {
            while (flux.Peek() == ' ' || flux.Peek() == '\t' || flux.Peek() == '\n' || flux.Peek() == '\r') flux.Take();
            // Peek gives '\0' at the end but also for a real zero byte, so the position must match
            // too: "{}" plus a zero byte stops at 2 of 3 and fails.
            reusit = flux.Peek() == '\0' && flux.Tell() == text.size();
        }
        return reusit;
    };
    document.Populate(genereaza);
    // Populate leaves the document's earlier value in place when the generator returns false, so
    // it is cleared here.
    if (!reusit) document.SetNull();
    return reusit;
}

}  // namespace comenzi
