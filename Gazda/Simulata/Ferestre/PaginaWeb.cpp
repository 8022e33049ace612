/*
 * Plays one web page without a browser: the HTML text is cut into elements and inline scripts, a
 * Duktape heap is built around them, and calls pass both ways between the page and the registered
 * objects. A load throws away the old heap and timers, then builds the new page in a fixed order.
 * The C functions that scripts call find their PaginaWeb through a pointer in the heap's global
 * stash. A timer is split in two, its function in the page and its due time in timere_, joined by
 * id. adancime_ counts running scripts, so that a load asked for by one of them waits.
 */
#include "Simulata/Ferestre/PaginaWeb.hpp"

#include <duktape.h>

#include <algorithm>
#include <cctype>
#include <regex>

namespace simulata {

namespace {

// The document the page's scripts see: its elements with an id, their events, clicks and form submits,
// and timers kept by the host. `__elemente` is the list the host read from the page's HTML.
constexpr char kDocument[] = R"JS(
var window = this;
(function (g) {
    function Event(tip) { this.type = tip; this.target = null; this.defaultPrevented = false; }
    Event.prototype.preventDefault = function () { this.defaultPrevented = true; };
    g.Event = Event;
    function Element(d) {
        this.id = d.id; this.tagName = d.tag.toUpperCase(); this.type = d.type; this.value = d.value;
        this.textContent = ''; this.disabled = false; this.form = null; this._ascultatori = {};
        if (this.tagName === 'FORM') {
            var f = this;
            this.requestSubmit = function () { f._trimite(); };
        }
    }
    Element.prototype.addEventListener = function (tip, f) {
        (this._ascultatori[tip] = this._ascultatori[tip] || []).push(f);
    };
    Element.prototype.removeEventListener = function (tip, f) {
        var l = this._ascultatori[tip] || [];
        var i = l.indexOf(f);
        if (i >= 0) l.splice(i, 1);
    };
    Element.prototype.dispatchEvent = function (e) {
        if (!e.target) e.target = this;
        var l = (this._ascultatori[e.type] || []).slice();
        for (var i = 0; i < l.length; i++) l[i].call(this, e);
        var h = this['on' + e.type];
        if (typeof h === 'function') h.call(this, e);
        return !e.defaultPrevented;
    };
    Element.prototype._trimite = function () { this.dispatchEvent(new Event('submit')); };
    Element.prototype.click = function () {
        if (this.disabled) return;
        var trimite = (this.tagName === 'BUTTON' && this.type !== 'button') ||
                      (this.tagName === 'INPUT' && this.type === 'submit');
        if (this.dispatchEvent(new Event('click')) && trimite && this.form) this.form._trimite();
    };
    var dupaId = {};
    var i;
    for (i = 0; i < __elemente.length; i++) dupaId[__elemente[i].id] = new Element(__elemente[i]);
    for (i = 0; i < __elemente.length; i++) {
        var formular = __elemente[i].form;
        if (formular && dupaId.hasOwnProperty(formular)) dupaId[__elemente[i].id].form = dupaId[formular];
    }
    var ascultatori = {};
    g.document = {
        getElementById: function (id) { return dupaId.hasOwnProperty(id) ? dupaId[id] : null; },
        addEventListener: function (tip, f) { (ascultatori[tip] = ascultatori[tip] || []).push(f); }
    };
    g.addEventListener = g.document.addEventListener;
    var timere = {};
    var urmatorul = 1;
    g.setTimeout = function (f, ms) {
        var id = urmatorul++;
        timere[id] = f;
        __gazdaProgrameaza(id, typeof ms === 'number' && ms > 0 ? ms : 0);
        return id;
    };
    g.clearTimeout = function (id) { delete timere[id]; __gazdaAnuleaza(id); };
    g.__ruleazaTimerul = function (id) {
        var f = timere[id];
        delete timere[id];
        if (typeof f === 'function') f();
    };
    g.__paginaIncarcata = function () {
        var l = (ascultatori['DOMContentLoaded'] || []).concat(ascultatori['load'] || []);
        for (var j = 0; j < l.length; j++) l[j].call(g, new Event('load'));
    };
    g.console = { log: function () {}, error: function () {} };
})(this);
)JS";

// The 0xFF byte makes these hidden keys in Duktape, so page scripts do not meet them as ordinary
// properties. The literals are split because a hex escape takes in every hex digit that follows:
// unsplit, the f of functie would join it.
const char* const kCheiePagina = "\xff" "pagina";
const char* const kCheieObiect = "\xff" "obiect";
const char* const kCheieFunctie = "\xff" "functie";

// Builds a string literal for script source. Bytes under 0x20 are dropped, since a raw line break
// would break the literal; the cast keeps UTF-8 bytes, negative where char is signed, from being
// dropped with them.
std::string InGhilimele(const std::string& text) {
    std::string iesire = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') iesire += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) iesire += c;
    }
    return iesire + "\"";
}

