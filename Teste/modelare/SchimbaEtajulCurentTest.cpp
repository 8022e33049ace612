/*
 * Switches the current storey through the add-on and checks both the returned code and the storey
 * the host's model then holds, for known, unknown and refused switches.
 */
#include <gtest/gtest.h>

#include "Comun/Gazda/AddOnInGazda.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "model/SchimbaEtajulCurent.hpp"

namespace {

TEST(SchimbaEtajulCurent, EtajulDevineCurentSauGazdaRefuza) {
    simulata::Model model = simulata::ProiectNou();
    model.etaje.push_back({1, 3.0, GS::UniString(u"Etaj 1")});
    teste::AddOnInGazda addon(model);
    simulata::Gazda& gazda = addon.gazda;

    EXPECT_EQ(modelare::SchimbaEtajulCurent(1), NoError);
    EXPECT_EQ(gazda.Modelul().etaj_curent, 1);
    // No storey 7 exists; starting from 1 shows the failed call neither moves nor resets the
    // current storey to 0.
    EXPECT_EQ(modelare::SchimbaEtajulCurent(7), api::kIdGresit);
    EXPECT_EQ(gazda.Modelul().etaj_curent, 1);
    EXPECT_EQ(modelare::SchimbaEtajulCurent(0), NoError);
    EXPECT_EQ(gazda.Modelul().etaj_curent, 0);

    // The 1 counts from here, so the next storey command is refused although storey 1 was accepted
    // above.
    gazda.ImpuneCodul(api::IdOperatie::ComandaEtajului, 1, api::kRefuzat);
    EXPECT_EQ(modelare::SchimbaEtajulCurent(1), api::kRefuzat) << "the host's refusal comes back unchanged";
    EXPECT_TRUE(gazda.IncalcarileDeFir().empty());
}

}  // namespace
