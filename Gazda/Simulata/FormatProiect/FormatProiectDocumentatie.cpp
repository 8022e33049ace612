// The project file's documentation: databases, the View Map, the renovation filters' names with the active
// one, the model view option combinations, the dimension styles and the graphic overrides (combinations, rules,
// rule groups).
#include "Simulata/FormatProiect/FormatProiectDocumentatie.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/PliereaLiterelor.hpp"

namespace simulata {

// Scans the list from the start and returns a pointer into documentatie.baze, or null when no
// database has the GUID. The pointer holds only until that vector changes. VerificaDocumentatia
// uses it to find a layout's master wherever it stands in the list.
const BazaDocumentatie* CautaBaza(const Documentatie& documentatie, const GS::Guid& guid) {
    for (const auto& baza : documentatie.baze)
        if (baza.guid == guid) return &baza;
    return nullptr;
}

// The same search by number, with which VerificaElementele resolves an element's database.
// VerificaDocumentatia refuses repeated numbers, so in a verified document the first match is the
// only one.
const BazaDocumentatie* CautaBazaDupaNumar(const Documentatie& documentatie, int numar) {
    for (const auto& baza : documentatie.baze)
        if (baza.numar == numar) return &baza;
    return nullptr;
}

namespace format {

namespace {

using Valoare = rapidjson::Value;

// One kind of database the file can name: the host's window type and the word that stands for it
// under "tip".
struct FelBaza {
    API_WindowTypeID tip;
    std::string_view cuvant;
};
// Used both ways: CitesteDocumentatia turns a word into a type, DocumentatiaInText a type into a
// word, so changing a word changes which files can be read. Raising the 7 to 8 without adding a
// row leaves a zeroed entry, whose empty word would match a missing "tip".
constexpr std::array<FelBaza, 7> kFeluriBaze{{
    {APIWind_SectionID, "sectiune"},
    {APIWind_ElevationID, "fatada"},
    {APIWind_InteriorElevationID, "fatada_interioara"},
    {APIWind_DetailID, "detaliu"},
    {APIWind_WorksheetID, "foaie_lucru"},
    {APIWind_LayoutID, "plansa"},
    {APIWind_MasterLayoutID, "master"},
}};

// Deepest level of a View Map item, top-level items counting as 1. It bounds the recursion of
// CitesteItemul and so, for trees read from a file, that of ScrieItemul and AdunaGuidurile.
constexpr int kAdancimeViewMap = 12;

// Carries the reason of a refusal from any reader below up to the one catch in
// CitesteDocumentatia. Being a type of its own, it leaves other exceptions, such as a failed
// allocation, to pass that catch by.
struct Refuz {
    std::string text;
};

// Does not return, so the readers below can go on to use a value they have just tested without an
// else branch.
[[noreturn]] void Refuza(std::string text) { throw Refuz{std::move(text)}; }

// Null means the member is absent. A member whose value is JSON null comes back as a pointer and
// then fails the type checks of the readers. The argument must already be known to be an object,
// since RapidJSON asserts that in FindMember.
const Valoare* MembrulDupaCheie(const Valoare& obiect, const char* cheie) {
    const auto gasit = obiect.FindMember(cheie);
    return gasit == obiect.MemberEnd() ? nullptr : &gasit->value;
}

// A missing member gives an empty text, not a refusal; callers that need the member test for
// emptiness afterwards.
std::string Text(const Valoare& obiect, const char* cheie, const std::string& loc) {
    const Valoare* v = MembrulDupaCheie(obiect, cheie);
    if (v == nullptr) return {};
    if (!v->IsString()) Refuza("`" + loc + "." + cheie + "` trebuie să fie un text");
    return {v->GetString(), v->GetStringLength()};
}

// A missing member or an empty text leaves the GUID as constructed, and callers that require one
// test IsNull. Only a text that does not parse is refused here.
GS::Guid Guid(const Valoare& obiect, const char* cheie, const std::string& loc) {
    const std::string text = Text(obiect, cheie, loc);
    GS::Guid guid;
    if (!text.empty() && !guid.DinText(text)) Refuza("`" + loc + "." + cheie + "` nu e un GUID");
    return guid;
}

double Numar(const Valoare& v, const std::string& loc, double minim, double maxim) {
    // Written as a negated "within the range" so that a NaN, which fails both comparisons, is
    // refused too. Integers pass as well as fractions: 297 and 297.0 both give 297.0. The message
    // cuts the bounds to whole numbers, so callers should pass whole ones.
    if (!v.IsNumber() || !(v.GetDouble() >= minim && v.GetDouble() <= maxim))
        Refuza("`" + loc + "` trebuie să fie un număr între " + std::to_string(static_cast<long long>(minim)) +
               " și " + std::to_string(static_cast<long long>(maxim)));
    return v.GetDouble();
}

// The default is returned without the range check, so a caller may choose one outside the range as
// a marker for a missing member.
int Intreg(const Valoare& obiect, const char* cheie, const std::string& loc, int implicit, int minim, int maxim) {
    const Valoare* v = MembrulDupaCheie(obiect, cheie);
    if (v == nullptr) return implicit;
    // IsInt must come first, because GetInt asserts on any other type. It is false for 2.0 and for
    // 3000000000, so both are refused whatever the range.
    if (!v->IsInt() || v->GetInt() < minim || v->GetInt() > maxim)
        Refuza("`" + loc + "." + cheie + "` trebuie să fie un întreg între " + std::to_string(minim) + " și " +
               std::to_string(maxim));
    return v->GetInt();
}

// Hands the same value back, so that the check can stand inside a call, as in CitesteObiectele.
const Valoare& Obiect(const Valoare& v, const std::string& loc) {
    if (!v.IsObject()) Refuza("`" + loc + "` trebuie să fie un obiect JSON");
    return v;
}

// The result is a light view on v and not a copy of its items, so the JSON value must outlive it.
const Valoare::ConstArray Lista(const Valoare& v, const std::string& loc) {
    if (!v.IsArray()) Refuza("`" + loc + "` trebuie să fie o listă");
    return v.GetArray();
}

// Keeps apart a name that is absent, which gives nullopt, and one present as an empty text, which
// gives an optional with a value. ScrieItemul preserves the difference.
std::optional<std::string> NumeSalvat(const Valoare& obiect, const char* cheie, const std::string& loc) {
    if (MembrulDupaCheie(obiect, cheie) == nullptr) return std::nullopt;
    return Text(obiect, cheie, loc);
}

// Reads one item and then, through "copii", its whole subtree. The place grows with each level, as
// in "documentatie.view_map[0].copii[2]", so a refusal deep in the tree names the exact member.
ItemViewMap CitesteItemul(const Valoare& v, const std::string& loc, int adancime) {
    // Tested before anything of the item is read: levels 1 to 12 pass, and a child at level 13 is
    // refused without going further down.
    if (adancime > kAdancimeViewMap) Refuza("`" + loc + "` e prea adânc în View Map");
    Obiect(v, loc);
    ItemViewMap item;
    item.tip = Intreg(v, "tip", loc, 24, 1, 99);
    item.guid = Guid(v, "guid", loc);
    if (item.guid.IsNull()) Refuza("`" + loc + ".guid` lipsește");
    item.nume = GS::UniString::DinUtf8(Text(v, "nume", loc));
    item.id = Text(v, "id", loc);
    // The range given to Intreg is that of a 16-bit short, so the cast loses nothing.
    item.etaj = static_cast<short>(Intreg(v, "etaj", loc, 0, -32768, 32767));
    item.baza = Guid(v, "baza", loc);
    // Without this member item.setari keeps its default value, the one ScrieItemul compares with
    // when it leaves the member out.
    if (const Valoare* setari = MembrulDupaCheie(v, "setari")) {
        const std::string ls = loc + ".setari";
        Obiect(*setari, ls);
        item.setari.scara = Intreg(*setari, "scara", ls, 0, 0, 100000);
        item.setari.straturi = NumeSalvat(*setari, "straturi", ls);
        item.setari.creioane = NumeSalvat(*setari, "creioane", ls);
        item.setari.optiuni = NumeSalvat(*setari, "optiuni", ls);
        item.setari.cote = NumeSalvat(*setari, "cote", ls);
        item.setari.filtru = Guid(*setari, "filtru", ls);
        item.setari.suprascrieri = GS::UniString::DinUtf8(Text(*setari, "suprascrieri", ls));
    }
    if (const Valoare* copii = MembrulDupaCheie(v, "copii")) {
        std::size_t i = 0;
        // The level passed down is one more than the parent's; the depth limit rests on this
        // increment.
        for (const Valoare& copil : Lista(*copii, loc + ".copii"))
            item.copii.push_back(CitesteItemul(copil, loc + ".copii[" + std::to_string(i++) + "]", adancime + 1));
    }
    return item;
}

// The counterpart of CitesteItemul. "tip", "guid" and "nume" are written for each item, the other
// members only when they hold something: an item with etaj 0 gets no "etaj" key and reads back as
// 0.
void ScrieItemul(rapidjson::Writer<rapidjson::StringBuffer>& w, const ItemViewMap& item) {
    w.StartObject();
    w.Key("tip");
    w.Int(item.tip);
    w.Key("guid");
    w.String(item.guid.InText());
    w.Key("nume");
    w.String(item.nume.InUtf8());
    if (!item.id.empty()) {
        w.Key("id");
        // RapidJSON offers the String overload for std::string only when RAPIDJSON_HAS_STDSTRING
        // is defined, so the build has to set it.
        w.String(item.id);
    }
    if (item.etaj != 0) {
        w.Key("etaj");
        w.Int(item.etaj);
    }
    if (!item.baza.IsNull()) {
        w.Key("baza");
        w.String(item.baza.InText());
    }
    if (item.setari != SetariVederiiSalvate{}) {
        w.Key("setari");
        w.StartObject();
        if (item.setari.scara != 0) {
            w.Key("scara");
            w.Int(item.setari.scara);
        }
        // Pairs each key with a pointer to its optional, so one loop serves the four names. A name
        // saved as an empty text has a value and is still written, as NumeSalvat expects.
        const std::pair<const char*, const std::optional<std::string>*> nume[] = {
            {"straturi", &item.setari.straturi},
            {"creioane", &item.setari.creioane},
            {"optiuni", &item.setari.optiuni},
            {"cote", &item.setari.cote}};
        for (const auto& [cheie, valoare] : nume) {
            if (!valoare->has_value()) continue;
            w.Key(cheie);
            w.String(**valoare);
        }
        if (!item.setari.filtru.IsNull()) {
            w.Key("filtru");
            w.String(item.setari.filtru.InText());
        }
        if (!item.setari.suprascrieri.IsEmpty()) {
            w.Key("suprascrieri");
            w.String(item.setari.suprascrieri.InUtf8());
        }
        w.EndObject();
    }
    if (!item.copii.empty()) {
        w.Key("copii");
        w.StartArray();
        for (const auto& copil : item.copii) ScrieItemul(w, copil);
        w.EndArray();
    }
    w.EndObject();
}

// Walks the tree and puts each GUID into the one set it shares with the caller.
// VerificaDocumentatia passes that set with the databases' GUIDs already in it, so an item may not
// reuse a database's GUID either. After a repeat the walk goes on, but eroare keeps the first
// message.
void AdunaGuidurile(const std::vector<ItemViewMap>& items, std::set<GS::Guid>& guiduri, std::string& eroare) {
    for (const auto& item : items) {
        if (!guiduri.insert(item.guid).second && eroare.empty())
            eroare = "GUID-ul " + item.guid.InText() + " apare de două ori în documentație";
        AdunaGuidurile(item.copii, guiduri, eroare);
    }
}


// A list member of the documentation whose items are objects, each read by `citeste` with its place.
template <typename Citeste>
void CitesteObiectele(const Valoare& valoare, const char* cheie, Citeste&& citeste) {
    // A missing member counts as an empty list: citeste is not called and nothing is refused.
    const Valoare* membru = MembrulDupaCheie(valoare, cheie);
    if (membru == nullptr) return;
    std::size_t i = 0;
    for (const Valoare& v : Lista(*membru, std::string("documentatie.") + cheie)) {
        const std::string loc = std::string("documentatie.") + cheie + "[" + std::to_string(i++) + "]";
        // Each item is handled to the end before the next one is read, which lets the duplicate
        // checks in citeste see the items before it.
        citeste(Obiect(v, loc), loc);
    }
}

// Serves any list whose items have a guid member. The template parameter hides the function Lista
// inside this body and in the two helpers below.
template <typename Lista>
bool AreGuidul(const Lista& lista, const GS::Guid& guid) {
    return std::any_of(lista.begin(), lista.end(), [&](const auto& x) { return x.guid == guid; });
}

// A GUID that must be there and new in its list.
template <typename Lista>
GS::Guid GuidNouInLista(const Valoare& v, const std::string& loc, const Lista& lista) {
    // The list holds just the items read so far, since callers append after this returns; of two
    // equal GUIDs it is the second that is refused. Each list is checked by itself, so a rule is
    // not compared with the groups.
    const GS::Guid guid = Guid(v, "guid", loc);
    if (guid.IsNull()) Refuza("`" + loc + ".guid` lipsește");
    if (AreGuidul(lista, guid)) Refuza("`" + loc + ".guid` apare de două ori");
    return guid;
}

// A name the host keeps unique ignoring case within its list.
template <typename Lista>
GS::UniString NumeUnicInLista(const Valoare& v, const std::string& loc, const Lista& lista) {
    // As with the GUIDs, the name is compared with the items already appended, so the later of two
    // clashing names is reported.
    GS::UniString nume = GS::UniString::DinUtf8(Text(v, "nume", loc));
    if (nume.IsEmpty()) Refuza("`" + loc + ".nume` lipsește");
    for (const auto& x : lista)
        if (AcelasiNumeFaraMajuscule(x.nume.Unitati(), nume.Unitati()))
            Refuza("`" + loc + ".nume` e numele altuia, fără majuscule");
    return nume;
}

// The graphic overrides: the rule groups, the rules (each in a group of the file, or in none) and the
// combinations (each naming rules of the file), in whatever order the members come.
void CitesteSuprascrierile(const Valoare& valoare, Documentatie& citita) {
    // The three calls must stay in this order, because a reference is looked up in a list that has
    // to be complete by then: rules need the groups, combinations need the rules. Members are
    // found by key, so their order in the file plays no part.
    CitesteObiectele(valoare, "grupuri_reguli", [&](const Valoare& v, const std::string& loc) {
        GrupReguli grup;
        grup.guid = GuidNouInLista(v, loc, citita.grupuri_reguli);
        grup.nume = NumeUnicInLista(v, loc, citita.grupuri_reguli);
        citita.grupuri_reguli.push_back(std::move(grup));
    });
    CitesteObiectele(valoare, "reguli_suprascriere", [&](const Valoare& v, const std::string& loc) {
        RegulaSuprascriere regula;
        regula.guid = GuidNouInLista(v, loc, citita.reguli_suprascriere);
        regula.nume = NumeUnicInLista(v, loc, citita.reguli_suprascriere);
        regula.grup = Guid(v, "grup", loc);
        // A null GUID stands for a rule in no group, so a missing "grup" passes and only a group
        // that is named has to exist.
        if (!regula.grup.IsNull() && !AreGuidul(citita.grupuri_reguli, regula.grup))
            Refuza("`" + loc + ".grup` nu e un grup din `documentatie.grupuri_reguli`");
        regula.stil = GS::UniString::DinUtf8(Text(v, "stil", loc));
        regula.criteriu = GS::UniString::DinUtf8(Text(v, "criteriu", loc));
        citita.reguli_suprascriere.push_back(std::move(regula));
    });
    CitesteObiectele(valoare, "suprascrieri", [&](const Valoare& v, const std::string& loc) {
        CombinatieSuprascrieri combinatie;
        combinatie.guid = GuidNouInLista(v, loc, citita.suprascrieri);
        combinatie.nume = NumeUnicInLista(v, loc, citita.suprascrieri);
        // A combination may lack the member and then has no rules. When present, the rules keep
        // the order of the file.
        if (const Valoare* reguli = MembrulDupaCheie(v, "reguli")) {
            std::size_t k = 0;
            for (const Valoare& r : Lista(*reguli, loc + ".reguli")) {
                const std::string lr = loc + ".reguli[" + std::to_string(k++) + "]";
                GS::Guid guid;
                // These GUIDs are bare texts in a list and not members of an object, so the Guid
                // reader above cannot be used. IsString must come before GetString, which asserts
                // on other types.
                if (!r.IsString() || !guid.DinText({r.GetString(), r.GetStringLength()}))
                    Refuza("`" + lr + "` nu e un GUID");
                if (!AreGuidul(citita.reguli_suprascriere, guid))
                    Refuza("`" + lr + "` nu e o regulă din `documentatie.reguli_suprascriere`");
                combinatie.reguli.push_back(guid);
            }
        }
        citita.suprascrieri.push_back(std::move(combinatie));
    });
}

}  // namespace

// Reads into a local Documentatie and hands it over only when the whole value has been accepted,
// so a refusal leaves the caller's object as it was. Links between items, such as a layout's
// master, are left to VerificaDocumentatia.
std::string CitesteDocumentatia(const Valoare& valoare, Documentatie& documentatie) {
    Documentatie citita;
    try {
        Obiect(valoare, "documentatie");
        if (const Valoare* baze = MembrulDupaCheie(valoare, "baze")) {
            std::size_t i = 0;
            for (const Valoare& v : Lista(*baze, "documentatie.baze")) {
                const std::string loc = "documentatie.baze[" + std::to_string(i++) + "]";
                Obiect(v, loc);
                BazaDocumentatie baza;
                const std::string fel = Text(v, "tip", loc);
                // A missing "tip" arrives here as an empty text, matches no word of the table and
                // is refused with the same message as an unknown word.
                const auto gasit = std::find_if(kFeluriBaze.begin(), kFeluriBaze.end(),
                                                [&](const FelBaza& f) { return f.cuvant == fel; });
                if (gasit == kFeluriBaze.end()) Refuza("`" + loc + ".tip` nu e un fel de bază de date cunoscut");
                baza.tip = gasit->tip;
                baza.guid = Guid(v, "guid", loc);
                if (baza.guid.IsNull()) Refuza("`" + loc + ".guid` lipsește");
                baza.numar = Intreg(v, "numar", loc, 0, 2, 1000000);
                // 0 is the default passed above and lies outside the accepted 2 to 1000000, so
                // here it can only mean that the member is missing.
                if (baza.numar == 0) Refuza("`" + loc + ".numar` lipsește");
                baza.nume = GS::UniString::DinUtf8(Text(v, "nume", loc));
                baza.ref = GS::UniString::DinUtf8(Text(v, "ref", loc));
                baza.titlu = GS::UniString::DinUtf8(Text(v, "titlu", loc));
                baza.master = Guid(v, "master", loc);
                if (const Valoare* hartie = MembrulDupaCheie(v, "hartie_mm")) {
                    const auto lista = Lista(*hartie, loc + ".hartie_mm");
                    // The size has to be tested before indexing, because RapidJSON asserts on an
                    // index past the end. The least width accepted is 1, which lets
                    // DocumentatiaInText take a width of 0 as no paper size.
                    if (lista.Size() != 2) Refuza("`" + loc + ".hartie_mm` are două numere: lățimea și înălțimea");
                    baza.latime_mm = Numar(lista[0], loc + ".hartie_mm[0]", 1, 10000);
                    baza.inaltime_mm = Numar(lista[1], loc + ".hartie_mm[1]", 1, 10000);
                }
                if (const Valoare* margini = MembrulDupaCheie(v, "margini_mm")) {
                    const auto lista = Lista(*margini, loc + ".margini_mm");
                    if (lista.Size() != 4)
                        Refuza("`" + loc + ".margini_mm` are patru numere: stânga, sus, dreapta, jos");
                    for (rapidjson::SizeType k = 0; k < 4; ++k)
                        baza.margini_mm[k] = Numar(lista[k], loc + ".margini_mm[" + std::to_string(k) + "]", 0, 10000);
                }
                if (const Valoare* propriu = MembrulDupaCheie(v, "numar_propriu")) {
                    if (!propriu->IsBool()) Refuza("`" + loc + ".numar_propriu` e true sau false");
                    baza.numar_propriu = propriu->GetBool();
                }
                // The scale is left without a value when the member is missing, so a scale written
                // as 0 stays distinct from none and is saved again.
                if (const Valoare* scara = MembrulDupaCheie(v, "scara"))
                    baza.scara = Numar(*scara, loc + ".scara", 0, 100000);
                citita.baze.push_back(std::move(baza));
            }
        }
        if (const Valoare* harta = MembrulDupaCheie(valoare, "view_map")) {
            std::size_t i = 0;
            for (const Valoare& v : Lista(*harta, "documentatie.view_map"))
                citita.view_map.push_back(CitesteItemul(v, "documentatie.view_map[" + std::to_string(i++) + "]", 1));
        }
        if (const Valoare* filtre = MembrulDupaCheie(valoare, "filtre_renovare")) {
            std::size_t i = 0;
            for (const Valoare& v : Lista(*filtre, "documentatie.filtre_renovare")) {
                const std::string loc = "documentatie.filtre_renovare[" + std::to_string(i++) + "]";
                Obiect(v, loc);
                citita.filtre_renovare.emplace_back(Guid(v, "guid", loc), GS::UniString::DinUtf8(Text(v, "nume", loc)));
            }
        }
        citita.filtru_activ = Guid(valoare, "filtru_activ", "documentatie");
        // Reads a list of plain texts, which CitesteObiectele cannot do because it wants objects.
        // The counter goes up only after an item is accepted, so a refusal names the right
        // position.
        auto nume = [&](const char* cheie, std::vector<GS::UniString>& lista) {
            const Valoare* membru = MembrulDupaCheie(valoare, cheie);
            if (membru == nullptr) return;
            std::size_t i = 0;
            for (const Valoare& v : Lista(*membru, std::string("documentatie.") + cheie)) {
                if (!v.IsString())
                    Refuza("`documentatie." + std::string(cheie) + "[" + std::to_string(i) + "]` trebuie să fie un text");
                lista.push_back(GS::UniString::DinUtf8({v.GetString(), v.GetStringLength()}));
                ++i;
            }
        };
        nume("combinatii_vedere", citita.combinatii_vedere);
        // Has to follow the reading of combinatii_vedere, whose size is the upper bound: with 3
        // names the values 0 to 3 pass, and with no names only 0, which is also the value when the
        // member is missing.
        citita.combinatie_activa = static_cast<short>(
            Intreg(valoare, "combinatie_activa", "documentatie", 0, 0, static_cast<int>(citita.combinatii_vedere.size())));
        if (const Valoare* ascunse = MembrulDupaCheie(valoare, "stampile_ascunse")) {
            if (!ascunse->IsBool()) Refuza("`documentatie.stampile_ascunse` e true sau false");
            citita.stampile_ascunse = ascunse->GetBool();
        }
        nume("stiluri_cote", citita.stiluri_cote);
        CitesteSuprascrierile(valoare, citita);
    } catch (const Refuz& refuz) {
        return refuz.text;
    }
    // Reached only when no reader has refused; this is the one place where the caller's object
    // changes.
    documentatie = std::move(citita);
    return {};
}

// Lays out the object by hand, around compact pieces of JSON made by RapidJSON. The opening brace
// has no indent and the closing one no line break after it, so the text can be set right behind a
// key.
std::string DocumentatiaInText(const Documentatie& documentatie, const std::string& indent) {
    std::string text = "{\n";
    // Writes one list member with each row on its own line and a comma after each row but the
    // last. With no rows it stays on one line, as "baze": []. The flag ultimul leaves out the
    // comma after the member, since JSON allows none before a closing brace.
    auto membru = [&](const char* cheie, const std::vector<std::string>& randuri, bool ultimul) {
        text += indent + "  \"" + cheie + "\": [";
        for (std::size_t i = 0; i < randuri.size(); ++i)
            text += "\n" + indent + "    " + randuri[i] + (i + 1 < randuri.size() ? "," : "");
        text += (randuri.empty() ? "]" : "\n" + indent + "  ]") + std::string(ultimul ? "\n" : ",\n");
    };
    std::vector<std::string> baze, harta, filtre;
    for (const auto& baza : documentatie.baze) {
        // A RapidJSON Writer produces one root value, so each row gets its own buffer and writer.
        rapidjson::StringBuffer tampon;
        rapidjson::Writer<rapidjson::StringBuffer> w(tampon);
        w.StartObject();
        w.Key("tip");
        // A key must be followed by a value, so this relies on baza.tip being one of the types in
        // the table; CitesteDocumentatia sets no others.
        for (const auto& fel : kFeluriBaze)
            if (fel.tip == baza.tip) w.String(fel.cuvant.data(), static_cast<rapidjson::SizeType>(fel.cuvant.size()));
        w.Key("guid");
        w.String(baza.guid.InText());
        w.Key("numar");
        w.Int(baza.numar);
        w.Key("nume");
        w.String(baza.nume.InUtf8());
        w.Key("ref");
        w.String(baza.ref.InUtf8());
        w.Key("titlu");
        w.String(baza.titlu.InUtf8());
        if (!baza.master.IsNull()) {
            w.Key("master");
            w.String(baza.master.InText());
        }
        if (baza.latime_mm > 0.0) {
            w.Key("hartie_mm");
            w.StartArray();
            w.Double(baza.latime_mm);
            w.Double(baza.inaltime_mm);
            w.EndArray();
        }
        if (baza.margini_mm != std::array<double, 4>{}) {
            w.Key("margini_mm");
            w.StartArray();
            for (const double margine : baza.margini_mm) w.Double(margine);
            w.EndArray();
        }
        if (baza.numar_propriu) {
            w.Key("numar_propriu");
            w.Bool(true);
        }
        // Tests whether there is a scale and not whether it differs from zero, so a scale of 0 is
        // written.
        if (baza.scara) {
            w.Key("scara");
            w.Double(*baza.scara);
        }
        w.EndObject();
        baze.emplace_back(tampon.GetString(), tampon.GetSize());
    }
    for (const auto& item : documentatie.view_map) {
        rapidjson::StringBuffer tampon;
        rapidjson::Writer<rapidjson::StringBuffer> w(tampon);
        ScrieItemul(w, item);
        harta.emplace_back(tampon.GetString(), tampon.GetSize());
    }
    for (const auto& [guid, nume] : documentatie.filtre_renovare) {
        rapidjson::StringBuffer tampon;
        rapidjson::Writer<rapidjson::StringBuffer> w(tampon);
        w.StartObject();
        w.Key("guid");
        w.String(guid.InText());
        w.Key("nume");
        w.String(nume.InUtf8());
        w.EndObject();
        filtre.emplace_back(tampon.GetString(), tampon.GetSize());
    }
    // The members a project may lack are written only when they hold something, so a file without them is
    // saved back as it was.
    std::vector<std::pair<const char*, std::string>> altele;
    // Turns whatever the callback writes into a piece of JSON text. The root may be a bare string,
    // as for filtru_activ, and RapidJSON takes care of quoting and escaping.
    auto json = [](auto&& scrie) {
        rapidjson::StringBuffer tampon;
        rapidjson::Writer<rapidjson::StringBuffer> w(tampon);
        scrie(w);
        return std::string(tampon.GetString(), tampon.GetSize());
    };
    // Adds nothing for an empty list, which matches the reader, where a missing member gives an
    // empty list. The key is kept as a pointer until the end, so it should be a literal.
    auto nume = [&](const char* cheie, const std::vector<GS::UniString>& lista) {
        if (lista.empty()) return;
        altele.emplace_back(cheie, json([&](auto& w) {
            w.StartArray();
            for (const auto& n : lista) w.String(n.InUtf8());
            w.EndArray();
        }));
    };
    if (!documentatie.filtru_activ.IsNull())
        altele.emplace_back("filtru_activ", json([&](auto& w) { w.String(documentatie.filtru_activ.InText()); }));
    nume("combinatii_vedere", documentatie.combinatii_vedere);
    // The plain number, like the word true below, is already valid JSON and goes in without the
    // json helper.
    if (documentatie.combinatie_activa != 0)
        altele.emplace_back("combinatie_activa", std::to_string(documentatie.combinatie_activa));
    if (documentatie.stampile_ascunse) altele.emplace_back("stampile_ascunse", "true");
    nume("stiluri_cote", documentatie.stiluri_cote);
    // The graphic overrides close the object, each list only when it holds something; a combination names its
    // rules only when it has some.
    std::vector<std::pair<const char*, std::vector<std::string>>> la_sfarsit;
    // Writes the part common to the three kinds, "guid" and "nume", then lets scrie add the item's
    // own members while the object is still open. scrie may add none, as for the groups.
    auto obiecte = [&](const char* cheie, const auto& lista, auto&& scrie) {
        if (lista.empty()) return;
        std::vector<std::string> randuri;
        for (const auto& x : lista) randuri.push_back(json([&](auto& w) {
            w.StartObject();
            w.Key("guid");
            w.String(x.guid.InText());
            w.Key("nume");
            w.String(x.nume.InUtf8());
            scrie(w, x);
            w.EndObject();
        }));
        la_sfarsit.emplace_back(cheie, std::move(randuri));
    };
    // Combinations go out before the rules and groups they refer to. The reader finds members by
    // key and resolves them in its own order, so the two orders need not agree.
    obiecte("suprascrieri", documentatie.suprascrieri, [](auto& w, const CombinatieSuprascrieri& c) {
        if (c.reguli.empty()) return;
        w.Key("reguli");
        w.StartArray();
        for (const GS::Guid& regula : c.reguli) w.String(regula.InText());
        w.EndArray();
    });
    obiecte("reguli_suprascriere", documentatie.reguli_suprascriere, [](auto& w, const RegulaSuprascriere& r) {
        if (!r.grup.IsNull()) {
            w.Key("grup");
            w.String(r.grup.InText());
        }
        w.Key("stil");
        w.String(r.stil.InUtf8());
        w.Key("criteriu");
        w.String(r.criteriu.InUtf8());
    });
    obiecte("grupuri_reguli", documentatie.grupuri_reguli, [](auto&, const GrupReguli&) {});
    membru("baze", baze, false);
    membru("view_map", harta, false);
    // The last of the three members that are written in any case, so it takes a comma exactly when
    // something follows from either of the other two lists.
    membru("filtre_renovare", filtre, altele.empty() && la_sfarsit.empty());
    // With two entries here and one list in la_sfarsit, both entries end in a comma and the list
    // closes without one; with la_sfarsit empty, the second entry ends bare.
    for (std::size_t i = 0; i < altele.size(); ++i)
        text += indent + "  \"" + altele[i].first + "\": " + altele[i].second +
                (i + 1 < altele.size() || !la_sfarsit.empty() ? ",\n" : "\n");
    for (std::size_t i = 0; i < la_sfarsit.size(); ++i)
        membru(la_sfarsit[i].first, la_sfarsit[i].second, i + 1 == la_sfarsit.size());
    return text + indent + "}";
}

// Checks the rules that need the whole documentation at hand. It returns at the first fault among
// the databases and goes on to the View Map only when they all pass.
std::string VerificaDocumentatia(const Documentatie& documentatie) {
    std::set<GS::Guid> guiduri;
    std::set<int> numere;
    std::string eroare;
    for (const auto& baza : documentatie.baze) {
        if (!guiduri.insert(baza.guid).second) return "GUID-ul " + baza.guid.InText() + " apare de două ori în documentație";
        // Numbers below 2 are not open to these databases, and a number may be taken once: 2 and 3
        // pass, a second 2 is refused. Elements point to their database by this number, so a
        // repeat would make them ambiguous.
        if (baza.numar < 2 || !numere.insert(baza.numar).second)
            return "baza de date " + baza.guid.InText() + " are numărul " + std::to_string(baza.numar) +
                   ", luat sau al planului";
        // A layout may do without a master. If it names one, the search covers the whole list, so
        // the master may come after the layout; a GUID that belongs to another kind of database,
        // such as a section, is refused like a missing one.
        if (baza.tip == APIWind_LayoutID && !baza.master.IsNull()) {
            const BazaDocumentatie* master = CautaBaza(documentatie, baza.master);
            if (master == nullptr || master->tip != APIWind_MasterLayoutID)
                return "planșa " + baza.guid.InText() + " are masterul " + baza.master.InText() + ", care nu există";
        }
    }
    // The set already holds the databases' GUIDs, which makes the check span both lists.
    AdunaGuidurile(documentatie.view_map, guiduri, eroare);
    return eroare;
}

}  // namespace format
}  // namespace simulata
