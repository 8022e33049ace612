#include "Afisare.hpp"

#include <string>

namespace program {

namespace {

// Every non-empty line of a text after the first starts with the indent, so a long alert text stays readable.
std::string Indentat(const std::string& text, const std::string& indent) {
    std::string rezultat;
    for (std::size_t i = 0; i < text.size(); ++i) {
        rezultat += text[i];
        if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] != '\n') rezultat += indent;
    }
    return rezultat;
}

std::string Cod(GSErrCode cod) { return std::to_string(cod); }

}  // namespace

void AfiseazaAlerta(std::ostream& iesire, const simulata::AlertaInregistrata& alerta) {
    iesire << "[alerta] \"" << alerta.titlu.InUtf8() << "\"\n";
    if (!alerta.mare.IsEmpty()) iesire << "    " << Indentat(alerta.mare.InUtf8(), "    ") << "\n";
    if (!alerta.mic.IsEmpty()) iesire << "    " << Indentat(alerta.mic.InUtf8(), "    ") << "\n";
    iesire << "    butoane:";
    for (std::size_t i = 0; i < alerta.butoane.size(); ++i) {
        if (!alerta.butoane[i].IsEmpty()) iesire << " " << i + 1 << " \"" << alerta.butoane[i].InUtf8() << "\"";
    }
    iesire << "; apasat " << alerta.raspuns;
    if (alerta.raspuns_nefolosit) iesire << " (raspunsul pregatit nu e un buton al alertei)";
    iesire << "\n";
}

void AfiseazaRandulSchimbat(std::ostream& iesire, const simulata::MeniuInregistrat& meniu, short rand) {
    iesire << "[meniu] randul " << rand << " din meniul \"" << meniu.titlu.InUtf8() << "\" arata acum \""
           << meniu.Afisat(rand).InUtf8() << "\"\n";
}

void AfiseazaMeniul(std::ostream& iesire, const simulata::MeniuInregistrat& meniu) {
    iesire << "[meniu] \"" << meniu.titlu.InUtf8() << "\":\n";
    for (std::size_t i = 0; i < meniu.randuri.size(); ++i) {
        iesire << "    " << i + 1 << ". " << simulata::TextAfisat(meniu.randuri[i]).InUtf8() << "\n";
    }
}

void AfiseazaPornirea(std::ostream& iesire, const simulata::PornireAddOn& pornire) {
    if (!pornire.nume.IsEmpty()) {
        iesire << "[gazda] add-on: " << pornire.nume.InUtf8();
        if (!pornire.descriere.IsEmpty()) iesire << " - " << pornire.descriere.InUtf8();
        iesire << "\n";
    }
    if (!pornire.eroare.empty()) {
        iesire << "[gazda] add-on-ul nu s-a incarcat: " << pornire.eroare << "\n";
        return;
    }
    iesire << "[gazda] CheckEnvironment: tipul " << static_cast<int>(pornire.tip);
    if (pornire.inregistrare) iesire << "; RegisterInterface: cod " << Cod(*pornire.inregistrare);
    if (pornire.initializare) iesire << "; Initialize: cod " << Cod(*pornire.initializare);
    iesire << "\n";
}

}  // namespace program
