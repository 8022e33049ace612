#pragma once
// What the host-dialog guard tests share: the add-on in the stand-in host with a new project of two stories
// open; dialogs made directly in the window system; the log written since a moment.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "Comun/Gazda/AddOnInGazda.hpp"
#include "Comun/JurnalDeAcum.hpp"
#include "Ecran/Ecran.hpp"

namespace teste {

class GazdaCuAddOn : public AddOnInGazda {
public:
    GazdaCuAddOn();
};

// A dialog as a window of the window system: a title, a static text and one button whose clicks it counts.
struct DialogDeProba {
    std::u16string titlu = u"Warning!";
    std::u16string text = u"No closed polygon";
    std::string clasa_buton = "Button";
    std::u16string buton = u"OK";
    bool vizibil = true;
    std::uint32_t proces = 0;  // 0: this process
};
class DialogFacut {
public:
    explicit DialogFacut(const DialogDeProba& dialog);
    ~DialogFacut();
    DialogFacut(const DialogFacut&) = delete;
    DialogFacut& operator=(const DialogFacut&) = delete;
    int Apasari() const { return apasari_->load(); }

private:
    ecran::Fereastra fereastra_ = 0;
    std::shared_ptr<std::atomic<int>> apasari_ = std::make_shared<std::atomic<int>>(0);
};

// Waits, at most `limita` of real time, until no watcher runs; true when none does.
bool AsteaptaFaraPaznici(std::chrono::milliseconds limita = std::chrono::seconds(5));

}  // namespace teste
