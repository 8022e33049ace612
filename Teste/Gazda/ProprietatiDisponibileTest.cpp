// The sample projects hold what the host would hold: every property an element carries comes with the items it is
// classified with, a definition of a project group that is available on one of them. A value whose definition the
// element's classification does not bring is one the host would never have kept, and one it refuses when a room
// made again is given it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CasaProbei.hpp"
#include "Comun/CaleLata.hpp"
#include "Simulata/Elemente/ProprietatiElement.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

// The definitions the element's classification items bring, by GUID.
std::vector<GS::Guid> DefinitiileClaselor(const simulata::Element& element, const simulata::Model& model,
                                          simulata::RegistreElemente& registre) {
    simulata::Element doar_clasele = element;
    simulata::CampuriComune& comune = doar_clasele.tipizate.Comune();
    comune.proprietati = {};
    for (const simulata::Clasificare& rand : element.tipizate.Comune().clasificari_citit())
        comune.proprietati = simulata::CuDefinitiileClasei(comune.proprietati_citit(), model,
                                                           registre.GuidulClasei(rand), registre);
    std::vector<GS::Guid> guiduri;
    for (const simulata::ProprietateElement& p : simulata::ProprietatileElementului(doar_clasele, registre))
        guiduri.push_back(p.proprietate.definition.guid);
    return guiduri;
}

TEST(ProprietatiDisponibile, InToateProiectelePentruClasificareaElementului) {
    int proiecte = 0, proprietati = 0;
    for (const auto& intrare : std::filesystem::directory_iterator(teste::Proiecte())) {
        const std::string extensie = intrare.path().extension().string();
        if (extensie != ".pln" && extensie != ".tpl") continue;
        const std::string fisier = intrare.path().filename().string();
        simulata::Model model;
        std::string eroare;
        ASSERT_TRUE(simulata::IncarcaProiectul(teste::Lat(intrare.path()), model, eroare)) << fisier << ": " << eroare;
        ++proiecte;
        simulata::RegistreElemente registre;
        for (const simulata::Element& element : model.elemente) {
            const std::vector<GS::Guid> disponibile = DefinitiileClaselor(element, model, registre);
            for (const simulata::ProprietateElement& p : simulata::ProprietatileElementului(element, registre)) {
                // The host's own definitions and a row the file marks as not available carry nothing of the user's.
                if (p.proprietate.definition.definitionType != API_PropertyCustomDefinitionType ||
                    p.proprietate.status == API_Property_NotAvailable)
                    continue;
                ++proprietati;
                EXPECT_TRUE(std::find(disponibile.begin(), disponibile.end(), p.proprietate.definition.guid) !=
                            disponibile.end())
                    << fisier << ", " << element.guid.InText() << ": „"
                    << GS::UniString(p.proprietate.definition.name).InUtf8()
                    << "” nu e o definiție disponibilă pe clasificarea elementului";
            }
        }
    }
    EXPECT_GE(proiecte, 5);
    EXPECT_GT(proprietati, 0) << "the sample house carries property values";
}

}  // namespace
