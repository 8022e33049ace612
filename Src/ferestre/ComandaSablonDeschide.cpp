#include "Api/ApelLegaturi.hpp"
#include "citire/Marcaje.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "ferestre/Acord.hpp"
#include "ferestre/ComenziAcord.hpp"
#include "fisiere/Sabloane.hpp"
#include "json/Eroare.hpp"
#include "json/Parametri.hpp"
#include "jurnal/Jurnal.hpp"
#include "model/PlanAprobat.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"

namespace ferestre {

namespace {

// The downloaded copy is taken only from the connection's own folder of templates under the temporary
// folder: the relay's parameters name a file this command moves and deletes.
bool EsteInDosarulSabloanelor(const platforma::TextLat& cale) {
    const platforma::TextLat temporar =
        platforma::AflaDosarSpecial(static_cast<int>(platforma::FelDosarSpecial::Temporar));
    if (temporar.empty()) return false;
    const platforma::TextLat dosar = platforma::TransformaInLitereMici(platforma::UnesteCai(temporar, u"KERVO-sabloane"));
    const platforma::TextLat parinte = platforma::TransformaInLitereMici(platforma::AflaDosarulParinte(cale));
    return parinte == dosar;
}

}  // namespace

// Moves the template downloaded by the connection thread into Documents\Kervo-ai\Proiecte noi under a new
// project's name, asks the user, and opens it.
std::string ComandaSablonDeschide(const std::string& parametri) {
    const comenzi::Parametri citite(parametri, comenzi::Citire::Ingaduitoare);
    const platforma::TextLat temp = platforma::Utf16DinUtf8(citite.Text("temp").value_or(""));
    const platforma::TextLat sablon = fisiere::NumeleSablonului(platforma::Utf16DinUtf8(citite.Text("nume").value_or("")));
    if (temp.empty() || !EsteInDosarulSabloanelor(temp) || !platforma::EsteFisier(temp))
        throw comenzi::Eroare("sablonul descarcat lipseste");
    const std::string nume_sablon = platforma::Utf8DinUtf16(sablon);

    const platforma::TextLat dosar = fisiere::PregatesteDosarulProiectelorNoi();
    if (dosar.empty()) {
        platforma::StergeFisier(temp);
        throw comenzi::Eroare("nu pot face dosarul Documente/Kervo-ai/Proiecte noi");
    }
    const platforma::TextLat tinta = fisiere::NumeleProiectuluiNou(dosar, sablon);
    if (!platforma::MutaFisier(temp, tinta, false)) {
        platforma::StergeFisier(temp);
        throw comenzi::Eroare("nu pot pune proiectul nou in " + platforma::Utf8DinUtf16(dosar));
    }

    // The host closes the open project without saving it: the user must know before saying yes.
    std::string detalii = "AI-ul cere să deschidă un proiect NOU făcut din șablonul " + nume_sablon + ":\n" +
                          platforma::Utf8DinUtf16(tinta) + "\n\nSalvează-l apoi cu numele proiectului (File > Save As).\n";
    if (!fisiere::CitesteNumeleProiectului().empty())
        detalii += "ATENȚIE: proiectul deschis acum se închide FĂRĂ să fie salvat. Dacă ai lucrat în el, apăsă "
                   "Renunță și salvează-l întâi.";
    if (!ferestre::CereAcordulOmului("Pornesc un proiect nou din șablonul tău?", detalii, "Deschide")) {
        legatura::ScrieInJurnal("sablon_deschide: refuzat de om");
        platforma::StergeFisier(tinta);
        return fisiere::ScrieRaspunsulSablonului(
            "deschis", false, {{"motiv", "omul a refuzat in Archicad"}, {"fisier", nume_sablon}}, 0);
    }

    const IO::Location fisier{GS::UniString(tinta)};
    API_FileOpenPars deschidere;
    deschidere.fileTypeID = APIFType_PlanFile;
    deschidere.libGiven = true;
    deschidere.file = &fisier;
    const GSErrCode cod = api::DeschideFisierul(&deschidere);
    legatura::ScrieInJurnal("sablon_deschide: cod " + std::to_string(cod));

    // Even a refused open counts as a change: the marks and the plan belonged to the project that was open.
    fisiere::AnuntaProiectulSchimbat();
    citire::UitaMarcajele();
    modelare::OprestePlanul();
    if (cod != NoError)
        throw comenzi::Eroare("Archicad n-a deschis sablonul (cod " + std::to_string(cod) +
                              "); poate omul a renuntat la salvarea proiectului vechi, sau sablonul e dintr-un "
                              "Archicad mai nou");
    return fisiere::ScrieRaspunsulSablonului(
        "deschis", true,
        {{"proiect", fisiere::CitesteNumeleProiectului()},
         {"fisier", nume_sablon},
         {"proiect_nou", platforma::Utf8DinUtf16(platforma::AflaNumeleFisierului(tinta))}},
        0);
}

}  // namespace ferestre
