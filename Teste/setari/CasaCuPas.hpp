#pragma once
// The sample house of the read commands' tests, with a way to change the model as the change command does:
// inside one of the host's undo steps.
#include <functional>

#include "Comun/Gazda/Casa.hpp"

namespace teste {

class CasaCuPas : public Casa {
public:
    // Runs `corp` as the host's undo step `nume`: the step's code.
    GSErrCode InPas(std::function<GSErrCode()> corp, const char* nume = "KERVO: 1 modificări");
};

}  // namespace teste
