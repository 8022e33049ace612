// The section "proprietati": the property groups read, with the definitions of the user's own groups; an own
// group made or deleted, a definition made or deleted in an own group. A new definition has one kind of value,
// an optional default, and is offered on every classification item of the project. The host's groups are read
// only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Api/ApelClasificari.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/GasesteClasa.hpp"
#include "setari/GuidNou.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// A text into a record's field: cut never inside a surrogate pair, then zeros.
template <std::size_t N>
void CopiazaTextulProprietatii(char16_t (&camp)[N], std::string_view text) {
    // At most N - 1 UTF-16 units are kept, so the last unit of the field stays zero and ends the
    // text. With N = 8, a ten-letter name keeps its first seven letters.
    const std::u16string unitati = platforma::TaieUtf16(comenzi::UniStringDinUtf8(text).Unitati(), N - 1);
    // The zeros go in before the copy: whatever the field held past the new text is cleared too,
    // not only the unit after it.
    std::fill(std::begin(camp), std::end(camp), u'\0');
    std::copy(unitati.begin(), unitati.end(), camp);
}

// Both sides of a name comparison go through here, so "Walls" and "WALLS" count as one name, for
// groups and for definitions alike.
platforma::TextLat LitereMiciProprietati(const GS::UniString& text) {
    return platforma::TransformaInLitereMici(text.Unitati());
}

// A refused call gives an empty list, so to the callers it looks the same as a project with no
// groups: a search by name then simply finds nothing.
std::vector<API_PropertyGroup> ListeazaGrupurileDeProprietati() {
    API_ListaGrupuriProprietati grupuri;
    if (api::GrupurileProprietatilor(&grupuri) != NoError) return {};
    return grupuri;
}

// Custom groups are the user's own. This test decides whose definitions are listed and which
// groups the proposals let be changed or deleted.
bool EGrupPropriu(const API_PropertyGroup& grup) { return grup.groupType == API_PropertyCustomDefinitionType; }

// The first group, in the host's order, whose name is `nume` ignoring case.
bool GasesteGrupulDeProprietati(std::string_view nume, API_PropertyGroup& gasit) {
    const platforma::TextLat cautat = LitereMiciProprietati(comenzi::UniStringDinUtf8(nume));
    for (const API_PropertyGroup& grup : ListeazaGrupurileDeProprietati()) {
        if (LitereMiciProprietati(grup.name) != cautat) continue;
        // `gasit` is written only on a match; when the search fails, the caller's record stays as
        // it was.
        gasit = grup;
        return true;
    }
    return false;
}

// The group's definitions in the host's order; none when the host does not list them.
API_ListaDefinitiiProprietati DefinitiileGrupuluiDeProprietati(const API_PropertyGroup& grup) {
    API_ListaDefinitiiProprietati definitii;
    if (api::DefinitiileGrupului(&grup.guid, &definitii) != NoError) return {};
    return definitii;
}

// Looks in this one group only, ignoring case, and takes the first match in the host's order. The
// same definition name may therefore stand in two groups without the two being confused.
bool GasesteDefinitiaProprietatii(const API_PropertyGroup& grup, std::string_view nume, API_DefinitieProprietate& gasita) {
    const platforma::TextLat cautat = LitereMiciProprietati(comenzi::UniStringDinUtf8(nume));
    for (const API_DefinitieProprietate& d : DefinitiileGrupuluiDeProprietati(grup)) {
        if (LitereMiciProprietati(GS::UniString(d.definition.name)) != cautat) continue;
        gasita = d;
        return true;
    }
    return false;
}

// Names a definition's kind in the words a request uses for `tip_valoare`, so one made as "arie"
// is read back as "arie". "lista_multipla" and "alt" are only ever read: no row of
// kTipuriDeValoare makes them.
std::string NumeleTipuluiDeValoare(const API_PropertyDefinition& d) {
    // The choice collections are tested before the value type: a list made by this section carries
    // the string value type and would otherwise be read back as "text".
    if (d.collectionType == API_PropertySingleChoiceEnumerationCollectionType) return "lista";
    if (d.collectionType == API_PropertyMultipleChoiceEnumerationCollectionType) return "lista_multipla";
    switch (d.valueType) {
        case API_PropertyIntegerValueType: return "intreg";
        case API_PropertyRealValueType:
            // Length, area, volume and angle are all real numbers to the host; only the measure
            // tells them apart. A real with another measure is a plain "numar".
            switch (d.measureType) {
                case API_PropertyLengthMeasureType: return "lungime";
                case API_PropertyAreaMeasureType: return "arie";
                case API_PropertyVolumeMeasureType: return "volum";
                case API_PropertyAngleMeasureType: return "unghi";
                default: return "numar";
            }
        case API_PropertyStringValueType: return "text";
        case API_PropertyBooleanValueType: return "da_nu";
        default: return "alt";
    }
}

