// Every attribute type and every preference, walked from their lists without naming them: file → model → the
// host's records → model → file gives the file's own bytes, and a preference at a value of its own is neither lost
// by the writer nor changed on its way through the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "Api/ApelPreferinte.hpp"
#include "CasaProbei.hpp"
#include "Comun/CaleLata.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

using simulata::Preferinte;

// The host's attribute types, from its list.
constexpr API_AttrTypeID kTipuriAtribute[] = {
#define KERVO_TIP_IN_PROBA(gazda, nume, cuvant) gazda,
    KERVO_TIPURI_ATRIBUTE(KERVO_TIP_IN_PROBA)
#undef KERVO_TIP_IN_PROBA
};

// Every attribute of the open project read through the host, its record and, `cu_definitii`, its definition data,
// and written back as it was read. Each type must have some, so that none goes unwalked.
void AtributeleDusIntors(simulata::Gazda& gazda, bool cu_definitii) {
    for (const API_AttrTypeID tip : kTipuriAtribute) {
        API_ListaAtribute lista;
        ASSERT_EQ(api::ListaAtributelor(tip, &lista), NoError);
        EXPECT_FALSE(lista.empty()) << "niciun atribut de tipul " << tip;
        for (const API_Attribute& din_lista : lista) {
            GS::UniString nume;
            API_Attribute atribut;
            atribut.header.typeID = tip;
            atribut.header.index = din_lista.header.index;
            atribut.header.uniStringNamePtr = &nume;
            ASSERT_EQ(api::CitesteAtributul(&atribut), NoError);
            API_AttributeDefExt definitii;
            ASSERT_EQ(api::DefinitiileAtributului(tip, atribut.header.index, &definitii), NoError);
            EXPECT_EQ(teste::PasAnulabil([&] {
                          return api::SchimbaAtributulCuDefinitii(&atribut, cu_definitii ? &definitii : nullptr);
                      }),
                      NoError)
                << "tipul " << tip << ", indexul " << atribut.header.index;
            ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&definitii), NoError);
        }
    }
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
}

// One kind of preferences read through the host and written back as it was read.
template <typename Inregistrare>
void PreferinteDusIntors(API_PrefsTypeID fel, Inregistrare inregistrare = {}) {
    ASSERT_EQ(api::CitestePreferintele(fel, &inregistrare), NoError) << fel;
    EXPECT_EQ(teste::PasAnulabil([&] { return api::ScriePreferintele(fel, &inregistrare); }), NoError) << fel;
}

void PreferinteleDusIntors() {
    PreferinteDusIntors<API_WorkingUnitPrefs>(APIPrefs_WorkingUnitsID);
    PreferinteDusIntors<API_CalcUnitPrefs>(APIPrefs_CalcUnitsID);
    PreferinteDusIntors<API_DimensionPrefs>(APIPrefs_DimensionsID);
    GS::UniString nume1, nume2;
    API_RefLevelsPrefs niveluri;
    niveluri.name1 = &nume1;
    niveluri.name2 = &nume2;
    PreferinteDusIntors(APIPrefs_ReferenceLevelsID, niveluri);
    PreferinteDusIntors<API_ZonePrefs>(APIPrefs_ZonesID);
}

std::string TextulDusIntors(const simulata::Model& model) {
    std::string text, eroare;
    EXPECT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    return text;
}

// A value of a preference's type other than `x`, one the host keeps (units and decimals from 0, percentages to
// 100, reductions rising).
int AltaValoare(int x) { return x + 3; }
short AltaValoare(short x) { return static_cast<short>(x + 1); }
bool AltaValoare(bool b) { return !b; }
double AltaValoare(double x) { return x + 0.25; }
simulata::Procent AltaValoare(simulata::Procent p) { return p == 100 ? 40 : p + 1; }
GS::UniString AltaValoare(const GS::UniString& text) { return GS::UniString::DinUtf8(text.InUtf8() + " (altul)"); }
simulata::UnitatiCote AltaValoare(simulata::UnitatiCote cote) {
    for (simulata::UnitateCote& c : cote) ++c.unitate, ++c.zecimale;
    return cote;
}
std::vector<simulata::ReducereZona> AltaValoare(const std::vector<simulata::ReducereZona>&) { return {{1.5, 40}, {2.25, 80}}; }

// The sample house through the host's records stays byte for byte. With the definition data too, the host writes
// what it holds in its own form (a dashed line's scale and period, a pen's description in the code page), and
// that form goes through again unchanged.
TEST(DusSiIntors, CasaPrinInregistrarileGazdeiRamaneOctetCuOctet) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    AtributeleDusIntors(proba.gazda, false);
    PreferinteleDusIntors();
    EXPECT_EQ(TextulDusIntors(proba.gazda.Modelul()), teste::ContinutulFisierului(teste::Proiecte() / "casa.pln"));

    AtributeleDusIntors(proba.gazda, true);
    const std::string in_forma_gazdei = TextulDusIntors(proba.gazda.Modelul());
    simulata::Model recitit;
    std::string eroare;
    ASSERT_TRUE(simulata::CitesteProiectul(in_forma_gazdei, recitit, eroare)) << eroare;
    proba.gazda.DeschideModelul(recitit);
    AtributeleDusIntors(proba.gazda, true);
    EXPECT_EQ(TextulDusIntors(proba.gazda.Modelul()), in_forma_gazdei);
}

// Each preference alone at a value of its own, then all of them: the file holds it, reads it back, and the host's
// records carry it there and back.
TEST(DusSiIntors, FiecarePreferintaLaOValoareAEi) {
    int numar = 0;
    const Preferinte implicite;
    Preferinte::Fiecare(implicite, [&](const char*, const auto&, const auto&, bool) { ++numar; });
    for (int ales = -1; ales < numar; ++ales) {
        simulata::Model model;
        model.etaje.resize(1);
        model.etaje[0].id = 1;  // the id the host gives it when the project opens
        std::string cheia = "toate";
        int i = 0;
        Preferinte::Fiecare(model.preferinte, [&](const char* cheie, auto& camp, const auto&, bool) {
            if (ales < 0 || i == ales) camp = AltaValoare(camp);
            if (i++ == ales) cheia = cheie;
        });
        SCOPED_TRACE(cheia);
        const std::string scris = TextulDusIntors(model);
        simulata::Model recitit;
        std::string eroare;
        ASSERT_TRUE(simulata::CitesteProiectul(scris, recitit, eroare)) << eroare;
        EXPECT_EQ(recitit.preferinte, model.preferinte);

        teste::Proba proba;
        proba.gazda.DeschideModelul(recitit);
        PreferinteleDusIntors();
        EXPECT_EQ(proba.gazda.Modelul().preferinte, model.preferinte);
        EXPECT_EQ(TextulDusIntors(proba.gazda.Modelul()), scris);
    }
}

}  // namespace
