// KERVO-actualizare.exe: the add-on's helper that Windows starts with administrator rights when the add-on's
// folder is protected. It takes its arguments as a list (no shell reads them): the downloaded copy, the add-on
// file and the fingerprint the update must have. It reads the copy, checks its SHA-256 itself, writes what it
// checked beside the add-on as ".nou", moves the running file to ".vechi" and the new one into its place,
// and moves the running one back when that last move fails. Exit code 0 only when the new file is in place.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "platforma/Amprenta.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/windows/Lat.hpp"

namespace {

enum Iesire { kPus = 0, kArgumente = 1, kAmprenta = 2, kScriere = 3, kRedenumire = 4, kPunere = 5 };

int Muta(const platforma::TextLat& temporar, const platforma::TextLat& addon, const std::string& amprenta) {
    std::string octeti;
    // The bytes checked are the bytes written: a copy changed after the check never reaches the add-on's folder.
    if (!platforma::CitesteFisier(temporar, octeti) || platforma::CalculeazaAmprentaHex(octeti) != amprenta)
        return kAmprenta;
    const platforma::TextLat nou = addon + u".nou";
    const platforma::TextLat vechi = addon + u".vechi";
    if (!platforma::ScrieFisier(nou, octeti)) return kScriere;
    if (!platforma::MutaFisier(addon, vechi, true)) {
        platforma::StergeFisier(nou);
        return kRedenumire;
    }
    if (!platforma::MutaFisier(nou, addon, false)) {
        if (!platforma::MutaFisier(vechi, addon, false)) platforma::MutaFisier(vechi, addon, false);
        return kPunere;
    }
    platforma::StergeFisier(temporar);
    return kPus;
}

}  // namespace

int main() {
    int numar = 0;
    LPWSTR* argumente = ::CommandLineToArgvW(::GetCommandLineW(), &numar);
    if (argumente == nullptr) return kArgumente;
    int iesire = kArgumente;
    if (numar == 4) {
        const std::string amprenta = platforma::Utf8DinUtf16(platforma::windows::DinLat(argumente[3]));
        iesire = Muta(platforma::windows::DinLat(argumente[1]), platforma::windows::DinLat(argumente[2]), amprenta);
    }
    ::LocalFree(argumente);
    return iesire;
}
