/*
 * Walks a JSON value through its arrays and objects and returns the first refusal met, or an empty
 * text. A text is checked when the member that holds it directly bears one of the listed names, at
 * whatever depth.
 */
#include "setari/NumeleVazute.hpp"

#include <array>
#include <string_view>

#include "json/NumeVazut.hpp"

namespace setari {

namespace {

// The members whose texts name something the user sees.
constexpr std::array<std::string_view, 6> kMembriNume = {"nume", "nume_nou", "tipar", "descriere", "eticheta", "grup"};

bool EsteMembruNume(std::string_view membru) {
    for (std::string_view nume : kMembriNume)
        if (nume == membru) return true;
    return false;
}

}  // namespace

std::string VerificaNumeleVazute(const rapidjson::Value& valoare) {
    if (valoare.IsArray()) {
        // A plain text in an array has no member name of its own, so only the objects and arrays
        // inside can give a refusal.
        for (const rapidjson::Value& element : valoare.GetArray())
            if (std::string refuz = VerificaNumeleVazute(element); !refuz.empty()) return refuz;
    } else if (valoare.IsObject()) {
        for (auto membru = valoare.MemberBegin(); membru != valoare.MemberEnd(); ++membru) {
            // Taken with its length, so a zero character inside does not cut the name short.
            const std::string_view nume(membru->name.GetString(), membru->name.GetStringLength());
            if (membru->value.IsString() && EsteMembruNume(nume)) {
                const std::string_view text(membru->value.GetString(), membru->value.GetStringLength());
                if (std::string refuz = comenzi::VerificaNumeleVazut(nume, text); !refuz.empty()) return refuz;
            } else if (std::string refuz = VerificaNumeleVazute(membru->value); !refuz.empty()) {
                return refuz;
            }
        }
    }
    return "";
}

}  // namespace setari
