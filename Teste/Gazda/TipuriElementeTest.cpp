// Each element kind between the model and the host's record, over the sample house and a few elements of the
// kinds it lacks: an element given as the record and the memo the host's reads fill, and taken back as a new
// element takes them, saves the same bytes; a field changed through the record reads back changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "Simulata/Elemente/InregistrareElement.hpp"
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "CasaProbei.hpp"
#include "Comun/CaleLata.hpp"

namespace {

using simulata::Element;
using simulata::Model;
using simulata::TipElement;

// The sample house with one element more of each kind it lacks, on the ground floor's first layer.
std::string ProiectulDeProba() {
    std::string text = teste::ContinutulFisierului(teste::Proiecte() / "casa.pln");
    const std::string elemente = "  \"elemente\": [\n";
    const auto unde = text.find(elemente);
    EXPECT_NE(unde, std::string::npos);
    const char* noi[] = {
        R"({"tip":"teren","guid":"7E000001-0000-4000-8000-000000000001","etaj":0,"strat":2,"contur":[[0.0,0.0],[4.0,0.0],[4.0,3.0]],"cota_m":0.5})",
        R"({"tip":"teren","guid":"7E000001-0000-4000-8000-000000000011","etaj":0,"strat":2,"contur":[[0.0,0.0],[4.0,0.0],[4.0,3.0]],"campuri":{"cote_m":[1.0,2.5,3.0],"puncte_nivel":[[3.0,1.0,2.25],[4.0,2.0,2.75]],"linii_nivel":[1,2]}})",
        R"({"tip":"eticheta","guid":"7E000001-0000-4000-8000-000000000002","etaj":0,"strat":2,"nume":"Eticheta","pozitie":[1.0,2.0]})",
        R"({"tip":"imagine","guid":"7E000001-0000-4000-8000-000000000003","etaj":0,"strat":2,"pozitie":[3.0,1.0]})",
        R"({"tip":"modul","guid":"7E000001-0000-4000-8000-000000000004","etaj":0,"strat":2,"pozitie":[9.0,9.0],"rotire_rad":0.5})",
        R"({"tip":"perete_cortina","guid":"7E000001-0000-4000-8000-000000000005","etaj":0,"strat":2,"inceput":[0.0,12.0],"capat":[6.0,12.0],"inaltime_m":3.0})",
        R"({"tip":"luminator","guid":"7E000001-0000-4000-8000-000000000006","etaj":1,"strat":2,"pozitie":[2.0,2.0],"latime_m":0.8})",
        R"({"tip":"morf","guid":"7E000001-0000-4000-8000-000000000007","etaj":0,"strat":2,"contur":[[10.0,10.0],[11.0,10.0],[11.0,11.0]],"inaltime_m":1.0})",
        R"({"tip":"lampa","guid":"7E000001-0000-4000-8000-000000000008","etaj":0,"strat":2,"obiect":"Aplică perete","pozitie":[4.0,4.0],"rotire_rad":0.25,"campuri":{"a_m":0.3,"b_m":0.2}})",
        R"({"tip":"sectiune","guid":"7E000001-0000-4000-8000-000000000009","etaj":0,"strat":2,"campuri":{"linie":[[0.0,4.0],[10.0,4.0]],"linie_departe":[[0.0,9.0],[10.0,9.0]],"interval":2}})",
        R"({"tip":"fatada","guid":"7E000001-0000-4000-8000-00000000000A","etaj":0,"strat":2,"campuri":{"linie":[[0.0,-2.0],[10.0,-2.0]],"linie_departe":[[0.0,18.0],[10.0,18.0]]}})",
        R"({"tip":"invelitoare","guid":"7E000001-0000-4000-8000-00000000000B","etaj":1,"strat":5,"contur":[[0.0,0.0],[2.0,0.0],[2.0,2.0],[0.0,2.0]],"grosime_m":0.2,"material":1,"campuri":{"inclinare_rad":0.1,"extrudare_vector":[0.0,0.0,1.5],"profil":[[0.0,0.0],[1.0,0.0],[1.0,1.0],[0.0,0.0]],"profil_capete":[4],"profil_arce":[],"profil_corp":[1,1,1,1]}})",
        // Fields of every type the kinds and every element have: records, lists, named values, the common ones.
        R"({"tip":"fereastra","guid":"7E000001-0000-4000-8000-00000000000C","etaj":0,"strat":7,"proprietar":"34E54F61-3883-52CB-98BB-3379ACB49087","obiect":"Fereastră 1 canat","inaltime_m":1.2,"latime_m":1.0,"parapet_m":0.9,"distanta_m":5.0,"campuri":{"oglindit":true,"zone":["568BEA68-1DDD-596F-9745-45DACD02E494",""],"parametri":{"gs_frame_thk":{"tip":2,"valoare":0.07},"cercevele":[[1.0,2.0],[3.0,4.0]],"nume":"x","cu_toc":true,"n":3},"cutie":[0.0,0.0,0.0,1.0,1.0,1.0],"cantitati":{"volum_m3":0.5},"straturi_cantitati":[{"material":2,"volum_m3":0.1,"arie_proiectata_m2":0.2}]}})",
        R"({"tip":"stalp","guid":"7E000001-0000-4000-8000-00000000000D","etaj":0,"strat":2,"pozitie":[3.0,3.0],"grosime_m":0.3,"inaltime_m":2.8,"latime_m":0.3,"material":1,"campuri":{"segmente":[{"structura":"material","material":1},{"structura":"compozit","material":2}]}})",
        R"({"tip":"acoperis","guid":"7E000001-0000-4000-8000-00000000000E","etaj":1,"strat":5,"contur":[[0.0,0.0],[4.0,0.0],[4.0,3.0],[0.0,3.0]],"cota_m":2.8,"grosime_m":0.25,"panta_rad":0.5,"material":6,"campuri":{"clasa":1,"pivot":[[0.0,0.0],[4.0,0.0]],"urca_stanga":false,"material_lateral":3,"mod_streasina":2,"streasina_generala_m":0.4,"muchii":[{"panta_rad":0.5,"streasina_m":0.4},{"panta_rad":0.5,"streasina_m":0.6,"fronton":true},{"panta_rad":0.7,"streasina_m":0.4},{"panta_rad":0.5,"streasina_m":0.4}]}})",
        R"({"tip":"placa","guid":"7E000001-0000-4000-8000-00000000000F","etaj":0,"strat":4,"contur":[[0.0,0.0],[2.0,0.0],[2.0,2.0],[0.0,2.0]],"grosime_m":0.2,"material":1,"campuri":{"material_lateral":2,"hasura_acoperire":3,"hasura_acoperire_proprie":true}})",
        R"({"tip":"grinda","guid":"7E000001-0000-4000-8000-000000000010","etaj":0,"strat":2,"inceput":[0.0,1.0],"capat":[3.0,1.0],"grosime_m":0.25,"inaltime_m":0.4,"material":1,"campuri":{"nivel_m":2.5,"segmente":[{"structura":"profil","material":1},{"structura":"material","material":5}]}})",
    };
    std::string randuri;
    for (const char* rand : noi) randuri += "    " + std::string(rand) + ",\n";
    text.insert(unde + elemente.size(), randuri);
    return text;
}

// The project and the library file it loads, whose parts the doors, windows and objects show.
Model Citeste(const std::string& text) {
    Model model;
    std::string eroare;
    EXPECT_TRUE(simulata::CitesteProiectul(text, model, eroare)) << eroare;
    EXPECT_TRUE(simulata::CitesteFisierulBibliotecii(teste::ContinutulFisierului(teste::Proiecte() / "biblioteca-casa.json"),
                                                     model.biblioteca.din_fisiere, eroare))
        << eroare;
    return model;
}

// The first line where two project texts differ, both sides; "" when they are the same.
std::string PrimaDiferenta(const std::string& a, const std::string& b) {
    std::istringstream la(a), lb(b);
    std::string x, y;
    for (int rand = 1;; ++rand) {
        const bool are_a = static_cast<bool>(std::getline(la, x)), are_b = static_cast<bool>(std::getline(lb, y));
        if (!are_a && !are_b) return "";
        if (!are_a || !are_b || x != y) return "rândul " + std::to_string(rand) + ":\n" + x + "\n" + y;
    }
}

std::string Scrie(const Model& model) {
    std::string text, eroare;
    EXPECT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    return text;
}

// What the host's reads give of one element: its record and its memo, every part.
struct Citit {
    API_Element e;
    API_ElementMemo memo;
};

constexpr std::uint64_t kTotMemo = api::kMemoPoligon | api::kMemoParametri | api::kMemoPuncteCota |
                                   api::kMemoSegmenteGrinda | api::kMemoSegmenteStalp | api::kMemoPoligonPivot |
                                   api::kMemoText | api::kMemoCoteTeren | api::kMemoLiniiNivel |
                                   api::kMemoLiniiSectiune;

Citit CitesteElementul(const Element& element, const Model& model, simulata::Blocuri& blocuri) {
    simulata::RegistreElemente registre;
    Citit citit;
    simulata::UmpleElementul(element, registre, model, 1, citit.e);
    simulata::UmpleMemo(element, model, kTotMemo, blocuri, citit.memo);
    return citit;
}

// A change through the record, by kind: the field set and marked in the mask, and how it reads back.
struct Schimbare {
    TipElement tip;
    std::function<void(API_Element& e, API_Element& masca)> schimba;
    std::function<void(const API_Element& citit)> verifica;
};

const Schimbare kSchimbari[] = {
    {TipElement::Perete, [](API_Element& e, API_Element& m) { e.wall.offset = 0.05, api::MarcheazaInMasca(m.wall.offset); },
     [](const API_Element& e) { EXPECT_EQ(e.wall.offset, 0.05); }},
    {TipElement::Stalp, [](API_Element& e, API_Element& m) { e.column.origoPos = {1.5, 2.5}, api::MarcheazaInMasca(m.column.origoPos); },
     [](const API_Element& e) { EXPECT_EQ(e.column.origoPos.x, 1.5); EXPECT_EQ(e.column.origoPos.y, 2.5); }},
    {TipElement::Grinda, [](API_Element& e, API_Element& m) { e.beam.level = 2.7, api::MarcheazaInMasca(m.beam.level); },
     [](const API_Element& e) { EXPECT_EQ(e.beam.level, 2.7); }},
    {TipElement::Fereastra, [](API_Element& e, API_Element& m) { e.opening.oMirrored = true, api::MarcheazaInMasca(m.opening.oMirrored); },
     [](const API_Element& e) { EXPECT_TRUE(e.opening.oMirrored); }},
    {TipElement::Usa, [](API_Element& e, API_Element& m) { e.opening.lower = 0.05, api::MarcheazaInMasca(m.opening.lower); },
     [](const API_Element& e) { EXPECT_EQ(e.opening.lower, 0.05); }},
    {TipElement::Obiect, [](API_Element& e, API_Element& m) { e.object.xRatio = 1.25, api::MarcheazaInMasca(m.object.xRatio); },
     [](const API_Element& e) { EXPECT_EQ(e.object.xRatio, 1.25); }},
    {TipElement::Lampa, [](API_Element& e, API_Element& m) { e.object.angle = 0.75, api::MarcheazaInMasca(m.object.angle); },
     [](const API_Element& e) { EXPECT_EQ(e.object.angle, 0.75); }},
    {TipElement::Placa, [](API_Element& e, API_Element& m) { e.slab.useFloorFill = true, api::MarcheazaInMasca(m.slab.useFloorFill); },
     [](const API_Element& e) { EXPECT_TRUE(e.slab.useFloorFill); }},
    {TipElement::Acoperis, [](API_Element& e, API_Element& m) { e.roof.slopeAngle = 0.4, api::MarcheazaInMasca(m.roof.slopeAngle); },
     [](const API_Element& e) { EXPECT_EQ(e.roof.slopeAngle, 0.4); }},
    {TipElement::Invelitoare, [](API_Element& e, API_Element& m) { e.shell.slantAngle = 0.2, api::MarcheazaInMasca(m.shell.slantAngle); },
     [](const API_Element& e) { EXPECT_EQ(e.shell.slantAngle, 0.2); }},
    {TipElement::Scara, [](API_Element& e, API_Element& m) { e.stair.riserHeight = 0.18, api::MarcheazaInMasca(m.stair.riserHeight); },
     [](const API_Element& e) { EXPECT_EQ(e.stair.riserHeight, 0.18); }},
    {TipElement::Zona, [](API_Element& e, API_Element& m) { e.zone.catInd = 2, api::MarcheazaInMasca(m.zone.catInd); },
     [](const API_Element& e) { EXPECT_EQ(e.zone.catInd, 2); }},
    {TipElement::Hasura, [](API_Element& e, API_Element& m) { e.hatch.fillInd = 1, api::MarcheazaInMasca(m.hatch.fillInd); },
     [](const API_Element& e) { EXPECT_EQ(e.hatch.fillInd, 1); }},
    {TipElement::Arc, [](API_Element& e, API_Element& m) { e.arc.ratio = 0.5, api::MarcheazaInMasca(m.arc.ratio); },
     [](const API_Element& e) { EXPECT_EQ(e.arc.ratio, 0.5); }},
    {TipElement::Cerc, [](API_Element& e, API_Element& m) { e.circle.r = 0.75, api::MarcheazaInMasca(m.circle.r); },
     [](const API_Element& e) { EXPECT_EQ(e.circle.r, 0.75); }},
    {TipElement::Teren, [](API_Element& e, API_Element& m) { e.mesh.level = 0.75, api::MarcheazaInMasca(m.mesh.level); },
     [](const API_Element& e) { EXPECT_EQ(e.mesh.level, 0.75); }},
};

// The kinds whose record the host takes no field of but its header: a change reads back through the header.
void SchimbaRenovarea(API_Element& e, API_Element& m) {
    e.headExtra.renovationStatus = 3, api::MarcheazaInMasca(m.headExtra.renovationStatus);
}

}  // namespace

