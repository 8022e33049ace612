// The program kervo-serviciu-fals run as a person runs it: its help, a wrong option named, and a service
// whose terminal closed waiting idle (not spinning) until it is stopped.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CapLaCap/Program.hpp"
#include "ClientDeTest.hpp"
#include "Comun/ContinutulFisierului.hpp"

extern char** environ;

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

TEST(ServiciuFalsProgram, AjutorulListeazaOptiunile) {
    const auto rulare = teste::RuleazaProgramul({KERVO_SERVICIU_FALS, "--ajutor"});
    EXPECT_EQ(rulare.cod, 0);
    EXPECT_THAT(rulare.iesire, StartsWith("kervo-serviciu-fals: serviciul fals al add-on-ului KERVO"));
    for (const char* optiune : {"--port N", "--https", "--ca-iesire F", "--cheie K", "--comenzi F", "--ramai",
                                "--ajutor", "asteapta <secunde>", "--actualizare F", "--versiune-noua V",
                                "--semnatar P", "--archicad N"}) {
        EXPECT_THAT(rulare.iesire, HasSubstr(std::string("\n  ") + optiune)) << optiune;
    }
}

TEST(ServiciuFalsProgram, OptiuneaGresitaEsteNumitaIntrUnRand) {
    const auto rulare = teste::RuleazaProgramul({KERVO_SERVICIU_FALS, "--ramai", "--portt", "9"});
    EXPECT_EQ(rulare.cod, 2);
    EXPECT_EQ(rulare.iesire, "kervo-serviciu-fals: optiune necunoscuta: --portt (--ajutor)\n");
}

