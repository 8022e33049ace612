// Classification items found by id or name, with the real add-on in the stand-in host.
#include <gtest/gtest.h>

#include <string>

#include "Api/ApelClasificari.hpp"
#include "CasaCuPas.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "setari/GasesteClasa.hpp"

namespace {

using Casa = teste::CasaCuPas;

simulata::ClasaClasificare Clasa(const char* id, const char* nume, const char* descriere = "") {
    return {GS::UniString::DinUtf8(id), GS::UniString::DinUtf8(nume), GS::UniString::DinUtf8(descriere), {}};
}

// Two systems; the first holds a chain of 14 levels, N0 at the top to N13, each named "Nivel k".
simulata::Model CuClasificari(const simulata::Model& baza) {
    simulata::Model model = baza;
    simulata::SistemClasificare archicad{GS::UniString::DinUtf8("Clasificare ARCHICAD"), {}, {}};
    archicad.clase.push_back(Clasa("PER", "Perete", "Pereți portanți și de compartimentare"));
    archicad.clase.back().clase.push_back(Clasa("PER.EXT", "Perete exterior"));
    archicad.clase.push_back(Clasa("FAR", ""));
    simulata::ClasaClasificare lant = Clasa("N13", "Nivel 13");
    for (int k = 12; k >= 0; --k) {
        simulata::ClasaClasificare parinte =
            Clasa(("N" + std::to_string(k)).c_str(), ("Nivel " + std::to_string(k)).c_str());
        parinte.clase.push_back(std::move(lant));
        lant = std::move(parinte);
    }
    archicad.clase.push_back(std::move(lant));
    simulata::SistemClasificare uniclass{GS::UniString::DinUtf8("Uniclass"), {}, {}};
    uniclass.clase.push_back(Clasa("EF_25", "Walls"));
    uniclass.clase.back().clase.push_back(Clasa("per.ext", "Pereți de fațadă"));
    model.clasificari = {archicad, uniclass};
    return model;
}

struct Gasita {
    bool gasita = false;
    API_Guid guid;
    std::string eticheta = "neatinsă";
};

Gasita Gaseste(const char* sistem, const char* element) {
    Gasita g;
    g.gasita = setari::GasesteClasa(sistem, element, g.guid, g.eticheta);
    return g;
}

TEST(Clase, DupaIdSauNumeFaraMajuscule) {
    Casa c;
    c.gazda.DeschideModelul(CuClasificari(c.gazda.Modelul()));
    const struct {
        const char* sistem;
        const char* element;
        const char* eticheta;  // null: not found
    } cazuri[] = {
        {"", "per", "PER Perete (Clasificare ARCHICAD)"},
        {"", "PERETE EXTERIOR", "PER.EXT Perete exterior (Clasificare ARCHICAD)"},
        {"", "far", "FAR (Clasificare ARCHICAD)"},
        {"", "walls", "EF_25 Walls (Uniclass)"},
        // The first system that holds a match wins; a system's name narrows the search.
        {"", "PER.EXT", "PER.EXT Perete exterior (Clasificare ARCHICAD)"},
        {"UNICLASS", "PER.EXT", "per.ext Pereți de fațadă (Uniclass)"},
        {"clasificare archicad", "walls", nullptr},
        {"Alt sistem", "per", nullptr},
        // Twelve levels below the top are searched, the thirteenth is not.
        {"", "nivel 12", "N12 Nivel 12 (Clasificare ARCHICAD)"},
        {"", "N13", nullptr},
        {"", "", nullptr},
        {"", "Perete ", nullptr},
    };
    for (const auto& caz : cazuri) {
        const Gasita g = Gaseste(caz.sistem, caz.element);
        EXPECT_EQ(g.gasita, caz.eticheta != nullptr) << caz.element;
        EXPECT_EQ(g.eticheta, caz.eticheta != nullptr ? caz.eticheta : "neatinsă") << caz.element;
    }
    // The GUID is the item's: the host reads it back by that GUID, as it would for an element classified with it.
    const Gasita g = Gaseste("", "perete exterior");
    API_ClassificationItem element;
    element.guid = g.guid;
    ASSERT_EQ(api::ElementulClasificarii(&element), NoError);
    EXPECT_EQ(GS::UniString(element.id).InUtf8(), "PER.EXT");
}

// Host refusals: no systems, nothing; a system's items refused, that system is passed over; an item's children
// refused, that branch is passed over.
TEST(Clase, RefuzurileGazdeiSarPesteCeNuSeDa) {
    Casa c;
    c.gazda.DeschideModelul(CuClasificari(c.gazda.Modelul()));
    c.gazda.ImpuneCodul(api::IdOperatie::SistemeleClasificarii, 1, api::kRefuzat);
    EXPECT_FALSE(Gaseste("", "per").gasita);
    c.gazda.ImpuneCodul(api::IdOperatie::ElementeleSistemului, 1, api::kRefuzat);
    EXPECT_EQ(Gaseste("", "per.ext").eticheta, "per.ext Pereți de fațadă (Uniclass)");
    c.gazda.ImpuneCodul(api::IdOperatie::CopiiiElementului, 1, api::kRefuzat);
    EXPECT_EQ(Gaseste("", "per.ext").eticheta, "per.ext Pereți de fațadă (Uniclass)");
    EXPECT_EQ(Gaseste("", "nivel 12").eticheta, "N12 Nivel 12 (Clasificare ARCHICAD)");
    // The chain is asked for level by level: refusing the last children call on the way down hides N12.
    const int inainte = c.gazda.NumarApeluri(api::IdOperatie::CopiiiElementului);
    EXPECT_TRUE(Gaseste("", "nivel 12").gasita);
    const int pe_drum = c.gazda.NumarApeluri(api::IdOperatie::CopiiiElementului) - inainte;
    c.gazda.ImpuneCodul(api::IdOperatie::CopiiiElementului, pe_drum, api::kRefuzat);
    EXPECT_FALSE(Gaseste("", "nivel 12").gasita);
}

TEST(Clase, SistemeleSeSalveazaSiSeCitescLaFel) {
    Casa c;
    const simulata::Model model = CuClasificari(c.gazda.Modelul());
    std::string text, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    simulata::Model citit;
    ASSERT_TRUE(simulata::CitesteProiectul(text, citit, eroare)) << eroare;
    EXPECT_TRUE(citit.clasificari == model.clasificari);

    simulata::Model dublu = model;
    dublu.clasificari[0].clase.back().clase.push_back(Clasa("per", "Alt perete"));
    dublu.clasificari[0].clase.push_back(Clasa("PER", "Alt perete"));
    EXPECT_FALSE(simulata::ScrieProiectul(dublu, text, eroare));
    EXPECT_EQ(eroare, "proiectul nu se poate salva: id-ul „PER” se repetă în sistemul „Clasificare ARCHICAD”");
}

}  // namespace