// The items of `elemente` and, down to kAdancimeMaximaClase, those below them: parents before their children.
void AdaugaClaseleSub(const API_ListaElementeClasificare& elemente, int adancime, std::vector<API_Guid>& clase) {
    for (const API_ClassificationItem& element : elemente) {
        clase.push_back(element.guid);
        // An item at the deepest level is still added, but its children are not asked for.
        // Counting a system's top items as level 0, a limit of 2 would collect levels 0, 1 and 2.
        if (adancime >= kAdancimeMaximaClase) continue;
        API_ListaElementeClasificare copii;
        // When the host refuses the children, the item itself stays in the list and the walk goes
        // on with its next sibling.
        if (api::CopiiiElementului(&element.guid, &copii) == NoError) AdaugaClaseleSub(copii, adancime + 1, clase);
    }
}

// Gathers every system's items into one flat list, the form a definition's availability takes. A
// system whose items the host does not give adds nothing, and the others are still walked.
std::vector<API_Guid> ClaseleTuturorSistemelor() {
    std::vector<API_Guid> clase;
    API_ListaSistemeClasificare sisteme;
    if (api::SistemeleClasificarii(&sisteme) != NoError) return clase;
    for (const API_ClassificationSystem& sistem : sisteme) {
        API_ListaElementeClasificare elemente;
        if (api::ElementeleSistemului(&sistem.guid, &elemente) == NoError) AdaugaClaseleSub(elemente, 0, clase);
    }
    return clase;
}

// One value of the definition's own kind, as its default.
void PuneImplicita(API_DefinitieProprietate& d, short tip) {
    // Only the status and the type are set here. The caller then fills the one variant field that
    // matches `tip`: guidValue for a list, doubleValue for a real and so on.
    d.defaultValue.variantStatus = API_VariantStatusNormal;
    d.defaultValue.singleVariant.type = tip;
}

// How each `tip_valoare` a request may give is made.
struct TipDeValoareCerut {
    std::string_view nume;
    // The host's value type and measure type, copied as they are into the definition's valueType
    // and measureType.
    short tip, masura;
};
// The names are compared exactly, so "Text" is not "text". A list starts as a string here and
// becomes a choice only in PuneOptiunile, which changes its collection type. A name added here
// also belongs in the refusal of FaDefinitiaCeruta and in NumeleTipuluiDeValoare.
constexpr TipDeValoareCerut kTipuriDeValoare[] = {
    {"text", API_PropertyStringValueType, API_PropertyDefaultMeasureType},
    {"numar", API_PropertyRealValueType, API_PropertyDefaultMeasureType},
    {"lungime", API_PropertyRealValueType, API_PropertyLengthMeasureType},
    {"arie", API_PropertyRealValueType, API_PropertyAreaMeasureType},
    {"volum", API_PropertyRealValueType, API_PropertyVolumeMeasureType},
    {"unghi", API_PropertyRealValueType, API_PropertyAngleMeasureType},
    {"intreg", API_PropertyIntegerValueType, API_PropertyDefaultMeasureType},
    {"da_nu", API_PropertyBooleanValueType, API_PropertyDefaultMeasureType},
    {"lista", API_PropertyStringValueType, API_PropertyDefaultMeasureType},
};

// What an operation on the property groups and definitions says. The definition's keys are read for `creeaza`
// alone: `tip_valoare`, the options of a list and the default in each of the forms a kind of value takes.
struct ParametriProprietati {
    // `nume` is the group's name for the actions on groups and the definition's name for the
    // others; `grup` is used only by the latter. `descriere` serves both a new group and a new
    // definition.
    std::string nume, grup, descriere;
    std::string tip_valoare;
    std::vector<std::string> valori;
    std::string implicit_text;                   // a text default, up to its first zero character
    bool are_implicit_intreg = false;            // the default as a text, every byte of it: a list's option
    std::string implicit_intreg;
    // These three stay empty unless `implicit` came in that form, so a given 0 or false can be
    // told from no default at all.
    std::optional<double> implicit_numar;
    std::optional<std::int32_t> implicit_intregul;
    std::optional<bool> implicit_da;
};

