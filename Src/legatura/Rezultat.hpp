#pragma once
// What a step of a command gives back on the connection thread: a reply, or the error text the service hears.
#include <string>

namespace legatura {

struct Rezultat {
    bool reusit = false;
    std::string raspuns;  // the reply's JSON text when it succeeded
    std::string eroare;   // the Romanian error text when it failed

    static Rezultat Reusit(std::string raspuns) { return {true, std::move(raspuns), {}}; }
    static Rezultat Esuat(std::string eroare) { return {false, {}, std::move(eroare)}; }
};

}  // namespace legatura
