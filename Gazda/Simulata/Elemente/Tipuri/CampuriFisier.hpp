/*
 * Moves typed fields between a RapidJSON value and model structs, in both directions. Reading goes
 * through the Din overloads: CitesteCampul finds the field for a key, the overload for its type
 * checks and converts the value, and lists, named objects and records call Din again on their
 * items while building the path to a refused value in Gresit. Writing mirrors it: ScrieCampurile
 * walks the same field list and the Scrie overloads send events to a ScriitorCampuri, which
 * ScriitorJson forwards to a RapidJSON writer. Members that no typed field takes travel beside
 * them as JSON text, the bag, gathered by CitesteSacul and merged back by ScrieObiectul. Each
 * shape Din accepts must match what Scrie writes, so change the two together.
 */
#pragma once
// The typed fields in the project file's "campuri": read member by member, with where and why a value is
// refused, and written in their list's order through the file's own writer.
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Model.hpp"

namespace simulata {

// The project file's writer, as the typed fields see it: a key, then its value; lists and objects nest.
class ScriitorCampuri {
public:
    // Inside an object each value needs its own Cheie just before it; inside a list values follow
    // one another without keys. Each Incepe call needs its matching Termina.
    virtual void Cheie(std::string_view cheie) = 0;
    virtual void Numar(double x) = 0;
    // Takes long long so that 64-bit values and unsigned 32-bit flags pass without loss.
    virtual void Intreg(long long n) = 0;
    virtual void Bool(bool b) = 0;
    virtual void Nul() = 0;
    virtual void Text(std::string_view text) = 0;
    virtual void IncepeLista() = 0;
    virtual void TerminaLista() = 0;
    virtual void IncepeObiect() = 0;
    virtual void TerminaObiect() = 0;

protected:
    // Protected and not virtual: a writer is used through this base but cannot be deleted through
    // it.
    ~ScriitorCampuri() = default;
};

// A RapidJSON writer behind ScriitorCampuri. Remembers the key of the first number that is not finite: JSON has
// no form for it that would load back as the same model.
template <typename Writer>
class ScriitorJson final : public ScriitorCampuri {
public:
    // Keeps a reference, so the RapidJSON writer must outlive this object.
    explicit ScriitorJson(Writer& scriitor) : scriitor_(scriitor) {}

