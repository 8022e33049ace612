#pragma once
// A string member of the parameters, or the fallback when it is absent or of another kind.
#include <string>

#include <rapidjson/document.h>

namespace ferestre {

inline std::string TextulMembrului(const rapidjson::Value& parametri, const char* cheie, const std::string& altfel) {
    const auto membru = parametri.FindMember(cheie);
    if (membru == parametri.MemberEnd() || !membru->value.IsString()) return altfel;
    return std::string(membru->value.GetString(), membru->value.GetStringLength());
}

}  // namespace ferestre
