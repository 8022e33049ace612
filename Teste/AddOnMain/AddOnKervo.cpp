/*
 * Starts a simulated host with the add-on loaded in it and gives tests a view of what the add-on
 * wrote since then. Loading first marks the current end of the log and drains the report queue;
 * the log readers then start from that mark. The destructor unloads the add-on, checks the host's
 * records and removes the pause marker.
 */
#include "AddOnKervo.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "AddOnMain/Dezactivare.hpp"
#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Resources/ResurseleAddOnului.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Fisiere.hpp"

namespace teste {

namespace {
const simulata::PornireAddOn& Porneste(simulata::Gazda& gazda, std::uint64_t& inceput,
                                       const std::function<void(simulata::Gazda&)>& inainte) {
    // Measured before the load, so that the add-on's start-up lines count as this fixture's own.
    inceput = platforma::AflaMarimeaFisierului(legatura::AflaCaleaJurnalului());
    legatura::RaportEroare vechi;
    while (IaUrmatorulRaport(vechi)) {
    }
    // The default argument is an empty function, and calling one throws std::bad_function_call.
    if (inainte) inainte(gazda);
    return gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei);
}
}  // namespace

// pornire is the last member, so the host and the log mark already exist when Porneste uses them.
AddOnKervo::AddOnKervo(const std::function<void(simulata::Gazda&)>& inainte)
    : pornire(Porneste(gazda, inceputul_jurnalului_, inainte)) {}

AddOnKervo::~AddOnKervo() {
    // Unloading comes first because the add-on may still release blocks while it shuts down, and
    // the checks below must include that.
    gazda.DescarcaAddOnul();
    EXPECT_EQ(gazda.IncalcarileDeFir(), std::vector<std::string>{});
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
    // The pause outlives the add-on on purpose; it must not outlive the test.
    platforma::StergeFisier(AflaCaleaMarcajuluiDezactivat());
}

const simulata::PornireAddOn& AddOnKervo::Incarca() {
    return gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei);
}

std::vector<std::string> AddOnKervo::Jurnalul() const { return RandurileJurnalului(inceputul_jurnalului_); }

long AddOnKervo::Numar(const std::string& text) const {
    const auto randuri = Jurnalul();
    return std::count(randuri.begin(), randuri.end(), text);
}

std::vector<legatura::RaportEroare> AddOnKervo::Rapoartele() {
    std::vector<legatura::RaportEroare> rapoarte;
    legatura::RaportEroare raport;
    while (IaUrmatorulRaport(raport)) rapoarte.push_back(raport);
    return rapoarte;
}

std::vector<std::string> RandurileJurnalului(std::uint64_t de_la) {
    std::string continut;
    platforma::CitesteFisier(legatura::AflaCaleaJurnalului(), continut);
    std::vector<std::string> randuri;
    // Each line: "2026-01-02 03:04:05.678 [thread] text\r\n".
    for (std::size_t inceput = std::min<std::size_t>(de_la, continut.size()); inceput < continut.size();) {
        std::size_t sfarsit = continut.find("\r\n", inceput);
        if (sfarsit == std::string::npos) sfarsit = continut.size();
        const std::string rand = continut.substr(inceput, sfarsit - inceput);
        // The first "] " ends the prefix: "... [7] a] b" gives "a] b", and a line without one is
        // kept whole.
        const std::size_t text = rand.find("] ");
        randuri.push_back(text == std::string::npos ? rand : rand.substr(text + 2));
        inceput = sfarsit + 2;
    }
    return randuri;
}

bool InOrdine(const std::vector<std::string>& randuri, const std::vector<std::string>& texte) {
    auto pozitie = randuri.begin();
    for (const auto& text : texte) {
        pozitie = std::find(pozitie, randuri.end(), text);
        if (pozitie == randuri.end()) return false;
        // Steps past the match, so a text listed twice needs two lines.
        ++pozitie;
    }
    return true;
}

std::string RandulMeniului(const simulata::Gazda& gazda, int rand) {
    return gazda.Meniul(resurse::kMeniu)->Afisat(rand).InUtf8();
}

}  // namespace teste
