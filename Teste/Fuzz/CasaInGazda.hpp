#pragma once
// The real add-on loaded in this process into the stand-in host, with the sample house open
// (Gazda/Proiecte/casa.pln): the command targets' surroundings; or with no project open, for the targets of the
// connection thread's steps. Loading the add-on and the house takes far longer
// than one input, so a target makes it once (LLVMFuzzerInitialize) and keeps it for the whole process; between
// inputs it forgets what the add-on keeps for the process, as a fresh load would, and after each input it checks
// the host's rules. The process gets a home of its own under the temporary folder and a credential store that
// holds nothing, so no key is found and the connection never starts.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <rapidjson/document.h>

#include "Verifica.hpp"
#include "AddOnMain/PuncteDeIntrare.hpp"
#include "citire/Marcaje.hpp"
#include "comenzi/Distribuie.hpp"
#include "json/Eroare.hpp"
#include "json/ParseazaJson.hpp"
#include "legatura/Instalare.hpp"
#include "model/PlanAprobat.hpp"
#include "modelare/motor/Paznici.hpp"
#include "platforma/Credentiale.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "serviciu/Propuneri.hpp"
#include "surse/Surse.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "text/Text.hpp"

#include <unistd.h>

namespace fuzz {

// Set up before the host is made: the fresh home and the empty store.
class MediuDeFuzz {
public:
    MediuDeFuzz() {
        // Under the temporary folder the run names (Unelte/fuzz.sh gives each target one it removes afterwards,
        // also after a finding, when the process stops without its exit handlers).
        // Absolute: the add-on takes only an absolute home, and the run may name the temporary folder relatively.
        std::string sablon =
            (std::filesystem::absolute(std::filesystem::temp_directory_path()) / "kervo-fuzz-XXXXXX").string();
        const char* dosar = ::mkdtemp(sablon.data());
        VERIFICA(dosar != nullptr);
        // The folder goes when the process ends; the add-on, kept loaded to the end, only writes its log there.
        static std::filesystem::path de_sters;
        de_sters = dosar;
        std::atexit([] {
            std::error_code ignorat;
            std::filesystem::remove_all(de_sters, ignorat);
        });
        const std::filesystem::path casa = std::filesystem::path(dosar) / "casa";
        std::filesystem::create_directories(casa / "tmp");
        ::setenv("HOME", casa.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (casa / ".local/share").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (casa / ".config").c_str(), 1);
        ::setenv("TMPDIR", (casa / "tmp").c_str(), 1);
        // The add-on's update files go beside a file of this home, not beside the fuzz program.
        const std::filesystem::path addon = std::filesystem::path(dosar) / "addon" / "KERVO.apx";
        std::filesystem::create_directories(addon.parent_path());
        calea_addonului_ = platforma::Utf16DinUtf8(addon.string());
        legatura::FolosesteCaleaAddOnului(&calea_addonului_);
        platforma::FolosesteMagazinul(&magazin_);
    }

private:
    class MagazinGol final : public platforma::MagazinCredentiale {
    public:
        bool Citeste(const platforma::TextLat&, std::string&) override { return false; }
        bool Scrie(const platforma::TextLat&, const std::string&, std::string_view) override { return false; }
        bool Sterge(const platforma::TextLat&) override { return false; }
    };
    MagazinGol magazin_;
    platforma::TextLat calea_addonului_;
};

// The host records every call, alert and dialog (the tests read them), so each input leaves more allocated than it
// freed, and libFuzzer would then search the whole heap for leaks after every input: a few inputs a second. Its
// flags are read after LLVMFuzzerInitialize, which turns that search off here (a flag given on the command line
// still wins, coming later); the leak check at the end of the process stays, and the host's blocks are counted
// after every input.
inline void FaraCautareaScurgerilorDupaFiecareIntrare(int* argc, char*** argv) {
    static char fara[] = "-detect_leaks=0";
    static std::vector<char*> argumente;
    argumente.assign(*argv, *argv + *argc);
    argumente.insert(argumente.begin() + 1, fara);
    argumente.push_back(nullptr);
    *argv = argumente.data();
    ++*argc;
}

// A target's start when it keeps the add-on in the host for the whole process (`Mediu` is AddOnInGazda or
// CasaInGazda): no leak search after each input, the surroundings made once, and consent dialogs that run the
// host's queued calls while they are open, as a modal loop does.
template <class Mediu>
Mediu* PornesteInGazda(int* argc, char*** argv) {
    FaraCautareaScurgerilorDupaFiecareIntrare(argc, argv);
    Mediu* mediu = new Mediu();  // kept for the whole process
    mediu->gazda.BuclaInAlerte(true);
    return mediu;
}

// The input's lines ("" gives one empty line): targets that take several commands take one a line.
inline std::vector<std::string> Randurile(std::string_view intrare) {
    std::vector<std::string> randuri;
    for (std::size_t inceput = 0; inceput <= intrare.size();) {
        const std::size_t sfarsit = std::min(intrare.find('\n', inceput), intrare.size());
        randuri.emplace_back(intrare.substr(inceput, sfarsit - inceput));
        inceput = sfarsit + 1;
    }
    return randuri;
}

// The relay record as the connection thread leaves it while it waits for the running command: a consent given
// in the dialog counts only while the service waits for the command.
inline void CerereaAsteapta() {
    std::lock_guard<std::mutex> blocare(legatura::MutexulLegaturii);
    legatura::Releul& releul = legatura::ReleulComun();
    releul.activa = true;
    releul.cererea.id = 7;
    releul.preluat = releul.cererea.id;
    releul.cererea.gata = false;
}

// Runs the command through the add-on's dispatcher. It answers a JSON object (given back) or fails with
// comenzi::Eroare (then ""); any other exception got out of the command, which is a fault. With KERVO_FUZZ_ARATA
// set, each answer is printed: how a seed is seen to reach its command's work.
inline std::string RuleazaComanda(const std::string& nume, const std::string& parametri) {
    static const bool arata = std::getenv("KERVO_FUZZ_ARATA") != nullptr;
    try {
        const std::string raspuns = comenzi::Dispecer(nume, parametri);
        rapidjson::Document document;
        VERIFICA(comenzi::ParseazaJson(raspuns, document) && document.IsObject());
        if (arata) std::fprintf(stderr, "%s: %s\n", nume.c_str(), raspuns.c_str());
        return raspuns;
    } catch (const comenzi::Eroare& e) {
        if (arata) std::fprintf(stderr, "%s: eroare: %s\n", nume.c_str(), e.what());
        return "";
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: exceptie in afara comenzii: %s\n", nume.c_str(), e.what());
        std::abort();
    }
}

// The real add-on loaded into the stand-in host, with no project open: the surroundings of the targets that run the
// connection thread's steps, which reach the host only through relays.
class AddOnInGazda {
public:
    AddOnInGazda() { VERIFICA(gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()); }
    AddOnInGazda(const AddOnInGazda&) = delete;
    AddOnInGazda& operator=(const AddOnInGazda&) = delete;

