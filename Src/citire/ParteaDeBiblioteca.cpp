#include "citire/ParteaDeBiblioteca.hpp"

#include "ApelMemorie.hpp"
#include "ApelParteBiblioteca.hpp"
#include "baza/Utf8DinUniString.hpp"

namespace citire {

std::optional<std::string> NumeleParteiDeBiblioteca(std::int32_t index) {
    if (index < 1) return std::nullopt;
    API_LibPart parte;
    parte.index = index;
    const GSErrCode cod = api::ParteaDeBiblioteca(&parte);
    api::ManerGazda locatie(parte.location);  // the part's file, not needed here
    if (cod != NoError) return std::nullopt;
    return comenzi::Utf8DinUniString(GS::UniString(parte.docu_UName));
}

}  // namespace citire
