// "fisiere" through the fake service: the user's consent asked on the main thread while the connection thread
// searches the home on the real disk, what the consent covers afterwards, and the identifiers "deschide" takes.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "Comun/CasaCuProiecte.hpp"
#include "Comun/Json.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "ferestre/Rulari.hpp"
#include "legatura/CautareaProiectelor.hpp"

namespace {

namespace fs = std::filesystem;

constexpr short kRefuzaCautarea = 1;
constexpr short kPermiteCautarea = 2;

std::string ProiectGolInText() {
    std::string text, eroare;
    EXPECT_TRUE(simulata::ScrieProiectul(simulata::ProiectNou(), text, eroare)) << eroare;
    return text;
}

class CautareaProiectelor : public teste::Acorduri {
protected:
    void SetUp() override {
        c = teste::FaCasaCuProiecte(fs::temp_directory_path() / "kervo-casa-acorduri", mediu, ProiectGolInText());
        teste::Acorduri::SetUp();
        DeschideProiectul(c.deschis.string());
    }
    static std::vector<std::string> Nume(const std::string& raspuns) {
        std::vector<std::string> nume;
        const auto document = teste::Json(raspuns);
        for (const auto& f : document["fisiere"].GetArray()) nume.push_back(f["nume"].GetString());
        return nume;
    }
    std::string Id(const std::string& raspuns, const std::string& nume) {
        const auto document = teste::Json(raspuns);
        for (const auto& f : document["fisiere"].GetArray())
            if (f["nume"].GetString() == nume) return f["id"].GetString();
        ADD_FAILURE() << nume << " lipseste din " << raspuns;
        return {};
    }
    std::string Dosar(const fs::path& cale) { return R"({"dosar":")" + cale.string() + R"("})"; }

