// The section "implicite": each tool's default read from the host, and one tool's default changed by mask. A
// change names the attributes by name; one that an earlier operation of the same request creates is accepted
// when proposed and must exist by the time the change is applied.
#include "setari/sectiuni/SectiuneaImplicite.hpp"

#include <cstring>
#include <initializer_list>

#include "Api/ApelModificari.hpp"
#include "Api/ApelUnelte.hpp"
#include "json/CitireOperatie.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/AdaugaParteaDescrierii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/AflaNumeleAtributului.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeCreate.hpp"

namespace setari {

namespace {

// `unealta` is dereferenced unchecked: callers must have refused an unknown tool first, as
// PregatesteImplicitele does.
bool EsteUna(const UnealtaCunoscuta* unealta, std::initializer_list<std::string_view> chei) {
    for (const std::string_view cheie : chei)
        if (unealta->cheie == cheie) return true;
    return false;
}

// Built from the same table the lookup walks, so the refusal lists exactly the tools that are
// accepted.
std::string CheileUneltelor() {
    std::string chei;
    for (const UnealtaCunoscuta& unealta : UnelteImplicite) AdaugaLaDescriere(chei, unealta.cheie);
    return chei;
}

// A length key of the tools in `chei`: the value in metres, above 0 and at most `maxim`.
std::string RezolvaLungimea(const LungimeCeruta& ceruta, const UnealtaCunoscuta* unealta, std::string_view cheie,
                            std::initializer_list<std::string_view> chei, std::string_view unde, double maxim,
                            std::string_view parte, bool& are, double& valoare, std::string& descriere) {
    // A key left out is no error: `are` stays as it was and the description gains nothing.
    if (!ceruta.data) return "";
    if (!EsteUna(unealta, chei)) return "`" + std::string(cheie) + "` merge la " + std::string(unde);
    // Written as a negated comparison so that NaN is refused along with zero and negatives. With a
    // maximum of 5.0, a thickness of 5.0 passes and 5.01 is refused.
    if (!ceruta.numar || !(ceruta.valoare > 0.0) || ceruta.valoare > maxim) return "`" + std::string(cheie) + "` e în metri";
    are = true;
    valoare = ceruta.valoare;
    AdaugaLaDescriere(descriere, std::string(parte) + modelare::FormateazaNumar(ceruta.valoare, 2) + " m");
    return "";
}

// Marks one field of the mask.
template <typename Camp>
void Marcheaza(Camp& camp) {
    api::MarcheazaInMasca(camp);
}

// The structure of a wall or a slab from the change: a building material makes it basic, a composite composite,
// and a thickness alone takes a composite default back to basic, keeping the material it held (a profile stays).
void PuneStructura(const SchimbareImplicite& s, API_ModelElemStructureType& fel, std::int32_t& material,
                   std::int32_t& compozit, API_ModelElemStructureType& masca_fel, std::int32_t& masca_material,
                   std::int32_t& masca_compozit) {
    // At most one of material and composite arrives here, because PregatesteImplicitele refuses
    // both together; otherwise the second block would override the structure type set by the
    // first.
    if (s.are_material) {
        fel = API_BasicStructure;
        material = s.material;
        Marcheaza(masca_material);
    }
    if (s.are_compozit) {
        fel = API_CompositeStructure;
        compozit = s.compozit;
        Marcheaza(masca_compozit);
    }
    // `fel` still holds the host's current default when neither attribute was given. A composite
    // wall asked only for a thickness of 0.3 becomes basic, and its material field is neither
    // changed nor marked. With a material given, `fel` is already basic and this does nothing.
    if (s.are_grosime && !s.are_compozit && fel == API_CompositeStructure) fel = API_BasicStructure;
    // Marked even when nothing above applied; the field then carries the structure type just read
    // from the host, so a profile is written back as a profile.
    Marcheaza(masca_fel);
}

}  // namespace

std::string CitesteParametriiImplicitelor(const rapidjson::Value& op, ParametriImplicite& p) {
    comenzi::CitireOperatie citire(op);
    p.unealta = citire.TextSauGol("unealta");
    for (AtributCerut* atribut : {&p.strat, &p.material, &p.compozit, &p.categorie, &p.hasura}) {
        // Presence is kept apart from the name: `dat` drives the checks on which tool takes the
        // key and on material against composite, while the name drives the lookup.
        atribut->dat = citire.Are(atribut->cheie);
        citire.NumeDeCautat(atribut->cheie, atribut->nume);
    }
    for (LungimeCeruta* lungime : {&p.grosime, &p.inaltime}) {
        lungime->data = citire.Are(lungime->cheie);
        // `numar` tells a number from a key given with something else, which RezolvaLungimea
        // refuses.
        citire.NumarOptional(lungime->cheie, lungime->valoare, &lungime->numar);
    }
    return citire.Refuz();
}

// Turns one attribute name into an index. An empty name returns without a refusal and leaves `are`
// untouched; `are` and the description change only once the name is accepted.
std::string RezolvaAtributul(const AtributCerut& cerut, std::string& descriere, API_AttrTypeID tip,
                             std::string_view substantiv, bool& are, API_AttributeIndex& index, bool la_aplicare) {
    const std::string& nume = cerut.nume;
    if (nume.empty()) return "";
    NumeHotarat gasit;
    if (std::string refuz = HotarasteNumele(tip, cerut.cheie, nume, ScopulNumelui::Cauta, gasit); !refuz.empty())
        return refuz;
    if (gasit.fel == NumeHotarat::Fel::InProiect) {
        index = gasit.atribut.atribut.header.index;
    } else if (!la_aplicare && gasit.fel == NumeHotarat::Fel::Creat) {
        // A placeholder for an attribute that does not exist yet. PropuneImplicite keeps only the
        // description, so this index goes no further there.
        index = 0;
    } else {
        // At the apply, a name only an earlier operation was to make is still missing when that operation failed:
        // the host is not handed index 0 for it.
        return "nu există " + std::string(substantiv) + " " + CiteazaNumele(nume) +
               " (numele exact din kervo_archicad_atribute)";
    }
    are = true;
    AdaugaLaDescriere(descriere, std::string(substantiv) + " " + CiteazaNumele(nume));
    return "";
}

// Checks and resolves the whole request, stopping at the first refusal. `s` may then be partly
// filled, so it is usable only when the result is empty.
std::string PregatesteImplicitele(const ParametriImplicite& p, SchimbareImplicite& s, bool la_aplicare) {
    for (const UnealtaCunoscuta& unealta : UnelteImplicite)
        if (unealta.cheie == p.unealta) s.unealta = &unealta;
    // This must come before the checks below, which read the tool's key through the pointer.
    if (s.unealta == nullptr) return "la implicite dai `unealta`: " + CheileUneltelor();
    std::string& d = s.descriere;
    // The layer has no tool check, since it sits in the header shared by all element types.
    std::string eroare = RezolvaAtributul(p.strat, d, API_LayerID, "stratul", s.are_strat, s.strat, la_aplicare);
    if (!eroare.empty()) return eroare;
    eroare = RezolvaLungimea(p.grosime, s.unealta, "grosime", {"perete", "placa"}, "perete și placă", 5.0, "grosimea ",
                             s.are_grosime, s.grosime, d);
    if (!eroare.empty()) return eroare;
    eroare = RezolvaLungimea(p.inaltime, s.unealta, "inaltime", {"perete", "stalp", "zona"}, "perete, stâlp și zonă",
                             100.0, "înălțimea ", s.are_inaltime, s.inaltime, d);
    if (!eroare.empty()) return eroare;
    // The tool is checked before any name is looked up, so a material asked for a column is
    // refused for the tool, even if the name is wrong as well.
    if ((p.material.dat || p.compozit.dat) && !EsteUna(s.unealta, {"perete", "placa", "acoperis"}))
        return "`material` / `compozit` merg la perete, placă și acoperiș";
    // PuneStructura relies on this: an element has one structure type, so both attributes cannot
    // hold at once.
    if (p.material.dat && p.compozit.dat) return "dai `material` (structură simplă) SAU `compozit`, nu amândouă";
    eroare = RezolvaAtributul(p.material, d, API_BuildingMaterialID, "materialul", s.are_material, s.material,
                              la_aplicare);
    if (!eroare.empty()) return eroare;
    eroare = RezolvaAtributul(p.compozit, d, API_CompWallID, "compozitul", s.are_compozit, s.compozit, la_aplicare);
    if (!eroare.empty()) return eroare;
    if (p.categorie.dat && !EsteUna(s.unealta, {"zona"})) return "`categorie` merge la zonă";
    eroare = RezolvaAtributul(p.categorie, d, API_ZoneCatID, "categoria", s.are_categorie, s.categorie, la_aplicare);
    if (!eroare.empty()) return eroare;
    if (p.hasura.dat && !EsteUna(s.unealta, {"hasura"})) return "`hasura` merge la unealta hasura (Fill)";
    eroare = RezolvaAtributul(p.hasura, d, API_FilltypeID, "hașura", s.are_hasura, s.hasura, la_aplicare);
    if (!eroare.empty()) return eroare;
    // Each resolver adds to `d` when it accepts a value, so an empty text means that nothing would
    // change. The tool's prefix is added only after this test, or the text would never be empty.
    if (d.empty()) return "la implicite dai măcar unul din: strat, grosime, inaltime, material, compozit, categorie, hasura";
    d = "Unealta " + std::string(s.unealta->cheie) + ", implicit: " + d;
    return "";
}

// Both steps of the section go through this overload; they differ only in `la_aplicare`, which
// decides whether a name still to be created is accepted.
std::string PregatesteImplicitele(const rapidjson::Value& op, SchimbareImplicite& s, bool la_aplicare) {
    ParametriImplicite p;
    if (std::string eroare = CitesteParametriiImplicitelor(op, p); !eroare.empty()) return eroare;
    return PregatesteImplicitele(p, s, la_aplicare);
}

// Any structure that is neither composite nor basic is reported as a profile, without a name.
void ScrieStructura(comenzi::Raspuns& obiect, API_ModelElemStructureType fel, API_AttributeIndex material,
                    API_AttributeIndex compozit) {
    if (fel == API_CompositeStructure)
        obiect.Text("structura", "compozit").Text("compozit", AflaNumeleAtributului(API_CompWallID, compozit));
    else if (fel == API_BasicStructure)
        obiect.Text("structura", "simpla").Text("material", AflaNumeleAtributului(API_BuildingMaterialID, material));
    else
        obiect.Text("structura", "profil");
}

void CitesteImplicite(comenzi::Raspuns& obiect) {
    for (const UnealtaCunoscuta& unealta : UnelteImplicite) {
        // Only the type is set before the host is asked; it tells the host which tool's default to
        // fill in.
        API_Element e{};
        e.header.typeID = unealta.tip;
        // A tool the host gives no default for is left out.
        if (api::ElementImplicit(&e, nullptr) != NoError) continue;
        obiect.Obiect(unealta.cheie, [&](comenzi::Raspuns& o) {
            // The layer is given for every tool. The branches below add fields only for the tools
            // they name, so any other tool shows its layer alone.
            o.Text("strat", AflaNumeleAtributului(API_LayerID, e.header.layer));
            const std::string_view cheie = unealta.cheie;
            if (cheie == "perete") {
                o.Numar("grosime_m", e.wall.thickness).Numar("inaltime_m", e.wall.height);
                ScrieStructura(o, e.wall.modelElemStructureType, e.wall.buildingMaterial, e.wall.composite);
            } else if (cheie == "placa") {
                o.Numar("grosime_m", e.slab.thickness);
                ScrieStructura(o, e.slab.modelElemStructureType, e.slab.buildingMaterial, e.slab.composite);
            } else if (cheie == "acoperis") {
                // A roof's structure is read through the part it shares with shells, the same
                // fields the apply step writes.
                ScrieStructura(o, e.shellBase.modelElemStructureType, e.shellBase.buildingMaterial, e.shellBase.composite);
            } else if (cheie == "stalp") {
                o.Numar("inaltime_m", e.column.height);
            } else if (cheie == "zona") {
                o.Text("categorie", AflaNumeleAtributului(API_ZoneCatID, e.zone.catInd)).Numar("inaltime_m", e.zone.roomHeight);
            } else if (cheie == "hasura") {
                o.Text("hasura", AflaNumeleAtributului(API_FilltypeID, e.hatch.fillInd));
            }
        });
    }
}

std::string PropuneImplicite(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    if (schimbare.actiune != "modifica") return "la implicite, `actiune` e modifica";
    // Used only to check the request and word the description; the indexes found are dropped, and
    // AplicaImplicite resolves the names again.
    SchimbareImplicite s;
    if (std::string eroare = PregatesteImplicitele(op, s); !eroare.empty()) return eroare;
    schimbare.descriere = s.descriere;
    return "";
}

std::string AplicaImplicite(const rapidjson::Value& op, SchimbareSetare&) {
    SchimbareImplicite s;
    // The names are resolved strictly here: what an earlier operation was to create must exist by
    // now, and its real index is taken.
    if (std::string eroare = PregatesteImplicitele(op, s, true); !eroare.empty()) return eroare;
    API_Element e{};
    e.header.typeID = s.unealta->tip;
    // The current default is read first because PuneStructura decides from its structure type, and
    // because some fields are marked without being asked for and must then carry the host's own
    // values.
    if (const GSErrCode cod = api::ElementImplicit(&e, nullptr); cod != NoError)
        return "Archicad n-a dat implicitele uneltei (cod " + std::to_string(cod) + ")";
    API_Element m;
    // The mask starts with every byte zero, so a field not marked below is left out of the change.
    // Each new value in `e` therefore needs its mark in `m`, or it would have no effect.
    std::memset(static_cast<void*>(&m), 0, sizeof m);
    if (s.are_strat) {
        e.header.layer = s.strat;
        Marcheaza(m.header.layer);
    }
    const std::string_view cheie = s.unealta->cheie;
    if (cheie == "perete" || cheie == "placa") {
        const bool perete = cheie == "perete";
        // The element's type-specific parts share storage, so the reference must be bound to the
        // member of the tool at hand.
        double& grosime = perete ? e.wall.thickness : e.slab.thickness;
        if (s.are_grosime) {
            grosime = s.grosime;
            Marcheaza(perete ? m.wall.thickness : m.slab.thickness);
        }
        if (perete && s.are_inaltime) {
            e.wall.height = s.inaltime;
            Marcheaza(m.wall.height);
        }
        // Runs even when only the layer was asked for, so the structure type is then marked with
        // the value read above.
        if (perete)
            PuneStructura(s, e.wall.modelElemStructureType, e.wall.buildingMaterial, e.wall.composite,
                          m.wall.modelElemStructureType, m.wall.buildingMaterial, m.wall.composite);
        else
            PuneStructura(s, e.slab.modelElemStructureType, e.slab.buildingMaterial, e.slab.composite,
                          m.slab.modelElemStructureType, m.slab.buildingMaterial, m.slab.composite);
    } else if (cheie == "acoperis") {
        // Thickness is refused for a roof during preparation, so the return from composite to
        // basic cannot happen here; only a material or a composite changes the type.
        PuneStructura(s, e.shellBase.modelElemStructureType, e.shellBase.buildingMaterial, e.shellBase.composite,
                      m.shellBase.modelElemStructureType, m.shellBase.buildingMaterial, m.shellBase.composite);
        // For a roof both attributes are marked whatever was asked. If only a material was given,
        // the composite field goes back with the index read from the default.
        Marcheaza(m.shellBase.buildingMaterial);
        Marcheaza(m.shellBase.composite);
    } else if (cheie == "stalp" && s.are_inaltime) {
        e.column.height = s.inaltime;
        Marcheaza(m.column.height);
    } else if (cheie == "zona") {
        if (s.are_categorie) {
            e.zone.catInd = s.categorie;
            Marcheaza(m.zone.catInd);
        }
        if (s.are_inaltime) {
            e.zone.roomHeight = s.inaltime;
            Marcheaza(m.zone.roomHeight);
        }
    } else if (cheie == "hasura" && s.are_hasura) {
        e.hatch.fillInd = s.hasura;
        Marcheaza(m.hatch.fillInd);
    }
    // All the marked fields go to the host in this one call, with no memo, so nothing has been
    // changed before it.
    if (const GSErrCode cod = api::SchimbaImplicitulUneltei(&e, nullptr, &m); cod != NoError)
        return modelare::RefuzulGazdei(cod);
    return "";
}

}  // namespace setari
