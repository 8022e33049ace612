#include "Terminal.hpp"

#include "Afisare.hpp"

#ifdef _WIN32
#include <cstdio>
#include <mutex>
#include <thread>
#else
#include <poll.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace program {

namespace {

// Standard input read without blocking the host's loop: bytes are taken only when some are waiting.
class IntrareStandard {
public:
    // True when a whole line (or the end of input) is waiting.
    bool Gata() {
        if (Are()) return true;
#ifdef _WIN32
        PreiaCeAVenit();
        return Are();
#else
        pollfd intrare{STDIN_FILENO, POLLIN, 0};
        if (::poll(&intrare, 1, 0) <= 0) return false;
        char octeti[4096];
        const ssize_t cititi = ::read(STDIN_FILENO, octeti, sizeof octeti);
        if (cititi <= 0) {
            sfarsit_ = true;
        } else {
            tampon_.append(octeti, static_cast<std::size_t>(cititi));
        }
        return Are();
#endif
    }
    // The next line; false at the end of input.
    bool Linie(std::string& linie) {
        const auto sfarsit = tampon_.find('\n');
        if (sfarsit == std::string::npos) {
            if (!sfarsit_ || tampon_.empty()) return false;
            linie = std::exchange(tampon_, {});
            return true;
        }
        linie = tampon_.substr(0, sfarsit);
        tampon_.erase(0, sfarsit + 1);
        return true;
    }

private:
    bool Are() const { return tampon_.find('\n') != std::string::npos || sfarsit_; }
#ifdef _WIN32
    // Windows cannot poll standard input: a thread of its own reads it, blocking, and leaves what came for
    // the loop to take. It is left running at the end, blocked in its read, as the program exits anyway.
    struct Cititor {
        std::mutex mutex;
        std::string venit;
        bool sfarsit = false;
    };
    void PreiaCeAVenit() {
        static Cititor* cititor = [] {
            auto* c = new Cititor;
            std::thread([c] {
                for (;;) {
                    char octet = 0;
                    const bool citit = std::fread(&octet, 1, 1, stdin) == 1;
                    std::lock_guard blocare(c->mutex);
                    if (!citit) {
                        c->sfarsit = true;
                        return;
                    }
                    c->venit.push_back(octet);
                }
            }).detach();
            return c;
        }();
        std::lock_guard blocare(cititor->mutex);
        tampon_ += std::exchange(cititor->venit, {});
        sfarsit_ = cititor->sfarsit;
    }
#endif
    std::string tampon_;
    bool sfarsit_ = false;
};

// An alert with no answer queued (`raspuns` before it): shown, and its button asked for while the host's
// loop keeps running. The end of input presses the first button and so does `iesire`; both ask the host to quit
// once the call that showed the alert has returned (quitting inside it would unload the add-on under its own call)
// and the reply it owes the service has left.
short IntreabaButonul(const simulata::AlertaInregistrata& alerta, const std::function<void()>& bucla,
                      IntrareStandard& intrare, std::ostream& iesire, bool& iesire_ceruta) {
    AfiseazaTextulAlertei(iesire, alerta);
    iesire << "\n";
    std::size_t butoane = 0;
    for (std::size_t i = 0; i < alerta.butoane.size(); ++i)
        if (!alerta.butoane[i].IsEmpty()) butoane = i + 1;
    for (;;) {
        iesire << "buton (1-" << butoane << ")> " << std::flush;
        while (!intrare.Gata()) {
            bucla();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::string linie;
        if (!intrare.Linie(linie) || linie == "iesire") {
            iesire_ceruta = true;
            return 1;
        }
        char* capat = nullptr;
        const long buton = std::strtol(linie.c_str(), &capat, 10);
        if (capat != linie.c_str() && *capat == '\0' && alerta.AreButonul(buton)) return static_cast<short>(buton);
        iesire << "[eroare] scrie numarul unui buton al alertei (sau iesire)\n";
    }
}

}  // namespace

void RuleazaDinTerminal(Executant& executant, simulata::Gazda& gazda, std::ostream& iesire) {
    IntrareStandard intrare;
    bool iesire_ceruta = false;
    gazda.IntreabaLaAlerta([&](const simulata::AlertaInregistrata& alerta, const std::function<void()>& bucla) {
        const bool ceruta_deja = iesire_ceruta;
        const short buton = IntreabaButonul(alerta, bucla, intrare, iesire, iesire_ceruta);
        // Marked before the call goes on to answer: what it logs from here on is this answer's.
        if (iesire_ceruta && !ceruta_deja) executant.MarcheazaJurnalul();
        return buton;
    });
    while (!executant.Iesit()) {
        if (iesire_ceruta) {
            executant.LasaRaspunsulSaPlece();
            executant.Ruleaza("iesire");
            break;
        }
        iesire << "kervo-gazda> " << std::flush;
        while (!executant.Pompeaza(std::chrono::hours(1), [&] { return intrare.Gata() || iesire_ceruta; })) {
        }
        if (iesire_ceruta) continue;
        std::string linie;
        if (!intrare.Linie(linie)) break;
        executant.Ruleaza(linie);
    }
    iesire << "\n";
    gazda.IntreabaLaAlerta({});
}

}  // namespace program
