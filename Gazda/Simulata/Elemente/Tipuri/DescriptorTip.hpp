#pragma once
// One descriptor per element kind of the host's list (KERVO_TIPURI_ELEMENTE): what the host does with an element
// of that kind: its record, its memo, the rules of a new element, its typed fields in the project file, how it
// shows in the plan and in 3D, its box and its quantities. The table is made from the list, and a kind's
// descriptor is made from a struct that must name every function below, so a kind the list gains, or a kind that
// lacks a function, does not build. A kind no tool of this host makes says so by taking the shared `Nemapat`;
// a drawing kind takes it too for what it lacks (3D, quantities) and names the rest itself.
//
// What is common to every kind (the header, the outline's blocks, the library parameters, the structure's
// attributes, a linked top, the plan's passes, the 3D window's camera, the highlight, the box's and the
// quantities' figures the project file sets) stays with the callers: InregistrareElement.hpp,
// OperatiiElementeDetalii.cpp, GeometrieElement.cpp and Ferestre/DesenareCairo.cpp.
#include <cstdint>
#include <optional>
#include <vector>

#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "Simulata/Elemente/EditareElement.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/RegistreElemente.hpp"
#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"
#include "Simulata/Elemente/Tipuri/Pictor3D.hpp"
#include "Simulata/Elemente/Tipuri/PictorPlan.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

// Whether a field of the record is to be taken: every one without a mask, else those whose first byte the
// mask marks. A field is found in the mask at its own offset in the record.
class Marcate {
public:
    Marcate(const API_Element& inregistrare, const API_Element* masca) : inregistrare_(inregistrare), masca_(masca) {}

    template <typename Camp>
    bool operator()(const Camp& camp) const {
        if (masca_ == nullptr) return true;
        const auto deplasare = reinterpret_cast<const unsigned char*>(&camp) -
                               reinterpret_cast<const unsigned char*>(&inregistrare_);
        return api::EsteMarcat(reinterpret_cast<const unsigned char*>(masca_)[deplasare]);
    }

private:
    const API_Element& inregistrare_;
    const API_Element* masca_;
};

// The model's element as the host's record shows it: what the kind's fields read from.
struct Umplere {
    RegistreElemente& registre;
    const Model& model;
    std::uint64_t revizie;
};

// A record (and its memo) taken into the model's element: a new element (no mask) or a change by mask.
struct Aplicare {
    const Model& model;
    const Blocuri& blocuri;
    const API_Element& e;
    const Marcate& marcat;
    const API_ElementMemo* memo;
    bool nou;
    std::uint64_t masca_memo;
    bool din_memo_poligon;    // the memo's outline counts
    bool din_memo_parametri;  // the memo's library parameters count
    bool din_memo;            // the memo's other blocks of the kind count

    // The structure's type, building material and composite, as the mask marks them.
    GSErrCode IaStructura(const API_ModelElemStructureType& structura, const std::int32_t& material,
                          const std::int32_t& compozit, Element& tinta) const;
    // The memo's outline and holes; a new element of a kind that needs one and has none is refused.
    GSErrCode IaConturul(const API_Polygon& poligon, bool obligatoriu, Element& tinta) const;
};

// How the memo holds the kind's outline (`contur` and `goluri`).
enum class FelContur {
    Fara,            // none
    Inchis,          // each sub-polygon closed by repeating its first point
    Deschis,         // an open line
    DupaCampInchisa  // a polyline: closed when its "inchisa" says so
};

