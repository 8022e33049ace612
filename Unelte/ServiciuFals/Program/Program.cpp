// kervo-serviciu-fals: the fake service as a program, for a person (or the main-job script) to try the
// add-on. It listens on 127.0.0.1, sends the commands of a file one after another (or those typed in the
// terminal as they come), and prints every greeting, command, reply, report and goodbye.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "Afisare.hpp"
#include "Ajutor.hpp"
#include "Argumente.hpp"
#include "Pas.hpp"
#include "Terminal.hpp"
#include "ServiciuFals/ComenzileAddOnului.hpp"
#include "ServiciuFals/OfertaSemnata.hpp"
#include "ServiciuFals/ServiciuFals.hpp"

namespace serviciu_fals {

namespace {

bool ScrieAutoritatea(const std::string& cale, const std::string& pem) {
    const std::string temporar = cale + ".tmp";
    {
        std::ofstream iesire(temporar, std::ios::binary | std::ios::trunc);
        if (!(iesire << pem) || !iesire.flush()) return false;
    }
    std::error_code eroare;
    std::filesystem::rename(temporar, cale, eroare);
    return !eroare;
}

// The steps of a file, all checked before anything is started.
std::optional<std::deque<Pas>> CitesteFisierul(const std::string& cale) {
    std::ifstream intrare(cale, std::ios::binary);
    if (!intrare) {
        std::fprintf(stderr, "kervo-serviciu-fals: nu pot citi %s\n", cale.c_str());
        return std::nullopt;
    }
    std::deque<Pas> pasi;
    std::string linie;
    for (int numar = 1; std::getline(intrare, linie); ++numar) {
        std::string eroare;
        const auto pas = CitestePasul(linie, eroare);
        if (!pas) {
            std::fprintf(stderr, "kervo-serviciu-fals: %s, linia %d: %s\n", cale.c_str(), numar, eroare.c_str());
            return std::nullopt;
        }
        if (pas->fel != Pas::Fel::Nimic) pasi.push_back(*pas);
    }
    return pasi;
}

// Prints what arrived since the last look, and keeps which commands still wait for their reply.
class Observator {
public:
    Observator(const ServiciuFals& serviciu, std::filesystem::path primite)
        : serviciu_(serviciu), primite_(std::move(primite)) {}

    void Trimisa(const std::string& id, const std::string& fel) { asteptate_[id] = fel; }
    bool Asteapta() const { return !asteptate_.empty(); }
    // The commands still waiting for their reply: "c3 modifica, c4 plan".
    std::string Asteptate() const {
        std::string text;
        for (const auto& [id, fel] : asteptate_) text += (text.empty() ? "" : ", ") + id + " " + fel;
        return text;
    }
    // Their session ended: no reply can come for them any more.
    void Abandoneaza() { asteptate_.clear(); }
    // The add-on's last session has not said goodbye yet (a session replaced by a new greeting never does).
    bool SesiuneDeschisa() const {
        const auto sesiuni = serviciu_.Sesiunile();
        if (sesiuni.empty()) return false;
        for (const auto& plecare : serviciu_.Plecarile())
            if (plecare.sesiune == sesiuni.back()) return false;
        return true;
    }

    void AfiseazaNoutatile() {
        Noi(&ServiciuFals::Saluturile, saluturi_, DescrieSalutul);
        Noi(&ServiciuFals::Actualizarile, actualizari_, DescrieActualizarea);
        Noi(&ServiciuFals::Rapoartele, rapoarte_, DescrieRaportul);
        Noi(&ServiciuFals::Incarcarile, incarcari_, [this](const Incarcare& incarcare) {
            return DescrieIncarcarea(incarcare) + PastreazaCopia(incarcare);
        });
        Noi(&ServiciuFals::Raspunsurile, raspunsuri_, [this](const RaspunsPrimit& raspuns) {
            const auto comanda = asteptate_.find(raspuns.comanda);
            const std::string fel = comanda == asteptate_.end() ? "(comanda necunoscuta)" : comanda->second;
            if (comanda != asteptate_.end()) asteptate_.erase(comanda);
            return DescrieRaspunsul(raspuns, fel) + PastreazaRaspunsul(raspuns, fel);
        });
        Noi(&ServiciuFals::Plecarile, plecari_, DescriePlecarea);
        AfiseazaRefuzurile();
    }

private:
    // A copy of the upload in the folder of --primite, named by the command and the file's own name; the text
    // that says where, or "" without the option.
    std::string PastreazaCopia(const Incarcare& incarcare) const {
        if (primite_.empty()) return {};
        std::string nume = incarcare.nume.substr(incarcare.nume.find_last_of("/\\") + 1);
        if (nume.empty() || nume == "." || nume == "..") nume = "fisier";
        return " " + Pastreaza(primite_, incarcare.comanda + " " + nume, incarcare.continut);
    }

