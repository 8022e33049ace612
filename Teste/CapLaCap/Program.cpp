/*
 * Starts a child with posix_spawn and collects what it prints. RuleazaProgramul joins the child to
 * two pipes, gives it the environment built by MediulCopilului, writes the input, reads until the
 * output ends and only then waits for the exit code. A failure before the child runs returns the
 * default Rulare, with code -1.
 */
#include "Program.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace teste {

namespace {
// The variable's name in a "NUME=valoare" entry, or the whole entry.
std::string Numele(const std::string& intrare) { return intrare.substr(0, intrare.find('=')); }

// Copies this process's environment and applies the changes in order, so a later change to the
// same name wins. The parent's own environ is not touched.
std::vector<std::string> MediulCopilului(const std::vector<std::string>& schimbari) {
    std::vector<std::string> mediu;
    for (char** variabila = environ; *variabila != nullptr; ++variabila) mediu.emplace_back(*variabila);
    for (const auto& schimbare : schimbari) {
        // The old entry goes first in both cases: with "HOME=/x" the new one is then added, so the
        // name occurs once; with a bare "HOME" nothing replaces it.
        std::erase_if(mediu, [&](const std::string& v) { return Numele(v) == Numele(schimbare); });
        if (schimbare.find('=') != std::string::npos) mediu.push_back(schimbare);
    }
    return mediu;
}
}  // namespace

Rulare RuleazaProgramul(const std::vector<std::string>& argumente, const std::string& intrare,
                        const std::vector<std::string>& mediu,
                        const std::function<void(const std::string& iesire)>& urmareste) {
    Rulare rulare;
    int iesire[2];
    int catre_copil[2];
    // O_CLOEXEC keeps the original pipe ends out of the child, where only the dup2 copies stay
    // open. A child holding the write end of its own input would never see that input end.
    if (::pipe2(iesire, O_CLOEXEC) != 0) return rulare;
    if (::pipe2(catre_copil, O_CLOEXEC) != 0) return rulare;

    posix_spawn_file_actions_t actiuni;
    ::posix_spawn_file_actions_init(&actiuni);
    ::posix_spawn_file_actions_adddup2(&actiuni, catre_copil[0], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actiuni, iesire[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actiuni, iesire[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& argument : argumente) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // envp holds pointers into these strings, so they must stay alive and unchanged until
    // posix_spawn returns.
    std::vector<std::string> variabile = MediulCopilului(mediu);
    std::vector<char*> envp;
    for (auto& variabila : variabile) envp.push_back(variabila.data());
    envp.push_back(nullptr);
    pid_t copil = 0;
    // posix_spawn does not search PATH, so the first argument must be a path to the program.
    const int pornit = ::posix_spawn(&copil, argv[0], &actiuni, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actiuni);
    ::close(iesire[1]);
    ::close(catre_copil[0]);
    if (pornit != 0) {
        ::close(iesire[0]);
        ::close(catre_copil[1]);
        return rulare;
    }
    // The input is small: it fits in the pipe, so writing it all before reading cannot block.
    if (!intrare.empty() && ::write(catre_copil[1], intrare.data(), intrare.size()) < 0)
        rulare.iesire = "(scriere esuata)";
    ::close(catre_copil[1]);
    char octeti[4096];
    // read returns 0 once every write end is closed, which is why the parent closed its own copy
    // above. A grandchild that inherits the output keeps this loop going after the child ends.
    for (ssize_t cititi; (cititi = ::read(iesire[0], octeti, sizeof octeti)) > 0;) {
        rulare.iesire.append(octeti, static_cast<std::size_t>(cititi));
        if (urmareste) urmareste(rulare.iesire);
    }
    ::close(iesire[0]);
    int stare = 0;
    // A child ended by a signal fails WIFEXITED, so the code stays -1 while the output read so far
    // is kept.
    if (::waitpid(copil, &stare, 0) == copil && WIFEXITED(stare)) rulare.cod = WEXITSTATUS(stare);
    return rulare;
}

}  // namespace teste
