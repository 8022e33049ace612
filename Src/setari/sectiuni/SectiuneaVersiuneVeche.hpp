#pragma once
// The section "versiune_veche": a copy of the open project saved for an older host (25, 26 or 27), as a
// project file or as an archive with the library parts it uses. Main thread (it asks the host).
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

namespace setari {

// What the checks settle: the copy's full path, the version it is for, and whether it is the archive.
struct CopieVeche {
    std::string tinta;
    std::int32_t versiune = 0;
    bool arhiva = false;
};

// The checks the propose and apply steps share: "" with the copy settled, or the refusal.
std::string StabilesteFisierulCopieiVechi(const rapidjson::Value& op, CopieVeche& copie);

}  // namespace setari
