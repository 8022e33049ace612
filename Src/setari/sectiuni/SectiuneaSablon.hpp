#pragma once
// The section "sablon": the templates the user has, and the open project saved as a template, after which the
// open project is that file. Main thread (it asks the host).
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace setari {

// The checks the propose and apply steps share: "" with `tinta`, the template's full path, or the refusal.
std::string StabilesteFisierulSablonului(const rapidjson::Value& op, std::string& tinta);

// The names of the templates (".tpl" in any case, files only) in `dosar`, one level, in the order the walk
// meets them, at most 100; none for an empty or unreadable folder.
std::vector<std::string> ListeazaSabloaneleDinDosar(const std::string& dosar);

}  // namespace setari