TEST(TipuriElemente, FiecareTipTreceInRegistrulGazdeiSiInapoiOctetCuOctet) {
    const std::string text = ProiectulDeProba();
    const Model model = Citeste(text);
    ASSERT_EQ(PrimaDiferenta(Scrie(model), text), "");
    simulata::Blocuri blocuri;
    std::set<TipElement> vazute;
    Model inapoi = model;
    // The layers' locks and hidden flags kept aside: the round trip is about the kinds, not about which layers
    // take new elements.
    Model deschis = model;
    for (simulata::Atribut& atribut : deschis.atribute) atribut.flaguri = {};
    for (const Element& element : model.elemente) {
        vazute.insert(element.tip);
        SCOPED_TRACE(element.guid.InText());
        Citit citit = CitesteElementul(element, model, blocuri);
        // A stair's outline goes back through its fields: the host takes the memo's outline of a stair it is
        // given as the stair's walking line. The library parameters go back in their typed form
        // ({"tip", "valoare"}), which the file then keeps, so they stay as the file wrote them.
        if (element.tip == TipElement::Scara) citit.memo.coords = nullptr;
        citit.memo.params = nullptr;
        Element luat = element;
        ASSERT_EQ(simulata::AplicaInregistrarea(deschis, blocuri, citit.e, nullptr, &citit.memo, kTotMemo, luat), NoError);
        *inapoi.elemente.Gaseste(element.guid) = luat;
    }
    EXPECT_EQ(PrimaDiferenta(Scrie(inapoi), text), "");
    // Every kind of the host's list is there.
#define KERVO_TIP_VAZUT(gazda, numar, nume, cuvant) EXPECT_TRUE(vazute.count(TipElement::nume)) << cuvant;
    KERVO_TIPURI_ELEMENTE(KERVO_TIP_VAZUT)
#undef KERVO_TIP_VAZUT
}

