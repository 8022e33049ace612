#pragma once
// Reading a JSON object member by member, as the commands read their parameters. Each read names the member,
// its type and its range; the caller gives the default with value_or. A member that is missing or null reads
// as missing (nullopt). One that is there but of another type or outside its range reads as missing in the
// lenient reading, and throws comenzi::Eroare with a Romanian message naming it in the strict one. The Cere*
// reads want the member in either reading: missing or bad, they throw the caller's message, or their own.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <rapidjson/document.h>

namespace comenzi {

enum class Citire {
    Ingaduitoare,  // a bad member gives its default
    Stricta,       // a bad member throws its message
};

class ListaJson;
namespace detaliu {
struct Gasit;  // one member or element found, with what a message about it needs
}

// A view over one JSON value, read as an object: a value that is not one reads as an empty object. The value
// must outlive the view and the views it hands out.
class ObiectJson {
public:
    ObiectJson(const rapidjson::Value& valoare, Citire citire, std::string loc = {});

    // False for a view over a value that is not an object.
    bool EsteObiect() const { return valoare_->IsObject(); }
    // The first member of that name, null included; nullptr when there is none.
    const rapidjson::Value* Membru(std::string_view cheie) const;
    // There and not null.
    bool Are(std::string_view cheie) const;

    // true or false.
    std::optional<bool> Bool(std::string_view cheie) const;
    // An integer written without fraction or exponent, checked in 64 bits against the range, then narrowed.
    template <std::integral T = std::int32_t>
    std::optional<T> Intreg(std::string_view cheie, std::type_identity_t<T> minim = std::numeric_limits<T>::min(),
                            std::type_identity_t<T> maxim = std::numeric_limits<T>::max()) const;
    // Any finite number, as a double, in the range.
    std::optional<double> Numar(std::string_view cheie, double minim = -std::numeric_limits<double>::max(),
                                double maxim = std::numeric_limits<double>::max()) const;
    // A string, all its bytes; one longer than `maxim_octeti` is cut there, never inside a character.
    std::optional<std::string> Text(std::string_view cheie,
                                    std::size_t maxim_octeti = std::numeric_limits<std::size_t>::max()) const;
    // A name, as CitireOperatie::NumeCerut reads one: a text whole, refused (in the strict reading) with
    // VerificaNumeleVazut's sentence when it holds a hidden character or passes the host's 255 units.
    std::optional<std::string> Nume(std::string_view cheie) const;
    std::optional<ObiectJson> Obiect(std::string_view cheie) const;
    std::optional<ListaJson> Lista(std::string_view cheie) const;

    // The same members, wanted. An empty `mesaj` gives the reader's own message.
    bool CereBool(std::string_view cheie, std::string_view mesaj = {}) const;
    template <std::integral T = std::int32_t>
    T CereIntreg(std::string_view cheie, std::type_identity_t<T> minim = std::numeric_limits<T>::min(),
                 std::type_identity_t<T> maxim = std::numeric_limits<T>::max(), std::string_view mesaj = {}) const;
    double CereNumar(std::string_view cheie, double minim = -std::numeric_limits<double>::max(),
                     double maxim = std::numeric_limits<double>::max(), std::string_view mesaj = {}) const;
    std::string CereText(std::string_view cheie, std::string_view mesaj = {},
                         std::size_t maxim_octeti = std::numeric_limits<std::size_t>::max()) const;
    std::string CereNume(std::string_view cheie, std::string_view mesaj = {}) const;
    ObiectJson CereObiect(std::string_view cheie, std::string_view mesaj = {}) const;
    ListaJson CereLista(std::string_view cheie, std::string_view mesaj = {}) const;

    // The object as compact JSON text, every number in full; nothing when it holds a number that JSON cannot
    // write (an infinity, from a number beyond the range of a double).
    std::optional<std::string> Json() const;

private:
    std::optional<std::int64_t> Intreg64(std::string_view cheie, std::int64_t minim, std::int64_t maxim,
                                         bool cerut, std::string_view mesaj) const;
    detaliu::Gasit Gaseste(std::string_view cheie, bool cerut = false, std::string_view mesaj = {}) const;

    const rapidjson::Value* valoare_;
    Citire citire_;
    std::string loc_;  // where the object sits in the parameters ("" for the root), for the messages
};

// A view over one JSON array, read element by element with the reads of ObiectJson.
class ListaJson {
public:
    ListaJson(const rapidjson::Value& valoare, Citire citire, std::string loc);

    std::size_t Marime() const { return valoare_->IsArray() ? valoare_->Size() : 0; }

    std::optional<bool> Bool(std::size_t i) const;
    template <std::integral T = std::int32_t>
    std::optional<T> Intreg(std::size_t i, std::type_identity_t<T> minim = std::numeric_limits<T>::min(),
                            std::type_identity_t<T> maxim = std::numeric_limits<T>::max()) const;
    std::optional<double> Numar(std::size_t i, double minim = -std::numeric_limits<double>::max(),
                                double maxim = std::numeric_limits<double>::max()) const;
    std::optional<std::string> Text(std::size_t i,
                                    std::size_t maxim_octeti = std::numeric_limits<std::size_t>::max()) const;
    std::optional<ObiectJson> Obiect(std::size_t i) const;
    std::optional<ListaJson> Lista(std::size_t i) const;

private:
    std::optional<std::int64_t> Intreg64(std::size_t i, std::int64_t minim, std::int64_t maxim) const;
    detaliu::Gasit Gaseste(std::size_t i) const;

    const rapidjson::Value* valoare_;
    Citire citire_;
    std::string loc_;
};

// The ranges of the integer reads are checked in 64 bits, so the type must fit there; bool is read as Bool.
template <std::integral T>
inline constexpr bool kIntregIn64Biti =
    !std::is_same_v<T, bool> && (std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));

template <std::integral T>
std::optional<T> ObiectJson::Intreg(std::string_view cheie, std::type_identity_t<T> minim,
                                    std::type_identity_t<T> maxim) const {
    static_assert(kIntregIn64Biti<T>);
    const auto valoare = Intreg64(cheie, minim, maxim, false, {});
    return valoare ? std::optional<T>(static_cast<T>(*valoare)) : std::nullopt;
}

template <std::integral T>
T ObiectJson::CereIntreg(std::string_view cheie, std::type_identity_t<T> minim, std::type_identity_t<T> maxim,
                         std::string_view mesaj) const {
    static_assert(kIntregIn64Biti<T>);
    return static_cast<T>(*Intreg64(cheie, minim, maxim, true, mesaj));
}

template <std::integral T>
std::optional<T> ListaJson::Intreg(std::size_t i, std::type_identity_t<T> minim, std::type_identity_t<T> maxim) const {
    static_assert(kIntregIn64Biti<T>);
    const auto valoare = Intreg64(i, minim, maxim);
    return valoare ? std::optional<T>(static_cast<T>(*valoare)) : std::nullopt;
}

}  // namespace comenzi
