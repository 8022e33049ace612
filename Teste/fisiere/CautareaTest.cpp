// The project-file search over a user's home on the real disk: which files it lists, under which labels and
// in which order, what it passes by, and the file identifiers it hands out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "Comun/CasaCuProiecte.hpp"
#include "Comun/CeasFals.hpp"
#include "Comun/Json.hpp"
#include "fisiere/CautareaFisierelor.hpp"
#include "fisiere/RegistrulFisierelor.hpp"
#include "json/Eroare.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/SistemDeFisiere.hpp"

namespace {

namespace fs = std::filesystem;
using platforma::TextLat;

TextLat Lat(const fs::path& cale) { return platforma::Utf16DinUtf8(cale.string()); }

class Cautare : public ::testing::Test {
protected:
    Cautare() : c(teste::FaCasaCuProiecte(fs::temp_directory_path() / "kervo-casa-cautare", mediu)) {}

    // The reply of a search with the open project at `proiect`.
    rapidjson::Document Cauta(const std::string& parametri, const fs::path& proiect = {}) {
        return teste::Json(fisiere::CautaFisiere(parametri, proiect.empty() ? TextLat() : Lat(proiect)));
    }
    static std::vector<std::string> Nume(const rapidjson::Document& raspuns) {
        std::vector<std::string> nume;
        for (const auto& f : raspuns["fisiere"].GetArray()) nume.push_back(f["nume"].GetString());
        return nume;
    }
    static std::string Eroarea(const std::string& parametri) {
        try {
            fisiere::CautaFisiere(parametri, {});
        } catch (const comenzi::Eroare& e) {
            return e.what();
        }
        return "fara eroare";
    }

