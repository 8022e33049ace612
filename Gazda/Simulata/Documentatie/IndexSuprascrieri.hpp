#pragma once
// The graphic overrides' places in their lists by GUID, worked out again once the model changed, so that a read
// of each combination, rule or group by GUID walks no list. Main thread, as every operation.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "Api/GS/Guid.hpp"
#include "Simulata/ModelDocumentatie.hpp"

namespace simulata {

class IndexSuprascrieri {
public:
    static constexpr std::size_t kLipsa = static_cast<std::size_t>(-1);

    // The position of that GUID in the documentation's list of combinations, rules or groups; kLipsa for none.
    std::size_t Combinatia(const Documentatie& documentatie, std::uint64_t revizie, const GS::Guid& guid);
    std::size_t Regula(const Documentatie& documentatie, std::uint64_t revizie, const GS::Guid& guid);
    std::size_t Grupul(const Documentatie& documentatie, std::uint64_t revizie, const GS::Guid& guid);

private:
    using Pozitii = std::unordered_map<GS::Guid, std::size_t, GS::GuidHash>;
    void Actualizeaza(const Documentatie& documentatie, std::uint64_t revizie);
    static std::size_t Cauta(const Pozitii& pozitii, const GS::Guid& guid);

    bool facut_ = false;
    std::uint64_t revizie_ = 0;
    Pozitii combinatii_, reguli_, grupuri_;
};

}  // namespace simulata
