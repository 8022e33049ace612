#pragma once
// The file system behind the free functions of Fisiere.hpp and Dosare.hpp: the system's own serves the
// add-on; a test puts another in its place (a wrapper that fails on demand) to see what a failed write,
// move or delete does, without tricks on the real disk. Each operation keeps the contract its free
// function states.
//
// Threads: the one in use is read from any thread (the connection thread writes files too). Putting one in
// use, and giving the previous one back, happens while no other thread calls the file system, as tests do
// before they start the add-on's threads and after they end: a call in flight would outlive the one it runs on.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"
#include "text/Text.hpp"

namespace platforma {

class SistemDeFisiere {
public:
    virtual ~SistemDeFisiere() = default;

    virtual bool CitesteFisier(const TextLat& cale, std::string& octeti) = 0;
    virtual FisierObisnuit CitesteFisierObisnuit(const TextLat& cale, std::uint64_t maxim, std::string& octeti) = 0;
    virtual FisierObisnuit VerificaFisierObisnuit(const TextLat& cale, std::uint64_t maxim) = 0;
    virtual bool ScrieFisier(const TextLat& cale, std::string_view octeti) = 0;
    virtual bool StergeFisier(const TextLat& cale) = 0;
    virtual bool MutaFisier(const TextLat& sursa, const TextLat& tinta, bool inlocuieste) = 0;
    virtual bool CreeazaDosar(const TextLat& cale) = 0;
    virtual bool Exista(const TextLat& cale) = 0;
    virtual bool EsteDosar(const TextLat& cale) = 0;
    virtual bool EsteFisier(const TextLat& cale) = 0;
    virtual std::uint64_t AflaMarimeaFisierului(const TextLat& cale) = 0;
    virtual bool EnumeraDosarul(const TextLat& dosar, const VizitatorIntrare& vizitator) = 0;
    virtual std::FILE* DeschideJurnalul(const TextLat& cale) = 0;
};

// The file system in use: the system's own unless a test put another in its place.
SistemDeFisiere& SistemulDeFisiereCurent();

// The system's own, which a wrapper forwards to.
SistemDeFisiere& SistemulDeFisiereReal();

// Puts `sistem` in use (null: the system's own) and returns the one it replaces. The caller keeps `sistem`
// alive while in use.
SistemDeFisiere* FolosesteSistemulDeFisiere(SistemDeFisiere* sistem);

// Puts a file system in use for the life of this object, then gives the previous one back.
class InlocuireSistemDeFisiere {
public:
    explicit InlocuireSistemDeFisiere(SistemDeFisiere& sistem) : anterior_(FolosesteSistemulDeFisiere(&sistem)) {}
    ~InlocuireSistemDeFisiere() { FolosesteSistemulDeFisiere(anterior_); }
    InlocuireSistemDeFisiere(const InlocuireSistemDeFisiere&) = delete;
    InlocuireSistemDeFisiere& operator=(const InlocuireSistemDeFisiere&) = delete;

private:
    SistemDeFisiere* anterior_;
};

}  // namespace platforma
