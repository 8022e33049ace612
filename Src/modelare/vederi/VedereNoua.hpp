#pragma once
// The change type "vedere_noua": a new view in the View Map cloned from a view of the project, named, at a scale,
// in a folder, with named settings; on request the roofs of the stories below are first shown on its story. Only
// that roof change is a step Undo takes back; the View Map's changes are not.
#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Navigator.hpp"
#include "modelare/vederi/GasesteVederea.hpp"
#include "setari/vederi/SetarileVederii.hpp"

namespace modelare {

struct ParametriVedereNoua {
    CerereVedere vedere;       // the source view as `vedere` names it
    API_NavigatorItem sursa;   // and as it is found
    std::string nume;  // 1 to 120 bytes
    std::int32_t scara = 100;
    bool arata_acoperisurile = false;
    std::vector<std::string> dosar;
    setari::SetariCerute setari;  // the named view settings to put on the clone
};

// A roof to show on a story above its own: how many stories above.
struct AcoperisDeAratat {
    API_Guid guid;
    short etaje_sus = 0;
};

// Reads and checks what the operation says, `vedere` as it names the source view; "" or the first refusal. The view
// itself is looked for after (GasesteVederea).
std::string CitesteVedereaNoua(const rapidjson::Value& operatie, ParametriVedereNoua& parametri);

// Whether a view of the View Map has exactly this name.
bool ExistaInViewMap(const std::string& nume);

// The roofs of the stories below `etaj` that do not show on it yet.
std::vector<AcoperisDeAratat> AcoperisuriDeDedesubt(short etaj);

}  // namespace modelare
