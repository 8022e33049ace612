// The command parameters' reader on any text. The text is parsed as a command's parameters (strictly, and
// leniently as any text), then every member is read as every type through both readers, down through the
// nested objects and lists. A lenient read never throws; a strict one and a wanted one (Cere*) throw only
// comenzi::Eroare. What a read gives is the member's own value, within the range the read asked for.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "ValoriJson.hpp"
#include "Verifica.hpp"
#include "json/Eroare.hpp"
#include "json/Parametri.hpp"
#include "json/ParseazaJson.hpp"

namespace {

using comenzi::Citire;
using comenzi::ListaJson;
using comenzi::ObiectJson;
using Valoare = rapidjson::Value;

// Runs one read; a comenzi::Eroare is allowed only where `poate_refuza`. Any other exception goes on up and
// ends the run.
template <typename Citeste>
void Incearca(bool poate_refuza, Citeste citeste) {
    try {
        citeste();
    } catch (const comenzi::Eroare&) {
        VERIFICA(poate_refuza);
    }
}

std::string_view Vedere(const Valoare& text) { return {text.GetString(), text.GetStringLength()}; }

bool IntregIn(const Valoare& v, std::int64_t minim, std::int64_t maxim) {
    return v.IsInt64() && v.GetInt64() >= minim && v.GetInt64() <= maxim;
}

void ParcurgeObiect(const ObiectJson& obiect, const Valoare& valoare, Citire citire);
void ParcurgeLista(const ListaJson& lista, const Valoare& valoare, Citire citire);

// Every read of one value through the reader: `sursa` reads a member by name (Membru) or an element by index
// (Element); `v` is the value itself, nullptr when missing.
template <typename Sursa>
void CitesteToate(const Sursa& sursa, const Valoare* v, Citire citire) {
    const bool stricta = citire == Citire::Stricta;
    const bool lipsa = v == nullptr || v->IsNull();

    Incearca(stricta, [&] {
        const auto b = sursa.Bool();
        VERIFICA(b.has_value() == (!lipsa && v->IsBool()));
        if (b) VERIFICA(*b == v->GetBool());
    });
    Incearca(stricta, [&] {
        const auto i = sursa.template Intreg<std::int32_t>();
        VERIFICA(i.has_value() == (!lipsa && IntregIn(*v, INT32_MIN, INT32_MAX)));
        if (i) VERIFICA(*i == v->GetInt64());
    });
    Incearca(stricta, [&] {
        const auto i = sursa.template Intreg<std::int16_t>(-300, 300);
        VERIFICA(i.has_value() == (!lipsa && IntregIn(*v, -300, 300)));
        if (i) VERIFICA(*i >= -300 && *i <= 300 && *i == v->GetInt64());
    });
    Incearca(stricta, [&] {
        const auto i = sursa.template Intreg<std::int64_t>();
        VERIFICA(i.has_value() == (!lipsa && v->IsInt64()));
    });
    Incearca(stricta, [&] {
        const auto i = sursa.template Intreg<std::uint32_t>(7, 70000);
        if (i) VERIFICA(*i >= 7 && *i <= 70000 && *i == v->GetInt64());
    });
    Incearca(stricta, [&] {
        const auto x = sursa.Numar();
        VERIFICA(x.has_value() == (!lipsa && v->IsNumber() && std::isfinite(v->GetDouble())));
        if (x) VERIFICA(std::isfinite(*x) && *x == v->GetDouble());
    });
    Incearca(stricta, [&] {
        const auto x = sursa.Numar(-1.5, 2.5);
        if (x) VERIFICA(*x >= -1.5 && *x <= 2.5 && *x == v->GetDouble());
    });
    Incearca(stricta, [&] {
        const auto text = sursa.Text();
        VERIFICA(text.has_value() == (!lipsa && v->IsString()));
        if (text) VERIFICA(*text == Vedere(*v));
    });
    for (const std::size_t maxim : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{7}}) {
        Incearca(stricta, [&] {
            const auto text = sursa.Text(maxim);
            if (!text) return;
            VERIFICA(text->size() <= maxim);
            VERIFICA(Vedere(*v).substr(0, text->size()) == *text);
            // The cut falls before a character's first byte, or at the end (or at the start, before stray
            // continuation bytes).
            if (!text->empty() && text->size() < v->GetStringLength())
                VERIFICA((static_cast<unsigned char>(v->GetString()[text->size()]) & 0xC0) != 0x80);
        });
    }
    Incearca(stricta, [&] {
        const auto obiect = sursa.Obiect();
        VERIFICA(obiect.has_value() == (!lipsa && v->IsObject()));
        if (obiect) ParcurgeObiect(*obiect, *v, citire);
    });
    Incearca(stricta, [&] {
        const auto lista = sursa.Lista();
        VERIFICA(lista.has_value() == (!lipsa && v->IsArray()));
        if (lista) ParcurgeLista(*lista, *v, citire);
    });
}

