#pragma once
// A limits record the add-on runs with for the life of the object: it starts with the add-on's own values,
// the test shortens what it needs, and the limits in use before come back when it goes, even when the test
// stops half-way.
#include "platforma/Limite.hpp"

namespace teste {

class LimiteDeProba final : public platforma::Limite {
public:
    LimiteDeProba();
    ~LimiteDeProba();
    LimiteDeProba(const LimiteDeProba&) = delete;
    LimiteDeProba& operator=(const LimiteDeProba&) = delete;

private:
    const platforma::Limite* anterioare_;  // the record in use before, the add-on's defaults included
};

}  // namespace teste