    void Cheie(std::string_view cheie) override {
        // Remembered for Numar's report. Numbers inside a list have no key of their own, so they
        // are reported under the latest key given, at whatever depth.
        cheie_ = cheie;
        scriitor_.Key(cheie.data(), static_cast<rapidjson::SizeType>(cheie.size()));
    }
    void Numar(double x) override {
        if (!std::isfinite(x)) {
            // Copied into a string of its own, because cheie_ is just a view of the caller's text.
            if (!nefinit_) nefinit_ = std::string(cheie_);
            // The zero merely keeps the output well formed, since the key may already be written
            // and needs a value. The caller has to look at Nefinit before keeping the text, or the
            // zero would pass for the real number.
            x = 0.0;
        }
        scriitor_.Double(x);
    }
    void Intreg(long long n) override { scriitor_.Int64(n); }
    void Bool(bool b) override { scriitor_.Bool(b); }
    void Nul() override { scriitor_.Null(); }
    void Text(std::string_view text) override {
        scriitor_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
    void IncepeLista() override { scriitor_.StartArray(); }
    void TerminaLista() override { scriitor_.EndArray(); }
    void IncepeObiect() override { scriitor_.StartObject(); }
    void TerminaObiect() override { scriitor_.EndObject(); }

    // The key whose number was not finite, if any.
    const std::optional<std::string>& Nefinit() const { return nefinit_; }

private:
    Writer& scriitor_;
    // Not owned: the text given to Cheie must stay alive until the values under it are written.
    std::string_view cheie_;
    std::optional<std::string> nefinit_;
};

namespace tipuri {

// Why a value of the file is refused: where in it (after the member's own key, e.g. "[2].material") and why.
struct Gresit {
    // Built from the inside out: the innermost Din sets mesaj, then each enclosing container puts
    // its own step in front. For a bad "material" in the third record of a list, the record gives
    // ".material" and the list makes it "[2].material".
    std::string unde;
    std::string mesaj;
};

// A list of fields (a kind's, a record's): walked by key.
template <typename C>
concept Lista = requires(C& c) { C::Fiecare(c, [](const char*, auto&) {}); };

// One value of the file into a field; false, with why, when it is refused.
inline bool Din(const rapidjson::Value& v, double& x, Gresit& g) {
    // Whole numbers count as numbers here, so 3 is read as 3.0.
    if (!v.IsNumber() || !std::isfinite(v.GetDouble())) {
        g.mesaj = "trebuie să fie un număr";
        return false;
    }
    x = v.GetDouble();
    return true;
}
inline bool Din(const rapidjson::Value& v, int& n, Gresit& g) {
    // Judged by how the number was parsed, not by its value: 3.0 is refused although it is whole,
    // and so is 2147483648, one past the largest int.
    if (!v.IsInt()) {
        g.mesaj = "trebuie să fie un număr întreg de la " + std::to_string(std::numeric_limits<int>::min()) +
                  " la " + std::to_string(std::numeric_limits<int>::max());
        return false;
    }
    n = v.GetInt();
    return true;
}
inline bool Din(const rapidjson::Value& v, bool& b, Gresit& g) {
    if (!v.IsBool()) {
        g.mesaj = "trebuie să fie true sau false";
        return false;
    }
    b = v.GetBool();
    return true;
}
inline bool Din(const rapidjson::Value& v, std::string& text, Gresit& g) {
    if (!v.IsString()) {
        g.mesaj = "trebuie să fie un text";
        return false;
    }
    // The length is passed along so that a zero character inside the text does not cut it short.
    text.assign(v.GetString(), v.GetStringLength());
    return true;
}
inline bool Din(const rapidjson::Value& v, Punct& p, Gresit& g) {
    // The array and size tests come first because RapidJSON's indexing requires an array and an
    // index within it.
    if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber() || !InPlan(v[0].GetDouble()) ||
        !InPlan(v[1].GetDouble())) {
        g.mesaj = "trebuie să fie un punct [x, y] al planului (cel mult 1000000 m de la origine)";
        return false;
    }
    p = {v[0].GetDouble(), v[1].GetDouble()};
    return true;
}
inline bool Din(const rapidjson::Value& v, Punct3D& p, Gresit& g) {
    // The height is held to the same bound as x and y.
    if (!v.IsArray() || v.Size() != 3 || !v[0].IsNumber() || !v[1].IsNumber() || !v[2].IsNumber() ||
        !InPlan(v[0].GetDouble()) || !InPlan(v[1].GetDouble()) || !InPlan(v[2].GetDouble())) {
        g.mesaj = "trebuie să fie un punct [x, y, z] al planului (cel mult 1000000 m de la origine)";
        return false;
    }
    p = {v[0].GetDouble(), v[1].GetDouble(), v[2].GetDouble()};
    return true;
}
inline bool Din(const rapidjson::Value& v, Puncte& puncte, Gresit& g) {
    Puncte citite;
    if (v.IsArray()) {
        // The inner reason is dropped: one bad point refuses the whole list under a single
        // message, without its index.
        Gresit ignorat;
        for (const auto& p : v.GetArray()) {
            Punct punct;
            if (!Din(p, punct, ignorat)) break;
            citite.push_back(punct);
        }
    }
    // The loop stops at the first bad point, so a shorter result means a refusal: with the third
    // of five points bad, citite holds 2 against a size of 5. An empty array passes as an empty
    // list.
    if (!v.IsArray() || citite.size() != v.Size()) {
        g.mesaj = "trebuie să fie o listă de puncte [x, y]";
        return false;
    }
    puncte = std::move(citite);
    return true;
}
inline bool Din(const rapidjson::Value& v, ArcProfil& arc, Gresit& g) {
    // The two point numbers are checked only for being integers; whether such points exist is not
    // tested here.
    if (!v.IsArray() || v.Size() != 3 || !v[0].IsInt() || !v[1].IsInt() || !v[2].IsNumber() ||
        !std::isfinite(v[2].GetDouble())) {
        g.mesaj = "trebuie să fie un arc [de la punctul, până la punctul, unghiul]";
        return false;
    }
    arc = {v[0].GetInt(), v[1].GetInt(), v[2].GetDouble()};
    return true;
}
inline bool Din(const rapidjson::Value& v, atribute::StareStrat& stare, Gresit& g) {
    // The flags are read as unsigned, so values up to 4294967295 fit, while the index and the
    // group are signed.
    if (!v.IsArray() || v.Size() != 3 || !v[0].IsInt() || !v[1].IsUint() || !v[2].IsInt()) {
        g.mesaj = "trebuie să fie starea unui strat [indexul, fanioanele, grupul]";
        return false;
    }
    stare = {v[0].GetInt(), v[1].GetUint(), v[2].GetInt()};
    return true;
}
inline bool Din(const rapidjson::Value& v, atribute::LinieSeparatoare& linie, Gresit& g) {
    if (!v.IsArray() || v.Size() != 3 || !v[0].IsInt() || !v[1].IsInt() || !v[2].IsInt()) {
        g.mesaj = "trebuie să fie o linie [tipul de linie, creionul, fanioanele]";
        return false;
    }
    linie = {v[0].GetInt(), v[1].GetInt(), v[2].GetInt()};
    return true;
}
inline bool Din(const rapidjson::Value& v, ValoareCamp& valoare, Gresit& g) {
    // Tried before the general number so that integers stay exact; one beyond the signed 64-bit
    // range falls through to double.
    if (v.IsInt64()) {
        valoare.v = static_cast<long long>(v.GetInt64());
    } else if (v.IsNumber() && std::isfinite(v.GetDouble())) {
        valoare.v = v.GetDouble();
    } else if (v.IsBool()) {
        valoare.v = v.GetBool();
    } else if (v.IsString()) {
        valoare.v = std::string(v.GetString(), v.GetStringLength());
    } else if (v.IsArray()) {
        // Items are read recursively and may be lists themselves. For [1, [2, null]] the null is
        // refused, the inner list adds "[1]" and the outer one another, giving "[1][1]". valoare
        // is assigned after the whole list has passed.
        std::vector<ValoareCamp> lista(v.Size());
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
            if (!Din(v[i], lista[i], g)) {
                g.unde = "[" + std::to_string(i) + "]" + g.unde;
                return false;
            }
        }
        valoare.v = std::move(lista);
    } else {
        g.mesaj = "trebuie să fie un număr, un text, true, false sau o listă de acestea";
        return false;
    }
    return true;
}
// Any value, kept whole.
inline void DinOricare(const rapidjson::Value& v, ValoareCamp& valoare) {
    // Unlike Din for a ValoareCamp, this takes null and objects too and has no way to refuse.
    if (v.IsNull()) {
        valoare.v = nullptr;
    } else if (v.IsObject()) {
        // A vector of members rather than a map, so the order and any repeated names are kept.
        // Each new member is filled before the next is appended, so the reference from
        // emplace_back stays valid while it is used.
        std::vector<MembruValoare> membri;
        for (const auto& membru : v.GetObject())
            DinOricare(membru.value,
                       membri.emplace_back(MembruValoare{
                                               std::string(membru.name.GetString(), membru.name.GetStringLength()), {}})
                           .valoare);
        valoare.v = std::move(membri);
    } else if (v.IsArray()) {
        std::vector<ValoareCamp> lista(v.Size());
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i) DinOricare(v[i], lista[i]);
        valoare.v = std::move(lista);
    } else if (v.IsInt64()) {
        valoare.v = static_cast<long long>(v.GetInt64());
    } else if (v.IsNumber()) {
        // Not tested for being finite; when writing, Numar catches such a value.
        valoare.v = v.GetDouble();
    } else if (v.IsBool()) {
        valoare.v = v.GetBool();
    } else {
        valoare.v = std::string(v.GetString(), v.GetStringLength());
    }
}
inline bool Din(const rapidjson::Value& v, ValoareOarecare& valoare, Gresit&) {
    // Cannot fail, so the Gresit parameter stays unused.
    DinOricare(v, valoare.valoare);
    return true;
}
inline bool Din(const rapidjson::Value& v, Parametru& p, Gresit& g);
template <Lista C>
bool Din(const rapidjson::Value& v, C& campuri, Gresit& g);
template <typename T>
bool Din(const rapidjson::Value& v, std::vector<T>& lista, Gresit& g) {
    if (!v.IsArray()) {
        g.mesaj = "trebuie să fie o listă";
        return false;
    }
    // Read into a list of its own and moved over at the end, so a refused item leaves the caller's
    // list as it was. T cannot be bool, because the items of vector<bool> do not bind to bool&.
    std::vector<T> citite(v.Size());
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
        if (!Din(v[i], citite[i], g)) {
            g.unde = "[" + std::to_string(i) + "]" + g.unde;
            return false;
        }
    }
    lista = std::move(citite);
    return true;
}
template <typename T>
bool Din(const rapidjson::Value& v, Numite<T>& numite, Gresit& g) {
    if (!v.IsObject()) {
        g.mesaj = "trebuie să fie un obiect";
        return false;
    }
    Numite<T> citite;
    for (const auto& membru : v.GetObject()) {
        // A copy, since it goes both into the result and, on refusal, into the path.
        std::string nume(membru.name.GetString(), membru.name.GetStringLength());
        // Appended without looking for an earlier entry, so the file's order and repeated names
        // are kept.
        if (!Din(membru.value, citite.emplace_back(nume, T{}).second, g)) {
            g.unde = "." + nume + g.unde;
            return false;
        }
    }
    numite = std::move(citite);
    return true;
}
// What became of a member of "campuri": not one of the list's fields, taken, or refused (`Gresit` says why).
enum class Citit { Strain, Luat, Refuzat };

