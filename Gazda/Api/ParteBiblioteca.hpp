#pragma once
// A loaded library part, read by its index.
#include <cstdint>

#include "Etaje.hpp"
#include "Tipuri.hpp"

struct API_LibPart {
    std::int32_t index = 0;
    char16_t docu_UName[API_UniLongNameLen] = {};
    GSHandle location = nullptr;  // the part's file, UTF-16; a host block the caller releases
};