// An empty result means either no such attribute or an empty one. Only double-quoted values match,
// the first match wins, and entities stay undecoded.
std::string AtributHtml(const std::string& eticheta, const char* nume) {
    const std::regex model(std::string("\\b") + nume + "\\s*=\\s*\"([^\"]*)\"", std::regex::icase);
    std::smatch potrivire;
    return std::regex_search(eticheta, potrivire, model) ? potrivire[1].str() : std::string();
}

// The HTML read the simple way a test page needs: the elements that have an id (with their form), and the
// inline scripts in order.
void CitesteHtml(const std::string& html, std::string& elemente, std::vector<std::string>& scripturi) {
    elemente = "[";
    std::string formular;
    for (std::size_t poz = html.find('<'); poz != std::string::npos; poz = html.find('<', poz + 1)) {
        const std::size_t sfarsit = html.find('>', poz);
        if (sfarsit == std::string::npos) break;
        const std::string eticheta = html.substr(poz + 1, sfarsit - poz - 1);
        std::string nume;
        // The name ends at the first character that is neither alphanumeric nor a slash, so a
        // comment or doctype, which begins with an exclamation mark, gives an empty name and is
        // skipped.
        for (const char c : eticheta) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/') break;
            nume += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (nume == "/form") formular.clear();
        if (nume.empty() || nume.front() == '/') continue;
        const std::string id = AtributHtml(eticheta, "id");
        if (!id.empty()) {
            if (elemente.size() > 1) elemente += ",";
            const std::string tip = AtributHtml(eticheta, "type");
            // A button without a type submits, as in HTML. A form is written without an owner,
            // even if an earlier form was left unclosed.
            elemente += "{\"id\":" + InGhilimele(id) + ",\"tag\":" + InGhilimele(nume) + ",\"type\":" +
                        InGhilimele(tip.empty() && nume == "button" ? "submit" : tip) + ",\"value\":" +
                        InGhilimele(AtributHtml(eticheta, "value")) + ",\"form\":" +
                        InGhilimele(nume == "form" ? "" : formular) + "}";
        }
        // A form without an id leaves this empty, so its fields get no form and clicking them
        // submits nothing.
        if (nume == "form") formular = id;
        if (nume == "script") {
            // An unclosed script takes the rest of the text. Otherwise the scan resumes at the
            // closing tag, so a less-than sign inside the script is not read as a tag.
            const std::size_t inchis = html.find("</script>", sfarsit);
            scripturi.push_back(html.substr(sfarsit + 1, (inchis == std::string::npos ? html.size() : inchis) - sfarsit - 1));
            if (inchis == std::string::npos) break;
            poz = inchis;
        }
    }
    elemente += "]";
}

}  // namespace

PaginaWeb::PaginaWeb(GasestePagina gaseste, CheamaAddOnul cheama)
    : gaseste_(std::move(gaseste)), cheama_(std::move(cheama)) {}

PaginaWeb::~PaginaWeb() {
    if (context_ != nullptr) duk_destroy_heap(context_);
}

// Leaves the value stack as it found it, so callers can still read their arguments by index. Gives
// null when the stash holds no pointer.
PaginaWeb* PaginaWeb::Din(duk_hthread* context) {
    duk_push_global_stash(context);
    duk_get_prop_string(context, -1, kCheiePagina);
    auto* pagina = static_cast<PaginaWeb*>(duk_get_pointer(context, -1));
    duk_pop_2(context);
    return pagina;
}

void PaginaWeb::Incarca(const std::string& adresa) {
    // Destroying the heap here would free the engine while its own frames are still on the call
    // stack. Only one address is kept, so the last request wins.
    if (adancime_ > 0) {
        amanata_ = adresa;
        return;
    }
    if (context_ != nullptr) duk_destroy_heap(context_);
    context_ = nullptr;
    // Each new page numbers its timers from 1 again, so an old due time left here would run a new
    // page's function with the same id.
    timere_.clear();
    adresa_ = adresa;
    ++incarcari_;
    // An unknown address still gets an engine, an empty document and the registered objects, and
    // counts as a load.
    const std::string* html = gaseste_ ? gaseste_(adresa) : nullptr;
    Porneste(html != nullptr ? *html : std::string());
}