// The member `cheie` into its field when the list has it.
template <Lista C>
Citit CitesteCampul(std::string_view cheie, const rapidjson::Value& valoare, C& campuri, Gresit& g) {
    // Fiecare visits the whole list with no early exit; once a name has matched, this variable
    // makes the remaining visits return at once.
    Citit citit = Citit::Strain;
    C::Fiecare(campuri, [&](const char* nume, auto& camp) {
        if (citit != Citit::Strain || cheie != nume) return;
        // Fields are optionals, hence value_type. The value is read into a temporary, so a refusal
        // leaves the field as it was. When a key is repeated in the file, the last accepted value
        // stays.
        typename std::decay_t<decltype(camp)>::value_type valoarea{};
        citit = Din(valoare, valoarea, g) ? Citit::Luat : Citit::Refuzat;
        if (citit == Citit::Luat) camp = std::move(valoarea);
    });
    return citit;
}
// A record: an object each of whose members is one of its fields.
template <Lista C>
bool Din(const rapidjson::Value& v, C& campuri, Gresit& g) {
    if (!v.IsObject()) {
        g.mesaj = "trebuie să fie un obiect";
        return false;
    }
    // Starts empty, so fields missing from the object stay absent and {} is a valid record.
    C citite;
    for (const auto& membru : v.GetObject()) {
        const std::string_view cheie(membru.name.GetString(), membru.name.GetStringLength());
        const Citit citit = CitesteCampul(cheie, membru.value, citite, g);
        // CitesteCampul leaves g alone for an unknown key, so the reason is given here. Inside a
        // record an unknown key is an error, whereas for a kind's own fields the caller gets
        // Strain and decides.
        if (citit == Citit::Strain) g.mesaj = "nu e un câmp cunoscut";
        if (citit != Citit::Luat) {
            g.unde = "." + std::string(cheie) + g.unde;
            return false;
        }
    }
    campuri = std::move(citite);
    return true;
}
inline bool Din(const rapidjson::Value& v, Parametru& p, Gresit& g) {
    // Filled in place, so after a refusal p may be half read. The list, named object and field
    // readers above pass a temporary, which they then discard.
    p = Parametru{};
    // Two forms are accepted: a bare value such as 5, or an object such as {"tip": 1, "valoare":
    // 5}. They cannot be confused, because Din for a ValoareCamp refuses objects. cu_tip records
    // which form was read so that Scrie gives the same one back.
    if (!v.IsObject()) return Din(v, p.valoare.emplace(), g);
    p.cu_tip = true;
    // Both members may be missing; each stays empty then, and is left out again on writing.
    for (const auto& membru : v.GetObject()) {
        const std::string_view cheie(membru.name.GetString(), membru.name.GetStringLength());
        bool luat = false;
        if (cheie == "tip") {
            luat = Din(membru.value, p.tip.emplace(), g);
        } else if (cheie == "valoare") {
            luat = Din(membru.value, p.valoare.emplace(), g);
        } else {
            g.mesaj = "nu e un câmp cunoscut";
        }
        if (!luat) {
            g.unde = "." + std::string(cheie) + g.unde;
            return false;
        }
    }
    return true;
}