// Fills `p` from the request and returns the refusal, empty when there is none. The proposal and
// the application both read the request through it, so the two start from the same values.
std::string CitesteParametriiProprietatilor(const rapidjson::Value& op, const std::string& actiune,
                                            ParametriProprietati& p) {
    comenzi::CitireOperatie citire(op);
    citire.NumeOptional("nume", p.nume).NumeOptional("grup", p.grup).NumeOptional("descriere", p.descriere);
    // The other actions stop here, so a wrong `valori` or `tip_valoare` left in a deletion does
    // not refuse it.
    if (actiune != "creeaza") return citire.Refuz();
    citire.TextOptional("tip_valoare", p.tip_valoare);
    if (p.tip_valoare == "lista") {
        // One sentence answers for `valori` missing, in the wrong form or with too few items. At
        // least one option is required because PuneOptiunile takes the first as the default.
        constexpr std::string_view kLista = "o proprietate cu tip_valoare `lista` cere `valori`: [\"...\", ...]";
        citire.Nume("valori", p.valori,
                    {.minim = 1, .maxim = 500, .lipsa = kLista, .forma = kLista,
                     .prea_multe = "cel mult 500 de valori în `valori`", .prea_putine = kLista,
                     .element = "`valori` sunt texte"});
    }
    // The key `implicit` is read in every form it can take, since its meaning depends on the kind
    // of value. FaDefinitiaCeruta later uses only the form that fits and ignores the rest.
    p.implicit_text = citire.TextSauGol("implicit");
    citire.TextOptional("implicit", p.implicit_intreg, &p.are_implicit_intreg);
    double numar = 0.0;
    std::int32_t intreg = 0;
    bool da = false, numar_dat = false, intreg_dat = false, bool_dat = false;
    citire.NumarOptional("implicit", numar, &numar_dat).IntregOptional("implicit", intreg, &intreg_dat);
    citire.Bool("implicit", da, &bool_dat);
    // The flags, not the values, decide what was given: the locals start at 0 and false, which are
    // also valid defaults.
    if (numar_dat) p.implicit_numar = numar;
    if (intreg_dat) p.implicit_intregul = intreg;
    if (bool_dat) p.implicit_da = da;
    return citire.Refuz();
}

// The list's options, each with a key of its own, and its default: the option `implicit` names byte for byte,
// the first when `implicit` gives no text, none when it names no option.
void PuneOptiunile(const ParametriProprietati& p, API_DefinitieProprietate& d) {
    for (const std::string& valoare : p.valori) {
        API_SingleEnumerationVariant optiune;
        // The key identifies the option, and the default below refers to it rather than to the
        // shown text. Two options with the same text still have different keys.
        GuidNou(optiune.keyVariant);
        optiune.displayVariant = comenzi::UniStringDinUtf8(valoare);
        d.possibleEnumValues.push_back(std::move(optiune));
    }
    d.definition.collectionType = API_PropertySingleChoiceEnumerationCollectionType;
    const API_SingleEnumerationVariant* aleasa = nullptr;
    if (!p.are_implicit_intreg || p.implicit_intreg.empty()) {
        // The pointer is taken only after all the options are in the vector, because a later
        // push_back could move them and leave it dangling. front() relies on the reader having
        // required at least one option.
        aleasa = &d.possibleEnumValues.front();
    } else {
        // The two vectors run in step, so index i is the same option in both, and the search ends
        // at the first match. With `valori` A, B, C, an `implicit` of "B" picks the second option,
        // while "b" picks none.
        for (std::size_t i = 0; i < p.valori.size() && aleasa == nullptr; ++i)
            if (p.valori[i] == p.implicit_intreg) aleasa = &d.possibleEnumValues[i];
    }
    if (aleasa != nullptr) {
        // A list's default is the chosen option's key, so its variant has the guid type although
        // the definition's value type is string. With no option chosen, defaultValue is left
        // untouched.
        PuneImplicita(d, API_PropertyGuidValueType);
        d.defaultValue.singleVariant.guidValue = aleasa->keyVariant;
    }
}