// The order matters: the stash pointer and the two host functions must exist before a script can
// set a timer, and __elemente before the document script reads it. Evalueaza is used instead of
// Ruleaza so that a load requested by one of these scripts cannot replace the heap between two
// steps.
void PaginaWeb::Porneste(const std::string& html) {
    context_ = duk_create_heap_default();
    if (context_ == nullptr) return;
    duk_push_global_stash(context_);
    duk_push_pointer(context_, this);
    duk_put_prop_string(context_, -2, kCheiePagina);
    duk_pop(context_);
    duk_push_c_function(context_, &PaginaWeb::Programeaza, 2);
    duk_put_global_string(context_, "__gazdaProgrameaza");
    duk_push_c_function(context_, &PaginaWeb::Anuleaza, 1);
    duk_put_global_string(context_, "__gazdaAnuleaza");

    std::string elemente;
    std::vector<std::string> scripturi;
    CitesteHtml(html, elemente, scripturi);
    Evalueaza("var __elemente = " + elemente + ";");
    Evalueaza(kDocument);
    // The add-on's objects are there before the page's first script runs.
    for (std::size_t i = 0; i < obiecte_.size(); ++i) PuneObiectul(i);
    for (const auto& script : scripturi) Evalueaza(script);
    Evalueaza("__paginaIncarcata();");
}

// Every function put in the page is the same C function, told apart by two hidden numbers: its
// object's place in obiecte_ and its own place in that object. Entries must therefore keep their
// places while a page lives. Of two objects with the same name, the one registered later takes the
// global.
void PaginaWeb::PuneObiectul(std::size_t index) {
    if (context_ == nullptr) return;
    const ObiectJs& obiect = obiecte_[index];
    duk_push_object(context_);
    for (std::size_t f = 0; f < obiect.functii.size(); ++f) {
        duk_push_c_function(context_, &PaginaWeb::Trampolina, DUK_VARARGS);
        duk_push_uint(context_, static_cast<duk_uint_t>(index));
        duk_put_prop_string(context_, -2, kCheieObiect);
        duk_push_uint(context_, static_cast<duk_uint_t>(f));
        duk_put_prop_string(context_, -2, kCheieFunctie);
        duk_put_prop_string(context_, -2, obiect.functii[f].nume.InUtf8().c_str());
    }
    duk_put_global_string(context_, obiect.nume.InUtf8().c_str());
}

// The protected call leaves exactly one value on the stack, the result or the error, hence the
// single pop on both paths. A script without a value gives the text "undefined", not nullopt.
std::optional<std::string> PaginaWeb::Evalueaza(const std::string& script) {
    if (context_ == nullptr) return std::nullopt;
    ++adancime_;
    std::optional<std::string> rezultat;
    if (duk_peval_lstring(context_, script.data(), script.size()) == 0) {
        rezultat = duk_safe_to_string(context_, -1);
    } else {
        erori_.Adauga(duk_safe_to_string(context_, -1));
    }
    duk_pop(context_);
    --adancime_;
    return rezultat;
}

void PaginaWeb::IncarcaAmanat() {
    // When the add-on, called from a script, runs another script, the depth goes 1, 2, 1: the
    // inner Ruleaza returns here at 1 and does nothing, and the outer one loads at 0.
    if (adancime_ > 0 || !amanata_) return;
    // Copied and cleared first, because the new page's own scripts may ask for yet another load,
    // which must not be wiped.
    const std::string adresa = *amanata_;
    amanata_.reset();
    Incarca(adresa);
}

std::optional<std::string> PaginaWeb::Ruleaza(const std::string& script) {
    auto rezultat = Evalueaza(script);
    IncarcaAmanat();
    return rezultat;
}

// Stored before it is placed, as PuneObiectul reads it by index. With no page shown it is only
// stored, and the next load places it.
void PaginaWeb::Inregistreaza(const ObiectJs& obiect) {
    obiecte_.push_back(obiect);
    PuneObiectul(obiecte_.size() - 1);
}

int PaginaWeb::RuleazaTimerele(Clipa acum) {
    int rulate = 0;
    // One at a time: a timer may add or clear others, or load another page.
    while (context_ != nullptr) {
        // Among equal due times the first in the vector is taken, so they run in the order they
        // were set. A timer set during this loop also runs now if it falls due no later than acum.
        const auto gasit = std::min_element(timere_.begin(), timere_.end(),
                                            [](const Timer& a, const Timer& b) { return a.scadent < b.scadent; });
        if (gasit == timere_.end() || gasit->scadent > acum) break;
        const int id = gasit->id;
        // Erased before it runs, since the script may grow or clear timere_ and leave the iterator
        // dangling.
        timere_.erase(gasit);
        Ruleaza("__ruleazaTimerul(" + std::to_string(id) + ");");
        ++rulate;
    }
    return rulate;
}

