#include "modelare/motor/Paznici.hpp"

#include <condition_variable>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

#include "jurnal/Jurnal.hpp"
#include "platforma/Ceas.hpp"

namespace modelare {

namespace {

struct Paznic {
    std::thread fir;
    bool gata = false;  // its body returned; only the thread's own end is left
};

struct Registru {
    std::mutex mutex;
    std::condition_variable semnal;  // a watcher ended, the add-on stops, or a guard let go
    std::list<Paznic> paznici;
    int activi = 0;
    bool oprire = false;
    bool esec_impus = false;

    // At the process's end: a thread still known here must not end the process (std::thread's rule).
    ~Registru() {
        for (Paznic& paznic : paznici) {
            if (!paznic.fir.joinable()) continue;
            if (paznic.gata) {
                paznic.fir.join();
            } else {
                paznic.fir.detach();
            }
        }
    }
};

// Lives as long as the add-on's code: every watcher has ended before the add-on lets it go.
Registru& R() {
    static Registru registru;
    return registru;
}

// Joins the watchers whose body returned; the caller holds the lock.
void StrangeTerminatii(Registru& r) {
    for (auto paznic = r.paznici.begin(); paznic != r.paznici.end();) {
        if (!paznic->gata) {
            ++paznic;
            continue;
        }
        if (paznic->fir.joinable()) paznic->fir.join();
        paznic = r.paznici.erase(paznic);
    }
}

}  // namespace

void PornestePaznicul(std::function<void()> corp) {
    Registru& r = R();
    const std::lock_guard blocare(r.mutex);
    StrangeTerminatii(r);
    if (r.esec_impus) {
        r.esec_impus = false;
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "firul nu a putut porni");
    }
    auto paznic = r.paznici.emplace(r.paznici.end());
    ++r.activi;
    try {
        // The new thread waits for this lock before it can end, so `paznic` is filled before it is marked.
        paznic->fir = std::thread([&r, paznic, corp = std::move(corp)] {
            try {
                corp();
            } catch (...) {
                legatura::ScrieInJurnal("modelare: pazitorul unui dialog s-a oprit cu o eroare");
            }
            const std::lock_guard sfarsit(r.mutex);
            paznic->gata = true;
            --r.activi;
            r.semnal.notify_all();
        });
    } catch (...) {
        --r.activi;
        r.paznici.erase(paznic);
        throw;
    }
}

bool DoarmePaznicul(std::chrono::milliseconds durata, const std::atomic<bool>* opreste) {
    Registru& r = R();
    std::unique_lock blocare(r.mutex);
    const auto trezire = [&] { return r.oprire || (opreste != nullptr && opreste->load()); };
    platforma::Ceas& ceas = platforma::CeasulCurent();
    return !ceas.AsteaptaPana(r.semnal, blocare, ceas.AcumStabil() + durata, trezire);
}

bool PazniciiSeOpresc() {
    Registru& r = R();
    const std::lock_guard blocare(r.mutex);
    return r.oprire;
}

void TrezestePaznicii() {
    Registru& r = R();
    const std::lock_guard blocare(r.mutex);
    r.semnal.notify_all();
}

int PazniciActivi() {
    Registru& r = R();
    const std::lock_guard blocare(r.mutex);
    return r.activi;
}

bool OpresteTotiPaznicii(std::chrono::milliseconds limita) {
    Registru& r = R();
    std::unique_lock blocare(r.mutex);
    r.oprire = true;
    r.semnal.notify_all();
    const bool opriti = r.semnal.wait_for(blocare, limita, [&] { return r.activi == 0; });
    StrangeTerminatii(r);
    if (!opriti) {
        // Cannot happen while the watchers keep their pauses short; said in the log rather than hanging.
        const int ramasi = r.activi;
        for (Paznic& paznic : r.paznici) {
            if (paznic.fir.joinable()) paznic.fir.detach();
        }
        blocare.unlock();
        legatura::ScrieInJurnal("modelare: " + std::to_string(ramasi) + " pazitori de dialog nu s-au oprit la timp");
        return false;
    }
    r.oprire = false;
    return true;
}

void ImpuneEsecLaPornireaPaznicului() {
    Registru& r = R();
    const std::lock_guard blocare(r.mutex);
    r.esec_impus = true;
}

std::uint64_t MilisecundeleCeasului() {
    const auto scurs = platforma::CeasulCurent().AcumStabil().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(scurs).count());
}

bool ClasaDeButon(const platforma::TextLat& clasa) {
    static constexpr char16_t kButon[] = u"button";
    if (clasa.size() != 6) return false;
    for (std::size_t i = 0; i < clasa.size(); ++i) {
        char16_t c = clasa[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != kButon[i]) return false;
    }
    return true;
}

std::string TextPentruJurnal(const platforma::TextLat& text) {
    std::string rezultat;
    rezultat.reserve(text.size());
    for (const char16_t c : text) rezultat += c > 127 ? '?' : static_cast<char>(c);
    return rezultat;
}

}  // namespace modelare
