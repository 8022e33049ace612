/*
 * Gets a folder from the host as a UTF-8 path and builds the add-on's folders beneath the
 * documents one. The three named functions differ only in the last folder name they hand to
 * PregatesteDosarulDinDocumente, which takes its base from DosarulSpecialAlGazdei.
 */
#include "fisiere/DosareleKervo.hpp"

#include "Api/ApelProiect.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"

namespace fisiere {

std::string DosarulSpecialAlGazdei(API_SpecFolderID fel) {
    IO::Location dosar;
    if (api::DosarSpecial(fel, &dosar) != NoError) return {};
    return dosar.cale.InUtf8();
}

std::string PregatesteDosarulDinDocumente(std::string_view dosar) {
    const std::string documente = DosarulSpecialAlGazdei(API_UserDocumentsFolderID);
    if (documente.empty()) return {};
    const std::string kervo = platforma::UnesteCaiUtf8(documente, "Kervo-ai");
    // The parent is made first, so the second call has a folder to create in.
    platforma::CreeazaDosar(platforma::Utf16DinUtf8(kervo));
    const std::string cale = platforma::UnesteCaiUtf8(kervo, dosar);
    platforma::CreeazaDosar(platforma::Utf16DinUtf8(cale));
    return cale;
}

std::string PregatesteDosarulPentruColaboratori() { return PregatesteDosarulDinDocumente("Pentru colaboratori"); }

std::string PregatesteDosarulSabloanelor() { return PregatesteDosarulDinDocumente("Sabloane"); }

std::string PregatesteDosarulVersiunilorVechi() { return PregatesteDosarulDinDocumente("Versiuni vechi"); }

}  // namespace fisiere