// One member by name, through ObiectJson's reads, the wanted ones included.
struct Membru {
    const ObiectJson& obiect;
    std::string_view cheie;

    auto Bool() const { return obiect.Bool(cheie); }
    template <typename T>
    auto Intreg(T minim = std::numeric_limits<T>::min(), T maxim = std::numeric_limits<T>::max()) const {
        return obiect.Intreg<T>(cheie, minim, maxim);
    }
    auto Numar(double minim = -std::numeric_limits<double>::max(),
               double maxim = std::numeric_limits<double>::max()) const {
        return obiect.Numar(cheie, minim, maxim);
    }
    auto Text(std::size_t maxim = std::numeric_limits<std::size_t>::max()) const { return obiect.Text(cheie, maxim); }
    auto Obiect() const { return obiect.Obiect(cheie); }
    auto Lista() const { return obiect.Lista(cheie); }
};

// One element by index, through ListaJson's reads.
struct Element {
    const ListaJson& lista;
    std::size_t i;

    auto Bool() const { return lista.Bool(i); }
    template <typename T>
    auto Intreg(T minim = std::numeric_limits<T>::min(), T maxim = std::numeric_limits<T>::max()) const {
        return lista.Intreg<T>(i, minim, maxim);
    }
    auto Numar(double minim = -std::numeric_limits<double>::max(),
               double maxim = std::numeric_limits<double>::max()) const {
        return lista.Numar(i, minim, maxim);
    }
    auto Text(std::size_t maxim = std::numeric_limits<std::size_t>::max()) const { return lista.Text(i, maxim); }
    auto Obiect() const { return lista.Obiect(i); }
    auto Lista() const { return lista.Lista(i); }
};

// The wanted reads: in either reading, a member missing, null or of another type throws comenzi::Eroare.
void CitesteCerute(const ObiectJson& obiect, std::string_view cheie, const Valoare* v) {
    const bool lipsa = v == nullptr || v->IsNull();
    // Each value is taken before the member is looked at: a read that throws never reaches it.
    Incearca(true, [&] {
        const bool b = obiect.CereBool(cheie);
        VERIFICA(b == v->GetBool());
    });
    Incearca(true, [&] {
        const std::int64_t i = obiect.CereIntreg<std::int64_t>(cheie);
        VERIFICA(i == v->GetInt64());
    });
    Incearca(true, [&] {
        const std::uint8_t i = obiect.CereIntreg<std::uint8_t>(cheie, 1, 9, "mesajul meu");
        VERIFICA(i >= 1 && i <= 9 && i == v->GetInt64());
    });
    Incearca(true, [&] {
        const double x = obiect.CereNumar(cheie, 0, 1);
        VERIFICA(x >= 0 && x <= 1 && x == v->GetDouble());
    });
    Incearca(true, [&] {
        const std::string text = obiect.CereText(cheie, {}, 2);
        VERIFICA(text.size() <= 2 && Vedere(*v).substr(0, text.size()) == text);
    });
    Incearca(true, [&] {
        obiect.CereObiect(cheie);
        VERIFICA(v->IsObject());
    });
    Incearca(true, [&] {
        obiect.CereLista(cheie);
        VERIFICA(v->IsArray());
    });
    // A missing member is refused by every wanted read, and with the caller's message when there is one.
    if (lipsa) {
        try {
            obiect.CereText(cheie, "lipseste");
            VERIFICA(false);
        } catch (const comenzi::Eroare& eroare) {
            VERIFICA(std::string_view(eroare.what()) == "lipseste");
        }
    }
}

