#pragma once
// The whole add-on loaded into the stand-in host, talking to the fake service on the loopback. The test's
// thread is the host's main thread: it pumps the host's loop while it waits for the service to see things.
// After each test it checks what every test must keep: no host call from a wrong thread, every host block
// released, and the access key nowhere in the log. The environment it and its tests change comes back
// when it goes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Comun/VariabileDeMediu.hpp"
#include "ServiciuFals/ServiciuFals.hpp"
#include "Simulata/Gazda/Gazda.hpp"

namespace teste {

class LegaturaDeProba : public ::testing::Test {
protected:
    LegaturaDeProba();
    void TearDown() override;

    // Names the service and the test key in the environment, then loads the add-on into a new host (the one
    // before, if any, is unloaded). No key leaves KERVO_CHEIE_PROBA out.
    void Porneste(const std::string& server, const std::optional<std::string>& cheie);
    void Porneste() { Porneste(fals.Adresa(), fals.Cheia()); }

    // Pumps the host's loop until `conditie` holds; false when `limita` passed first.
    bool Pana(const std::function<bool()>& conditie, std::chrono::milliseconds limita = std::chrono::seconds(10));
    // Pumps the host's loop for that long, for the things that must not happen.
    void Pompeaza(std::chrono::milliseconds cat);

    // Connected: the add-on holds a session and its long poll waits at the service.
    bool AsteaptaConectarea();
    // Runs `actiune` while the connection thread is held in a long poll, then lets the poll go and waits
    // until the connection's next turn (its update, its reports) is done.
    void InTimpulAsteptarii(const std::function<void()>& actiune);

    void DeschideProiectul(const std::string& cale);
    static std::string CaleaCasei();  // the sample house

    std::size_t NumarCereri(const std::string& cale) const { return fals.Cererile(cale).size(); }
    // The log lines written since the test began.
    std::string Jurnalul() const;
    // The reply to a command the service sends now, pumping the host's loop meanwhile: its result, or
    // "eroare: " + its error; "<niciun raspuns>" (and a test failure) when none came within 30 s.
    std::string Raspunsul(const std::string& fel, const std::string& parametri);
    // The open project as the host saves it, as bytes (through a temporary file of that name).
    std::string ProiectulSalvat(const std::string& nume);

    VariabileDeMediu mediu;  // first made, last gone: it outlives the host and the service
    serviciu_fals::ServiciuFals fals;
    std::optional<simulata::Gazda> gazda;

private:
    void Descarca();

    std::uint64_t inceput_jurnal_ = 0;
    std::string cheie_;  // the key in use, which the log must never hold
};

}  // namespace teste
