#include "text/NumarJson.hpp"

#include <charconv>
#include <limits>
#include <system_error>

namespace platforma {

namespace {

// For a number too far from zero for a double: whether it lies above the range (not below it), from the
// decimal place of its first non-zero digit. JSON allows no leading zeros, so an integer part other than
// "0" begins with that digit.
bool PesteDomeniu(std::string_view text) {
    if (text.front() == '-') text.remove_prefix(1);
    const std::size_t exponent_la = text.find_first_of("eE");
    long long exponent = 0;
    if (exponent_la != std::string_view::npos) {
        std::string_view cifre = text.substr(exponent_la + 1);
        if (!cifre.empty() && cifre.front() == '+') cifre.remove_prefix(1);
        // A longer exponent than this fits leaves no doubt: its sign decides.
        if (std::from_chars(cifre.data(), cifre.data() + cifre.size(), exponent).ec != std::errc())
            return cifre.front() != '-';
        text = text.substr(0, exponent_la);
    }
    // The first digit's place is compared with the exponent, never added to it: an exponent near either end of
    // a 64-bit integer would overflow the sum. The digits are fewer than an exponent's range, so the other side
    // stays in it.
    const std::size_t punct = text.find('.');
    const std::string_view intreaga = text.substr(0, punct);
    if (intreaga != "0") return exponent >= 1 - static_cast<long long>(intreaga.size());
    const std::string_view fractie = punct == std::string_view::npos ? std::string_view() : text.substr(punct + 1);
    const std::size_t prima = fractie.find_first_not_of('0');
    return prima != std::string_view::npos && exponent >= 1 + static_cast<long long>(prima);
}

}  // namespace

NumarJson CitesteNumarJson(std::string_view text) {
    const char* const inceput = text.data();
    const char* const sfarsit = text.data() + text.size();
    if (text.find_first_of(".eE") == std::string_view::npos) {
        std::int64_t intreg = 0;
        if (std::from_chars(inceput, sfarsit, intreg).ec == std::errc()) return intreg;
        std::uint64_t natural = 0;
        if (text.front() != '-' && std::from_chars(inceput, sfarsit, natural).ec == std::errc()) return natural;
    }
    // from_chars rounds correctly, where RapidJSON's own conversion (full precision or not) may not.
    double real = 0;
    if (std::from_chars(inceput, sfarsit, real).ec == std::errc()) return real;
    const double marime = PesteDomeniu(text) ? std::numeric_limits<double>::infinity() : 0.0;
    return text.front() == '-' ? -marime : marime;
}

}  // namespace platforma
