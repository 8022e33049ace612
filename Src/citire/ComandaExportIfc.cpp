/*
 * Saves the open model as an IFC file in a temporary folder and replies with the file, its size
 * and the time taken. The translator is settled first, then the file name, then the save; its
 * outcome is logged before it is judged, so failures leave a trace as well. Any refusal is thrown
 * as an error, and those after the save first delete the file. The user is told only once the file
 * has passed all checks.
 */
#include "citire/ComandaExportIfc.hpp"

#include <optional>
#include <cstdint>
#include <string_view>

#include <rapidjson/document.h>

#include "citire/Planse.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "fisiere/SalveazaProiectul.hpp"
#include "fisiere/TaieExtensiaScurta.hpp"
#include "fisiere/TraducatoriiProiectului.hpp"
#include "json/Eroare.hpp"
#include "json/Parametri.hpp"
#include "json/ParseazaJson.hpp"
#include "json/Raspuns.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/Timp.hpp"
#include "setari/AlegeTraducatorul.hpp"
#include "setari/CiteazaText.hpp"
#include "text/Text.hpp"

namespace citire {

namespace {

constexpr std::uint64_t kIfcMaximPentruServiciu = 52428800;  // 50 MiB: what the service's folder takes
// Applies to the name before ".ifc" is added, so the full file name can be four characters longer.
constexpr std::size_t kNumeIfcMaxim = 100;

// The file's name without extension: `nume`, else the project's, else "Model"; the bytes a Windows name cannot
// hold become "_", the cut keeps whole characters, and a name Windows keeps for a device gets a "_" before it
// (the host would write to the device, not to a file).
std::string NumeleFisieruluiIfc(const std::string& nume) {
    // The extension goes first because the caller adds its own: "Casa.ifc" must not end as
    // "Casa.ifc.ifc".
    std::string rezultat = fisiere::TaieExtensiaScurta(nume);
    if (rezultat.empty()) rezultat = fisiere::TaieExtensiaScurta(fisiere::CitesteNumeleProiectului());
    if (rezultat.empty()) rezultat = "Model";
    // Works byte by byte on UTF-8, which is sound because the bytes of a multi-byte character are
    // all 0x80 or above and match none of these. "A/B: plan" becomes "A_B_ plan".
    for (char& c : rezultat)
        if (static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    // Comes before the cut, so the added "_" counts towards the length limit.
    if (platforma::EsteNumeDeDispozitiv(platforma::Utf16DinUtf8(rezultat))) rezultat = "_" + rezultat;
    return platforma::TaieUtf8(rezultat, kNumeIfcMaxim);
}

// Being noreturn, it ends the branch that calls it; the code after a refusal can rely on the
// condition not holding.
[[noreturn]] void Refuza(const std::string& text) { throw comenzi::Eroare(text); }

}  // namespace

std::string ComandaExportIfc(const std::string& parametri) {
    // Anything that is not a JSON object reads as an empty one.
    const comenzi::Parametri document = comenzi::Parametri::OriceText(parametri);
    const std::string dorit = document.Text("traducator").value_or("");

    const fisiere::TraducatoriiProiectului traducatori;
    const int ales = setari::AlegeTraducatorul(traducatori.Lista(), dorit, setari::PreferinteTraducator::Export);
    // A negative index means no match. The two messages differ because an empty list is solved in
    // the project, while a wrong name is solved by picking one from the list given. Past this
    // block the index is not negative, so the cast to size_t holds.
    if (ales < 0) {
        if (traducatori.Lista().empty())
            Refuza("proiectul n-are niciun traducător IFC (File > Interoperability > IFC > IFC Translators)");
        Refuza("nu găsesc traducătorul " + setari::CiteazaText(dorit) + "; are: " +
               setari::ListeazaTraducatorii(traducatori.Lista()));
    }
    const API_IFCTranslatorIdentifier& traducator = traducatori.Lista()[static_cast<std::size_t>(ales)];
    const std::string nume_traducator = traducator.name.InUtf8();

    const std::string nume = NumeleFisieruluiIfc(document.Text("nume").value_or("")) + ".ifc";
    const platforma::TextLat dosar = platforma::UnesteCai(
        platforma::AflaDosarSpecial(static_cast<int>(platforma::FelDosarSpecial::Temporar)), u"KERVO-ifc");
    platforma::CreeazaDosar(dosar);
    const platforma::TextLat cale = platforma::UnesteCai(dosar, platforma::Utf16DinUtf8(nume));
    // The folder is the same for each run and the name often is too. Without this, a file left by
    // an earlier export could be measured and delivered as the result of a save that failed.
    platforma::StergeFisier(cale);

    const std::uint64_t inceput = platforma::NumaraMilisecundele();
    const GSErrCode cod = fisiere::SalveazaCaIfc(cale, traducator, false);
    const std::uint64_t marime = platforma::AflaMarimeaFisierului(cale);
    const std::uint64_t milisecunde = platforma::NumaraMilisecundele() - inceput;
    legatura::ScrieInJurnal("export_ifc (dosar): " + platforma::Utf8DinUtf16(cale) + " (" + nume_traducator +
                            "), cod " + std::to_string(cod) + ", " + std::to_string(marime) + " octeti, " +
                            std::to_string(milisecunde) + " ms");

    // The host's code alone is not enough: a save that reports success but leaves zero bytes is
    // refused too.
    if (cod != NoError || marime == 0) {
        platforma::StergeFisier(cale);
        Refuza("Archicad n-a exportat IFC-ul (cod " + std::to_string(cod) + ")");
    }
    // Exactly 52428800 bytes still pass; one more is refused. This check also keeps the size
    // within the 32-bit integer written in the reply.
    if (marime > kIfcMaximPentruServiciu) {
        platforma::StergeFisier(cale);
        Refuza("IFC-ul are " + std::to_string(marime / 1048576) +
               " MB, peste cei 50 MB pe care îi primește dosarul. Exportul local (secțiunea export_ifc din setări) "
               "n-are limită");
    }
    legatura::AnuntaUtilizatorul("am exportat modelul ca IFC în dosarul Kervo-ai, la cerere");
    comenzi::Raspuns raspuns;
    raspuns.Text("traducator", nume_traducator)
        .Intreg("octeti", static_cast<std::int32_t>(marime))
        .Intreg("secunde", static_cast<std::int32_t>(milisecunde / 1000))
        .Lista("fisiere", [&](comenzi::Raspuns& fisiere) {
            ScrieFisierExportat(fisiere, "ifc", platforma::Utf16DinUtf8(nume), cale);
        });
    return raspuns.Texte("erori", {}).Gata();
}

}  // namespace citire
