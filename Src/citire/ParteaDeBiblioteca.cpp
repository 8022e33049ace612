/*
 * Looks up a library part by its index and returns its name, giving the part's file location back
 * whether or not the lookup worked.
 */
#include "citire/ParteaDeBiblioteca.hpp"

#include "Api/ApelMemorie.hpp"
#include "Api/ApelBiblioteca.hpp"
#include "json/Utf8DinUniString.hpp"

namespace citire {

std::optional<std::string> NumeleParteiDeBiblioteca(std::int32_t index) {
    if (index < 1) return std::nullopt;
    API_LibPart parte;
    parte.index = index;
    // Null beforehand, so the test after the call can tell whether there is a location to give
    // back.
    parte.location = nullptr;
    const GSErrCode cod = api::CitesteObiectulBibliotecii(&parte);
    if (parte.location != nullptr) api::ElibereazaLocatia(parte.location);  // the part's file, not needed here
    if (cod != NoError) return std::nullopt;
    return comenzi::Utf8DinUniString(GS::UniString(parte.docu_UName));
}

}  // namespace citire
