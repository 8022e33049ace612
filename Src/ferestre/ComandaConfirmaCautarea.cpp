/*
 * Gets the user's consent before project files are looked for, with one of two questions: about
 * the folder named in the parameters, or about the usual places when none is named. Both branches
 * log the outcome and end in the same reply, whose "permis" member holds the answer. No search
 * runs here.
 */
#include "jurnal/Jurnal.hpp"
#include "json/Parametri.hpp"
#include "json/Raspuns.hpp"
#include "ferestre/Acord.hpp"
#include "ferestre/ComenziAcord.hpp"

namespace ferestre {

std::string ComandaConfirmaCautarea(const std::string& parametri) {
    const comenzi::Parametri citite(parametri, comenzi::Citire::Ingaduitoare);
    const std::string dosar = citite.Text("dosar").value_or("");
    bool permis = false;
    // A missing "dosar" and an empty one both lead to the wider question; the reply does not say
    // which question was asked.
    if (!dosar.empty()) {
        permis = ferestre::CereAcordulOmului(
            "AI-ul vrea să caute proiecte într-un dosar anume",
            "Caută proiecte Archicad (.pln, .pla, .mod; șabloane .tpl doar când le cere AI-ul) în:\n" + dosar +
                "\n(și în subdosarele lui). AI-ul vede numele fișierelor și dosarele în care stau; nu vede "
                "conținutul lor.",
            "Permite");
        // The log line keeps the answer but leaves out the folder's path.
        legatura::ScrieInJurnal(std::string("cautarea intr-un dosar anume: ") + (permis ? "permisa" : "refuzata"));
    } else {
        permis = ferestre::CereAcordulOmului(
            "AI-ul vrea să vadă proiectele de pe acest calculator",
            "Caută proiecte Archicad (.pln, .pla, .mod; șabloane .tpl doar când le cere AI-ul) în dosarul proiectului deschis, pe Desktop, în "
            "Documente, Descărcări și OneDrive. AI-ul vede numele fișierelor și dosarele în care stau; nu vede "
            "conținutul lor.\n\nPermisiunea ține până închizi Archicad.",
            "Permite");
        legatura::ScrieInJurnal(std::string("cautarea proiectelor: ") + (permis ? "permisa" : "refuzata"));
    }
    return comenzi::Raspuns().Bool("permis", permis).Gata();
}

}  // namespace ferestre
