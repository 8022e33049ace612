#pragma once
// What the settings sections' tests share: the sample house with the real add-on in the stand-in host, a request
// of the change command the user consents to, the sections read back, an attribute found in the model, and the
// project as it was before the last request, for Undo to give back.
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "modelare/Modifica.hpp"

namespace teste {

class FixturaSetari : public ::testing::Test {
protected:
    // One request of these operations (JSON objects, comma separated), consented: the parsed reply. The project
    // as it was is kept in `inainte_`.
    rapidjson::Document Ruleaza(const std::string& operatii);
    // The same request's reply as text, or "eroare: " + its refusal.
    std::string Refuzul(const std::string& operatii);
    // "setari" asked for these sections (`{"sectiuni":[...]}`), and for one as the only object
    // (`{"sectiune":...}`).
    rapidjson::Document Citeste(const std::string& sectiune);
    rapidjson::Document CitesteSectiunea(const std::string& sectiune);
    // The item named `nume` of a section's `lista`, as compact JSON; "null" when it is not listed.
    std::string DinLista(const std::string& sectiune, const std::string& nume);
    // Each operation after a valid one, in one request: the whole request is refused with the operation's own
    // error and nothing changes.
    struct Refuzata {
        std::string operatie;
        std::string eroare;
    };
    void RefuzateDupaOperatieValida(std::initializer_list<Refuzata> cazuri);
    // The attribute of that type and exact name in the host's model; null when there is none.
    const simulata::Atribut* Atributul(simulata::TipAtribut tip, const std::string& nume) const;
    // Undo once: the project is again as it was before the last request.
    void UndoRefaceOctetii();

    CasaDeModificat casa_;
    std::string inainte_;
};

}  // namespace teste
