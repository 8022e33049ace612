// The section "materiale": the building materials read (texts, fill, pens, surface, priority, physical data),
// one made from a start material with the requested fields on top, one renamed or changed, one deleted.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/AflaNumeleAtributului.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"
#include "setari/atribute/ModificaAtributul.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/SchimbareAtribut.hpp"

namespace setari {

// The fields a request asks for; a text with whether it was given, a name given when not empty (with the index
// found), a number not given when negative (the background pen: below -1).
struct CampuriCeruteMaterial {
    struct TextCerut {
        bool dat = false;
        std::string valoare;
    };
    TextCerut id, producator, descriere;
    std::string hasura, suprafata;
    API_AttributeIndex index_hasura = 0, index_suprafata = 0;
    std::int32_t prioritate = -1, creion_hasura = -1, creion_fundal = -9;
    double conductivitate = -1, densitate = -1, caldura = -1, energie = -1, carbon = -1;
};

namespace {

void AdaugaLaDescriere(std::string& text, const std::string& bucata) { text += ", " + bucata; }

// The physical numbers: key, largest value, piece of the description, and where the request keeps it.
struct NumarFizic {
    std::string_view cheie;
    double maxim;
    const char* bucata;
    double CampuriCeruteMaterial::*camp;
    double API_BuildingMaterialType::*in_inregistrare;
};
constexpr NumarFizic kNumereFizice[] = {
    {"conductivitate_W_mK", 1000, "λ", &CampuriCeruteMaterial::conductivitate,
     &API_BuildingMaterialType::thermalConductivity},
    {"densitate_kg_m3", 30000, "densitatea", &CampuriCeruteMaterial::densitate, &API_BuildingMaterialType::density},
    {"caldura_specifica_J_kgK", 100000, "căldura specifică", &CampuriCeruteMaterial::caldura,
     &API_BuildingMaterialType::heatCapacity},
    {"energie_inglobata", 1000000000, "energia înglobată", &CampuriCeruteMaterial::energie,
     &API_BuildingMaterialType::embodiedEnergy},
    {"carbon_inglobat", 1000000000, "carbonul înglobat", &CampuriCeruteMaterial::carbon,
     &API_BuildingMaterialType::embodiedCarbon},
};

// An integer member in [minim, maxim] when present and not null; one present and not such an integer is refused.
void CitesteIntregul(comenzi::CitireOperatie& citire, std::string_view cheie, std::int32_t minim, std::int32_t maxim,
                     std::string_view mesaj, std::int32_t& iesire) {
    std::int32_t valoare = 0;
    if (bool dat = false; citire.IntregDat(cheie, valoare, mesaj, &dat), !dat) return;
    if (valoare < minim || valoare > maxim) citire.Refuza(mesaj);
    iesire = valoare;
}

// A fill or surface the request names under `membru`: found now, or made by an earlier operation of the request
// (index 0). "" or the refusal: the look-up's, or "nu există <fel> „nume”".
std::string GasesteNumele(API_AttrTypeID tip, std::string_view membru, const std::string& nume, std::string_view fel,
                          API_AttributeIndex& index) {
    NumeHotarat gasit;
    if (std::string refuz = HotarasteNumele(tip, membru, nume, ScopulNumelui::Cauta, gasit); !refuz.empty())
        return refuz;
    if (!gasit.Exista()) return "nu există " + std::string(fel) + " " + CiteazaNumele(nume);
    index = gasit.fel == NumeHotarat::Fel::InProiect ? gasit.atribut.atribut.header.index : 0;
    return "";
}

// The texts of `id`, `producator` and `descriere`, each one line.
constexpr std::pair<std::string_view, const char*> kTexteMaterial[] = {
    {"id", "ID "}, {"producator", "producător "}, {"descriere", "descriere "}};

CampuriCeruteMaterial::TextCerut CampuriCeruteMaterial::*const kTintaTextului[] = {
    &CampuriCeruteMaterial::id, &CampuriCeruteMaterial::producator, &CampuriCeruteMaterial::descriere};

constexpr FrazeAtribut kFrazeMateriale = {
    .tip = API_BuildingMaterialID,
    .actiune_noua = "creeaza",
    .fel = "materialul",
    .fel_mare = "Materialul",
    .fara_schimbare = "la modificare dai nume_nou sau măcar un câmp (vezi secțiunea materiale)",
    .urmarea_stergerii = " (elementele și compozitele care îl folosesc trec pe altul)",
    .actiuni = "la materiale, `actiune` e creeaza, modifica sau sterge",
    .sursa_disparuta = "materialul de pornire nu mai există",
    .disparut = "materialul nu mai există",
};

// What an operation on the building materials says: the frame's part (its names) and the fields.
struct ParametriMateriale {
    OperatieAtribut atribut{.fraze = &kFrazeMateriale};
    CampuriCeruteMaterial campuri;
};

// Reads the requested fields in their fixed order: "" or the first refusal.
std::string CitesteParametriiMaterialelor(const rapidjson::Value& op, ParametriMateriale& p) {
    comenzi::CitireOperatie citire(op);
    CitesteNumeleAtributului(citire, p.atribut.numele);
    CampuriCeruteMaterial& campuri = p.campuri;
    for (std::size_t i = 0; i < std::size(kTexteMaterial); ++i) {
        CampuriCeruteMaterial::TextCerut& text = campuri.*kTintaTextului[i];
        text.dat = citire.Are(kTexteMaterial[i].first);
        citire.NumeOptional(kTexteMaterial[i].first, text.valoare);
    }
    CitesteIntregul(citire, "prioritate", 0, 999, "`prioritate` e de la 0 la 999 (ca în Archicad)", campuri.prioritate);
    citire.NumeDeCautat("hasura", campuri.hasura).NumeDeCautat("suprafata", campuri.suprafata);
    CitesteIntregul(citire, "creion_hasura", 1, 255, "`creion_hasura` e de la 1 la 255", campuri.creion_hasura);
    CitesteIntregul(citire, "creion_fundal", -1, 255, "`creion_fundal` e de la 0 la 255 (-1 = transparent)",
                    campuri.creion_fundal);
    for (const NumarFizic& n : kNumereFizice) {
        const std::string mesaj = "`" + std::string(n.cheie) + "` e un număr pozitiv";
        double valoare = 0;
        if (bool dat = false; citire.NumarDat(n.cheie, valoare, mesaj, &dat), !dat) continue;
        if (valoare < 0 || valoare > n.maxim) citire.Refuza(mesaj);
        campuri.*n.camp = valoare;
    }
    return citire.Refuz();
}

// The fields' fill and surface found, and the pieces of the description in the fields' order: "" or the refusal
// of a fill or surface the project lacks.
std::string RezolvaCampurileMaterialului(CampuriCeruteMaterial& campuri, std::string& text) {
    for (std::size_t i = 0; i < std::size(kTexteMaterial); ++i)
        if (const CampuriCeruteMaterial::TextCerut& t = campuri.*kTintaTextului[i]; t.dat)
            AdaugaLaDescriere(text, kTexteMaterial[i].second + CiteazaText(t.valoare));
    if (campuri.prioritate >= 0) AdaugaLaDescriere(text, "prioritatea " + std::to_string(campuri.prioritate));
    if (!campuri.hasura.empty()) {
        if (std::string refuz = GasesteNumele(API_FilltypeID, "hasura", campuri.hasura, "hașura", campuri.index_hasura);
            !refuz.empty())
            return refuz;
        AdaugaLaDescriere(text, "hașura " + CiteazaNumele(campuri.hasura));
    }
    if (!campuri.suprafata.empty()) {
        if (std::string refuz =
                GasesteNumele(API_MaterialID, "suprafata", campuri.suprafata, "suprafața", campuri.index_suprafata);
            !refuz.empty())
            return refuz;
        AdaugaLaDescriere(text, "suprafața " + CiteazaNumele(campuri.suprafata));
    }
    if (campuri.creion_hasura >= 1) AdaugaLaDescriere(text, "creionul hașurii " + std::to_string(campuri.creion_hasura));
    if (campuri.creion_fundal >= -1)
        AdaugaLaDescriere(text, "creionul de fundal " + std::to_string(campuri.creion_fundal));
    for (const NumarFizic& n : kNumereFizice)
        if (campuri.*n.camp >= 0)
            AdaugaLaDescriere(text, std::string(n.bucata) + " " + modelare::FormateazaNumar(campuri.*n.camp, 3));
    return "";
}

// The material a new one starts from: `din` by name, or the project's first building material.
bool GasesteMaterialulDePornire(const std::string& din, API_Attribute& pornire) {
    if (!din.empty()) return GasesteAtributulNumit(API_BuildingMaterialID, din, pornire);
    const std::vector<AtributCuNume> materiale = ListeazaAtributele(API_BuildingMaterialID);
    if (materiale.empty()) return false;
    pornire = materiale.front().atribut;
    return true;
}

// One building material read whole: its record with the name and the three texts in `texte`, which the record
// points at while it is used.
struct MaterialCitit {
    API_Attribute atribut{};
    GS::UniString nume, id, producator, descriere;
};

bool CitesteMaterialul(API_AttributeIndex index, MaterialCitit& m) {
    m.atribut = {};
    m.atribut.header.typeID = API_BuildingMaterialID;
    m.atribut.header.index = index;
    m.atribut.header.uniStringNamePtr = &m.nume;
    m.atribut.buildingMaterial.id = &m.id;
    m.atribut.buildingMaterial.manufacturer = &m.producator;
    m.atribut.buildingMaterial.description = &m.descriere;
    return api::CitesteAtributul(&m.atribut) == NoError;
}

void PuneCampurile(const CampuriCeruteMaterial& c, MaterialCitit& m) {
    API_BuildingMaterialType& b = m.atribut.buildingMaterial;
    if (c.id.dat) m.id = comenzi::UniStringDinUtf8(c.id.valoare);
    if (c.producator.dat) m.producator = comenzi::UniStringDinUtf8(c.producator.valoare);
    if (c.descriere.dat) m.descriere = comenzi::UniStringDinUtf8(c.descriere.valoare);
    if (c.prioritate >= 0) b.connPriority = c.prioritate;
    if (!c.hasura.empty()) b.cutFill = c.index_hasura;
    if (!c.suprafata.empty()) b.cutMaterial = c.index_suprafata;
    if (c.creion_hasura >= 1) b.cutFillPen = static_cast<std::int16_t>(c.creion_hasura);
    if (c.creion_fundal >= -1) b.cutFillBackgroundPen = static_cast<std::int16_t>(c.creion_fundal);
    for (const NumarFizic& n : kNumereFizice)
        if (c.*n.camp >= 0) b.*n.in_inregistrare = c.*n.camp;
}

}  // namespace

void CitesteMateriale(comenzi::Raspuns& obiect) {
    const std::vector<AtributCuNume> materiale = ListeazaAtributele(API_BuildingMaterialID);
    obiect.Lista("lista", [&](comenzi::Raspuns& lista) {
        for (const AtributCuNume& a : materiale) {
            MaterialCitit m;
            if (!CitesteMaterialul(a.atribut.header.index, m)) continue;
            const API_BuildingMaterialType& b = m.atribut.buildingMaterial;
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", m.nume);
                if (!m.id.IsEmpty()) o.Text("id", m.id);
                if (!m.producator.IsEmpty()) o.Text("producator", m.producator);
                if (!m.descriere.IsEmpty()) o.Text("descriere", m.descriere);
                o.Intreg("prioritate", b.connPriority)
                    .Text("hasura", AflaNumeleAtributului(API_FilltypeID, b.cutFill))
                    .Intreg("creion_hasura", b.cutFillPen)
                    .Intreg("creion_fundal", b.cutFillBackgroundPen)
                    .Text("suprafata", AflaNumeleAtributului(API_MaterialID, b.cutMaterial))
                    .Numar("conductivitate_W_mK", b.thermalConductivity)
                    .Numar("densitate_kg_m3", b.density)
                    .Numar("caldura_specifica_J_kgK", b.heatCapacity);
                if (b.embodiedEnergy != 0) o.Numar("energie_inglobata", b.embodiedEnergy);
                if (b.embodiedCarbon != 0) o.Numar("carbon_inglobat", b.embodiedCarbon);
            });
        }
    });
}

