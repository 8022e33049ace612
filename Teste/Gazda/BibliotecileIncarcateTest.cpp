// The stand-in host's loaded libraries: the list it gives, a new list of local libraries, and a reload that works
// out again which parts are missing; a library folder's ".gsm" files, and the drive C: of the computer's
// installations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Api/ApelBiblioteca.hpp"
#include "Api/ApelModificari.hpp"
#include "CasaProbei.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Comun/Mediu.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "Proba.hpp"

namespace {

using teste::Lat;
using teste::Proiecte;

void DeschideCasaLipsa(simulata::Gazda& gazda) {
    std::string eroare;
    ASSERT_TRUE(gazda.DeschideProiectul(Lat(Proiecte() / "casa-lipsa.pln"), eroare)) << eroare;
}

// "name (type, available)" for each library the host lists.
std::string Bibliotecile() {
    std::vector<API_LibraryInfo> biblioteci;
    EXPECT_EQ(api::BibliotecileIncarcate(&biblioteci), NoError);
    std::string text;
    for (const API_LibraryInfo& b : biblioteci)
        text += b.name.InUtf8() + " (" + std::to_string(b.libraryType) + (b.available ? "" : ", negasita") + "); ";
    return text;
}

// The parts the host answers as missing, by name, each part read by index as the add-on reads them; every
// location the host hands out given back.
std::vector<std::string> PieseleLipsa() {
    std::int32_t numar = 0;
    EXPECT_EQ(api::NumarulObiectelorBibliotecii(&numar), NoError);
    std::vector<std::string> lipsa;
    for (std::int32_t i = 1; i <= numar; ++i) {
        API_LibPart parte;
        std::memset(&parte, 0, sizeof parte);
        parte.index = i;
        const GSErrCode cod = api::CitesteObiectulBibliotecii(&parte);
        if (parte.location != nullptr) api::ElibereazaLocatia(parte.location);
        if (cod == NoError) continue;
        EXPECT_EQ(cod, api::kDefinitieLipsa);
        EXPECT_TRUE(parte.missingDef);
        lipsa.push_back(GS::UniString(parte.docu_UName).InUtf8());
    }
    return lipsa;
}

// The list's local libraries and a folder more, the host's other libraries as the list gives them.
std::vector<API_LibraryInfo> CuDosarul(const std::u16string& dosar) {
    std::vector<API_LibraryInfo> biblioteci;
    EXPECT_EQ(api::BibliotecileIncarcate(&biblioteci), NoError);
    API_LibraryInfo noua;
    noua.location.cale = GS::UniString(dosar);
    noua.libraryType = API_LocalLibrary;
    noua.name = GS::UniString(u"oricum");
    biblioteci.push_back(noua);
    return biblioteci;
}

TEST(BibliotecileIncarcate, PieseleFaraDefinitieSiCeleNegasite) {
    teste::Proba proba;
    DeschideCasaLipsa(proba.gazda);
    EXPECT_EQ(Bibliotecile(), "biblioteca-casa.json (1); Embedded Library (4); Built-in Library (3); ");
    // The library's own part without its definition, then the parts the elements place that nothing gives.
    EXPECT_EQ(PieseleLipsa(), (std::vector<std::string>{"Canapea veche", "Fotoliu pliant", "Lampă de birou"}));
}

// A new list changes only the local libraries, outside any undo step; the parts change at the reload: a folder
// gives the stems of its ".gsm" files in any case, and the part its library lists without a definition is
// found there too.
TEST(BibliotecileIncarcate, ListaNouaApoiReincarcarea) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasaLipsa(gazda);
    // A step before the change, which Undo later takes back without the libraries.
    API_Element usa;
    usa.header.typeID = API_DoorID;
    ASSERT_EQ(api::ElementImplicit(&usa, nullptr), NoError);
    usa.opening.width = 1.1;
    API_Element masca;
    std::memset(static_cast<void*>(&masca), 0, sizeof masca);
    api::MarcheazaInMasca(masca.opening.width);
    ASSERT_EQ(teste::PasAnulabil([&] { return api::SchimbaImplicitulUneltei(&usa, nullptr, &masca); }), NoError);

