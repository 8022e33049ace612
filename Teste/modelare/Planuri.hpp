#pragma once
// The add-on in the stand-in host with a project of three stories ("Parter", one without a name, "Etaj 2"), on
// the test's clock, with no plan and no proposal at the start.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "Comun/CeasFals.hpp"
#include "Comun/Gazda/AddOnInGazda.hpp"
#include "Comun/LimiteDeProba.hpp"

namespace teste {

class Planuri : public ::testing::Test {
public:
    // Runs a command through the dispatcher on this (the main) thread: its reply, or "eroare: " + its message.
    static std::string Ruleaza(const std::string& comanda, const std::string& parametri) {
        return AddOnInGazda::Ruleaza(comanda, parametri);
    }

protected:
    Planuri();

    // Relays a command from another thread, as the connection thread does, while this thread pumps the host;
    // the reply, or "eroare: " + the error. A dialog it opens sees its answer awaited.
    std::string Releu(const std::string& comanda, const std::string& parametri);
    // The log written since the test began.
    std::string Jurnalul() const { return addon.JurnalulNou(); }
    // How many times `rand` stands in the log as a whole line's text.
    std::size_t RanduriInJurnal(const std::string& rand) const;

    CeasFals ceas;  // outlives the add-on
    LimiteDeProba limite;
    AddOnInGazda addon;
    simulata::Gazda& gazda = addon.gazda;
};

// A plan's parameters that pass every check, with `extra` members added at the end ("" for none).
std::string PlanValid(const std::string& extra = "");

}  // namespace teste
