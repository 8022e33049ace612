#pragma once
// The page a browser item of the host shows: the page's HTML served by address from the pages the host
// knows (no network), its scripts run by a real JavaScript engine (Duktape) over a small document: the
// elements that have an id, their values, events and clicks, form submits, and timers that the host's
// loop runs when they fall due. The add-on's JavaScript objects are put into every page loaded.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Simulata/JurnalMarginit.hpp"
#include "Api/Js.hpp"

struct duk_hthread;

namespace simulata {

// A page that throws on a timer would fill the record without end: it keeps its last errors, as the alerts do.
inline constexpr std::size_t kEroriPastrate = 256;

class PaginaWeb {
public:
    using Clipa = std::chrono::steady_clock::time_point;
    // The page's HTML for an address, null when the host knows no page there.
    using GasestePagina = std::function<const std::string*(const std::string& adresa)>;
    // Runs a call into the add-on the way the host calls it.
    using CheamaAddOnul = std::function<void(const std::function<void()>&)>;

    PaginaWeb(GasestePagina gaseste, CheamaAddOnul cheama);
    ~PaginaWeb();
    PaginaWeb(const PaginaWeb&) = delete;
    PaginaWeb& operator=(const PaginaWeb&) = delete;

    // Shows the page of the address (UTF-8) in a new engine: the old page's state is gone. Asked for while
    // the page's own script runs, the load happens once that script has returned.
    void Incarca(const std::string& adresa);
    const std::string& Adresa() const { return adresa_; }
    int Incarcari() const { return incarcari_; }

    // Runs a script in the page; its value as text, or nothing when it threw (the error is kept).
    std::optional<std::string> Ruleaza(const std::string& script);
    // Kept, and put into every page loaded from now on and into the page shown.
    void Inregistreaza(const ObiectJs& obiect);
    // Runs the timers due at `acum`; how many ran.
    int RuleazaTimerele(Clipa acum);
    std::optional<Clipa> UrmatorulTimer() const;
    // The page scripts' errors, oldest first: the last kEroriPastrate, numbered from the first.
    const JurnalMarginit<std::string>& Erorile() const { return erori_; }

private:
    struct Timer {
        int id;
        Clipa scadent;
    };

    void Porneste(const std::string& html);
    void PuneObiectul(std::size_t index);
    std::optional<std::string> Evalueaza(const std::string& script);
    void IncarcaAmanat();
    static int Trampolina(duk_hthread* context);
    static int Programeaza(duk_hthread* context);
    static int Anuleaza(duk_hthread* context);
    static PaginaWeb* Din(duk_hthread* context);

    GasestePagina gaseste_;
    CheamaAddOnul cheama_;
    duk_hthread* context_ = nullptr;
    std::string adresa_;
    int incarcari_ = 0;
    int adancime_ = 0;  // page scripts running, nested through the add-on
    std::optional<std::string> amanata_;
    std::vector<ObiectJs> obiecte_;
    std::vector<Timer> timere_;
    JurnalMarginit<std::string> erori_{kEroriPastrate};
};

}  // namespace simulata
