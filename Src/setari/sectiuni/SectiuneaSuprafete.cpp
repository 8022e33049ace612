// The section "suprafete": the surfaces read (colour, transparency, shine, texture), one made as a copy of
// another with the requested look, one renamed or given a new look, one deleted.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/CuloareHex.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/ModificaAtributul.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/SchimbareAtribut.hpp"

namespace setari {

// The look a request asks for, each part with whether it was given.
struct AspectCerutSuprafata {
    bool are_culoare = false;
    Culoare culoare;
    bool are_transparenta = false;
    std::int32_t transparenta = 0;
    bool are_luciu = false;
    std::int32_t luciu = 0;
};

namespace {

// What an operation on the surfaces says: the names of the frame, the look and its piece of the description.
struct ParametriSuprafete {
    NumeleAtributului numele;
    AspectCerutSuprafata aspect;
    std::string text;
};

// Reads `culoare`, `transparenta_procent` and `luciu`, adding each to the text as the description writes it.
std::string CitesteParametriiSuprafetelor(const rapidjson::Value& op, ParametriSuprafete& p) {
    comenzi::CitireOperatie citire(op);
    CitesteNumeleAtributului(citire, p.numele);
    AspectCerutSuprafata& aspect = p.aspect;
    const std::string culoare = citire.TextSauGol("culoare");
    if (!culoare.empty()) {
        if (!CitesteCuloareaHex(culoare, aspect.culoare)) citire.Refuza("`culoare` e #RRGGBB");
        aspect.are_culoare = true;
        p.text += ", culoare " + culoare;
    }
    constexpr std::string_view kTransparentaGresita = "`transparenta_procent` e de la 0 la 100";
    citire.IntregDat("transparenta_procent", aspect.transparenta, kTransparentaGresita, &aspect.are_transparenta);
    if (aspect.are_transparenta) {
        if (aspect.transparenta < 0 || aspect.transparenta > 100) citire.Refuza(kTransparentaGresita);
        p.text += ", transparență " + std::to_string(aspect.transparenta) + "%";
    }
    constexpr std::string_view kLuciuGresit = "`luciu` e de la 0 la 10000 (ca în Archicad)";
    citire.IntregDat("luciu", aspect.luciu, kLuciuGresit, &aspect.are_luciu);
    if (aspect.are_luciu) {
        if (aspect.luciu < 0 || aspect.luciu > 10000) citire.Refuza(kLuciuGresit);
        p.text += ", luciu " + std::to_string(aspect.luciu);
    }
    return citire.Refuz();
}

// The surface a new one copies: `din` by name, or the project's first surface when `din` is empty.
bool GasesteSuprafataDePornire(const std::string& din, API_Attribute& pornire) {
    if (!din.empty()) return GasesteAtributul(API_MaterialID, din, pornire);
    const std::vector<AtributCuNume> suprafete = ListeazaAtributele(API_MaterialID);
    if (suprafete.empty()) return false;
    pornire = suprafete.front().atribut;
    return true;
}

std::string TextulTexturii(const API_MaterialType& suprafata) {
    const char16_t* inceput = suprafata.textureName;
    const char16_t* sfarsit = std::find(inceput, inceput + std::size(suprafata.textureName), u'\0');
    return comenzi::Utf8DinUniString(GS::UniString(std::u16string(inceput, sfarsit)));
}

// The look into the record; the rest of the surface stays.
EditareAtribut EditareaAspectului(const AspectCerutSuprafata& aspect) {
    return [aspect](API_Attribute& a, API_AttributeDefExt&) {
        if (aspect.are_culoare)
            a.material.surfaceRGB = {aspect.culoare.rosu, aspect.culoare.verde, aspect.culoare.albastru};
        if (aspect.are_transparenta) a.material.transpPc = static_cast<std::int16_t>(aspect.transparenta);
        if (aspect.are_luciu) a.material.shine = static_cast<std::int16_t>(aspect.luciu);
        return std::string();
    };
}

}  // namespace

void CitesteSuprafete(comenzi::Raspuns& obiect) {
    const std::vector<AtributCuNume> suprafete = ListeazaAtributele(API_MaterialID);
    obiect.Lista("lista", [&](comenzi::Raspuns& lista) {
        for (const AtributCuNume& s : suprafete) {
            const API_MaterialType& m = s.atribut.material;
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", s.nume)
                    .Text("culoare", FormateazaCuloareaHex({m.surfaceRGB.f_red, m.surfaceRGB.f_green, m.surfaceRGB.f_blue}))
                    .Intreg("transparenta_procent", m.transpPc)
                    .Intreg("luciu", m.shine);
                if (const std::string textura = TextulTexturii(m); !textura.empty()) o.Text("textura", textura);
            });
        }
    });
}

namespace {

constexpr FrazeAtribut kFrazeSuprafete = {
    .tip = API_MaterialID,
    .actiune_noua = "creeaza",
    .fel = "suprafața",
    .fel_mare = "Suprafața",
    .fara_schimbare = "la modificare dai nume_nou, culoare, transparenta_procent sau luciu",
    .urmarea_stergerii = " (elementele care o folosesc trec pe alta)",
    .actiuni = "la suprafețe, `actiune` e creeaza, modifica sau sterge",
    .sursa_disparuta = "suprafața de pornire nu mai există",
    .disparut = "suprafața nu mai există",
};

}  // namespace

std::string PropuneSuprafete(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriSuprafete p;
    if (std::string eroare = CitesteParametriiSuprafetelor(op, p); !eroare.empty()) return eroare;
    const std::string& nume = p.numele.nume;
    if (nume.empty()) return "la suprafețe dai `nume`";
    const bool exista = ExistaAtributul(API_MaterialID, nume);
    if (schimbare.actiune == "creeaza") {
        if (exista) return ExistaDeja(kFrazeSuprafete, nume);
        API_Attribute pornire;
        if (!GasesteSuprafataDePornire(p.numele.din, pornire))
            return "nu există suprafața de pornire " + CiteazaText(p.numele.din);
        NoteazaNumeCreat(API_MaterialID, nume);
        schimbare.descriere = "Suprafață nouă " + CiteazaText(nume) + p.text;
        return "";
    }
    return PropuneSchimbareaSauStergerea(kFrazeSuprafete, p.numele, exista, !p.text.empty(), p.text, schimbare);
}

std::string AplicaSuprafete(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriSuprafete p;
    if (std::string eroare = CitesteParametriiSuprafetelor(op, p); !eroare.empty()) return eroare;
    return AplicaCopiaSchimbareaSauStergerea(
        kFrazeSuprafete, p.numele, schimbare,
        [&](API_Attribute& sursa) { return GasesteSuprafataDePornire(p.numele.din, sursa); },
        EditareaAspectului(p.aspect));
}

}  // namespace setari
