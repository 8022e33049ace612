#pragma once
// The writer every reply is built with: RapidJSON's compact writer over a string buffer.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace comenzi {

using Scriitor = rapidjson::Writer<rapidjson::StringBuffer>;

// A reply's writer over `tampon`, so that every handler writes numbers alike: at most 10 decimals, the digits
// after the tenth cut off.
class ScriitorRaspuns : public Scriitor {
public:
    static constexpr int kMaximZecimale = 10;

    explicit ScriitorRaspuns(rapidjson::StringBuffer& tampon) : Scriitor(tampon) { SetMaxDecimalPlaces(kMaximZecimale); }
};

}  // namespace comenzi
