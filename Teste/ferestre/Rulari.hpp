#pragma once
// What the consent and project-file tests share: the add-on with the sample house, connected to the fake
// service; relaying a command as the connection thread does; and what the command itself answered, even
// when its caller had stopped waiting for it.
#include <string>
#include <vector>

#include "Comun/InFolosinta.hpp"
#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "Comun/LimiteDeProba.hpp"
#include "legatura/Releu.hpp"

namespace teste {

// What one command run by the main thread came to: its reply, or "eroare: " + its message.
struct Rulare {
    std::string comanda;
    std::string rezultat;
};

class Acorduri : public LegaturaDeProba {
public:
    static std::vector<Rulare> rulari;  // every command the main thread ran since the test began

protected:
    Acorduri();
    ~Acorduri() override;
    void SetUp() override;

    // Relays an internal command from another thread, as the connection thread does, and pumps the host
    // until it is answered: the reply, or "eroare: " + the relay's error.
    std::string Releu(const std::string& comanda, const std::string& parametri, int limita_secunde = 30);
    // Sends a service command through the fake service and pumps until its reply arrives: the result, or
    // "eroare: " + the error.
    std::string PrinServiciu(const std::string& fel, const std::string& parametri);
    // Pumps until the main thread finished `numar` commands in all.
    bool PanaLaRulari(std::size_t numar);

    // A new empty project saved under the test's temporary folder; its UTF-8 path.
    static std::string ProiectSalvat(const std::string& nume);
    // The last alert the scripted user answered. When none was shown the test fails here, and an empty alert
    // with one empty button stands in for it, so that the checks after it fail on their own.
    const simulata::AlertaInregistrata& UltimaAlerta() const;

    LimiteDeProba limite;  // in use during the test

private:
    InFolosinta<legatura::FolosesteDispecerul> dispecer_;  // the dispatcher, with a record of each command
};

}  // namespace teste
