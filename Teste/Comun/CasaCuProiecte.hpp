#pragma once
// A user's home with Archicad files where the project-file search looks for them: Desktop, Documents,
// Downloads and a OneDrive folder, each file with a modification time of its own so that the newest-first
// order is known, and the folders the search must pass by (hidden, linked, node_modules, Backup, seven levels
// deep). The environment names this home for the life of the test (HOME, the XDG folders, OneDrive).
#include <filesystem>
#include <string>
#include <vector>

#include "Comun/VariabileDeMediu.hpp"

namespace teste {

struct CasaCuProiecte {
    std::filesystem::path casa, birou, documente, descarcari, onedrive;
    std::filesystem::path scoala;       // Documents/Proiecte/Școala nouă.pln
    std::filesystem::path sablon;       // Desktop/Birou.tpl
    std::filesystem::path deschis;      // Documents/Curent/Curent.pln, the project the host has open
    std::filesystem::path adinc6;       // six folders below Documents: found
    std::filesystem::path adinc7;       // seven folders below: not found
    // Every file the default search over .pln, .pla and .mod lists, newest first, by name.
    std::vector<std::string> gasite_implicit;
};

// Makes the home under `casa` (emptied first) and points the environment at it through `mediu`. Every file
// holds `continut` (the host's projects need a real project file where they are opened).
CasaCuProiecte FaCasaCuProiecte(const std::filesystem::path& casa, VariabileDeMediu& mediu,
                                const std::string& continut = "{}");

// Writes a file with that modification time (Unix seconds), making its folders.
void ScrieFisierLaTimp(const std::filesystem::path& cale, const std::string& continut, long long secunde_unix);

}  // namespace teste
