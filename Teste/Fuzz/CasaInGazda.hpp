#pragma once
// The real add-on loaded in this process into the stand-in host, with the sample house open
// (Gazda/Proiecte/casa.pln): the command targets' surroundings. Loading the add-on and the house takes far longer
// than one input, so a target makes it once (LLVMFuzzerInitialize) and keeps it for the whole process; between
// inputs it forgets what the add-on keeps for the process, as a fresh load would, and after each input it checks
// the host's rules. The process gets a home of its own under the temporary folder and a credential store that
// holds nothing, so no key is found and the connection never starts.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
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
#include "serviciu/Propuneri.hpp"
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
        std::string sablon = (std::filesystem::temp_directory_path() / "kervo-fuzz-XXXXXX").string();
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

class CasaInGazda {
public:
    CasaInGazda() {
        VERIFICA(gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit());
        std::string eroare;
        if (!gazda.DeschideProiectul(platforma::Utf16DinUtf8(KERVO_PROIECTE "/casa.pln"), eroare))
            std::fprintf(stderr, "%s\n", eroare.c_str());
        VERIFICA(eroare.empty());
        incarcat = gazda.Modelul();
    }
    CasaInGazda(const CasaInGazda&) = delete;
    CasaInGazda& operator=(const CasaInGazda&) = delete;

    // What the add-on keeps for the process outside the host (marks, proposals, the approved plan): an input
    // starts without what the one before left.
    static void UitaStareaAddOnului() {
        citire::UitaMarcajele();
        legatura::UitaPropunerile();
        modelare::PlanulAprobat() = {};
    }

    // The host's rules after an input: every watcher stopped, no call from a wrong thread, every host block
    // released.
    void VerificaRegulileGazdei() const {
        VERIFICA(modelare::OpresteTotiPaznicii());
        VERIFICA(gazda.IncalcarileDeFir().empty());
        VERIFICA(gazda.BlocuriNeeliberate() == 0);
    }

    // After an input's steps are undone: the house as it was opened, but for what the host makes outside undo steps
    // (masters, layouts and worksheets, Project Info fields), which no Undo takes back. When those changed, the
    // house is opened again, so the next input starts from it.
    void VerificaCaseiIntoarse() {
        simulata::Model dupa = gazda.Modelul();
        dupa.documentatie = incarcat.documentatie;
        dupa.proiect.info = incarcat.proiect.info;
        VERIFICA(dupa == incarcat);
        if (gazda.Modelul() == incarcat) return;
        std::string eroare;
        VERIFICA(gazda.DeschideProiectul(platforma::Utf16DinUtf8(KERVO_PROIECTE "/casa.pln"), eroare));
        VERIFICA(gazda.Modelul() == incarcat);
    }

    MediuDeFuzz mediu;  // before the host, which loads the add-on
    simulata::Gazda gazda;
    simulata::Model incarcat;  // the house as it was opened
};

// Runs the command through the add-on's dispatcher. It answers a JSON object or fails with comenzi::Eroare;
// any other exception got out of the command, which is a fault.
inline void RuleazaComanda(const std::string& nume, const std::string& parametri) {
    try {
        const std::string raspuns = comenzi::Dispecer(nume, parametri);
        rapidjson::Document document;
        VERIFICA(comenzi::ParseazaJson(raspuns, document) && document.IsObject());
    } catch (const comenzi::Eroare&) {
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: exceptie in afara comenzii: %s\n", nume.c_str(), e.what());
        std::abort();
    }
}

}  // namespace fuzz
