#include "Api/ApelFerestre.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Raspuns.hpp"
#include "citire/ComenziMarcaje.hpp"
#include "citire/Marcaje.hpp"

namespace citire {

std::string ComandaStergeMarcaje(const std::string&) {
    const auto sterse = static_cast<std::int32_t>(DepozitMarcaje().size());
    DepozitMarcaje().clear();
    api::StergeEvidentierea();  // also with no marks: whatever the host still shows goes
    legatura::ScrieInJurnal("marcaje sterse: " + std::to_string(sterse));
    return comenzi::Raspuns().Intreg("sterse", sterse).Gata();
}

}  // namespace citire
