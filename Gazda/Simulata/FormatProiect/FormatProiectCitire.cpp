/*
 * Turns the JSON text of a project, of a library file or of one `campuri` object into the model's
 * types, or refuses it with a Romanian sentence. The text is parsed into a rapidjson document,
 * then each object is wrapped in an Obiect: its members are asked for by key, and a closing call
 * refuses what was not asked for. A broken rule throws Refuz from any depth, and the four entry
 * points at the end turn it into false and `eroare`. A project or a library is built in a local
 * value and checked as a whole before the caller's own is replaced. Values and names are held as
 * references and views into the document, so it must outlive the reading.
 */
#include <algorithm>
#include <cmath>
#include <array>
#include <limits>
#include <unordered_set>
#include <utility>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Base64.hpp"
#include "Simulata/FormatProiect/FormatProiectDocumentatie.hpp"
#include "Simulata/FormatProiect/FormatProiectChei.hpp"
#include "Simulata/Atribute/Tipuri/CampuriJson.hpp"
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

namespace {

using namespace format;
using Valoare = rapidjson::Value;

// Thrown while reading, caught once at the top: the first thing that is wrong ends the reading.
struct Refuz {
    // The sentence for the user, without the prefix: the entry points for whole files put their
    // own words before it.
    std::string text;
};

// Being [[noreturn]], it lets a caller go on after the check as if the value were good:
// Obligatoriu dereferences its pointer right after the test for null.
[[noreturn]] void Refuza(std::string text) { throw Refuz{std::move(text)}; }

// Takes the length from the value, not from a terminating zero, so a text with a zero character
// inside is kept whole. The view points into the document and copies nothing.
std::string_view TextulValorii(const Valoare& text) { return {text.GetString(), text.GetStringLength()}; }

// Takes long long so that counts, indices and range limits of every width used here go through one
// function into the messages.
std::string Numarul(long long n) { return std::to_string(n); }

// One JSON object of the file, read member by member. Members that nobody asked for, or that come twice, are
// refused at the end, so that a misspelt key is not silently dropped.
class Obiect {
public:
    // Keeps a reference to `valoare`, not a copy. `loc` is the path shown in messages, such as
    // `etaje[2]`; the root object has the empty path.
    Obiect(const Valoare& valoare, std::string loc) : valoare_(valoare), loc_(std::move(loc)) {
        if (!valoare.IsObject()) Refuza("`" + loc_ + "` trebuie să fie un obiect");
    }

    // The full path of a member, for messages: `index` under `etaje[2]` gives `etaje[2].index`,
    // while under the root, whose path is empty, it gives just `index` with no dot before it.
    std::string Loc(std::string_view cheie) const {
        return loc_.empty() ? std::string(cheie) : loc_ + "." + std::string(cheie);
    }

    // Every read of a member goes through here, because the key has to be noted for Termina. The
    // key is noted even when the member is missing, and null is returned then; the caller decides
    // whether that is a default or a refusal.
    const Valoare* Membru(std::string_view cheie) {
        cerute_.push_back(cheie);
        // StringRef makes a key that points at the caller's characters, so the lookup allocates
        // nothing. Of two members with the same name FindMember gives the first; the second is
        // left for Termina to refuse.
        const auto gasit = valoare_.FindMember(Valoare(rapidjson::StringRef(cheie.data(), cheie.size())));
        if (gasit == valoare_.MemberEnd()) return nullptr;
        ++gasite_;
        return &gasit->value;
    }

    // Asks that the member be present, nothing more: a JSON null passes here and is refused by the
    // type check of whoever reads the value.
    const Valoare& Obligatoriu(std::string_view cheie) {
        const Valoare* valoare = Membru(cheie);
        if (valoare == nullptr) Refuza("lipsește `" + Loc(cheie) + "`");
        return *valoare;
    }

    // `implicit` is returned as it is, without the checks a written number goes through. Callers
    // mostly pass the field's present value, so a missing member leaves the field unchanged.
    double Numar(std::string_view cheie, double implicit) {
        const Valoare* valoare = Membru(cheie);
        if (valoare == nullptr) return implicit;
        return NumarDin(*valoare, Loc(cheie));
    }

    // The range holds for a written value, not for `implicit`. A caller can thus use a default
    // outside the range to mark a missing member, as the story's `id` does with 0 under a minimum
    // of 1.
    long long Intreg(std::string_view cheie, long long implicit, long long minim, long long maxim) {
        const Valoare* valoare = Membru(cheie);
        return valoare == nullptr ? implicit : IntregDin(*valoare, Loc(cheie), minim, maxim);
    }

    long long IntregObligatoriu(std::string_view cheie, long long minim, long long maxim) {
        return IntregDin(Obligatoriu(cheie), Loc(cheie), minim, maxim);
    }

    // Takes true and false alone; 0 and 1 are numbers in JSON and are refused.
    bool Bool(std::string_view cheie, bool implicit) {
        const Valoare* valoare = Membru(cheie);
        if (valoare == nullptr) return implicit;
        if (!valoare->IsBool()) Refuza("`" + Loc(cheie) + "` trebuie să fie true sau false");
        return valoare->GetBool();
    }

    // A missing member and an empty text give the same result, "". A caller for whom the text is
    // required tests it for emptiness afterwards.
    std::string TextUtf8(std::string_view cheie) {
        const Valoare* valoare = Membru(cheie);
        if (valoare == nullptr) return {};
        if (!valoare->IsString()) Refuza("`" + Loc(cheie) + "` trebuie să fie un text");
        return std::string(TextulValorii(*valoare));
    }

    GS::UniString Text(std::string_view cheie) { return GS::UniString::DinUtf8(TextUtf8(cheie)); }

    // A missing member gives the null GUID without a refusal, and a caller that needs an identity
    // checks IsNull itself. A member that is present must be a text that parses as a GUID.
    GS::Guid Guid(std::string_view cheie) {
        GS::Guid guid;
        const Valoare* valoare = Membru(cheie);
        if (valoare != nullptr && !(valoare->IsString() && guid.DinText(TextulValorii(*valoare))))
            Refuza("`" + Loc(cheie) + "` trebuie să fie un GUID (XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX)");
        return guid;
    }

    // The list is taken whole or not at all: a missing member keeps all N defaults, and a shorter
    // list is refused instead of being filled up from them.
    template <std::size_t N>
    std::array<double, N> Numere(std::string_view cheie, std::array<double, N> implicit) {
        const Valoare* valoare = Membru(cheie);
        return valoare == nullptr ? implicit : NumereDin<N>(*valoare, Loc(cheie));
    }

    // A word of `tabel`; `implicit` when the member is missing.
    template <typename T, std::size_t N>
    T Cuvant(std::string_view cheie, const format::Cuvant<T> (&tabel)[N], T implicit) {
        const Valoare* valoare = Membru(cheie);
        return valoare == nullptr ? implicit : CuvantDin(*valoare, Loc(cheie), tabel);
    }

