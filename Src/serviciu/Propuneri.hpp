#pragma once
// Requests waiting for the user's approval in the assistant's chat. A command that must not act without
// consent may store what it was asked to do, answer with the proposal's identifier and do nothing; when
// the user approves, the same command comes back with that identifier and takes the request back.
// Main thread only.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace legatura {

// A new random proposal identifier.
std::string GenereazaIdPropunere();

struct Propunere {
    std::string fel;       // the command that made it: "modifica", "plan" or "desen_pdf"
    std::string continut;  // the request to run on approval, a JSON text
    std::chrono::steady_clock::time_point termen;
};

// Holds at most kMaximPropuneri proposals of kMaximOctetiPropuneri bytes of requests together: the oldest go
// first to make room for a new one, and a request larger than the whole bound is refused (comenzi::Eroare).
class DepozitPropuneri {
public:
    static constexpr std::size_t kMaximPropuneri = 20;
    static constexpr std::size_t kMaximOctetiPropuneri = 32u * 1024u * 1024u;

    explicit DepozitPropuneri(std::function<std::string()> genereaza_id = GenereazaIdPropunere)
        : genereaza_id_(std::move(genereaza_id)) {}

    std::string Creeaza(const std::string& fel, const std::string& continut);
    bool Ia(const std::string& id, const std::string& fel, std::string& continut);
    void CurataExpirate();
    void Uita();
    std::size_t Numar() const { return propuneri_.size(); }
    std::size_t Octeti() const;

private:
    std::function<std::string()> genereaza_id_;
    std::map<std::string, Propunere> propuneri_;  // ordered by identifier
};

// The add-on's one store.
DepozitPropuneri& Propunerile();

// Stores a proposal valid for ten minutes and returns its identifier: "a" and 10 lower-case hex digits.
std::string CreeazaPropunere(const std::string& fel, const std::string& continut);

// Hands over and removes a live proposal made by the same command; false leaves every proposal in place.
bool IaPropunerea(const std::string& id, const std::string& fel, std::string& continut);

// The error a command gives when IaPropunerea said false.
std::string TextPropunereExpirata(const std::string& id);

void CurataPropunerileExpirate();

// Forgets every proposal (another project, or the add-on paused).
void UitaPropunerile();

}  // namespace legatura
