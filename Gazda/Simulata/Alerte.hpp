#pragma once
// The dialog library's alerts as the scripted user meets them: each alert is kept, and answered with the
// next queued button number, or with the first button when nothing is queued.
#include <deque>
#include <vector>

#include "GS/UniString.hpp"

namespace simulata {

struct AlertaInregistrata {
    short tip = 0;
    GS::UniString titlu;
    GS::UniString mare;
    GS::UniString mic;
    std::vector<GS::UniString> butoane;  // button 1 first, up to the last one with a text
    short raspuns = 0;                   // the button pressed, from 1
    bool raspuns_nefolosit = false;      // a queued answer named a button the alert does not have
};

class Alerte {
public:
    void AdaugaRaspuns(short buton);
    // Answers the alert (filling `raspuns`) and keeps it.
    const AlertaInregistrata& Raspunde(AlertaInregistrata alerta);
    const std::vector<AlertaInregistrata>& Inregistrate() const { return inregistrate_; }
    std::size_t RaspunsuriRamase() const { return raspunsuri_.size(); }

private:
    std::deque<short> raspunsuri_;
    std::vector<AlertaInregistrata> inregistrate_;
};

}  // namespace simulata
