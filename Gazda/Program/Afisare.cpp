/*
 * Turns records of the simulated host into Romanian text lines, tagged [alerta], [dialog], [meniu]
 * or [gazda], on the stream the caller gives. The functions keep no state of their own, so what is
 * printed depends only on the record passed in. Dialogs take the longest path: AfiseazaDialogul is
 * called once for each moment, and the item texts, whether listed at opening, typed, pressed or
 * changed, pass through TextulElementului, where masking is decided. A new line that shows an
 * item's text has to go through it too.
 */
#include "Afisare.hpp"

#include <string>

namespace program {

namespace {

// Every non-empty line of a text after the first starts with the indent, so a long alert text stays readable.
std::string Indentat(const std::string& text, const std::string& indent) {
    // The indent goes in only when the newline is followed by something other than another newline
    // or the end of the text. With a four-blank indent, "a\n\nb\n" becomes "a\n\n    b\n", so
    // blank lines carry no trailing blanks.
    std::string rezultat;
    for (std::size_t i = 0; i < text.size(); ++i) {
        rezultat += text[i];
        if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] != '\n') rezultat += indent;
    }
    return rezultat;
}

std::string Cod(GSErrCode cod) { return std::to_string(cod); }

const char* NumeleFelului(FelElementDialog fel) {
    // There is no default case, and a value outside the enumeration falls through to the general
    // word "element" below.
    switch (fel) {
        case FelElementDialog::Buton: return "buton";
        case FelElementDialog::TextStatic: return "text";
        case FelElementDialog::CampText: return "camp";
        case FelElementDialog::CampParola: return "camp ascuns";
        case FelElementDialog::Browser: return "browser";
    }
    return "element";
}

// An item's text as the program may show it: a masked field only by its length.
std::string TextulElementului(const simulata::DialogInregistrat& dialog, short element, const GS::UniString& text) {
    // Mascat takes the item's number, counted from 1, not its index in the vectors.
    if (dialog.Mascat(element)) return "(" + std::to_string(text.GetLength()) + " caractere)";
    return "\"" + Indentat(text.InUtf8(), "      ") + "\"";
}

void AfiseazaElementul(std::ostream& iesire, const simulata::DialogInregistrat& dialog, std::size_t index,
                       const GS::UniString& text) {
    // Items are numbered from 1 and the vectors from 0, so index 0 is item 1. The index must be
    // valid for feluri as well as for the texts, since nothing checks it here.
    const auto element = static_cast<short>(index + 1);
    iesire << "    " << element << " " << NumeleFelului(dialog.feluri[index]) << " "
           << TextulElementului(dialog, element, text) << "\n";
}

void AfiseazaPasul(std::ostream& iesire, const simulata::DialogInregistrat& dialog) {
    // The step being shown is the last one recorded, so it has to be in pasi before this runs;
    // back() on an empty vector is undefined.
    const simulata::PasJucat& jucat = dialog.pasi.back();
    // The view before the step is the one left by the step before it, or the opening view for the
    // first. With three steps recorded it is pasi[1].dupa.
    const simulata::VedereDialog& inainte =
        dialog.pasi.size() > 1 ? dialog.pasi[dialog.pasi.size() - 2].dupa : dialog.la_deschidere;
    const simulata::PasDialog& pas = jucat.pas;
    iesire << "[dialog] utilizatorul ";
    switch (pas.fel) {
        case simulata::FelPasDialog::Scrie:
            iesire << "scrie in " << pas.element << " " << TextulElementului(dialog, pas.element, pas.text);
            break;
        case simulata::FelPasDialog::Apasa:
            iesire << "apasa " << pas.element;
            // The item number can come from a scenario and may name no item of this dialog. Such a
            // press prints only its number, and the vector is not read out of bounds.
            if (pas.element >= 1 && static_cast<std::size_t>(pas.element) <= inainte.texte.size()) {
                // The label is taken from the view before the press, because the press itself may
                // have changed it.
                const auto& text = inainte.texte[static_cast<std::size_t>(pas.element) - 1];
                iesire << " " << TextulElementului(dialog, pas.element, text);
            }
            break;
        case simulata::FelPasDialog::Inchide:
            iesire << "inchide fereastra" << (jucat.din_script ? "" : " (nimic pregatit pentru dialog)");
            break;
    }
    if (jucat.nefolosit) iesire << " (pasul pregatit nu se potriveste dialogului)";
    iesire << "\n";
    if (jucat.dupa.titlu != inainte.titlu) iesire << "    titlul \"" << jucat.dupa.titlu.InUtf8() << "\"\n";
    // Only items whose text differs from the view before are printed, up to the shorter of the two
    // lists, so both indexes stay in range.
    for (std::size_t i = 0; i < jucat.dupa.texte.size() && i < inainte.texte.size(); ++i) {
        if (jucat.dupa.texte[i] != inainte.texte[i]) AfiseazaElementul(iesire, dialog, i, jucat.dupa.texte[i]);
    }
}

}  // namespace

