/*
 * Reads values of a wanted type out of a rapidjson tree and decides, for each, between handing the
 * value back, reporting it as absent and throwing a Romanian message. A view's Gaseste packs the
 * value, the strictness and the place into a Gasit, which goes to the function for the wanted
 * type. That function supplies a test and a description, and Citeste applies the shared rules to
 * them. Nested objects and lists come back as new views that inherit the strictness and carry a
 * longer place, so a message deep inside still gives the full path. The views hold pointers into
 * the tree and copy none of it.
 */
#include "json/CititorJson.hpp"

#include <charconv>
#include <cmath>

#include "json/Eroare.hpp"
#include "json/NumeVazut.hpp"
#include "json/ScriitorJson.hpp"
#include "text/Text.hpp"

namespace comenzi {

namespace detaliu {

// What one read looks at: the value (nullptr when missing), how to name it, and what to do when it is bad.
struct Gasit {
    const rapidjson::Value* valoare;
    Citire citire;
    // A reference to the view's own loc_, so a Gasit must not outlive the view that made it.
    const std::string& parinte;  // the object's or the list's place
    std::string_view cheie;      // the member's name, or
    std::size_t indice;          // the element's index (kFaraIndice for a member)
    bool cerut = false;
    // When not empty, it replaces the messages Citeste would compose itself.
    std::string_view mesaj = {};

    // The place in the parameters, as the messages name it: "a", "a.b", "a[2]", "a[2].b".
    std::string Loc() const {
        if (indice != kFaraIndice) return parinte + "[" + std::to_string(indice) + "]";
        return parinte.empty() ? std::string(cheie) : parinte + "." + std::string(cheie);
    }

