#pragma once
// What the reader and the writer of the project file share: member names, the words that stand for the
// model's enumerations, the limits and the rules every saved or loaded model keeps. Not for other code.
#include <cstddef>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "Simulata/Model.hpp"

namespace simulata::format {

inline constexpr std::string_view kFormat = "kervo-pln";
inline constexpr const char* kPreaMare = "fișierul proiectului e mai mare de 64 MiB";
inline constexpr int kVersiune = 1;
// Deep enough for every value of the format and for what `campuri` hold, far from the stack's limits.
inline constexpr unsigned kAdancimeMaxima = 64;
// How deep `campuri` sit in the file: root, list, element, `campuri` (attributes one more, under their kind).
inline constexpr unsigned kAdancimeCampuriElement = 3;
inline constexpr unsigned kAdancimeCampuriAtribut = 4;

template <typename T>
struct Cuvant {
    T valoare;
    std::string_view text;
};

// The project file's "fel"; a file without it is a solo project.
inline constexpr Cuvant<FelFisierProiect> kFeluriFisier[] = {
    {FelFisierProiect::Proiect, "pln"},
    {FelFisierProiect::Arhiva, "pla"},
    {FelFisierProiect::Sablon, "tpl"},
};

// An element's "tip": the word of its type in the host's list.
inline constexpr Cuvant<TipElement> kTipuriElemente[] = {
#define KERVO_CUVANT_ELEMENT(gazda, numar, nume, cuvant) {TipElement::nume, cuvant},
    KERVO_TIPURI_ELEMENTE(KERVO_CUVANT_ELEMENT)
#undef KERVO_CUVANT_ELEMENT
};

// The groups of "atribute", in the order of the host's type numbers.
inline constexpr Cuvant<TipAtribut> kTipuriAtribute[] = {
#define KERVO_CUVANT_ATRIBUT(gazda, nume, cuvant) {TipAtribut::nume, cuvant},
    KERVO_TIPURI_ATRIBUTE(KERVO_CUVANT_ATRIBUT)
#undef KERVO_CUVANT_ATRIBUT
};

inline constexpr Cuvant<Renovare> kRenovari[] = {
    {Renovare::Existent, "existent"}, {Renovare::Nou, "nou"}, {Renovare::Demolat, "demolat"}};

inline constexpr Cuvant<Structura> kStructuri[] = {
    {Structura::Material, "material"}, {Structura::Compozit, "compozit"}, {Structura::Profil, "profil"}};

// The word of a value; "" when the table has none.
template <typename T, std::size_t N>
constexpr std::string_view CuvantulPentru(const Cuvant<T> (&tabel)[N], T valoare) {
    for (const auto& rand : tabel)
        if (rand.valoare == valoare) return rand.text;
    return {};
}

// The value of a word; false when the table does not hold it.
template <typename T, std::size_t N>
constexpr bool ValoareaPentru(const Cuvant<T> (&tabel)[N], std::string_view text, T& valoare) {
    for (const auto& rand : tabel)
        if (rand.text == text) {
            valoare = rand.valoare;
            return true;
        }
    return false;
}

// The element's members of one kind of value, each written only when it differs from its default.
template <typename T>
struct Membru {
    const char* cheie;
    T Element::*camp;
};

inline constexpr Membru<Punct> kPuncteElement[] = {
    {"inceput", &Element::inceput}, {"capat", &Element::capat}, {"pozitie", &Element::pozitie}};

inline constexpr Membru<double> kNumereElement[] = {
    {"cota_m", &Element::cota},         {"grosime_m", &Element::grosime},   {"inaltime_m", &Element::inaltime},
    {"latime_m", &Element::latime},     {"parapet_m", &Element::parapet},   {"distanta_m", &Element::distanta},
    {"panta_rad", &Element::panta},     {"rotire_rad", &Element::rotire},
};

inline constexpr Membru<int> kIntregiElement[] = {
    {"material", &Element::material}, {"compozit", &Element::compozit}, {"categorie", &Element::categorie}};

inline constexpr Membru<GS::UniString> kTexteElement[] = {
    {"id", &Element::id}, {"nume", &Element::nume}, {"numar", &Element::numar}, {"obiect", &Element::obiect}};

// Parses untrusted JSON without recursion, at most `adancime_maxima` levels deep, UTF-8 checked, numbers
// read exactly as written. On failure `eroare` says why (in Romanian) and `document` is null.
bool ParseazaJson(std::string_view text, unsigned adancime_maxima, rapidjson::Document& document,
                  std::string& eroare);

// The library file (".json" beside the project, named in its "biblioteca"): "format" "kervo-biblioteca",
// "versiune" 1 and "obiecte", the parts as a project's own are written.
inline constexpr std::string_view kFormatBiblioteca = "kervo-biblioteca";
// The rules the parts of one library keep; "" when they keep them.
std::string VerificaPiesele(const std::vector<PiesaBiblioteca>& piese);

// The rules a model keeps to be saved and loaded; "" when it keeps them, else the first one it breaks.
std::string VerificaModelul(const Model& model);

// „text”, for names inside messages.
std::string Citeaza(const GS::UniString& text);

}  // namespace simulata::format
