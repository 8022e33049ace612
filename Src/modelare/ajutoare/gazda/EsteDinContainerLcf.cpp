#include "modelare/ajutoare/gazda/EsteDinContainerLcf.hpp"

#include <string>

#include "Api/ApelBiblioteca.hpp"
#include "Api/Biblioteca.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"

namespace modelare {

namespace {

// The part's file location, given back to the host whatever happens.
struct LocatiaPiesei {
    IO::Location* locatie = nullptr;
    LocatiaPiesei() = default;
    LocatiaPiesei(const LocatiaPiesei&) = delete;
    LocatiaPiesei& operator=(const LocatiaPiesei&) = delete;
    ~LocatiaPiesei() {
        if (locatie != nullptr) api::ElibereazaLocatia(locatie);
    }
};

}  // namespace

bool EsteDinContainerLcf(const API_Element& obiect) {
    if (obiect.object.libInd < 1) return false;
    API_LibPart piesa{};
    piesa.index = obiect.object.libInd;
    LocatiaPiesei locatie;
    const GSErrCode cod = api::CitesteObiectulBibliotecii(&piesa);
    locatie.locatie = piesa.location;
    // The host gives the location's path, and may refuse: a part whose path is not known is not in a container.
    GS::UniString cale_gazdei;
    if (cod != NoError || locatie.locatie == nullptr || api::CaleaLocatiei(locatie.locatie, &cale_gazdei) != NoError ||
        cale_gazdei.IsEmpty())
        return false;
    // Byte by byte, ASCII letters only: the other bytes of a UTF-8 path stay as they are.
    const std::string cale = ScrieCuLitereMici(comenzi::Utf8DinUniString(cale_gazdei));
    return cale.find(".lcf") != std::string::npos;
}

}  // namespace modelare
