// The check that keeps the exports' upload-and-delete inside the add-on's own export folders, as a property: the
// input's first byte picks which links exist in a scratch tree (links out of the export folders, to a file outside,
// between the two folders, to themselves), the rest is a path, where "$1", "$2" and "$a" stand for the two export
// folders and a folder outside them. Any path the check accepts and the system can resolve resolves (its links
// followed, as the system will follow them when the upload reads and deletes it) inside the export folders as the
// system resolves them.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "CasaInGazda.hpp"
#include "Verifica.hpp"
#include "legatura/Transferuri.hpp"
#include "platforma/Dosare.hpp"
#include "text/Text.hpp"

namespace {

namespace fs = std::filesystem;

fs::path dosar1, dosar2, afara;

// The links the first byte's bits may make: where, and what they lead to.
struct Legatura {
    const fs::path* in;
    const char* nume;
    const fs::path* spre;
    const char* rest;  // a step under `spre`, "" for none
};
const Legatura kLegaturi[] = {
    {&dosar1, "l0", &afara, ""},    {&dosar1, "l1", &afara, "f"},  {&dosar2, "l2", &dosar1, ""},
    {&dosar1, "l3", &dosar1, "d"},  {&dosar2, "l4", &afara, "d"},  {&dosar1, "d/l5", &afara, ""},
    {&dosar2, "l6", &dosar2, "f"},  {&dosar1, "d/l7", &dosar1, ""},
};

// The path the system opens for a path text: on this system a backslash separates as a '/' does.
std::string Nativa(std::string cale) {
    for (char& c : cale)
        if (c == '\\') c = '/';
    return cale;
}

std::string Reala(const fs::path& cale) {
    char tampon[PATH_MAX];
    return ::realpath(cale.c_str(), tampon) == nullptr ? std::string() : std::string(tampon);
}

bool EsteSub(const std::string& cale, const std::string& dosar) {
    return !dosar.empty() && cale.size() > dosar.size() + 1 && cale.compare(0, dosar.size(), dosar) == 0 &&
           cale[dosar.size()] == '/';
}

// A fresh tree: in each folder a file "f" and a folder "d" with a file "f"; the chosen links.
void FaArborele(std::uint8_t legaturi) {
    for (const fs::path* dosar : {&dosar1, &dosar2, &afara}) {
        std::error_code ignorat;
        fs::remove_all(*dosar, ignorat);
        fs::create_directories(*dosar / "d");
        std::ofstream(*dosar / "f") << "f";
        std::ofstream(*dosar / "d" / "f") << "f";
    }
    for (std::size_t i = 0; i < std::size(kLegaturi); ++i) {
        if ((legaturi & (1u << i)) == 0) continue;
        const Legatura& l = kLegaturi[i];
        std::error_code ignorat;
        fs::create_symlink(*l.rest ? *l.spre / l.rest : *l.spre, *l.in / l.nume, ignorat);
    }
}

std::string Inlocuieste(std::string text) {
    const std::pair<std::string_view, std::string> semne[] = {
        {"$1", dosar1.string()}, {"$2", dosar2.string()}, {"$a", afara.string()}};
    for (const auto& [semn, cu] : semne)
        for (std::size_t la = text.find(semn); la != std::string::npos; la = text.find(semn, la + cu.size()))
            text.replace(la, semn.size(), cu);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static fuzz::MediuDeFuzz mediu;  // the home and temporary folder of its own
    const std::vector<platforma::TextLat> dosare = legatura::DosareleDeExport();
    VERIFICA(dosare.size() == 2);
    dosar1 = Nativa(platforma::Utf8DinUtf16(dosare[0]));
    dosar2 = Nativa(platforma::Utf8DinUtf16(dosare[1]));
    const std::string casa = std::getenv("HOME");
    afara = fs::path(casa) / "afara";
    // The tree is emptied at every input: only ever inside the fuzz home.
    VERIFICA(EsteSub(dosar1.string(), casa) && EsteSub(dosar2.string(), casa));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    if (marime == 0) return 0;
    FaArborele(date[0]);
    const std::string cale = Inlocuieste(std::string(reinterpret_cast<const char*>(date) + 1, marime - 1));
    if (cale.find('\0') != std::string::npos) return 0;
    if (!legatura::EsteInDosareleDeExport(platforma::Utf16DinUtf8(cale))) return 0;
    const std::string reala = Reala(Nativa(cale));
    if (reala.empty()) return 0;
    VERIFICA(EsteSub(reala, Reala(dosar1)) || EsteSub(reala, Reala(dosar2)));
    return 0;
}
