// What the host keeps of a long session (the alerts shown, the journal of calls, the saves asked for) stays
// within its cap, drops the oldest first and still has the latest, numbered as if nothing had gone.
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>

#include "Api/Apel.hpp"
#include "Api/ApelExport.hpp"
#include "CasaProbei.hpp"
#include "Api/DG/Alerta.hpp"
#include "Proba.hpp"
#include "Simulata/Controale.hpp"
#include "Simulata/Ferestre/PaginaWeb.hpp"

namespace {

constexpr std::size_t kPeste = 7;  // entries beyond each cap

TEST(JurnaleMarginite, AlerteleUltime) {
    teste::Proba proba;
    const auto& alerte = proba.gazda.Alertele();
    for (std::size_t i = 0; i < simulata::kAlertePastrate + kPeste; ++i) {
        if (i + 1 == simulata::kAlertePastrate + kPeste) proba.gazda.AdaugaRaspunsLaAlerta(3);  // not a button
        DG::Alerta(DG::kAlertaInformare, u"KERVO", GS::UniString::DinUtf8(std::to_string(i)), u"", u"OK");
    }
    EXPECT_EQ(alerte.size(), simulata::kAlertePastrate);
    EXPECT_EQ(alerte.Primul(), kPeste);
    EXPECT_EQ(alerte.front().mare.InUtf8(), std::to_string(kPeste));
    // What the host program looks at after a step: the alerts numbered from where it began.
    const auto* ultima = alerte.Intrarea(alerte.Urmatorul() - 1);
    ASSERT_NE(ultima, nullptr);
    EXPECT_EQ(ultima->mare.InUtf8(), std::to_string(simulata::kAlertePastrate + kPeste - 1));
    EXPECT_TRUE(ultima->raspuns_nefolosit);
    EXPECT_EQ(alerte.Intrarea(kPeste - 1), nullptr);
}

// The dialogs the user played and a page's script errors are kept as the alerts are.
TEST(JurnaleMarginite, DialoguriSiEroriDePagina) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    for (std::size_t i = 0; i < simulata::kDialoguriPastrate + kPeste; ++i) {
        gazda.AdaugaPasInDialog(simulata::PasDialog::Apasa(i + 1 == simulata::kDialoguriPastrate + kPeste ? 2 : 1));
        ASSERT_EQ(gazda.AlegeDinMeniu(proba::kMeniu, 5), NoError);
    }
    const auto& dialoguri = gazda.Dialogurile();
    EXPECT_EQ(dialoguri.size(), simulata::kDialoguriPastrate);
    EXPECT_EQ(dialoguri.Primul(), kPeste);
    EXPECT_TRUE(dialoguri.back().inchis);
    EXPECT_FALSE(dialoguri.back().acceptat) << "the last one was cancelled";

    static const std::string kGoala = "<html></html>";
    simulata::PaginaWeb pagina([](const std::string&) { return &kGoala; }, [](const std::function<void()>& f) { f(); });
    pagina.Incarca("https://pagina.proba/");
    for (std::size_t i = 0; i < simulata::kEroriPastrate + kPeste; ++i)
        EXPECT_FALSE(pagina.Ruleaza("throw new Error('e" + std::to_string(i) + "')").has_value());
    EXPECT_EQ(pagina.Erorile().size(), simulata::kEroriPastrate);
    EXPECT_EQ(pagina.Erorile().Primul(), kPeste);
    EXPECT_EQ(pagina.Erorile().back(), "Error: e" + std::to_string(simulata::kEroriPastrate + kPeste - 1));
}

TEST(JurnaleMarginite, JurnalulApelurilor) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    for (std::size_t i = 0; i < simulata::kApeluriPastrate + kPeste; ++i) ASSERT_EQ(api::PastreazaInMemorie(i % 2 == 0), NoError);
    const API_MenuItemRef rand{proba::kMeniu, 3};
    const auto text = GS::UniString::DinUtf8("ultimul");
    EXPECT_EQ(api::SchimbaTextulRandului(&rand, &text), NoError);

    const auto jurnal = gazda.Jurnalul();
    ASSERT_EQ(jurnal.size(), simulata::kApeluriPastrate);
    EXPECT_EQ(jurnal.back().operatie, "SchimbaTextulRandului");
    EXPECT_EQ(jurnal.back().argumente, "{meniu 32500, rand 3}, \"ultimul\"");
    EXPECT_TRUE(jurnal.back().terminat);
    EXPECT_EQ(jurnal.front().operatie, "PastreazaInMemorie");
    EXPECT_EQ(jurnal.front().argumente, (kPeste + 1) % 2 == 0 ? "true" : "false");
}

// A call that ends after its entry was dropped (a long modal alert) is let go, not written elsewhere.
TEST(JurnaleMarginite, ApelulTerminatDupaCeIesiseDinJurnal) {
    simulata::Controale controale;
    std::optional<GSErrCode> cod, dupa;
    std::exception_ptr exceptie;
    const std::size_t lung = controale.Incepe(api::IdOperatie::PastreazaInMemorie, "lung", true, cod, exceptie, dupa);
    for (std::size_t i = 0; i < simulata::kApeluriPastrate; ++i) {
        controale.Termina(controale.Incepe(api::IdOperatie::PastreazaInMemorie, "scurt", true, cod, exceptie, dupa),
                          NoError);
    }
    controale.Termina(lung, 1234);
    const auto jurnal = controale.Jurnalul();
    ASSERT_EQ(jurnal.size(), simulata::kApeluriPastrate);
    for (const auto& apel : jurnal) ASSERT_EQ(apel.argumente, "scurt");
    EXPECT_EQ(jurnal.front().rezultat, NoError);
}

TEST(JurnaleMarginite, SalvarileUltime) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    auto& documentare = proba.gazda.Vederea().documentare;
    documentare.salvare_fara_fisier = true;  // the record without the drawing
    const IO::Location locatie{GS::UniString(u"/tmp/nu-se-scrie.pdf")};
    const API_FileSavePars fisier{APIFType_PdfFile, &locatie};
    for (std::size_t i = 0; i < simulata::kSalvariPastrate + kPeste; ++i) {
        API_SavePars_Pdf pdf;
        pdf.paperWidth = static_cast<float>(i);
        ASSERT_EQ(api::Salveaza(&fisier, &pdf, nullptr, nullptr), NoError);
    }
    EXPECT_EQ(documentare.salvari.size(), simulata::kSalvariPastrate);
    EXPECT_EQ(documentare.salvari.Primul(), kPeste);
    ASSERT_TRUE(documentare.salvari.back().pdf);
    EXPECT_EQ(documentare.salvari.back().pdf->paperWidth, static_cast<float>(simulata::kSalvariPastrate + kPeste - 1));
    ASSERT_TRUE(documentare.salvari.front().pdf);
    EXPECT_EQ(documentare.salvari.front().pdf->paperWidth, static_cast<float>(kPeste));
}

}  // namespace