// The definition a "creeaza" asks for, filled in `d` (a fresh one); `text` gets the pieces of its description.
std::string FaDefinitiaCeruta(const ParametriProprietati& p, API_DefinitieProprietate& d, std::string& text) {
    // This runs twice for one request: on a throwaway record when proposing, to check and describe
    // it, and on the record really sent when applying. The option keys made for the proposal are
    // never used.
    API_PropertyDefinition& r = d.definition;
    r.definitionType = API_PropertyCustomDefinitionType;
    r.collectionType = API_PropertySingleCollectionType;
    r.measureType = API_PropertyDefaultMeasureType;
    r.canValueBeEditable = true;
    CopiazaTextulProprietatii(r.name, p.nume);
    CopiazaTextulProprietatii(r.description, p.descriere);
    const TipDeValoareCerut* cerut = nullptr;
    for (const TipDeValoareCerut& t : kTipuriDeValoare)
        if (t.nume == p.tip_valoare) cerut = &t;
    // A missing `tip_valoare` ends here as well, since an empty name matches no row.
    if (cerut == nullptr) return "`tip_valoare` e text, numar, intreg, da_nu, lungime, arie, volum, unghi sau lista";
    r.valueType = cerut->tip;
    r.measureType = cerut->masura;
    // The same variant whose type PuneImplicita sets, so each branch below writes its value
    // straight into the default.
    API_Variant& implicita = d.defaultValue.singleVariant;
    if (p.tip_valoare == "lista") {
        PuneOptiunile(p, d);
        // The count comes before the kind: three options give ", valori: 3, tip lista".
        text += ", valori: " + std::to_string(d.possibleEnumValues.size());
    } else if (r.valueType == API_PropertyStringValueType) {
        PuneImplicita(d, r.valueType);
        // Without an `implicit` text the default is still set, as the empty text.
        implicita.uniStringValue = comenzi::UniStringDinUtf8(p.implicit_text);
    } else if (r.valueType == API_PropertyRealValueType) {
        PuneImplicita(d, r.valueType);
        // Without a number in `implicit` the default is marked as a real, but its value stays the
        // one of the fresh record. The whole number and yes/no branches work the same way.
        if (p.implicit_numar) implicita.doubleValue = *p.implicit_numar;
    } else if (r.valueType == API_PropertyIntegerValueType) {
        PuneImplicita(d, r.valueType);
        if (p.implicit_intregul) implicita.intValue = *p.implicit_intregul;
    } else {
        PuneImplicita(d, r.valueType);
        if (p.implicit_da) implicita.boolValue = *p.implicit_da;
    }
    text += ", tip " + p.tip_valoare;
    return "";
}

// Answers both a missing `grup` and one that is neither in the project nor made earlier in the
// request.
constexpr std::string_view kFaraGrupPropriu = "dai `grup` = un grup propriu existent (sau creat mai devreme în aceeași cerere)";

// An operation on the property groups, and on a definition the group it names, as the steps found them.
struct CerereProprietati {
    ParametriProprietati p;
    // Filled only for the actions on a definition; those on a group do their own search by `nume`.
    // While proposing, it stays a default record if the group is yet to be made by the same
    // request.
    API_PropertyGroup grup;
    bool exista = false;  // the definition `nume`, in the group
};

// Proposing changes nothing in the project, so a group made by an earlier operation of the request
// is not yet among the host's. The name is therefore checked in both places.
std::string PropuneGrupulNou(CerereProprietati& c, SchimbareSetare& schimbare) {
    const std::string& nume = c.p.nume;
    API_PropertyGroup grup;
    if (GasesteGrupulDeProprietati(nume, grup) || EsteNumeCreat(kCheieGrupuriProprietati, nume))
        return "grupul " + CiteazaText(nume) + " există deja";
    // Noted only after the check, or the name would clash with itself. The note lets a later
    // operation put definitions in this group and stops a second one from proposing it again.
    NoteazaNumeCreat(kCheieGrupuriProprietati, nume);
    schimbare.descriere = "Grup de proprietăți nou " + CiteazaText(nume);
    return "";
}

std::string PropuneStergereaGrupului(CerereProprietati& c, SchimbareSetare& schimbare) {
    const std::string& nume = c.p.nume;
    API_PropertyGroup grup;
    if (!GasesteGrupulDeProprietati(nume, grup)) return "nu există grupul " + CiteazaText(nume);
    if (!EGrupPropriu(grup)) return "grupul " + CiteazaText(nume) + " e al lui Archicad: nu se șterge";
    // Deleting a group takes its definitions with it, so their number goes into the text the user
    // sees before agreeing.
    const std::size_t definitii = DefinitiileGrupuluiDeProprietati(grup).size();
    schimbare.sterge = true;
    schimbare.descriere = "ȘTERGE grupul de proprietăți " + CiteazaText(nume) + " cu cele " +
                          std::to_string(definitii) + " definiții ale lui (și valorile lor de pe elemente)";
    return "";
}

