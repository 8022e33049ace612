#include "PazaComun.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "jurnal/Jurnal.hpp"
#include "modelare/motor/Paznici.hpp"
#include "platforma/Fisiere.hpp"

namespace teste {

GazdaCuAddOn::GazdaCuAddOn() {
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) ADD_FAILURE() << "add-on-ul nu a pornit";
    simulata::Model model = simulata::ProiectNou();
    model.etaje.push_back({1, 3.0, GS::UniString(u"Etaj 1")});
    gazda.DeschideModelul(model);
}

GazdaCuAddOn::~GazdaCuAddOn() {
    EXPECT_TRUE(modelare::OpresteTotiPaznicii()) << "a watcher did not stop";
    EXPECT_EQ(gazda.IncalcarileDeFir(), std::vector<std::string>{});
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
}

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
    buton.procedura = [apasari = apasari_](ecran::Fereastra, ecran::Mesaj mesaj, int) {
        if (mesaj == ecran::Mesaj::EliberareStanga) ++*apasari;
    };
    ecran::Creeaza(buton);
}

DialogFacut::~DialogFacut() { ecran::Distruge(fereastra_); }

bool AsteaptaFaraPaznici(std::chrono::milliseconds limita) {
    const auto termen = std::chrono::steady_clock::now() + limita;
    while (modelare::PazniciActivi() != 0) {
        if (std::chrono::steady_clock::now() > termen) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

JurnalDeAcum::JurnalDeAcum() : inceput_(platforma::AflaMarimeaFisierului(legatura::AflaCaleaJurnalului())) {}

std::string JurnalDeAcum::Text() const {
    std::string text;
    platforma::CitesteFisier(legatura::AflaCaleaJurnalului(), text);
    return text.substr(std::min<std::size_t>(inceput_, text.size()));
}

int JurnalDeAcum::Aparitii(const std::string& rand) const {
    const std::string text = Text();
    int numar = 0;
    for (auto unde = text.find(rand); unde != std::string::npos; unde = text.find(rand, unde + rand.size())) ++numar;
    return numar;
}

bool JurnalDeAcum::AsteaptaAparitii(const std::string& rand, int numar, std::chrono::milliseconds limita) const {
    const auto termen = std::chrono::steady_clock::now() + limita;
    while (Aparitii(rand) < numar) {
        if (std::chrono::steady_clock::now() > termen) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Aparitii(rand) == numar;
}

}  // namespace teste