    const std::u16string dosar = Lat(Proiecte()) + u"\\Biblioteca suplimentară";
    std::vector<API_LibraryInfo> lista = CuDosarul(dosar);
    lista.at(2).name = GS::UniString(u"Altceva");  // the host's own library: what the list says of it is not taken
    lista.erase(lista.begin() + 1);               // nor is the embedded one's absence
    ASSERT_EQ(api::SchimbaBibliotecile(&lista), NoError);
    EXPECT_EQ(Bibliotecile(),
              "biblioteca-casa.json (1); Biblioteca suplimentară (1); Embedded Library (4); Built-in Library (3); ");
    EXPECT_EQ(PieseleLipsa().size(), 3u) << "the parts wait for the reload";
    ASSERT_EQ(api::ReincarcaBibliotecile(), NoError);
    EXPECT_EQ(PieseleLipsa(), std::vector<std::string>{});
    const simulata::Biblioteca& biblioteca = gazda.Modelul().biblioteca;
    EXPECT_EQ(biblioteca.fisiere.at(0).InUtf8(), "biblioteca-casa.json") << "the project's own spelling stays";
    const auto fotoliu = std::find_if(biblioteca.din_fisiere.begin(), biblioteca.din_fisiere.end(),
                                      [](const simulata::PiesaBiblioteca& p) { return p.nume.InUtf8() == "Fotoliu pliant"; });
    ASSERT_NE(fotoliu, biblioteca.din_fisiere.end());
    EXPECT_EQ(fotoliu->tip, 4);
    EXPECT_TRUE(fotoliu->cale.InUtf8().ends_with("Biblioteca suplimentară/Fotoliu pliant.GSM"));

    // Undo takes back the default's width, and leaves the libraries as they are.
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(gazda.Modelul().biblioteca.fisiere.size(), 2u);
    EXPECT_EQ(PieseleLipsa(), std::vector<std::string>{});

    // A local library without its place is refused, the list left as it was; one that is not there is listed
    // as not found.
    lista = CuDosarul(u"");
    EXPECT_EQ(api::SchimbaBibliotecile(&lista), api::kParametriGresiti);
    lista = CuDosarul(Lat(Proiecte()) + u"/nu-exista");
    ASSERT_EQ(api::SchimbaBibliotecile(&lista), NoError);
    EXPECT_NE(Bibliotecile().find("nu-exista (1, negasita); "), std::string::npos) << Bibliotecile();
    ASSERT_EQ(api::ReincarcaBibliotecile(), NoError);
}

// A path on the drive C: is the test's folder, the host maker's folder in either spelling.
TEST(BibliotecileIncarcate, DisculCDinDosarulTestului) {
    const std::filesystem::path disc = teste::DosarNou("disc-c");
    const std::filesystem::path dosar = disc / "Program Files" / "GRAPHISOFT" / "Archicad 28" / "Library";
    std::filesystem::create_directories(dosar);
    teste::Scrie(dosar / "Scaun 28.gsm", "scaun");
    teste::Scrie(dosar / "note.txt", "nu e o piesa");
    teste::VariabileDeMediu mediu;
    mediu.Pune("KERVO_DISC_C", disc.string());
    {
        teste::Proba proba;
        DeschideCasaLipsa(proba.gazda);
        std::vector<API_LibraryInfo> lista = CuDosarul(u"C:\\Program Files\\Graphisoft\\Archicad 28\\Library");
        ASSERT_EQ(api::SchimbaBibliotecile(&lista), NoError);
        ASSERT_EQ(api::ReincarcaBibliotecile(), NoError);
        EXPECT_NE(Bibliotecile().find("Library (1); "), std::string::npos) << Bibliotecile();
        const auto& piese = proba.gazda.Modelul().biblioteca.din_fisiere;
        EXPECT_EQ(std::count_if(piese.begin(), piese.end(), [](const auto& p) { return p.nume.InUtf8() == "Scaun 28"; }), 1);
        EXPECT_EQ(std::count_if(piese.begin(), piese.end(), [](const auto& p) { return p.nume.InUtf8() == "note"; }), 0);
    }
}

}  // namespace
