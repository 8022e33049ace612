// The section "suprafete": the surfaces read (colour, transparency, shine, texture), one made as a copy of
// another with the requested look, one renamed or given a new look, one deleted.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "json/MembriJson.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/CuloareHex.hpp"
#include "setari/ListeazaAtributele.hpp"
#include "setari/ModificaAtributul.hpp"
#include "setari/NumeCreate.hpp"
#include "setari/SchimbareAtribut.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

// The look a request asks for, each part with whether it was given.
struct AspectCerutSuprafata {
    // The flags keep "not given" apart from a real zero: `transparenta_procent` 0 asks for an
    // opaque surface, while a missing member leaves the surface's own value. EditareaAspectului
    // writes just the parts whose flag is set.
    bool are_culoare = false;
    Culoare culoare;
    bool are_transparenta = false;
    std::int32_t transparenta = 0;
    bool are_luciu = false;
    std::int32_t luciu = 0;
};

namespace {

// Reads `culoare`, `transparenta_procent` and `luciu` into `aspect`, adding each to `text` as the description
// writes it: "" or the first refusal.
std::string CitesteAspectulSuprafetei(const rapidjson::Value& op, AspectCerutSuprafata& aspect, std::string& text) {
    // An empty `culoare` counts as not given, whereas the two numbers below go by the member's
    // presence, so one that is there but can't be read as an integer is refused.
    const std::string culoare = comenzi::IaText(op, "culoare");
    if (!culoare.empty()) {
        if (!CitesteCuloareaHex(culoare, aspect.culoare)) return "`culoare` e #RRGGBB";
        aspect.are_culoare = true;
        // Each part starts with ", " because the text goes straight after the quoted name.
        // `#FF0000` with `luciu` 500 gives ", culoare #FF0000, luciu 500". PropuneSuprafete also
        // takes a non-empty text to mean that some look was asked for.
        text += ", culoare " + culoare;
    }
    if (comenzi::AreMembru(op, "transparenta_procent")) {
        if (!comenzi::IaIntreg(op, "transparenta_procent", aspect.transparenta) || aspect.transparenta < 0 ||
            aspect.transparenta > 100)
            return "`transparenta_procent` e de la 0 la 100";
        aspect.are_transparenta = true;
        text += ", transparență " + std::to_string(aspect.transparenta) + "%";
    }
    if (comenzi::AreMembru(op, "luciu")) {
        // Both ends are accepted: 10000 passes and 10001 is refused. The upper bound also keeps
        // the value within std::int16_t, to which EditareaAspectului narrows it.
        if (!comenzi::IaIntreg(op, "luciu", aspect.luciu) || aspect.luciu < 0 || aspect.luciu > 10000)
            return "`luciu` e de la 0 la 10000 (ca în Archicad)";
        aspect.are_luciu = true;
        text += ", luciu " + std::to_string(aspect.luciu);
    }
    return "";
}

// The surface a new one copies: `din` by name, or the project's first surface when `din` is empty.
bool GasesteSuprafataDePornire(const rapidjson::Value& op, API_Attribute& pornire) {
    const std::string din = comenzi::IaText(op, "din");
    // A name that isn't found is a failure; there is no falling back to the first surface.
    if (!din.empty()) return GasesteAtributul(API_MaterialID, din, pornire);
    const std::vector<AtributCuNume> suprafete = ListeazaAtributele(API_MaterialID);
    // front() on an empty vector is undefined, so a project with no surfaces must leave here.
    if (suprafete.empty()) return false;
    pornire = suprafete.front().atribut;
    return true;
}

std::string TextulTexturii(const API_MaterialType& suprafata) {
    const char16_t* inceput = suprafata.textureName;
    // The search is bounded by the array's size, so a name that fills the whole array with no
    // terminator still ends at its last unit. A terminator in first place gives "".
    const char16_t* sfarsit = std::find(inceput, inceput + std::size(suprafata.textureName), u'\0');
    return comenzi::Utf8DinUniString(GS::UniString(std::u16string(inceput, sfarsit)));
}

// The look into the record; the rest of the surface stays.
EditareAtribut EditareaAspectului(const AspectCerutSuprafata& aspect) {
    // `aspect` is captured by value, so the returned edit doesn't depend on how long the caller's
    // variable lives.
    return [aspect](API_Attribute& a, API_AttributeDefExt&) {
        if (aspect.are_culoare)
            a.material.surfaceRGB = {aspect.culoare.rosu, aspect.culoare.verde, aspect.culoare.albastru};
        // The narrowing loses nothing, since CitesteAspectulSuprafetei lets through 0 to 100 here
        // and 0 to 10000 for the shine.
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
                // The member is left out when there is no texture name, so a reader must expect
                // `textura` to be missing.
                if (const std::string textura = TextulTexturii(m); !textura.empty()) o.Text("textura", textura);
            });
        }
    });
}

namespace {

// The same table goes to the proposal and to the applying step, so both work on one attribute kind
// and use the same wording.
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

// Checks the request and writes the description, changing no surface. The look is read before the
// action is looked at, so a bad colour is refused whatever the action.
std::string PropuneSuprafete(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    const std::string nume = comenzi::IaText(op, "nume");
    if (nume.empty()) return "la suprafețe dai `nume`";
    const bool exista = ExistaAtributul(API_MaterialID, nume);
    AspectCerutSuprafata aspect;
    std::string aspect_text;
    if (std::string eroare = CitesteAspectulSuprafetei(op, aspect, aspect_text); !eroare.empty()) return eroare;
    if (schimbare.actiune == "creeaza") {
        if (exista) return ExistaDeja(kFrazeSuprafete, nume);
        API_Attribute pornire;
        // Only the existence of the starting surface matters here; the record found is dropped and
        // AplicaSuprafete looks it up again.
        if (!GasesteSuprafataDePornire(op, pornire))
            return "nu există suprafața de pornire " + CiteazaText(comenzi::IaText(op, "din"));
        // Noted after the last check, so a refused creation leaves no name behind.
        NoteazaNumeCreat(API_MaterialID, nume);
        schimbare.descriere = "Suprafață nouă " + CiteazaText(nume) + aspect_text;
        return "";
    }
    return PropuneSchimbareaSauStergerea(kFrazeSuprafete, op, nume, exista, !aspect_text.empty(), aspect_text,
                                         schimbare);
}

std::string AplicaSuprafete(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    AspectCerutSuprafata aspect;
    std::string ignorat;
    // The look is read from `op` again because the proposal keeps none of it; the text is thrown
    // away, the description being already written.
    CitesteAspectulSuprafetei(op, aspect, ignorat);
    // The starting surface is looked up through a callback at the time of the change, so with no
    // `din` it is the surface that is first then.
    return AplicaCopiaSchimbareaSauStergerea(
        kFrazeSuprafete, op, schimbare, [&](API_Attribute& sursa) { return GasesteSuprafataDePornire(op, sursa); },
        EditareaAspectului(aspect));
}

}  // namespace setari
