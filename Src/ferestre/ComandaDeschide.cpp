#include "ApelLegaturi.hpp"
#include "citire/Marcaje.hpp"
#include "citire/Proiect.hpp"
#include "comenzi/Eroare.hpp"
#include "ferestre/Acord.hpp"
#include "ferestre/ComenziAcord.hpp"
#include "ferestre/Parametri.hpp"
#include "legatura/Jurnal.hpp"
#include "legatura/Protocol.hpp"
#include "modelare/Plan.hpp"
#include "platforma/Fisiere.hpp"

std::string ComandaDeschide(const std::string& parametri) {
    rapidjson::Document document;
    ferestre::ParseazaParametrii(parametri, document);
    const std::string cale = ferestre::CitesteParametrulCale(document);
    const std::string extensie = ferestre::ExtensiaFisierului(cale);
    if (extensie != "pln" && extensie != "pla") throw comenzi::Eroare("se deschid doar proiecte .pln sau .pla");
    if (!platforma::EsteFisier(platforma::Utf16DinUtf8(cale)))
        throw comenzi::Eroare("fisierul nu mai exista pe calculator");

    const std::string deschis = CitesteCaleaProiectului();
    if (!deschis.empty() && ferestre::AceeasiCale(deschis, cale))
        return ferestre::RaspunsCuSteag({{"proiect", CitesteNumeleProiectului()}, {"nota", "era deja deschis"}}, true,
                                        "deschis");

    // The host closes the open project without saving it: the user must know before saying yes.
    const std::string avertisment =
        CitesteNumeleProiectului().empty()
            ? std::string()
            : "ATENȚIE: proiectul deschis acum se închide FĂRĂ să fie salvat. Dacă ai lucrat în el, apăsă Renunță "
              "și salvează-l întâi.";
    if (!ferestre::CereAcordulOmului("Deschid proiectul?", "AI-ul cere să deschidă:\n" + cale + "\n\n" + avertisment,
                                     "Deschide")) {
        ScrieInJurnal("deschide: refuzat de om");
        return ferestre::RaspunsCuSteag({{"motiv", "omul a refuzat in Archicad"}}, false, "deschis");
    }

    const IO::Location fisier{GS::UniString::DinUtf8(cale)};
    API_FileOpenPars deschidere;
    deschidere.fileTypeID = extensie == "pln" ? APIFType_PlanFile : APIFType_ArchiveFile;
    deschidere.libGiven = true;
    deschidere.file = &fisier;
    const GSErrCode cod = api::DeschideFisierul(&deschidere);
    ScrieInJurnal("deschide: cod " + std::to_string(cod));

    // Even a refused open counts as a change: the marks and the plan belonged to the project that was open.
    AnuntaProiectulSchimbat();
    UitaMarcajele();
    OprestePlanul();
    if (cod != NoError)
        throw comenzi::Eroare("Archicad n-a deschis proiectul (cod " + std::to_string(cod) +
                              "); poate omul a renuntat la salvarea celui vechi");
    return ferestre::RaspunsCuSteag({{"proiect", CitesteNumeleProiectului()}}, true, "deschis");
}
