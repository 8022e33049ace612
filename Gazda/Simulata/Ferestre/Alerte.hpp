#pragma once
// The dialog library's alerts as the scripted user meets them: each alert is kept (the last
// kAlertePastrate of them), and answered with the next queued button number; when nothing is queued, by whoever is asked (the user at the terminal), or
// else with the first button.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

#include "Api/GS/UniString.hpp"
#include "Simulata/JurnalMarginit.hpp"

namespace simulata {

struct AlertaInregistrata {
    short tip = 0;
    GS::UniString titlu;
    GS::UniString mare;
    GS::UniString mic;
    std::vector<GS::UniString> butoane;  // button 1 first, up to the last one with a text
    short raspuns = 0;                   // the button pressed, from 1
    bool raspuns_nefolosit = false;      // a queued answer named a button the alert does not have

    // True for the number of a button the alert shows (one with a text).
    bool AreButonul(long buton) const {
        return buton >= 1 && static_cast<std::size_t>(buton) <= butoane.size() &&
               !butoane[static_cast<std::size_t>(buton) - 1].IsEmpty();
    }
};

// How long the scripted user lets an alert wait before answering it at most: a condition that never comes
// true must not hold the test for ever.
inline constexpr std::chrono::seconds kAsteptareMaximaLaAlerta{60};

// The alerts kept: a look needs those of the step or the test under way, a handful; the rest is history.
inline constexpr std::size_t kAlertePastrate = 256;

class Alerte {
public:
    // Told of each alert once it was answered.
    using Observator = std::function<void(const AlertaInregistrata&)>;

    // The answer comes once `dupa` passed and `cand` (when given) holds, asked on the main thread.
    void AdaugaRaspuns(short buton, std::chrono::milliseconds dupa = {}, std::function<bool()> cand = {});
    // Holds the caller (the host inside its modal alert) until the next answer may be given. With a modal loop,
    // it runs once as the alert opens and again while the user takes their time.
    void AsteaptaRaspunsul() const;
    void BuclaModala(std::function<void()> bucla) { bucla_modala_ = std::move(bucla); }
    // Answers the alert (filling `raspuns`), keeps it and tells the observer.
    const AlertaInregistrata& Raspunde(AlertaInregistrata alerta);
    void Observa(Observator observator) { observator_ = std::move(observator); }
    // Asked for the button of an alert nothing was queued for; gets the alert and the host's modal loop, to
    // run while it waits. A button the alert does not have counts as its first.
    using Intrebare = std::function<short(const AlertaInregistrata&, const std::function<void()>& bucla)>;
    void Intreaba(Intrebare intrebare) { intrebare_ = std::move(intrebare); }
    const JurnalMarginit<AlertaInregistrata>& Inregistrate() const { return inregistrate_; }
    std::size_t RaspunsuriRamase() const { return raspunsuri_.size(); }

private:
    struct Raspuns {
        short buton = 1;
        std::chrono::milliseconds dupa{};
        std::function<bool()> cand;
    };
    std::deque<Raspuns> raspunsuri_;
    JurnalMarginit<AlertaInregistrata> inregistrate_{kAlertePastrate};
    Observator observator_;
    Intrebare intrebare_;
    std::function<void()> bucla_modala_;
};

}  // namespace simulata
