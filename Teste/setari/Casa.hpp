#pragma once
// The stand-in host with the real add-on loaded in this process and the sample house open. When it goes, it
// checks that the add-on kept the host's rules: no call from a wrong thread, every host block released.
#include <functional>

#include "Simulata/Gazda.hpp"

namespace teste {

class Casa {
public:
    Casa();
    ~Casa();
    Casa(const Casa&) = delete;
    Casa& operator=(const Casa&) = delete;

    // Runs `corp` as the host's undo step `nume`, as the change command does: the step's code.
    GSErrCode InPas(std::function<GSErrCode()> corp, const char* nume = "KERVO: 1 modificări");

    simulata::Gazda gazda;
};

}  // namespace teste
