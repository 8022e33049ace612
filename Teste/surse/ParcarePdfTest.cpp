// A redraw's parking as the project keeps it: written and read back whole, and refused whole when any part of it
// says more than the content holds, or what a hiding could not have written.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "surse/pdf/ParcarePdf.hpp"

namespace {

API_Guid Guid(std::uint8_t n) {
    std::array<std::uint8_t, 16> octeti{};
    octeti[15] = n;
    return API_Guid(octeti);
}

surse::ParcarePdf Parcare() {
    surse::ParcarePdf p;
    p.cod = "R-1";
    p.etaj = -2;
    p.etaj_id = 7;
    p.etaj_nume = "Subsol";
    p.strat_ascuns = {12, Guid(112), "KERVO-PDF R-1 - ascuns"};
    p.straturi = {{3, Guid(103), "Pereți - exterior"}, {7, Guid(107), "Mobilier"}};
    p.mutari = {{Guid(1), 3}, {Guid(2), 7}, {Guid(3), 3}};
    p.nemutate = 2;
    return p;
}

// The position of the moves' count: after the signature, the version, the code, the story (index, id and name), the
// hiding layer and the layers, each with its GUID.
std::size_t LoculMutarilor(const surse::ParcarePdf& p) {
    std::size_t loc = 8 + 4 + 4 + p.cod.size() + 2 + 2 + 4 + p.etaj_nume.size() + 24 + p.strat_ascuns.nume.size() + 4;
    for (const surse::StratParcat& s : p.straturi) loc += 24 + s.nume.size();
    return loc;
}

void Scrie32(std::string& text, std::size_t loc, std::uint32_t n) {
    for (int i = 0; i < 4; ++i) text[loc + static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFFu);
}

TEST(ParcarePdf, SeCitesteIntreagaSauDeloc) {
    const surse::ParcarePdf p = Parcare();
    const std::string bun = surse::ScrieParcarea(p);
    const auto citita = surse::CitesteParcarea(bun);
    ASSERT_TRUE(citita.has_value());
    EXPECT_EQ(citita->cod, "R-1");
    EXPECT_EQ(citita->etaj, -2);
    EXPECT_EQ(citita->etaj_id, 7);
    EXPECT_EQ(citita->etaj_nume, "Subsol");
    EXPECT_EQ(citita->strat_ascuns.index, 12);
    EXPECT_EQ(citita->strat_ascuns.guid, Guid(112));
    EXPECT_EQ(citita->straturi[1].guid, Guid(107));
    EXPECT_EQ(citita->strat_ascuns.nume, "KERVO-PDF R-1 - ascuns");
    ASSERT_EQ(citita->straturi.size(), 2u);
    EXPECT_EQ(citita->straturi[0].nume, "Pereți - exterior");
    ASSERT_EQ(citita->mutari.size(), 3u);
    EXPECT_EQ(citita->mutari[2].guid, Guid(3));
    EXPECT_EQ(citita->mutari[1].strat, 7);
    EXPECT_EQ(citita->nemutate, 2);
    EXPECT_EQ(surse::ScrieParcarea(*citita), bun) << "what reads writes back byte for byte";

    const std::size_t mutari = LoculMutarilor(p);
    struct Caz {
        const char* ce;
        std::string continut;
    };
    std::string alta_versiune = bun, prea_multe = bun, prea_putine = bun, strat_nelistat = bun, guid_nul = bun,
                dublat = bun, nume_lung = bun;
    alta_versiune[8] = 4;
    Scrie32(prea_multe, mutari, 4);
    Scrie32(prea_putine, mutari, 2);
    Scrie32(strat_nelistat, mutari + 4 + 16, 5);
    std::memset(&guid_nul[mutari + 4], 0, 16);
    std::memcpy(&dublat[mutari + 4 + 20], &dublat[mutari + 4], 16);
    std::string prea_multe_nemutate = bun, toate_mutarile = bun;
    Scrie32(prea_multe_nemutate, bun.size() - 4, 0x80000000u);
    Scrie32(toate_mutarile, mutari, 0xFFFFFFFFu);
    Scrie32(nume_lung, 8 + 4, 0xFFFFFFF0u);
    std::string etaj_lung = bun;
    Scrie32(etaj_lung, 8 + 4 + 4 + p.cod.size() + 4, 0xFFFFFFF0u);
    const Caz cazuri[] = {
        {"gol", ""},
        {"alta semnatura", "X" + bun.substr(1)},
        {"alta versiune", alta_versiune},
        {"taiat", bun.substr(0, bun.size() - 1)},
        {"octeti in plus", bun + "x"},
        {"mai multe mutari decat incap", prea_multe},
        {"mai putine mutari decat octeti", prea_putine},
        {"stratul unei mutari nelistat", strat_nelistat},
        {"guid nul", guid_nul},
        {"element de doua ori", dublat},
        {"un nume mai lung decat continutul", nume_lung},
        {"numele etajului mai lung decat continutul", etaj_lung},
        {"nemutate peste 2^31 - 1", prea_multe_nemutate},
        {"0xFFFFFFFF mutari", toate_mutarile},
        {"versiunea 2 cu ce are a treia", "KRVPARC1" + std::string("\x02\0\0\0", 4) + bun.substr(12)},
    };
    for (const Caz& caz : cazuri) EXPECT_FALSE(surse::CitesteParcarea(caz.continut).has_value()) << caz.ce;

    surse::ParcarePdf cod_gresit = p, strat_dublat = p;
    cod_gresit.cod = "R 1";
    strat_dublat.straturi.push_back({3, Guid(104), "Alt nume"});
    EXPECT_FALSE(surse::CitesteParcarea(surse::ScrieParcarea(cod_gresit)).has_value());
    EXPECT_FALSE(surse::CitesteParcarea(surse::ScrieParcarea(strat_dublat)).has_value());
}

// A parking of an earlier format reads with no ids (the first as none refused) and is written back in its own format
// byte for byte: what it held is never given an id it did not have.
TEST(ParcarePdf, VersiunileVechiSeCitescFaraIdSiSeScriuLaFel) {
    surse::ParcarePdf p = Parcare();
    p.etaj_id = 0;
    p.etaj_nume.clear();
    p.strat_ascuns.guid = {};
    for (surse::StratParcat& s : p.straturi) s.guid = {};
    for (const std::uint32_t versiune : {2u, 1u}) {
        SCOPED_TRACE(versiune);
        p.versiune = versiune;
        if (versiune == 1) p.nemutate = 0;
        const std::string veche = surse::ScrieParcarea(p);
        const auto citita = surse::CitesteParcarea(veche);
        ASSERT_TRUE(citita.has_value());
        EXPECT_EQ(citita->versiune, versiune);
        EXPECT_EQ(citita->etaj_id, 0);
        EXPECT_TRUE(citita->strat_ascuns.guid.IsNull());
        EXPECT_EQ(citita->nemutate, versiune == 2 ? 2 : 0);
        EXPECT_EQ(surse::ScrieParcarea(*citita), veche);
    }
}

}  // namespace
