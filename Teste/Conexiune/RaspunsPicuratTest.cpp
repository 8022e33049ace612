// A service that drips its answers a byte at a time holds the add-on's requests no longer than their
// limits and a small margin: the connection sees a time-out and goes on.
#include <gtest/gtest.h>

#include "Comun/LimiteDeProba.hpp"
#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"
#include "platforma/ClientHttp.hpp"

namespace {

using serviciu_fals::Abatere;
using std::chrono::milliseconds;
using Stabil = std::chrono::steady_clock;

class RaspunsPicurat : public teste::LegaturaDeProba {
protected:
    RaspunsPicurat() { limite.asteptare_comanda = std::chrono::seconds(1); }

    teste::LimiteDeProba limite;
};

// The command's body would take half a minute; the poll ends a second after its limit, as a time-out.
TEST_F(RaspunsPicurat, AsteptareaCuComandaPicurataSeIncheieLaTimp) {
    fals.PuneComanda("zbor");
    fals.Abate("/archicad/asteapta", Abatere::Picura(milliseconds(500)));
    Porneste();
    ASSERT_TRUE(Pana([&] { return NumarCereri("/archicad/asteapta") == 1; }));
    const auto inceput = Stabil::now();
    ASSERT_TRUE(Pana([] { return legatura::CitesteStarea() == "legatura intrerupta (retea, cod 12002); reincerc"; }));
    // The whole drip would take half a minute: the margin keeps a busy machine from failing it.
    EXPECT_LT(Stabil::now() - inceput, milliseconds(1000 + platforma::kMarjaRaspunsuluiMs + 8000));
    EXPECT_TRUE(fals.Raspunsurile().empty());
}

}  // namespace
