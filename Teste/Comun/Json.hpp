#pragma once
// A JSON text the test expects well-formed (a reply, a request of its own), parsed; a parse error fails the test.
#include <string>

#include <rapidjson/document.h>

namespace teste {

rapidjson::Document Json(const std::string& text);

}  // namespace teste
