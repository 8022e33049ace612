#pragma once
// What the element kinds' descriptors share: the bag written key by key, the memo's blocks read and written,
// the record's structure, library part and parameters. Only for Elemente/Tipuri and the element mapping.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata::tipuri {

// The element's bag of extra fields, changed key by key: a value equal to what a read gives without the key
// drops the key, so that an element keeps no more than it needs.
class CampuriScrise {
public:
    explicit CampuriScrise(Campuri& campuri) : campuri_(campuri) {
        if (campuri.empty() || document_.Parse(campuri.data(), campuri.size()).HasParseError() || !document_.IsObject())
            document_.SetObject();
    }
    ~CampuriScrise() {
        if (!schimbat_) return;
        if (document_.MemberCount() == 0) {
            campuri_.clear();
            return;
        }
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
        document_.Accept(scriitor);
        campuri_.assign(text.GetString(), text.GetSize());
    }
    CampuriScrise(const CampuriScrise&) = delete;
    CampuriScrise& operator=(const CampuriScrise&) = delete;

    void Numar(const char* cheie, double valoare, double fara_cheie) {
        Pune(cheie, valoare == fara_cheie, rapidjson::Value(valoare));
    }
    void Intreg(const char* cheie, int valoare, int fara_cheie) {
        Pune(cheie, valoare == fara_cheie, rapidjson::Value(valoare));
    }
    void Bool(const char* cheie, bool valoare, bool fara_cheie) {
        Pune(cheie, valoare == fara_cheie, rapidjson::Value(valoare));
    }
    void Puncte(const char* cheie, const std::vector<Punct>& puncte) {
        rapidjson::Value lista(rapidjson::kArrayType);
        for (const Punct& p : puncte) {
            rapidjson::Value punct(rapidjson::kArrayType);
            punct.PushBack(p.x, document_.GetAllocator()).PushBack(p.y, document_.GetAllocator());
            lista.PushBack(punct, document_.GetAllocator());
        }
        Pune(cheie, puncte.empty(), std::move(lista));
    }
    // A value built by the caller with this bag's allocator.
    void Valoare(const char* cheie, rapidjson::Value valoare) {
        const bool nul = valoare.IsNull();  // before the value moves into Pune's parameter
        Pune(cheie, nul, std::move(valoare));
    }
    rapidjson::Document::AllocatorType& Alocator() { return document_.GetAllocator(); }

private:
    // A key the bag holds keeps its place, so that the element saves its keys in the order they came.
    void Pune(const char* cheie, bool sterge, rapidjson::Value valoare) {
        schimbat_ = true;
        // Looked up through the const side: the mutable iterators' comparison is ambiguous in C++20.
        const rapidjson::Value& citit = document_;
        if (citit.FindMember(cheie) == citit.MemberEnd()) {
            if (!sterge)
                document_.AddMember(rapidjson::Value(cheie, document_.GetAllocator()), valoare, document_.GetAllocator());
            return;
        }
        const auto gasit = document_.FindMember(cheie);
        if (sterge)
            document_.EraseMember(gasit);
        else
            gasit->value = valoare;
    }

    Campuri& campuri_;
    rapidjson::Document document_;
    bool schimbat_ = false;
};

inline Punct PunctDin(const API_Coord& c) { return {c.x, c.y}; }

inline Structura StructuraDin(API_ModelElemStructureType structura) { return static_cast<Structura>(structura); }

inline bool StructuraBuna(API_ModelElemStructureType structura) {
    return structura == API_BasicStructure || structura == API_CompositeStructure || structura == API_ProfileStructure;
}

// The records of a host block of the memo, numbered as the block holds them; 0 for none or an unknown block.
template <typename T>
std::size_t NumarInBloc(const Blocuri& blocuri, GSHandle bloc) {
    return bloc == nullptr ? 0 : blocuri.Marimea(bloc) / sizeof(T);
}

// The outline of the memo: `poligon` counts its coordinates (from 1) and sub-polygons, each closed by repeating
// its first point; the first sub-polygon is the outline, the others its holes. kPoligonGresit for what the
// host rejects: counts beyond the blocks, an open sub-polygon, fewer than three corners, no area.
GSErrCode ConturDinMemo(const Blocuri& blocuri, const API_ElementMemo* memo, const API_Polygon& poligon,
                        std::vector<Punct>& contur, std::vector<std::vector<Punct>>& goluri);

GSErrCode AtributulExista(const Model& model, TipAtribut tip, int index);

// Column and beam segments: one segment is the element's own structure; more are kept as a list.
GSErrCode AplicaSegmentele(const Model& model, const Blocuri& blocuri, GSHandle bloc, std::int32_t numar,
                           Element& element);

// The library parameters of the memo, kept with their types as the element's "parametri" (the first of a
// name wins); a list or an array block that is not the host's is refused.
GSErrCode AplicaParametrii(const Blocuri& blocuri, GSHandle bloc, Element& element);

// The library part of a host index (0: none); an index the library does not hold is refused.
GSErrCode AplicaPiesa(const Model& model, std::int32_t index, Element& element);

// A list of numbers under a key of the bag.
void PuneNumere(CampuriScrise& campuri, const char* cheie, std::initializer_list<double> numere);

bool Finit(std::initializer_list<double> numere);

API_Coord Coord(const Punct& p);

API_ModelElemStructureType StructuraGazdei(Structura structura);

// The outline as the memo holds it: coordinates numbered from 1, each sub-polygon closed by repeating its first
// point (a polyline only when it is closed), and the end of each sub-polygon.
struct Contur {
    std::vector<API_Coord> coords{API_Coord{}};
    std::vector<std::int32_t> capete{0};
    void Adauga(const std::vector<Punct>& puncte, bool inchis);
    std::int32_t Numar() const { return static_cast<std::int32_t>(coords.size() - 1); }
};

// The element's outline and holes as its kind's descriptor says the memo holds them.
Contur ConturulElementului(const Element& element, const CampuriCitite& campuri);
API_Polygon PoligonulElementului(const Element& element, const CampuriCitite& campuri);

// A column's or beam's segments: those the file lists, else one of the element's own structure (as UmpleMemo).
std::int32_t NumarulSegmentelor(const CampuriCitite& campuri);

// Three numbers of the bag, or zeros.
API_Coord3D Coord3D(const CampuriCitite& c, const char* cheie);

// The length of a list of the bag; 0 when there is none.
std::int32_t NumarInLista(const CampuriCitite& c, const char* cheie);

}  // namespace simulata::tipuri
