#pragma once
// How Undo takes back what one operation of a change request does, as the operation itself knows it when it is
// prepared: inside the request's own undo step, in undo steps it opens itself after that step, or not at all (a
// file written, a View Map item, a library, a deleted story). The consent dialog's last line is built from these,
// so that the number of Undo steps it promises is the number the request opens.
#include <cstdint>
#include <string>
#include <vector>

namespace modelare {

struct Anulare {
    // Nimic: it changes nothing, as far as it can tell when prepared; it still runs in the request's step, so that
    // whatever it finds to do then is undone with the rest.
    enum class Fel : std::uint8_t { InPasulCererii, InPasiProprii, Nu, Nimic };
    Fel fel = Fel::InPasulCererii;
    // The undo steps of its own it opens: as few and as many as it may (a placed drawing is cropped or moved in a
    // second step only when it has to be). A change that is not undone may still open some for a part of it.
    std::uint8_t pasi_minim = 0, pasi_maxim = 0;

    static Anulare InPasi(std::uint8_t minim, std::uint8_t maxim) { return {Fel::InPasiProprii, minim, maxim}; }
    static Anulare InPasi(std::uint8_t pasi) { return InPasi(pasi, pasi); }
    static Anulare Niciuna(std::uint8_t pasi = 0) { return {Fel::Nu, pasi, pasi}; }
    static Anulare Nimic() { return {Fel::Nimic, 0, 0}; }

    // It runs after the request's step, since it opens steps of its own or works where no step reaches.
    bool Separat() const { return fel != Fel::InPasulCererii && fel != Fel::Nimic; }
};

// The marker a description of a change that is not undone ends with.
inline constexpr char kNuSeAnuleaza[] = "Nu se anulează cu Undo.";

// The undo steps a request whose operations are undone as these say leaves, at least and at most.
struct PasiPromisi {
    unsigned minim = 0, maxim = 0;
    bool Cuprinde(std::uint64_t pasi) const { return pasi >= minim && pasi <= maxim; }
};
PasiPromisi NumaraPasiiPromisi(const std::vector<Anulare>& operatii);

// The dialog's last line for a request whose operations are undone as these say: the plain promise when one Undo
// takes the whole request back; else the number of steps, and that the marked ones stay; and when nothing changes
// the project, that there is nothing to undo.
std::string CeIaInapoiUndo(const std::vector<Anulare>& operatii);

// What a request tells when the steps it left in the Undo list are not the ones its dialog promised.
std::string PasiRamasi(std::uint64_t pasi);

}  // namespace modelare
