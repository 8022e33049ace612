#pragma once
// The system's own file system: the common code makes the one object, each backend defines the members
// (posix/ and windows/ Fisiere.cpp, Dosare.cpp).
#include "platforma/SistemDeFisiere.hpp"

namespace platforma {

class SistemDeFisiereReal final : public SistemDeFisiere {
public:
    bool CitesteFisier(const TextLat& cale, std::string& octeti) override;
    FisierObisnuit CitesteFisierObisnuit(const TextLat& cale, std::uint64_t maxim, std::string& octeti) override;
    FisierObisnuit VerificaFisierObisnuit(const TextLat& cale, std::uint64_t maxim) override;
    bool ScrieFisier(const TextLat& cale, std::string_view octeti) override;
    bool StergeFisier(const TextLat& cale) override;
    bool MutaFisier(const TextLat& sursa, const TextLat& tinta, bool inlocuieste) override;
    bool CreeazaDosar(const TextLat& cale) override;
    bool Exista(const TextLat& cale) override;
    bool EsteDosar(const TextLat& cale) override;
    bool EsteFisier(const TextLat& cale) override;
    std::uint64_t AflaMarimeaFisierului(const TextLat& cale) override;
    bool EnumeraDosarul(const TextLat& dosar, const VizitatorIntrare& vizitator) override;
    std::FILE* DeschideJurnalul(const TextLat& cale) override;
};

}  // namespace platforma