// The program started in the background: `intrare` is its whole standard input, closed at once; its
// standard output and error are read as it writes them.
class ProgramPornit {
public:
    ProgramPornit(const std::vector<std::string>& argumente, const std::string& intrare) {
        int iesire[2];
        int catre_copil[2];
        if (::pipe2(iesire, O_CLOEXEC) != 0 || ::pipe2(catre_copil, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actiuni;
        ::posix_spawn_file_actions_init(&actiuni);
        ::posix_spawn_file_actions_adddup2(&actiuni, catre_copil[0], STDIN_FILENO);
        ::posix_spawn_file_actions_adddup2(&actiuni, iesire[1], STDOUT_FILENO);
        ::posix_spawn_file_actions_adddup2(&actiuni, iesire[1], STDERR_FILENO);
        std::vector<char*> argv;
        for (const auto& argument : argumente) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (::posix_spawn(&copil_, argv[0], &actiuni, nullptr, argv.data(), environ) != 0) copil_ = 0;
        ::posix_spawn_file_actions_destroy(&actiuni);
        ::close(iesire[1]);
        ::close(catre_copil[0]);
        citire_ = iesire[0];
        // The input is small: it fits in the pipe.
        if (!intrare.empty() && ::write(catre_copil[1], intrare.data(), intrare.size()) < 0)
            iesire_ = "(scriere esuata)";
        ::close(catre_copil[1]);
    }
    ~ProgramPornit() {
        if (copil_ > 0) Opreste();
        if (citire_ >= 0) ::close(citire_);
    }

    bool Pornit() const { return copil_ > 0; }
    const std::string& Iesirea() const { return iesire_; }

    // Reads its output until `text` shows; false when the program ended or `limita` passed first.
    bool AsteaptaTextul(const std::string& text, std::chrono::milliseconds limita) {
        const auto termen = std::chrono::steady_clock::now() + limita;
        while (iesire_.find(text) == std::string::npos) {
            const auto ramas =
                std::chrono::duration_cast<std::chrono::milliseconds>(termen - std::chrono::steady_clock::now());
            pollfd intrare{citire_, POLLIN, 0};
            if (ramas <= 0ms || ::poll(&intrare, 1, static_cast<int>(ramas.count())) <= 0) return false;
            if (!CitesteOData()) return false;
        }
        return true;
    }

    bool Ruleaza() const { return copil_ > 0 && ::waitpid(copil_, nullptr, WNOHANG) == 0; }

    // The processor time it used so far, in user and system mode together.
    std::chrono::milliseconds TimpulProcesorului() const {
        std::ifstream stare("/proc/" + std::to_string(copil_) + "/stat");
        // /proc files give no size ahead: this one is read as a stream.
        std::string continut((std::istreambuf_iterator<char>(stare)), std::istreambuf_iterator<char>());
        // The name in parentheses may hold spaces; the state is the third field, utime the 14th.
        std::istringstream campuri(continut.substr(continut.rfind(')') + 1));
        std::string camp;
        for (int i = 3; i < 14; ++i) campuri >> camp;
        long utime = 0, stime = 0;
        campuri >> utime >> stime;
        return std::chrono::milliseconds((utime + stime) * 1000 / ::sysconf(_SC_CLK_TCK));
    }

    // SIGTERM, then the rest of its output; its exit code (-1 when it did not end normally).
    int Opreste() {
        ::kill(copil_, SIGTERM);
        while (CitesteOData()) {
        }
        int stare = 0;
        const bool gata = ::waitpid(copil_, &stare, 0) == copil_;
        copil_ = 0;
        return gata && WIFEXITED(stare) ? WEXITSTATUS(stare) : -1;
    }

private:
    bool CitesteOData() {
        char octeti[4096];
        const ssize_t cititi = ::read(citire_, octeti, sizeof octeti);
        if (cititi <= 0) return false;
        iesire_.append(octeti, static_cast<std::size_t>(cititi));
        return true;
    }

    pid_t copil_ = 0;
    int citire_ = -1;
    std::string iesire_;
};

// Typed at the prompt: `ajutor` is answered here and never sent; a name the add-on does not know is sent with
// the names it may have meant.
TEST(ServiciuFalsProgram, AjutorulSiIndiciulDinTerminal) {
    ProgramPornit program({KERVO_SERVICIU_FALS}, "ajutor\nplan_etj {}\n");
    ASSERT_TRUE(program.Pornit());
    ASSERT_TRUE(program.AsteaptaTextul("astept raspunsul la: c1 plan_etj", 30s)) << program.Iesirea();
    EXPECT_THAT(program.Iesirea(), HasSubstr("Comenzile add-on-ului:\n  context rezumat elemente"));
    EXPECT_THAT(program.Iesirea(), HasSubstr("plan_etj nu e o comanda a add-on-ului; poate: plan_etaj\n"));
    EXPECT_THAT(program.Iesirea(), testing::Not(HasSubstr("ajutor {}")));
    EXPECT_EQ(program.Opreste(), 0);
}

// With its terminal closed, the service still waits: for SIGINT/SIGTERM with --ramai, for the reply of
// a command typed before the end. It waits idle: over two seconds it uses a small part of one (a quarter at
// most, so a machine busy with the other tests cannot fail it, while a loop that spins uses nearly all).
TEST(ServiciuFalsProgram, TerminalulInchisLasaServiciulSaAstepteFaraSaOcupeProcesorul) {
    const struct {
        const char* caz;
        std::vector<std::string> argumente;
        std::string intrare;
    } cazuri[] = {
        {"--ramai, fara nimic scris", {KERVO_SERVICIU_FALS, "--ramai"}, ""},
        {"o comanda fara raspuns", {KERVO_SERVICIU_FALS}, "context {}\n"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.caz);
        ProgramPornit program(caz.argumente, caz.intrare);
        ASSERT_TRUE(program.Pornit());
        ASSERT_TRUE(program.AsteaptaTextul("scrie comenzile aici", 30s)) << program.Iesirea();
        const auto inainte = program.TimpulProcesorului();
        const auto inceput = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(2s);
        const auto folosit = program.TimpulProcesorului() - inainte;
        const auto trecut =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inceput);
        EXPECT_TRUE(program.Ruleaza()) << "it waits until stopped";
        EXPECT_LT(folosit.count(), trecut.count() / 4)
            << "processor time, in ms, over " << trecut.count() << " ms of waiting";
        EXPECT_EQ(program.Opreste(), 0);
        EXPECT_THAT(program.Iesirea(), testing::EndsWith("serviciul fals s-a oprit\n"));
    }
}

// The add-on says goodbye with a command still unanswered: the service names what it waited for, gives it
// up and ends on its own, with the reply it did get saved whole.
TEST(ServiciuFalsProgram, LaRevedereRenuntaLaRaspunsurileRamase) {
    const std::string primite = ::testing::TempDir() + "kervo-primite-" + std::to_string(::getpid());
    ProgramPornit program({KERVO_SERVICIU_FALS, "--cheie", "krvprogram01.proba", "--primite", primite},
                          "context {}\nelemente {}\n");
    ASSERT_TRUE(program.Pornit());
    ASSERT_TRUE(program.AsteaptaTextul("scrie comenzile aici", 30s)) << program.Iesirea();
    const std::string prima = program.Iesirea().substr(0, program.Iesirea().find('\n'));
    httplib::Client client(prima.substr(prima.rfind(' ') + 1));
    client.set_bearer_token_auth("krvprogram01.proba");
    client.set_read_timeout(10);
    const std::string sesiune = teste::Saluta(client);
    ASSERT_FALSE(sesiune.empty()) << program.Iesirea();
    ASSERT_TRUE(program.AsteaptaTextul("astept raspunsul la: c1 context, c2 elemente", 30s)) << program.Iesirea();
    const auto raspuns = client.Post("/archicad/raspuns",
                                     R"({"sesiune":")" + sesiune + R"(","comanda":"c1","rezultat":{"etaje":2}})",
                                     "application/json");
    ASSERT_TRUE(raspuns && raspuns->status == 200);
    ASSERT_TRUE(program.AsteaptaTextul("astept raspunsul la: c2 elemente", 30s)) << program.Iesirea();
    ASSERT_TRUE(client.Post("/archicad/la-revedere", R"({"sesiune":")" + sesiune + R"(","motiv":"iesire"})",
                            "application/json"));
    EXPECT_TRUE(program.AsteaptaTextul("serviciul fals s-a oprit", 30s)) << program.Iesirea();
    EXPECT_THAT(program.Iesirea(), HasSubstr("sesiunea s-a incheiat; raman fara raspuns: c2 elemente"));
    const std::string intreg = teste::ContinutulFisierului(primite + "/raspunsuri/c1 context.json");
    EXPECT_THAT(intreg, HasSubstr(R"("rezultat":{"etaje":2})"));
    std::filesystem::remove_all(primite);
}

}  // namespace
