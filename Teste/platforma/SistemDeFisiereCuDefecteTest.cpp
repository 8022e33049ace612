// The file system seam: the free functions reach the file system in use, the replacement gives the previous
// one back, and the failing wrapper fails exactly the calls planned, leaving the disk as it was.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Comun/CaleLata.hpp"
#include "Comun/Mediu.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/SistemDeFisiereCuDefecte.hpp"

namespace {

using namespace platforma;
using teste::ContinutulFisierului;
using teste::Lat;
using teste::NumeleDinDosar;
namespace fs = std::filesystem;

// Notes the name of every call and answers as no disk would, so that a free function that does not reach
// it shows.
class SistemCareNoteaza final : public SistemDeFisiere {
public:
    // Kept in the order of the calls. The test compares the whole list, so a call that is missing,
    // doubled or sent to the wrong method shows.
    std::vector<std::string> apeluri;

    bool CitesteFisier(const TextLat&, std::string& octeti) override {
        // A text of its own for each reading method, so that the test can tell which of them
        // filled the buffer.
        octeti = "din sistemul folosit";
        return Noteaza("CitesteFisier");
    }
    FisierObisnuit CitesteFisierObisnuit(const TextLat&, std::uint64_t, std::string& octeti) override {
        octeti = "obisnuit";
        Noteaza("CitesteFisierObisnuit");
        return FisierObisnuit::Bun;
    }
    FisierObisnuit VerificaFisierObisnuit(const TextLat&, std::uint64_t) override {
        Noteaza("VerificaFisierObisnuit");
        return FisierObisnuit::Bun;
    }
    bool ScrieFisier(const TextLat&, std::string_view) override { return Noteaza("ScrieFisier"); }
    bool StergeFisier(const TextLat&) override { return Noteaza("StergeFisier"); }
    bool MutaFisier(const TextLat&, const TextLat&, bool) override { return Noteaza("MutaFisier"); }
    bool CreeazaDosar(const TextLat&) override { return Noteaza("CreeazaDosar"); }
    bool Exista(const TextLat&) override { return Noteaza("Exista"); }
    bool EsteDosar(const TextLat&) override { return Noteaza("EsteDosar"); }
    bool EsteFisier(const TextLat&) override { return Noteaza("EsteFisier"); }
    std::uint64_t AflaMarimeaFisierului(const TextLat&) override {
        Noteaza("AflaMarimeaFisierului");
        return 42;
    }
    bool EnumeraDosarul(const TextLat&, const VizitatorIntrare& vizitator) override {
        // Hands the visitor one made-up entry and ignores its answer, which is enough to show that
        // the visitor passed to the free function arrives here.
        vizitator(Intrare{u"inchipuit", false, false, false, 1, 0});
        return Noteaza("EnumeraDosarul");
    }
    std::FILE* DeschideJurnalul(const TextLat&) override {
        Noteaza("DeschideJurnalul");
        return nullptr;
    }

private:
    // Returns true so that the methods with a bool result can note their name and answer in one
    // expression; those with another result call it and then return their own value.
    bool Noteaza(const char* nume) {
        apeluri.emplace_back(nume);
        return true;
    }
};

TEST(SistemDeFisiere, FunctiileLibereAjungLaSistemulFolosit) {
    // Nothing exists at this path, so the system's own answers to reading, Exista or EsteFisier
    // would be false. Each true below therefore comes from the recorder.
    const TextLat lipsa = Lat(teste::DosarNou("folosit") / "lipsa");
    // Declared outside the inner block, as the recorder must outlive its replacement and its list
    // is read after the system's own is back.
    SistemCareNoteaza notat;
    {
        // Lasts until the end of the block, whose closing puts the previous file system back; the
        // call to Exista after it depends on that.
        InlocuireSistemDeFisiere inlocuire(notat);
        std::string octeti;
        EXPECT_TRUE(CitesteFisier(lipsa, octeti));
        EXPECT_EQ(octeti, "din sistemul folosit");
        EXPECT_EQ(CitesteFisierObisnuit(lipsa, 1, octeti), FisierObisnuit::Bun);
        EXPECT_EQ(octeti, "obisnuit");
        EXPECT_EQ(VerificaFisierObisnuit(lipsa, 1), FisierObisnuit::Bun);
        EXPECT_TRUE(ScrieFisier(lipsa, "x"));
        EXPECT_TRUE(StergeFisier(lipsa));
        EXPECT_TRUE(MutaFisier(lipsa, lipsa, false));
        EXPECT_TRUE(CreeazaDosar(lipsa));
        EXPECT_TRUE(Exista(lipsa));
        EXPECT_TRUE(EsteDosar(lipsa));
        EXPECT_TRUE(EsteFisier(lipsa));
        EXPECT_EQ(AflaMarimeaFisierului(lipsa), 42u);
        std::vector<TextLat> nume;
        EXPECT_TRUE(EnumeraDosarul(lipsa, [&](const Intrare& i) { return nume.push_back(i.nume), true; }));
        EXPECT_EQ(nume, std::vector<TextLat>{u"inchipuit"});
        EXPECT_EQ(DeschideJurnalul(lipsa), nullptr);
    }
    EXPECT_EQ(notat.apeluri, (std::vector<std::string>{"CitesteFisier", "CitesteFisierObisnuit",
                                                       "VerificaFisierObisnuit", "ScrieFisier", "StergeFisier", "MutaFisier",
                                                       "CreeazaDosar", "Exista", "EsteDosar", "EsteFisier",
                                                       "AflaMarimeaFisierului", "EnumeraDosarul",
                                                       "DeschideJurnalul"}));
    EXPECT_FALSE(Exista(lipsa)) << "the system's own is back";
}

TEST(SistemDeFisiere, InlocuireaDaInapoiSistemulAnterior) {
    // Compares addresses, so it is about the very same object. It must hold first: a replacement
    // left over from another test would make the later checks of what came back meaningless.
    ASSERT_EQ(&SistemulDeFisiereCurent(), &SistemulDeFisiereReal());
    const auto dosar = teste::DosarNou("inlocuire");
    const TextLat fisier = Lat(dosar / "f.txt");
    SistemDeFisiereCuDefecte exterior;
    {
        InlocuireSistemDeFisiere prima(exterior);
        EXPECT_EQ(&SistemulDeFisiereCurent(), &exterior);
        {
            // A wrapper around the one in use: a failure planned inside shows through it.
            SistemDeFisiereCuDefecte interior(SistemulDeFisiereCurent());
            // Replacements nest and must end in the reverse order of their making, which the
            // blocks ensure: a_doua gives back exterior, then prima gives back the system's own.
            InlocuireSistemDeFisiere a_doua(interior);
            EXPECT_EQ(&SistemulDeFisiereCurent(), &interior);
            // The failure is planned on the outer wrapper while the write enters through the inner
            // one. The call goes from the free function to interior, which counts it and passes it
            // on, and then to exterior, which refuses it.
            exterior.Esueaza(OperatieFisier::Scriere, 1);
            EXPECT_FALSE(ScrieFisier(fisier, "x"));
            EXPECT_EQ(interior.Apeluri(OperatieFisier::Scriere), 1u);
        }
        EXPECT_EQ(&SistemulDeFisiereCurent(), &exterior);
        // Left pending on purpose: the next write happens after the block, when exterior is no
        // longer in use, and so must succeed.
        exterior.Esueaza(OperatieFisier::Scriere, 1);
    }
    EXPECT_EQ(&SistemulDeFisiereCurent(), &SistemulDeFisiereReal());
    EXPECT_TRUE(ScrieFisier(fisier, "real")) << "the failure planned last stayed with the replaced one";
    EXPECT_EQ(ContinutulFisierului(dosar / "f.txt"), "real");
    // The one call counted is the write that came through interior; the write of "real" never
    // passed here.
    EXPECT_EQ(exterior.Apeluri(OperatieFisier::Scriere), 1u);

    // Null stands for the system's own.
    EXPECT_EQ(FolosesteSistemulDeFisiere(&exterior), &SistemulDeFisiereReal());
    // The function returns the file system that was in use before. Without this second call the
    // current one would still be exterior, a local object that dies with the test.
    EXPECT_EQ(FolosesteSistemulDeFisiere(nullptr), &exterior);
    EXPECT_EQ(&SistemulDeFisiereCurent(), &SistemulDeFisiereReal());
}

TEST(SistemDeFisiereCuDefecte, ScriereaAKaEsueazaSiLasaFisierulVechiIntreg) {
    const auto dosar = teste::DosarNou("scriere-k");
    const auto fisier = dosar / "stare.json";
    // Written before the wrapper is in place, so it counts neither towards the plan nor in
    // Apeluri.
    ASSERT_TRUE(ScrieFisier(Lat(fisier), "vechi"));
    SistemDeFisiereCuDefecte defecte;
    InlocuireSistemDeFisiere inlocuire(defecte);

    // The number is counted from one and the failure happens once: writes 1 and 2 pass, 3 is
    // refused, 4 and 5 pass again.
    defecte.Esueaza(OperatieFisier::Scriere, 3);
    EXPECT_TRUE(ScrieFisier(Lat(fisier), "intai"));
    EXPECT_TRUE(ScrieFisier(Lat(fisier), "apoi"));
    EXPECT_FALSE(ScrieFisier(Lat(fisier), "a treia, refuzata"));
    EXPECT_EQ(ContinutulFisierului(fisier), "apoi");
    EXPECT_EQ(NumeleDinDosar(dosar), std::set<fs::path>{"stare.json"}) << "no temporary file remains";
    EXPECT_TRUE(ScrieFisier(Lat(fisier), "dupa"));
    EXPECT_TRUE(ScrieFisier(Lat(fisier), "si iar"));
    EXPECT_EQ(ContinutulFisierului(fisier), "si iar");
    // The refused write counts as a call too: four that passed and one that failed make 5.
    EXPECT_EQ(defecte.Apeluri(OperatieFisier::Scriere), 5u);

    // Counted from the plan, not from the start; a new plan replaces the old, and 0 drops it.
    defecte.Esueaza(OperatieFisier::Scriere, 1);
    // If the earlier plan were still held beside this one, the write of "6" would already fail;
    // only the second write, "7", may.
    defecte.Esueaza(OperatieFisier::Scriere, 2);
    EXPECT_TRUE(ScrieFisier(Lat(fisier), "6"));
    EXPECT_FALSE(ScrieFisier(Lat(fisier), "7"));
    defecte.Esueaza(OperatieFisier::Scriere, 1);
    defecte.Esueaza(OperatieFisier::Scriere, 0);
    EXPECT_TRUE(ScrieFisier(Lat(fisier), "8"));
    EXPECT_EQ(ContinutulFisierului(fisier), "8");
}

TEST(SistemDeFisiereCuDefecte, FiecareFelDeApelEsueazaDoarLaRandulLui) {
    // Each kind acts on item i of a folder holding f0, f1, f2 (contents "0", "1", "2"); `facut` tells
    // whether the call on item i left its mark.
    struct Caz {
        OperatieFisier operatie;
        // `fa` makes the call under test and returns its result. `facut` then looks at the disk,
        // or at the text read, without calling the free functions: with the wrapper still in use,
        // its own calls would be counted and `toate` would go above 3.
        std::function<bool(const fs::path&, int, std::string&)> fa;
        std::function<bool(const fs::path&, int, const std::string&)> facut;
    };
    // Must stand before the table and live as long as it, because the functions in the table hold
    // it by reference.
    const auto f = [](const fs::path& d, int i) { return d / ("f" + std::to_string(i)); };
    const Caz cazuri[] = {
        {OperatieFisier::Citire,
         [&](const fs::path& d, int i, std::string& citit) { return CitesteFisier(Lat(f(d, i)), citit); },
         [](const fs::path&, int i, const std::string& citit) { return citit == std::to_string(i); }},
        {OperatieFisier::Scriere, [&](const fs::path& d, int i, std::string&) { return ScrieFisier(Lat(f(d, i)), "nou"); },
         [&](const fs::path& d, int i, const std::string&) { return ContinutulFisierului(f(d, i)) == "nou"; }},
        {OperatieFisier::Mutare,
         [&](const fs::path& d, int i, std::string&) {
             return MutaFisier(Lat(f(d, i)), Lat(d / ("mutat" + std::to_string(i))), false);
         },
         [&](const fs::path& d, int i, const std::string&) {
             // Both halves matter: the source must be gone and the item's own number must be found
             // under the new name. After a refused move neither is so.
             return !fs::exists(f(d, i)) && ContinutulFisierului(d / ("mutat" + std::to_string(i))) == std::to_string(i);
         }},
        {OperatieFisier::Stergere, [&](const fs::path& d, int i, std::string&) { return StergeFisier(Lat(f(d, i))); },
         [&](const fs::path& d, int i, const std::string&) { return !fs::exists(f(d, i)); }},
        {OperatieFisier::CreareDosar,
         [](const fs::path& d, int i, std::string&) { return CreeazaDosar(Lat(d / ("d" + std::to_string(i)))); },
         [](const fs::path& d, int i, const std::string&) { return fs::is_directory(d / ("d" + std::to_string(i))); }},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(static_cast<int>(caz.operatie));
        const auto dosar = teste::DosarNou("fel");
        // Prepared before the wrapper of this round exists; otherwise these three writes would be
        // counted and would use up a failure planned for writing.
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(ScrieFisier(Lat(f(dosar, i)), std::to_string(i)));
        SistemDeFisiereCuDefecte defecte;
        // Declared after defecte, so it is destroyed first in each round: the previous file system
        // is back before the wrapper dies, and the next round prepares its files without a
        // wrapper.
        InlocuireSistemDeFisiere inlocuire(defecte);
        // The second call is the one for i = 1, as items count from 0 and calls from 1; hence `i
        // != 1` in the checks below.
        defecte.Esueaza(caz.operatie, 2);
        for (int i = 0; i < 3; ++i) {
            // Equal to no item's content, so after a refused read `facut` says false whether the
            // buffer was emptied or left alone.
            std::string citit = "de sters";
            const bool reusit = caz.fa(dosar, i, citit);
            EXPECT_EQ(reusit, i != 1) << i;
            EXPECT_EQ(caz.facut(dosar, i, citit), i != 1) << i;
        }
        // The item whose call failed is as it was; the other kinds of call were not counted.
        EXPECT_EQ(ContinutulFisierului(f(dosar, 1)), "1");
        EXPECT_EQ(defecte.Apeluri(caz.operatie), 3u);
        const unsigned toate = defecte.Apeluri(OperatieFisier::Citire) + defecte.Apeluri(OperatieFisier::Scriere) +
                               defecte.Apeluri(OperatieFisier::Mutare) + defecte.Apeluri(OperatieFisier::Stergere) +
                               defecte.Apeluri(OperatieFisier::CreareDosar);
        EXPECT_EQ(toate, 3u);
    }
}

TEST(SistemDeFisiereCuDefecte, DisculSeUmpleDupaNumarulDeOcteti) {
    const auto dosar = teste::DosarNou("disc-plin");
    const auto a = dosar / "a", b = dosar / "b";
    ASSERT_TRUE(ScrieFisier(Lat(b), "b vechi"));
    SistemDeFisiereCuDefecte defecte;
    InlocuireSistemDeFisiere inlocuire(defecte);
    // The room is spent by successful writes only. Of 10 bytes, "12345" takes 5 and leaves 5; the
    // 6 bytes for b are refused and take nothing; "1234" then leaves 1.
    defecte.UmpleDisculDupa(10);

    EXPECT_TRUE(ScrieFisier(Lat(a), "12345"));
    EXPECT_FALSE(ScrieFisier(Lat(b), "123456")) << "6 bytes with 5 left";
    // The refused write must not have emptied or shortened the file that was there.
    EXPECT_EQ(ContinutulFisierului(b), "b vechi");
    // A write the system itself refuses takes no room.
    EXPECT_FALSE(ScrieFisier(Lat(dosar / "lipsa" / "c"), "1234"));
    EXPECT_TRUE(ScrieFisier(Lat(b), "1234")) << "a smaller write still fits";
    // The new text is shorter than the five bytes already in a, but those are not given back: 2
    // bytes are asked for with 1 left.
    EXPECT_FALSE(ScrieFisier(Lat(a), "12")) << "a rewrite needs room for all of its bytes";
    EXPECT_EQ(ContinutulFisierului(a), "12345");
    EXPECT_TRUE(ScrieFisier(Lat(a), ""));
    EXPECT_TRUE(ScrieFisier(Lat(a), "x"));
    // The write of "x" took the last byte, so even a single byte is now refused and a keeps its
    // content.
    EXPECT_FALSE(ScrieFisier(Lat(a), "y"));
    EXPECT_EQ(ContinutulFisierului(a), "x");
    EXPECT_EQ(NumeleDinDosar(dosar), (std::set<fs::path>{"a", "b"})) << "no temporary file remains";

    // Other calls need no room.
    EXPECT_TRUE(MutaFisier(Lat(a), Lat(dosar / "a2"), false));
    EXPECT_TRUE(CreeazaDosar(Lat(dosar / "sub")));
    // Planning again gives room anew after it had run out: the one byte of "z" fits.
    defecte.UmpleDisculDupa(1);
    EXPECT_TRUE(ScrieFisier(Lat(a), "z"));
}

TEST(SistemDeFisiereCuDefecte, DouaFireNuImpartAcelasiLoc) {
    // Each write is counted once and the last bytes of room go to one write only.
    const auto dosar = teste::DosarNou("fire");
    SistemDeFisiereCuDefecte defecte;
    InlocuireSistemDeFisiere inlocuire(defecte);
    // Room for 60 writes of 10 bytes, while 4 threads of 25 writes try 100, so 40 must be refused
    // whatever the order in which the threads run.
    defecte.UmpleDisculDupa(10 * 60);
    std::atomic<int> reusite{0};
    std::vector<std::thread> fire;
    for (int fir = 0; fir < 4; ++fir) {
        // The thread's number is taken by value, since the loop changes it while the threads are
        // running. The rest is taken by reference and stays alive until the joins below.
        fire.emplace_back([&, fir] {
            for (int i = 0; i < 25; ++i) {
                // Each write has its own file name, so the number of files in the folder equals
                // the number of writes that passed.
                const auto cale = dosar / (std::to_string(fir) + "-" + std::to_string(i));
                // Checking the room and taking it must be one step: if two threads both saw the
                // last 10 bytes free, 61 writes would pass.
                if (ScrieFisier(Lat(cale), "0123456789")) ++reusite;
            }
        });
    }
    // The joins come before the totals are read, and before the wrapper and its replacement are
    // destroyed, which the threads use to the end.
    for (auto& fir : fire) fir.join();
    EXPECT_EQ(reusite, 60);
    EXPECT_EQ(defecte.Apeluri(OperatieFisier::Scriere), 100u);
    EXPECT_EQ(NumeleDinDosar(dosar).size(), 60u);
}

}  // namespace
