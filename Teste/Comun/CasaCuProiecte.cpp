/*
 * Builds a home folder on disk for the project search and records the paths and the expected
 * result in a CasaCuProiecte. ScrieFisierLaTimp gives each file a chosen time, FaCasaCuProiecte
 * lays out the files to find and those to pass by, then points the environment at the home.
 */
#include "Comun/CasaCuProiecte.hpp"

#include <chrono>
#include <fstream>

namespace teste {

namespace fs = std::filesystem;

void ScrieFisierLaTimp(const fs::path& cale, const std::string& continut, long long secunde_unix) {
    fs::create_directories(cale.parent_path());
    // The temporary stream closes at the end of this statement, before the time is set; a later
    // flush would replace that time with the present one.
    std::ofstream(cale, std::ios::binary) << continut;
    const auto clipa = std::chrono::system_clock::time_point(std::chrono::seconds(secunde_unix));
    // The file clock may count from another epoch than the system clock, so the time is converted
    // with from_sys.
    fs::last_write_time(cale, fs::file_time_type::clock::from_sys(clipa));
}

CasaCuProiecte FaCasaCuProiecte(const fs::path& casa, VariabileDeMediu& mediu, const std::string& continut) {
    // Deletes everything under `casa`, so the caller must pass a folder of the test's own.
    fs::remove_all(casa);
    CasaCuProiecte c;
    c.casa = casa;
    c.birou = casa / "Desktop";
    c.documente = casa / "Documents";
    c.descarcari = casa / "Downloads";
    c.onedrive = casa / "OneDrive - Birou";
    c.scoala = c.documente / "Proiecte" / u8"Școala nouă.pln";
    c.sablon = c.birou / "Birou.tpl";
    c.deschis = c.documente / "Curent" / "Curent.pln";
    c.adinc6 = c.documente / "a" / "b" / "c" / "d" / "e" / "f" / "Adinc6.pln";
    c.adinc7 = c.documente / "a" / "b" / "c" / "d" / "e" / "f" / "g" / "Adinc7.pln";

    constexpr long long kZi = 86400;
    constexpr long long kInceput = 1767225600;  // 2026-01-01 00:00 UTC
    // Days 9 down to 2 give each file its own place in the newest-first order: day 9 is 1767225600
    // + 9 * 86400 = 1768003200, 10 January 2026.
    ScrieFisierLaTimp(c.deschis, continut, kInceput + 9 * kZi);
    ScrieFisierLaTimp(c.sablon, continut, kInceput + 8 * kZi);
    ScrieFisierLaTimp(c.scoala, continut, kInceput + 7 * kZi);
    ScrieFisierLaTimp(c.documente / "Proiecte" / u8"Școala veche" / "Fatada.pla", continut, kInceput + 6 * kZi);
    ScrieFisierLaTimp(c.descarcari / "Garaj.mod", continut, kInceput + 5 * kZi);
    ScrieFisierLaTimp(c.onedrive / "Nor.pln", continut, kInceput + 4 * kZi);
    ScrieFisierLaTimp(c.adinc6, continut, kInceput + 3 * kZi);
    ScrieFisierLaTimp(c.adinc7, continut, kInceput + 2 * kZi);
    // What the search passes by: a hidden folder and file, a dot-name without extension, the excluded
    // folders, a folder reached through a link, and files of other kinds.
    for (const fs::path& ocolit :
         {c.documente / ".ascuns" / "Ascuns.pln", c.documente / ".Secret.pln", c.documente / ".pln",
          c.documente / "node_modules" / "Pachet.pln", c.documente / "Backup" / "Copie.pln",
          c.documente / "Proiecte" / "AUTOSAVE" / "Auto.pln", c.birou / "Plansa.pdf", c.birou / "Model.ifc"})
        ScrieFisierLaTimp(ocolit, continut, kInceput + 10 * kZi);
    // Day 10 is newer than every file meant to be found, so one listed by mistake would come
    // first. This folder lies outside the usual ones and is reached from Documents only through
    // the link.
    ScrieFisierLaTimp(casa / "Legat" / "Prin legatura.pln", continut, kInceput + 10 * kZi);
    fs::create_directory_symlink(casa / "Legat", c.documente / "Legatura");
    // Follows the dates above, without the .tpl of day 8, which is not among the default kinds,
    // and without the file seven folders deep.
    c.gasite_implicit = {"Curent.pln", "Școala nouă.pln", "Fatada.pla", "Garaj.mod", "Nor.pln", "Adinc6.pln"};

    mediu.Pune("HOME", casa.string());
    mediu.Pune("XDG_CONFIG_HOME", (casa / ".config").string());  // no user-dirs.dirs: the usual names
    mediu.Pune("OneDrive", c.onedrive.string());
    return c;
}

}  // namespace teste
