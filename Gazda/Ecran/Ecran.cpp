/*
 * Simulates a window system in memory: one shared record holds the windows, their procedures, the
 * mouse, timers, menus and posted clicks, all guarded by one mutex. Functions that change state
 * take the lock, decide there who must be told, release it and only then send the messages. Mouse
 * input goes to the window with the capture or else to the one under the cursor, time moves only
 * when told to, and posted clicks wait in a queue until a thread delivers them.
 */
#include "Ecran/Ecran.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

namespace ecran {

namespace {

// A running timer, known by the pair of window and id. urmatorul is an absolute moment on the same
// scale as Sistem::timp, in milliseconds, not a remaining delay.
struct Ceas {
    Fereastra fereastra = 0;
    int id = 0;
    int perioada = 0;
    long long urmatorul = 0;
};

// The mutex covers all the fields below it. It is not recursive, so code that holds it must not
// call a public function of this namespace. Windows and procedures sit in separate maps under the
// same identifiers; they are added and erased together.
struct Sistem {
    std::mutex mutex;
    std::map<Fereastra, Stare> ferestre;  // ordered by identifier, which is the creation order
    std::map<Fereastra, Procedura> proceduri;
    Fereastra urmatoarea = 1;
    Dreptunghi zona{0, 0, 1920, 1040};
    int prag = 4;
    Punct cursor;
    Fereastra captura = 0;
    Fereastra sub_cursor = 0;
    Fereastra urmarita = 0;  // asked to be told when the mouse leaves it
    bool stanga_tinuta = false;
    std::vector<Ceas> ceasuri;
    long long timp = 0;
    int alegere = 0;
    std::optional<std::vector<RandMeniu>> ultimul_meniu;
    std::deque<Fereastra> postate;  // the buttons a click was posted to, in order
    std::condition_variable semnal_postate;
};

// Built on first use, which the language makes thread-safe, so it exists even for a caller that
// runs during static initialisation.
Sistem& S() {
    static Sistem sistem;
    return sistem;
}

// Calls the window's procedure outside the lock.
void Trimite(Fereastra fereastra, Mesaj mesaj, int parametru = 0) {
    Procedura procedura;
    {
        std::lock_guard blocare(S().mutex);
        auto gasita = S().proceduri.find(fereastra);
        if (gasita == S().proceduri.end() || !gasita->second) return;
        procedura = gasita->second;
    }
    // The call uses a copy taken under the lock. The procedure may therefore call back into this
    // namespace without a deadlock, and may even destroy its own window, which erases the stored
    // one while the copy is still running.
    procedura(fereastra, mesaj, parametru);
}

// Whether the window can be seen and hit by the mouse. Only the direct owner's minimised flag
// counts, not its visibility, and an owner that no longer exists hides nothing.
bool Aratata(const Sistem& s, const Stare& stare) {
    if (!stare.vizibila || stare.minimizata) return false;
    if (stare.proprietar != 0) {
        auto proprietar = s.ferestre.find(stare.proprietar);
        if (proprietar != s.ferestre.end() && proprietar->second.minimizata) return false;
    }
    return true;
}

// The top-most shown top-level window under the point: the last made wins.
Fereastra SubPunct(const Sistem& s, Punct p) {
    Fereastra gasita = 0;
    for (const auto& [id, stare] : s.ferestre) {
        if (stare.parinte == 0 && Aratata(s, stare) && stare.dreptunghi.Contine(p.x, p.y)) gasita = id;
    }
    return gasita;
}

}  // namespace

Fereastra Creeaza(const Descriere& d) {
    std::lock_guard blocare(S().mutex);
    // A child needs a living parent; a refusal answers 0 and uses up no identifier. The owner is
    // not checked here.
    if (d.parinte != 0 && !S().ferestre.contains(d.parinte)) return 0;
    const Fereastra id = S().urmatoarea++;
    Stare stare;
    stare.id = id;
    stare.clasa = d.clasa;
    stare.titlu = d.titlu;
    stare.parinte = d.parinte;
    stare.proprietar = d.proprietar;
    stare.dreptunghi = d.dreptunghi;
    stare.cu_titlu = d.cu_titlu;
    stare.vizibila = d.vizibila;
    stare.proces = d.proces;
    S().ferestre[id] = std::move(stare);
    S().proceduri[id] = d.procedura;
    return id;
}

void Distruge(Fereastra fereastra) {
    std::lock_guard blocare(S().mutex);
    auto& s = S();
    // The list grows while it is walked: each window reached appends its children, so
    // grandchildren are found in turn. Indexes are used because push_back may move the elements
    // and would invalidate iterators.
    std::vector<Fereastra> de_sters{fereastra};
    for (std::size_t i = 0; i < de_sters.size(); ++i) {
        for (const auto& [id, stare] : s.ferestre) {
            if (stare.parinte == de_sters[i]) de_sters.push_back(id);
        }
    }
    for (Fereastra f : de_sters) {
        s.ferestre.erase(f);
        s.proceduri.erase(f);
        std::erase_if(s.ceasuri, [f](const Ceas& c) { return c.fereastra == f; });
        // Roles held by a window that goes are cleared without a message, as its procedure is
        // already erased. Clicks still queued for it stay in postate, and LivreazaPostate drops
        // them.
        if (s.captura == f) s.captura = 0;
        if (s.sub_cursor == f) s.sub_cursor = 0;
        if (s.urmarita == f) s.urmarita = 0;
    }
}

bool Exista(Fereastra fereastra) {
    std::lock_guard blocare(S().mutex);
    return S().ferestre.contains(fereastra);
}

std::optional<Stare> Citeste(Fereastra fereastra) {
    std::lock_guard blocare(S().mutex);
    auto gasita = S().ferestre.find(fereastra);
    if (gasita == S().ferestre.end()) return std::nullopt;
    // A copy, pixels included: later changes to the window do not show in it.
    return gasita->second;
}

std::vector<Fereastra> FerestreDeSus() {
    std::lock_guard blocare(S().mutex);
    std::vector<Fereastra> rezultat;
    for (const auto& [id, stare] : S().ferestre) {
        if (stare.parinte == 0) rezultat.push_back(id);
    }
    return rezultat;
}

std::vector<Fereastra> Descendenti(Fereastra f) {
    std::lock_guard blocare(S().mutex);
    std::vector<Fereastra> rezultat;
    for (const auto& [id, stare] : S().ferestre) {
        // Identifiers grow, so a parent always comes before its children.
        if (stare.parinte == f || std::find(rezultat.begin(), rezultat.end(), stare.parinte) != rezultat.end()) {
            rezultat.push_back(id);
        }
    }
    return rezultat;
}

namespace {
// The shared path of the setters below: finds the window and runs the change on its state under
// the lock, so the change must not call back into this namespace. An unknown window is ignored
// silently, and no message is sent.
template <typename Schimbare>
void Schimba(Fereastra fereastra, Schimbare schimbare) {
    std::lock_guard blocare(S().mutex);
    auto gasita = S().ferestre.find(fereastra);
    if (gasita != S().ferestre.end()) schimbare(gasita->second);
}
}  // namespace

void Arata(Fereastra f, bool vizibila) {
    Schimba(f, [&](Stare& s) { s.vizibila = vizibila; });
}
void Minimizeaza(Fereastra f, bool minimizata) {
    Schimba(f, [&](Stare& s) { s.minimizata = minimizata; });
}
void Activeaza(Fereastra f, bool activata) {
    Schimba(f, [&](Stare& s) { s.activata = activata; });
}
void SeteazaDreptunghiul(Fereastra f, const Dreptunghi& d) {
    Schimba(f, [&](Stare& s) { s.dreptunghi = d; });
}
void SeteazaClientul(Fereastra f, const Dreptunghi& d) {
    Schimba(f, [&](Stare& s) { s.client = d; });
}
void SeteazaDpi(Fereastra f, int dpi) {
    Schimba(f, [&](Stare& s) { s.dpi = dpi; });
}
void SeteazaPartea0(Fereastra f, std::optional<Dreptunghi> partea) {
    Schimba(f, [&](Stare& s) { s.partea0 = partea; });
}
void SeteazaProprietarul(Fereastra f, Fereastra proprietar) {
    Schimba(f, [&](Stare& s) { s.proprietar = proprietar; });
}
void Muta(Fereastra f, int x, int y) {
    Schimba(f, [&](Stare& s) {
        // The right side is worked out in full before the assignment, so the old size is used:
        // {10, 10, 110, 60} moved to (200, 0) becomes {200, 0, 300, 50}.
        s.dreptunghi = {x, y, x + s.dreptunghi.Latime(), y + s.dreptunghi.Inaltime()};
    });
}
void SeteazaSfatul(Fereastra f, const std::u16string& text) {
    Schimba(f, [&](Stare& s) { s.sfat = text; });
}
void ActualizeazaStratul(Fereastra f, Imagine imagine, int x, int y) {
    Schimba(f, [&](Stare& s) {
        // A 40 by 20 image at (100, 50) gives the rectangle {100, 50, 140, 70}.
        s.dreptunghi = {x, y, x + imagine.latime, y + imagine.inaltime};
        s.imagine = std::move(imagine);
    });
}

void SeteazaZonaDeLucru(const Dreptunghi& zona) {
    std::lock_guard blocare(S().mutex);
    S().zona = zona;
}
Dreptunghi ZonaDeLucru() {
    std::lock_guard blocare(S().mutex);
    return S().zona;
}
void SeteazaPragulDeTragere(int pixeli) {
    std::lock_guard blocare(S().mutex);
    S().prag = pixeli;
}
int PragulDeTragere() {
    std::lock_guard blocare(S().mutex);
    return S().prag;
}

Punct PozitiaCursorului() {
    std::lock_guard blocare(S().mutex);
    return S().cursor;
}

Fereastra FereastraDeSubCursor() {
    std::lock_guard blocare(S().mutex);
    // Worked out afresh, so a window that was moved, shown or hidden under a resting cursor is
    // taken into account. The capture plays no part here.
    return SubPunct(S(), S().cursor);
}

// Updates the cursor and picks both receivers under one lock, then sends. With window 3 tracked
// and the cursor passing onto window 5, 3 is told MouseIesit first, then 5 is told MiscareMouse.
// If 3 also holds the capture, it gets both.
void MutaMouse(int x, int y) {
    Fereastra iesita = 0, tinta = 0;
    {
        std::lock_guard blocare(S().mutex);
        auto& s = S();
        s.cursor = {x, y};
        const Fereastra sub = SubPunct(s, s.cursor);
        // Leaving is judged by what lies under the cursor, even during a capture. The request is
        // used up once reported, so a window must call UrmaresteIesirea again to hear of the next
        // time.
        if (s.urmarita != 0 && s.urmarita != sub) {
            iesita = s.urmarita;
            s.urmarita = 0;
        }
        s.sub_cursor = sub;
        tinta = s.captura != 0 ? s.captura : sub;
    }
    if (iesita != 0) Trimite(iesita, Mesaj::MouseIesit);
    if (tinta != 0) Trimite(tinta, Mesaj::MiscareMouse);
}

namespace {
// The capture comes first, so a window dragging something still gets the release when the cursor
// is outside it. The answer is 0 over empty screen, and the callers then send nothing.
Fereastra TintaButonului() {
    std::lock_guard blocare(S().mutex);
    return S().captura != 0 ? S().captura : SubPunct(S(), S().cursor);
}
}  // namespace

void ApasaStanga() {
    {
        std::lock_guard blocare(S().mutex);
        S().stanga_tinuta = true;
    }
    if (Fereastra f = TintaButonului()) Trimite(f, Mesaj::ApasareStanga);
}

void ElibereazaStanga() {
    {
        std::lock_guard blocare(S().mutex);
        S().stanga_tinuta = false;
    }
    if (Fereastra f = TintaButonului()) Trimite(f, Mesaj::EliberareStanga);
}

void ClicDreapta() {
    if (Fereastra f = TintaButonului()) Trimite(f, Mesaj::EliberareDreapta);
}

void Capteaza(Fereastra fereastra) {
    Fereastra pierduta = 0;
    {
        std::lock_guard blocare(S().mutex);
        // Capturing again from the window that already holds the capture loses nothing, so it
        // sends no message; otherwise the former holder is told after the lock is released.
        if (S().captura != fereastra) pierduta = S().captura;
        S().captura = fereastra;
    }
    if (pierduta != 0) Trimite(pierduta, Mesaj::CapturaPierduta);
}

void ElibereazaCaptura() {
    Fereastra pierduta = 0;
    {
        std::lock_guard blocare(S().mutex);
        pierduta = S().captura;
        S().captura = 0;
    }
    if (pierduta != 0) Trimite(pierduta, Mesaj::CapturaPierduta);
}

void UrmaresteIesirea(Fereastra fereastra) {
    std::lock_guard blocare(S().mutex);
    // There is one slot: a new request replaces the previous window's, and 0 cancels it.
    S().urmarita = fereastra;
}

void PornesteCeasul(Fereastra fereastra, int id, int milisecunde) {
    std::lock_guard blocare(S().mutex);
    auto& s = S();
    if (!s.ferestre.contains(fereastra)) return;
    // Removing the old timer first keeps the pair of window and id unique, so a restart counts its
    // full period from now.
    std::erase_if(s.ceasuri, [&](const Ceas& c) { return c.fereastra == fereastra && c.id == id; });
    // The period is at least 1 ms. With 0 the due moment would never advance, and the loop in
    // TreceTimpul would not end.
    const int perioada = std::max(milisecunde, 1);
    s.ceasuri.push_back({fereastra, id, perioada, s.timp + perioada});
}

void OpresteCeasul(Fereastra fereastra, int id) {
    std::lock_guard blocare(S().mutex);
    std::erase_if(S().ceasuri, [&](const Ceas& c) { return c.fereastra == fereastra && c.id == id; });
}

bool CeasulMerge(Fereastra fereastra, int id) {
    std::lock_guard blocare(S().mutex);
    return std::any_of(S().ceasuri.begin(), S().ceasuri.end(),
                       [&](const Ceas& c) { return c.fereastra == fereastra && c.id == id; });
}

// Fires timers one at a time by due moment up to the target. From time 0, a 30 ms timer and a step
// of 100 give messages at 30, 60 and 90; time then stands at 100 and the next is due at 120. A
// negative step counts as 0.
void TreceTimpul(int milisecunde) {
    long long tinta = 0;
    {
        std::lock_guard blocare(S().mutex);
        tinta = S().timp + std::max(milisecunde, 0);
    }
    while (true) {
        Fereastra fereastra = 0;
        int id = 0;
        {
            std::lock_guard blocare(S().mutex);
            auto& s = S();
            // Searched again on every turn, because the procedure just called may have started or
            // stopped timers. Of those due at the same moment, the first in the list goes first.
            auto urmatorul = std::min_element(s.ceasuri.begin(), s.ceasuri.end(),
                                              [](const Ceas& a, const Ceas& b) { return a.urmatorul < b.urmatorul; });
            if (urmatorul == s.ceasuri.end() || urmatorul->urmatorul > tinta) {
                s.timp = tinta;
                return;
            }
            // The clock stands at the due moment while the procedure runs, so a timer started
            // there counts from that moment and may still fire within this step. The next due
            // moment is set before the message, while the iterator is valid.
            s.timp = urmatorul->urmatorul;
            urmatorul->urmatorul += urmatorul->perioada;
            fereastra = urmatorul->fereastra;
            id = urmatorul->id;
        }
        Trimite(fereastra, Mesaj::Ceas, id);
    }
}

int UrmaresteMeniul(Fereastra, Punct, const std::vector<RandMeniu>& randuri) {
    std::lock_guard blocare(S().mutex);
    S().ultimul_meniu = randuri;
    // Does not wait for a user: it returns the row set beforehand by AlegeInMeniu and resets it to
    // 0, so one choice serves one menu and the next answers 0 unless another is set.
    return std::exchange(S().alegere, 0);
}

void AlegeInMeniu(int id) {
    std::lock_guard blocare(S().mutex);
    S().alegere = id;
}

std::optional<std::vector<RandMeniu>> UltimulMeniu() {
    std::lock_guard blocare(S().mutex);
    return S().ultimul_meniu;
}

bool PosteazaClic(Fereastra buton) {
    {
        std::lock_guard blocare(S().mutex);
        if (!S().ferestre.contains(buton)) return false;
        S().postate.push_back(buton);
    }
    // Notified after the lock is released, so a woken waiter can take the mutex at once.
    S().semnal_postate.notify_all();
    return true;
}

int LivreazaPostate() {
    std::size_t ramase = 0;
    {
        std::lock_guard blocare(S().mutex);
        // The count is fixed at the start, so a click posted by a procedure during this turn waits
        // for the next one instead of prolonging the loop.
        ramase = S().postate.size();
    }
    int livrate = 0;
    for (; ramase > 0; --ramase) {
        Fereastra buton = 0;
        {
            std::lock_guard blocare(S().mutex);
            if (S().postate.empty()) break;  // forgotten meanwhile (Goleste)
            buton = S().postate.front();
            S().postate.pop_front();
            // A dropped click still uses up its place in the turn but is not counted: with three
            // posted and one button destroyed, the answer is 2.
            if (!S().ferestre.contains(buton)) continue;
        }
        Trimite(buton, Mesaj::ApasareStanga);
        // Trimite looks the window up again, so if the press destroyed the button, the release
        // goes nowhere; the click still counts as delivered.
        Trimite(buton, Mesaj::EliberareStanga);
        ++livrate;
    }
    return livrate;
}

bool AsteaptaPostate(std::chrono::milliseconds limita) {
    std::unique_lock blocare(S().mutex);
    // The mutex is released during the sleep, which lets PosteazaClic add to the queue. The
    // condition returns at once if something is already queued and ignores wakeups with an empty
    // queue. Nothing is taken out here; that is left to LivreazaPostate.
    return S().semnal_postate.wait_for(blocare, limita, [] { return !S().postate.empty(); });
}

// Puts back the starting values without telling any window. The identifier counter and the clock
// carry on, so an identifier kept from before does not come to name a newly made window.
void Goleste() {
    std::lock_guard blocare(S().mutex);
    auto& s = S();
    s.ferestre.clear();
    s.proceduri.clear();
    s.ceasuri.clear();
    s.zona = {0, 0, 1920, 1040};
    s.prag = 4;
    s.cursor = {};
    s.captura = s.sub_cursor = s.urmarita = 0;
    s.stanga_tinuta = false;
    s.alegere = 0;
    s.ultimul_meniu.reset();
    s.postate.clear();
}

}  // namespace ecran