    // For a choice that has no sensible default, such as an element's type, on which the reading
    // of its other fields depends.
    template <typename T, std::size_t N>
    T CuvantObligatoriu(std::string_view cheie, const format::Cuvant<T> (&tabel)[N]) {
        return CuvantDin(Obligatoriu(cheie), Loc(cheie), tabel);
    }

    // Must be called once the last member has been read. The destructor does not do it, so an
    // object left without this call would let misspelt keys pass in silence.
    void Termina() const {
        // A difference between the finds and the members sends the check through the members one
        // by one, to name the culprit. With two members both called `nume`, the lookup finds one
        // of two, and the walk refuses the second as a repeat.
        if (gasite_ == valoare_.MemberCount()) return;
        std::unordered_set<std::string_view> vazute;
        for (auto membru = valoare_.MemberBegin(); membru != valoare_.MemberEnd(); ++membru) {
            // The unknown member is looked for before the repeated one, so a key that is both is
            // reported as unknown on its first appearance.
            const std::string_view nume = TextulValorii(membru->name);
            if (std::find(cerute_.begin(), cerute_.end(), nume) == cerute_.end())
                Refuza("`" + (loc_.empty() ? std::string("proiect") : loc_) + "` are membrul necunoscut `" +
                       std::string(nume) + "`");
            if (!vazute.insert(nume).second) Refuza("`" + Loc(nume) + "` apare de două ori");
        }
    }

    // Whole numbers are taken too and converted, so 3 and 3.0 both read as 3.0.
    static double NumarDin(const Valoare& valoare, const std::string& loc) {
        // A number beyond the range of a double reads as an infinity, which the file could not hold again.
        if (!valoare.IsNumber() || !std::isfinite(valoare.GetDouble()))
            Refuza("`" + loc + "` trebuie să fie un număr");
        return valoare.GetDouble();
    }

    // IsInt64 goes by how the number was written: 3 passes, while 3.0 is held as a double and is
    // refused even though its value is whole. The limits are inclusive, and callers choose them to
    // fit the type they cast the result to.
    static long long IntregDin(const Valoare& valoare, const std::string& loc, long long minim, long long maxim) {
        if (!valoare.IsInt64() || valoare.GetInt64() < minim || valoare.GetInt64() > maxim)
            Refuza("`" + loc + "` trebuie să fie un număr întreg de la " + Numarul(minim) + " la " + Numarul(maxim));
        return valoare.GetInt64();
    }

    // A word must match the table exactly, case included. The refusal lists the words the table
    // holds, for renovation "existent, nou, demolat", so a new row shows up in the message by
    // itself.
    template <typename T, std::size_t N>
    static T CuvantDin(const Valoare& valoare, const std::string& loc, const format::Cuvant<T> (&tabel)[N]) {
        T rezultat{};
        if (!valoare.IsString() || !ValoareaPentru(tabel, TextulValorii(valoare), rezultat)) {
            std::string cunoscute;
            for (const auto& rand : tabel) cunoscute += (cunoscute.empty() ? "" : ", ") + std::string(rand.text);
            Refuza("`" + loc + "` e unul din: " + cunoscute);
        }
        return rezultat;
    }

