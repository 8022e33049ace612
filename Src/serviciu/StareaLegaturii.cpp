/*
 * Defines the lock, signal, flags and texts that the threads share. The text accessors take the
 * lock themselves and return copies, so a caller must not already hold it: std::mutex is not
 * recursive. ReleulComun takes no lock, which leaves that to its caller.
 */
#include "serviciu/StareaLegaturii.hpp"

#include "jurnal/Jurnal.hpp"

namespace legatura {

std::mutex MutexulLegaturii;
std::condition_variable SemnalulLegaturii;

namespace {

// Under MutexulLegaturii.
std::string stare = "neconectat";
std::string sesiunea;

}  // namespace

std::atomic<bool> oprire{false};
std::atomic<bool> la_revedere{false};

Releul& ReleulComun() {
    static Releul releul;
    return releul;
}

void SeteazaSesiunea(const std::string& sesiune) {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    sesiunea = sesiune;
}

void SeteazaStarea(const std::string& text) {
    {
        std::lock_guard<std::mutex> blocare(MutexulLegaturii);
        if (text == stare) return;
        stare = text;
    }
    // Logged after the lock is released, so that writing the log does not block the other threads.
    ScrieInJurnal("stare: " + TextDinAfara(text));
}

std::string CitesteStarea() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    return stare;
}

std::string IaSesiunea() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    return sesiunea;
}

bool RaspunsulEsteAsteptat() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    const legatura::Releul& releul = legatura::ReleulComun();
    // Comparing the identifiers catches a replaced record: if relay 8 took the place of 7 while 7
    // still runs, preluat is 7 and the answer is false.
    return releul.activa && releul.preluat == releul.cererea.id && !releul.cererea.gata && !legatura::oprire.load();
}

}  // namespace legatura
