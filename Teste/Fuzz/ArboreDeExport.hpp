#pragma once
// A scratch tree in the fuzz home around the add-on's two export folders, remade at every input: in each export
// folder and in a folder outside them ("afara"), a file "f", a template "t.tpl" and a folder "d" with a file "f",
// each holding its own path (what an upload sends names the file it was read from); and the links a byte's bits
// pick (out of the export folders, to a file outside, between the two folders, to themselves). Every link leads
// inside the fuzz home. In a path text of the input, "$1", "$2" and "$a" stand for the three folders.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "Verifica.hpp"
#include "legatura/Transferuri.hpp"
#include "text/Text.hpp"

namespace fuzz {

// The path the system opens for a path text: on this system a backslash separates as a '/' does.
inline std::string Nativa(std::string cale) {
    for (char& c : cale)
        if (c == '\\') c = '/';
    return cale;
}

// Where the path really leads, its links followed; "" when it leads nowhere.
inline std::string Reala(const std::filesystem::path& cale) {
    char tampon[PATH_MAX];
    return ::realpath(cale.c_str(), tampon) == nullptr ? std::string() : std::string(tampon);
}

// True for a path strictly below the folder, both texts as given.
inline bool EsteSub(const std::string& cale, const std::string& dosar) {
    return !dosar.empty() && cale.size() > dosar.size() + 1 && cale.compare(0, dosar.size(), dosar) == 0 &&
           cale[dosar.size()] == '/';
}

// Each sign of `semne` in the text replaced by its path.
inline std::string Inlocuieste(std::string text, const std::vector<std::pair<std::string_view, std::string>>& semne) {
    for (const auto& [semn, cu] : semne)
        for (std::size_t la = text.find(semn); la != std::string::npos; la = text.find(semn, la + cu.size()))
            text.replace(la, semn.size(), cu);
    return text;
}

class ArboreDeExport {
public:
    // After the fuzz home is made (MediuDeFuzz).
    ArboreDeExport() {
        const std::vector<platforma::TextLat> dosare = legatura::DosareleDeExport();
        VERIFICA(dosare.size() == 2);
        dosar1 = Nativa(platforma::Utf8DinUtf16(dosare[0]));
        dosar2 = Nativa(platforma::Utf8DinUtf16(dosare[1]));
        casa = std::getenv("HOME");
        afara = casa / "afara";
        // The tree is emptied at every input: only ever inside the fuzz home.
        VERIFICA(EsteSub(dosar1.string(), casa.string()) && EsteSub(dosar2.string(), casa.string()));
    }

    // A fresh tree with the links the bits of `legaturi` pick.
    void Fa(std::uint8_t legaturi) const {
        for (const std::filesystem::path* dosar : {&dosar1, &dosar2, &afara}) {
            std::error_code ignorat;
            std::filesystem::remove_all(*dosar, ignorat);
            std::filesystem::create_directories(*dosar / "d");
            for (const std::filesystem::path& fisier : {*dosar / "f", *dosar / "t.tpl", *dosar / "d" / "f"})
                std::ofstream(fisier) << fisier.string();
        }
        const struct {
            const std::filesystem::path* in;
            const char* nume;
            const std::filesystem::path* spre;
            const char* rest;  // a step under `spre`, "" for none
        } kLegaturiArbore[] = {
            {&dosar1, "l0", &afara, ""},    {&dosar1, "l1", &afara, "f"},  {&dosar2, "l2", &dosar1, ""},
            {&dosar1, "l3", &dosar1, "d"},  {&dosar2, "l4", &afara, "d"},  {&dosar1, "d/l5", &afara, ""},
            {&dosar2, "l6", &dosar2, "f"},  {&dosar1, "d/l7", &dosar1, ""},
        };
        for (std::size_t i = 0; i < std::size(kLegaturiArbore); ++i) {
            if ((legaturi & (1u << i)) == 0) continue;
            const auto& l = kLegaturiArbore[i];
            std::error_code ignorat;
            std::filesystem::create_symlink(*l.rest ? *l.spre / l.rest : *l.spre, *l.in / l.nume, ignorat);
        }
    }

    std::string Inlocuieste(const std::string& text) const {
        return fuzz::Inlocuieste(text, {{"$1", dosar1.string()}, {"$2", dosar2.string()}, {"$a", afara.string()}});
    }

    // True for a path inside one of the export folders as the system resolves them.
    bool InDosareleDeExport(const std::string& reala) const {
        return EsteSub(reala, Reala(dosar1)) || EsteSub(reala, Reala(dosar2));
    }

    std::filesystem::path casa, dosar1, dosar2, afara;
};

}  // namespace fuzz
