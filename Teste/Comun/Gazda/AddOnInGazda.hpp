#pragma once
// The stand-in host with the real add-on loaded in this process, the tests' one way to start it. The add-on
// is linked into the test program, so what it keeps for the process (marks, proposals, the approved plan, the
// connection's stop flag) would pass from one test to the next: the fixture forgets it on the way in and on
// the way out, as a fresh load of the add-on file starts without it. When it goes, it checks that the add-on
// kept the host's rules: every watcher stopped, no call from a wrong thread, every host block released, its
// unloading included.
#include <string>

#include "Comun/JurnalDeAcum.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "Simulata/Model.hpp"

namespace teste {

class AddOnInGazda {
public:
    AddOnInGazda();  // no project open
    explicit AddOnInGazda(simulata::Model model);
    ~AddOnInGazda();
    AddOnInGazda(const AddOnInGazda&) = delete;
    AddOnInGazda& operator=(const AddOnInGazda&) = delete;

    void DeschideCasa();  // Gazda/Proiecte/casa.pln
    // Runs a command through the dispatcher on this (the main) thread: its reply, or "eroare: " + its message.
    static std::string Ruleaza(const std::string& comanda, const std::string& parametri = "{}");
    // What the add-on logged since the fixture was made, its start included.
    std::string JurnalulNou() const { return jurnal_.Text(); }

    simulata::Gazda gazda;

private:
    JurnalDeAcum jurnal_;
};

}  // namespace teste