namespace {

// A new material `nume`: a copy of `din` (or of the first one) with the fields asked for.
std::string PropuneMaterialulNou(ParametriMateriale& p, SchimbareSetare& schimbare) {
    const NumeleAtributului& numele = p.atribut.numele;
    if (p.atribut.gasit.gasit) return ExistaDeja(kFrazeMateriale, p.atribut.gasit.NumeAfisat());
    API_Attribute pornire;
    if (!GasesteMaterialulDePornire(numele.din, pornire))
        return "nu există materialul de pornire " + CiteazaNumele(numele.din);
    NoteazaNumeCreat(API_BuildingMaterialID, numele.nume);
    schimbare.descriere = "Material de construcție nou " + CiteazaText(numele.nume) + ", pornind de la " +
                          CiteazaNumele(AflaNumeleAtributului(API_BuildingMaterialID, pornire.header.index)) +
                          p.atribut.text;
    return "";
}

// The fields resolved again at apply: a fill or surface deleted since the proposal gives that field's refusal, and
// so does one only noted as made by an earlier operation that did not happen (it has no index). Then nothing is
// written, never the fields before it alone.
std::string RezolvaCampurileLaAplicare(CampuriCeruteMaterial& campuri) {
    std::string ignorat;
    if (std::string eroare = RezolvaCampurileMaterialului(campuri, ignorat); !eroare.empty()) return eroare;
    if (!campuri.hasura.empty() && campuri.index_hasura == 0) return "nu există hașura " + CiteazaNumele(campuri.hasura);
    if (!campuri.suprafata.empty() && campuri.index_suprafata == 0)
        return "nu există suprafața " + CiteazaNumele(campuri.suprafata);
    return "";
}

// The building materials' own apply steps read and write the whole record (MaterialCitit): only the propose steps
// of a change and a deletion are the frame's.
std::string AplicaMaterialulNou(ParametriMateriale& p, SchimbareSetare&) {
    MaterialCitit m;
    API_Attribute gasit;
    if (!GasesteMaterialulDePornire(p.atribut.numele.din, gasit) || !CitesteMaterialul(gasit.header.index, m))
        return std::string(kFrazeMateriale.sursa_disparuta);
    m.nume = comenzi::UniStringDinUtf8(p.atribut.numele.nume);
    m.atribut.header.index = 0;
    m.atribut.header.guid = {};
    PuneCampurile(p.campuri, m);
    return modelare::RefuzulApelului(api::CreeazaAtributul(&m.atribut));
}

// The material the propose step resolved, read whole: false when the project no longer has it under that name.
bool CitesteMaterialulAles(const SchimbareSetare& schimbare, MaterialCitit& m) {
    API_Attribute gasit;
    return GasesteAtributulAles(schimbare, gasit) && CitesteMaterialul(gasit.header.index, m);
}

std::string AplicaSchimbareaMaterialului(ParametriMateriale& p, SchimbareSetare& schimbare) {
    const NumeleAtributului& numele = p.atribut.numele;
    MaterialCitit m;
    if (!CitesteMaterialulAles(schimbare, m)) return std::string(kFrazeMateriale.disparut);
    if (!numele.nume_nou.empty()) m.nume = comenzi::UniStringDinUtf8(numele.nume_nou);
    PuneCampurile(p.campuri, m);
    return modelare::RefuzulApelului(api::SchimbaAtributul(&m.atribut));
}

std::string AplicaStergereaMaterialului(ParametriMateriale&, SchimbareSetare& schimbare) {
    MaterialCitit m;
    if (!CitesteMaterialulAles(schimbare, m)) return std::string(kFrazeMateriale.disparut);
    return modelare::RefuzulApelului(StergeAtributele(m.atribut.header));
}

constexpr ActiuneSectiune<ParametriMateriale> kActiuniMateriale[] = {
    {kFrazeMateriale.actiune_noua, PropuneMaterialulNou, AplicaMaterialulNou},
    {"modifica", PasulCadrului<ParametriMateriale, PropuneSchimbareaAtributului>, AplicaSchimbareaMaterialului},
    {"sterge", PasulCadrului<ParametriMateriale, PropuneStergereaAtributului>, AplicaStergereaMaterialului},
};

}  // namespace

std::string PropuneMateriale(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriMateriale p;
    if (std::string eroare = CitesteParametriiMaterialelor(op, p); !eroare.empty()) return eroare;
    OperatieAtribut& o = p.atribut;
    if (o.numele.nume.empty()) return "la materiale dai `nume`";
    if (std::string eroare = RezolvaCampurileMaterialului(p.campuri, o.text); !eroare.empty()) return eroare;
    o.schimba_ceva = !o.text.empty();
    return PropuneActiuneaAtributului(kActiuniMateriale, p, schimbare);
}

std::string AplicaMateriale(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriMateriale p;
    if (std::string eroare = CitesteParametriiMaterialelor(op, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaCampurileLaAplicare(p.campuri); !eroare.empty()) return eroare;
    return AplicaActiuneaAtributului(kActiuniMateriale, p, schimbare);
}

}  // namespace setari
