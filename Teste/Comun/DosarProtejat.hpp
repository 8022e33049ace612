#pragma once
// A file system for tests in which one folder is protected, as a program-files folder is for a user
// without administrator rights: what would write, move or delete inside it is refused (access denied), the
// rest goes on to the system's own. Tests run as any user, root included, so no permission bits are used.
#include <cerrno>
#include <string>

#include "platforma/SistemDeFisiere.hpp"
#include "platforma/Cai.hpp"

namespace teste {

class SistemCuDosarProtejat final : public platforma::SistemDeFisiere {
public:
    explicit SistemCuDosarProtejat(platforma::TextLat dosar) : dosar_(std::move(dosar)) {}

    bool CitesteFisier(const platforma::TextLat& cale, std::string& octeti) override {
        return real().CitesteFisier(cale, octeti);
    }
    platforma::FisierObisnuit CitesteFisierObisnuit(const platforma::TextLat& cale, std::uint64_t maxim,
                                                     std::string& octeti) override {
        return real().CitesteFisierObisnuit(cale, maxim, octeti);
    }
    platforma::FisierObisnuit VerificaFisierObisnuit(const platforma::TextLat& cale, std::uint64_t maxim) override {
        return real().VerificaFisierObisnuit(cale, maxim);
    }
    bool ScrieFisier(const platforma::TextLat& cale, std::string_view octeti) override {
        return Permis(cale) && real().ScrieFisier(cale, octeti);
    }
    bool StergeFisier(const platforma::TextLat& cale) override { return Permis(cale) && real().StergeFisier(cale); }
    bool MutaFisier(const platforma::TextLat& sursa, const platforma::TextLat& tinta, bool inlocuieste) override {
        return Permis(sursa) && Permis(tinta) && real().MutaFisier(sursa, tinta, inlocuieste);
    }
    bool CreeazaDosar(const platforma::TextLat& cale) override { return Permis(cale) && real().CreeazaDosar(cale); }
    bool Exista(const platforma::TextLat& cale) override { return real().Exista(cale); }
    bool EsteDosar(const platforma::TextLat& cale) override { return real().EsteDosar(cale); }
    bool EsteFisier(const platforma::TextLat& cale) override { return real().EsteFisier(cale); }
    std::uint64_t AflaMarimeaFisierului(const platforma::TextLat& cale) override {
        return real().AflaMarimeaFisierului(cale);
    }
    bool EnumeraDosarul(const platforma::TextLat& dosar, const platforma::VizitatorIntrare& vizitator) override {
        return real().EnumeraDosarul(dosar, vizitator);
    }
    std::FILE* DeschideJurnalul(const platforma::TextLat& cale) override { return real().DeschideJurnalul(cale); }

private:
    static platforma::SistemDeFisiere& real() { return platforma::SistemulDeFisiereReal(); }

    bool Permis(const platforma::TextLat& cale) const {
        if (platforma::AflaDosarulParinte(cale) != dosar_) return true;
        errno = EACCES;
        return false;
    }

    platforma::TextLat dosar_;
};

}  // namespace teste
