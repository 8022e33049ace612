#pragma once
// A file system for tests: forwards every call to another (the system's own unless told otherwise) and
// fails the calls a test names: the k-th read, write, move, delete or folder creation from now, or the
// writes past a number of bytes, as a disk that fills up; or it tells a size of its choosing for every file. A failed call touches nothing, so a refused
// rewrite leaves the old file whole and no temporary file behind, as the real rewrite does when the disk
// refuses it. Put in use with InlocuireSistemDeFisiere; its plans and counts may be set and read from any thread.
#include <array>
#include <cstdint>
#include <mutex>
#include <optional>

#include "platforma/SistemDeFisiere.hpp"

namespace platforma {

enum class OperatieFisier { Citire, Scriere, Mutare, Stergere, CreareDosar };

class SistemDeFisiereCuDefecte final : public SistemDeFisiere {
public:
    explicit SistemDeFisiereCuDefecte(SistemDeFisiere& interior = SistemulDeFisiereReal());
    SistemDeFisiereCuDefecte(const SistemDeFisiereCuDefecte&) = delete;
    SistemDeFisiereCuDefecte& operator=(const SistemDeFisiereCuDefecte&) = delete;

    // The k-th call of that kind from now fails (1: the next one); the calls before and after it run. A new
    // plan for the same kind replaces the old one; 0 drops it.
    void Esueaza(OperatieFisier operatie, unsigned k);

    // From now the writes may put `octeti` bytes in all on the disk: a write that would pass the total fails,
    // and a smaller one that still fits runs. Only the writes that ran use up room.
    void UmpleDisculDupa(std::uint64_t octeti);

    // From now every file's size reads as `octeti` (the bytes stay as they are): a size check runs as on a file
    // that large without one being written.
    void PretindeMarimea(std::uint64_t octeti);

    // The calls of that kind since this file system was made, failed ones included.
    unsigned Apeluri(OperatieFisier operatie) const;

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

private:
    static constexpr std::size_t kFeluri = static_cast<std::size_t>(OperatieFisier::CreareDosar) + 1;

    // Counts the call; false when it is the one planned to fail.
    bool Trece(OperatieFisier operatie);

    SistemDeFisiere& interior_;
    mutable std::mutex mutex_;
    std::array<unsigned, kFeluri> apeluri_{};           // guarded by mutex_
    std::array<unsigned, kFeluri> esueaza_apelul_{};    // guarded by mutex_; 0: none planned
    std::optional<std::uint64_t> loc_ramas_;            // guarded by mutex_; none: the disk never fills
    std::optional<std::uint64_t> marime_pretinsa_;      // guarded by mutex_; none: the file's own
};

}  // namespace platforma
