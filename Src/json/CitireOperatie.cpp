#include "json/CitireOperatie.hpp"

#include <utility>

#include "json/MembriJson.hpp"

namespace comenzi {

CitireOperatie& CitireOperatie::NumarOptional(std::string_view cheie, double& iesire, double minim, double maxim,
                                              std::string_view mesaj, bool* dat) {
    if (!refuz_.empty()) return *this;
    double citit = 0.0;
    const bool gasit = IaNumar(*operatie_, cheie, citit);
    if (dat != nullptr) *dat = gasit;
    if (!gasit) return *this;
    iesire = citit;
    if (!(citit >= minim && citit <= maxim)) Refuza(mesaj);
    return *this;
}

CitireOperatie& CitireOperatie::NumarCerut(std::string_view cheie, double& iesire, std::string_view mesaj,
                                           double minim, double maxim) {
    if (!refuz_.empty()) return *this;
    double citit = 0.0;
    if (!IaNumar(*operatie_, cheie, citit) || !(citit >= minim && citit <= maxim)) {
        Refuza(mesaj);
        return *this;
    }
    iesire = citit;
    return *this;
}

CitireOperatie& CitireOperatie::TextCerut(std::string_view cheie, std::string& iesire, std::string_view mesaj,
                                          std::size_t maxim_octeti) {
    if (!refuz_.empty()) return *this;
    std::string citit = IaText(*operatie_, cheie);
    if (citit.empty() || citit.size() > maxim_octeti) {
        Refuza(mesaj);
        return *this;
    }
    iesire = std::move(citit);
    return *this;
}

}  // namespace comenzi