    // The host's rules after an input: every watcher stopped, no call from a wrong thread, every host block
    // released.
    void VerificaRegulileGazdei() const {
        VERIFICA(modelare::OpresteTotiPaznicii());
        VERIFICA(gazda.IncalcarileDeFir().empty());
        VERIFICA(gazda.BlocuriNeeliberate() == 0);
    }

    // Runs `pas` as the connection thread does, on a thread of its own, while this (the main) thread runs the host's
    // loop, which answers the relays the step makes.
    void PeFirulLegaturii(const std::function<void()>& pas) {
        std::atomic<bool> gata{false};
        std::thread fir([&] {
            pas();
            gata = true;
        });
        gazda.Pompeaza(std::chrono::minutes(10), [&] { return gata.load(); });
        fir.join();
    }

    MediuDeFuzz mediu;  // before the host, which loads the add-on
    simulata::Gazda gazda;
};

// The add-on in the host with the sample house open.
class CasaInGazda : public AddOnInGazda {
public:
    CasaInGazda() {
        std::string eroare;
        if (!gazda.DeschideProiectul(platforma::Utf16DinUtf8(KERVO_PROIECTE "/casa.pln"), eroare))
            std::fprintf(stderr, "%s\n", eroare.c_str());
        VERIFICA(eroare.empty());
        incarcat = gazda.Modelul();
        casa_ = incarcat;
    }
    CasaInGazda(const CasaInGazda&) = delete;
    CasaInGazda& operator=(const CasaInGazda&) = delete;

