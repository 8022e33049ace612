/*
 * Gives the dialog guard tests a two-story project, dialogs whose button clicks are counted, and a
 * timed wait for the watchers to end. A dialog's window and its children exist from construction
 * until destruction.
 */
#include "PazaComun.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "modelare/motor/Paznici.hpp"

namespace teste {

namespace {

simulata::Model DouaEtaje() {
    simulata::Model model = simulata::ProiectNou();
    model.etaje.push_back({1, 3.0, GS::UniString(u"Etaj 1")});
    return model;
}

}  // namespace

GazdaCuAddOn::GazdaCuAddOn() : AddOnInGazda(DouaEtaje()) {}

DialogFacut::DialogFacut(const DialogDeProba& dialog) {
    ecran::Descriere sus;
    sus.clasa = "#32770";
    sus.titlu = dialog.titlu;
    sus.vizibila = dialog.vizibil;
    sus.proces = dialog.proces;
    fereastra_ = ecran::Creeaza(sus);
    ecran::Descriere text;
    text.clasa = "Static";
    text.titlu = dialog.text;
    text.parinte = fereastra_;
    text.vizibila = dialog.vizibil;
    ecran::Creeaza(text);
    ecran::Descriere buton;
    buton.clasa = dialog.clasa_buton;
    buton.titlu = dialog.buton;
    buton.parinte = fereastra_;
    buton.vizibila = dialog.vizibil;
    // The procedure holds its own share of the counter, so it does not depend on the DialogFacut
    // object's lifetime. Only the release of the left button counts as a click.
    buton.procedura = [apasari = apasari_](ecran::Fereastra, ecran::Mesaj mesaj, int) {
        if (mesaj == ecran::Mesaj::EliberareStanga) ++*apasari;
    };
    ecran::Creeaza(buton);
}

DialogFacut::~DialogFacut() { ecran::Distruge(fereastra_); }

bool AsteaptaFaraPaznici(std::chrono::milliseconds limita) {
    const auto termen = std::chrono::steady_clock::now() + limita;
    // The count is read before the clock, so with no watcher running even a zero limit gives true.
    while (modelare::PazniciActivi() != 0) {
        if (std::chrono::steady_clock::now() > termen) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace teste
