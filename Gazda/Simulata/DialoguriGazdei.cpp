/*
 * Shows modal dialogs inside an operation call and turns the user's click, or its absence, into
 * the call's answer. InainteDe, EtajeNevazute and Arata each take what they need under the mutex,
 * release it, run ArataFereastra on the calling thread and record the outcome through
 * Jurnalizeaza. The mutex is never held while a dialog is up or the observer runs, so code reached
 * from either may call back into this class. On Windows ArataFereastra returns none at once, so an
 * armed dialog there ends as kAnulat without waiting.
 */
#include "Simulata/DialoguriGazdei.hpp"

#include <algorithm>
#include <memory>

#ifndef _WIN32
#include "Ecran/Ecran.hpp"
#endif

namespace simulata {

namespace {

#ifndef _WIN32
// What the buttons' procedures tell the waiting call: they run in its modal loop.
struct Raspuns {
    std::optional<std::u16string> apasat;
};

// Shows the dialog in the window system, waits for a button, then destroys it.
std::optional<std::u16string> ArataFereastra(const DialogGazdei& dialog, std::chrono::milliseconds limita) {
    // Shared with the buttons' procedures, each of which holds its own reference, so the answer
    // stays valid for as long as any procedure exists.
    auto raspuns = std::make_shared<Raspuns>();
    ecran::Descriere fereastra;
    fereastra.clasa = "#32770";
    fereastra.titlu = dialog.titlu;
    fereastra.cu_titlu = true;
    fereastra.vizibila = dialog.vizibil;
    fereastra.dreptunghi = {700, 400, 1100, 560};
    const ecran::Fereastra id = ecran::Creeaza(fereastra);

    ecran::Descriere text;
    text.clasa = "Static";
    text.titlu = dialog.text;
    text.parinte = id;
    text.vizibila = dialog.vizibil;
    text.dreptunghi = {720, 420, 1080, 480};
    ecran::Creeaza(text);

    // Buttons are 100 wide and start 120 apart, at 720, 840 and 960; the third ends at 1060,
    // within the dialog's right edge at 1100, so the row has room for three.
    int stanga = 720;
    for (const std::u16string& eticheta : dialog.butoane) {
        ecran::Descriere buton;
        buton.clasa = dialog.clasa_butoanelor;
        buton.titlu = eticheta;
        buton.parinte = id;
        buton.vizibila = dialog.vizibil;
        buton.dreptunghi = {stanga, 510, stanga + 100, 540};
        buton.procedura = [raspuns, eticheta](ecran::Fereastra, ecran::Mesaj mesaj, int) {
            // The first release wins: one delivery may bring several clicks, and later ones must
            // not replace the answer.
            if (mesaj == ecran::Mesaj::EliberareStanga && !raspuns->apasat) raspuns->apasat = eticheta;
        };
        ecran::Creeaza(buton);
        stanga += 120;
    }

    // The dialog's modal loop: the clicks posted to its buttons are delivered here, on the calling thread, turn
    // by turn, until one is pressed or the time is up. A click that comes later finds the dialog gone.
    const auto termen = std::chrono::steady_clock::now() + limita;
    while (!raspuns->apasat) {
        const auto acum = std::chrono::steady_clock::now();
        if (acum >= termen) break;
        // Rounded up so that a remainder such as 0.4 ms waits 1 ms; truncated to 0 it would make
        // the loop spin until the deadline.
        if (ecran::AsteaptaPostate(std::chrono::ceil<std::chrono::milliseconds>(termen - acum)))
            ecran::LivreazaPostate();
    }
    ecran::Distruge(id);
    return raspuns->apasat;
}
#else
std::optional<std::u16string> ArataFereastra(const DialogGazdei&, std::chrono::milliseconds) { return std::nullopt; }
#endif

}  // namespace

void DialoguriGazdei::Arma(api::IdOperatie operatie, DialogGazdei dialog, std::chrono::milliseconds limita) {
    const std::lock_guard blocare(mutex_);
    armate_.push_back({operatie, std::move(dialog), limita});
}

GSErrCode DialoguriGazdei::InainteDe(api::IdOperatie operatie) {
    DialogGazdeiAratat aratat;
    std::chrono::milliseconds limita{};
    {
        const std::lock_guard blocare(mutex_);
        // Searches from the oldest, so dialogs armed for the same operation appear in arming
        // order, one per call.
        const auto armat =
            std::find_if(armate_.begin(), armate_.end(), [&](const Armat& a) { return a.operatie == operatie; });
        if (armat == armate_.end()) return NoError;
        aratat.operatie = operatie;
        // Taken out and erased under the same lock, so a call on another thread can't show the
        // same dialog.
        aratat.dialog = std::move(armat->dialog);
        limita = armat->limita;
        armate_.erase(armat);
    }
    return ArataSiAsteapta(std::move(aratat), limita);
}

void DialoguriGazdei::IntreabaDeEtajeNevazute(std::optional<std::chrono::milliseconds> limita) {
    const std::lock_guard blocare(mutex_);
    etaje_nevazute_ = limita;
    // Forgetting the continued step makes the question come up again even within that step once
    // the setting is changed.
    pas_continuat_.reset();
}

GSErrCode DialoguriGazdei::EtajeNevazute(api::IdOperatie operatie, std::uint64_t pas) {
    std::chrono::milliseconds limita{};
    {
        const std::lock_guard blocare(mutex_);
        // An empty `pas_continuat_` equals no step, so the first call asks. After Continue in step
        // 7, further calls with 7 pass silently and one with 8 asks again. Cancel or a timeout
        // records nothing, so the next call in the same step asks once more.
        if (!etaje_nevazute_ || pas_continuat_ == pas) return NoError;
        limita = *etaje_nevazute_;
    }
    DialogGazdeiAratat aratat;
    aratat.operatie = operatie;
    aratat.dialog = {u"Information",
                     u"Some of the elements you are about to edit are on unseen Stories. Do you want to continue?",
                     {u"Continue", u"Cancel"}};
    const GSErrCode cod = ArataSiAsteapta(std::move(aratat), limita);
    // NoError says only that a button was pressed, and Cancel is one too, so the caption decides.
    const bool continuat = cod == NoError && Aratate().back().apasat == u"Continue";
    if (continuat) {
        const std::lock_guard blocare(mutex_);
        pas_continuat_ = pas;
    }
    return continuat ? NoError : api::kAnulat;
}

GSErrCode DialoguriGazdei::ArataSiAsteapta(DialogGazdeiAratat aratat, std::chrono::milliseconds limita) {
    aratat.apasat = ArataFereastra(aratat.dialog, limita);
    Jurnalizeaza(aratat);
    return aratat.apasat ? NoError : api::kAnulat;
}

std::optional<std::u16string> DialoguriGazdei::Arata(api::IdOperatie operatie, DialogGazdei dialog) {
    std::chrono::milliseconds limita{};
    {
        const std::lock_guard blocare(mutex_);
        // Read once, before the dialog opens: a PuneLimita made while it is up counts from the
        // next dialog.
        limita = limita_;
    }
    DialogGazdeiAratat aratat{operatie, std::move(dialog), std::nullopt};
    aratat.apasat = ArataFereastra(aratat.dialog, limita);
    Jurnalizeaza(aratat);
    return aratat.apasat;
}

void DialoguriGazdei::PuneLimita(std::chrono::milliseconds limita) {
    const std::lock_guard blocare(mutex_);
    limita_ = limita;
}

void DialoguriGazdei::Jurnalizeaza(const DialogGazdeiAratat& aratat) {
    std::function<void(const DialogGazdeiAratat&)> observator;
    {
        const std::lock_guard blocare(mutex_);
        aratate_.push_back(aratat);
        // Copied so that it can be called after the lock is released: an observer that calls
        // Aratate or Observa would otherwise deadlock. The entry is already in the list by then.
        observator = observator_;
    }
    if (observator) observator(aratat);
}

std::vector<DialogGazdeiAratat> DialoguriGazdei::Aratate() const {
    const std::lock_guard blocare(mutex_);
    return aratate_;
}

std::size_t DialoguriGazdei::Armate() const {
    const std::lock_guard blocare(mutex_);
    return armate_.size();
}

void DialoguriGazdei::Observa(std::function<void(const DialogGazdeiAratat&)> observator) {
    const std::lock_guard blocare(mutex_);
    observator_ = std::move(observator);
}

}  // namespace simulata