    teste::VariabileDeMediu mediu;
    teste::CasaCuProiecte c;
};

TEST_F(Cautare, LocurileObisnuiteNouaPrimaFiecareFisierOdata) {
    const auto raspuns = Cauta("{}", c.deschis);
    EXPECT_EQ(Nume(raspuns), c.gasite_implicit);
    // The open project's folder comes first, so its file carries that label and not "Documente".
    std::vector<std::string> unde;
    for (const auto& f : raspuns["fisiere"].GetArray()) unde.push_back(f["unde"].GetString());
    EXPECT_EQ(unde, (std::vector<std::string>{"(dosarul proiectului deschis)", "Documente\\Proiecte",
                                              "Documente\\Proiecte\\Școala veche", "Descarcari", "OneDrive",
                                              "Documente\\a\\b\\c\\d\\e\\f"}));
    const auto& intii = raspuns["fisiere"][0];
    EXPECT_EQ(std::string(intii["tip"].GetString()), "pln");
    EXPECT_EQ(intii["marime_mb"].GetDouble(), 0.0);
    EXPECT_EQ(std::string(intii["modificat"].GetString()).size(), 16u);  // "YYYY-MM-DD HH:MM"
    std::vector<std::string> cautat_in;
    for (const auto& e : raspuns["cautat_in"].GetArray()) cautat_in.push_back(e.GetString());
    EXPECT_EQ(cautat_in, (std::vector<std::string>{"(dosarul proiectului deschis)", "Desktop", "Documente",
                                                   "Descarcari", "OneDrive"}));
    EXPECT_FALSE(raspuns["trunchiat"].GetBool());

    // Each returned file has its identifier, which leads back to its path.
    for (const auto& f : raspuns["fisiere"].GetArray()) {
        TextLat cale;
        ASSERT_TRUE(fisiere::GasesteCaleaFisierului(f["id"].GetString(), cale));
        EXPECT_EQ(platforma::AflaNumeleFisierului(cale), platforma::Utf16DinUtf8(f["nume"].GetString()));
    }
}

TEST_F(Cautare, FiltrulSiExtensiile) {
    const struct {
        std::string parametri;
        std::vector<std::string> nume;
    } cazuri[] = {
        // Diacritics and case do not matter; the folder counts, the extension does not.
        {R"({"cauta":"scoala"})", {"Școala nouă.pln", "Fatada.pla"}},
        {R"({"cauta":"ȘCOALA NOUĂ"})", {"Școala nouă.pln"}},
        {R"({"cauta":"pln"})", {}},
        {R"({"cauta":"proiecte vechi"})", {}},
        {R"({"cauta":"noua proiecte"})", {"Școala nouă.pln"}},  // one space between the name and its folder
        {R"({"cauta":"scoala veche"})", {"Fatada.pla"}},
        {R"({"extensii":["TPL",".Pln","ifc"]})", {"Curent.pln", "Birou.tpl", "Școala nouă.pln", "Nor.pln", "Adinc6.pln"}},
        {R"({"extensii":["ifc",3]})", {"Curent.pln", "Școala nouă.pln", "Fatada.pla", "Garaj.mod", "Nor.pln", "Adinc6.pln"}},
        {R"({"extensii":"tpl","cauta":5})", {"Curent.pln", "Școala nouă.pln", "Fatada.pla", "Garaj.mod", "Nor.pln", "Adinc6.pln"}},
        {R"({"extensii":["..pln"," mod"]})", {"Curent.pln", "Școala nouă.pln", "Fatada.pla", "Garaj.mod", "Nor.pln", "Adinc6.pln"}},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(Nume(Cauta(caz.parametri)), caz.nume) << caz.parametri;
}

TEST_F(Cautare, UnDosarAnume) {
    const std::string proiecte = (c.documente / "Proiecte").string();
    auto raspuns = Cauta(R"({"dosar":")" + proiecte + R"("})");
    EXPECT_EQ(Nume(raspuns), (std::vector<std::string>{"Școala nouă.pln", "Fatada.pla"}));
    EXPECT_EQ(std::string(raspuns["fisiere"][1]["unde"].GetString()), proiecte + "\\Școala veche");
    ASSERT_EQ(raspuns["cautat_in"].Size(), 1u);
    EXPECT_EQ(std::string(raspuns["cautat_in"][0].GetString()), proiecte);
    // A folder the walk would pass by is still searched when it is the one named.
    EXPECT_EQ(Nume(Cauta(R"({"dosar":")" + (c.documente / "Backup").string() + R"("})")),
              (std::vector<std::string>{"Copie.pln"}));

    EXPECT_EQ(Eroarea(R"({"dosar":")" + (c.documente / "Lipsa").string() + R"("})"),
              "dosarul dat nu exista pe acest calculator");
    EXPECT_EQ(Eroarea(R"({"dosar":")" + c.scoala.string() + R"("})"), "dosarul dat nu exista pe acest calculator");
    for (const char* invalid : {"", "nu e json", "[]", "\"{}\""}) EXPECT_EQ(Eroarea(invalid), "parametri invalizi");
}

TEST_F(Cautare, SaizeciDeFisiereSiOrdineaLorStabila) {
    const fs::path multe = c.casa / "Multe";
    // Four share each second but the oldest, so only the order of their paths can decide the order within one.
    for (int i = 0; i < 61; ++i)
        teste::ScrieFisierLaTimp(multe / ("P" + std::to_string(100 + i) + ".pln"), "{}", 1767225600 + (i + 3) / 4);
    const std::string parametri = R"({"dosar":")" + multe.string() + R"("})";
    const auto raspuns = Cauta(parametri);
    const auto nume = Nume(raspuns);
    ASSERT_EQ(nume.size(), 60u);
    EXPECT_TRUE(raspuns["trunchiat"].GetBool());
    EXPECT_EQ(std::vector<std::string>(nume.begin(), nume.begin() + 5),
              (std::vector<std::string>{"P157.pln", "P158.pln", "P159.pln", "P160.pln", "P153.pln"}));
    EXPECT_EQ(std::count(nume.begin(), nume.end(), "P100.pln"), 0);  // the oldest is left out
    EXPECT_EQ(Nume(Cauta(parametri)), nume);
}

// Names as the disk keeps them here: a file link is not followed out of the folder; a '\\' in a name is a
// character, not a way up; names that are no UTF-8 or differ only in case stay apart, and each id leads to a
// file that exists.
TEST_F(Cautare, NumeleDePeDiscRaminCumSunt) {
    const fs::path dosar = c.casa / "Ciudate";
    const fs::path afara = c.casa / "Afara.pln";
    teste::ScrieFisierLaTimp(afara, "{}", 1767225600);
    fs::create_directories(dosar / "x");
    fs::create_symlink(afara, dosar / "Legat.pln");
    // Read as a path, "x\..\..\.." would climb from the folder up to the home, where Afara.pln lies.
    teste::ScrieFisierLaTimp(dosar / "x\\..\\..\\.." / "Inauntru.pln", "{}", 1767225601);
    teste::ScrieFisierLaTimp(dosar / "\xFF.pln", "{}", 1767225602);
    teste::ScrieFisierLaTimp(dosar / "\xFE.pln", "{}", 1767225603);
    teste::ScrieFisierLaTimp(dosar / "Mare.pln", "{}", 1767225604);
    teste::ScrieFisierLaTimp(dosar / "mare.pln", "{}", 1767225605);

    const auto raspuns = Cauta(R"({"dosar":")" + dosar.string() + R"("})");
    EXPECT_EQ(Nume(raspuns), (std::vector<std::string>{"mare.pln", "Mare.pln", "\uFFFD.pln", "\uFFFD.pln", "Inauntru.pln"}));
    std::set<TextLat> cai;
    for (const auto& f : raspuns["fisiere"].GetArray()) {
        TextLat cale;
        ASSERT_TRUE(fisiere::GasesteCaleaFisierului(f["id"].GetString(), cale));
        EXPECT_TRUE(platforma::EsteFisier(cale)) << f["nume"].GetString();
        cai.insert(cale);
    }
    EXPECT_EQ(cai.size(), 5u);
    EXPECT_EQ(std::string(raspuns["fisiere"][4]["unde"].GetString()), dosar.string() + "\\x\uFFFD..\uFFFD..\uFFFD..");
}

TEST_F(Cautare, TimpulDeCautareSeMasoaraLaIntrareaInDosar) {
    // Each folder's listing takes 1.5 s on the fake clock: the first two and part of the third fit in 5 s.
    class DosareLente final : public platforma::SistemDeFisiere {
    public:
        explicit DosareLente(teste::CeasFals& ceas) : ceas_(ceas) {}
        bool EnumeraDosarul(const TextLat& dosar, const platforma::VizitatorIntrare& vizitator) override {
            ++listate;
            const bool rezultat = real_.EnumeraDosarul(dosar, vizitator);
            ceas_.Avanseaza(std::chrono::milliseconds(1500));
            return rezultat;
        }
        bool CitesteFisier(const TextLat& cale, std::string& octeti) override { return real_.CitesteFisier(cale, octeti); }
        platforma::FisierObisnuit CitesteFisierObisnuit(const TextLat& cale, std::uint64_t maxim,
                                                         std::string& octeti) override {
            return real_.CitesteFisierObisnuit(cale, maxim, octeti);
        }
        platforma::FisierObisnuit VerificaFisierObisnuit(const TextLat& cale, std::uint64_t maxim) override {
            return real_.VerificaFisierObisnuit(cale, maxim);
        }
        bool ScrieFisier(const TextLat& cale, std::string_view octeti) override { return real_.ScrieFisier(cale, octeti); }
        bool StergeFisier(const TextLat& cale) override { return real_.StergeFisier(cale); }
        bool MutaFisier(const TextLat& a, const TextLat& b, bool inlocuieste) override {
            return real_.MutaFisier(a, b, inlocuieste);
        }
        bool CreeazaDosar(const TextLat& cale) override { return real_.CreeazaDosar(cale); }
        bool Exista(const TextLat& cale) override { return real_.Exista(cale); }
        bool EsteDosar(const TextLat& cale) override { return real_.EsteDosar(cale); }
        bool EsteFisier(const TextLat& cale) override { return real_.EsteFisier(cale); }
        std::uint64_t AflaMarimeaFisierului(const TextLat& cale) override { return real_.AflaMarimeaFisierului(cale); }
        std::FILE* DeschideJurnalul(const TextLat& cale) override { return real_.DeschideJurnalul(cale); }
        int listate = 0;

    private:
        teste::CeasFals& ceas_;
        platforma::SistemDeFisiere& real_ = platforma::SistemulDeFisiereReal();
    };
    teste::CeasFals ceas;
    DosareLente lente(ceas);
    const platforma::InlocuireSistemDeFisiere inlocuire(lente);

    // Desktop at 0 s, Documents at 1.5 s, its first subfolder at 3 s, the next at 4.5 s; the one at 6 s is
    // not read, nor anything after it, yet every root is still named as walked.
    const auto raspuns = Cauta(R"({"extensii":["tpl"]})");
    EXPECT_TRUE(raspuns["trunchiat"].GetBool());
    EXPECT_EQ(lente.listate, 4);
    EXPECT_EQ(Nume(raspuns), (std::vector<std::string>{"Birou.tpl"}));
    EXPECT_EQ(raspuns["cautat_in"].Size(), 4u);
}

}  // namespace