    // The length must be exactly N, and each number passes the checks of NumarDin. A bad entry is
    // reported under the path of the list, not with its position.
    template <std::size_t N>
    static std::array<double, N> NumereDin(const Valoare& valoare, const std::string& loc) {
        if (!valoare.IsArray() || valoare.Size() != N)
            Refuza("`" + loc + "` trebuie să fie o listă de " + Numarul(N) + " numere");
        std::array<double, N> numere{};
        for (rapidjson::SizeType i = 0; i < N; ++i) numere[i] = NumarDin(valoare[i], loc);
        return numere;
    }

private:
    // A reference into the parsed document, which has to stay alive and unchanged while this
    // object is used.
    const Valoare& valoare_;
    std::string loc_;
    // Views, not copies: the characters of each key must live until Termina. Literals and the
    // words of the format's tables do.
    std::vector<std::string_view> cerute_;
    // How many lookups found a member; Termina compares it with the object's member count.
    rapidjson::SizeType gasite_ = 0;
};

// Returns a light view of the array for a range loop, not a copy of it. An empty list is accepted
// and makes the caller's loop run zero times.
Valoare::ConstArray Lista(const Valoare& valoare, const std::string& loc) {
    if (!valoare.IsArray()) Refuza("`" + loc + "` trebuie să fie o listă");
    return valoare.GetArray();
}

// Positions count from 0, as in JSON: the third story is `etaje[2]`.
std::string LocInLista(const std::string& lista, rapidjson::SizeType i) { return lista + "[" + Numarul(i) + "]"; }

// A pair [x, y] in metres. The bounds are tested here, where the path is known, so the message can
// point at the exact point, such as `elemente[4].contur[2]`.
Punct PunctDin(const Valoare& valoare, const std::string& loc) {
    const auto numere = Obiect::NumereDin<2>(valoare, loc);
    if (!InPlan(numere[0]) || !InPlan(numere[1]))
        Refuza("`" + loc + "` e în afara planului (cel mult 1000000 m de la origine)");
    return Punct{numere[0], numere[1]};
}

// Points are kept in the file's order. How many there are is not looked at here, so an empty
// contour also passes this step.
std::vector<Punct> ConturDin(const Valoare& valoare, const std::string& loc) {
    std::vector<Punct> contur;
    rapidjson::SizeType i = 0;
    for (const Valoare& punct : Lista(valoare, loc)) contur.push_back(PunctDin(punct, LocInLista(loc, i++)));
    return contur;
}

// The limits of the fields' own types. A value is checked against them as long long before it is
// cast, so the cast cannot cut it to another number.
constexpr long long kShortMinim = std::numeric_limits<short>::min();
constexpr long long kShortMaxim = std::numeric_limits<short>::max();
constexpr long long kIntMaxim = std::numeric_limits<int>::max();

// Rows are added in the file's order, and each may lack any of its members: the texts are then
// empty and `propriu` is false.
void CitesteInfo(const Valoare& lista, Proiect& proiect) {
    rapidjson::SizeType i = 0;
    for (const Valoare& valoare : Lista(lista, "info_proiect")) {
        Obiect rand(valoare, LocInLista("info_proiect", i++));
        CampInfoProiect camp;
        camp.eticheta = rand.Text("eticheta");
        camp.cheie = rand.Text("cheie");
        camp.valoare = rand.Text("valoare");
        camp.propriu = rand.Bool("propriu", false);
        rand.Termina();
        proiect.info.push_back(std::move(camp));
    }
}

// Starts from the defaults of Locatie and passes each of them as the value for a missing number,
// so a file may give just some of the members.
Locatie CitesteLocatia(const Valoare& valoare) {
    Obiect obiect(valoare, "locatie");
    Locatie locatie;
    locatie.latitudine = obiect.Numar("latitudine", locatie.latitudine);
    locatie.longitudine = obiect.Numar("longitudine", locatie.longitudine);
    locatie.altitudine = obiect.Numar("altitudine_m", locatie.altitudine);
    locatie.nord = obiect.Numar("nord_rad", locatie.nord);
    locatie.fus_orar = static_cast<short>(obiect.Intreg("fus_orar_minute", 0, kShortMinim, kShortMaxim));
    locatie.ora_de_vara = obiect.Bool("ora_de_vara", false);
    // The six parts of the sun's date and time come together or not at all, and the order of the
    // pointers below is the order in the file. Each part is held to the range of an unsigned
    // short; whether they form a real date is not checked here.
    if (const Valoare* soare = obiect.Membru("soare")) {
        const std::string loc = obiect.Loc("soare");
        if (!soare->IsArray() || soare->Size() != 6)
            Refuza("`" + loc + "` trebuie să fie [an, lună, zi, oră, minut, secundă]");
        unsigned short* campuri[] = {&locatie.an,  &locatie.luna,  &locatie.zi,
                                     &locatie.ora, &locatie.minut, &locatie.secunda};
        for (rapidjson::SizeType i = 0; i < 6; ++i)
            *campuri[i] = static_cast<unsigned short>(Obiect::IntregDin((*soare)[i], loc, 0, 65535));
    }
    obiect.Termina();
    return locatie;
}

// The two points and the axis direction travel in the file as small lists but live in separate
// fields, so the present fields are packed as defaults, read as a list and unpacked again. A list
// that is missing thus leaves its fields as they were.
Georeferinta CitesteGeoreferinta(const Valoare& valoare) {
    Obiect obiect(valoare, "georeferinta");
    Georeferinta geo;
    geo.sistem = obiect.Text("sistem");
    geo.descriere = obiect.Text("descriere");
    geo.datum = obiect.Text("datum");
    geo.datum_vertical = obiect.Text("datum_vertical");
    geo.proiectie = obiect.Text("proiectie");
    geo.zona = obiect.Text("zona");
    const auto model = obiect.Numere<3>("punct_model", {geo.x, geo.y, geo.z});
    const auto real = obiect.Numere<3>("punct_real", {geo.est, geo.nord, geo.cota});
    const auto axa = obiect.Numere<2>("axa_x", {geo.abscisa_axei_x, geo.ordonata_axei_x});
    geo.x = model[0], geo.y = model[1], geo.z = model[2];
    geo.est = real[0], geo.nord = real[1], geo.cota = real[2];
    geo.abscisa_axei_x = axa[0], geo.ordonata_axei_x = axa[1];
    geo.scara = obiect.Numar("scara", geo.scara);
    obiect.Termina();
    return geo;
}

// The index is the one member a story must have. Order in the file does not matter, since the list
// is sorted by index at the end.
void CitesteEtajele(const Valoare& lista, Model& model) {
    rapidjson::SizeType i = 0;
    for (const Valoare& valoare : Lista(lista, "etaje")) {
        Obiect obiect(valoare, LocInLista("etaje", i++));
        Etaj etaj;
        etaj.index = static_cast<short>(obiect.IntregObligatoriu("index", kShortMinim, kShortMaxim));
        // The host's id of the story; one the file does not give is given when the project is opened.
        etaj.id = static_cast<short>(obiect.Intreg("id", 0, 1, kShortMaxim));
        // The level and the height are each taken as given, with 0 for a missing one; neither is
        // worked out from the other.
        etaj.nivel = obiect.Numar("nivel_m", 0.0);
        etaj.nume = obiect.Text("nume");
        etaj.inaltime = obiect.Numar("inaltime_m", 0.0);
        etaj.linia_in_sectiuni = obiect.Bool("linia_in_sectiuni", false);
        obiect.Termina();
        model.etaje.push_back(std::move(etaj));
    }
    // The host lists stories lowest first; the rules then find repeated or missing indices.
    std::stable_sort(model.etaje.begin(), model.etaje.end(),
                     [](const Etaj& a, const Etaj& b) { return a.index < b.index; });
}

// An element's "campuri": its kind's typed fields and the common ones, and any other member in its bag. A value
// a field refuses refuses the file.
void CitesteCampurile(const Valoare& campuri, const std::string& loc, Element& element) {
    // Checked before the descriptor is used, because the walk below goes over the object's
    // members.
    if (!campuri.IsObject()) Refuza("`" + loc + "` trebuie să fie un obiect");
    // The type decides which typed fields exist, so `element.tip` must already be set when this is
    // called; CitesteElementul reads `tip` first for that reason.
    const DescriptorTip& tip = Descriptorul(element.tip);
    // The lambda is asked about each member and answers whether a typed field has taken it; a
    // false answer sends the member to the bag. No closing check follows, because in `campuri` an
    // unknown key is data to keep, not a mistake.
    tipuri::CitesteSacul(campuri, element.campuri, [&](std::string_view cheie, const Valoare& valoare) {
        tipuri::Gresit gresit;
        // The kind's own fields come first, and the common ones are tried only for a key the kind
        // does not know. If both had the same key, the kind's would win.
        tipuri::Citit citit = tip.citeste_camp(cheie, valoare, element, gresit);
        if (citit == tipuri::Citit::Strain)
            citit = tipuri::CitesteCampul(cheie, valoare, element.tipizate.Comune(), gresit);
        // Refused is not the same as unknown: the key belongs to a field but its value does not
        // fit. Putting it in the bag would hide the mistake, so the reading ends, with
        // `gresit.unde` carrying the path further inside the field's value.
        if (citit == tipuri::Citit::Refuzat)
            Refuza("`" + loc + "." + std::string(cheie) + gresit.unde + "` " + gresit.mesaj);
        return citit == tipuri::Citit::Luat;
    });
}

// An attribute's "campuri" (Atribute/Tipuri/CampuriJson.hpp).
void CitesteCampurile(const Valoare& campuri, const std::string& loc, Atribut& atribut) {
    // Unlike an element's fields, no result comes back from the call below, so the shape of the
    // object is all that is refused at this point.
    if (!campuri.IsObject()) Refuza("`" + loc + "` trebuie să fie un obiect");
    atribute::CampuriDinJson(campuri, atribut);
}

// A layer's intersection group, kept among its extra fields, is read by the host: a whole number from 0.
void VerificaGrupulDeIntersectie(const Valoare& strat, const std::string& loc_campuri) {
    // Looks at the raw JSON, before the fields go into the attribute. When `campuri` is not an
    // object it just returns: CitesteCampurile, called right after, gives that refusal with the
    // proper message.
    const auto campuri = strat.FindMember("campuri");
    if (campuri == strat.MemberEnd() || !campuri->value.IsObject()) return;
    const auto grup = campuri->value.FindMember("grup_intersectie");
    if (grup == campuri->value.MemberEnd()) return;
    // Called for its check alone; the number it returns is dropped, and the value itself is kept
    // by the ordinary reading of the fields.
    Obiect::IntregDin(grup->value, loc_campuri + ".grup_intersectie", 0, kIntMaxim);
}

// The groups are walked in the order of the table, not of the file. A group whose word is not in
// the table is never asked for, so the Termina of `grupuri` refuses it.
void CitesteAtributele(const Valoare& valoare, Model& model) {
    Obiect grupuri(valoare, "atribute");
    for (const auto& [tip, cuvant] : kTipuriAtribute) {
        const Valoare* lista = grupuri.Membru(cuvant);
        if (lista == nullptr) continue;
        const std::string loc = grupuri.Loc(cuvant);
        rapidjson::SizeType i = 0;
        for (const Valoare& element : Lista(*lista, loc)) {
            Obiect obiect(element, LocInLista(loc, i++));
            Atribut atribut;
            atribut.tip = tip;
            // Indices start from 1 and must be written; 0 is refused.
            atribut.index = static_cast<int>(obiect.IntregObligatoriu("index", 1, kIntMaxim));
            // A GUID the file does not give, or one an earlier attribute has, is given when the project is opened.
            atribut.guid = obiect.Guid("guid");
            atribut.nume = obiect.Text("nume");
            // The flags fill all 32 bits, which a signed int could not hold, hence the long long
            // limit before the cast to an unsigned number.
            atribut.flaguri.biti = static_cast<std::uint32_t>(obiect.Intreg("flaguri", 0, 0, 0xFFFFFFFFll));
            if (const Valoare* campuri = obiect.Membru("campuri")) {
                // Must come before the fields are read: this is where a bad intersection group is
                // refused, and only layers have one.
                if (tip == TipAtribut::Strat) VerificaGrupulDeIntersectie(element, obiect.Loc("campuri"));
                CitesteCampurile(*campuri, obiect.Loc("campuri"), atribut);
            }
            obiect.Termina();
            model.atribute.push_back(std::move(atribut));
        }
    }
    grupuri.Termina();
    // Sorted by type and then by index, so attributes of one type lie together in rising order
    // however the file had them. Equal pairs keep the file's order.
    std::stable_sort(model.atribute.begin(), model.atribute.end(), [](const Atribut& a, const Atribut& b) {
        return std::pair(a.tip, a.index) < std::pair(b.tip, b.index);
    });
}

// One level of a classification tree, and the levels under it. The depth is the file's, which the parser caps.
void CitesteClasele(const Valoare& lista, const std::string& loc, std::vector<ClasaClasificare>& clase) {
    // Calls itself for each nested `clase`. A level of classes costs two levels of JSON, the list
    // and the object, so the parser's cap of 64 leaves room for about thirty, which bounds the
    // recursion. The path grows with it, as in `clasificari[0].clase[1].clase[0]`.
    rapidjson::SizeType i = 0;
    for (const Valoare& valoare : Lista(lista, loc)) {
        Obiect obiect(valoare, LocInLista(loc, i++));
        ClasaClasificare clasa;
        clasa.id = obiect.Text("id");
        clasa.nume = obiect.Text("nume");
        clasa.descriere = obiect.Text("descriere");
        if (const Valoare* copii = obiect.Membru("clase")) CitesteClasele(*copii, obiect.Loc("clase"), clasa.clase);
        obiect.Termina();
        clase.push_back(std::move(clasa));
    }
}

// A system is the root of its tree: it has a version where the classes have an id, and its classes
// are read by the recursive function above.
void CitesteClasificarile(const Valoare& lista, Model& model) {
    rapidjson::SizeType i = 0;
    for (const Valoare& valoare : Lista(lista, "clasificari")) {
        Obiect obiect(valoare, LocInLista("clasificari", i++));
        SistemClasificare sistem;
        sistem.nume = obiect.Text("nume");
        sistem.versiune = obiect.Text("versiune");
        if (const Valoare* clase = obiect.Membru("clase")) CitesteClasele(*clase, obiect.Loc("clase"), sistem.clase);
        obiect.Termina();
        model.clasificari.push_back(std::move(sistem));
    }
}

// The user's own property groups, each with its definitions: the host's numbers for a definition's value type
// (1 to 4), collection (1 single, 3 one choice, 4 several) and measure (1 to 5); a list's options with their key
// GUIDs; the classification items it is available on; its default as the file gives it.
void CitesteGrupurileDeProprietati(const Valoare& lista, Model& model) {
    // Three nested lists, each with its own counter and path, so a bad option is reported as, say,
    // `grupuri_proprietati[0].definitii[2].optiuni[1].text`. A definition is closed before it is
    // added to its group, and the group before it is added to the model.
    rapidjson::SizeType i = 0;
    for (const Valoare& valoare : Lista(lista, "grupuri_proprietati")) {
        Obiect obiect(valoare, LocInLista("grupuri_proprietati", i++));
        GrupProprietati grup;
        grup.guid = obiect.Guid("guid");
        grup.nume = obiect.Text("nume");
        grup.descriere = obiect.Text("descriere");
        if (const Valoare* definitii = obiect.Membru("definitii")) {
            const std::string loc = obiect.Loc("definitii");
            rapidjson::SizeType j = 0;
            for (const Valoare& d : Lista(*definitii, loc)) {
                Obiect camp(d, LocInLista(loc, j++));
                DefinitieProprietate definitie;
                definitie.guid = camp.Guid("guid");
                definitie.nume = camp.Text("nume");
                definitie.descriere = camp.Text("descriere");
                definitie.tip = static_cast<short>(camp.Intreg("tip", 3, 1, 4));
                definitie.colectie = static_cast<short>(camp.Intreg("colectie", 1, 1, 4));
                definitie.masura = static_cast<short>(camp.Intreg("masura", 1, 1, 5));
                definitie.editabila = camp.Bool("editabila", true);
                // Read through the same conversion as the fields' values, since the default may
                // take several shapes. Without the member, the definition keeps the value it was
                // built with.
                if (const Valoare* implicita = camp.Membru("implicita")) {
                    ValoareCamp citita;
                    tipuri::Gresit gresit;
                    if (!tipuri::Din(*implicita, citita, gresit))
                        Refuza("`" + camp.Loc("implicita") + gresit.unde + "` " + gresit.mesaj);
                    definitie.implicita = std::move(citita);
                }
                if (const Valoare* optiuni = camp.Membru("optiuni")) {
                    const std::string loc_optiuni = camp.Loc("optiuni");
                    rapidjson::SizeType k = 0;
                    for (const Valoare& o : Lista(*optiuni, loc_optiuni)) {
                        Obiect optiune(o, LocInLista(loc_optiuni, k++));
                        definitie.optiuni.push_back({optiune.Guid("cheie"), optiune.Text("text")});
                        optiune.Termina();
                    }
                }
                if (const Valoare* disponibila = camp.Membru("disponibila")) {
                    const std::string loc_clase = camp.Loc("disponibila");
                    rapidjson::SizeType k = 0;
                    for (const Valoare& clasa : Lista(*disponibila, loc_clase)) {
                        GS::Guid guid;
                        // DinText fills `guid` as part of the test, so past this line it holds the
                        // item's GUID.
                        if (!clasa.IsString() || !guid.DinText(TextulValorii(clasa)))
                            Refuza("`" + LocInLista(loc_clase, k) + "` trebuie să fie un GUID");
                        // Raised only after the check, so that the message above names the
                        // position of the entry being read.
                        ++k;
                        definitie.disponibila.push_back(guid);
                    }
                }
                camp.Termina();
                grup.definitii.push_back(std::move(definitie));
            }
        }
        obiect.Termina();
        model.grupuri_proprietati.push_back(std::move(grup));
    }
}

// The add-on objects: each a GUID, its add-on's identifier pair, a name not empty and unique among that add-on's,
// its bytes in Base64, written as the host writes them, and in a Teamwork project who holds it.
void CitesteObiecteleAddOn(const Valoare& lista, Model& model) {
    // The largest unsigned 32-bit number, 4294967295, as a long long: both identifiers are read in
    // that wider type and cast only after the range check.
    constexpr long long kUint32Maxim = std::numeric_limits<std::uint32_t>::max();
    // These two sets live for one call and find repeats in a single pass, without comparing each
    // object with all those before it.
    std::unordered_set<GS::Guid, GS::GuidHash> guiduri;
    std::unordered_set<std::string> nume;  // "developer/local/name"
    rapidjson::SizeType i = 0;
    for (const Valoare& valoare : Lista(lista, "obiecte_addon")) {
        const std::string loc = LocInLista("obiecte_addon", i++);
        Obiect obiect(valoare, loc);
        ObiectAddOn citit;
        citit.guid = obiect.Guid("guid");
        // The null test stands first, so a null GUID is refused without entering the set.
        // `insert(...).second` is false when an earlier object already has the GUID.
        if (citit.guid.IsNull() || !guiduri.insert(citit.guid).second)
            Refuza("`" + loc + ".guid` trebuie să fie un GUID al unui singur obiect");
        citit.dezvoltator = static_cast<std::uint32_t>(obiect.IntregObligatoriu("dezvoltator", 0, kUint32Maxim));
        citit.local = static_cast<std::uint32_t>(obiect.IntregObligatoriu("local", 0, kUint32Maxim));
        citit.nume = obiect.Text("nume");
        if (citit.nume.IsEmpty()) Refuza("`" + loc + ".nume` trebuie să fie un nume");
        // The two numbers come first and cannot contain '/', so different triples cannot give one
        // key: "1/2/a/b" can come only from developer 1, local 2 and the name "a/b". Two add-ons
        // may therefore use the same name.
        if (!nume.insert(std::to_string(citit.dezvoltator) + "/" + std::to_string(citit.local) + "/" + citit.nume.InUtf8())
                 .second)
            Refuza("`" + loc + ".nume` e numele unui obiect de dinainte al aceluiași add-on");
        const std::string base64 = obiect.TextUtf8("continut");
        const std::vector<unsigned char> octeti = DinBase64(base64);
        // The text is checked by writing the decoded bytes again and comparing. `QQ==` stands for
        // one byte and comes back the same; `QR==`, if decoded to that byte, would come back as
        // `QQ==` and be refused. What is saved later is then the same text that was read.
        if (InBase64(octeti) != base64) Refuza("`" + loc + ".continut` trebuie să fie octeți scriși în Base64");
        citit.continut.assign(octeti.begin(), octeti.end());
        // Teamwork: held by this member, or by another named; neither, free.
        citit.rezervat = obiect.Bool("rezervat", false);
        citit.rezervat_de = obiect.Text("rezervat_de");
        if (citit.rezervat && !citit.rezervat_de.IsEmpty())
            Refuza("`" + loc + "` e rezervat fie de tine (`rezervat`), fie de altcineva (`rezervat_de`)");
        obiect.Termina();
        model.obiecte_addon.push_back(std::move(citit));
    }
}

// The IFC translators' names: texts, none empty.
void CitesteTraducatorii(const Valoare& lista, Model& model) {
    // Names alone are stored here, in the file's order; a repeated one is not refused at this
    // point.
    rapidjson::SizeType i = 0;
    for (const Valoare& nume : Lista(lista, "traducatori_ifc")) {
        if (!nume.IsString() || nume.GetStringLength() == 0)
            Refuza("`" + LocInLista("traducatori_ifc", i) + "` trebuie să fie numele unui traducător IFC");
        model.traducatori_ifc.push_back(GS::UniString::DinUtf8(TextulValorii(nume)));
        ++i;
    }
}

// A tool's default (`implicit`) has no identity, story, database or owner: those members are refused.
Element CitesteElementul(Obiect& obiect, bool implicit = false) {
    Element element;
    // Read first because CitesteCampurile, further down, chooses the typed fields by this type.
    element.tip = obiect.CuvantObligatoriu("tip", kTipuriElemente);
    if (!implicit) {
        element.guid = obiect.Guid("guid");
        // One test covers both a missing GUID and a written null one, since Guid gives the null
        // GUID for the first.
        if (element.guid.IsNull()) Refuza("`" + obiect.Loc("guid") + "` lipsește sau e GUID-ul nul");
        // Without `baza` the element belongs to the plan.
        element.baza = static_cast<IdBaza>(obiect.Intreg("baza", static_cast<int>(IdBaza::Plan), 1, kIntMaxim));
        element.etaj = static_cast<short>(obiect.IntregObligatoriu("etaj", kShortMinim, kShortMaxim));
    }
    element.strat = static_cast<int>(obiect.Intreg("strat", api::kStratulGazdei, 1, kIntMaxim));
    // A missing member gives Nedefinita, which has no word in the table: the file expresses it by
    // leaving the member out.
    element.renovare = obiect.Cuvant("renovare", kRenovari, Renovare::Nedefinita);
    if (!implicit) {
        // Both may be missing and are then null; no refusal follows here, unlike for the element's
        // own GUID.
        element.proprietar = obiect.Guid("proprietar");
        element.nod = obiect.Guid("nod");
    }
    element.legatura_sus = static_cast<short>(obiect.Intreg("legatura_sus", 0, kShortMinim, kShortMaxim));
    // The keys and the fields come as pairs from tables in the format's shared header, with
    // pointers to members. A new simple member is added as a row there, with no change to these
    // loops.
    for (const auto& [cheie, camp] : kPuncteElement)
        if (const Valoare* valoare = obiect.Membru(cheie)) element.*camp = PunctDin(*valoare, obiect.Loc(cheie));
    if (const Valoare* contur = obiect.Membru("contur")) element.contur = ConturDin(*contur, obiect.Loc("contur"));
    if (const Valoare* goluri = obiect.Membru("goluri")) {
        const std::string loc = obiect.Loc("goluri");
        rapidjson::SizeType i = 0;
        // Each hole is a contour of its own; the third point of the second hole is reported as
        // `goluri[1][2]` under the element's path.
        for (const Valoare& gol : Lista(*goluri, loc)) element.goluri.push_back(ConturDin(gol, LocInLista(loc, i++)));
    }
    // The field's own default stands in for a missing number, in keeping with the format's rule
    // that a number equal to its default is not written.
    for (const auto& [cheie, camp] : kNumereElement) element.*camp = obiect.Numar(cheie, element.*camp);
    element.structura = obiect.Cuvant("structura", kStructuri, Structura::Material);
    // Here a missing member is 0, whatever the field held before, and a negative number is
    // refused.
    for (const auto& [cheie, camp] : kIntregiElement)
        element.*camp = static_cast<int>(obiect.Intreg(cheie, 0, 0, kIntMaxim));
    for (const auto& [cheie, camp] : kTexteElement) element.*camp = obiect.Text(cheie);
    if (const Valoare* campuri = obiect.Membru("campuri")) CitesteCampurile(*campuri, obiect.Loc("campuri"), element);
    // Teamwork: the element the user reserved.
    if (!implicit) element.rezervat = obiect.Bool("rezervat", false);
    obiect.Termina();
    return element;
}

// A node must have a GUID that is not null, because an element's `nod` is a GUID as well; its
// source and name may be missing.
void CitesteNodurile(const Valoare& lista, Model& model) {
    rapidjson::SizeType i = 0;
    for (const Valoare& valoare : Lista(lista, "noduri_legate")) {
        Obiect obiect(valoare, LocInLista("noduri_legate", i++));
        NodLegat nod;
        nod.guid = obiect.Guid("guid");
        if (nod.guid.IsNull()) Refuza("`" + obiect.Loc("guid") + "` lipsește sau e GUID-ul nul");
        nod.sursa = obiect.Text("sursa");
        nod.nume = obiect.Text("nume");
        obiect.Termina();
        model.noduri_legate.push_back(std::move(nod));
    }
}

void CitesteElementele(const Valoare& lista, Model& model) {
    rapidjson::SizeType i = 0;
    // Makes room for all the elements at once. The type is tested first because Size needs an
    // array; a value of another type is refused by Lista on the next line.
    if (lista.IsArray()) model.elemente.Rezerva(lista.Size());
    for (const Valoare& valoare : Lista(lista, "elemente")) {
        Obiect obiect(valoare, LocInLista("elemente", i++));
        Element element = CitesteElementul(obiect);
        // Taken as text before the move below, since the message for a repeated GUID needs it
        // after `element` has been given away.
        const std::string guid = element.guid.InText();
        // The container reports a GUID it already has by returning false, so no separate set is
        // kept here, unlike for the add-on objects.
        if (!model.elemente.Adauga(std::move(element)))
            Refuza("GUID-ul " + guid + " apare de două ori în `elemente`");
    }
}

// The tools' defaults: one element record per tool, without its identity; a tool named twice is refused.
void CitesteImplicitele(const Valoare& lista, Model& model) {
    rapidjson::SizeType i = 0;
    for (const Valoare& valoare : Lista(lista, "implicite")) {
        Obiect obiect(valoare, LocInLista("implicite", i++));
        Element element = CitesteElementul(obiect, true);
        // Compared with the defaults read so far, before this one is added, or it would match
        // itself. The search stays short, as the list can never hold more than one record per
        // tool.
        for (const Element& inainte : model.implicite)
            if (inainte.tip == element.tip)
                Refuza("unealta `" + std::string(CuvantulPentru(kTipuriElemente, element.tip)) +
                       "` apare de două ori în `implicite`");
        model.implicite.push_back(std::move(element));
    }
}

// The favourites: each a name and the element of its tool, without its identity, as a tool's default.
void CitesteFavoritele(const Valoare& lista, Model& model) {
    // The element sits in an object of its own, so two Obiect are open at once: CitesteElementul
    // closes the inner one and this function the outer one. A favourite without `element` is
    // refused.
    rapidjson::SizeType i = 0;
    for (const Valoare& valoare : Lista(lista, "favorite")) {
        Obiect obiect(valoare, LocInLista("favorite", i++));
        Favorita favorita;
        favorita.nume = obiect.Text("nume");
        Obiect element(obiect.Obligatoriu("element"), obiect.Loc("element"));
        favorita.element = CitesteElementul(element, true);
        obiect.Termina();
        model.favorite.push_back(std::move(favorita));
    }
}

// --- the working units and the library ------------------------------------------------------------------------

// One preference from its member, in the host's own range for its type (a signed unit number, signed 16-bit
// decimals), so that every model saves and loads; without the member it keeps its default.
void CitestePreferinta(Obiect& obiect, const char* cheie, int& camp) {
    // The overloads are chosen by the field's type when Preferinte::Fiecare visits it. As each
    // takes its field by non-const reference, an int cannot pass for a short or the other way
    // round, and a field of a new type needs an overload of its own.
    camp = static_cast<int>(obiect.Intreg(cheie, camp, std::numeric_limits<int>::min(), kIntMaxim));
}
void CitestePreferinta(Obiect& obiect, const char* cheie, short& camp) {
    camp = static_cast<short>(obiect.Intreg(cheie, camp, kShortMinim, kShortMaxim));
}
// Procent is a type of its own so that this overload is picked over the one for int, which would
// let through values outside 0 to 100.
void CitestePreferinta(Obiect& obiect, const char* cheie, Procent& camp) {
    camp = static_cast<int>(obiect.Intreg(cheie, camp, 0, 100));
}
void CitestePreferinta(Obiect& obiect, const char* cheie, bool& camp) { camp = obiect.Bool(cheie, camp); }
void CitestePreferinta(Obiect& obiect, const char* cheie, double& camp) { camp = obiect.Numar(cheie, camp); }
void CitestePreferinta(Obiect& obiect, const char* cheie, GS::UniString& camp) {
    if (obiect.Membru(cheie) != nullptr) camp = obiect.Text(cheie);
}
// The dimensions' units: one list of a unit and its decimals for each kind.
void CitestePreferinta(Obiect& obiect, const char* cheie, UnitatiCote& cote) {
    const Valoare* lista = obiect.Membru(cheie);
    if (lista == nullptr) return;
    // The list is flat, a unit and then its decimals for each kind, so its length is twice the
    // number of kinds: 16 entries for 8.
    if (!lista->IsArray() || lista->Size() != 2 * cote.size())
        Refuza("`" + obiect.Loc(cheie) + "` are câte o unitate și zecimalele ei pentru 8 feluri de cote");
    // Every entry is checked before the first one is stored. Even positions hold units, which may
    // be any int, and odd ones hold decimals, which must fit a short: entry 5 is the decimals of
    // kind 2.
    for (rapidjson::SizeType i = 0; i < lista->Size(); ++i)
        if (!(*lista)[i].IsInt() ||
            (i % 2 == 1 && ((*lista)[i].GetInt() < kShortMinim || (*lista)[i].GetInt() > kShortMaxim)))
            Refuza("`" + obiect.Loc(cheie) + "` are numai întregi");
    for (std::size_t i = 0; i < cote.size(); ++i)
        cote[i] = {(*lista)[2 * i].GetInt(), static_cast<short>((*lista)[2 * i + 1].GetInt())};
}
// The zone reductions: their heights and their percentages in two lists of one length, at most 4.
void CitestePreferinta(Obiect& obiect, const char* cheie, std::vector<ReducereZona>& reduceri) {
    // The two keys are fixed here, as one field is spread over two members; `cheie` serves only
    // for the message about a bad row.
    const Valoare* sub = obiect.Membru("reduceri_sub_m");
    const Valoare* procente = obiect.Membru("reduceri_procent");
    // Both lists or neither. The first comparison settles that, so once `sub` is not null
    // `procente` is not null either, and the rest of the condition and the loop may use both.
    if ((sub == nullptr) != (procente == nullptr) ||
        (sub != nullptr && !(sub->IsArray() && procente->IsArray() && sub->Size() == procente->Size() && sub->Size() <= 4)))
        Refuza("`preferinte.reduceri_sub_m` și `preferinte.reduceri_procent` sunt liste de aceeași lungime, cel mult 4");
    for (rapidjson::SizeType i = 0; sub != nullptr && i < sub->Size(); ++i) {
        const Valoare& procent = (*procente)[i];
        if (!(*sub)[i].IsNumber() || !procent.IsInt() || procent.GetInt() < 0 || procent.GetInt() > 100)
            Refuza("`" + obiect.Loc(cheie) + "` are un rând greșit");
        // Rows are paired by position: heights [1.5, 2.0] with percentages [0, 50] give {1.5, 0}
        // and {2.0, 50}.
        reduceri.push_back({(*sub)[i].GetDouble(), procent.GetInt()});
    }
}

Preferinte CitestePreferintele(const Valoare& valoare) {
    Obiect obiect(valoare, "preferinte");
    Preferinte preferinte;
    // The list of fields and keys belongs to Preferinte, not to this function, and the two
    // arguments left unnamed are not needed for reading. The keys it passes are kept as views
    // until Termina.
    Preferinte::Fiecare(preferinte, [&](const char* cheie, auto& camp, const auto&, bool) {
        CitestePreferinta(obiect, cheie, camp);
    });
    obiect.Termina();
    return preferinte;
}

// Serves both the project's own parts and those of a library file; `loc` tells the messages which
// list is being read. Rules that concern several parts are left to the check made on the whole
// list or model.
std::vector<PiesaBiblioteca> CitestePiesele(const Valoare& lista, const std::string& loc) {
    std::vector<PiesaBiblioteca> piese;
    rapidjson::SizeType i = 0;
    for (const Valoare& valoare : Lista(lista, loc)) {
        Obiect obiect(valoare, LocInLista(loc, i++));
        PiesaBiblioteca piesa;
        piesa.tip = static_cast<int>(obiect.IntregObligatoriu("tip", 0, kIntMaxim));
        piesa.nume = obiect.Text("nume");
        piesa.id = obiect.TextUtf8("id");
        piesa.parinte = obiect.TextUtf8("parinte");
        piesa.fara_definitie = obiect.Bool("fara_definitie", false);
        piesa.sablon = obiect.Bool("sablon", false);
        // The one switch here that is on when missing: a part can be placed unless the file says
        // otherwise.
        piesa.plasabil = obiect.Bool("plasabil", true);
        piesa.cale = obiect.Text("cale");
        piesa.a = obiect.Numar("a_m", piesa.a);
        piesa.b = obiect.Numar("b_m", piesa.b);
        piesa.origine_x = obiect.Numar("origine_x_m", piesa.origine_x);
        piesa.origine_y = obiect.Numar("origine_y_m", piesa.origine_y);
        // Its other parameters, in the form of an element's.
        if (const Valoare* parametri = obiect.Membru("parametri")) {
            tipuri::Gresit gresit;
            // The conversion reports a bad value through its result and `gresit`, and is turned
            // into a Refuz here so that it ends the reading like any other mistake.
            if (!tipuri::Din(*parametri, piesa.parametri, gresit))
                Refuza("`" + obiect.Loc("parametri") + gresit.unde + "` " + gresit.mesaj);
        }
        obiect.Termina();
        piese.push_back(std::move(piesa));
    }
    return piese;
}

Biblioteca CitesteBiblioteca(const Valoare& valoare) {
    Obiect obiect(valoare, "biblioteca");
    Biblioteca biblioteca;
    // Only the paths are stored. The files are opened later, by IncarcaProiectul, once the project
    // has its own path; reading a project from text alone touches no other file.
    if (const Valoare* fisiere = obiect.Membru("fisiere")) {
        const std::string loc = obiect.Loc("fisiere");
        rapidjson::SizeType i = 0;
        for (const Valoare& fisier : Lista(*fisiere, loc)) {
            if (!fisier.IsString() || fisier.GetStringLength() == 0)
                Refuza("`" + LocInLista(loc, i) + "` trebuie să fie calea unui fișier de bibliotecă");
            biblioteca.fisiere.push_back(GS::UniString::DinUtf8(TextulValorii(fisier)));
            ++i;
        }
    }
    if (const Valoare* proprii = obiect.Membru("obiecte"))
        biblioteca.proprii = CitestePiesele(*proprii, obiect.Loc("obiecte"));
    obiect.Termina();
    return biblioteca;
}

// Reads the root in three steps: what the file is, its members, then the rules that need the whole
// model. `versiune` and `etaje` are the members it must have besides `format`.
Model CitesteModelul(const Valoare& radacina) {
    // FindMember may be called only on an object, so any other root gets an empty iterator; the
    // condition below tests IsObject first and never compares that iterator.
    const auto format = radacina.IsObject() ? radacina.FindMember("format") : Valoare::ConstMemberIterator();
    if (!radacina.IsObject() || format == radacina.MemberEnd() || !format->value.IsString() ||
        TextulValorii(format->value) != kFormat)
        Refuza("fișierul nu e un proiect kervo-pln");
    Obiect obiect(radacina, "");
    // The value has been checked already. The key is asked for again so that Termina counts it
    // among the known members.
    obiect.Membru("format");
    const Valoare& versiune = obiect.Obligatoriu("versiune");
    if (!versiune.IsInt()) Refuza("`versiune` trebuie să fie un număr întreg");
    // Compared before any other member is read, so a file of another version is refused for its
    // version and not for some member this reader does not know.
    if (versiune.GetInt() != kVersiune)
        Refuza("versiunea " + Numarul(versiune.GetInt()) +
               " a formatului kervo-pln nu e cunoscută; se citește versiunea " + Numarul(kVersiune));

    Model model;
    if (const Valoare* info = obiect.Membru("info_proiect")) CitesteInfo(*info, model.proiect);
    if (const Valoare* locatie = obiect.Membru("locatie")) model.proiect.locatie = CitesteLocatia(*locatie);
    if (const Valoare* geo = obiect.Membru("georeferinta")) model.proiect.georeferinta = CitesteGeoreferinta(*geo);
    CitesteEtajele(obiect.Obligatoriu("etaje"), model);
    model.etaj_curent = static_cast<short>(obiect.Intreg("etaj_curent", 0, kShortMinim, kShortMaxim));
    if (const Valoare* atribute = obiect.Membru("atribute")) CitesteAtributele(*atribute, model);
    if (const Valoare* noduri = obiect.Membru("noduri_legate")) CitesteNodurile(*noduri, model);
    if (const Valoare* elemente = obiect.Membru("elemente")) CitesteElementele(*elemente, model);
    if (const Valoare* documentatie = obiect.Membru("documentatie")) {
        // This reader gives its error back as text instead of throwing, with "" for success, so
        // its sentence is passed on as a Refuz here.
        if (std::string eroare = CitesteDocumentatia(*documentatie, model.documentatie); !eroare.empty())
            Refuza(std::move(eroare));
    }
    // The working units and the library.
    if (const Valoare* preferinte = obiect.Membru("preferinte")) model.preferinte = CitestePreferintele(*preferinte);
    if (const Valoare* biblioteca = obiect.Membru("biblioteca")) model.biblioteca = CitesteBiblioteca(*biblioteca);
    // The tools' defaults.
    if (const Valoare* implicite = obiect.Membru("implicite")) CitesteImplicitele(*implicite, model);
    // The favourites.
    if (const Valoare* favorite = obiect.Membru("favorite")) CitesteFavoritele(*favorite, model);
    // The classification systems.
    if (const Valoare* clasificari = obiect.Membru("clasificari")) CitesteClasificarile(*clasificari, model);
    // The user's own property groups.
    if (const Valoare* grupuri = obiect.Membru("grupuri_proprietati")) CitesteGrupurileDeProprietati(*grupuri, model);
    // The IFC translators; a file without them has none.
    if (const Valoare* traducatori = obiect.Membru("traducatori_ifc")) CitesteTraducatorii(*traducatori, model);
    // The add-on objects; a file without them has none.
    if (const Valoare* obiecte = obiect.Membru("obiecte_addon")) CitesteObiecteleAddOn(*obiecte, model);
    // A Teamwork project.
    model.proiect.teamwork = obiect.Bool("teamwork", false);
    // The kind of file and the version that wrote it; files without them are this version's projects.
    model.proiect.fel = obiect.Cuvant("fel", kFeluriFisier, FelFisierProiect::Proiect);
    model.proiect.versiune_archicad = static_cast<int>(obiect.Intreg("archicad", kVersiuneaGazdei, 1, 999));
    obiect.Termina();

    // Runs last, because its rules may concern several lists at once, and each list alone has been
    // read without knowledge of the others.
    if (std::string eroare = VerificaModelul(model); !eroare.empty()) Refuza(std::move(eroare));
    return model;
}

}  // namespace

