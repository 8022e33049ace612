#pragma once
// A test's function run as one undoable step of the host, as an add-on runs its changes.
#include <functional>
#include <utility>

#include "Api/ApelPasi.hpp"

namespace teste {

// Runs `corp` as the host's undo step `nume` and gives what the host answered.
inline GSErrCode PasAnulabil(std::function<GSErrCode()> corp, const char* nume = "KERVO: proba") {
    const GS::UniString numele = GS::UniString::DinUtf8(nume);
    return api::RuleazaPasAnulabil(
        &numele, [](void* date) { return (*static_cast<std::function<GSErrCode()>*>(date))(); }, &corp);
}

}  // namespace teste
