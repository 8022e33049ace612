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
#include "setari/atribute/NumeNouSauExistent.hpp"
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

// What an operation on the surfaces says: the frame's part (its names, and the look's piece of the description)
// and the look.
struct ParametriSuprafete {
    OperatieAtribut atribut{.fraze = &kFrazeSuprafete};
    AspectCerutSuprafata aspect;
};

// Reads `culoare`, `transparenta_procent` and `luciu`, adding each to the text as the description writes it.
std::string CitesteParametriiSuprafetelor(const rapidjson::Value& op, ParametriSuprafete& p) {
    comenzi::CitireOperatie citire(op);
    CitesteNumeleAtributului(citire, p.atribut.numele);
    AspectCerutSuprafata& aspect = p.aspect;
    const std::string culoare = citire.TextSauGol("culoare");
    if (!culoare.empty()) {
        if (!CitesteCuloareaHex(culoare, aspect.culoare)) citire.Refuza("`culoare` e #RRGGBB");
        aspect.are_culoare = true;
        p.atribut.text += ", culoare " + culoare;
    }
    constexpr std::string_view kTransparentaGresita = "`transparenta_procent` e de la 0 la 100";
    citire.IntregDat("transparenta_procent", aspect.transparenta, kTransparentaGresita, &aspect.are_transparenta);
    if (aspect.are_transparenta) {
        if (aspect.transparenta < 0 || aspect.transparenta > 100) citire.Refuza(kTransparentaGresita);
        p.atribut.text += ", transparență " + std::to_string(aspect.transparenta) + "%";
    }
    constexpr std::string_view kLuciuGresit = "`luciu` e de la 0 la 10000 (ca în Archicad)";
    citire.IntregDat("luciu", aspect.luciu, kLuciuGresit, &aspect.are_luciu);
    if (aspect.are_luciu) {
        if (aspect.luciu < 0 || aspect.luciu > 10000) citire.Refuza(kLuciuGresit);
        p.atribut.text += ", luciu " + std::to_string(aspect.luciu);
    }
    return citire.Refuz();
}

// The surface a new one copies: `din` by name, or the project's first surface when `din` is empty.
bool GasesteSuprafataDePornire(const std::string& din, API_Attribute& pornire) {
    if (!din.empty()) return GasesteAtributulNumit(API_MaterialID, din, pornire);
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

// A new surface `nume`, a copy of `din` (or of the first one) with the look asked for.
std::string PropuneSuprafataNoua(ParametriSuprafete& p, SchimbareSetare& schimbare) {
    const NumeleAtributului& numele = p.atribut.numele;
    if (p.atribut.gasit.gasit) return ExistaDeja(kFrazeSuprafete, p.atribut.gasit.NumeAfisat());
    API_Attribute pornire;
    if (!GasesteSuprafataDePornire(numele.din, pornire))
        return "nu există suprafața de pornire " + CiteazaNumele(numele.din);
    NoteazaNumeCreat(API_MaterialID, numele.nume);
    schimbare.descriere = "Suprafață nouă " + CiteazaText(numele.nume) + p.atribut.text;
    return "";
}

constexpr ActiuneSectiune<ParametriSuprafete> kActiuniSuprafete[] = {
    {kFrazeSuprafete.actiune_noua, PropuneSuprafataNoua, PasulCadrului<ParametriSuprafete, AplicaAtributulNou>},
    kModificaAtributul<ParametriSuprafete>,
    kStergeAtributul<ParametriSuprafete>,
};

}  // namespace

std::string PropuneSuprafete(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriSuprafete p;
    if (std::string eroare = CitesteParametriiSuprafetelor(op, p); !eroare.empty()) return eroare;
    OperatieAtribut& o = p.atribut;
    if (o.numele.nume.empty()) return "la suprafețe dai `nume`";
    o.schimba_ceva = !o.text.empty();
    return PropuneActiuneaAtributului(kActiuniSuprafete, p, schimbare);
}

std::string AplicaSuprafete(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriSuprafete p;
    if (std::string eroare = CitesteParametriiSuprafetelor(op, p); !eroare.empty()) return eroare;
    OperatieAtribut& o = p.atribut;
    o.sursa = [&o](API_Attribute& sursa) { return GasesteSuprafataDePornire(o.numele.din, sursa); };
    o.editare = EditareaAspectului(p.aspect);
    return AplicaActiuneaAtributului(kActiuniSuprafete, p, schimbare);
}

}  // namespace setari
