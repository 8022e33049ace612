#pragma once
// Runs the commands of a scenario, or of the terminal, one line at a time against the host.
#include <filesystem>
#include <ostream>
#include <string>

#include "Simulata/Gazda.hpp"
#include "UrmaritorJurnal.hpp"
#include "UrmaritorPaleta.hpp"

namespace program {

class Executant {
public:
    // Relative file names are taken from `dosar` (the scenario's folder; empty: the current folder).
    Executant(simulata::Gazda& gazda, UrmaritorJurnal& jurnal, std::ostream& iesire, std::filesystem::path dosar);

    // Runs one line: empty lines and lines starting with '#' do nothing. False when the step failed; why
    // is printed.
    bool Ruleaza(const std::string& linie);
    // Runs the loop for `limita` or until `pana_cand`, printing the log as it grows.
    bool Pompeaza(std::chrono::milliseconds limita, const std::function<bool()>& pana_cand = {});
    // Prints the log lines appended since the last look, then what changed in the palettes and their pages.
    void AfiseazaJurnalul();
    // After `iesire` the host has quit and no other command runs.
    bool Iesit() const { return iesit_; }
    // Quits the host if the scenario did not.
    void Termina();

private:
    bool Comanda(const std::string& comanda, const std::string& argumente);
    bool ComandaPagina(const std::string& comanda, const std::string& argumente);
    std::filesystem::path Cale(const std::string& text) const;
    const simulata::MeniuInregistrat* MeniulAddOnului();
    bool Esec(const std::string& mesaj);

    simulata::Gazda& gazda_;
    UrmaritorJurnal& jurnal_;
    UrmaritorPaleta paleta_;
    std::ostream& iesire_;
    std::filesystem::path dosar_;
    bool iesit_ = false;
};

}  // namespace program