    teste::CasaCuProiecte c;
};

TEST_F(CautareaProiectelor, AcordulPentruLocurileObisnuiteTineCitTineRularea) {
    gazda->AdaugaRaspunsLaAlerta(kPermiteCautarea);
    const std::string raspuns = PrinServiciu("fisiere", "{}");
    ASSERT_EQ(Nume(raspuns), c.gasite_implicit) << raspuns;
    EXPECT_EQ(UltimaAlerta().mare.InUtf8(), "AI-ul vrea să vadă proiectele de pe acest calculator");
    const auto document = teste::Json(raspuns);
    EXPECT_EQ(std::string(document["fisiere"][0]["unde"].GetString()), "(dosarul proiectului deschis)");
    EXPECT_EQ(std::string(document["fisiere"][1]["unde"].GetString()), "Documente\\Proiecte");
    EXPECT_EQ(document["cautat_in"].Size(), 5u);
    EXPECT_FALSE(document["trunchiat"].GetBool());

    // Asked once: the next searches, with a filter or other kinds, go without a dialog.
    const std::size_t alerte = gazda->Alertele().size();
    EXPECT_EQ(Nume(PrinServiciu("fisiere", R"({"cauta":"scoala"})")),
              (std::vector<std::string>{"Școala nouă.pln", "Fatada.pla"}));
    EXPECT_EQ(Nume(PrinServiciu("fisiere", R"({"extensii":["TPL",".Pln","ifc"]})")),
              (std::vector<std::string>{"Curent.pln", "Birou.tpl", "Școala nouă.pln", "Nor.pln", "Adinc6.pln"}));
    EXPECT_EQ(gazda->Alertele().size(), alerte);
    // The same file keeps its identifier from one search to the next.
    EXPECT_EQ(Id(PrinServiciu("fisiere", "{}"), "Nor.pln"), Id(raspuns, "Nor.pln"));
}

TEST_F(CautareaProiectelor, RefuzulNuSePastreaza) {
    gazda->AdaugaRaspunsLaAlerta(kRefuzaCautarea);
    EXPECT_EQ(PrinServiciu("fisiere", "{}"), "eroare: omul nu a permis cautarea proiectelor pe calculator");
    gazda->AdaugaRaspunsLaAlerta(kRefuzaCautarea);
    EXPECT_EQ(PrinServiciu("fisiere", Dosar(c.documente)), "eroare: omul nu a permis cautarea in acel dosar");
    EXPECT_EQ(gazda->Alertele().size(), 2u);
    gazda->AdaugaRaspunsLaAlerta(kPermiteCautarea);
    EXPECT_EQ(Nume(PrinServiciu("fisiere", "{}")).size(), c.gasite_implicit.size());
    EXPECT_EQ(gazda->Alertele().size(), 3u);
}

// Parameters that are no JSON object are asked about as the default places, then refused by the search.
TEST_F(CautareaProiectelor, TextulCareNuEJsonCereAcordulApoiEsteRefuzat) {
    const auto DinFirulLegaturii = [&](const std::string& parametri) {
        std::atomic<bool> gata{false};
        legatura::Rezultat rezultat;
        std::thread fir([&] {
            rezultat = legatura::ComandaFisiere(parametri);
            gata = true;
        });
        Pana([&] { return gata.load(); }, std::chrono::seconds(30));
        fir.join();
        return rezultat.reusit ? rezultat.raspuns : "eroare: " + rezultat.eroare;
    };
    gazda->AdaugaRaspunsLaAlerta(kPermiteCautarea);
    EXPECT_EQ(DinFirulLegaturii("nu e json"), "eroare: parametri invalizi");
    EXPECT_EQ(gazda->Alertele().size(), 1u);
    EXPECT_EQ(UltimaAlerta().mare.InUtf8(), "AI-ul vrea să vadă proiectele de pe acest calculator");
    EXPECT_EQ(DinFirulLegaturii(R"(["dosar"])"), "eroare: parametri invalizi");
    EXPECT_EQ(gazda->Alertele().size(), 1u);
}

TEST_F(CautareaProiectelor, UnDosarAnumeSeCereOdataInOriceScriere) {
    const fs::path proiecte = c.documente / "Proiecte";
    gazda->AdaugaRaspunsLaAlerta(kPermiteCautarea);
    EXPECT_EQ(Nume(PrinServiciu("fisiere", R"({"dosar":")" + proiecte.string() + R"(/"})")),
              (std::vector<std::string>{"Școala nouă.pln", "Fatada.pla"}));
    EXPECT_NE(UltimaAlerta().mic.InUtf8().find(proiecte.string() + "\n"), std::string::npos);  // without the '/'

    // The same folder with its letters in another case asks nothing more.
    std::string alt = proiecte.string();
    for (char& ch : alt) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const std::size_t alerte = gazda->Alertele().size();
    EXPECT_EQ(PrinServiciu("fisiere", Dosar(alt)), "eroare: dosarul dat nu exista pe acest calculator");
    EXPECT_EQ(gazda->Alertele().size(), alerte);

    // A folder that is not there is asked about all the same, then refused.
    gazda->AdaugaRaspunsLaAlerta(kPermiteCautarea);
    EXPECT_EQ(PrinServiciu("fisiere", Dosar(c.documente / "Lipsa")), "eroare: dosarul dat nu exista pe acest calculator");
    EXPECT_EQ(gazda->Alertele().size(), alerte + 1);

    // Shares, device paths and a path with a NUL (which the system would end there, at the documents) are no
    // folders of this computer: refused before any dialog.
    const std::string cu_nul = c.documente.string() + R"(\u0000/etc)";
    for (const char* strain : {R"(\\\\?\\C:\\Proiecte)", R"(\\\\.\\C:\\Proiecte)", R"(\\\\server\\proiecte)",
                               "//server/proiecte", cu_nul.c_str()}) {
        EXPECT_EQ(PrinServiciu("fisiere", std::string(R"({"dosar":")") + strain + R"("})"),
                  "eroare: dosarul dat nu e o cale valida")
            << strain;
    }
    EXPECT_EQ(gazda->Alertele().size(), alerte + 1);
}

TEST_F(CautareaProiectelor, SaizeciDeFisiereDintrUnDosar) {
    const fs::path multe = c.casa / "Multe";
    for (int i = 0; i < 61; ++i) teste::ScrieFisierLaTimp(multe / ("P" + std::to_string(100 + i) + ".pln"), "{}", 1767225600 + i);
    gazda->AdaugaRaspunsLaAlerta(kPermiteCautarea);
    const auto document = teste::Json(PrinServiciu("fisiere", Dosar(multe)));
    EXPECT_EQ(document["fisiere"].Size(), 60u);
    EXPECT_TRUE(document["trunchiat"].GetBool());
    EXPECT_EQ(std::string(document["fisiere"][0]["nume"].GetString()), "P160.pln");
    EXPECT_EQ(std::string(document["fisiere"][59]["nume"].GetString()), "P101.pln");
}

TEST_F(CautareaProiectelor, DeschideDupaIdulCautarii) {
    gazda->AdaugaRaspunsLaAlerta(kPermiteCautarea);
    const std::string raspuns = PrinServiciu("fisiere", "{}");
    const std::string scoala = Id(raspuns, "Școala nouă.pln");

    // Only the identifier counts: a path sent beside it is ignored, one in other case is unknown.
    gazda->AdaugaRaspunsLaAlerta(kPermiteCautarea);
    EXPECT_EQ(PrinServiciu("deschide", R"({"fisier":")" + scoala + R"(","cale":")" + c.adinc6.string() + R"("})"),
              R"({"deschis":true,"proiect":"Școala nouă"})");
    EXPECT_EQ(gazda->Modelul().proiect.cale, platforma::Utf16DinUtf8(c.scoala.string()));
    std::string mare = scoala;
    mare[0] = 'F';
    EXPECT_EQ(PrinServiciu("deschide", R"({"fisier":")" + mare + R"("})"),
              "eroare: fisierul nu e cunoscut; cauta intii proiectele (Archicad a fost repornit sau e alt calculator)");
}

}  // namespace
