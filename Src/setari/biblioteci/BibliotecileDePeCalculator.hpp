#pragma once
// Libraries found on the computer that could give the project its missing parts: the installations' libraries
// and migration libraries under the host maker's program folders, and folders beside the project that hold
// library parts; each ranked by what it could supply and given an id ("b1", ...). Main thread.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Api/Biblioteca.hpp"
#include "setari/biblioteci/ObiecteleLipsa.hpp"
#include "text/Text.hpp"

namespace setari {

struct CandidatBiblioteca {
    std::string id;                        // "b" + its place after the ranking, from 1; "" before it
    std::string nume;                      // the folder's name (two names joined for a folder two levels down)
    platforma::TextLat dosar;              // its full path
    std::int32_t versiune_din_nume = 0;    // the host version its name holds, 0 for none
    bool migrare = false;                  // found under an installation's migration folder
    std::string unde;                      // "<installation> (instalat)" or "lângă proiect"
    std::int32_t versiune_instalare = 0;   // the version its installation's name holds; 0 beside the project
};

// The host version a name or path holds: the first two digits, anywhere, that make a number from 13 to 29; 0
// when none do ("2023" gives 20).
std::int32_t VersiuneaDinNume(std::u16string_view nume);

// The version of the running host from the folder its program runs from: that folder's own name, not the
// folders above it, whose digits ("Apps2019") say nothing of the host.
std::int32_t VersiuneaDinDosarulProgramului(std::u16string_view dosar);

// Every library found on disk, in the order found, merged, without ids: the two base folders' installations,
// then the folders beside the project.
std::vector<CandidatBiblioteca> CautaBibliotecileDePeCalculator();

// The libraries found so far, in the order found, their folders and names indexed ignoring case: each one added
// is merged or dropped without a walk over the others.
class CandidatiGasiti {
public:
    const std::vector<CandidatBiblioteca>& Lista() const { return lista_; }
    std::vector<CandidatBiblioteca> Ia() && { return std::move(lista_); }

private:
    friend void AdaugaCandidatulPentru(std::int32_t, CandidatiGasiti&, const platforma::TextLat&, std::u16string_view,
                                       bool, const std::string&, std::int32_t);
    std::vector<CandidatBiblioteca> lista_;
    std::unordered_map<std::u16string, std::size_t> dupa_dosar_, dupa_nume_;
};

// Adds one library found, or merges it or drops it: a library of an installation newer than the running host
// (`versiune_gazda` above 0) is dropped; otherwise the first library listed, in the order found, whose folder or
// whose name is the new one's (ignoring case) decides: the same folder drops the new one, the same name keeps one
// library of that name, the newest installation's folder standing for both. The running host's version is read
// once for the process.
void AdaugaCandidatul(CandidatiGasiti& gasiti, const platforma::TextLat& dosar, std::u16string_view nume,
                      bool migrare, const std::string& unde, std::int32_t versiune_instalare);
void AdaugaCandidatulPentru(std::int32_t versiune_gazda, CandidatiGasiti& gasiti, const platforma::TextLat& dosar,
                            std::u16string_view nume, bool migrare, const std::string& unde,
                            std::int32_t versiune_instalare);

// True when the candidate's folder is loaded, or holds a loaded library.
bool EsteDejaIncarcata(const std::vector<API_LibraryInfo>& incarcate, const CandidatBiblioteca& candidat);

// Higher for a library that could give more of what is missing: its version, its installation's, the missing
// names of its version, a migration library, one beside the project.
std::int32_t ScorulCandidatului(const VersiuniLipsa& versiuni, const CandidatBiblioteca& candidat);

// Highest score first, equal scores in the order found; then each gets its id.
void OrdoneazaCandidatii(std::vector<CandidatBiblioteca>& lista, const VersiuniLipsa& versiuni);

// The host's kind of library in words: "locala" for a local library, the one kind the section removes.
std::string NumeleTipuluiDeBiblioteca(std::int32_t tip);

}  // namespace setari
