/*
 * Reads, writes, moves and inspects files through POSIX calls, works out full and real paths, and
 * hands a target to the desktop's opener. Paths arrive as UTF-16 and pass through CaleNativa
 * before they reach a file call. Both reading methods open a descriptor and give it to CitesteTot,
 * which closes it. Writing goes through a temporary file beside the target, which a rename then
 * puts in place. Failures come back as false, empty, null, zero or a FisierObisnuit value.
 */
#include "platforma/Fisiere.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cerrno>
#include <climits>
#include <vector>

#include "platforma/Cai.hpp"
#include "platforma/Sistem.hpp"
#include "platforma/SistemDeFisiereReal.hpp"
#include "platforma/posix/CaleNativa.hpp"

extern char** environ;

namespace platforma {

using posix::CaleNativa;
using posix::CaleDinNativa;

namespace {

constexpr std::size_t kBucata = 65536;

// Closes a descriptor without disturbing the errno a failed call before it set.
void InchideDescriptorul(int fd) {
    // Callers look at errno after a failure, and close may overwrite it.
    const int eroare = errno;
    ::close(fd);
    errno = eroare;
}

// One write may take only part of the bytes, so the loop drops what was taken and goes on until
// none are left. An empty input succeeds without any write.
bool ScrieTot(int fd, std::string_view octeti) {
    while (!octeti.empty()) {
        const ssize_t scrise = ::write(fd, octeti.data(), octeti.size());
        if (scrise < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        octeti.remove_prefix(static_cast<std::size_t>(scrise));
    }
    return true;
}

// Six random bytes become twelve hex digits, high half first: 0xA7 adds "a7". The fixed beginning
// and ending make leftovers recognisable.
std::string SufixTemporar() {
    std::array<unsigned char, 6> aleator{};
    CitesteOctetiAleatori(aleator.data(), aleator.size());
    static constexpr char kCifre[] = "0123456789abcdef";
    std::string sufix = ".kervo-";
    for (const auto octet : aleator) {
        sufix.push_back(kCifre[octet >> 4]);
        sufix.push_back(kCifre[octet & 0x0F]);
    }
    return sufix + ".tmp";
}

// Reads the open file to its end into `octeti`, at most `maxim` bytes: what is read is bounded, not the size the
// file told before. Closes `fd` on every path; nothing is kept of a read that fails.
FisierObisnuit CitesteTot(int fd, std::uint64_t maxim, std::string& octeti) {
    std::vector<char> bucata(kBucata);
    for (;;) {
        const ssize_t citite = ::read(fd, bucata.data(), bucata.size());
        if (citite == 0) break;
        if (citite < 0 && errno == EINTR) continue;
        // The bound is tested before the append, so the text never grows past it. With a limit of
        // 100000, a first read of 65536 bytes is kept; a second of 40000 would make 105536 and
        // ends in PreaMare.
        if (citite < 0 || octeti.size() + static_cast<std::uint64_t>(citite) > maxim) {
            InchideDescriptorul(fd);
            octeti.clear();
            octeti.shrink_to_fit();
            return citite < 0 ? FisierObisnuit::Esuat : FisierObisnuit::PreaMare;
        }
        octeti.append(bucata.data(), static_cast<std::size_t>(citite));
    }
    ::close(fd);
    return FisierObisnuit::Bun;
}

}  // namespace

// Follows links and sets no practical bound, unlike CitesteFisierObisnuit. The old content of the
// output is dropped even when the open fails.
bool SistemDeFisiereReal::CitesteFisier(const TextLat& cale, std::string& octeti) {
    octeti.clear();
    const int fd = ::open(CaleNativa(cale).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    return CitesteTot(fd, UINT64_MAX, octeti) == FisierObisnuit::Bun;
}

FisierObisnuit SistemDeFisiereReal::CitesteFisierObisnuit(const TextLat& cale, std::uint64_t maxim,
                                                           std::string& octeti) {
    octeti.clear();
    // Without following a link at the end of the path, and without waiting for a writer should it be a pipe.
    const int fd = ::open(CaleNativa(cale).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist
        // either.
        if (errno == ENOENT || errno == ENOTDIR) return FisierObisnuit::Lipseste;
        // With O_NOFOLLOW, a symbolic link at the end of the path makes open fail with ELOOP.
        return errno == ELOOP ? FisierObisnuit::NuEObisnuit : FisierObisnuit::Esuat;
    }
    // The descriptor is examined, not the path, so the file checked is the very one read even if
    // the name is replaced meanwhile.
    struct stat s {};
    if (::fstat(fd, &s) != 0) {
        InchideDescriptorul(fd);
        return FisierObisnuit::Esuat;
    }
    // A read-only open also succeeds on directories, pipes and devices; they are turned away here,
    // before any read.
    if (!S_ISREG(s.st_mode)) {
        ::close(fd);
        return FisierObisnuit::NuEObisnuit;
    }
    // Refuses early, without reading. A file of exactly the maximum size is accepted.
    if (static_cast<std::uint64_t>(s.st_size) > maxim) {
        ::close(fd);
        return FisierObisnuit::PreaMare;
    }
    // The file may grow while it is read: the bound holds for what is read, not for the size told above.
    return CitesteTot(fd, maxim, octeti);
}

// Judges by name alone, without opening. Because lstat does not follow links, a link is
// NuEObisnuit here as well. The answer describes this moment only; a later read has to check
// again.
FisierObisnuit SistemDeFisiereReal::VerificaFisierObisnuit(const TextLat& cale, std::uint64_t maxim) {
    struct stat s {};
    if (::lstat(CaleNativa(cale).c_str(), &s) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FisierObisnuit::Lipseste : FisierObisnuit::Esuat;
    if (!S_ISREG(s.st_mode)) return FisierObisnuit::NuEObisnuit;
    return static_cast<std::uint64_t>(s.st_size) > maxim ? FisierObisnuit::PreaMare : FisierObisnuit::Bun;
}

// Anyone opening the target sees either the old content or the whole new one, because the name
// changes hands only in the final rename. The temporary file lies in the same directory since a
// rename cannot cross file systems.
bool SistemDeFisiereReal::ScrieFisier(const TextLat& cale, std::string_view octeti) {
    if (octeti.size() > UINT32_MAX) return false;
    const std::string tinta = CaleNativa(cale);
    if (tinta.empty()) return false;
    const std::string temporar = tinta + SufixTemporar();

    // O_EXCL makes the open fail if the temporary name is already taken, so no existing file is
    // overwritten.
    const int fd = ::open(temporar.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // A rewrite keeps the permissions the file had.
    struct stat vechi {};
    // The mask drops the file type and keeps the mode bits: 0100640 becomes 0640. fchmod is needed
    // because the mode given to open is reduced by the umask.
    if (::stat(tinta.c_str(), &vechi) == 0 && S_ISREG(vechi.st_mode)) ::fchmod(fd, vechi.st_mode & 07777);

    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    const bool scris = ScrieTot(fd, octeti) && ::fsync(fd) == 0;
    // Closed outside the test below, so that the descriptor is released even when the write
    // failed.
    const bool inchis = ::close(fd) == 0;
    if (!scris || !inchis || ::rename(temporar.c_str(), tinta.c_str()) != 0) {
        // unlink may change errno, so the value is carried across the clean-up.
        const int eroare = errno;
        ::unlink(temporar.c_str());
        errno = eroare;
        return false;
    }
    return true;
}

// unlink removes a link itself, not what it points to, and refuses directories.
bool SistemDeFisiereReal::StergeFisier(const TextLat& cale) { return ::unlink(CaleNativa(cale).c_str()) == 0; }

// Moves files and links, not directories, which get EISDIR. A link is moved as a link. Nothing is
// copied, so a move to another file system fails.
bool SistemDeFisiereReal::MutaFisier(const TextLat& sursa, const TextLat& tinta, bool inlocuieste) {
    const std::string de_la = CaleNativa(sursa);
    const std::string la = CaleNativa(tinta);
    struct stat sursa_stat {};
    if (::lstat(de_la.c_str(), &sursa_stat) != 0) return false;
    if (S_ISDIR(sursa_stat.st_mode)) {
        errno = EISDIR;
        return false;
    }
    if (inlocuieste) return ::rename(de_la.c_str(), la.c_str()) == 0;
    // The kernel checks for an existing target and renames in one step, so no other process can
    // create the target in between.
    if (::renameat2(AT_FDCWD, de_la.c_str(), AT_FDCWD, la.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only these two errors mean that the flag or the call is unsupported; others, such as EEXIST,
    // are the final answer.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without a no-replace rename: a hard link fails on an existing target just the same.
    if (::link(de_la.c_str(), la.c_str()) != 0) return false;
    return ::unlink(de_la.c_str()) == 0;
}

// Creates the last component only, so a missing parent is a failure. A name that already exists
// counts as success.
bool SistemDeFisiereReal::CreeazaDosar(const TextLat& cale) {
    const std::string nativa = CaleNativa(cale);
    if (::mkdir(nativa.c_str(), 0777) == 0) return true;
    return errno == EEXIST;
}

// stat follows links, so a link whose target is gone counts as absent.
bool SistemDeFisiereReal::Exista(const TextLat& cale) {
    struct stat s {};
    return ::stat(CaleNativa(cale).c_str(), &s) == 0;
}

bool SistemDeFisiereReal::EsteDosar(const TextLat& cale) {
    struct stat s {};
    return ::stat(CaleNativa(cale).c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

bool SistemDeFisiereReal::EsteFisier(const TextLat& cale) {
    struct stat s {};
    return ::stat(CaleNativa(cale).c_str(), &s) == 0 && !S_ISDIR(s.st_mode);
}

// Zero stands both for an empty file and for one that cannot be examined.
std::uint64_t SistemDeFisiereReal::AflaMarimeaFisierului(const TextLat& cale) {
    struct stat s {};
    if (::stat(CaleNativa(cale).c_str(), &s) != 0) return 0;
    return static_cast<std::uint64_t>(s.st_size);
}

// Works on text and needs no existing file, apart from asking for the current directory when the
// path is relative. "/a/./b/../c/" leaves the pieces a and c and gives "/a/c/".
TextLat AflaCaleaCompleta(const TextLat& cale) {
    std::string nativa = CaleNativa(cale);
    if (nativa.empty()) return {};
    if (nativa.front() != '/') {
        std::array<char, PATH_MAX> curent{};
        if (::getcwd(curent.data(), curent.size()) == nullptr) return {};
        nativa = std::string(curent.data()) + "/" + nativa;
    }
    // Resolve "." and ".." as text, as the system does for a full path name: links are not followed.
    std::vector<std::string_view> bucati;
    // The pieces are views into nativa, which must stay unchanged until the result is joined.
    std::string_view rest(nativa);
    while (!rest.empty()) {
        const auto separator = rest.find('/');
        const std::string_view bucata = rest.substr(0, separator);
        rest = separator == std::string_view::npos ? std::string_view{} : rest.substr(separator + 1);
        if (bucata.empty() || bucata == ".") continue;
        if (bucata == "..") {
            // At the root there is nothing to go up from: "/../a" gives "/a".
            if (!bucati.empty()) bucati.pop_back();
            continue;
        }
        bucati.push_back(bucata);
    }
    std::string completa;
    for (const auto bucata : bucati) {
        completa.push_back('/');
        completa.append(bucata);
    }
    if (completa.empty()) completa = "/";
    // A closing slash in the input is kept; the size test stops the root from becoming "//".
    if (nativa.back() == '/' && completa.size() > 1) completa.push_back('/');
    TextLat rezultat = CaleDinNativa(completa);
    if (rezultat.size() > 1022) return {};
    return rezultat;
}

// Unlike AflaCaleaCompleta, realpath follows every link and needs the path to exist. It allocates
// the result itself, hence the free.
TextLat AflaCaleaReala(const TextLat& cale) {
    const std::string nativa = CaleNativa(cale);
    if (nativa.empty()) return {};
    char* reala = ::realpath(nativa.c_str(), nullptr);
    if (reala == nullptr) return {};
    TextLat rezultat = CaleDinNativa(reala);
    std::free(reala);
    return rezultat;
}

// Waits until the opener exits, so the caller is blocked that long. No shell is involved, so
// special characters in the target have no effect on how the program is started.
bool DeschideCuSistemul(const TextLat& cale_sau_adresa) {
    const std::string tinta = Utf8DinUtf16(cale_sau_adresa);
    // A target that begins with '-' would be read by the opener as one of its options.
    if (tinta.empty() || tinta.front() == '-') return false;
    // The desktop's opener, started directly with the target as its only argument.
    std::string program = "xdg-open";
    std::vector<char*> argumente{program.data(), const_cast<char*>(tinta.c_str()), nullptr};
    pid_t copil = 0;
    if (::posix_spawnp(&copil, program.c_str(), nullptr, nullptr, argumente.data(), environ) != 0) return false;
    int stare = 0;
    if (::waitpid(copil, &stare, 0) < 0) return false;
    // An opener ended by a signal or with a nonzero code counts as failure.
    return WIFEXITED(stare) && WEXITSTATUS(stare) == 0;
}

// Opens for appending, in binary, closed on exec. The caller owns the stream and must close it.
std::FILE* SistemDeFisiereReal::DeschideJurnalul(const TextLat& cale) {
    const std::string nativa = CaleNativa(cale);
    if (nativa.empty()) return nullptr;
    return std::fopen(nativa.c_str(), "abe");
}

}  // namespace platforma
