#include "UrmaritorJurnal.hpp"

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include "platforma/posix/CaleNativa.hpp"
#endif

namespace program {

namespace {

struct StareFisier {
    std::uint64_t marime = 0;
    std::uint64_t inod = 0;
};

#ifdef _WIN32
// Windows: the path stays UTF-8 here and is widened at each system call. Its file status has no inode, so a
// rotation shows only as a file shorter than what was read.
std::filesystem::path Lata(const std::string& cale) {
    const platforma::TextLat lata = platforma::Utf16DinUtf8(cale);
    return std::filesystem::path(std::wstring(lata.begin(), lata.end()));
}

StareFisier Stare(const std::string& cale) {
    struct _stat64 informatii {};
    if (::_wstat64(Lata(cale).c_str(), &informatii) != 0) return {};
    return {static_cast<std::uint64_t>(informatii.st_size), 0};
}

std::string CaleNativa(const platforma::TextLat& cale) { return platforma::Utf8DinUtf16(cale); }
#else
StareFisier Stare(const std::string& cale) {
    struct stat informatii {};
    if (::stat(cale.c_str(), &informatii) != 0) return {};
    return {static_cast<std::uint64_t>(informatii.st_size), static_cast<std::uint64_t>(informatii.st_ino)};
}

std::filesystem::path Lata(const std::string& cale) { return cale; }
using platforma::posix::CaleNativa;
#endif

}  // namespace

UrmaritorJurnal::UrmaritorJurnal(platforma::TextLat cale) : cale_(std::move(cale)) {
    const StareFisier stare = Stare(CaleNativa(cale_));
    pozitie_ = stare.marime;
    inod_ = stare.inod;
}

std::uint64_t UrmaritorJurnal::Citeste(const std::string& cale_nativa, std::uint64_t de_la, std::uint64_t pana_la) {
    if (pana_la <= de_la) return 0;
    std::ifstream fisier(Lata(cale_nativa), std::ios::binary);
    if (!fisier) return 0;
    fisier.seekg(static_cast<std::streamoff>(de_la));
    std::string octeti(static_cast<std::size_t>(pana_la - de_la), '\0');
    fisier.read(octeti.data(), static_cast<std::streamsize>(octeti.size()));
    octeti.resize(static_cast<std::size_t>(fisier.gcount()));
    rest_ += octeti;
    std::size_t inceput = 0;
    for (std::size_t sfarsit; (sfarsit = rest_.find('\n', inceput)) != std::string::npos; inceput = sfarsit + 1) {
        std::string rand = rest_.substr(inceput, sfarsit - inceput);
        if (!rand.empty() && rand.back() == '\r') rand.pop_back();
        randuri_.push_back(std::move(rand));
    }
    rest_.erase(0, inceput);
    return octeti.size();
}

std::vector<std::string> UrmaritorJurnal::RandurileNoi() {
    const std::string nativa = CaleNativa(cale_);
    const StareFisier stare = Stare(nativa);
    if (stare.inod != inod_ || stare.marime < pozitie_) {
        // Rotated: the rest of the old file now lies in ".1"; the new file is read from its start.
        const std::string veche = nativa + ".1";
        const StareFisier stare_veche = Stare(veche);
        if (inod_ != 0 && stare_veche.inod == inod_) Citeste(veche, pozitie_, stare_veche.marime);
        pozitie_ = 0;
        inod_ = stare.inod;
    }
    pozitie_ += Citeste(nativa, pozitie_, stare.marime);
    std::vector<std::string> noi(randuri_.begin() + static_cast<std::ptrdiff_t>(date_), randuri_.end());
    date_ = randuri_.size();
    return noi;
}

bool UrmaritorJurnal::Gaseste(const std::string& text) {
    for (std::size_t i = cautare_; i < randuri_.size(); ++i) {
        if (randuri_[i].find(text) == std::string::npos) continue;
        cautare_ = i + 1;
        return true;
    }
    return false;
}

}  // namespace program
