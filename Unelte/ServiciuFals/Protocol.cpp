// The service's endpoints as the add-on relies on them: paths, members, statuses.

#include <algorithm>

#include "ServiciuFals/CitireJson.hpp"
#include "ServiciuFals/OfertaSemnata.hpp"
#include "ServiciuFals/Stare.hpp"

namespace serviciu_fals {

namespace {

Raspuns SesiuneNecunoscuta() { return Mesaj(404, "sesiunea nu e cunoscuta"); }

// A folder code as the answers carry it: the text, or null when nothing is bound.
std::string DosarJson(const std::string& dosar) { return dosar.empty() ? "null" : InGhilimele(dosar); }

}  // namespace

Raspuns Mesaj(int status, const char* mesaj) { return {status, "{\"mesaj\":" + InGhilimele(mesaj) + "}"}; }

// Called with `mutex` held, as it reads and changes `legaturi`. A code the account has replaces
// the binding, and an empty one removes it only with `si_dezleaga`. An unknown code changes
// nothing, so the result is the binding in force, not the one asked for: a project bound to "A"
// that asks for a missing "B" gets "A" back.
std::string ServiciuFals::Stare::LeagaDosarul(const std::string& proiect_cheie, const std::string& dosar,
                                              bool si_dezleaga) {
    if (!dosar.empty() && std::find(dosare.begin(), dosare.end(), dosar) != dosare.end()) {
        legaturi[proiect_cheie] = dosar;
    } else if (dosar.empty() && si_dezleaga) {
        legaturi.erase(proiect_cheie);
    }
    const auto legat = legaturi.find(proiect_cheie);
    return legat == legaturi.end() ? std::string() : legat->second;
}

Raspuns ServiciuFals::Stare::PrimesteSalutul(const httplib::Request& cerere) {
    const auto corp = CitesteObiect(cerere.body);
    Salut salut{cerere.body,
                               TextMembru(corp, "instanta"),
                               TextMembru(corp, "proiect"),
                               TextMembru(corp, "amprenta"),
                               TextMembru(corp, "dosar_proiect"),
                               TextMembru(corp, "calculator"),
                               TextMembru(corp, "versiune_archicad"),
                               TextMembru(corp, "versiune_addon"),
                               TextMembru(corp, "platforma"),
                               {}};
    const std::lock_guard lacat(mutex);
    // A body that is no object is still recorded, so the greeting can be seen, but it opens no
    // session and uses up no number.
    if (!corp.IsObject()) {
        saluturi.push_back(std::move(salut));
        Anunta();
        return Mesaj(400, "salutul nu e un obiect JSON");
    }
    salut.sesiune = "sesiune-" + std::to_string(++numar_sesiuni);
    // Bindings belong to this pair, not to the session: project "P" with fingerprint "F" gives
    // "P|F", and a later greeting with the same pair finds the folder bound earlier.
    const std::string proiect_cheie = salut.proiect + "|" + salut.amprenta;
    sesiuni[salut.sesiune] = {proiect_cheie};
    sesiuni_date.push_back(salut.sesiune);
    // With `false`, a greeting that names no folder only asks for the current one and never
    // unbinds it.
    std::string raspuns = "{\"sesiune\":" + InGhilimele(salut.sesiune) +
                          ",\"dosar\":" + DosarJson(LeagaDosarul(proiect_cheie, salut.dosar_proiect, false));
    // The offer goes in without quotes, so `oferta` has to be a complete JSON value already.
    if (!oferta.empty()) raspuns += ",\"actualizare\":" + oferta;
    raspuns += "}";
    // Moved only now, because the answer above still reads the session and the folder from
    // `salut`.
    saluturi.push_back(std::move(salut));
    Anunta();
    return {200, raspuns};
}

// A long poll: the request is held until a command is queued, the service stops, the session ends
// or `asteptare` runs out. A 204 tells the add-on that there is nothing to do for now.
Raspuns ServiciuFals::Stare::Asteapta(const httplib::Request& cerere) {
    const std::string sesiune = cerere.get_param_value("sesiune");
    std::unique_lock lacat(mutex);
    if (sesiuni.count(sesiune) == 0) return SesiuneNecunoscuta();
    // The deadline is fixed once, so wakes for unrelated changes don't lengthen the wait.
    const auto termen = std::chrono::steady_clock::now() + asteptare;
    // The wait lets go of `mutex`, which the other endpoints need in order to run meanwhile.
    semnal.wait_until(lacat, termen, [&] { return oprit || !coada.empty() || sesiuni.count(sesiune) == 0; });
    if (oprit) return {204, {}};
    // Looked at again before the queue: the session may have said goodbye during the wait, and the
    // command then stays queued for another one.
    if (sesiuni.count(sesiune) == 0) return SesiuneNecunoscuta();
    if (coada.empty()) return {204, {}};
    // The queue is shared by the sessions, so the first poll to get here takes the command, and no
    // other poll sees it.
    Raspuns raspuns{200, std::move(coada.front())};
    coada.pop_front();
    Anunta();
    return raspuns;
}

Raspuns ServiciuFals::Stare::PrimesteRaspuns(const httplib::Request& cerere) {
    const auto corp = CitesteObiect(cerere.body);
    RaspunsPrimit primit{cerere.body, TextMembru(corp, "sesiune"), TextMembru(corp, "comanda"), false, {}, {}};
    if (corp.IsObject()) {
        // Presence is kept apart from the value: a `rezultat` that is null still counts as a
        // result, unlike one left out.
        if (const auto rezultat = corp.FindMember("rezultat"); rezultat != corp.MemberEnd()) {
            primit.are_rezultat = true;
            primit.rezultat = JsonCompact(rezultat->value);
        }
        primit.eroare = TextMembru(corp, "eroare");
    }
    const std::lock_guard lacat(mutex);
    // Both facts are taken before `primit` is moved into the list. The reply is recorded even when
    // it is then refused, and a missing command (400) is told before an unknown session (404).
    const bool cunoscuta = sesiuni.count(primit.sesiune) != 0;
    const bool are_comanda = !primit.comanda.empty();
    raspunsuri.push_back(std::move(primit));
    Anunta();
    if (!are_comanda) return Mesaj(400, "raspunsul nu numeste comanda");
    if (!cunoscuta) return SesiuneNecunoscuta();
    return {200, "{}"};
}

Raspuns ServiciuFals::Stare::Actualizeaza(const httplib::Request& cerere) {
    const auto corp = CitesteObiect(cerere.body);
    Actualizare actualizare{cerere.body,
                            TextMembru(corp, "sesiune"),
                            TextMembru(corp, "proiect"),
                            TextMembru(corp, "amprenta"),
                            TextMembru(corp, "dosar_proiect"),
                            corp.IsObject() && corp.HasMember("dosar_ales"),
                            TextMembru(corp, "dosar_ales")};
    const std::lock_guard lacat(mutex);
    const auto sesiune = sesiuni.find(actualizare.sesiune);
    std::string dosar;
    if (sesiune != sesiuni.end()) {
        // What counts is that `dosar_ales` is there, not what it holds: an empty one unbinds the
        // folder, while leaving it out makes this a change of project.
        if (actualizare.alegere) {
            // The user's folder choice binds the session's project, when the account has that folder.
            dosar = LeagaDosarul(sesiune->second.proiect_cheie, actualizare.dosar_ales, true);
        } else {
            // The session moves to the new pair, and the binding of the old pair stays for when
            // that project comes back.
            sesiune->second.proiect_cheie = actualizare.proiect + "|" + actualizare.amprenta;
            dosar = LeagaDosarul(sesiune->second.proiect_cheie, actualizare.dosar_proiect, false);
        }
    }
    actualizari.push_back(std::move(actualizare));
    Anunta();
    if (sesiune == sesiuni.end()) return SesiuneNecunoscuta();
    return {200, "{\"dosar\":" + DosarJson(dosar) + "}"};
}

// No session is asked for, and a body that is no object is recorded before it gets its 400.
Raspuns ServiciuFals::Stare::PrimesteEroarea(const httplib::Request& cerere) {
    const auto corp = CitesteObiect(cerere.body);
    const std::lock_guard lacat(mutex);
    rapoarte.push_back({cerere.body, TextMembru(corp, "program"), TextMembru(corp, "tip"), TextMembru(corp, "mesaj"),
                        TextMembru(corp, "detalii"), TextMembru(corp, "loc"), TextMembru(corp, "versiune"),
                        TextMembru(corp, "versiune_program")});
    Anunta();
    if (!corp.IsObject()) return Mesaj(400, "raportul nu e un obiect JSON");
    return {200, "{}"};
}

Raspuns ServiciuFals::Stare::LaRevedere(const httplib::Request& cerere) {
    const auto corp = CitesteObiect(cerere.body);
    Plecare plecare{cerere.body, TextMembru(corp, "sesiune"), TextMembru(corp, "motiv")};
    const std::lock_guard lacat(mutex);
    // Erasing also tells whether the session was open, so a second goodbye gets 404, though it is
    // recorded too. A poll still held in `Asteapta` for this session finds it gone and ends.
    const bool cunoscuta = sesiuni.erase(plecare.sesiune) != 0;
    plecari.push_back(std::move(plecare));
    Anunta();
    return cunoscuta ? Raspuns{200, "{}"} : SesiuneNecunoscuta();
}

Raspuns ServiciuFals::Stare::PrimestePlansa(const httplib::Request& cerere) {
    const std::lock_guard lacat(mutex);
    // Unlike replies and goodbyes, an upload from an unknown session is not kept in `incarcari`.
    if (sesiuni.count(cerere.get_param_value("sesiune")) == 0) return SesiuneNecunoscuta();
    incarcari.push_back({cerere.path, cerere.get_param_value("sesiune"), cerere.get_param_value("comanda"),
                         cerere.get_param_value("nume"), cerere.body});
    Anunta();
    return {200, "{\"document\":" + std::to_string(++numar_documente) + "}"};
}

Raspuns ServiciuFals::Stare::PrimesteSablonul(const httplib::Request& cerere) {
    const std::lock_guard lacat(mutex);
    if (sesiuni.count(cerere.get_param_value("sesiune")) == 0) return SesiuneNecunoscuta();
    incarcari.push_back({cerere.path, cerere.get_param_value("sesiune"), cerere.get_param_value("comanda"),
                         cerere.get_param_value("nume"), cerere.body});
    Anunta();
    // The fingerprint is computed from the bytes received, so the sender can compare it with that
    // of its own file.
    return {200, "{\"sha256\":" + InGhilimele(Sha256Hex(cerere.body)) + "}"};
}

// The request's command is not looked at: every open session gets the same template, and an empty
// one counts as none.
Raspuns ServiciuFals::Stare::DaSablonul(const httplib::Request& cerere) {
    const std::lock_guard lacat(mutex);
    if (sesiuni.count(cerere.get_param_value("sesiune")) == 0) return SesiuneNecunoscuta();
    if (sablon.empty()) return Mesaj(404, "niciun sablon pentru aceasta comanda");
    return {200, sablon, "application/octet-stream"};
}

Raspuns ServiciuFals::Stare::DaActualizarea(const httplib::Request& cerere) {
    const std::lock_guard lacat(mutex);
    if (sesiuni.count(cerere.get_param_value("sesiune")) == 0) return SesiuneNecunoscuta();
    if (fisier_actualizare.empty()) return Mesaj(404, "nicio actualizare");
    return {200, fisier_actualizare, "application/octet-stream"};
}

Raspuns ServiciuFals::Stare::DaJetonul(const httplib::Request&) {
    const std::lock_guard lacat(mutex);
    // The counter makes each token differ from the one before: after number 4 comes
    // "jeton-proba-5".
    return {200, "{\"jeton\":\"jeton-proba-" + std::to_string(++numar_jetoane) + "\",\"expira_s\":900}"};
}

}  // namespace serviciu_fals
