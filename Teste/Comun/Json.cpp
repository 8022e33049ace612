/*
 * Parses text and reports a parse error as a non-fatal failure, so the caller still gets a
 * document.
 */
#include "Comun/Json.hpp"

#include <gtest/gtest.h>

namespace teste {

rapidjson::Document Json(const std::string& text) {
    rapidjson::Document document;
    if (document.Parse(text.c_str(), text.size()).HasParseError())
        ADD_FAILURE() << "nu e JSON (octetul " << document.GetErrorOffset() << "): " << text;
    return document;
}

}  // namespace teste
