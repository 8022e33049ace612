// The section "categorii_zone": the zone categories read (name, code, colour), one made, changed or deleted. A
// new category takes its stamp, and unless the request gives them its code and colour, from the project's first.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "Api/Element.hpp"
#include "json/CitireOperatie.hpp"
#include "json/NumeVazut.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/ListeazaElementele.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/CuloareHex.hpp"
#include "setari/atribute/AtributulAles.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"
#include "setari/atribute/ModificaAtributul.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// A code field's text up to its zero, never past the field.
GS::UniString CodulCategoriei(const API_ZoneCatType& categorie) {
    const char16_t* inceput = categorie.catCode;
    const char16_t* sfarsit = std::find(inceput, inceput + std::size(categorie.catCode), u'\0');
    return GS::UniString(std::u16string(inceput, sfarsit));
}

// The code into its field: at most 255 UTF-16 units, never half a surrogate pair, then the zero.
void PuneCodul(std::string_view cod, API_ZoneCatType& categorie) {
    const std::u16string unitati =
        platforma::TaieUtf16(comenzi::UniStringDinUtf8(cod).Unitati(), std::size(categorie.catCode) - 1);
    std::fill(std::begin(categorie.catCode), std::end(categorie.catCode), u'\0');
    std::copy(unitati.begin(), unitati.end(), categorie.catCode);
}

// The zones of the project whose category has this index; a zone the host does not give is not counted.
std::size_t NumaraZonele(API_AttributeIndex categorie) {
    std::size_t numar = 0;
    citire::PentruFiecareElementDeTip(API_ZoneID, [&](const API_Element& zona) {
        if (zona.zone.catInd == categorie) ++numar;
    });
    return numar;
}

// What an operation on the zone categories says.
struct ParametriCategorie {
    std::string nume, nume_nou, cod, culoare;
};

// The code is cut into its field (PuneCodul), not refused when long: its hidden characters alone are a name's refusal.
std::string CitesteParametriiCategoriei(const rapidjson::Value& op, ParametriCategorie& p) {
    comenzi::CitireOperatie citire(op);
    citire.NumeDeCautat("nume", p.nume).NumeDat("nume_nou", p.nume_nou);
    citire.NumeTaiatLaGazda("cod", p.cod);
    p.culoare = citire.TextSauGol("culoare");
    return citire.Refuz();
}

std::string RefuzulCategoriei(const char* inceput, GSErrCode cod) {
    return std::string(inceput) + " (cod " + std::to_string(cod) + ")";
}

// Writes the category `existenta` (changed in place) or, without it, a new one `nume` from the first category's
// record and stamp parameters, with the request's name, code and colour.
std::string ScrieCategoria(const API_Attribute* existenta, const ParametriCategorie& p) {
    const std::string& nume = p.nume;
    const std::string& nume_nou = p.nume_nou;
    const bool gasita = existenta != nullptr;
    API_Attribute categorie;
    if (gasita) {
        categorie = *existenta;
    } else {
        const std::vector<AtributCuNume> toate = ListeazaAtributele(API_ZoneCatID);
        if (toate.empty()) return "proiectul n-are nicio categorie de la care să ia ștampila";
        categorie = toate.front().atribut;
    }
    const API_AttributeIndex sursa = categorie.header.index;
    if (!gasita) {
        categorie.header.index = 0;
        categorie.header.guid = {};
    }
    // A change without `nume_nou` keeps the name as the project spells it, whatever the case of `nume`.
    GS::UniString numele = comenzi::UniStringDinUtf8(nume_nou.empty() ? nume : nume_nou);
    categorie.header.uniStringNamePtr = gasita && nume_nou.empty() ? nullptr : &numele;
    if (!p.cod.empty()) PuneCodul(p.cod, categorie.zoneCat);
    Culoare rgb;
    if (!p.culoare.empty() && CitesteCuloareaHex(p.culoare, rgb)) categorie.zoneCat.rgb = {rgb.rosu, rgb.verde, rgb.albastru};
    API_AttributeDefExt definitii{};
    if (const GSErrCode cod_gazda = api::DefinitiileAtributului(API_ZoneCatID, sursa, &definitii); cod_gazda != NoError)
        return RefuzulCategoriei("Archicad n-a dat parametrii ștampilei", cod_gazda);
    const GSErrCode scris = gasita ? api::SchimbaAtributulCuDefinitii(&categorie, &definitii)
                                   : api::CreeazaAtributulCuDefinitii(&categorie, &definitii);
    api::ElibereazaDefinitiileAtributului(&definitii);
    return modelare::RefuzulApelului(scris);
}

// What the propose step found of the category the operation names.
struct CerereCategorie {
    ParametriCategorie p;
    API_Attribute gasita;
    bool in_proiect = false;
    bool exista = false;  // in the project, or made by an earlier operation of the request
    std::string numele;   // its name as the dialog shows it
};

std::string PropuneCategoriaNoua(CerereCategorie& c, SchimbareSetare& schimbare) {
    const ParametriCategorie& p = c.p;
    if (c.exista) return "categoria " + CiteazaText(c.numele) + " există deja";
    if (ListeazaAtributele(API_ZoneCatID).empty()) return "proiectul n-are nicio categorie de zonă de la care să ia ștampila";
    NoteazaNumeCreat(API_ZoneCatID, p.nume);
    schimbare.descriere = "Categorie de zonă nouă " + CiteazaText(p.nume) + (p.cod.empty() ? "" : ", cod " + p.cod) +
                          (p.culoare.empty() ? "" : ", culoare " + p.culoare);
    return "";
}