    // The reply whole, as the add-on sent it, in the folder of --primite under raspunsuri/ (the terminal shows
    // it cut); the text that says where, or "" without the option.
    std::string PastreazaRaspunsul(const RaspunsPrimit& raspuns, const std::string& fel) const {
        if (primite_.empty()) return {};
        return "\n    " + Pastreaza(primite_ / "raspunsuri", raspuns.comanda + " " + fel + ".json", raspuns.corp);
    }

    // `continut` written to a file of `dosar` named `nume`, reduced to one safe name component (the command and
    // the names come from the add-on); "-> <path>", or why not.
    static std::string Pastreaza(const std::filesystem::path& dosar, std::string nume, const std::string& continut) {
        for (char& c : nume)
            if (static_cast<unsigned char>(c) < 32 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) c = '_';
        if (nume == "." || nume == "..") nume = "fisier";
        std::error_code eroare;
        std::filesystem::create_directories(dosar, eroare);
        const std::filesystem::path cale = dosar / nume;
        std::ofstream fisier(cale, std::ios::binary | std::ios::trunc);
        fisier.write(continut.data(), static_cast<std::streamsize>(continut.size()));
        return fisier.flush() ? "-> " + cale.string() : "(copia nu s-a putut scrie in " + dosar.string() + ")";
    }

    template <typename T, typename F>
    void Noi(std::vector<T> (ServiciuFals::*citeste)(std::size_t) const, std::size_t& vazute, F descrie) {
        for (const auto& nou : (serviciu_.*citeste)(vazute)) {
            Scrie(descrie(nou));
            ++vazute;
        }
    }

    // A wrong key is the usual reason why nothing else shows; requests still in flight (a long poll)
    // are looked at again until they are answered.
    void AfiseazaRefuzurile() {
        const std::size_t baza = cereri_;
        const auto cereri = serviciu_.Cererile(baza);
        bool toate_gata = true;
        for (std::size_t i = 0; i < cereri.size(); ++i) {
            if (cereri[i].status == 0) {
                toate_gata = false;
                continue;
            }
            if (cereri[i].status == 401 && refuzate_.insert(baza + i).second) {
                Scrie("cerere refuzata, cheia nu se potriveste: " + cereri[i].metoda + " " + cereri[i].cale);
            }
            if (toate_gata) ++cereri_;
        }
        if (toate_gata) refuzate_.clear();
    }

