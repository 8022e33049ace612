#include "Simulata/Biblioteca/BibliotecaGenerata.hpp"

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace simulata {

namespace {

// A unique id of the host's form, "{main GUID}-{revision GUID}", made from a number.
std::string Id(int numar, int revizie = 0) {
    char text[96];
    std::snprintf(text, sizeof text, "{%08X-0000-4000-8000-00000000B1B1}-{%08X-0000-4000-8000-000000000000}",
                  static_cast<unsigned>(numar), static_cast<unsigned>(revizie));
    return text;
}

PiesaBiblioteca Sablon(int numar, const char16_t* nume, int parinte) {
    PiesaBiblioteca piesa;
    piesa.tip = 4;
    piesa.nume = GS::UniString(nume);
    piesa.id = Id(numar);
    piesa.parinte = parinte == 0 ? std::string() : Id(parinte);
    piesa.sablon = true;
    piesa.plasabil = false;
    return piesa;
}

struct Fel {
    int tip;
    int parinte;  // the template above the parts of this kind
    const char* nume;
    const char* dosar;
};

// A parameter of the host's type `tip` with its value.
std::pair<std::string, Parametru> ParametruGenerat(const char* nume, int tip, ValoareCamp valoare) {
    return {nume, Parametru{true, tip, std::move(valoare)}};
}

ValoareCamp ListaGenerata(std::vector<ValoareCamp> valori) { return {std::move(valori)}; }

// A door's or a window's parameters beside A and B, one of each kind the host has, varied with the part's
// number: a length, a material, an integer, an angle, a text, a boolean, an array of one dimension and one of two.
Numite<Parametru> ParametriiTamplariei(int i, const char* nume) {
    const double canat = 0.4 + (i % 5) * 0.05;
    return {
        ParametruGenerat("gs_frame_thk", 2, {0.06 + (i % 3) * 0.01}),
        ParametruGenerat("gs_frame_mat", 9, {static_cast<long long>(1 + i % 6)}),
        ParametruGenerat("gs_panes_number", 1, {static_cast<long long>(1 + i % 3)}),
        ParametruGenerat("gs_optype_unghi", 3, {0.5 + (i % 4) * 0.25}),
        ParametruGenerat("stW_Type_Name", 12, {std::string(nume)}),
        ParametruGenerat("bThreshold", 13, {i % 2 == 0}),
        ParametruGenerat("gs_list_canate", 2, ListaGenerata({{canat}, {canat + 0.1}})),
        ParametruGenerat("ifc_grila", 4, ListaGenerata({ListaGenerata({{1.0}, {2.0}}), ListaGenerata({{3.0}, {static_cast<double>(i % 10)}})})),
    };
}

}  // namespace

std::vector<PiesaBiblioteca> PieseGenerate(int numar) {
    std::vector<PiesaBiblioteca> piese = {
        Sablon(1, u"General GDL Object", 0), Sablon(2, u"Model Element", 1), Sablon(3, u"Furniture", 2),
        Sablon(4, u"Light", 2),             Sablon(5, u"Door", 2),          Sablon(6, u"Window", 2),
        Sablon(7, u"Skylight", 2),          Sablon(8, u"Label", 1),
    };
    constexpr std::array<Fel, 8> kFeluri{{
        {4, 3, "Scaun", "Mobilier"},       {4, 3, "Masă", "Mobilier"},      {4, 3, "Dulap", "Mobilier"},
        {5, 4, "Lampă", "Iluminat"},       {3, 5, "Ușă", "Tâmplărie"},      {2, 6, "Fereastră", "Tâmplărie"},
        {13, 7, "Luminator", "Acoperiș"}, {4, 8, "Etichetă", "Documentare"},
    }};
    constexpr std::array<const char*, 5> kAtribute{"birou", "clasic", "modern", "dublu", "lemn"};
    for (int i = 1; i <= numar; ++i) {
        const Fel& fel = kFeluri[static_cast<std::size_t>(i) % kFeluri.size()];
        char nume[96], cale[192];
        std::snprintf(nume, sizeof nume, "%s %s %04d", fel.nume, kAtribute[static_cast<std::size_t>(i / 8) % 5], i);
        std::snprintf(cale, sizeof cale, "C:/Biblioteca Kervo/%s/Colectia %02d/%s.gsm", fel.dosar, i % 25, nume);
        PiesaBiblioteca piesa;
        piesa.tip = fel.tip;
        piesa.nume = GS::UniString::DinUtf8(nume);
        piesa.id = Id(1000 + i, i);
        piesa.parinte = Id(fel.parinte);
        piesa.cale = GS::UniString::DinUtf8(cale);
        piesa.a = 0.5 + (i % 10) * 0.1;
        piesa.b = 0.4 + (i % 7) * 0.1;
        if (fel.tip == 2 || fel.tip == 3) piesa.parametri = ParametriiTamplariei(i, nume);
        piese.push_back(std::move(piesa));
    }
    return piese;
}

}  // namespace simulata
