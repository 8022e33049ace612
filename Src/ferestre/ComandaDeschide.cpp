/*
 * Opens a .pln or .pla project in the host once the user agrees. The path is checked first, a
 * project that is already open is answered without a question, and only a yes in the dialog
 * reaches the open call. State tied to the previous project is then dropped before the call's
 * result is judged. A refusal is a normal reply with "deschis" false, while bad input and a failed
 * open are thrown as comenzi::Eroare.
 */
#include "Api/ApelLegaturi.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Parametri.hpp"
#include "json/Raspuns.hpp"
#include "citire/Marcaje.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "ferestre/Acord.hpp"
#include "ferestre/CaleaFisierului.hpp"
#include "ferestre/ComenziAcord.hpp"
#include "model/PlanAprobat.hpp"
#include "platforma/Fisiere.hpp"

namespace ferestre {

std::string ComandaDeschide(const std::string& parametri) {
    const comenzi::Parametri citite(parametri, comenzi::Citire::Ingaduitoare);
    const std::string cale = ferestre::CitesteCalea(citite);
    const std::string extensie = ferestre::ExtensiaFisierului(cale);
    // The choice of file type further down relies on this check: once it has passed, anything that
    // is not "pln" is "pla".
    if (extensie != "pln" && extensie != "pla") throw comenzi::Eroare("se deschid doar proiecte .pln sau .pla");
    if (!platforma::EsteFisier(platforma::Utf16DinUtf8(cale)))
        throw comenzi::Eroare("fisierul nu mai exista pe calculator");

    const std::string deschis = fisiere::CitesteCaleaProiectului();
    // An open project without a path has nothing to compare, so it goes on to the question. On a
    // match, returning here keeps the host from closing the project and losing unsaved work.
    if (!deschis.empty() && ferestre::AceeasiCale(deschis, cale))
        return comenzi::Raspuns()
            .Bool("deschis", true)
            .Text("proiect", fisiere::CitesteNumeleProiectului())
            .Text("nota", "era deja deschis")
            .Gata();

    // The host closes the open project without saving it: the user must know before saying yes.
    const std::string avertisment =
        fisiere::CitesteNumeleProiectului().empty()
            ? std::string()
            : "ATENȚIE: proiectul deschis acum se închide FĂRĂ să fie salvat. Dacă ai lucrat în el, apăsă Renunță "
              "și salvează-l întâi.";
    if (!ferestre::CereAcordulOmului("Deschid proiectul?", "AI-ul cere să deschidă:\n" + cale + "\n\n" + avertisment,
                                     "Deschide")) {
        legatura::ScrieInJurnal("deschide: refuzat de om");
        return comenzi::Raspuns().Bool("deschis", false).Text("motiv", "omul a refuzat in Archicad").Gata();
    }

    const IO::Location fisier{GS::UniString::DinUtf8(cale)};
    API_FileOpenPars deschidere;
    deschidere.fileTypeID = extensie == "pln" ? APIFType_PlanFile : APIFType_ArchiveFile;
    deschidere.libGiven = true;
    // Only the address is stored, so fisier must stay alive until the open call returns.
    deschidere.file = &fisier;
    const GSErrCode cod = api::DeschideFisierul(&deschidere);
    legatura::ScrieInJurnal("deschide: cod " + std::to_string(cod));

    // Even a refused open counts as a change: the marks and the plan belonged to the project that was open.
    fisiere::AnuntaProiectulSchimbat();
    citire::UitaMarcajele();
    modelare::OprestePlanul();
    // Tested only after the cleanup above, so that the throw cannot skip it.
    if (cod != NoError)
        throw comenzi::Eroare("Archicad n-a deschis proiectul (cod " + std::to_string(cod) +
                              "); poate omul a renuntat la salvarea celui vechi");
    return comenzi::Raspuns().Bool("deschis", true).Text("proiect", fisiere::CitesteNumeleProiectului()).Gata();
}

}  // namespace ferestre
