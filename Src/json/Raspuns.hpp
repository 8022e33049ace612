#pragma once
// The builder of a JSON object the add-on sends: a command's reply, or a body of the service protocol. It owns
// its buffer and writes each value with the one writer of ScrieCheie.hpp, so a handler ends in one line:
//
//     return comenzi::Raspuns().Text("unealta", cheie).Bool("activa", true).Gata();
//
// Nested objects and arrays take the function that writes their members or elements, so they always close:
//
//     raspuns.Obiect("selectie", [&](comenzi::Raspuns& s) { s.Intreg("total", n); })
//            .Lista("dosar", [&](comenzi::Raspuns& l) { for (const auto& d : dosare) l.Text(d); });
//
// Inside an object every value has a key; inside an array none has.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Api/GS/UniString.hpp"
#include "json/ScriitorJson.hpp"

namespace comenzi {

class Raspuns {
public:
    // Opens the object.
    Raspuns();
    Raspuns(const Raspuns&) = delete;
    Raspuns& operator=(const Raspuns&) = delete;

    // Members of the open object.
    Raspuns& Intreg(std::string_view cheie, std::int32_t valoare);
    Raspuns& Rotunjit(std::string_view cheie, double x, int zecimale);  // half away from zero; non-finite: null
    Raspuns& Numar(std::string_view cheie, double x);                    // rounded to 4 decimals
    Raspuns& Real(std::string_view cheie, double x);     // shortest exact form, at most 10 decimals; non-finite: null
    Raspuns& Natural(std::string_view cheie, std::uint64_t valoare);
    Raspuns& Bool(std::string_view cheie, bool valoare);
    Raspuns& Text(std::string_view cheie, std::string_view valoare);
    Raspuns& Text(std::string_view cheie, const GS::UniString& valoare);  // in UTF-8
    Raspuns& Texte(std::string_view cheie, const std::vector<std::string>& texte);
    Raspuns& Null(std::string_view cheie);
    // A JSON text that is already whole, as it is.
    Raspuns& Json(std::string_view cheie, std::string_view json);
    template <typename Membri>
    Raspuns& Obiect(std::string_view cheie, Membri&& membri) {
        ScrieCheia(cheie);
        return Obiect(membri);
    }
    template <typename Elemente>
    Raspuns& Lista(std::string_view cheie, Elemente&& elemente) {
        ScrieCheia(cheie);
        return Lista(elemente);
    }

    // Elements of the open array.
    Raspuns& Intreg(std::int32_t valoare);
    Raspuns& Rotunjit(double x, int zecimale);
    Raspuns& Numar(double x);
    Raspuns& Real(double x);
    Raspuns& Natural(std::uint64_t valoare);
    Raspuns& Intreg64(std::int64_t valoare);
    Raspuns& Bool(bool valoare);
    Raspuns& Bool(const char*) = delete;  // a key without its value
    Raspuns& Text(std::string_view valoare);
    Raspuns& Text(const GS::UniString& valoare);
    Raspuns& Null();
    template <typename Membri>
    Raspuns& Obiect(Membri&& membri) {
        scriitor_.StartObject();
        membri(*this);
        scriitor_.EndObject();
        return *this;
    }
    template <typename Elemente>
    Raspuns& Lista(Elemente&& elemente) {
        scriitor_.StartArray();
        elemente(*this);
        scriitor_.EndArray();
        return *this;
    }

    // Closes the object and gives its text.
    std::string Gata();

private:
    void ScrieCheia(std::string_view cheie);

    rapidjson::StringBuffer tampon_;
    ScriitorRaspuns scriitor_;
};

}  // namespace comenzi
