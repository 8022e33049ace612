#include "Proba.hpp"

#include <gtest/gtest.h>

namespace teste {

namespace {
const simulata::PornireAddOn& Incarca(simulata::Gazda& gazda, const proba::Setari& setari,
                                      const std::function<void(simulata::Gazda&)>& inainte) {
    proba::ReseteazaProba();
    proba::SetarileProbei() = setari;
    if (inainte) inainte(gazda);
    return gazda.IncarcaAddOnul(proba::GetExportedFuncAddrs, proba::SetImportedFuncAddrs);
}

}  // namespace

// The header declares gazda before pornire, so the host is already built when Incarca uses it.
Proba::Proba(proba::Setari setari, const std::function<void(simulata::Gazda&)>& inainte)
    : pornire(Incarca(gazda, setari, inainte)) {}

Proba::~Proba() {
    EXPECT_EQ(gazda.IncalcarileDeFir(), std::vector<std::string>{});
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
}

}  // namespace teste