// `valoare` is the object the view reads, or an empty one for a view over a value that is not an object.
void ParcurgeObiect(const ObiectJson& obiect, const Valoare& valoare, Citire citire) {
    for (auto m = valoare.MemberBegin(); m != valoare.MemberEnd(); ++m) {
        const std::string_view cheie = Vedere(m->name);
        // The reader finds the first member of a name, as the value's own lookup does.
        const Valoare* v = &valoare.FindMember(m->name)->value;
        VERIFICA(obiect.Membru(cheie) != nullptr && fuzz::ValoriEgale(*obiect.Membru(cheie), *v));
        VERIFICA(obiect.Are(cheie) == !v->IsNull());
        CitesteToate(Membru{obiect, cheie}, v, citire);
        CitesteCerute(obiect, cheie, v);
    }
    // A name that is not there.
    const std::string_view absent("\x01" "absent", 7);
    if (!valoare.HasMember(Valoare(rapidjson::StringRef(absent.data(), absent.size())))) {
        VERIFICA(obiect.Membru(absent) == nullptr);
        CitesteToate(Membru{obiect, absent}, nullptr, citire);
        CitesteCerute(obiect, absent, nullptr);
    }
}

void ParcurgeLista(const ListaJson& lista, const Valoare& valoare, Citire citire) {
    VERIFICA(lista.Marime() == (valoare.IsArray() ? valoare.Size() : 0u));
    for (std::size_t i = 0; i < lista.Marime(); ++i)
        CitesteToate(Element{lista, i}, &valoare[static_cast<rapidjson::SizeType>(i)], citire);
}

// Whether every number the value holds is finite.
bool DoarNumereFinite(const Valoare& valoare) {
    if (valoare.IsNumber()) return std::isfinite(valoare.GetDouble());
    if (valoare.IsArray())
        return std::all_of(valoare.Begin(), valoare.End(), [](const Valoare& v) { return DoarNumereFinite(v); });
    if (valoare.IsObject())
        for (const auto& membru : valoare.GetObject())
            if (!DoarNumereFinite(membru.value)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    const std::string_view text(reinterpret_cast<const char*>(date), marime);

    rapidjson::Document document;
    const bool parsat = comenzi::ParseazaJson(text, document);
    const bool obiect = parsat && document.IsObject() && DoarNumereFinite(document);

    // Parameters that are not an object, or that hold a number beyond a double's range (read as infinite), are
    // refused with the one message, and only they are.
    std::optional<comenzi::Parametri> stricti;
    try {
        stricti.emplace(text, Citire::Stricta);
        VERIFICA(obiect);
    } catch (const comenzi::Eroare& eroare) {
        VERIFICA(!obiect);
        VERIFICA(std::string_view(eroare.what()) == comenzi::kParametriInvalizi);
    }
    const auto ingaduitori = comenzi::Parametri::OriceText(text);
    VERIFICA(ingaduitori.EsteObiect() == obiect);

    const Valoare gol(rapidjson::kObjectType);
    const Valoare& radacina = obiect ? static_cast<const Valoare&>(document) : gol;
    ParcurgeObiect(ingaduitori, radacina, Citire::Ingaduitoare);
    if (stricti) ParcurgeObiect(*stricti, radacina, Citire::Stricta);

    // The object's text parses back to an object that gives the same value again; an object holding a number
    // no double reaches has no text.
    const std::optional<std::string> scris = ingaduitori.Json();
    if (!scris) return 0;
    const std::string& json = *scris;
    const auto din_nou = comenzi::Parametri::OriceText(json);
    VERIFICA(din_nou.EsteObiect());
    const std::optional<std::string> rescris = din_nou.Json();
    VERIFICA(rescris.has_value());
    VERIFICA(fuzz::AcelasiJson(*rescris, json));
    if (obiect) VERIFICA(fuzz::AcelasiJson(json, text));
    return 0;
}
