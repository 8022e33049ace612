/*
 * Turns a file's growth into numbered lines in a deque, read by two independent marks: date_ for
 * lines handed out, cautare_ for the search. RandurileNoi and DeAiciInainte read the file; Gaseste
 * looks only at lines they have already taken in, so a wait has to call RandurileNoi between
 * searches. All line numbers count from the start, and subtracting primul_ gives the place in the
 * deque.
 */
#include "UrmaritorJurnal.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <fstream>

namespace program {

namespace {

struct StareFisier {
    std::uint64_t marime = 0;
    std::uint64_t inod = 0;
};

// The file's size and identity; zeros when it is not there. Windows' file status has no inode, so there a
// rotation shows only as a file shorter than what was read.
StareFisier Stare(const std::filesystem::path& cale) {
#ifdef _WIN32
    struct _stat64 informatii {};
    if (::_wstat64(cale.c_str(), &informatii) != 0) return {};
    return {static_cast<std::uint64_t>(informatii.st_size), 0};
#else
    struct stat informatii {};
    if (::stat(cale.c_str(), &informatii) != 0) return {};
    return {static_cast<std::uint64_t>(informatii.st_size), static_cast<std::uint64_t>(informatii.st_ino)};
#endif
}

}  // namespace

// A file not there yet gives zeros, so everything it holds once it appears counts as new.
UrmaritorJurnal::UrmaritorJurnal(std::filesystem::path cale) : cale_(std::move(cale)) {
    const StareFisier stare = Stare(cale_);
    pozitie_ = stare.marime;
    inod_ = stare.inod;
}

std::uint64_t UrmaritorJurnal::Citeste(const std::filesystem::path& cale, std::uint64_t de_la, std::uint64_t pana_la) {
    if (pana_la <= de_la) return 0;
    std::ifstream fisier(cale, std::ios::binary);
    if (!fisier) return 0;
    fisier.seekg(static_cast<std::streamoff>(de_la));
    std::string octeti(static_cast<std::size_t>(pana_la - de_la), '\0');
    fisier.read(octeti.data(), static_cast<std::streamsize>(octeti.size()));
    octeti.resize(static_cast<std::size_t>(fisier.gcount()));
    // With "ab" left in rest_ and "c\nde" read, the line "abc" is taken, "de" waits for its end
    // and 4 is returned.
    rest_ += octeti;
    std::size_t inceput = 0;
    for (std::size_t sfarsit; (sfarsit = rest_.find('\n', inceput)) != std::string::npos; inceput = sfarsit + 1) {
        std::string rand = rest_.substr(inceput, sfarsit - inceput);
        if (!rand.empty() && rand.back() == '\r') rand.pop_back();
        randuri_.push_back(std::move(rand));
    }
    rest_.erase(0, inceput);
    // The count really read, not the one asked for, so after a short read the next call goes on
    // from the right byte.
    return octeti.size();
}

void UrmaritorJurnal::CitesteCeAVenit() {
    const StareFisier stare = Stare(cale_);
    if (stare.inod != inod_ || stare.marime < pozitie_) {
        // Rotated: the rest of the old file now lies in ".1"; the new file is read from its start.
        std::filesystem::path veche = cale_;
        veche += ".1";
        const StareFisier stare_veche = Stare(veche);
        // The old file's tail goes first, so a line begun there is completed in rest_ in the order
        // written. The inode check passes over a ".1" that is some other file.
        if (inod_ != 0 && stare_veche.inod == inod_) Citeste(veche, pozitie_, stare_veche.marime);
        pozitie_ = 0;
        inod_ = stare.inod;
    }
    pozitie_ += Citeste(cale_, pozitie_, stare.marime);
}

std::vector<std::string> UrmaritorJurnal::RandurileNoi() {
    CitesteCeAVenit();
    std::vector<std::string> noi(randuri_.begin() + static_cast<std::ptrdiff_t>(date_ - primul_), randuri_.end());
    date_ = primul_ + randuri_.size();
    UitaCeNuMaiTrebuie();
    return noi;
}

bool UrmaritorJurnal::Gaseste(const std::string& text) {
    std::uint64_t i = std::max(cautare_, primul_);
    if (text == necautat_) i = std::max(i, cercetate_);
    for (const std::uint64_t capat = primul_ + randuri_.size(); i < capat; ++i) {
        if (randuri_[static_cast<std::size_t>(i - primul_)].find(text) == std::string::npos) continue;
        cautare_ = i + 1;
        necautat_.clear();
        UitaCeNuMaiTrebuie();
        return true;
    }
    necautat_ = text;
    cercetate_ = i;
    return false;
}

void UrmaritorJurnal::DeAiciInainte() {
    CitesteCeAVenit();
    // Only the search mark moves: lines skipped here are still handed out by RandurileNoi.
    cautare_ = primul_ + randuri_.size();
    necautat_.clear();
    UitaCeNuMaiTrebuie();
}

void UrmaritorJurnal::UitaCeNuMaiTrebuie() {
    // Stopping at date_ keeps primul_ from passing it, which RandurileNoi's subtraction relies on;
    // lines not yet handed out stay even beyond kRanduriPastrate.
    while (!randuri_.empty() && primul_ < date_ && (primul_ < cautare_ || randuri_.size() > kRanduriPastrate)) {
        randuri_.pop_front();
        ++primul_;
    }
}

}  // namespace program
