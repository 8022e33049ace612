// The section "profile": the complex profiles read with the tools they are offered for, one copied whole from
// another, renamed, its tools chosen, deleted. A new profile is always a copy: the section never draws one.
#include <string>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "json/CitireOperatie.hpp"
#include "setari/Formateaza.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/ModificaAtributul.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/SchimbareAtribut.hpp"

namespace setari {

// The tools a request offers a profile for, each with whether it was given; the other objects are read only.
struct FolosireCerutaProfil {
    bool are_perete = false, perete = false;
    bool are_grinda = false, grinda = false;
    bool are_stalp = false, stalp = false;
    bool are_mana_curenta = false, mana_curenta = false;
    bool Gol() const { return !are_perete && !are_grinda && !are_stalp && !are_mana_curenta; }
};

namespace {

constexpr FrazeAtribut kFrazeProfile = {
    .tip = API_ProfileID,
    .actiune_noua = "copiaza",
    .fel = "profilul",
    .fel_mare = "Profilul",
    .fara_schimbare = "la modificare dai nume_nou, perete, grinda, stalp sau mana_curenta",
    .urmarea_stergerii = " (elementele care îl folosesc trec pe structură simplă)",
    .actiuni = "la profile, `actiune` e copiaza, modifica sau sterge",
    .sursa_disparuta = "profilul-sursă nu mai există",
    .disparut = "profilul nu mai există",
    .copia_fara_sursa = "copia cere `din` = numele unui profil existent; merg: ",
    .copia_noua = "Profil nou",
};

// What an operation on the profiles says: the frame's part (its names) and the tools.
struct ParametriProfile {
    OperatieAtribut atribut{.fraze = &kFrazeProfile};
    FolosireCerutaProfil folosire;
};

// Only a JSON true or false counts as given.
std::string CitesteParametriiProfilelor(const rapidjson::Value& op, ParametriProfile& p) {
    comenzi::CitireOperatie citire(op);
    CitesteNumeleAtributului(citire, p.atribut.numele);
    FolosireCerutaProfil& f = p.folosire;
    citire.Bool("perete", f.perete, &f.are_perete).Bool("grinda", f.grinda, &f.are_grinda);
    citire.Bool("stalp", f.stalp, &f.are_stalp).Bool("mana_curenta", f.mana_curenta, &f.are_mana_curenta);
    return citire.Refuz();
}

std::string TextulFolosiriiProfilului(const FolosireCerutaProfil& f) {
    std::string text;
    if (f.are_perete) text += ", pereți: " + FormateazaDaNu(f.perete);
    if (f.are_grinda) text += ", grinzi: " + FormateazaDaNu(f.grinda);
    if (f.are_stalp) text += ", stâlpi: " + FormateazaDaNu(f.stalp);
    if (f.are_mana_curenta) text += ", mâini curente: " + FormateazaDaNu(f.mana_curenta);
    return text;
}

// The given usages into the record; the other objects' flag and the profile's shape stay.
EditareAtribut EditareaFolosiriiProfilului(const FolosireCerutaProfil& f) {
    return [f](API_Attribute& a, API_AttributeDefExt&) {
        if (f.are_perete) a.profile.wallType = f.perete;
        if (f.are_grinda) a.profile.beamType = f.grinda;
        if (f.are_stalp) a.profile.coluType = f.stalp;
        if (f.are_mana_curenta) a.profile.handrailType = f.mana_curenta;
        return std::string();
    };
}

}  // namespace

void CitesteProfile(comenzi::Raspuns& obiect) {
    const std::vector<AtributCuNume> profile = ListeazaAtributele(API_ProfileID);
    obiect.Lista("lista", [&](comenzi::Raspuns& lista) {
        for (const AtributCuNume& p : profile) {
            const API_ProfileAttrType& f = p.atribut.profile;
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", p.nume)
                    .Bool("perete", f.wallType)
                    .Bool("grinda", f.beamType)
                    .Bool("stalp", f.coluType)
                    .Bool("mana_curenta", f.handrailType)
                    .Bool("alte_obiecte", f.otherGDLObjectType);
            });
        }
    });
}

namespace {

constexpr ActiuneSectiune<ParametriProfile> kActiuniProfile[] = {
    kCopiazaAtributul<ParametriProfile>,
    kModificaAtributul<ParametriProfile>,
    kStergeAtributul<ParametriProfile>,
};

}  // namespace

std::string PropuneProfile(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriProfile p;
    if (std::string eroare = CitesteParametriiProfilelor(op, p); !eroare.empty()) return eroare;
    OperatieAtribut& o = p.atribut;
    if (o.numele.nume.empty()) return "la profile dai `nume`";
    o.schimba_ceva = !p.folosire.Gol();
    o.text = TextulFolosiriiProfilului(p.folosire);
    return PropuneActiuneaAtributului(kActiuniProfile, p, schimbare);
}

std::string AplicaProfile(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriProfile p;
    if (std::string eroare = CitesteParametriiProfilelor(op, p); !eroare.empty()) return eroare;
    OperatieAtribut& o = p.atribut;
    o.editare = EditareaFolosiriiProfilului(p.folosire);
    return AplicaActiuneaAtributului(kActiuniProfile, p, schimbare);
}

}  // namespace setari
