#pragma once
// The sample house with the add-on loaded, for the change command: runs "modifica" as the relay does, so that
// a consent given in the dialog counts as given while the service waits.
#include <string>

#include <rapidjson/document.h>

#include "Comun/Gazda/Casa.hpp"
#include "Comun/Json.hpp"

namespace teste {

class CasaDeModificat : public Casa {
public:
    CasaDeModificat();
    ~CasaDeModificat();

    // "modifica" with these parameters: its reply, or "eroare: " + its message.
    std::string Modifica(const std::string& parametri);
    // The reply parsed (the test fails when it is not a JSON object).
    rapidjson::Document ModificaJson(const std::string& parametri);
    // The consent dialog's next answer: true accepts.
    void Raspunde(bool accepta) { gazda.AdaugaRaspunsLaAlerta(accepta ? 2 : 1); }
    // The small text of the last alert, in UTF-8.
    std::string UltimulDialog() const;
};

// {"operatii":[<op>, ...]} and any other members, given as JSON text after the list.
std::string Cerere(const std::string& operatii, const std::string& altele = "");

// A new wall, 5 m along x from the origin: the operation the tests change the house with when any will do.
inline const std::string kPereteNou = R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0})";

// One operation on an element: {"tip":<tip>,"guid":<guid>} and any other members, given as JSON text.
std::string OperatiaPe(const std::string& tip, const std::string& guid, const std::string& rest = "");

// The model as the project file writes it (the test fails when it cannot be written).
std::string ModelulSalvat(const simulata::Model& model);

// The house's element whose GUID text `guid` holds, null when it is not in the model.
const simulata::Element* Elementul(const Casa& casa, const rapidjson::Value& guid);

}  // namespace teste