struct DescriptorTip {
    FelContur contur;
    // Model → record: the kind's part of the record (the header is filled before).
    void (*umple)(const Element& element, const Umplere& context, API_Element& e);
    // Record → model: the kind's fields of the record and its memo; the host's code on a refusal.
    GSErrCode (*aplica)(const Aplicare& context, Element& tinta);
    // The kind's own blocks of the memo that `masca` names (the outline's and the parameters' are common), with
    // what they read of the rest of the model (the elements a dimension's points follow).
    void (*umple_memo)(const Element& element, const Model& model, std::uint64_t masca, Blocuri& blocuri,
                       API_ElementMemo& memo);
    // The rules a new or changed element of the kind keeps once its fields are taken.
    GSErrCode (*verifica)(const Model& model, const Element& element);
    // Project file: one member of the element's "campuri", taken when it is one of the kind's typed fields
    // (`Gresit` then says why a value is refused); whether the element has any of them; and those it has, in the
    // kind's order.
    tipuri::Citit (*citeste_camp)(std::string_view cheie, const rapidjson::Value& valoare, Element& element,
                                  tipuri::Gresit& gresit);
    bool (*are_campuri)(const Element& element);
    void (*scrie_campuri)(const Element& element, ScriitorCampuri& scriitor);
    // The plan: the element drawn at one of its passes (at the others, nothing); and its points besides its
    // outline that the plan's extent holds.
    void (*deseneaza_in_plan)(const DesenInPlan& desen, const Element& element);
    void (*puncte_in_plan)(const Element& element, std::vector<Punct>& puncte);
    // The element's box (GeometrieElement.hpp): the kind's points of the plan, added to the outline's; and its
    // heights, when its body does not rise from its base (`baza`, above the project's zero) by its height.
    void (*cutie)(const Model& model, const Element& element, double baza, std::vector<Punct>& puncte,
                  API_Box3D& cutie);
    // The kind's quantities that `masca` asks for (GeometrieElement.hpp), with what they read besides the
    // element; and, from all of them, what its building-material layers share, none for a kind without layers.
    void (*cantitati)(const Masurare& masurare, const Element& element, const API_QuantitiesMask& masca,
                      API_ElementQuantity& cantitati);
    std::optional<VolumSiArie> (*straturi)(const Element& element, const API_ElementQuantity& cantitati);
    // One of the drawing's own elements, which lie in the plan: a move up leaves them as they are.
    bool desen;
    // The element's faces in the 3D window (none for a kind it does not show).
    void (*deseneaza_in_3d)(const DesenIn3D& desen, const Element& element);
    // An edit in place (EditareElement.hpp): every point, angle and height of the element the edit moves.
    void (*editeaza)(const Editare& editare, Element& element);
};

// A kind's descriptor from its struct, which must name each function and its outline.
template <typename Tip>
consteval DescriptorTip DescriptorDin() {
    return {Tip::kContur,   Tip::Umple,       Tip::Aplica,      Tip::UmpleMemo,
            Tip::Verifica, Tip::CitesteCamp, Tip::AreCampuri,  Tip::ScrieCampuri,
            Tip::DeseneazaInPlan, Tip::PuncteInPlan,
            Tip::Cutie, Tip::Cantitati, Tip::Straturi,
            Tip::kDesen,
            Tip::DeseneazaIn3D,
            Tip::Editeaza};
}

// The kinds no tool of this host makes: only the header is mapped and they have no fields of their own; they do
// not show in the plan or in 3D and are not measured, and their box holds their ends.
struct Nemapat : tipuri::FaraCampuri {
    static constexpr FelContur kContur = FelContur::Fara;
    static void Umple(const Element&, const Umplere&, API_Element&) {}
    static GSErrCode Aplica(const Aplicare&, Element&) { return NoError; }
    static void UmpleMemo(const Element&, const Model&, std::uint64_t, Blocuri&, API_ElementMemo&) {}
    static GSErrCode Verifica(const Model&, const Element&) { return NoError; }
    static void DeseneazaInPlan(const DesenInPlan&, const Element&) {}
    static void PuncteInPlan(const Element&, std::vector<Punct>&) {}
    static void Cutie(const Model&, const Element& element, double, std::vector<Punct>& puncte, API_Box3D&) {
        CapeteleInCutie(element, puncte);
    }
    static void Cantitati(const Masurare&, const Element&, const API_QuantitiesMask&, API_ElementQuantity&) {}
    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity&) { return std::nullopt; }
    static constexpr bool kDesen = false;
    static void DeseneazaIn3D(const DesenIn3D&, const Element&) {}
    static void Editeaza(const Editare& editare, Element& element) { EditeazaConturulSiBaza(editare, element); }
};

// Each kind's descriptor, defined in its own file under Elemente/Tipuri.
#define KERVO_DESCRIPTOR_TIP(gazda, numar, nume, cuvant) extern const DescriptorTip kTip##nume;
KERVO_TIPURI_ELEMENTE(KERVO_DESCRIPTOR_TIP)
#undef KERVO_DESCRIPTOR_TIP

// The descriptor of the element's kind; a number outside the list has the not-mapped one.
const DescriptorTip& Descriptorul(TipElement tip);

}  // namespace simulata