TEST(TipuriElemente, OSchimbarePrinRegistruSeCitesteInapoi) {
    const Model model = Citeste(ProiectulDeProba());
    simulata::Blocuri blocuri;
    std::set<TipElement> vazute;
    for (const Element& element : model.elemente) {
        if (!vazute.insert(element.tip).second) continue;
        SCOPED_TRACE(element.guid.InText());
        const Schimbare* schimbare = nullptr;
        for (const Schimbare& s : kSchimbari)
            if (s.tip == element.tip) schimbare = &s;
        Citit citit = CitesteElementul(element, model, blocuri);
        API_Element masca;
        (schimbare != nullptr ? schimbare->schimba : SchimbaRenovarea)(citit.e, masca);
        Element schimbat = element;
        ASSERT_EQ(simulata::AplicaInregistrarea(model, blocuri, citit.e, &masca, nullptr, 0, schimbat), NoError);
        Model dupa = model;
        *dupa.elemente.Gaseste(element.guid) = schimbat;
        // Read back from the saved project, as a later session would.
        const Model citit_inapoi = Citeste(Scrie(dupa));
        const Citit dupa_citire = CitesteElementul(*citit_inapoi.elemente.Gaseste(element.guid), citit_inapoi, blocuri);
        if (schimbare != nullptr)
            schimbare->verifica(dupa_citire.e);
        else
            EXPECT_EQ(dupa_citire.e.headExtra.renovationStatus, 3);
    }
}

