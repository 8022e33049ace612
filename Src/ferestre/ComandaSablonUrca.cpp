/*
 * Prepares the upload of an Archicad template without sending anything itself. The path,
 * extension, size and visible name are checked in turn, and a failed check throws comenzi::Eroare
 * before any dialog appears. After a yes, the reply carries the path, file name and size that the
 * upload needs.
 */
#include "ferestre/Acord.hpp"
#include "ferestre/ComenziAcord.hpp"
#include "fisiere/Sabloane.hpp"
#include "json/Eroare.hpp"
#include "json/NumeVazut.hpp"
#include "json/Parametri.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"

namespace ferestre {

// Checks the file and asks the user; the connection thread uploads it afterwards, only on a yes.
std::string ComandaSablonUrca(const std::string& parametri) {
    const comenzi::Parametri citite(parametri, comenzi::Citire::Ingaduitoare);
    const std::string cale = citite.Text("cale").value_or("");
    const platforma::TextLat lata = platforma::Utf16DinUtf8(cale);
    if (cale.empty() || !platforma::EsteFisier(lata)) throw comenzi::Eroare("fisierul nu mai exista pe calculator");
    if (platforma::AflaExtensia(lata) != u"tpl")
        throw comenzi::Eroare("sablonul Archicad e un fisier .tpl (File > Save As > Archicad Template)");
    // Measured once and reused for the limit, the dialog, the log and the reply; a later change to
    // the file does not show in any of them.
    const std::uint64_t marime = platforma::AflaMarimeaFisierului(lata);
    const std::string nume_fisier = platforma::Utf8DinUtf16(platforma::AflaNumeleFisierului(lata));
    // A file exactly at the limit passes.
    if (marime > fisiere::kSablonulCelMaiMare)
        throw comenzi::Eroare(nume_fisier + " are " + fisiere::FormateazaMarimeaMB(marime) +
                              "; un sablon poate avea cel mult 90 MB (fara biblioteci incorporate)");
    // A missing name becomes an empty one and still goes through the check below, whose non-empty
    // result is the message to throw.
    const std::string nume = citite.Text("nume").value_or("");
    // The name stands in the dialog and in the user's account: it must read as it is.
    if (std::string refuz = comenzi::VerificaNumeleVazut("nume", nume); !refuz.empty()) throw comenzi::Eroare(refuz);

    const bool permis = ferestre::CereAcordulOmului(
        "Trimit șablonul în contul tău Kervo-ai?",
        "AI-ul cere să trimită fișierul:\n" + cale + " (" + fisiere::FormateazaMarimeaMB(marime) +
            ")\n\nÎl leagă de șablonul tău personal „" + nume +
            "”: proiectele noi pot porni din el. Fișierul se păstrează cifrat în contul tău, ca documentele din "
            "dosare.",
        "Trimite");
    legatura::ScrieInJurnal(std::string("sablon_urca: ") + (permis ? "permis" : "refuzat de om") + ", " +
                            std::to_string(marime) + " octeti");
    // The two answers use different keys: a refusal gives "trimis" as false, a yes gives
    // "de_trimis" as true. Code reading the reply must know both.
    if (!permis) return fisiere::ScrieRaspunsulSablonului("trimis", false, {{"motiv", "omul a refuzat in Archicad"}}, 0);
    return fisiere::ScrieRaspunsulSablonului("de_trimis", true, {{"cale", cale}, {"nume_fisier", nume_fisier}}, marime);
}

}  // namespace ferestre
