// The host's IFC save and its listing of the project's translators: the handles are host blocks that only a
// listing makes and only while they live stand for a translator; the file is IFC4 text, or a zip of one entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Mediu.hpp"
#include "Simulata/Ferestre/SalvareIfc.hpp"
#include "Simulata/Model.hpp"

namespace {

using simulata::Blocuri;
using simulata::Proiectul;
using simulata::StareDocumentare;

std::string Citeste(const std::filesystem::path& cale) {
    return teste::ContinutulFisierului(cale);
}

// Puts four bytes together lowest first, as zip fields are stored: 50 4B 03 04 in hex gives
// 0x04034B50. The cast to unsigned char keeps a byte from 0x80 up from spreading its sign into the
// higher bits. The caller must make sure four bytes follow the offset.
std::uint32_t Citeste32(const std::string& o, std::size_t la) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(o[la + i])) << (8 * i);
    return v;
}

// A CRC-32 worked out bit by bit, apart from the host's table-free loop, for the zip's check.
std::uint32_t Crc(const std::string& octeti) {
    // Starting from all ones and inverting at the end is the zip's form of the CRC. Bits go in
    // lowest first, hence the right shifts and the reversed polynomial; empty input gives 0.
    std::uint32_t crc = ~0U;
    for (unsigned char c : octeti)
        for (int b = 0; b < 8; ++b, c >>= 1) crc = ((crc ^ c) & 1U) != 0 ? (crc >> 1) ^ 0xEDB88320U : crc >> 1;
    return ~crc;
}

class SalvareIfc : public ::testing::Test {
protected:
    SalvareIfc() {
        simulata::Model model = simulata::ProiectNou();
        // The ă lies outside ASCII and the element's ID below holds an apostrophe, so both need an
        // escape in the saved text.
        model.proiect.nume = GS::UniString::DinUtf8("Casă");
        model.traducatori_ifc = {GS::UniString::DinUtf8("General Translator"),
                                 GS::UniString::DinUtf8("Coordination View 2.0")};
        simulata::Element perete;
        // The saved text shows this GUID in IFC's 22-character form: the first byte, 0x86 = 134 =
        // 2 × 64 + 6, gives the leading digits 2 and 6.
        perete.guid.DinText("86612C3B-D9CE-5ACF-B116-917C50E07AC9");
        perete.id = GS::UniString::DinUtf8("P'1");
        model.elemente.Adauga(perete);
        proiect.Deschide(std::move(model));
    }
    GSErrCode Salveaza(const API_IFCTranslatorIdentifier& traducator, const std::filesystem::path& cale,
                       bool comprimat = false) {
        API_SavePars_Ifc ifc;
        ifc.compressed = comprimat;
        ifc.translatorIdentifier = traducator;
        ifc.subSet = API_IFCEntireModel;
        return simulata::SalveazaIfc(proiect, stare, blocuri, ifc, platforma::Utf16DinUtf8(cale.string()));
    }
    // A listing's blocks are the caller's to give back, once and after the last save that needs
    // them; a release that fails is a test failure.
    void Elibereaza(API_ListaTraducatoriIfc& lista) {
        for (auto& t : lista) EXPECT_TRUE(blocuri.Elibereaza(t.innerReference));
    }

    Proiectul proiect;
    StareDocumentare stare;
    Blocuri blocuri;
    std::filesystem::path dosar = teste::DosarNou("ifc");
};

TEST_F(SalvareIfc, ListaDaUnBlocPeTraducatorSiFisierulIlNumeste) {
    API_ListaTraducatoriIfc lista;
    ASSERT_EQ(simulata::ListeazaTraducatoriiIfc(proiect, stare, blocuri, lista), NoError);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[1].name.InUtf8(), "Coordination View 2.0");
    EXPECT_EQ(blocuri.Vii(), 2u);
    ASSERT_EQ(Salveaza(lista[1], dosar / "casa.ifc"), NoError);
    const std::string ifc = Citeste(dosar / "casa.ifc");
    EXPECT_TRUE(ifc.starts_with("ISO-10303-21;\nHEADER;\n")) << ifc;
    const std::size_t date = ifc.find("DATA;");
    const std::size_t traducator = ifc.find("Coordination View 2.0");
    // A missing name would be npos, the largest value, so this fails then too, not just when the
    // name comes after the header.
    EXPECT_LT(traducator, date) << ifc;
    EXPECT_NE(ifc.find("FILE_SCHEMA(('IFC4'));"), std::string::npos);
    EXPECT_NE(ifc.find("IFCPROJECT('0000000000000000000000',$,'Cas\\X2\\0103\\X0\\'"), std::string::npos) << ifc;
    EXPECT_NE(ifc.find("IFCBUILDINGSTOREY("), std::string::npos);
    // The quote in the element's ID is doubled, as IFC strings keep it.
    EXPECT_NE(ifc.find("IFCBUILDINGELEMENTPROXY('26OImxsSvQpx4MaNnGu7h9',$,'P''1'"), std::string::npos) << ifc;
    EXPECT_TRUE(ifc.ends_with("END-ISO-10303-21;\n"));
    Elibereaza(lista);
}

