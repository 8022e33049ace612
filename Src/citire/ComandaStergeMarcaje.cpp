#include "ApelFerestre.hpp"
#include "citire/ComenziMarcaje.hpp"
#include "citire/Marcaje.hpp"
#include "comenzi/ScrieCheie.hpp"
#include "legatura/Jurnal.hpp"

std::string ComandaStergeMarcaje() {
    const auto sterse = static_cast<std::int32_t>(DepozitMarcaje().size());
    DepozitMarcaje().clear();
    api::StergeEvidentierea();  // also with no marks: whatever the host still shows goes
    ScrieInJurnal("marcaje sterse: " + std::to_string(sterse));
    rapidjson::StringBuffer tampon;
    comenzi::ScriitorRaspuns scriitor(tampon);
    scriitor.StartObject();
    ScrieCheieIntreg(scriitor, "sterse", sterse);
    scriitor.EndObject();
    return tampon.GetString();
}
