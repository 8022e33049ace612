#pragma once
#include <cstdint>

#include "Api/Tipuri.hpp"

// The identifier pair of an add-on (developer, local), as its MDID resource gives it.
struct API_ModulID {
    std::uint32_t developerID = 0;
    std::uint32_t localID = 0;
};

// A service an add-on registered; the host calls it with the caller's parameters (may be null).
using APIModulCommandProc = GSErrCode(GSHandle parametri, void* rezultat, bool tacut);
