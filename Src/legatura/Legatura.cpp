#include "legatura/Legatura.hpp"

#include <mutex>

#include "legatura/StareaLegaturii.hpp"

namespace {
std::string stare = "neconectat";  // guarded by MutexulLegaturii
}  // namespace

// The connection thread is not built into the add-on yet: the add-on stays unconnected.
void PornesteLegatura() {}

void OpresteLegatura(bool, const std::string& motiv) {
    SeteazaStarea(motiv == "dezactivat" ? "DEZACTIVAT din meniul KERVO: AI-ul nu vede si nu schimba acest Archicad"
                                        : "deconectat");
}

void SeteazaStarea(const std::string& text) {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    stare = text;
}

std::string CitesteStarea() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    return stare;
}

std::string IaSesiunea() { return {}; }
