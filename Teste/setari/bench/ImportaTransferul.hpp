#pragma once
// What the transfer benchmarks time as an import: the file read and built into the open project inside one undo
// step, as the section's apply does. "" when built, else the refusal.
#include <string>

#include "Comun/Gazda/PasAnulabil.hpp"
#include "setari/transfer/FisierulDeTransfer.hpp"

namespace bench {

inline std::string ImportaTransferul(const std::string& cale) {
    std::string eroare;
    teste::PasAnulabil(
        [&] {
            setari::FisierDeTransfer fisier;
            std::string rezultat;
            eroare = setari::CitesteFisierulDeTransfer(cale, fisier);
            if (eroare.empty()) eroare = setari::ConstruiesteDinTransfer(fisier, rezultat);
            return NoError;
        },
        "KERVO: transfer");
    return eroare;
}

}  // namespace bench
