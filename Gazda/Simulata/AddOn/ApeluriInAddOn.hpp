#pragma once
// The host's calls into the add-on (an entry point, a handler, a callback, a page's call): each goes through
// here, so the host knows while one runs. Its loop runs nothing queued then, and Undo is refused.
#include <utility>

namespace simulata {

class ApeluriInAddOn {
public:
    template <typename Functie>
    auto Cheama(Functie&& functie) {
        struct Adancime {
            int& valoare;
            explicit Adancime(int& v) : valoare(v) { ++valoare; }
            ~Adancime() { --valoare; }
        } adancime(adancime_);
        return std::forward<Functie>(functie)();
    }
    bool InTratare() const { return adancime_ > 0; }

private:
    int adancime_ = 0;
};

}  // namespace simulata