// The parts are read into a local list and checked there, so `piese` is touched only by the final
// move. Its previous content is replaced, not added to.
bool CitesteFisierulBibliotecii(std::string_view text, std::vector<PiesaBiblioteca>& piese, std::string& eroare) {
    if (text.size() > kMarimeMaximaProiect) {
        eroare = "fișierul bibliotecii e mai mare de 64 MiB";
        return false;
    }
    rapidjson::Document document;
    // Kept apart from `eroare` because the parser gives only the end of a sentence, which is
    // joined to its beginning below.
    std::string motiv;
    if (!ParseazaJson(text, kAdancimeMaxima, document, motiv)) {
        eroare = "fișierul bibliotecii " + motiv;
        return false;
    }
    // Catches Refuz alone: anything else thrown, such as a failed allocation, goes on to the
    // caller.
    try {
        const auto format = document.IsObject() ? document.FindMember("format") : Valoare::ConstMemberIterator();
        if (!document.IsObject() || format == document.MemberEnd() || !format->value.IsString() ||
            TextulValorii(format->value) != kFormatBiblioteca)
            Refuza("fișierul nu e o bibliotecă kervo-biblioteca");
        Obiect obiect(document, "");
        obiect.Membru("format");
        const Valoare& versiune = obiect.Obligatoriu("versiune");
        if (!versiune.IsInt() || versiune.GetInt() != kVersiune)
            Refuza("se citește versiunea " + Numarul(kVersiune) + " a formatului kervo-biblioteca");
        std::vector<PiesaBiblioteca> citite = CitestePiesele(obiect.Obligatoriu("obiecte"), "obiecte");
        obiect.Termina();
        if (std::string regula = VerificaPiesele(citite); !regula.empty()) Refuza(std::move(regula));
        piese = std::move(citite);
    } catch (const Refuz& refuz) {
        eroare = "biblioteca nu se poate citi: " + refuz.text;
        return false;
    }
    return true;
}

