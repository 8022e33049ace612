#pragma once
// The stand-in host with the real add-on loaded in this process, for the modelling helpers. When it goes, it
// checks that the add-on kept the host's rules: no call from a wrong thread, every host block released.
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "Simulata/Gazda.hpp"
#include "Simulata/Model.hpp"

namespace ajutatoare {

class GazdaModelare {
public:
    GazdaModelare();  // the add-on loaded, no project open
    ~GazdaModelare();
    GazdaModelare(const GazdaModelare&) = delete;
    GazdaModelare& operator=(const GazdaModelare&) = delete;

    void DeschideCasa();  // Gazda/Proiecte/casa.pln
    // What the add-on logged since the fixture was made.
    std::string JurnalulNou() const;

    simulata::Gazda gazda;

private:
    std::uint64_t inceput_jurnal_ = 0;
};

// The parsed JSON text (a test's own, always well-formed).
rapidjson::Document Json(const std::string& text);

// A straight wall of the floor plan from (x1, y1) to (x2, y2); `campuri` holds the fields the host reads by
// name ("geometrie", "arc_rad").
simulata::Element Perete(double x1, double y1, double x2, double y2, double grosime, short etaj = 0,
                         std::string campuri = {});

}  // namespace ajutatoare
