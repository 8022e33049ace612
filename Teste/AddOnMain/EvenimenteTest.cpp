#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "AddOnKervo.hpp"
#include "serviciu/IdentitateaProiectului.hpp"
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

// After a save to another file the project-file search and the service follow the file; the model is the
// same, so nothing kept for it is forgotten, and a save to the same file announces nothing.
TEST(EvenimenteProiect, SalvareaInAltFisierMutaProiectulCunoscut) {
    namespace fs = std::filesystem;
    teste::AddOnKervo addon;
    auto& gazda = addon.gazda;
    gazda.ProiectNou();
    const fs::path dosar = fs::temp_directory_path() / "kervo-salvare-ca";
    fs::create_directories(dosar);
    const auto Salveaza = [&](const fs::path& cale) {
        std::string eroare;
        EXPECT_TRUE(gazda.SalveazaProiectul(platforma::Utf16DinUtf8(cale.string()), eroare)) << eroare;
    };
    Salveaza(dosar / "Casa.pln");
    EXPECT_EQ(legatura::IaCaleaProiectului(), (dosar / "Casa.pln").string());

    const std::string id = legatura::CreeazaPropunere("modifica", "{}");
    const auto randuri = addon.Jurnalul().size();
    Salveaza(dosar / "Casa.pln");
    Salveaza(dosar / "Alta.pln");
    EXPECT_EQ(legatura::IaCaleaProiectului(), (dosar / "Alta.pln").string());
    const auto jurnal = addon.Jurnalul();
    EXPECT_EQ(std::vector<std::string>(jurnal.begin() + static_cast<long>(randuri), jurnal.end()),
              std::vector<std::string>{"proiect: Alta"});
    std::string continut;
    EXPECT_TRUE(legatura::IaPropunerea(id, "modifica", continut));
    legatura::UitaPropunerile();
    fs::remove_all(dosar);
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
