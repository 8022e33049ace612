#pragma once
// A stand-in host with the tests' add-on loaded in this process. When it goes, it checks that the add-on
// kept the host's rules: no call from a wrong thread, every host memory block released.
#include <functional>

#include "Gazda/AddOnProba/AddOnProba.hpp"
#include "Simulata/Gazda/Gazda.hpp"

namespace teste {

class Proba {
public:
    // `inainte` runs on the host before the add-on loads (host controls for the loading itself).
    explicit Proba(proba::Setari setari = {}, const std::function<void(simulata::Gazda&)>& inainte = {});
    ~Proba();
    Proba(const Proba&) = delete;
    Proba& operator=(const Proba&) = delete;

    simulata::Gazda gazda;
    const simulata::PornireAddOn& pornire;
};

}  // namespace teste
