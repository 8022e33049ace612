// Writing a transfer file, and building one into the open project, with the floor plan current throughout.
#include <ctime>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelFerestre.hpp"
#include "Resources/Identitate.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "json/Raspuns.hpp"
#include "json/ScriitorJson.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/Timp.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/transfer/AtributeTransfer.hpp"
#include "setari/transfer/DefinitiiTransfer.hpp"
#include "setari/transfer/ElementeTransfer.hpp"
#include "setari/transfer/FisierulDeTransfer.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// The host version the add-on is built for.
constexpr int kArchicadulAddOnului = 28;

// Up to ten names between Romanian quotes, in byte order.
std::string PrimeleNume(const std::map<std::string, std::int32_t>& nume) {
    std::string text;
    int numar = 0;
    for (const auto& [n, cate] : nume) {
        // The counter is compared before it grows, so ten names are appended and the eleventh ends
        // the loop; nothing in the text marks that more were left out.
        if (numar++ == 10) break;
        if (!text.empty()) text += ", ";
        text += CiteazaText(n);
    }
    return text;
}

// The text `scrie` writes with a reply's writer.
template <typename F>
std::string TextulScris(F&& scrie) {
    rapidjson::StringBuffer tampon;
    comenzi::ScriitorRaspuns scriitor(tampon);
    scrie(scriitor);
    // Copied with its explicit size into a string of its own, because the buffer ends with this
    // function.
    return std::string(tampon.GetString(), tampon.GetSize());  // json: the text just written, nothing read
}

}  // namespace

GardaPlanului::GardaPlanului() {
    // The database current now is kept in `baza_` for the destructor. When it cannot be read, or
    // is the floor plan already, `comutat_` stays false and the destructor leaves everything as it
    // is.
    if (api::BazaCurenta(&baza_) != NoError || baza_.typeID == APIWind_FloorPlanID) return;
    API_DatabaseInfo plan;
    plan.typeID = APIWind_FloorPlanID;
    // Only a switch the host accepted is marked for undoing.
    comutat_ = api::SchimbaBaza(&plan) == NoError;
}

GardaPlanului::~GardaPlanului() {
    if (comutat_) api::SchimbaBaza(&baza_);
}

std::string ScrieFisierulDeTransfer(const std::string& cale, std::string& rezumat) {
    // Declared first, so it is destroyed last: the earlier database returns only after the other
    // locals are gone, on the failed write's return too.
    const GardaPlanului plan;
    NumaratoareElemente numarate;
    const std::string definitii = TextulScris([](comenzi::Scriitor& s) { ScrieDefinitiile(s); });
    // Has to run before the document is put together: it fills `numarate`, which the "numarate"
    // member below and the final summary both read.
    std::string elemente = TextulScris([&](comenzi::Scriitor& s) { ScrieElementele(s, numarate); });
    comenzi::Raspuns document;
    document.Text("format", "kervo-transfer")
        .Intreg("versiune_format", 1)
        .Intreg("archicad", kArchicadulAddOnului)
        .Text("addon", kVersiuneAddOn)
        .Text("proiect", fisiere::CitesteNumeleProiectului())
        .Text("scris", platforma::FormateazaTimpul(static_cast<std::int64_t>(std::time(nullptr)), false))
        .Obiect("atribute", [](comenzi::Raspuns& a) { ScrieAtributele(a); })
        .Json("definitii", definitii)
        .Json("elemente", elemente)
        .Obiect("numarate", [&](comenzi::Raspuns& n) {
            for (const auto& [fel, numar] : numarate) n.Intreg(fel, numar);
        });
    elemente.clear();
    // On failure `rezumat` keeps what the caller had in it, since it is set only after the file is
    // written.
    if (!platforma::ScrieFisier(platforma::Utf16DinUtf8(cale), document.Gata()))
        return "nu pot scrie fișierul " + CiteazaCalea(cale);
    rezumat = RezumaNumaratoarea(numarate);
    return "";
}

std::string ConstruiesteDinTransfer(const FisierDeTransfer& fisier, std::string& rezultat) {
    const GardaPlanului plan;
    ContextDeImport context;
    RaportDeImport raport;
    // Attributes come first because the elements are translated through the `context` filled here.
    // An error returns before any element is made and leaves `rezultat` untouched.
    if (std::string eroare = ImportaAtributeleDinTransfer(fisier.document, context, raport); !eroare.empty())
        return eroare;
    ConstruiesteElementele(fisier, context, raport);
    // Layer states wait until the elements are built, so that the file's hidden or locked states
    // are not yet applied while elements are being placed.
    AplicaStarileStraturilor(fisier.document, context, raport);
    // This part is present even when nothing was made, reading "făcute: nimic"; the ones after it
    // appear only when their collection has entries. Counts of 3 for "arc" and 120 for "linie"
    // give "făcute: 3 arc, 120 linie".
    std::string text = "făcute: " + RezumaNumaratoarea(raport.facute);
    if (!context.create_din_fisier.empty()) text += "; create din fișier: " + RezumaNumaratoarea(context.create_din_fisier);
    if (!raport.refuzate.empty()) text += "; refuzate: " + RezumaNumaratoarea(raport.refuzate);
    if (!context.linii_lipsa.empty())
        text += "; tipuri de linie care lipsesc aici (puse ca linie plină): " + PrimeleNume(context.linii_lipsa);
    if (!context.hasuri_lipsa.empty())
        text += "; hașuri care lipsesc aici (puse ca hașură plină): " + PrimeleNume(context.hasuri_lipsa);
    for (const std::string& mesaj : raport.mesaje) text += "; " + mesaj;
    rezultat = std::move(text);
    return "";
}

}  // namespace setari
