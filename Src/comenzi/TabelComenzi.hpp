#pragma once
// The table of the add-on's commands: one row holds everything about a command: its name, its handler,
// where it runs and for how long, and what the connection thread does before and after it.
#include <span>
#include <string>
#include <string_view>

namespace comenzi {

// Reads the parameters (a JSON text) and returns the reply as one JSON text; throws comenzi::Eroare.
using Comanda = std::string (*)(const std::string& parametri);

// Where a command runs: relayed to the host's main thread, or carried by the connection thread alone (its
// handler, if it has one, never touches the model).
enum class Fir { Principal, Legaturii };

// How long the main thread may take: the limits record's usual, long and IFC waits (45, 170, 400 s).
enum class Limita { Obisnuita, Grea, Ifc };

// What the connection thread does around the main thread's run, or in its place.
enum class Pas {
    Nimic,
    RezolvaFisierul,   // before: the file identifier of the project-file search becomes the file's path
    DescarcaSablonul,  // instead: the template download
    TrimitePlansele,   // after: upload what an export produced
    UrcaSablonul,      // after: upload the template the user allowed to send
    CautaFisiere,      // instead: the project-file search, after the user's consent
};

struct IntrareComanda {
    std::string_view nume;  // matched byte for byte
    Comanda comanda = nullptr;  // null while not built (the name answers as unknown) or for a step below
    Fir fir = Fir::Principal;
    Limita limita = Limita::Obisnuita;
    Pas inainte = Pas::Nimic;
    Pas dupa = Pas::Nimic;
};

// Every command of the add-on, the service's and its own (names that begin with "_").
std::span<const IntrareComanda> TabelulComenzilor();

// The row of a name, null when there is none.
const IntrareComanda* GasesteComanda(std::string_view nume);

}  // namespace comenzi
