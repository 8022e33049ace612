/*
 * Reads an optional number that is refused when present in the wrong form. Both public functions
 * hand their MembriJson reader to one template, which records the refusal in the operation's
 * reader.
 */
#include "json/MembruDat.hpp"

#include "json/MembriJson.hpp"

namespace comenzi {

namespace {

template <typename T, typename Ia>
bool MembruDat(CitireOperatie& citire, std::string_view cheie, T& iesire, std::string_view mesaj, Ia ia) {
    if (!citire.Refuz().empty() || !AreMembru(citire.Valoare(), cheie)) return false;
    // Read into a local first: IaNumar writes an infinity before it returns false, and that must
    // not reach `iesire`.
    T citit{};
    if (!ia(citire.Valoare(), cheie, citit)) {
        citire.Refuza(mesaj);
        return false;
    }
    iesire = citit;
    return true;
}

}  // namespace

bool NumarDat(CitireOperatie& citire, std::string_view cheie, double& iesire, std::string_view mesaj) {
    return MembruDat(citire, cheie, iesire, mesaj,
                     [](const rapidjson::Value& v, std::string_view c, double& x) { return IaNumar(v, c, x); });
}

bool IntregDat(CitireOperatie& citire, std::string_view cheie, std::int32_t& iesire, std::string_view mesaj) {
    return MembruDat(citire, cheie, iesire, mesaj,
                     [](const rapidjson::Value& v, std::string_view c, std::int32_t& x) { return IaIntreg(v, c, x); });
}

}  // namespace comenzi