// The group type is what makes the group the user's own, so that EGrupPropriu accepts it
// afterwards.
std::string AplicaGrupulNou(CerereProprietati& c, SchimbareSetare&) {
    API_PropertyGroup grup;
    grup.groupType = API_PropertyCustomDefinitionType;
    grup.name = comenzi::UniStringDinUtf8(c.p.nume);
    grup.description = comenzi::UniStringDinUtf8(c.p.descriere);
    return modelare::RefuzulApelului(api::CreeazaGrupulProprietatilor(&grup));
}

// The group is searched again by name, since nothing found while proposing is kept and it may have
// gone in the meantime.
std::string AplicaStergereaGrupului(CerereProprietati& c, SchimbareSetare&) {
    API_PropertyGroup grup;
    if (!GasesteGrupulDeProprietati(c.p.nume, grup)) return "grupul nu mai există";
    return modelare::RefuzulApelului(api::StergeGrupulProprietatilor(&grup.guid));
}

// The actions on a group itself.
constexpr ActiuneSectiune<CerereProprietati> kActiuniGrupuriProprietati[] = {
    {"creeaza_grup", PropuneGrupulNou, AplicaGrupulNou},
    {"sterge_grup", PropuneStergereaGrupului, AplicaStergereaGrupului},
};

// The definition is built in full here only for its refusals and its description, then dropped, so
// a wrong `tip_valoare` is told before anything is applied.
std::string PropuneDefinitiaNoua(CerereProprietati& c, SchimbareSetare& schimbare) {
    const ParametriProprietati& p = c.p;
    if (c.exista) return "proprietatea " + CiteazaText(p.nume) + " există deja în " + CiteazaText(p.grup);
    API_DefinitieProprietate noua;
    std::string text;
    if (std::string eroare = FaDefinitiaCeruta(p, noua, text); !eroare.empty()) return eroare;
    schimbare.descriere = "Proprietate nouă " + CiteazaText(p.nume) + " în " + CiteazaText(p.grup) + text +
                          ", disponibilă pe toate clasele";
    return "";
}

// Uses `exista`, which PropuneProprietati set just before; for a group made in the same request it
// is false, so there is nothing to delete.
std::string PropuneStergereaDefinitiei(CerereProprietati& c, SchimbareSetare& schimbare) {
    const ParametriProprietati& p = c.p;
    if (!c.exista) return "nu există proprietatea " + CiteazaText(p.nume) + " în " + CiteazaText(p.grup);
    schimbare.sterge = true;
    schimbare.descriere = "ȘTERGE proprietatea " + CiteazaText(p.nume) + " din " + CiteazaText(p.grup) +
                          " (și valorile ei de pe elemente)";
    return "";
}

std::string AplicaDefinitiaNoua(CerereProprietati& c, SchimbareSetare&) {
    API_DefinitieProprietate noua;
    std::string text;
    if (std::string eroare = FaDefinitiaCeruta(c.p, noua, text); !eroare.empty()) return eroare;
    // The group's guid is set only now, because a group made by the same request has none while
    // proposing.
    noua.definition.groupGuid = c.grup.guid;
    // The classification items are collected at the moment of creation, so the definition is
    // offered on those the project has then, including any added since the proposal.
    noua.availability = ClaseleTuturorSistemelor();
    return modelare::RefuzulApelului(api::CreeazaDefinitiaProprietatii(&noua));
}

// `exista` is not set on this path, so the definition is searched again; its guid is needed for
// the call anyway.
std::string AplicaStergereaDefinitiei(CerereProprietati& c, SchimbareSetare&) {
    API_DefinitieProprietate definitia;
    if (!GasesteDefinitiaProprietatii(c.grup, c.p.nume, definitia)) return "proprietatea nu mai există";
    return modelare::RefuzulApelului(api::StergeDefinitiaProprietatii(&definitia.definition.guid));
}

// The actions on a definition, in the own group `grup` names.
constexpr ActiuneSectiune<CerereProprietati> kActiuniDefinitiiProprietati[] = {
    {"creeaza", PropuneDefinitiaNoua, AplicaDefinitiaNoua},
    {"sterge", PropuneStergereaDefinitiei, AplicaStergereaDefinitiei},
};
// Lists the group actions too, as an unknown `actiune` reaches the definitions' table only after
// failing to match the groups' one.
constexpr std::string_view kAlteActiuniProprietati =
    "la proprietati, `actiune` e creeaza_grup, creeaza, sterge sau sterge_grup";

}  // namespace