std::string PropuneSchimbarea(CerereCategorie& c, SchimbareSetare& schimbare) {
    const ParametriCategorie& p = c.p;
    if (p.nume_nou.empty() && p.cod.empty() && p.culoare.empty()) return "la modificare dai nume_nou, cod sau culoare";
    if (std::string refuz = RefuzulNumeluiNou(API_ZoneCatID, p.nume_nou, IndexulAles(schimbare), "categoria");
        !refuz.empty())
        return refuz;
    schimbare.descriere = "Categoria " + CiteazaText(c.numele) + ":" +
                          (p.nume_nou.empty() ? "" : " nume → " + CiteazaText(p.nume_nou)) +
                          (p.cod.empty() ? "" : " cod → " + p.cod) + (p.culoare.empty() ? "" : " culoare → " + p.culoare);
    return "";
}

std::string PropuneStergerea(CerereCategorie& c, SchimbareSetare& schimbare) {
    // A category only this request creates has no zones yet.
    const std::size_t zone = c.in_proiect ? NumaraZonele(c.gasita.header.index) : 0;
    NoteazaStergerea(schimbare);
    schimbare.sterge = true;
    schimbare.descriere = "ȘTERGE categoria de zonă " + CiteazaText(c.numele) +
                          (zone > 0 ? " (" + std::to_string(zone) + " zone trec pe altă categorie)"
                                    : " (nicio zonă nu o folosește)");
    return "";
}

std::string AplicaCategoriaNoua(CerereCategorie& c, SchimbareSetare&) { return ScrieCategoria(nullptr, c.p); }

std::string AplicaSchimbarea(CerereCategorie& c, SchimbareSetare& schimbare) {
    API_Attribute gasita;
    if (!GasesteAtributulAles(schimbare, gasita)) return "categoria nu mai există";
    return ScrieCategoria(&gasita, c.p);
}

std::string AplicaStergerea(CerereCategorie&, SchimbareSetare& schimbare) {
    API_Attribute gasita;
    if (!GasesteAtributulAles(schimbare, gasita)) return "categoria nu mai există";
    const GSErrCode cod = StergeAtributele(gasita.header);
    return modelare::RefuzulApelului(cod);
}

// The category the operation names: for a new one, whether the name is taken; for the others, the one the
// look-up by name resolves, carried to the apply.
std::string GasesteCategoria(CerereCategorie& c, SchimbareSetare& schimbare) {
    AtributGasit gasit;
    const bool nou = schimbare.actiune == "creeaza";
    if (std::string refuz = AlegeAtributulOperatiei(API_ZoneCatID, c.p.nume, nou, schimbare, gasit); !refuz.empty())
        return refuz;
    c.exista = gasit.gasit;
    c.in_proiect = gasit.in_proiect;
    c.gasita = gasit.atribut.atribut;
    c.numele = gasit.NumeAfisat();
    return "";
}

constexpr ActiuneSectiune<CerereCategorie> kActiuniCategorii[] = {
    {"creeaza", PropuneCategoriaNoua, AplicaCategoriaNoua},
    {"modifica", PropuneSchimbarea, AplicaSchimbarea},
    {"sterge", PropuneStergerea, AplicaStergerea},
};
constexpr std::string_view kAlteActiuniCategorii = "la categorii_zone, `actiune` e creeaza, modifica sau sterge";

}  // namespace

void CitesteCategoriiZone(comenzi::Raspuns& obiect) {
    const std::vector<AtributCuNume> categorii = ListeazaAtributele(API_ZoneCatID);
    obiect.Lista("lista", [&](comenzi::Raspuns& lista) {
        for (const AtributCuNume& c : categorii) {
            const API_RGBColor& rgb = c.atribut.zoneCat.rgb;
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", c.nume)
                    .Text("cod", CodulCategoriei(c.atribut.zoneCat))
                    .Text("culoare", FormateazaCuloareaHex({rgb.f_red, rgb.f_green, rgb.f_blue}));
            });
        }
    });
}

std::string PropuneCategoriiZone(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereCategorie c;
    if (std::string eroare = CitesteParametriiCategoriei(op, c.p); !eroare.empty()) return eroare;
    if (c.p.nume.empty()) return "la categorii_zone dai `nume`";
    if (std::string refuz = GasesteCategoria(c, schimbare); !refuz.empty()) return refuz;
    Culoare rgb;
    if (!c.p.culoare.empty() && !CitesteCuloareaHex(c.p.culoare, rgb)) return "`culoare` e #RRGGBB";
    // Only a new one may take a name the project lacks.
    if (schimbare.actiune != "creeaza" && !c.exista) return "nu există categoria " + CiteazaNumele(c.p.nume);
    return PropuneActiunea(kActiuniCategorii, c, schimbare, kAlteActiuniCategorii);
}

std::string AplicaCategoriiZone(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereCategorie c;
    if (std::string eroare = CitesteParametriiCategoriei(op, c.p); !eroare.empty()) return eroare;
    return AplicaActiunea(kActiuniCategorii, c, schimbare, kAlteActiuniCategorii);
}

}  // namespace setari