TEST_F(SalvareIfc, UnManerCareNuEDinListaSauEEliberatERefuzat) {
    API_ListaTraducatoriIfc lista;
    ASSERT_EQ(simulata::ListeazaTraducatoriiIfc(proiect, stare, blocuri, lista), NoError);
    const GSHandle strain = blocuri.Aloca(sizeof(std::uint64_t));  // a live block, but not a translator
    // A real translator's name goes with the foreign handle, so matching by name alone would not
    // pass.
    API_IFCTranslatorIdentifier fals{strain, lista[0].name};
    EXPECT_EQ(Salveaza(fals, dosar / "a.ifc"), api::kParametriGresiti);
    EXPECT_EQ(Salveaza(API_IFCTranslatorIdentifier{}, dosar / "a.ifc"), api::kParametriGresiti);
    // Copied while its block is live and used after the release: the pair was once right, yet the
    // save must refuse it.
    const API_IFCTranslatorIdentifier eliberat = lista[0];
    Elibereaza(lista);
    EXPECT_EQ(Salveaza(eliberat, dosar / "a.ifc"), api::kParametriGresiti);
    EXPECT_FALSE(std::filesystem::exists(dosar / "a.ifc"));
    blocuri.Elibereaza(strain);
}

TEST_F(SalvareIfc, ComprimatEUnZipCuOIntrareIntreaga) {
    API_ListaTraducatoriIfc lista;
    ASSERT_EQ(simulata::ListeazaTraducatoriiIfc(proiect, stare, blocuri, lista), NoError);
    ASSERT_EQ(Salveaza(lista[0], dosar / "casa.ifczip", true), NoError);
    const std::string zip = Citeste(dosar / "casa.ifczip");
    // The fixed parts of a one-entry zip: 30 bytes of local header, 46 of directory entry, 22 of
    // end record. Stopping here keeps the offsets below within the data.
    ASSERT_GT(zip.size(), 30u + 46u + 22u);
    EXPECT_EQ(Citeste32(zip, 0), 0x04034B50u);
    // The entry's packed size; the text can be cut out directly because it is stored uncompressed.
    const std::uint32_t marime = Citeste32(zip, 18);
    // The low byte of a two-byte length, enough for the 8 characters of casa.ifc.
    const std::size_t nume = static_cast<unsigned char>(zip[26]);
    EXPECT_EQ(zip.substr(30, nume), "casa.ifc");
    const std::string continut = zip.substr(30 + nume, marime);
    EXPECT_TRUE(continut.starts_with("ISO-10303-21;"));
    EXPECT_EQ(Citeste32(zip, 14), Crc(continut));
    // The end record points at the central directory, which follows the entry.
    const std::size_t sfarsit = zip.size() - 22;
    EXPECT_EQ(Citeste32(zip, sfarsit), 0x06054B50u);
    // The directory must start at 30 + 8 + the data's size, which leaves no room for an extra
    // field in the local header.
    EXPECT_EQ(Citeste32(zip, sfarsit + 16), 30 + nume + marime);
    Elibereaza(lista);
}

TEST_F(SalvareIfc, ComutatoarelePentruProbe) {
    API_ListaTraducatoriIfc lista;
    stare.fara_traducatori = true;
    EXPECT_EQ(simulata::ListeazaTraducatoriiIfc(proiect, stare, blocuri, lista), NoError);
    EXPECT_TRUE(lista.empty());
    // fara_traducatori is still set here: the refusal wins over the empty list.
    stare.traducatori_refuzati = api::kRefuzat;
    EXPECT_EQ(simulata::ListeazaTraducatoriiIfc(proiect, stare, blocuri, lista), api::kRefuzat);
    stare = StareDocumentare{};
    // Short of memory at the second handle: the first goes back too.
    blocuri.EsueazaAlocarea(2);
    EXPECT_EQ(simulata::ListeazaTraducatoriiIfc(proiect, stare, blocuri, lista), api::kFaraMemorie);
    EXPECT_TRUE(lista.empty());
    EXPECT_EQ(blocuri.Vii(), 0u);

    // The forced failure is spent, so this listing gets both its blocks.
    ASSERT_EQ(simulata::ListeazaTraducatoriiIfc(proiect, stare, blocuri, lista), NoError);
    stare.marimea_ifc = 52428801;
    ASSERT_EQ(Salveaza(lista[0], dosar / "mare.ifc"), NoError);
    EXPECT_EQ(std::filesystem::file_size(dosar / "mare.ifc"), 52428801u);
    EXPECT_TRUE(Citeste(dosar / "mare.ifc").starts_with("ISO-10303-21;"));
    // With this switch the save reports success but leaves no file, so NoError alone does not
    // prove there is one.
    stare.salvare_fara_fisier = true;
    EXPECT_EQ(Salveaza(lista[0], dosar / "nimic.ifc"), NoError);
    EXPECT_FALSE(std::filesystem::exists(dosar / "nimic.ifc"));
    Elibereaza(lista);
}

}  // namespace