// A field's value written.
inline void Scrie(ScriitorCampuri& s, double x) { s.Numar(x); }
inline void Scrie(ScriitorCampuri& s, int n) { s.Intreg(n); }
inline void Scrie(ScriitorCampuri& s, bool b) { s.Bool(b); }
// Needs a real std::string: a plain character pointer would pick the bool overload, since that
// conversion is preferred to building a string.
inline void Scrie(ScriitorCampuri& s, const std::string& text) { s.Text(text); }
// Writes the null that DinOricare keeps.
inline void Scrie(ScriitorCampuri& s, std::nullptr_t) { s.Nul(); }
inline void Scrie(ScriitorCampuri& s, const Punct& p) {
    s.IncepeLista();
    s.Numar(p.x);
    s.Numar(p.y);
    s.TerminaLista();
}
inline void Scrie(ScriitorCampuri& s, const Punct3D& p) {
    s.IncepeLista();
    s.Numar(p.x);
    s.Numar(p.y);
    s.Numar(p.z);
    s.TerminaLista();
}
inline void Scrie(ScriitorCampuri& s, const ArcProfil& arc) {
    s.IncepeLista();
    s.Intreg(arc.de);
    s.Intreg(arc.pana);
    s.Numar(arc.unghi);
    s.TerminaLista();
}
// The order of the three numbers is the one Din reads them back in.
inline void Scrie(ScriitorCampuri& s, const atribute::StareStrat& stare) {
    s.IncepeLista();
    s.Intreg(stare.index);
    s.Intreg(stare.fanioane);
    s.Intreg(stare.grup);
    s.TerminaLista();
}
inline void Scrie(ScriitorCampuri& s, const atribute::LinieSeparatoare& linie) {
    s.IncepeLista();
    s.Intreg(linie.tip_linie);
    s.Intreg(linie.creion);
    s.Intreg(linie.fanioane);
    s.TerminaLista();
}
// Declared ahead because the list and named-object templates below call Scrie on their items, and
// ordinary lookup in a template body sees only what is declared before it.
inline void Scrie(ScriitorCampuri& s, const ValoareCamp& valoare);
inline void Scrie(ScriitorCampuri& s, const Parametru& p);
template <Lista C>
void Scrie(ScriitorCampuri& s, const C& campuri);
template <typename T>
void Scrie(ScriitorCampuri& s, const std::vector<T>& lista) {
    s.IncepeLista();
    for (const T& x : lista) Scrie(s, x);
    s.TerminaLista();
}
template <typename T>
void Scrie(ScriitorCampuri& s, const Numite<T>& numite) {
    s.IncepeObiect();
    for (const auto& [nume, x] : numite) {
        s.Cheie(nume);
        Scrie(s, x);
    }
    s.TerminaObiect();
}
inline void Scrie(ScriitorCampuri& s, const ValoareCamp& valoare);
// Preferred to the vector template because it is not a template; otherwise members would be
// written as a list and not as an object. An empty vector gives {}.
inline void Scrie(ScriitorCampuri& s, const std::vector<MembruValoare>& membri) {
    s.IncepeObiect();
    for (const MembruValoare& membru : membri) {
        s.Cheie(membru.nume);
        Scrie(s, membru.valoare);
    }
    s.TerminaObiect();
}
inline void Scrie(ScriitorCampuri& s, const ValoareCamp& valoare) {
    std::visit(
        [&](const auto& x) {
            // long long has no Scrie overload, and a call with it would be ambiguous between
            // double, int and bool, so it goes straight to Intreg.
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, long long>)
                s.Intreg(x);
            else
                Scrie(s, x);
        },
        valoare.v);
}
inline void Scrie(ScriitorCampuri& s, const ValoareOarecare& valoare) { Scrie(s, valoare.valoare); }
inline void Scrie(ScriitorCampuri& s, const Parametru& p) {
    if (!p.cu_tip) {
        // A bare parameter must hold a value, as the reader ensures: without one nothing follows
        // the key already written.
        if (p.valoare) Scrie(s, *p.valoare);
        return;
    }
    s.IncepeObiect();
    if (p.tip) {
        s.Cheie("tip");
        s.Intreg(*p.tip);
    }
    if (p.valoare) {
        s.Cheie("valoare");
        Scrie(s, *p.valoare);
    }
    s.TerminaObiect();
}
// The fields present, in the list's order, each as its key and value.
template <Lista C>
void ScrieCampurile(const C& campuri, ScriitorCampuri& s) {
    C::Fiecare(campuri, [&](const char* nume, const auto& camp) {
        // An absent field leaves out its key as well, so reading the text back finds it absent
        // again. Opening and closing the object is up to the caller.
        if (!camp) return;
        s.Cheie(nume);
        Scrie(s, *camp);
    });
}
// A record: an object of the fields it has.
template <Lista C>
void Scrie(ScriitorCampuri& s, const C& campuri) {
    s.IncepeObiect();
    ScrieCampurile(campuri, s);
    s.TerminaObiect();
}

