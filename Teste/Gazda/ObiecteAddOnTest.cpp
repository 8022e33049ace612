// The add-on objects a project keeps: made, read, changed and removed inside undo steps only, taken back by Undo and
// brought again by Redo, saved with the project and read back from it; a project without any saves as before.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Api/ApelMemorie.hpp"
#include "Api/ApelObiecteAddOn.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

// A host block holding `octeti`, released with the scope.
struct Continut {
    explicit Continut(const std::string& octeti) {
        EXPECT_EQ(api::AlocaManer(octeti.size(), bloc.Adresa()), NoError);
        if (!octeti.empty()) std::memcpy(*bloc.Get(), octeti.data(), octeti.size());
    }
    api::ManerGazda bloc;
};

std::string Citeste(const API_Guid& guid, std::string* nume = nullptr) {
    api::ManerGazda bloc;
    GS::UniString citit;
    if (api::ContinutObiectAddOn(&guid, &citit, bloc.Adresa()) != NoError) return "<nimic>";
    if (nume != nullptr) *nume = citit.InUtf8();
    std::size_t marime = 0;
    EXPECT_EQ(api::MarimeaBlocului(bloc.Get(), &marime), NoError);
    return std::string(*bloc.Get(), marime);
}

std::string Salvat(const simulata::Model& model) {
    std::string text, eroare;
    EXPECT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    return text;
}

TEST(ObiecteAddOn, SeSchimbaDoarInPasSiUrmeazaAnulareaSiRefacerea) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.ProiectNou();
    const std::string gol = Salvat(gazda.Modelul());
    EXPECT_EQ(gol.find("obiecte_addon"), std::string::npos);
    const GS::UniString nume = GS::UniString::DinUtf8("parcare");
    API_Guid guid;
    {
        Continut c("abc");
        EXPECT_EQ(api::CreeazaObiectAddOn(&nume, c.bloc.Get(), &guid), api::kInAfaraPasului);
    }
    EXPECT_EQ(teste::PasAnulabil([&] {
                  Continut c(std::string("a\0b", 3));
                  API_Guid al_doilea;
                  EXPECT_EQ(api::CreeazaObiectAddOn(&nume, c.bloc.Get(), &guid), NoError);
                  EXPECT_EQ(api::CreeazaObiectAddOn(&nume, c.bloc.Get(), &al_doilea), api::kNumeFolosit);
                  return NoError;
              }),
              NoError);
    std::string citit_nume;
    EXPECT_EQ(Citeste(guid, &citit_nume), std::string("a\0b", 3));
    EXPECT_EQ(citit_nume, "parcare");
    api::ManerGazda lista;
    std::int32_t numar = 0;
    ASSERT_EQ(api::ListaObiectelorAddOn(lista.Adresa(), &numar), NoError);
    ASSERT_EQ(numar, 1);
    EXPECT_EQ(*reinterpret_cast<const API_Guid*>(*lista.Get()), guid);
    lista.Elibereaza();
    EXPECT_EQ(api::StergeObiectAddOn(&guid), api::kInAfaraPasului);

    // Saved and read back as it was; a file whose bytes are not Base64 is refused.
    const std::string cu_obiect = Salvat(gazda.Modelul());
    simulata::Model citit;
    std::string eroare;
    ASSERT_TRUE(simulata::CitesteProiectul(cu_obiect, citit, eroare)) << eroare;
    EXPECT_TRUE(citit.obiecte_addon == gazda.Modelul().obiecte_addon);
    std::string stricat = cu_obiect;
    stricat.replace(stricat.find("YQBi"), 4, "YQ!i");
    EXPECT_FALSE(simulata::CitesteProiectul(stricat, citit, eroare));

    // Changed, then removed, each in a step: Undo takes each back, Redo makes it again.
    EXPECT_EQ(teste::PasAnulabil([&] {
                  Continut c("nou");
                  return api::SchimbaObiectAddOn(&guid, nullptr, c.bloc.Get());
              }),
              NoError);
    EXPECT_EQ(Citeste(guid), "nou");
    EXPECT_EQ(teste::PasAnulabil([&] { return api::StergeObiectAddOn(&guid); }), NoError);
    EXPECT_EQ(Citeste(guid), "<nimic>");
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(Citeste(guid), "nou");
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(Salvat(gazda.Modelul()), cu_obiect);
    ASSERT_TRUE(gazda.Reface());
    EXPECT_EQ(Citeste(guid), "nou");
    ASSERT_TRUE(gazda.Reface());
    EXPECT_EQ(Citeste(guid), "<nimic>");
    EXPECT_FALSE(gazda.Reface());
    // A failed step leaves no object, and a new step leaves nothing to redo.
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(teste::PasAnulabil([&] {
                  Continut c("x");
                  API_Guid alt;
                  EXPECT_EQ(api::CreeazaObiectAddOn(&nume, c.bloc.Get(), &alt), api::kNumeFolosit);
                  EXPECT_EQ(api::StergeObiectAddOn(&guid), NoError);
                  return api::kEroareGenerala;
              }),
              api::kEroareGenerala);
    EXPECT_EQ(Citeste(guid), "nou");
    EXPECT_EQ(teste::PasAnulabil([&] { return api::StergeObiectAddOn(&guid); }), NoError);
    EXPECT_FALSE(gazda.Reface());
    ASSERT_TRUE(gazda.Anuleaza());
    ASSERT_TRUE(gazda.Anuleaza());
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(Salvat(gazda.Modelul()), gol);
}