    // The largest size_t rather than 0, because 0 is the index of a list's first element.
    static constexpr std::size_t kFaraIndice = static_cast<std::size_t>(-1);
};

}  // namespace detaliu

namespace {

using detaliu::Gasit;
using Valoare = rapidjson::Value;

// A bound as a Romanian reader writes it: the shortest decimal form, with a decimal comma.
std::string Zecimal(double x) {
    char text[32];
    const auto rezultat = std::to_chars(text, text + sizeof text, x);
    // to_chars writes no terminating zero, so the end of the text comes from the returned pointer.
    // The shortest form of a double takes at most 24 characters, which fits the 32 here.
    std::string zecimal(text, rezultat.ptr);
    for (char& c : zecimal)
        if (c == '.') c = ',';
    return zecimal;
}

std::string DescriereIntreg(std::int64_t minim, std::int64_t maxim) {
    return "un număr întreg de la " + std::to_string(minim) + " la " + std::to_string(maxim);
}

std::string DescriereNumar(double minim, double maxim) {
    // The reads' default bounds are plus and minus this value, so a bound that reaches it counts
    // as no bound and stays out of the message. A range from 0,5 up to the default maximum gives
    // "un număr de cel puțin 0,5".
    constexpr double kCelMare = std::numeric_limits<double>::max();
    if (minim <= -kCelMare && maxim >= kCelMare) return "un număr";
    if (maxim >= kCelMare) return "un număr de cel puțin " + Zecimal(minim);
    if (minim <= -kCelMare) return "un număr de cel mult " + Zecimal(maxim);
    return "un număr de la " + Zecimal(minim) + " la " + Zecimal(maxim);
}

// One read: what `ia` takes of the value; nothing for a value missing or null, or one `ia` does not take,
// unless the read wants the member or is strict about what is there. `descrie` says what the value must be.
template <typename Ia, typename Descrie>
auto Citeste(const Gasit& gasit, Descrie descrie, Ia ia) -> decltype(ia(*gasit.valoare)) {
    const auto refuza = [&](const std::string& mesaj_propriu) {
        throw Eroare(gasit.mesaj.empty() ? mesaj_propriu : std::string(gasit.mesaj));
    };
    // Null counts as missing, so even a strict read gives nullopt for it unless the member is
    // wanted.
    if (gasit.valoare == nullptr || gasit.valoare->IsNull()) {
        if (gasit.cerut) refuza("lipsește `" + gasit.Loc() + "`");
        return std::nullopt;
    }
    auto rezultat = ia(*gasit.valoare);
    // This tests whether a result is present, not what it holds: a JSON false is a present result
    // and passes. descrie runs only here, so the description is built only for a message.
    if (!rezultat && (gasit.cerut || gasit.citire == Citire::Stricta))
        refuza("`" + gasit.Loc() + "` trebuie să fie " + std::string(descrie()));
    return rezultat;
}

std::optional<bool> CitesteBool(const Gasit& gasit) {
    return Citeste(gasit, [] { return "true sau false"; },
                   [](const Valoare& v) { return v.IsBool() ? std::optional<bool>(v.GetBool()) : std::nullopt; });
}

std::optional<std::int64_t> CitesteIntreg(const Gasit& gasit, std::int64_t minim, std::int64_t maxim) {
    return Citeste(gasit, [&] { return DescriereIntreg(minim, maxim); }, [&](const Valoare& v) {
        // IsInt64 comes first because GetInt64 may be called only on a value that passes it. Both
        // bounds are included: with 1 to 10, 10 is taken, while 11 and 5.0 are not.
        if (!v.IsInt64() || v.GetInt64() < minim || v.GetInt64() > maxim) return std::optional<std::int64_t>();
        return std::optional<std::int64_t>(v.GetInt64());
    });
}

std::optional<double> CitesteNumar(const Gasit& gasit, double minim, double maxim) {
    return Citeste(gasit, [&] { return DescriereNumar(minim, maxim); }, [&](const Valoare& v) {
        // NaN stands for a value that is not a number. The isfinite test below must stay, since
        // NaN compares false with both bounds and would otherwise pass the range check.
        const double x = v.IsNumber() ? v.GetDouble() : std::nan("");
        if (!std::isfinite(x) || x < minim || x > maxim) return std::optional<double>();
        return std::optional<double>(x);
    });
}

std::optional<std::string> CitesteText(const Gasit& gasit, std::size_t maxim_octeti) {
    return Citeste(gasit, [] { return "un text"; }, [&](const Valoare& v) {
        if (!v.IsString()) return std::optional<std::string>();
        // The stored length is used, so a zero character inside the string does not end it.
        const std::string_view text(v.GetString(), v.GetStringLength());
        // Too long a text is shortened, not refused, even in a strict read.
        return std::optional<std::string>(text.size() <= maxim_octeti ? std::string(text)
                                                                      : platforma::TaieUtf8(text, maxim_octeti));
    });
}

// A text read whole, then held to a name's rule: one that fails it is thrown out with the name's sentence where the
// read wants it or is strict, and reads as missing otherwise.
std::optional<std::string> CitesteNume(const Gasit& gasit) {
    std::optional<std::string> nume = CitesteText(gasit, std::numeric_limits<std::size_t>::max());
    if (!nume) return nume;
    // An empty sentence means that the name passes.
    if (std::string refuz = VerificaNumeleVazut(gasit.Loc(), *nume); !refuz.empty()) {
        // The rule's own sentence is thrown even when the caller gave a message; that message
        // serves only for a name that is missing or not a string.
        if (gasit.cerut || gasit.citire == Citire::Stricta) throw Eroare(refuz);
        return std::nullopt;
    }
    return nume;
}

std::optional<ObiectJson> CitesteObiect(const Gasit& gasit) {
    return Citeste(gasit, [] { return "un obiect"; }, [&](const Valoare& v) {
        // The member's place becomes the new view's place: "b" read from the object at "a" gives a
        // view at "a.b".
        return v.IsObject() ? std::optional<ObiectJson>(ObiectJson(v, gasit.citire, gasit.Loc())) : std::nullopt;
    });
}

std::optional<ListaJson> CitesteLista(const Gasit& gasit) {
    return Citeste(gasit, [] { return "o listă"; }, [&](const Valoare& v) {
        return v.IsArray() ? std::optional<ListaJson>(ListaJson(v, gasit.citire, gasit.Loc())) : std::nullopt;
    });
}

}  // namespace

// ObiectJson

ObiectJson::ObiectJson(const rapidjson::Value& valoare, Citire citire, std::string loc)
    : valoare_(&valoare), citire_(citire), loc_(std::move(loc)) {}

const rapidjson::Value* ObiectJson::Membru(std::string_view cheie) const {
    if (!valoare_->IsObject()) return nullptr;
    // The key is passed with its length because a string_view need not end in a zero. StringRef
    // only refers to those characters, which is enough for a lookup.
    const auto gasit = valoare_->FindMember(Valoare(rapidjson::StringRef(cheie.data(), cheie.size())));
    return gasit == valoare_->MemberEnd() ? nullptr : &gasit->value;
}

bool ObiectJson::Are(std::string_view cheie) const {
    const Valoare* valoare = Membru(cheie);
    // The type is not looked at: false, 0 and an empty string all count as being there.
    return valoare != nullptr && !valoare->IsNull();
}

Gasit ObiectJson::Gaseste(std::string_view cheie, bool cerut, std::string_view mesaj) const {
    return {Membru(cheie), citire_, loc_, cheie, Gasit::kFaraIndice, cerut, mesaj};
}

std::optional<bool> ObiectJson::Bool(std::string_view cheie) const { return CitesteBool(Gaseste(cheie)); }

std::optional<std::int64_t> ObiectJson::Intreg64(std::string_view cheie, std::int64_t minim, std::int64_t maxim,
                                                 bool cerut, std::string_view mesaj) const {
    return CitesteIntreg(Gaseste(cheie, cerut, mesaj), minim, maxim);
}

std::optional<double> ObiectJson::Numar(std::string_view cheie, double minim, double maxim) const {
    return CitesteNumar(Gaseste(cheie), minim, maxim);
}

std::optional<std::string> ObiectJson::Text(std::string_view cheie, std::size_t maxim_octeti) const {
    return CitesteText(Gaseste(cheie), maxim_octeti);
}

std::optional<std::string> ObiectJson::Nume(std::string_view cheie) const { return CitesteNume(Gaseste(cheie)); }

std::string ObiectJson::CereNume(std::string_view cheie, std::string_view mesaj) const {
    // The dereference relies on cerut being true, which makes the read either return a value or
    // throw. The other Cere reads rest on the same rule.
    return *CitesteNume(Gaseste(cheie, true, mesaj));
}

std::optional<ObiectJson> ObiectJson::Obiect(std::string_view cheie) const { return CitesteObiect(Gaseste(cheie)); }

std::optional<ListaJson> ObiectJson::Lista(std::string_view cheie) const { return CitesteLista(Gaseste(cheie)); }

bool ObiectJson::CereBool(std::string_view cheie, std::string_view mesaj) const {
    return *CitesteBool(Gaseste(cheie, true, mesaj));
}

double ObiectJson::CereNumar(std::string_view cheie, double minim, double maxim, std::string_view mesaj) const {
    return *CitesteNumar(Gaseste(cheie, true, mesaj), minim, maxim);
}

std::string ObiectJson::CereText(std::string_view cheie, std::string_view mesaj, std::size_t maxim_octeti) const {
    return *CitesteText(Gaseste(cheie, true, mesaj), maxim_octeti);
}

ObiectJson ObiectJson::CereObiect(std::string_view cheie, std::string_view mesaj) const {
    return *CitesteObiect(Gaseste(cheie, true, mesaj));
}

ListaJson ObiectJson::CereLista(std::string_view cheie, std::string_view mesaj) const {
    return *CitesteLista(Gaseste(cheie, true, mesaj));
}

std::optional<std::string> ObiectJson::Json() const {
    // Matches the reads, which treat a value that is not an object as an empty one.
    if (!valoare_->IsObject()) return "{}";
    rapidjson::StringBuffer tampon;
    Scriitor scriitor(tampon);
    // The writer stops at a number that is not finite: what it wrote so far is cut off, not JSON.
    if (!valoare_->Accept(scriitor)) return std::nullopt;
    return std::string(tampon.GetString(), tampon.GetSize());
}

// ListaJson

ListaJson::ListaJson(const rapidjson::Value& valoare, Citire citire, std::string loc)
    : valoare_(&valoare), citire_(citire), loc_(std::move(loc)) {}

Gasit ListaJson::Gaseste(std::size_t i) const {
    // The index must be below Marime(), as no check is made here. cerut and mesaj keep their
    // defaults, so a null element reads as nullopt even in a strict list.
    return {&(*valoare_)[static_cast<rapidjson::SizeType>(i)], citire_, loc_, {}, i};
}

std::optional<bool> ListaJson::Bool(std::size_t i) const { return CitesteBool(Gaseste(i)); }

std::optional<std::int64_t> ListaJson::Intreg64(std::size_t i, std::int64_t minim, std::int64_t maxim) const {
    // In a strict list at "a", a 12 at index 2 read with the range 1 to 10 throws "`a[2]` trebuie
    // să fie un număr întreg de la 1 la 10"; a lenient list gives nullopt.
    return CitesteIntreg(Gaseste(i), minim, maxim);
}

std::optional<double> ListaJson::Numar(std::size_t i, double minim, double maxim) const {
    return CitesteNumar(Gaseste(i), minim, maxim);
}

std::optional<std::string> ListaJson::Text(std::size_t i, std::size_t maxim_octeti) const {
    return CitesteText(Gaseste(i), maxim_octeti);
}

std::optional<ObiectJson> ListaJson::Obiect(std::size_t i) const { return CitesteObiect(Gaseste(i)); }

// Places add up through nested lists: element 0 of the list at "a[2]" is named "a[2][0]".
std::optional<ListaJson> ListaJson::Lista(std::size_t i) const { return CitesteLista(Gaseste(i)); }

}  // namespace comenzi