// `element.tip` must be set before the call, as it decides which fields are known. They are read
// straight into `element`, which may already hold some of them when the answer is false; a caller
// that needs the old state keeps a copy.
bool CitesteCampurileElementului(std::string_view text, Element& element, std::string& eroare) {
    rapidjson::Document document;
    // In the project file the same object lies under three levels, so 64 - 3 = 61 are left for it
    // here. A text accepted on its own is thus not too deep once it is inside a file.
    if (!ParseazaJson(text, kAdancimeMaxima - kAdancimeCampuriElement, document, eroare)) return false;
    try {
        CitesteCampurile(document, "campuri", element);
    } catch (const Refuz& refuz) {
        eroare = refuz.text;
        return false;
    }
    return true;
}

// As for an element, the type must be set beforehand and the fields go straight into `atribut`.
bool CitesteCampurileAtributului(std::string_view text, Atribut& atribut, std::string& eroare) {
    rapidjson::Document document;
    // One level fewer than for an element, 64 - 4 = 60, because attributes are also grouped under
    // their kind.
    if (!ParseazaJson(text, kAdancimeMaxima - kAdancimeCampuriAtribut, document, eroare)) return false;
    try {
        CitesteCampurile(document, "campuri", atribut);
    } catch (const Refuz& refuz) {
        eroare = refuz.text;
        return false;
    }
    return true;
}

// The size is tested here as well as in IncarcaProiectul, since this function can be given a text
// that did not come through a file.
bool CitesteProiectul(std::string_view text, Model& model, std::string& eroare) {
    if (text.size() > kMarimeMaximaProiect) {
        eroare = format::kPreaMare;
        return false;
    }
    rapidjson::Document document;
    std::string motiv;
    if (!ParseazaJson(text, kAdancimeMaxima, document, motiv)) {
        eroare = "fișierul proiectului " + motiv;
        return false;
    }
    try {
        // The assignment happens only after the whole model has been read and checked; a Refuz
        // thrown on the way leaves `model` as it was. On success the old content goes entirely,
        // path and name included, and the caller sets those two.
        model = CitesteModelul(document);
    } catch (const Refuz& refuz) {
        eroare = "proiectul nu se poate citi: " + refuz.text;
        return false;
    }
    return true;
}

}  // namespace simulata