    // What the add-on keeps for the process outside the host (marks, proposals, the approved plan, the PDF
    // redraws and the parcel index, as a project event forgets them): an input starts without what the one before
    // left.
    static void UitaStareaAddOnului() {
        citire::UitaMarcajele();
        legatura::UitaPropunerile();
        surse::UitaRefacerilePdf();
        surse::GolesteIndexulParcelelor();
        modelare::PlanulAprobat() = {};
    }

    // After an input's steps are undone: the house as it was opened, but for what the host makes outside undo steps
    // (masters, layouts and worksheets, Project Info fields, the file a Save As made the project's and its library
    // paths, which the project gives relative to its folder), which no Undo takes back, and, unless
    // `cu_etajul_curent`, the story in view (showing elements moves it). When those changed, the house is opened
    // again, so the next input starts from it.
    void VerificaCaseiIntoarse(bool cu_etajul_curent = true) {
        simulata::Model dupa = gazda.Modelul();
        dupa.documentatie = incarcat.documentatie;
        dupa.proiect.info = incarcat.proiect.info;
        dupa.proiect.cale = incarcat.proiect.cale;
        dupa.proiect.nume = incarcat.proiect.nume;
        dupa.proiect.fel = incarcat.proiect.fel;
        dupa.proiect.versiune_archicad = incarcat.proiect.versiune_archicad;
        dupa.biblioteca.fisiere = incarcat.biblioteca.fisiere;
        if (!cu_etajul_curent) dupa.etaj_curent = incarcat.etaj_curent;
        VERIFICA(dupa == incarcat);
        if (gazda.Modelul() != incarcat) RedeschideCasa();
    }

    // The house opened again, as it was first (with the change FolosesteCasa gave, if any).
    void RedeschideCasa() {
        std::string eroare;
        VERIFICA(gazda.DeschideProiectul(platforma::Utf16DinUtf8(KERVO_PROIECTE "/casa.pln"), eroare));
        if (schimbare_) gazda.DeschideModelul(incarcat);
        VERIFICA(gazda.Modelul() == incarcat);
    }

    // The house the next inputs start from: the sample house, with `schimbare` made to it when given (a user's
    // project that differs so, such as one holding look-alike names), opened when it is not the one open.
    void FolosesteCasa(std::function<void(simulata::Model&)> schimbare = {}) {
        if (!schimbare && !schimbare_) return;
        schimbare_ = std::move(schimbare);
        incarcat = casa_;
        if (schimbare_) schimbare_(incarcat);
        // The host gives an attribute made with no GUID one when the project opens: given here once, so that each
        // reopening opens the same model.
        simulata::DaGuidAtributelor(incarcat);
        RedeschideCasa();
    }

    // The change command on each request in turn with the user saying yes (the host's consent dialog must run its
    // queued calls: BuclaInAlerte), then the user's Undo of every step they made, which must bring the house back.
    // `dupa`, when given, looks at each reply (none: "") with the model as the request left it.
    void ModificaAcceptatSiAnulat(const std::vector<std::string>& cereri,
                                  const std::function<void(const std::string&)>& dupa = {}) {
        UitaStareaAddOnului();
        const std::size_t pasi = gazda.NumelePasilor().size();
        for (const std::string& parametri : cereri) {
            CerereaAsteapta();
            // The accepting button (the second) answers the next alert; one answer waits at a time.
            if (gazda.RaspunsuriNefolosite() == 0) gazda.AdaugaRaspunsLaAlerta(2);
            const std::string raspuns = RuleazaComanda("modifica", parametri);
            VerificaRegulileGazdei();
            if (dupa) dupa(raspuns);
        }
        while (gazda.NumelePasilor().size() > pasi) VERIFICA(gazda.Anuleaza());
        VerificaCaseiIntoarse();
    }

    simulata::Model incarcat;  // the house as it was opened

private:
    simulata::Model casa_;  // the sample house as its file opens
    std::function<void(simulata::Model&)> schimbare_;
};

}  // namespace fuzz
