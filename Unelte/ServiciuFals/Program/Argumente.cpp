/*
 * Reads the command line in two stages: a loop that stores each option as it comes, then checks on
 * the options together. Those checks wait for the end of the loop, so the order in which options
 * are typed does not matter to them. When an option is repeated, its last value stays. On failure
 * `argumente` may already be partly filled, so only a true result makes it usable.
 */
#include "Argumente.hpp"

#include <cstdlib>
#include <string_view>

namespace serviciu_fals {

bool CitesteArgumentele(int argc, const char* const* argv, Argumente& argumente, std::string& eroare) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view optiune = argv[i];
        if (optiune == "--ajutor" || optiune == "-h" || optiune == "--help") {
            argumente.ajutor = true;
            // Returns before the checks on combinations, so help is given even with an incomplete
            // set of options. A wrong option typed earlier has already failed.
            return true;
        }
        if (optiune == "--https") {
            argumente.https = true;
            continue;
        }
        if (optiune == "--ramai") {
            argumente.ramai = true;
            continue;
        }
        // Maps each option that takes text to its field. Null is left for the two numeric options
        // and for unknown names, which the next test separates.
        std::string* valoare = optiune == "--ca-iesire" ? &argumente.ca_iesire
                               : optiune == "--cheie"   ? &argumente.cheie
                               : optiune == "--comenzi" ? &argumente.comenzi
                               : optiune == "--primite" ? &argumente.primite
                               : optiune == "--sablon"  ? &argumente.sablon
                               : optiune == "--actualizare"   ? &argumente.actualizare
                               : optiune == "--versiune-noua" ? &argumente.versiune_noua
                               : optiune == "--semnatar"      ? &argumente.semnatar
                                                        : nullptr;
        if (valoare == nullptr && optiune != "--port" && optiune != "--archicad") {
            eroare = "optiune necunoscuta: " + std::string(optiune);
            return false;
        }
        if (i + 1 >= argc) {
            eroare = "lipseste valoarea lui " + std::string(optiune);
            return false;
        }
        // The next argument is taken as the value whatever it looks like: `--cheie --https` makes
        // "--https" the key.
        const char* text = argv[++i];
        if (valoare != nullptr) {
            *valoare = text;
            continue;
        }
        char* capat = nullptr;
        if (optiune == "--archicad") {
            const long versiune = std::strtol(text, &capat, 10);
            // For an empty text strtol stops at its terminating zero, as after a good number,
            // hence the separate test. "28x" stops at the x and is refused.
            if (*text == '\0' || *capat != '\0' || versiune < 1 || versiune > 999) {
                eroare = "versiune Archicad gresita: " + std::string(text) + " (un numar intre 1 si 999)";
                return false;
            }
            argumente.archicad = static_cast<int>(versiune);
            continue;
        }
        const long port = std::strtol(text, &capat, 10);
        // 0 is refused here, so the field keeps its default 0 only when --port is left out.
        if (*text == '\0' || *capat != '\0' || port < 1 || port > 65535) {
            eroare = "port gresit: " + std::string(text) + " (un numar intre 1 si 65535)";
            return false;
        }
        argumente.port = static_cast<int>(port);
    }
    // The authority must reach the add-on, and a file of it only makes sense with HTTPS.
    if (argumente.https && argumente.ca_iesire.empty()) {
        eroare = "--https cere --ca-iesire <fisier.pem>";
        return false;
    }
    if (!argumente.https && !argumente.ca_iesire.empty()) {
        eroare = "--ca-iesire are rost doar cu --https";
        return false;
    }
    // An offer needs its file, its version and a key to sign it with.
    if (argumente.actualizare.empty() != argumente.versiune_noua.empty()) {
        // Reached when exactly one of the two is empty; both or neither pass.
        eroare = "--actualizare si --versiune-noua merg impreuna";
        return false;
    }
    if (!argumente.actualizare.empty() && argumente.semnatar.empty()) {
        eroare = "--actualizare cere --semnatar <cheie.pem>";
        return false;
    }
    if (argumente.cheie.empty()) {
        // The loop accepts an empty argument as a value, so `--cheie ""` is caught here.
        eroare = "--cheie cere o cheie care nu e goala";
        return false;
    }
    return true;
}

}  // namespace serviciu_fals
