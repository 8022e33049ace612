#include "Simulata/Proiect/SalvareProiect.hpp"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "Api/Export.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Fisiere.hpp"

namespace simulata {

namespace {

// What a file kind of this save writes: the kind of project file and the version it is stamped with.
struct FelSalvare {
    FelFisierProiect fel;
    int versiune;
};

FelSalvare FelulSalvarii(std::int32_t tip) {
    switch (tip) {
        case APIFType_PlanFile25: return {FelFisierProiect::Proiect, 25};
        case APIFType_A_PlanFile25: return {FelFisierProiect::Arhiva, 25};
        case APIFType_PlanFile26: return {FelFisierProiect::Proiect, 26};
        case APIFType_A_PlanFile26: return {FelFisierProiect::Arhiva, 26};
        case APIFType_PlanFile27: return {FelFisierProiect::Proiect, 27};
        case APIFType_A_PlanFile27: return {FelFisierProiect::Arhiva, 27};
        default: return {FelFisierProiect::Sablon, kVersiuneaGazdei};
    }
}

// The parts an archive carries: those the elements and the tools' defaults place, by name (the first part of
// a name is the one placed), with every part above them by `parinte`, in the library's order.
std::vector<PiesaBiblioteca> PieseleFolosite(const Model& model) {
    std::set<std::u16string> nume;
    for (const Element& element : model.elemente)
        if (!element.obiect.IsEmpty()) nume.insert(element.obiect.Unitati());
    for (const Element& implicit : model.implicite)
        if (!implicit.obiect.IsEmpty()) nume.insert(implicit.obiect.Unitati());
    std::vector<const PiesaBiblioteca*> toate;
    for (const auto* lista : {&model.biblioteca.din_fisiere, &model.biblioteca.proprii})
        for (const PiesaBiblioteca& piesa : *lista) toate.push_back(&piesa);
    std::map<std::string, const PiesaBiblioteca*> dupa_id;
    for (const PiesaBiblioteca* piesa : toate) dupa_id.emplace(piesa->id, piesa);

    std::set<const PiesaBiblioteca*> luate;
    std::set<std::u16string> nume_gasite;
    for (const PiesaBiblioteca* piesa : toate) {
        if (!nume.contains(piesa->nume.Unitati()) || !nume_gasite.insert(piesa->nume.Unitati()).second) continue;
        // Up the parents; a part already taken has its own taken too, which also ends a loop of parents.
        for (const PiesaBiblioteca* p = piesa; p != nullptr && luate.insert(p).second;) {
            const auto parinte = dupa_id.find(p->parinte);
            p = parinte == dupa_id.end() ? nullptr : parinte->second;
        }
    }
    std::vector<PiesaBiblioteca> piese;
    for (const PiesaBiblioteca* piesa : toate)
        if (luate.contains(piesa)) piese.push_back(*piesa);
    return piese;
}

// The library files the project names, those relative to its folder made full paths when the file goes to
// another folder: they stay where they are, and the saved file must still find them.
std::vector<GS::UniString> BibliotecileDin(const Model& model, const platforma::TextLat& tinta) {
    std::vector<GS::UniString> fisiere = model.biblioteca.fisiere;
    const platforma::TextLat& proiect = model.proiect.cale;
    if (proiect.empty() || CaleNativa(proiect).parent_path() == CaleNativa(tinta).parent_path()) return fisiere;
    const platforma::TextLat dosar = proiect.substr(0, proiect.size() - NumeleFisierului(proiect).size());
    for (GS::UniString& fisier : fisiere)
        if (!CaleNativa(fisier.Unitati()).is_absolute()) fisier = GS::UniString(CaleaCompleta(dosar + fisier.Unitati()));
    return fisiere;
}

}  // namespace

bool EsteSalvareDeProiect(std::int32_t tip) {
    return tip == APIFType_TemplateFile || (tip >= APIFType_PlanFile25 && tip <= APIFType_A_PlanFile27);
}

GSErrCode SalveazaProiectulCa(Proiectul& proiect, std::int32_t tip, const platforma::TextLat& cale) {
    if (!EsteSalvareDeProiect(tip)) return api::kParametriGresiti;
    const FelSalvare salvare = FelulSalvarii(tip);
    // This host saves back as far as the version before its own when told to, as a host may refuse more.
    if (proiect.DoarVersiuneaDinainte() && salvare.versiune < kVersiuneaGazdei - 1) return api::kRefuzat;

    const platforma::TextLat completa = CaleaCompleta(cale);
    if (completa.empty()) return api::kParametriGresiti;
    std::vector<GS::UniString> biblioteci = BibliotecileDin(proiect.Modelul(), completa);
    Model copie = proiect.Modelul();
    copie.proiect.fel = salvare.fel;
    copie.proiect.versiune_archicad = salvare.versiune;
    if (salvare.fel == FelFisierProiect::Arhiva) {
        // An archive carries its parts instead of naming library files.
        copie.biblioteca.proprii = PieseleFolosite(copie);
        copie.biblioteca.fisiere.clear();
    } else {
        copie.biblioteca.fisiere = biblioteci;
    }
    std::string eroare;
    if (!SalveazaProiectul(completa, copie, eroare)) return api::kEroareGenerala;

    // A template becomes the open project, as after Save As; a copy for an older version only when told to,
    // and the project in memory stays this version's.
    platforma::TextLat nume = NumeleFisierului(completa);
    if (const auto punct = nume.rfind(u'.'); punct != platforma::TextLat::npos) nume.resize(punct);
    if (salvare.fel == FelFisierProiect::Sablon)
        proiect.SalvatCa(completa, GS::UniString(std::move(nume)), FelFisierProiect::Sablon, std::move(biblioteci));
    else if (proiect.DeschideCopiaVeche())
        proiect.SalvatCa(completa, GS::UniString(std::move(nume)), proiect.Modelul().proiect.fel, std::move(biblioteci));
    return NoError;
}

}  // namespace simulata