// In a Teamwork project an object is changed or deleted only while this member holds it: one made here is held, one
// from the file is as the file says (free when it says nothing), and another member's is refused with their name. A
// reservation is the team's: saved with the project, and no Undo takes it back.
TEST(ObiecteAddOn, InTeamworkSeSchimbaDoarRezervat) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.ProiectNou();
    simulata::Model model = gazda.Modelul();
    model.proiect.teamwork = true;
    gazda.DeschideModelul(std::move(model));
    const GS::UniString nume = GS::UniString::DinUtf8("parcare");
    API_Guid guid;
    const auto schimba = [&](const char* octeti) {
        return teste::PasAnulabil([&] {
            Continut c(octeti);
            return api::SchimbaObiectAddOn(&guid, nullptr, c.bloc.Get());
        });
    };
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaObiectAddOn(&nume, nullptr, &guid); }), NoError);
    EXPECT_TRUE(gazda.Modelul().obiecte_addon[0].rezervat) << "made here: held";
    EXPECT_EQ(schimba("a"), NoError);

    // Saved free and opened again: refused until reserved.
    std::string eroare;
    simulata::Model liber;
    std::string text = Salvat(gazda.Modelul());
    ASSERT_NE(text.find(R"("rezervat":true)"), std::string::npos);
    text.replace(text.find(R"(,"rezervat":true)"), 16, "");
    ASSERT_TRUE(simulata::CitesteProiectul(text, liber, eroare)) << eroare;
    gazda.DeschideModelul(std::move(liber));
    EXPECT_EQ(schimba("b"), api::kNerezervat);
    EXPECT_EQ(teste::PasAnulabil([&] { return api::StergeObiectAddOn(&guid); }), api::kNerezervat);
    GS::UniString membru;
    EXPECT_EQ(api::RezervaObiectAddOn(&guid, &membru), NoError) << "outside any step";
    EXPECT_EQ(schimba("b"), NoError);

    // Another member takes it: refused, named; Undo of the change before keeps their reservation.
    gazda.ObiecteleAddOnRezervateDe(GS::UniString::DinUtf8("Ana Pop"));
    EXPECT_EQ(api::RezervaObiectAddOn(&guid, &membru), api::kNerezervat);
    EXPECT_EQ(membru.InUtf8(), "Ana Pop");
    EXPECT_EQ(schimba("c"), api::kNerezervat);
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(Citeste(guid), "a");
    EXPECT_EQ(gazda.Modelul().obiecte_addon[0].rezervat_de.InUtf8(), "Ana Pop");
    EXPECT_FALSE(gazda.Modelul().obiecte_addon[0].rezervat);

    // Saved and read back as it is; a file that says both is refused.
    simulata::Model citit;
    text = Salvat(gazda.Modelul());
    ASSERT_TRUE(simulata::CitesteProiectul(text, citit, eroare)) << eroare;
    EXPECT_TRUE(citit.obiecte_addon == gazda.Modelul().obiecte_addon);
    text.insert(text.find(R"("rezervat_de")"), R"("rezervat":true,)");
    EXPECT_FALSE(simulata::CitesteProiectul(text, citit, eroare));
}

}  // namespace
