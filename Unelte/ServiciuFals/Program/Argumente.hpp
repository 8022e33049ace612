#pragma once
// The program's command line: the options, each checked on its own and with the others.
#include <string>

#include "ServiciuFals/ServiciuFals.hpp"

namespace serviciu_fals {

struct Argumente {
    int port = 0;
    bool https = false;
    std::string ca_iesire;
    std::string cheie = kCheieImplicita;
    std::string comenzi;
    std::string primite;  // --primite: the folder that keeps a copy of every file uploaded
    std::string sablon;   // --sablon: the template file served to "sablon_deschide"
    bool ramai = false;
    bool ajutor = false;  // --ajutor: the help text and nothing else
    // An update offer in every greeting's answer: the new add-on file, its version, the private key (PEM)
    // that signs the offer and the host major version it is signed for.
    std::string actualizare;
    std::string versiune_noua;
    std::string semnatar;
    int archicad = 28;
};

// False with `eroare` naming what is wrong: the option unknown, the value missing or bad, the options that do
// not go together. --ajutor wins over whatever follows it.
bool CitesteArgumentele(int argc, const char* const* argv, Argumente& argumente, std::string& eroare);

}  // namespace serviciu_fals
