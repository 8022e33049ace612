/*
 * Builds one JSON object as a chain of calls over a single writer and its buffer. The constructor
 * opens the object, the calls append in the order they are made, and Gata closes it and returns
 * the text. A keyed call either goes to a ScrieCheie writer or writes the key and hands over to
 * the unkeyed overload, so a value has the same form as a member and as an element.
 */
#include "json/Raspuns.hpp"

#include <cmath>

#include "json/ScrieCheie.hpp"
#include "json/Utf8DinUniString.hpp"

namespace comenzi {

// The writer keeps a pointer to the buffer, so tampon_ must stay declared before scriitor_.
Raspuns::Raspuns() : scriitor_(tampon_) { scriitor_.StartObject(); }

Raspuns& Raspuns::Intreg(std::string_view cheie, std::int32_t valoare) {
    ScrieCheieIntreg(scriitor_, cheie, valoare);
    return *this;
}

Raspuns& Raspuns::Rotunjit(std::string_view cheie, double x, int zecimale) {
    ScrieCheieRotunjit(scriitor_, cheie, x, zecimale);
    return *this;
}

Raspuns& Raspuns::Numar(std::string_view cheie, double x) {
    ScrieCheieNumar(scriitor_, cheie, x);
    return *this;
}

Raspuns& Raspuns::Real(std::string_view cheie, double x) {
    ScrieCheia(cheie);
    return Real(x);
}

Raspuns& Raspuns::Natural(std::string_view cheie, std::uint64_t valoare) {
    ScrieCheia(cheie);
    return Natural(valoare);
}

Raspuns& Raspuns::Bool(std::string_view cheie, bool valoare) {
    ScrieCheieBool(scriitor_, cheie, valoare);
    return *this;
}

Raspuns& Raspuns::Text(std::string_view cheie, std::string_view valoare) {
    ScrieCheieText(scriitor_, cheie, valoare);
    return *this;
}

Raspuns& Raspuns::Text(std::string_view cheie, const GS::UniString& valoare) {
    ScrieCheieUniString(scriitor_, cheie, valoare);
    return *this;
}

Raspuns& Raspuns::Texte(std::string_view cheie, const std::vector<std::string>& texte) {
    ScrieCheieListaDeTexte(scriitor_, cheie, texte);
    return *this;
}

Raspuns& Raspuns::Null(std::string_view cheie) {
    ScrieCheia(cheie);
    return Null();
}

Raspuns& Raspuns::Json(std::string_view cheie, std::string_view json) {
    ScrieCheia(cheie);
    // The text goes in unescaped and unchecked, so it must be one complete JSON value; an empty
    // one would leave the key without a value.
    scriitor_.RawValue(json.data(), json.size(), rapidjson::kObjectType);
    return *this;
}

Raspuns& Raspuns::Intreg(std::int32_t valoare) {
    scriitor_.Int(valoare);
    return *this;
}

Raspuns& Raspuns::Rotunjit(double x, int zecimale) {
    ScrieValoareRotunjita(scriitor_, x, zecimale);
    return *this;
}

Raspuns& Raspuns::Numar(double x) {
    // Four decimals: 1.23456 becomes 12345.6, rounds to 12346 and is written 1.2346.
    ScrieValoareNumar(scriitor_, x);
    return *this;
}

Raspuns& Raspuns::Real(double x) {
    // RapidJSON writes nothing for a non-finite double, which would leave the array or the key without a value.
    if (std::isfinite(x))
        scriitor_.Double(x);
    else
        scriitor_.Null();
    return *this;
}

Raspuns& Raspuns::Natural(std::uint64_t valoare) {
    scriitor_.Uint64(valoare);
    return *this;
}

Raspuns& Raspuns::Intreg64(std::int64_t valoare) {
    scriitor_.Int64(valoare);
    return *this;
}

Raspuns& Raspuns::Bool(bool valoare) {
    scriitor_.Bool(valoare);
    return *this;
}

Raspuns& Raspuns::Text(std::string_view valoare) {
    ScrieValoareText(scriitor_, valoare);
    return *this;
}

// The converted string is a temporary that lives until the inner Text has copied it into the
// buffer.
Raspuns& Raspuns::Text(const GS::UniString& valoare) { return Text(Utf8DinUniString(valoare)); }

Raspuns& Raspuns::Null() {
    scriitor_.Null();
    return *this;
}

// Call it once, last: the object is closed here. The returned string is a copy, so it outlives a
// temporary builder.
std::string Raspuns::Gata() {
    scriitor_.EndObject();
    return std::string(tampon_.GetString(), tampon_.GetSize());
}

// The qualification is needed because this member hides the free function of the same name.
void Raspuns::ScrieCheia(std::string_view cheie) { comenzi::ScrieCheia(scriitor_, cheie); }

}  // namespace comenzi
