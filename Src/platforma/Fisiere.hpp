#pragma once
// Whole-file reads and writes, existence tests, moves and deletes. Paths are UTF-16 texts with the
// Windows path rules; each backend turns them into its native form only at the system call. Nothing
// here throws or logs: failure is false, 0 or an empty text, and the caller decides what to report.
// All but the full path and the opening with the system's program go through the file system in use
// (SistemDeFisiere.hpp), which tests may replace.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "text/Text.hpp"

namespace platforma {

// Reads the whole file in chunks of 64 KiB. False, with `octeti` empty, when the file cannot be opened
// or a read fails part of the way: a caller never gets half a file.
bool CitesteFisier(const TextLat& cale, std::string& octeti);

// A file someone else put on the disk, as the add-on takes it: a regular file that is not itself a link (on
// Windows, no reparse point) and not over the size the caller allows; a device, a pipe or a link is NuEObisnuit.
enum class FisierObisnuit { Bun, Lipseste, NuEObisnuit, PreaMare, Esuat };

// Reads the whole of such a file, opened without waiting on it and without following a link. The read itself
// stops past `maxim` bytes (PreaMare), whatever size the file told. `octeti` holds the file only when Bun.
FisierObisnuit CitesteFisierObisnuit(const TextLat& cale, std::uint64_t maxim, std::string& octeti);

// The same judgement without opening the file, for one the host reads: what the path names, its last part not
// followed, and the size it tells.
FisierObisnuit VerificaFisierObisnuit(const TextLat& cale, std::uint64_t maxim);

// Writes the bytes to a temporary file in the same folder and renames it over `cale`: a reader sees
// the old content or the new one, never a part, and a failed write leaves the old file whole and no
// temporary file behind. 4 GiB or more fail, as on Windows, where one write call carries the count.
bool ScrieFisier(const TextLat& cale, std::string_view octeti);

bool StergeFisier(const TextLat& cale);

// Moves or renames a file; without `inlocuieste` an existing target makes it fail. No copy across
// volumes. On failure the system's last error is left as the move set it.
bool MutaFisier(const TextLat& sursa, const TextLat& tinta, bool inlocuieste);

// Creates one folder (its parent must exist); true also when something of that name already exists.
bool CreeazaDosar(const TextLat& cale);

bool Exista(const TextLat& cale);
bool EsteDosar(const TextLat& cale);
bool EsteFisier(const TextLat& cale);
std::uint64_t AflaMarimeaFisierului(const TextLat& cale);

// The absolute form of a path: the current folder applied, "." and ".." resolved as text; "" when the
// result would be longer than 1,022 characters.
TextLat AflaCaleaCompleta(const TextLat& cale);

// Where an existing path really leads: the absolute path with every link (symbolic link, junction) followed, as
// the system resolves it when the path is opened; "" when it does not exist or cannot be resolved.
TextLat AflaCaleaReala(const TextLat& cale);

// Asks the system to open a file or a web address with its default program; nothing goes through a shell.
bool DeschideCuSistemul(const TextLat& cale_sau_adresa);

// Opens the file for appending raw bytes, shared with other readers and writers; null on failure.
std::FILE* DeschideJurnalul(const TextLat& cale);

}  // namespace platforma
