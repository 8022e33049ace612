// The stand-in host's libraries: the library files a project loads beside it, and the generated library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CasaProbei.hpp"
#include "Comun/Mediu.hpp"
#include "Simulata/Biblioteca/BibliotecaGenerata.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "text/Text.hpp"

namespace {

using teste::Lat;
using teste::Proiecte;
using teste::Scrie;

// A project with one part of its own and one library file, lib.json, named relative to the
// project. The tests decide whether that file exists and what it holds.
const char kProiect[] = R"({"format":"kervo-pln","versiune":1,"etaje":[{"index":0}],)"
                        R"("biblioteca":{"fisiere":["lib.json"],"obiecte":[{"tip":3,"nume":"Ușă","id":"{U}-{1}"}]}})";

TEST(BibliotecaGazdei, CasaIncarcaFisierulEiApoiPieseleProprii) {
    simulata::Model casa;
    std::string eroare;
    ASSERT_TRUE(simulata::IncarcaProiectul(Lat(Proiecte() / "casa.pln"), casa, eroare)) << eroare;
    EXPECT_EQ(casa.biblioteca.din_fisiere.size(), 24u);
    EXPECT_TRUE(casa.biblioteca.negasite.empty());
    // 24 parts from the file and one of the project's own. Parts are numbered from 1, the file's
    // first, so the project's own door is number 25; 0 and 26 lie just outside the range and give
    // null.
    ASSERT_EQ(casa.biblioteca.Numar(), 25u);
    EXPECT_EQ(casa.biblioteca.Piesa(1)->nume.InUtf8(), "General GDL Object");
    EXPECT_EQ(casa.biblioteca.Piesa(25)->nume.InUtf8(), "Ușă Glisantă");
    EXPECT_EQ(casa.biblioteca.Piesa(0), nullptr);
    EXPECT_EQ(casa.biblioteca.Piesa(26), nullptr);
}

// A library file that is not there is left out, as the host opens a project whose library is missing; one
// that is there but wrong stops the opening and is named.
TEST(BibliotecaGazdei, FisierLipsaSauStricat) {
    const auto dosar = teste::DosarNou("biblioteca");
    // Only the project is written at first; lib.json is still absent from the folder.
    Scrie(dosar / "p.pln", kProiect);
    simulata::Model model;
    std::string eroare;
    ASSERT_TRUE(simulata::IncarcaProiectul(Lat(dosar / "p.pln"), model, eroare)) << eroare;
    // The one part left is the project's own, and the absent file is remembered by the name the
    // project gives it.
    EXPECT_EQ(model.biblioteca.Numar(), 1u);
    ASSERT_EQ(model.biblioteca.negasite.size(), 1u);
    EXPECT_EQ(model.biblioteca.negasite[0].InUtf8(), "lib.json");

    // Three ways for a file to be wrong: the format name of a project instead of a library, a part
    // without its id, and a member the reader does not know. The whole message is compared,
    // because it has to name the library and the place inside it.
    const struct {
        const char* text;
        const char* eroare;
    } cazuri[] = {
        {R"({"format":"kervo-pln","versiune":1,"obiecte":[]})",
         "biblioteca „lib.json”: biblioteca nu se poate citi: fișierul nu e o bibliotecă kervo-biblioteca"},
        {R"({"format":"kervo-biblioteca","versiune":1,"obiecte":[{"tip":4,"nume":"Fără id"}]})",
         "biblioteca „lib.json”: biblioteca nu se poate citi: obiectul de bibliotecă „Fără id” n-are `id`"},
        {R"({"format":"kervo-biblioteca","versiune":1,"obiecte":[{"tip":4,"id":"x","culoare":1}]})",
         "biblioteca „lib.json”: biblioteca nu se poate citi: `obiecte[0]` are membrul necunoscut `culoare`"},
    };
    for (const auto& caz : cazuri) {
        Scrie(dosar / "lib.json", caz.text);
        EXPECT_FALSE(simulata::IncarcaProiectul(Lat(dosar / "p.pln"), model, eroare));
        EXPECT_EQ(eroare, caz.eroare);
    }
    // The same path now loads, after the failures above, into the same model. The file's part
    // comes first, so number 1 has kind 5 and the project's own door moves to number 2. The part
    // has no name, which is accepted; its id is what may not be left out.
    Scrie(dosar / "lib.json", R"({"format":"kervo-biblioteca","versiune":1,"obiecte":[{"tip":5,"id":"{L}-{1}"}]})");
    ASSERT_TRUE(simulata::IncarcaProiectul(Lat(dosar / "p.pln"), model, eroare)) << eroare;
    ASSERT_EQ(model.biblioteca.Numar(), 2u);
    EXPECT_EQ(model.biblioteca.Piesa(1)->tip, 5);
}

// Every preference a project holds besides the working units saves and loads back the same; a row of zone
// reductions without its percentage is refused.
TEST(BibliotecaGazdei, PreferinteleProiectuluiSeSalveazaCumSeCitesc) {
    simulata::Model model;
    model.etaje.resize(1);
    simulata::Preferinte& p = model.preferinte;
    p.unitate_arie = 3, p.unitate_volum = 2, p.unitate_unghi = 1, p.zecimale_volum = 0;
    p.calcul_lungime = 3, p.calcul_arie = 4, p.calcul_volum = 2, p.calcul_zecimale_lungime = 5;
    p.calcul_zecimale_arie = 0, p.calcul_zecimale_volum = 1, p.calcul_valori_afisate = true;
    p.cote[1] = {3, 1};
    p.cote[7] = {2, 0};
    p.standard_de_cotare = true;
    // Romanian quotation marks and a letter outside ASCII, to pass through the text form
    // unchanged.
    p.nivel_1_nume = GS::UniString::DinUtf8("Marea „Neagră”");
    // A negative level and an empty name next to a large one: neither may be dropped or replaced
    // on the way.
    p.nivel_1_m = -0.125, p.nivel_2_nume = GS::UniString(), p.nivel_2_m = 9000.0;
    p.scade_peretii = false, p.scade_stalpii = false, p.peretii_procent = 0, p.stalpii_procent = 55;
    // 1e-3 has no exact binary form, so the comparison below holds only if numbers are written
    // with enough digits to give back the same double.
    p.peretii_peste_m2 = 0.5, p.stalpii_peste_m2 = 1e-3;
    // Each row pairs a height with a percentage. The file keeps them as two parallel lists,
    // reduceri_sub_m and reduceri_procent, so their order and lengths must agree.
    p.reduceri = {{1.4, 0}, {1.9, 50}, {2.5, 100}, {10.0, 7}};
    std::string eroare, scris, rescris;
    ASSERT_TRUE(simulata::ScrieProiectul(model, scris, eroare)) << eroare;
    simulata::Model recitit;
    ASSERT_TRUE(simulata::CitesteProiectul(scris, recitit, eroare)) << eroare;
    EXPECT_EQ(recitit.preferinte, model.preferinte);
    ASSERT_TRUE(simulata::ScrieProiectul(recitit, rescris, eroare)) << eroare;
    // Saving what was read must give the same text, which also covers what a comparison of the
    // preferences alone would not show.
    EXPECT_EQ(rescris, scris);

    // One height and no percentage: the two lists differ in length, so the row cannot be put
    // together.
    const char fara_procent[] = R"({"format":"kervo-pln","versiune":1,"etaje":[{"index":0}],)"
                                R"("preferinte":{"reduceri_sub_m":[1.4],"reduceri_procent":[]}})";
    EXPECT_FALSE(simulata::CitesteProiectul(fara_procent, recitit, eroare));
}

// The working units and the project's own parts, at the ends of their ranges, save and load back the same.
TEST(BibliotecaGazdei, PieselePropriiSiPreferinteleSeSalveazaCumSeCitesc) {
    // Negative units and decimals, a zero with a minus sign, an empty name and an id of one
    // letter. In the raw string the doubled backslashes belong to JSON, so the second library path
    // is read as C:\Lib\x.json.
    const char text[] = R"({"format":"kervo-pln","versiune":1,"etaje":[{"index":0}],)"
                        R"("preferinte":{"unitate_lungime":-3,"zecimale_lungime":-1,"zecimale_arie":0,"zecimale_unghi":4},)"
                        R"("biblioteca":{"fisiere":["b.json","C:\\Lib\\x.json"],"obiecte":[)"
                        R"({"tip":3,"nume":"Ușă","id":"{A}-{1}","parinte":"{P}-{1}","cale":"C:/Lib/Usa.gsm","a_m":-0.0,"b_m":2.1},)"
                        R"({"tip":4,"nume":"","id":"x","fara_definitie":true,"sablon":true,"plasabil":false}]}})";
    simulata::Model model;
    std::string eroare, scris, rescris;
    ASSERT_TRUE(simulata::CitesteProiectul(text, model, eroare)) << eroare;
    EXPECT_EQ(model.preferinte.zecimale_lungime, -1);
    ASSERT_EQ(model.biblioteca.proprii.size(), 2u);
    EXPECT_FALSE(model.biblioteca.proprii[1].plasabil);
    ASSERT_TRUE(simulata::ScrieProiectul(model, scris, eroare)) << eroare;
    simulata::Model recitit;
    ASSERT_TRUE(simulata::CitesteProiectul(scris, recitit, eroare)) << eroare;
    // The whole model is compared here, not only the preferences and the library.
    EXPECT_EQ(recitit, model);
    ASSERT_TRUE(simulata::ScrieProiectul(recitit, rescris, eroare)) << eroare;
    EXPECT_EQ(rescris, scris);

    // An id longer than the host's field is refused, on reading and on saving.
    model.biblioteca.proprii[1].id = std::string(128, 'x');
    EXPECT_FALSE(simulata::ScrieProiectul(model, scris, eroare));
    EXPECT_EQ(eroare, "proiectul nu se poate salva: obiectul de bibliotecă „” are un id mai lung de 127 de octeți");
}

// A part's parameters beside A and B, of every kind, save as they are read; a value the host cannot hold is
// refused with its place. Generated doors and windows have them, other parts none.
TEST(BibliotecaGazdei, ParametriiPieselor) {
    // Six parameters, one for each form: a kind with a value, a list of rows, a text, a truth
    // value, a number, and a kind with no value.
    const char text[] = R"({"format":"kervo-pln","versiune":1,"etaje":[{"index":0}],"biblioteca":{"obiecte":[)"
                        R"({"tip":3,"nume":"Ușă","id":"{A}-{1}","parametri":{"gs_frame_mat":{"tip":9,"valoare":6},)"
                        R"("gs_list_x":[[1,2],[3,4.5]],"ifc_t":"t","b":true,"n":3,"titlu":{"tip":15}}}]}})";
    simulata::Model model;
    std::string eroare, scris;
    ASSERT_TRUE(simulata::CitesteProiectul(text, model, eroare)) << eroare;
    ASSERT_EQ(model.biblioteca.proprii.at(0).parametri.size(), 6u);
    ASSERT_TRUE(simulata::ScrieProiectul(model, scris, eroare)) << eroare;
    // The parameters are searched for as one run of text, so their order and their short or long
    // form must both survive saving.
    EXPECT_NE(scris.find(R"("parametri":{"gs_frame_mat":{"tip":9,"valoare":6},"gs_list_x":[[1,2],[3,4.5]],)"
                         R"("ifc_t":"t","b":true,"n":3,"titlu":{"tip":15}})"),
              std::string::npos)
        << scris;
    simulata::Model recitit;
    ASSERT_TRUE(simulata::CitesteProiectul(scris, recitit, eroare)) << eroare;
    EXPECT_EQ(recitit, model);

    std::string stricat = text;
    // The 5 is the length of the replaced text, "n":3 with its quotation marks. Only this value
    // changes, so the error has to point at parametri.n.
    stricat.replace(stricat.find(R"("n":3)"), 5, R"("n":null)");
    EXPECT_FALSE(simulata::CitesteProiectul(stricat, model, eroare));
    EXPECT_NE(eroare.find("parametri.n` trebuie să fie un număr, un text, true, false sau o listă de acestea"),
              std::string::npos)
        << eroare;

    // Kinds 2 and 3 have eight parameters each unless the part is a template; a template of the
    // same kind has none.
    for (const simulata::PiesaBiblioteca& piesa : simulata::PieseGenerate(16)) {
        const bool tamplarie = !piesa.sablon && (piesa.tip == 2 || piesa.tip == 3);
        EXPECT_EQ(piesa.parametri.size(), tamplarie ? 8u : 0u) << piesa.nume.InUtf8();
    }
}

TEST(BibliotecaGazdei, BibliotecaGenerata) {
    const auto piese = simulata::PieseGenerate(5000);
    // Eight parts come on top of the 5000 asked for.
    EXPECT_EQ(piese.size(), 5008u);
    simulata::Model model = simulata::ProiectNou();
    model.biblioteca.proprii = piese;
    std::string text, eroare;
    // Saving goes through the same checks that refuse an overlong id above, so success means that
    // the generated parts meet them at this size too.
    EXPECT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
}

}  // namespace
