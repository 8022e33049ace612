/*
 * Lists the project's layouts, builds file names that Windows accepts and saves the window in
 * front as PDF or PNG. Both kinds of save share one helper, which differs only in the file type
 * and in which options it passes on. The caller has to bring the wanted window to the front before
 * saving.
 */
#include "citire/Planse.hpp"

#include "Api/ApelExport.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/GasesteBazaDupaNume.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"

namespace citire {

namespace {

// Counted in UTF-16 units, before ".pdf" is added.
constexpr std::size_t kNumeMaxim = 120;

bool Interzis(char16_t c) {
    return c < 32 || c == u'<' || c == u'>' || c == u':' || c == u'"' || c == u'/' || c == u'\\' || c == u'|' ||
           c == u'?' || c == u'*';
}

// One of `pdf` and `imagine` is null; the other must fit `tip`.
GSErrCode Salveaza(const platforma::TextLat& cale, std::int32_t tip, const API_SavePars_Pdf* pdf,
                   const API_SavePars_Picture* imagine) {
    // Deleted first, so that a file from an earlier export is not taken for the result of this
    // save.
    platforma::StergeFisier(cale);
    IO::Location locatie{GS::UniString(cale)};
    API_FileSavePars fisier;
    fisier.fileTypeID = tip;
    // The host's record only points to the location, which must therefore live until the save
    // returns.
    fisier.file = &locatie;
    return api::Salveaza(&fisier, pdf, imagine, nullptr);
}

}  // namespace

platforma::TextLat PregatesteDosarulPlanselor() {
    const platforma::TextLat dosar =
        platforma::UnesteCai(platforma::AflaDosarSpecial(static_cast<int>(platforma::FelDosarSpecial::Temporar)),
                             u"KERVO-planse");
    platforma::CreeazaDosar(dosar);
    return dosar;
}

platforma::TextLat NumesteFisierulPlansei(const PlansaCitita& plansa) {
    GS::UniString sursa = plansa.titlu;
    // Without a title, reference "A.01" and name "Parter" give "A.01 Parter.pdf".
    if (sursa.IsEmpty()) sursa = plansa.ref + GS::UniString(u" ") + plansa.nume;
    platforma::TextLat nume = sursa.Unitati();
    // A title "Parter 1/50" becomes "Parter 1-50".
    for (char16_t& c : nume)
        if (Interzis(c)) c = u'-';
    while (!nume.empty() && (nume.back() == u' ' || nume.back() == u'.')) nume.pop_back();
    // Reached when the title, or the reference and name, held nothing but spaces and dots.
    if (nume.empty()) nume = u"plansa";
    // Tested after the trimming, because "CON." only becomes the device name "CON" there.
    if (platforma::EsteNumeDeDispozitiv(nume)) nume = u"_" + nume;
    // The cut never splits a surrogate pair: a character cut in half would make no valid name.
    if (nume.size() > kNumeMaxim) nume = platforma::TaieUtf16(nume, kNumeMaxim);
    return nume + u".pdf";
}

std::vector<PlansaCitita> ListeazaPlansele() {
    std::vector<PlansaCitita> plansele;
    modelare::ParcurgeBazele(APIWind_LayoutID, [&](const API_DatabaseInfo& info) {
        plansele.push_back({info.databaseUnId, info.databaseUnId.InText(), GS::UniString(info.ref),
                            GS::UniString(info.name), GS::UniString(info.title)});
        // False keeps the walk going, so that every layout is collected.
        return false;
    });
    return plansele;
}

GSErrCode SalveazaPdf(const platforma::TextLat& cale, const API_SavePars_Pdf& optiuni) {
    return Salveaza(cale, APIFType_PdfFile, &optiuni, nullptr);
}

GSErrCode SalveazaImaginea(const platforma::TextLat& cale, const API_SavePars_Picture& optiuni) {
    return Salveaza(cale, APIFType_PNGFile, nullptr, &optiuni);
}

void ScrieFisierExportat(comenzi::Raspuns& fisiere, const std::string& id, const platforma::TextLat& nume,
                         const platforma::TextLat& cale) {
    fisiere.Obiect([&](comenzi::Raspuns& f) {
        f.Text("id", id).Text("nume", platforma::Utf8DinUtf16(nume)).Text("cale", platforma::Utf8DinUtf16(cale));
    });
}

}  // namespace citire
