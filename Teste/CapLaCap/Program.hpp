#pragma once
// Runs a program as a child process, without a shell: its output (standard output and error together)
// and its exit code.
#include <functional>
#include <string>
#include <vector>

namespace teste {

struct Rulare {
    int cod = -1;  // the exit code; -1 when it did not end normally
    std::string iesire;
};

// `intrare` is written to the child's standard input, which is then closed. The child gets this process's
// environment changed by `mediu`: "NUME=valoare" sets a variable, a bare "NUME" removes it. `urmareste`, when
// given, sees the output read so far each time more of it comes, while the child runs.
Rulare RuleazaProgramul(const std::vector<std::string>& argumente, const std::string& intrare = {},
                        const std::vector<std::string>& mediu = {},
                        const std::function<void(const std::string& iesire)>& urmareste = {});

}  // namespace teste