// Whether any of the list's fields is present.
template <Lista C>
bool AreCampuri(const C& campuri) {
    bool are = false;
    C::Fiecare(campuri, [&](const char*, const auto& camp) { are = are || camp.has_value(); });
    return are;
}

// The members of a "campuri" object that `ia` does not take (it answers whether it took one), kept as the bag's
// text in the object's order; an empty object stays one.
template <typename Ia>
void CitesteSacul(const rapidjson::Value& campuri, std::string& sacul, Ia ia) {
    // campuri must be an object. The bag is written out anew from the parsed values, so the file's
    // spacing is not kept.
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> sac(text);
    sac.StartObject();
    bool in_sac = false;
    for (const auto& membru : campuri.GetObject()) {
        const std::string_view cheie(membru.name.GetString(), membru.name.GetStringLength());
        // `ia` is called once per member, in file order, and does the storing itself. It must also
        // answer true for a member it recognises but refuses, or that member would land in the
        // bag.
        if (ia(cheie, membru.value)) continue;
        sac.Key(cheie.data(), static_cast<rapidjson::SizeType>(cheie.size()));
        // Replays the whole value into the bag's writer, nested lists and objects included.
        membru.value.Accept(sac);
        in_sac = true;
    }
    sac.EndObject();
    // With a taker for "a", {"a": 1, "x": 2} leaves {"x":2} and {} leaves {}, while {"a": 1} does
    // not touch sacul, so its earlier text stays.
    if (in_sac || campuri.MemberCount() == 0) sacul.assign(text.GetString(), text.GetSize());
}

