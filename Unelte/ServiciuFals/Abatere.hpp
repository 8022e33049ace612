#pragma once
// A way the fake service misbehaves on purpose, so that tests see how the add-on copes with a broken
// service: it holds the request, answers a refusal or failure status, cuts the answer short, drops the
// connection without an answer, or sends the answer's body one byte at a time.
#include <chrono>
#include <string>

namespace serviciu_fals {

struct Abatere {
    enum class Fel {
        Tine,        // never answers, until released (ElibereazaCererileTinute) or stopped
        Raspunde,    // answers `status` with `corp` instead of doing the work
        Trunchiaza,  // does the work, announces the whole body, sends its first half and closes
        Inchide,     // closes the connection without any answer
        Picura,      // does the work and sends the body one byte at a time, `pauza` apart
    };

    Fel fel = Fel::Tine;
    int status = 0;
    std::string corp;
    std::chrono::milliseconds pauza{0};

    static Abatere Tine();
    // A 409 without a body gets the refusal message the add-on shows ({"mesaj":...}).
    static Abatere Raspunde(int status, std::string corp = {});
    static Abatere Trunchiaza();
    static Abatere Inchide();
    static Abatere Picura(std::chrono::milliseconds pauza);
};

// The message of the default 409 refusal.
inline constexpr char kMesajRefuz409[] = "alt Archicad e deja conectat cu aceasta cheie";

}  // namespace serviciu_fals
