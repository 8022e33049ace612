/*
 * Exports the floor plan of one story as a PDF and, when the extent of its building can be found,
 * as a PNG zoomed to that extent. The work needs the floor plan window and the asked story to be
 * current, so both are switched and then put back. `cod` carries the first failure of the main
 * steps and holds back the ones after it, while the restoring calls run regardless. A failure is
 * thrown only after they have run; a missing picture merely shortens the file list.
 */
#include <cstdio>
#include <vector>

#include "Api/ApelExport.hpp"
#include "Api/ApelFerestre.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Parametri.hpp"
#include "json/Utf8DinUniString.hpp"
#include "citire/ComenziPlanse.hpp"
#include "citire/CutiiCladire.hpp"
#include "model/Etaje.hpp"
#include "json/NumarDeEtaj.hpp"
#include "citire/Planse.hpp"
#include "model/SchimbaEtajulCurent.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"

namespace citire {

namespace {

constexpr char kDaEtajul[] = "da `etaj` (indexul etajului, ca in rezumat)";

// The asked story's name and the current story, read from the host's story settings.
struct EtajeCitite {
    short curent = 0;
    GS::UniString nume;
};

// A refused read is an error; a number no story has is one as well.
EtajeCitite CitesteEtajulCerut(const NumarDeEtaj& cerut) {
    std::vector<Etaj> etaje;
    EtajeCitite citite;
    CitesteEtajele(etaje, &citite.curent);
    // `CitesteEtajele` is not asked for a code here; an empty list stands for the failed read.
    if (etaje.empty()) throw comenzi::Eroare("nu pot citi etajele proiectului");
    for (const Etaj& etaj : etaje) {
        // An empty `cerut.index` equals no story and ends in the throw below, so the caller may
        // dereference it once this function has returned.
        if (cerut.index != etaj.index) continue;
        citite.nume = etaj.nume;
        return citite;
    }
    throw comenzi::Eroare("etajul " + cerut.text + " nu exista (etajele: " + std::to_string(etaje.front().index) +
                          ".." + std::to_string(etaje.back().index) + ")");
}

}  // namespace

std::string ComandaPlanEtaj(const std::string& parametri) {
    NumarDeEtaj cerut;
    // A parsing error is swallowed so that malformed parameters and a missing `etaj` give the same
    // message.
    try {
        cerut = CitesteNumarDeEtaj(comenzi::Parametri(parametri, comenzi::Citire::Ingaduitoare).Membru("etaj"));
    } catch (const comenzi::Eroare&) {
    }
    if (!cerut.dat) throw comenzi::Eroare(kDaEtajul);
    const EtajeCitite etaje = CitesteEtajulCerut(cerut);
    const short etaj = *cerut.index;

    API_WindowInfo fereastra;
    // Must be read before the switch to the floor plan, or there would be no window to return to.
    const bool are_fereastra = api::FereastraCurenta(&fereastra) == NoError;
    API_WindowInfo plan;
    plan.typeID = APIWind_FloorPlanID;
    GSErrCode cod = api::SchimbaFereastra(&plan);
    if (cod == NoError && etaj != etaje.curent) cod = modelare::SchimbaEtajulCurent(etaj);
    if (cod == NoError) cod = api::Zoom(nullptr);

    const std::string id = "etaj:" + std::to_string(etaj);
    const GS::UniString titlu = GS::UniString(u"Plan ") +
                                (etaje.nume.IsEmpty() ? GS::UniString::DinUtf8("etaj " + std::to_string(etaj)) : etaje.nume);
    PlansaCitita fals;
    fals.titlu = titlu;
    const platforma::TextLat nume_pdf = NumesteFisierulPlansei(fals);
    // Cuts four characters, the length of ".pdf", so the name has to end in such an extension:
    // "X.pdf" becomes "X (cladirea).png".
    const platforma::TextLat nume_png = nume_pdf.substr(0, nume_pdf.size() - 4) + u" (cladirea).png";
    const platforma::TextLat dosar = PregatesteDosarulPlanselor();
    const platforma::TextLat cale_pdf = platforma::UnesteCai(dosar, nume_pdf);
    const platforma::TextLat cale_png = platforma::UnesteCai(dosar, nume_png);

    if (cod == NoError) cod = SalveazaPdf(cale_pdf, API_SavePars_Pdf{10, 10, 10, 10, 2500, 1700});
    // Removes a picture left by an earlier export, which the existence test further down would
    // otherwise take for a new one.
    platforma::StergeFisier(cale_png);
    if (cod == NoError) {
        API_Box cutie;
        std::int32_t razlete = 0;
        if (AflaCutiaEtajului(etaj, cutie, razlete)) {
            // The picture has its own code, so that its failure does not spoil the PDF already
            // saved in `cod`.
            GSErrCode cod_imagine = api::Zoom(&cutie);
            if (cod_imagine == NoError)
                cod_imagine = SalveazaImaginea(cale_png, API_SavePars_Picture{APIColorDepth_TC24, false, true, true, false});
            char linie[200];
            std::snprintf(linie, sizeof linie,
                          "planse: cladirea etajului %d (%.1f; %.1f)-(%.1f; %.1f) m, %d razlete scoase, imaginea: cod %d",
                          etaj, cutie.xMin, cutie.yMin, cutie.xMax, cutie.yMax, razlete, cod_imagine);
            legatura::ScrieInJurnal(linie);
        }
    }
    const bool cu_imagine = cod == NoError && platforma::Exista(cale_png);
    // Put back on failure too, since the switch may have happened before a later step failed.
    if (etaj != etaje.curent) modelare::SchimbaEtajulCurent(etaje.curent);
    if (are_fereastra) api::SchimbaFereastra(&fereastra);
    if (cod != NoError || !platforma::Exista(cale_pdf)) {
        // No picture is left behind when the call reports an error.
        platforma::StergeFisier(cale_png);
        throw comenzi::Eroare("planul etajului nu s-a putut salva ca PDF (cod " + std::to_string(cod) + ").");
    }
    legatura::ScrieInJurnal("planse: planul etajului " + std::to_string(etaj) + " exportat");
    legatura::AnuntaUtilizatorul("am luat " + comenzi::Utf8DinUniString(titlu) + " ca PDF în dosarul Kervo-ai, la cerere");
    comenzi::Raspuns raspuns;
    raspuns.Bool("exportat", true).Lista("fisiere", [&](comenzi::Raspuns& fisiere) {
        ScrieFisierExportat(fisiere, id, nume_pdf, cale_pdf);
        // For story 2 the ids are "etaj:2" for the PDF and "etaj:2:cladirea" for the picture.
        if (cu_imagine) ScrieFisierExportat(fisiere, id + ":cladirea", nume_png, cale_png);
    });
    return raspuns.Texte("erori", {}).Gata();
}

}  // namespace citire
