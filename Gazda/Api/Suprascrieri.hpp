#pragma once
// The host's graphic overrides: combinations (a name and the ordered list of the rules they apply), rules (a
// name, the style they give the elements and the criterion that picks them) and the groups rules are kept in.
// All three are known by GUID; a record asked for carries its GUID in, and the host fills the rest.
#include "Api/Elemente.hpp"
#include "Api/Etaje.hpp"
#include "Api/GS/Guid.hpp"
#include "Api/GS/UniString.hpp"

struct API_OverrideCombination {
    API_Guid guid;
    char16_t uName[API_UniLongNameLen] = {};
};

// The style and the criterion are the host's own texts: a caller copies them from one rule to another and never
// reads them.
struct API_OverrideRule {
    API_Guid guid;
    char16_t uName[API_UniLongNameLen] = {};
    GS::UniString style;
    GS::UniString criterion;
};

struct API_OverrideRuleGroup {
    API_Guid guid;
    char16_t uName[API_UniLongNameLen] = {};
};