// The earliest due time, which may already have passed; nothing when no timer waits.
std::optional<PaginaWeb::Clipa> PaginaWeb::UrmatorulTimer() const {
    if (timere_.empty()) return std::nullopt;
    return std::min_element(timere_.begin(), timere_.end(),
                            [](const Timer& a, const Timer& b) { return a.scadent < b.scadent; })
        ->scadent;
}

// The delay is held between 0 and 1e9 milliseconds so that the cast to an integer and the sum stay
// in range; an infinite delay becomes 1e9. Fractions are cut, so 1.9 waits 1.
int PaginaWeb::Programeaza(duk_hthread* context) {
    PaginaWeb* pagina = Din(context);
    const int id = duk_to_int(context, 0);
    const double ms = duk_to_number(context, 1);
    const auto intarziere = std::chrono::milliseconds(static_cast<long long>(std::clamp(ms, 0.0, 1e9)));
    if (pagina != nullptr) pagina->timere_.push_back({id, std::chrono::steady_clock::now() + intarziere});
    return 0;
}

// An id that already ran or was never given removes nothing. A missing argument converts to 0,
// which no timer has, as ids start at 1.
int PaginaWeb::Anuleaza(duk_hthread* context) {
    PaginaWeb* pagina = Din(context);
    const int id = duk_to_int(context, 0);
    if (pagina != nullptr) std::erase_if(pagina->timere_, [id](const Timer& t) { return t.id == id; });
    return 0;
}

// Carries a page's call to the registered function: the hidden numbers find the entry, the first
// argument is converted, and the answer goes back as the script's value. Further arguments are
// ignored.
int PaginaWeb::Trampolina(duk_hthread* context) {
    PaginaWeb* pagina = Din(context);
    duk_push_current_function(context);
    duk_get_prop_string(context, -1, kCheieObiect);
    const auto obiect = static_cast<std::size_t>(duk_get_uint(context, -1));
    duk_get_prop_string(context, -2, kCheieFunctie);
    const auto functie = static_cast<std::size_t>(duk_get_uint(context, -1));
    // Drops the function and its two numbers, so that the stack top below counts the script's
    // arguments alone.
    duk_pop_3(context);
    if (pagina == nullptr || obiect >= pagina->obiecte_.size() ||
        functie >= pagina->obiecte_[obiect].functii.size()) {
        return 0;
    }

    ValoareJs argument;
    if (duk_get_top(context) > 0) {
        switch (duk_get_type(context, 0)) {
            case DUK_TYPE_STRING: {
                duk_size_t lungime = 0;
                // The length is taken too, so a text with a zero character inside is not cut
                // short.
                const char* text = duk_get_lstring(context, 0, &lungime);
                argument = ValoareJs::DinText(GS::UniString::DinUtf8(std::string_view(text, lungime)));
                break;
            }
            case DUK_TYPE_BOOLEAN: argument = ValoareJs::DinBool(duk_get_boolean(context, 0) != 0); break;
            case DUK_TYPE_NUMBER:
                argument.fel = FelValoareJs::Numar;
                argument.numar = duk_get_number(context, 0);
                break;
            case DUK_TYPE_UNDEFINED: break;
            // Null, objects and arrays arrive only as this kind, without their content.
            default: argument.fel = FelValoareJs::Alta; break;
        }
    }

    // A copy of the entry: the add-on may register more objects while it runs.
    const FunctieJs intrare = pagina->obiecte_[obiect].functii[functie];
    ValoareJs rezultat;
    // No C++ exception may cross the engine's C frames.
    try {
        if (intrare.corp != nullptr) {
            pagina->cheama_([&] { intrare.corp(intrare.context, &argument, &rezultat); });
        }
    } catch (...) {
        // A half-written answer is dropped, and the script goes on without seeing an error.
        rezultat = {};
    }
    switch (rezultat.fel) {
        case FelValoareJs::Text: {
            const std::string text = rezultat.text.InUtf8();
            duk_push_lstring(context, text.data(), text.size());
            break;
        }
        case FelValoareJs::Bool: duk_push_boolean(context, rezultat.boolean ? 1 : 0); break;
        case FelValoareJs::Numar: duk_push_number(context, rezultat.numar); break;
        default: duk_push_undefined(context); break;
    }
    // Returning 1 tells Duktape that the value on top of the stack is the result; 0 would give
    // undefined.
    return 1;
}

}  // namespace simulata