// The line is left open after the buttons so that AfiseazaAlerta can add the answer to it.
void AfiseazaTextulAlertei(std::ostream& iesire, const simulata::AlertaInregistrata& alerta) {
    iesire << "[alerta] \"" << alerta.titlu.InUtf8() << "\"\n";
    if (!alerta.mare.IsEmpty()) iesire << "    " << Indentat(alerta.mare.InUtf8(), "    ") << "\n";
    if (!alerta.mic.IsEmpty()) iesire << "    " << Indentat(alerta.mic.InUtf8(), "    ") << "\n";
    iesire << "    butoane:";
    for (std::size_t i = 0; i < alerta.butoane.size(); ++i) {
        // An empty button is skipped but keeps its place in the numbering: "Da", "" and "Nu" print
        // as 1 "Da" 3 "Nu", which are the numbers an answer uses.
        if (!alerta.butoane[i].IsEmpty()) iesire << " " << i + 1 << " \"" << alerta.butoane[i].InUtf8() << "\"";
    }
}

void AfiseazaAlerta(std::ostream& iesire, const simulata::AlertaInregistrata& alerta) {
    AfiseazaTextulAlertei(iesire, alerta);
    iesire << "; apasat " << alerta.raspuns;
    if (alerta.raspuns_nefolosit) iesire << " (raspunsul pregatit nu e un buton al alertei)";
    iesire << "\n";
}

void AfiseazaDialogul(std::ostream& iesire, const simulata::DialogInregistrat& dialog, simulata::MomentDialog moment) {
    switch (moment) {
        case simulata::MomentDialog::Deschis:
            iesire << "[dialog] \"" << dialog.la_deschidere.titlu.InUtf8() << "\" (" << dialog.nume << ")\n";
            for (std::size_t i = 0; i < dialog.la_deschidere.texte.size(); ++i) {
                AfiseazaElementul(iesire, dialog, i, dialog.la_deschidere.texte[i]);
            }
            break;
        case simulata::MomentDialog::Pas: AfiseazaPasul(iesire, dialog); break;
        case simulata::MomentDialog::Inchis:
            iesire << "[dialog] inchis: " << (dialog.acceptat ? "acceptat" : "renuntat") << "\n";
            break;
    }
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
    // After a load error there is no environment type or return code worth showing, so the output
    // ends here.
    if (!pornire.eroare.empty()) {
        iesire << "[gazda] add-on-ul nu s-a incarcat: " << pornire.eroare << "\n";
        return;
    }
    iesire << "[gazda] CheckEnvironment: tipul " << static_cast<int>(pornire.tip);
    // Each code is printed only when it holds a value, so a start that stopped early shows a
    // shorter line.
    if (pornire.inregistrare) iesire << "; RegisterInterface: cod " << Cod(*pornire.inregistrare);
    if (pornire.initializare) iesire << "; Initialize: cod " << Cod(*pornire.initializare);
    iesire << "\n";
}

}  // namespace program
