#pragma once
// The file the section "export_ifc" writes, checked alike before consent and when the change runs. Main thread.
#include <string>

#include <rapidjson/document.h>

namespace setari {

// From the operation's `format`, `nume`, `unde` and `suprascrie`: the target path (UTF-8) and whether the IFC
// goes zipped. "" when it may be written, else the refusal; `tinta` is written only then.
std::string StabilesteFisierulIfc(const rapidjson::Value& op, std::string& tinta, bool& comprimat);

}  // namespace setari
