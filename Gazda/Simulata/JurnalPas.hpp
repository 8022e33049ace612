#pragma once
// What an undo step changed, kept so that Undo takes back that and nothing else: the elements it wrote, added or
// deleted (each by GUID, as it was before, with its place in the model's order), the attributes it changed (by
// type and index) and, whole, each other part of the model it changed (the stories with the current story,
// Project Info and the project's place, the hotlink nodes, the documentation, the preferences, the library,
// the tools' defaults, the classifications, the property groups, the add-ons' objects). A part is kept only when the step changed it, so what the
// history holds, and what an undo costs, follows the size of the change, not of the model.
//
// The elements are heard as they change (Elemente's listener); the other parts are kept as the changes name them
// (Proiectul::Schimba), once per step, and dropped at the step's end when they came out unchanged.
//
// The same journal rolls back a step whose body failed.
#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Simulata/Model.hpp"

namespace simulata {

// The parts of the model besides the elements, which a change names for its step's journal.
enum class Parti : unsigned {
    Niciuna = 0,
    Etaje = 1u << 0,  // the stories and the current story
    Proiect = 1u << 1,
    Atribute = 1u << 2,
    Noduri = 1u << 3,
    Documentatie = 1u << 4,
    Preferinte = 1u << 5,
    Biblioteca = 1u << 6,
    Implicite = 1u << 7,
    Clasificari = 1u << 8,
    Proprietati = 1u << 9,  // the property groups with their definitions
    Favorite = 1u << 10,
    ObiecteAddOn = 1u << 11,  // the add-ons' objects
    Toate = (1u << 12) - 1,
};
constexpr Parti operator|(Parti a, Parti b) { return static_cast<Parti>(static_cast<unsigned>(a) | static_cast<unsigned>(b)); }
constexpr bool Are(Parti parti, Parti parte) { return (static_cast<unsigned>(parti) & static_cast<unsigned>(parte)) != 0; }

class JurnalPas final : public AscultatorElemente {
public:
    // Keeps, as they are now, the parts of `parti` not kept yet.
    void Retine(const Model& model, Parti parti);

    void Adaugat(const GS::Guid& guid) override;
    void Schimbat(const Element& inainte) override;
    void Sters(const Element& inainte, std::size_t pozitie) override;

    // At the step's end: drops what came out as it was, and keeps of the attributes only those that changed.
    void Incheie(const Model& model);
    // Brings back in `model` what the step changed, the latest change first.
    void Anuleaza(Model& model) const;
    // The parts besides the elements whose state it keeps: those Anuleaza brings back.
    Parti PartileTinute() const;

    // A story deleted outside any step (Proiectul::StergeEtajul): the elements kept get the story indices the
    // deletion gave, and those that stood on the deleted story are forgotten with it. False when the step
    // changed the stories or the documentation, which a deletion after it leaves no way to bring back.
    bool DupaStergereaEtajului(short sters);
    // A Project Info row made outside any step (Proiectul::AdaugaRindInfo): the Project Info the step brings
    // back keeps it.
    void DupaRindulInfoNou(const CampInfoProiect& camp);
    // Whether Undo would bring back the documentation as it was before the step.
    bool AtingeDocumentatia() const { return documentatie_.has_value(); }

private:
    // The attributes as they were before the step, from `acum`, as they are after it.
    std::vector<Atribut> AtributeleDinainte(std::vector<Atribut> acum) const;

    enum class Fel { Adaugat, Schimbat, Sters };
    struct SchimbareElement {
        Fel fel;
        GS::Guid guid;
        std::optional<Element> inainte;  // not for an added one
        std::size_t pozitie = 0;         // a deleted one's place
    };
    std::vector<SchimbareElement> elemente_;
    std::unordered_set<GS::Guid, GS::GuidHash> schimbate_;  // the GUIDs with a Schimbat kept

    struct StareEtaje {
        std::vector<Etaj> etaje;
        short curent = 0;
    };
    Parti retinute_ = Parti::Niciuna;
    std::optional<StareEtaje> etaje_;
    std::optional<Proiect> proiect_;
    std::optional<std::vector<Atribut>> atribute_;  // during the step: the whole list, as it was
    // After the step: the attributes it changed, by type and index, as they were (none: the step made it).
    std::vector<std::pair<std::pair<TipAtribut, int>, std::optional<Atribut>>> atribute_schimbate_;
    std::optional<std::vector<NodLegat>> noduri_;
    std::optional<Documentatie> documentatie_;
    std::optional<Preferinte> preferinte_;
    std::optional<Biblioteca> biblioteca_;
    std::optional<std::vector<Element>> implicite_;
    std::optional<std::vector<SistemClasificare>> clasificari_;
    std::optional<std::vector<GrupProprietati>> proprietati_;
    std::optional<std::vector<Favorita>> favorite_;
    std::optional<std::vector<ObiectAddOn>> obiecte_addon_;
};

}  // namespace simulata
