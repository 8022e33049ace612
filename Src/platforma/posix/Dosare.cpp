// Folders on POSIX: the walk, the XDG folders standing for the Windows known folders, and a temporary
// folder private to the user in place of the shared /tmp.
#include "platforma/Dosare.hpp"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platforma/Cai.hpp"
#include "platforma/Sistem.hpp"
#include "platforma/SistemDeFisiereReal.hpp"
#include "platforma/posix/CaleNativa.hpp"

namespace platforma {

using posix::CaleDinNativa;
using posix::CaleNativa;

namespace {

std::string VariabilaAbsoluta(const char* nume) {
    const char* valoare = std::getenv(nume);
    if (valoare == nullptr || valoare[0] != '/') return {};
    return valoare;
}

std::string DosarulCasei() {
    std::string casa = VariabilaAbsoluta("HOME");
    if (!casa.empty()) return casa;
    struct passwd intrare {};
    struct passwd* gasita = nullptr;
    std::array<char, 4096> tampon{};
    if (::getpwuid_r(::getuid(), &intrare, tampon.data(), tampon.size(), &gasita) == 0 && gasita != nullptr &&
        gasita->pw_dir != nullptr)
        return gasita->pw_dir;
    return {};
}

// The folder named for `cheie` (such as "XDG_DOCUMENTS_DIR") in the user's user-dirs.dirs, "" when absent.
std::string DosarulUtilizatorului(const std::string& casa, const std::string& cheie) {
    std::string configurare = VariabilaAbsoluta("XDG_CONFIG_HOME");
    if (configurare.empty()) configurare = casa + "/.config";
    std::ifstream fisier(configurare + "/user-dirs.dirs");
    std::string rand;
    while (std::getline(fisier, rand)) {
        if (rand.rfind(cheie + "=\"", 0) != 0 || rand.size() < cheie.size() + 3 || rand.back() != '"') continue;
        std::string valoare = rand.substr(cheie.size() + 2, rand.size() - cheie.size() - 3);
        if (valoare.rfind("$HOME", 0) == 0) valoare = casa + valoare.substr(5);
        if (!valoare.empty() && valoare.front() == '/') return valoare;
    }
    return {};
}

// Creates every missing folder of an absolute path, private to the user.
void CreeazaCuParinti(const std::string& cale) {
    for (std::size_t poz = 1; poz != std::string::npos;) {
        poz = cale.find('/', poz + 1);
        ::mkdir(cale.substr(0, poz).c_str(), 0700);
    }
}

// A folder that only this user can reach: created 0700 when missing, and refused when it is a link,
// belongs to someone else, or others could write into it.
bool EsteDosarPrivat(const std::string& cale) {
    if (::mkdir(cale.c_str(), 0700) != 0 && errno != EEXIST) return false;
    const int fd = ::open(cale.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat s {};
    bool privat = ::fstat(fd, &s) == 0 && S_ISDIR(s.st_mode) && s.st_uid == ::geteuid();
    if (privat && (s.st_mode & 077) != 0) privat = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return privat;
}

}  // namespace

TextLat AflaDosarulTemporar() {
    std::string baza = VariabilaAbsoluta("TMPDIR");
    if (baza.empty() || baza.size() > 259) baza = "/tmp";
    // Every path built on it keeps its "." and ".." steps, and a path with such a step is refused where it must
    // stay inside a folder (the exports' uploads): they go here, once.
    baza = CaleNativa(FaraPasiRelativi(CaleDinNativa(baza)));
    while (baza.size() > 1 && baza.back() == '/') baza.pop_back();
    const std::string privat = (baza == "/" ? "" : baza) + "/kervo-" + std::to_string(::geteuid());
    if (!EsteDosarPrivat(privat)) return {};
    return TaieSeparatoriiFinali(CaleDinNativa(privat));
}

bool SistemDeFisiereReal::EnumeraDosarul(const TextLat& dosar, const VizitatorIntrare& vizitator) {
    const std::string cale = CaleNativa(dosar);
    std::unique_ptr<DIR, int (*)(DIR*)> flux(::opendir(cale.c_str()), ::closedir);
    if (!flux) return false;
    const int fd_dosar = ::dirfd(flux.get());
    while (const dirent* element = ::readdir(flux.get())) {
        const std::string nume = element->d_name;
        if (nume == "." || nume == "..") continue;
        struct stat s {};
        if (::fstatat(fd_dosar, nume.c_str(), &s, AT_SYMLINK_NOFOLLOW) != 0) continue;
        Intrare intrare;
        intrare.nume = CaleDinNativa(nume);
        intrare.reparse = intrare.legatura = S_ISLNK(s.st_mode);
        intrare.dosar = S_ISDIR(s.st_mode);
        if (intrare.reparse) {
            struct stat tinta {};
            intrare.dosar = ::fstatat(fd_dosar, nume.c_str(), &tinta, 0) == 0 && S_ISDIR(tinta.st_mode);
        }
        intrare.ascuns_sau_sistem = nume.front() == '.';
        intrare.marime = S_ISREG(s.st_mode) ? static_cast<std::uint64_t>(s.st_size) : 0;
        intrare.modificat_unix = s.st_mtim.tv_sec > 0 ? static_cast<std::int64_t>(s.st_mtim.tv_sec) : 0;
        if (!vizitator(intrare)) break;
    }
    return true;
}

TextLat AflaDosarCunoscut(DosarCunoscut dosar) {
    const std::string casa = DosarulCasei();
    if (casa.empty()) return {};
    std::string cale;
    switch (dosar) {
        case DosarCunoscut::Birou:
            cale = DosarulUtilizatorului(casa, "XDG_DESKTOP_DIR");
            if (cale.empty()) cale = casa + "/Desktop";
            break;
        case DosarCunoscut::Documente:
            cale = DosarulUtilizatorului(casa, "XDG_DOCUMENTS_DIR");
            if (cale.empty()) cale = casa + "/Documents";
            break;
        case DosarCunoscut::Descarcari:
            cale = DosarulUtilizatorului(casa, "XDG_DOWNLOAD_DIR");
            if (cale.empty()) cale = casa + "/Downloads";
            break;
        case DosarCunoscut::DateLocale:
            cale = VariabilaAbsoluta("XDG_DATA_HOME");
            if (cale.empty()) cale = casa + "/.local/share";
            // Windows always has this folder; a fresh account here may not yet.
            CreeazaCuParinti(cale);
            break;
    }
    return CaleDinNativa(cale);
}

TextLat AflaCaleaAddOnului() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&AflaCaleaAddOnului), &info) == 0 || info.dli_fname == nullptr) return {};
    std::array<char, PATH_MAX> completa{};
    if (::realpath(info.dli_fname, completa.data()) == nullptr) return {};
    TextLat cale = CaleDinNativa(completa.data());
    if (cale.size() > 519) return {};
    return cale;
}

TextLat AflaDosarulArchicad() {
    std::array<char, PATH_MAX> program{};
    const ssize_t lungime = ::readlink("/proc/self/exe", program.data(), program.size() - 1);
    if (lungime <= 0) return {};
    return AflaDosarulParinte(CaleDinNativa(std::string(program.data(), static_cast<std::size_t>(lungime))));
}

std::vector<TextLat> ListeazaDosareleArchicad() {
    return {u"C:\\Program Files\\Graphisoft", u"C:\\Program Files\\GRAPHISOFT"};
}

}  // namespace platforma