namespace {

bool Gol(const API_Polygon& p) { return p.nCoords == 0 && p.nSubPolys == 0 && p.nArcs == 0; }
bool Gol(const API_HatchType& h) { return Gol(h.poly) && h.fillInd == 0; }
bool Gol(const API_PolyLineType& p) { return Gol(p.poly); }
template <typename Arc>
bool GolArc(const Arc& a) {
    const Arc nou{};
    return a.origC.x == 0.0 && a.origC.y == 0.0 && a.r == 0.0 && a.begAng == nou.begAng && a.endAng == nou.endAng &&
           a.ratio == nou.ratio;
}

}  // namespace

// Fills and polylines, arcs and circles lie in the host's record each in its own part: the element's part holds
// its outline's counts or its centre and radius, the neighbour kind's part is left as a new record has it.
TEST(TipuriElemente, DesenulPlanuluiInParteaTipuluiSau) {
    const Model model = Citeste(ProiectulDeProba());
    simulata::Blocuri blocuri;
    const struct {
        TipElement tip;
        std::function<bool(const API_Element&)> propria, straina;
    } cazuri[] = {
        {TipElement::Hasura, [](const API_Element& e) { return e.hatch.poly.nCoords >= 4; },
         [](const API_Element& e) { return Gol(e.polyLine); }},
        {TipElement::Polilinie, [](const API_Element& e) { return e.polyLine.poly.nCoords >= 3 && e.polyLine.poly.nSubPolys == 1; },
         [](const API_Element& e) { return Gol(e.hatch); }},
        {TipElement::Arc, [](const API_Element& e) { return e.arc.r > 0.0; },
         [](const API_Element& e) { return GolArc(e.circle); }},
        {TipElement::Cerc, [](const API_Element& e) { return e.circle.r == 0.5 && e.circle.origC.x == 12.0 && e.circle.origC.y == 10.0; },
         [](const API_Element& e) { return GolArc(e.arc); }},
    };
    for (const auto& caz : cazuri) {
        int vazute = 0;
        for (const Element& element : model.elemente) {
            if (element.tip != caz.tip) continue;
            SCOPED_TRACE(element.guid.InText());
            ++vazute;
            const Citit citit = CitesteElementul(element, model, blocuri);
            EXPECT_TRUE(caz.propria(citit.e));
            EXPECT_TRUE(caz.straina(citit.e));
        }
        EXPECT_GT(vazute, 0) << static_cast<int>(caz.tip);
    }
}
