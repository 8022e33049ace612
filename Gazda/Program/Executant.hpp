#pragma once
// Runs the commands of a scenario, or of the terminal, one line at a time against the host.
#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "Simulata/Gazda/Gazda.hpp"
#include "UrmaritorJurnal.hpp"
#include "UrmaritorPaleta.hpp"

namespace program {

class Executant;

// A word of the scenarios: a line that starts with it runs its step with the rest of the line.
struct CuvantScenariu {
    std::string_view cuvant;
    std::string_view forma;  // the word with its arguments, as the help shows it
    bool (Executant::*pas)(const std::string& argumente);  // false when the step failed; why is printed
    std::string_view ajutor;  // the help's text, its lines separated by '\n'
};

class Executant {
public:
    // Every word, in the order the help lists them (Cuvinte.cpp).
    static std::span<const CuvantScenariu> Cuvintele();

    // Relative file names are taken from `dosar` (the scenario's folder; empty: the current folder).
    Executant(simulata::Gazda& gazda, UrmaritorJurnal& jurnal, std::ostream& iesire, std::filesystem::path dosar);

    // Runs one line: empty lines and lines starting with '#' do nothing. False when the step failed; why
    // is printed.
    bool Ruleaza(const std::string& linie);
    // Runs the loop for `limita` or until `pana_cand`, printing the log as it grows.
    bool Pompeaza(std::chrono::milliseconds limita, const std::function<bool()>& pana_cand = {});
    // Prints the log lines appended since the last look, then what changed in the palettes and their pages.
    void AfiseazaJurnalul();
    // Quitting at an alert's prompt: the log is marked as the user answers, and before the host quits the reply of
    // the command that asked leaves (the add-on logs "trimis HTTP" once it is sent), or a few seconds pass for a call
    // that sends none.
    void MarcheazaJurnalul();
    void LasaRaspunsulSaPlece();
    // After `iesire` the host has quit and no other command runs.
    bool Iesit() const { return iesit_; }
    // Quits the host if the scenario did not.
    void Termina();

private:
    bool Comanda(const std::string& comanda, const std::string& argumente);
    // The words' steps.
    bool Deschide(const std::string& argumente);
    bool Nou(const std::string& argumente);
    bool Inchide(const std::string& argumente);
    bool Meniu(const std::string& argumente);
    bool Raspuns(const std::string& argumente);
    bool RaspunsTarziu(const std::string& argumente);
    bool RenuntaLaDeschidere(const std::string& argumente);
    bool RezervaInfoProiect(const std::string& argumente);
    bool ObiecteRezervateDe(const std::string& argumente);
    bool EtajeNevazute(const std::string& argumente);
    bool VersiuneVeche(const std::string& argumente);
    bool CopiaVecheDeschisa(const std::string& argumente);
    bool DoarVersiuneaDinainte(const std::string& argumente);
    // The host's IFC save (ExecutantIfc.cpp).
    bool IfcTraducatori(const std::string& argumente);
    bool IfcMarime(const std::string& argumente);
    bool DialogText(const std::string& argumente);
    bool DialogApasa(const std::string& argumente);
    bool DialogInchide(const std::string& argumente);
    bool Asteapta(const std::string& argumente);
    bool AsteaptaJurnal(const std::string& argumente);
    bool Anuleaza(const std::string& argumente);
    bool Reface(const std::string& argumente);
    bool Salveaza(const std::string& argumente);
    bool ArataMeniul(const std::string& argumente);
    bool Selecteaza(const std::string& argumente);
    bool Deselecteaza(const std::string& argumente);
    bool Marchiza(const std::string& argumente);
    bool Fereastra(const std::string& argumente);
    bool Urmarire(const std::string& argumente);
    bool ArataEvidentierea(const std::string& argumente);
    bool Pagina(const std::string& argumente);
    bool PaginaAdresa(const std::string& argumente);
    // The badge's words (ImaginiBulina.cpp).
    bool BulinaPng(const std::string& argumente);
    bool Ecran(const std::string& argumente);
    // The user's clicks at the point and line input (ExecutantClicuri.cpp).
    bool Clic(const std::string& argumente);
    bool Esc(const std::string& argumente);
    bool Ajutor(const std::string& argumente);
    bool Iesire(const std::string& argumente);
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
