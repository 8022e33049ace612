#pragma once
// The keys of one change operation, read one line per key through the member readers (MembriJson.hpp): each
// read names the member, its type, its range and the exact sentence that refuses it. Reads go in the order the
// operation checks them; the first refusal stays and the reads after it change nothing, so the caller asks
// for it once, before a check of its own.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace comenzi {

class CitireOperatie {
public:
    explicit CitireOperatie(const rapidjson::Value& operatie) : operatie_(&operatie) {}

    // An optional number: missing, null, of another type or not finite, `iesire` keeps what the caller put in it
    // (the default) and `dat`, when given, turns false; a finite number goes in `iesire`, `dat` turns true, and
    // one outside [minim, maxim] is refused with `mesaj`.
    CitireOperatie& NumarOptional(std::string_view cheie, double& iesire, double minim, double maxim,
                                  std::string_view mesaj, bool* dat = nullptr);
    // The same with no range: only whether it is given.
    CitireOperatie& NumarOptional(std::string_view cheie, double& iesire, bool* dat = nullptr) {
        return NumarOptional(cheie, iesire, -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::infinity(), {}, dat);
    }
    // A wanted number: anything but a finite number in [minim, maxim] is refused with `mesaj`.
    CitireOperatie& NumarCerut(std::string_view cheie, double& iesire, std::string_view mesaj,
                               double minim = -std::numeric_limits<double>::infinity(),
                               double maxim = std::numeric_limits<double>::infinity());
    // A wanted text, as IaText reads it: missing, empty or longer than `maxim_octeti` is refused with `mesaj`.
    CitireOperatie& TextCerut(std::string_view cheie, std::string& iesire, std::string_view mesaj,
                              std::size_t maxim_octeti = std::numeric_limits<std::size_t>::max());

    // "" while every read passed, else the first refusal.
    const std::string& Refuz() const { return refuz_; }

private:
    void Refuza(std::string_view mesaj) { refuz_ = mesaj; }

    const rapidjson::Value* operatie_;
    std::string refuz_;
};

}  // namespace comenzi