// A "campuri" object: the typed fields `scrie` writes through `campuri`, then the members of the bag (`sac`, an
// object, when there is one) but those `scris` says were written.
template <typename Writer, typename Tipizate, typename Scrise>
void ScrieObiectul(Writer& scriitor, ScriitorJson<Writer>& campuri, const rapidjson::Value* sac, Tipizate scrie,
                   Scrise scris) {
    // campuri must wrap this same scriitor, or the typed fields would end up outside the object
    // opened here. It belongs to the caller, who can ask it for Nefinit afterwards.
    scriitor.StartObject();
    scrie(campuri);
    if (sac != nullptr)
        for (const auto& membru : sac->GetObject()) {
            // Without this test a key present both as a typed field and in the bag would appear
            // twice in the object.
            if (scris(std::string_view(membru.name.GetString(), membru.name.GetStringLength()))) continue;
            scriitor.Key(membru.name.GetString(), membru.name.GetStringLength());
            // Goes directly to scriitor, so numbers from the bag are not covered by Nefinit.
            membru.value.Accept(scriitor);
        }
    scriitor.EndObject();
}

// A kind's typed fields as its descriptor reads and writes them.
template <typename C>
struct CuCampuri {
    static Citit CitesteCamp(std::string_view cheie, const rapidjson::Value& valoare, Element& element, Gresit& g) {
        return CitesteCampul(cheie, valoare, element.tipizate.Ale<C>(), g);
    }
    // Qualified because this member hides the free function of the same name.
    static bool AreCampuri(const Element& element) { return tipuri::AreCampuri(element.tipizate.Ale<C>()); }
    static void ScrieCampuri(const Element& element, ScriitorCampuri& scriitor) {
        ScrieCampurile(element.tipizate.Ale<C>(), scriitor);
    }
};

// A kind with no fields of its own.
struct FaraCampuri {
    // Answering Strain for each key leaves the caller free to keep the member elsewhere, as
    // CitesteSacul does.
    static Citit CitesteCamp(std::string_view, const rapidjson::Value&, Element&, Gresit&) { return Citit::Strain; }
    static bool AreCampuri(const Element&) { return false; }
    static void ScrieCampuri(const Element&, ScriitorCampuri&) {}
};

}  // namespace tipuri

}  // namespace simulata