    const ServiciuFals& serviciu_;
    std::filesystem::path primite_;
    std::map<std::string, std::string> asteptate_;
    std::size_t saluturi_ = 0, actualizari_ = 0, rapoarte_ = 0, incarcari_ = 0, raspunsuri_ = 0, plecari_ = 0;
    std::size_t cereri_ = 0;          // requests before this one are answered and looked at
    std::set<std::size_t> refuzate_;  // refusals already shown beyond `cereri_`
};

// Once everything is sent and answered, how long the add-on has to say goodbye (its host quitting) before
// the service stops anyway.
constexpr std::chrono::seconds kAsteptarePlecare{10};

// The longest a round waits for a change: how late a typed line, the end of a pause or a stop signal is seen.
constexpr int kRundaMs = 50;

// A SIGINT or SIGTERM that came (they are blocked, so they wait to be taken here); never waits.
bool SemnalDeOprire() {
    sigset_t semnale;
    sigemptyset(&semnale);
    sigaddset(&semnale, SIGINT);
    sigaddset(&semnale, SIGTERM);
    const timespec niciun_timp{0, 0};
    return ::sigtimedwait(&semnale, nullptr, &niciun_timp) > 0;
}

int Ruleaza(const Argumente& argumente) {
    std::optional<std::deque<Pas>> pasi;
    if (!argumente.comenzi.empty()) {
        pasi = CitesteFisierul(argumente.comenzi);
        if (!pasi) return 2;
    }

    // SIGINT and SIGTERM are taken by the main loop alone: blocked here, before any thread starts, so
    // every thread inherits the block and the loop collects them with sigtimedwait.
    sigset_t semnale;
    sigemptyset(&semnale);
    sigaddset(&semnale, SIGINT);
    sigaddset(&semnale, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &semnale, nullptr);

    OptiuniServiciu optiuni;
    optiuni.port = argumente.port;
    optiuni.https = argumente.https;
    optiuni.cheie = argumente.cheie;
    std::optional<ServiciuFals> serviciu;
    try {
        serviciu.emplace(optiuni);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kervo-serviciu-fals: %s\n", e.what());
        return 1;
    }
    if (argumente.https && !ScrieAutoritatea(argumente.ca_iesire, serviciu->Autoritatea())) {
        std::fprintf(stderr, "kervo-serviciu-fals: nu pot scrie %s\n", argumente.ca_iesire.c_str());
        return 1;
    }

    if (!argumente.actualizare.empty()) {
        std::ifstream fisier(argumente.actualizare, std::ios::binary);
        const std::string continut{std::istreambuf_iterator<char>(fisier), {}};
        if (!fisier || continut.empty()) {
            std::fprintf(stderr, "kervo-serviciu-fals: nu pot citi %s\n", argumente.actualizare.c_str());
            return 1;
        }
        try {
            serviciu->SeteazaOferta(OfertaSemnata(argumente.semnatar, KERVO_ETICHETA_OFERTEI, argumente.archicad,
                                                  argumente.versiune_noua, continut));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kervo-serviciu-fals: %s\n", e.what());
            return 1;
        }
        serviciu->SeteazaFisierulActualizarii(continut);
    }

    // The account's template: what "sablon_deschide" downloads, and its fingerprint for the command's `sha256`;
    // the sample office template unless another is given.
    const std::string sablon = argumente.sablon.empty() ? std::string(KERVO_SABLON_IMPLICIT) : argumente.sablon;
    std::string amprenta_sablonului;
    {
        std::ifstream fisier(sablon, std::ios::binary);
        std::string continut{std::istreambuf_iterator<char>(fisier), {}};
        if (!fisier || continut.empty()) {
            std::fprintf(stderr, "kervo-serviciu-fals: nu pot citi %s\n", sablon.c_str());
            return 1;
        }
        amprenta_sablonului = Sha256Hex(continut);
        serviciu->SeteazaSablonul(std::move(continut));
    }

    Scrie("serviciul fals asculta la " + serviciu->Adresa());
    Scrie("sablonul din cont: " + sablon + ", sha256 " + amprenta_sablonului);
    if (!argumente.actualizare.empty()) {
        Scrie("ofer actualizarea " + argumente.versiune_noua + " pentru Archicad " +
              std::to_string(argumente.archicad) + ": " + argumente.actualizare);
    }
    if (argumente.https) Scrie("autoritatea de proba: " + argumente.ca_iesire);
    if (argumente.cheie == kCheieImplicita) Scrie(std::string("cheia de acces: ") + kCheieImplicita);
    Scrie(pasi ? "astept salutul add-on-ului" : "scrie comenzile aici, cate una pe rand: fel {json}");

    Observator observator(*serviciu, argumente.primite);
    Terminal terminal;
    std::deque<Pas> de_facut = pasi ? std::move(*pasi) : std::deque<Pas>();
    auto reluare = std::chrono::steady_clock::now();  // the end of the pause in progress

    // Each round waits for a change in the service (or a short while, for the terminal, a pause or a stop
    // signal) and prints it at once, so the lines come out in the order things happened.
    std::uint64_t schimbari = 0;
    std::optional<std::chrono::steady_clock::time_point> termen_plecare;
    std::string asteptate_anuntate;
    for (;;) {
        if (!pasi && !terminal.Gata()) {
            // The terminal: every line typed is sent at once; replies come as they come.
            for (const auto& linie : terminal.Citeste(0)) {
                std::string eroare;
                const auto pas = CitestePasul(linie, eroare);
                if (!pas) Scrie("linie ignorata: " + eroare);
                else if (pas->fel == Pas::Fel::Pauza) Scrie("asteapta are rost doar intr-un fisier de comenzi");
                else if (pas->fel == Pas::Fel::Comanda && pas->comanda == "ajutor") Scrie(AjutorulDinTerminal());
                else if (pas->fel == Pas::Fel::Comanda) de_facut.push_back(*pas);
            }
        }
        observator.AfiseazaNoutatile();
        // A session that said goodbye answers nothing more: the replies it still owed are given up, and named.
        if (observator.Asteapta() && !serviciu->Sesiunile().empty() && !observator.SesiuneDeschisa()) {
            Scrie("sesiunea s-a incheiat; raman fara raspuns: " + observator.Asteptate());
            observator.Abandoneaza();
        }
        // A file's commands go one at a time once the add-on has greeted, each only when the one before
        // has its reply; a terminal's go as they are typed.
        const bool salutat = !serviciu->Sesiunile().empty();
        while (!de_facut.empty() && std::chrono::steady_clock::now() >= reluare &&
               (!pasi || (salutat && !observator.Asteapta()))) {
            const Pas pas = de_facut.front();
            de_facut.pop_front();
            if (pas.fel == Pas::Fel::Pauza) {
                Scrie("... astept " + std::to_string(pas.pauza.count()) + " ms");
                reluare = std::chrono::steady_clock::now() + pas.pauza;
                continue;
            }
            std::vector<std::string> rezultate;
            for (const auto& raspuns : serviciu->Raspunsurile()) rezultate.push_back(raspuns.rezultat);
            const std::string parametri = CuUltimeleIdentificatoare(pas.parametri, rezultate);
            // Sent all the same (the add-on's answer to it is worth seeing), with the names it may have meant.
            if (!EsteComandaAddOnului(pas.comanda)) Scrie(IndiciuPentru(pas.comanda));
            const std::string id = serviciu->PuneComanda(pas.comanda, parametri);
            observator.Trimisa(id, pas.comanda);
            Scrie(DescrieComanda(id, pas.comanda, parametri));
        }

        const bool sursa_incheiata = de_facut.empty() && std::chrono::steady_clock::now() >= reluare &&
                                     (pasi || terminal.Gata());
        // Nothing more to send: what the service still waits for is said, once for each change.
        if (sursa_incheiata && observator.Asteapta() && observator.Asteptate() != asteptate_anuntate) {
            asteptate_anuntate = observator.Asteptate();
            Scrie("astept raspunsul la: " + asteptate_anuntate);
        }
        if (!argumente.ramai && sursa_incheiata && !observator.Asteapta()) {
            const auto acum = std::chrono::steady_clock::now();
            if (!termen_plecare) termen_plecare = acum + kAsteptarePlecare;
            if (!observator.SesiuneDeschisa() || acum >= *termen_plecare) break;
        }
        if (SemnalDeOprire()) break;
        schimbari = serviciu->AsteaptaOSchimbare(schimbari, std::chrono::milliseconds(kRundaMs));
    }

    serviciu->Opreste();
    observator.AfiseazaNoutatile();
    Scrie("serviciul fals s-a oprit");
    return 0;
}

}  // namespace

}  // namespace serviciu_fals

int main(int argc, char** argv) {
    serviciu_fals::Argumente argumente;
    std::string eroare;
    if (!serviciu_fals::CitesteArgumentele(argc, argv, argumente, eroare)) {
        std::fprintf(stderr, "kervo-serviciu-fals: %s (--ajutor)\n", eroare.c_str());
        return 2;
    }
    if (argumente.ajutor) {
        std::fputs(serviciu_fals::Ajutorul().c_str(), stdout);
        return 0;
    }
    return serviciu_fals::Ruleaza(argumente);
}