void CitesteProprietati(comenzi::Raspuns& obiect) {
    const std::vector<API_PropertyGroup> grupuri = ListeazaGrupurileDeProprietati();
    obiect.Lista("grupuri", [&](comenzi::Raspuns& lista) {
        for (const API_PropertyGroup& grup : grupuri) {
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", grup.name).Bool("propriu", EGrupPropriu(grup));
                // Leaves only this group's object: a host group shows its name and `propriu`
                // false, without a `definitii` list, and the loop goes on with the next group.
                if (!EGrupPropriu(grup)) return;
                const API_ListaDefinitiiProprietati definitii = DefinitiileGrupuluiDeProprietati(grup);
                o.Lista("definitii", [&](comenzi::Raspuns& l) {
                    for (const API_DefinitieProprietate& d : definitii) {
                        l.Obiect([&](comenzi::Raspuns& od) {
                            od.Text("nume", GS::UniString(d.definition.name))
                                .Text("tip", NumeleTipuluiDeValoare(d.definition));
                            const GS::UniString descriere(d.definition.description);
                            if (!descriere.IsEmpty()) od.Text("descriere", descriere);
                            // Ends this definition's object, so the key `valori` is present only
                            // when there are options to show.
                            if (d.possibleEnumValues.empty()) return;
                            od.Lista("valori", [&](comenzi::Raspuns& v) {
                                for (const API_SingleEnumerationVariant& optiune : d.possibleEnumValues)
                                    v.Text(optiune.displayVariant);
                            });
                        });
                    }
                });
            });
        }
    });
}

// Needs schimbare.actiune already set by the caller, since it decides both which keys are read and
// which table answers. Returns a refusal, or an empty text with the change described.
std::string PropuneProprietati(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereProprietati c;
    if (std::string eroare = CitesteParametriiProprietatilor(op, schimbare.actiune, c.p); !eroare.empty())
        return eroare;
    if (c.p.nume.empty()) return "la proprietati dai `nume`";
    // The group actions are settled first because they need no `grup`; the checks below would
    // refuse them for leaving it out.
    if (const auto* grup = GasesteActiunea(kActiuniGrupuriProprietati, schimbare.actiune))
        return grup->propune(c, schimbare);
    // Any other action works on a definition: its group is checked before the action is.
    const std::string& numele_grupului = c.p.grup;
    if (numele_grupului.empty()) return std::string(kFaraGrupPropriu);
    const bool gasit = GasesteGrupulDeProprietati(numele_grupului, c.grup);
    const bool creat = EsteNumeCreat(kCheieGrupuriProprietati, numele_grupului);
    // A name noted by this request passes the ownership check, since groups made here are always
    // the user's own.
    if (gasit && !creat && !EGrupPropriu(c.grup))
        return "grupul " + CiteazaText(numele_grupului) + " e al lui Archicad: pune definiția într-un grup propriu";
    // For example, a request makes the group "Energie" and then a definition in it: `gasit` is
    // false but `creat` is true, so the second operation goes on.
    if (!gasit && !creat) return std::string(kFaraGrupPropriu);
    // A group the request makes has no definitions yet.
    API_DefinitieProprietate existenta;
    // With `creat` true the search is skipped, as c.grup may be an unfilled record with no guid to
    // ask the host about.
    c.exista = !creat && GasesteDefinitiaProprietatii(c.grup, c.p.nume, existenta);
    return PropuneActiunea(kActiuniDefinitiiProprietati, c, schimbare, kAlteActiuniProprietati);
}

// Starts from a fresh request record: it reads the JSON again and shares nothing with the proposal
// but the change itself.
std::string AplicaProprietati(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereProprietati c;
    if (std::string eroare = CitesteParametriiProprietatilor(op, schimbare.actiune, c.p); !eroare.empty())
        return eroare;
    if (const auto* grup = GasesteActiunea(kActiuniGrupuriProprietati, schimbare.actiune))
        return grup->aplica(c, schimbare);
    // Only the host is asked here, not the noted names: a group made by the same request must
    // already have been created, so the operations have to be applied in their order.
    if (!GasesteGrupulDeProprietati(c.p.grup, c.grup)) return "grupul nu există";
    return AplicaActiunea(kActiuniDefinitiiProprietati, c, schimbare, kAlteActiuniProprietati);
}

}  // namespace setari
