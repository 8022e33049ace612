#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "AddOnKervo.hpp"
#include "serviciu/Propuneri.hpp"

namespace {

TEST(EvenimenteProiect, OriceEvenimentAfaraDeIesireUitaPropunerile) {
    struct Caz {
        const char* nume;
        bool proiect_deschis;  // before the event; a new or opened project would first send a close
        std::function<void(simulata::Gazda&)> eveniment;
    };
    const Caz cazuri[] = {
        {"nou (1)", false, [](simulata::Gazda& g) { g.ProiectNou(); }},
        {"nou resetat (2)", false, [](simulata::Gazda& g) { g.ProiectNou(true); }},
        {"deschis (4)", false, [](simulata::Gazda& g) { g.DeschideModelul(simulata::ProiectNou()); }},
        {"inchis (32)", true, [](simulata::Gazda& g) { g.InchideProiectul(); }},
    };
    teste::AddOnKervo addon;
    auto& gazda = addon.gazda;
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        if (caz.proiect_deschis) gazda.ProiectNou();
        else gazda.InchideProiectul();
        const int pastrari = gazda.CereriDePastrare();
        const auto randuri = addon.Jurnalul().size();

        const std::string id = legatura::CreeazaPropunere("modifica", "{}");
        caz.eveniment(gazda);
        std::string continut;
        EXPECT_FALSE(legatura::IaPropunerea(id, "modifica", continut));
        const auto jurnal = addon.Jurnalul();
        const std::vector<std::string> noi(jurnal.begin() + static_cast<long>(randuri), jurnal.end());
        // Forgotten first, then the project announced (whatever the host says it is now).
        const auto uitate = std::find(noi.begin(), noi.end(), "acord: 1 propuneri uitate (alt proiect)");
        EXPECT_TRUE(std::any_of(uitate, noi.end(), [](const std::string& r) { return r.starts_with("proiect: "); }))
            << testing::PrintToString(noi);
        EXPECT_EQ(gazda.CereriDePastrare(), pastrari + 1);
    }
}

TEST(EvenimenteProiect, IesireaNuUitaCaLaAltProiectSiFreeDataRuleazaOData) {
    teste::AddOnKervo addon;
    auto& gazda = addon.gazda;
    gazda.ProiectNou();
    legatura::CreeazaPropunere("plan", "{}");
    const auto randuri = addon.Jurnalul().size();
    gazda.Iesire();
    EXPECT_FALSE(gazda.AddOnIncarcat());
    const auto jurnal = addon.Jurnalul();
    const std::vector<std::string> noi(jurnal.begin() + static_cast<long>(randuri), jurnal.end());
    // Quitting is not another project: nothing forgotten, nothing announced; no connection to stop twice.
    EXPECT_EQ(noi, std::vector<std::string>{"FreeData"});
    legatura::UitaPropunerile();
}

}  // namespace
