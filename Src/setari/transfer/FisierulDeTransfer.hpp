#pragma once
// The transfer file: one JSON object ("kervo-transfer") carrying a floor plan's 2D drawing with the stories,
// pens, layers and fill and line-type definitions it uses, from one project to another. Here: its reader with
// its checks, the one-line description of a file read, and the summary of element counts. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <rapidjson/document.h>

#include "Api/Ferestre.hpp"
#include "json/ParseazaJson.hpp"

namespace setari {

// The largest transfer file read: 1 GiB.
inline constexpr std::uint64_t kMarimeMaximaTransfer = 1073741824u;

// Elements written or made, by the kind's name ("linie", "text" …), in byte order of the names.
using NumaratoareElemente = std::map<std::string, std::int32_t>;

// A transfer file as read: its text, held once, and the document of all of it but the entries of `elemente`, which
// are parsed one at a time as they are walked, so that a file near the bound costs about its own size in memory.
struct FisierDeTransfer {
    std::string text;
    rapidjson::Document document;  // `elemente` there as an empty list
    comenzi::ListaLasata elemente;
};

// "" when the file at `cale` (UTF-8) is a transfer file this add-on reads, `fisier` then holding it; else the
// Romanian text of what is wrong, the first check that fails: not a file, over 1 GiB (told before reading it, and
// held while reading), a link, device or pipe, unreadable, not JSON or not a transfer file, made by a newer add-on,
// without its elements. The whole file is checked as JSON here, the entries of `elemente` included. With
// `amprenta`, the SHA-256 of the bytes read is put there (64 hexadecimal digits).
std::string CitesteFisierulDeTransfer(const std::string& cale, FisierDeTransfer& fisier,
                                      std::string* amprenta = nullptr);

// Each entry of the file's `elemente`, in order, each parsed on its own and living while `f` runs.
void ParcurgeElementele(const FisierDeTransfer& fisier, const std::function<void(const rapidjson::Value&)>& f);

// "proiectul „…” din Archicad N (scris …): E etaje, …" of a file the reader accepted.
std::string DescrieFisierulDeTransfer(const FisierDeTransfer& fisier);

// The name without a short trailing extension: cut at its last dot when at most five bytes follow it.
std::string TaieExtensia(const std::string& nume);

// "3 arc, 120 linie" for the counts above 0, in order, the first ten and then "…"; "nimic" when none.
std::string RezumaNumaratoarea(const NumaratoareElemente& numaratoare);

// Makes the floor plan the current database while it lives, and the one that was current again when it ends,
// on every path; it switches nothing when the host does not say which one is current, or the plan already is.
class GardaPlanului {
public:
    GardaPlanului();
    ~GardaPlanului();
    GardaPlanului(const GardaPlanului&) = delete;
    GardaPlanului& operator=(const GardaPlanului&) = delete;

private:
    API_DatabaseInfo baza_;
    bool comutat_ = false;
};

// The transfer file of the open project's floor plan written to `cale` (UTF-8), replacing what is there through
// a temporary file beside it, so a failed write leaves an older file whole. "" with `rezumat` the counts'
// summary, else "nu pot scrie fișierul „…”".
std::string ScrieFisierulDeTransfer(const std::string& cale, std::string& rezumat);

// The read file built into the open project: "" with `rezultat` the one line of what was made, created, refused and
// missing; else the error, before anything changed.
std::string ConstruiesteDinTransfer(const FisierDeTransfer& fisier, std::string& rezultat);

}  // namespace setari
