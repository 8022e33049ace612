#pragma once
// The host's Unicode string: UTF-16 code units, as the host's string library keeps them.
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace GS {

class UniString {
public:
    UniString() = default;
    UniString(const char16_t* text) : unitati_(text != nullptr ? text : u"") {}
    explicit UniString(std::u16string text) : unitati_(std::move(text)) {}

    // From UTF-8; invalid sequences become U+FFFD.
    static UniString DinUtf8(std::string_view text);
    // The whole string in UTF-8; unpaired surrogates become U+FFFD.
    std::string InUtf8() const;

    // The host's default 8-bit code page (here Windows-1250), as the host's string library converts: a
    // character the page lacks becomes its best fit (Romanian's comma-below letters the cedilla ones), else "?".
    std::string ToCodulImplicit() const;
    // From that code page; a byte it leaves undefined becomes U+FFFD.
    static UniString DinCodulImplicit(std::string_view octeti);

    // The zero-terminated form: the code units up to the first zero unit.
    const char16_t* ToUStr() const { return unitati_.c_str(); }
    const std::u16string& Unitati() const { return unitati_; }
    std::size_t GetLength() const { return unitati_.size(); }
    bool IsEmpty() const { return unitati_.empty(); }

    UniString& operator+=(const UniString& alta) {
        unitati_ += alta.unitati_;
        return *this;
    }
    friend UniString operator+(UniString a, const UniString& b) { return a += b; }
    friend bool operator==(const UniString&, const UniString&) = default;
    friend std::strong_ordering operator<=>(const UniString&, const UniString&) = default;

private:
    std::u16string unitati_;
};

}  // namespace GS
