#pragma once
// The test programs' surroundings: every test process gets a fresh home of its own (HOME, the XDG
// folders and TMPDIR point into it) and the UTC time zone, so no test touches the real user's files and
// local times read the same on every machine.
#include <filesystem>

namespace teste {

// The process's private home folder.
const std::filesystem::path& DosarulDeTest();

// A new empty folder under it, for one test.
std::filesystem::path DosarNou(const char* nume);

// The Windows test programs run under wine, whose system functions differ from Windows' in a few known
// places; the tests that meet one say so where they ask this.
bool SubWine();

}  // namespace teste
