// A host record (and memo) into the model's element: the way back of UmpleElementul, field by field, so that
// what the add-on reads of an element it wrote is what it wrote, and what the host works out (a composite's
// thickness, a linked top's height) is what a later read gives.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <string>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/InregistrareElement.hpp"

namespace simulata {

namespace {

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
    void Pune(const char* cheie, bool sterge, rapidjson::Value valoare) {
        schimbat_ = true;
        document_.RemoveMember(cheie);
        if (!sterge) document_.AddMember(rapidjson::Value(cheie, document_.GetAllocator()), valoare, document_.GetAllocator());
    }

    Campuri& campuri_;
    rapidjson::Document document_;
    bool schimbat_ = false;
};

Punct PunctDin(const API_Coord& c) { return {c.x, c.y}; }

Structura StructuraDin(API_ModelElemStructureType structura) { return static_cast<Structura>(structura); }

bool StructuraBuna(API_ModelElemStructureType structura) {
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
                        std::vector<Punct>& contur, std::vector<std::vector<Punct>>& goluri) {
    if (memo == nullptr || memo->coords == nullptr) return api::kPoligonGresit;
    const std::size_t in_bloc = NumarInBloc<API_Coord>(blocuri, memo->coords);
    if (poligon.nCoords < 4 || static_cast<std::size_t>(poligon.nCoords) + 1 > in_bloc) return api::kPoligonGresit;
    const auto* coords = reinterpret_cast<const API_Coord*>(*memo->coords);
    std::vector<std::int32_t> capete{0};
    if (memo->pends == nullptr) {
        capete.push_back(poligon.nCoords);
    } else {
        const std::size_t numar = NumarInBloc<std::int32_t>(blocuri, memo->pends);
        if (poligon.nSubPolys < 1 || static_cast<std::size_t>(poligon.nSubPolys) + 1 > numar) return api::kPoligonGresit;
        const auto* ends = reinterpret_cast<const std::int32_t*>(*memo->pends);
        for (std::int32_t k = 1; k <= poligon.nSubPolys; ++k) capete.push_back(ends[k]);
    }
    if (capete.back() != poligon.nCoords) return api::kPoligonGresit;
    contur.clear(), goluri.clear();
    for (std::size_t k = 1; k < capete.size(); ++k) {
        const std::int32_t inceput = capete[k - 1] + 1, sfarsit = capete[k];
        if (sfarsit - inceput < 3) return api::kPoligonGresit;  // three corners and the closing point
        const API_Coord& primul = coords[inceput];
        const API_Coord& ultimul = coords[sfarsit];
        if (std::abs(primul.x - ultimul.x) > 1e-9 || std::abs(primul.y - ultimul.y) > 1e-9) return api::kPoligonGresit;
        std::vector<Punct> puncte;
        for (std::int32_t i = inceput; i < sfarsit; ++i) {
            if (!std::isfinite(coords[i].x) || !std::isfinite(coords[i].y)) return api::kPoligonGresit;
            puncte.push_back(PunctDin(coords[i]));
        }
        double arie = 0.0;
        for (std::size_t i = 0; i < puncte.size(); ++i) {
            const Punct& a = puncte[i];
            const Punct& b = puncte[(i + 1) % puncte.size()];
            arie += a.x * b.y - b.x * a.y;
        }
        if (std::abs(arie) < 1e-9) return api::kPoligonGresit;
        (k == 1 ? contur : goluri.emplace_back()) = std::move(puncte);
    }
    return NoError;
}

GSErrCode AtributulExista(const Model& model, TipAtribut tip, int index) {
    return CautaAtributul(model, tip, index) != nullptr ? NoError : api::kIdGresit;
}

// What the structure names must exist; a composite gives the element its thickness (the sum of its skins).
GSErrCode AplicaStructura(const Model& model, Element& element) {
    if (element.structura == Structura::Material && element.material != 0)
        return AtributulExista(model, TipAtribut::Material, element.material);
    if (element.structura != Structura::Compozit) return NoError;
    const Atribut* compozit = CautaAtributul(model, TipAtribut::Compozit, element.compozit);
    if (compozit == nullptr) return api::kIdGresit;
    double grosime = 0.0;
    for (const auto& strat : StraturileCompozitului(*compozit)) grosime += strat.fillThick;
    // To the nanometre, so that skins of 0.2 and 0.1 make 0.3 and not a hair more.
    if (grosime > 0.0) element.grosime = std::round(grosime * 1e9) / 1e9;
    return NoError;
}

// A linked top reaches the level of its story; a story that does not exist is refused.
GSErrCode AplicaLegaturaSus(const Model& model, Element& element) {
    if (element.legatura_sus == 0) return NoError;
    const Etaj* propriu = CautaEtajul(model, element.etaj);
    const Etaj* sus = CautaEtajul(model, static_cast<short>(element.etaj + element.legatura_sus));
    if (propriu == nullptr || sus == nullptr || !(sus->nivel > propriu->nivel)) return api::kParametriGresiti;
    element.inaltime = sus->nivel - propriu->nivel;
    return NoError;
}

// Column and beam segments: one segment is the element's own structure; more are kept as a list.
GSErrCode AplicaSegmentele(const Model& model, const Blocuri& blocuri, GSHandle bloc, std::int32_t numar,
                           Element& element) {
    const std::size_t in_bloc = NumarInBloc<API_SegmentStructure>(blocuri, bloc);
    if (numar < 1 || static_cast<std::size_t>(numar) > in_bloc) return api::kParametriGresiti;
    const auto* segmente = reinterpret_cast<const API_SegmentStructure*>(*bloc);
    for (std::int32_t i = 0; i < numar; ++i) {
        if (!StructuraBuna(segmente[i].modelElemStructureType)) return api::kParametriGresiti;
        if (segmente[i].buildingMaterial != 0)
            if (const GSErrCode cod = AtributulExista(model, TipAtribut::Material, segmente[i].buildingMaterial))
                return cod;
    }
    CampuriScrise campuri(element.campuri);
    if (numar == 1) {
        element.structura = StructuraDin(segmente[0].modelElemStructureType);
        element.material = segmente[0].buildingMaterial;
        campuri.Valoare("segmente", rapidjson::Value());
        return NoError;
    }
    rapidjson::Value lista(rapidjson::kArrayType);
    for (std::int32_t i = 0; i < numar; ++i) {
        rapidjson::Value segment(rapidjson::kObjectType);
        const char* structura = segmente[i].modelElemStructureType == API_CompositeStructure ? "compozit"
                                : segmente[i].modelElemStructureType == API_ProfileStructure ? "profil"
                                                                                              : "material";
        segment.AddMember("structura", rapidjson::StringRef(structura), campuri.Alocator());
        segment.AddMember("material", segmente[i].buildingMaterial, campuri.Alocator());
        lista.PushBack(segment, campuri.Alocator());
    }
    campuri.Valoare("segmente", std::move(lista));
    return NoError;
}

// The library parameters of the memo, kept with their types as the element's "parametri" (the first of a
// name wins); a list or an array block that is not the host's is refused.
GSErrCode AplicaParametrii(const Blocuri& blocuri, GSHandle bloc, Element& element) {
    const std::size_t numar = blocuri.Marimea(bloc) / sizeof(API_AddParType);  // 0 for a block not the host's
    const auto* parametri = reinterpret_cast<const API_AddParType*>(*bloc);
    CampuriScrise campuri(element.campuri);
    auto& alocator = campuri.Alocator();
    rapidjson::Value lista(rapidjson::kObjectType);
    for (std::size_t i = 0; i < numar; ++i) {
        const API_AddParType& p = parametri[i];
        const std::string nume(p.name, strnlen(p.name, sizeof p.name));
        if (nume.empty() || lista.HasMember(nume.c_str())) continue;
        rapidjson::Value valoare;
        if (p.typeMod == API_ParArray) {
            const std::size_t celule = static_cast<std::size_t>(std::max(p.dim1, 0)) * static_cast<std::size_t>(std::max(p.dim2, 0));
            if (p.dim1 < 1 || p.dim2 < 1 || p.array == nullptr || blocuri.Marimea(p.array) < celule * sizeof(double))
                return api::kParametriGresiti;
            const auto* numere = reinterpret_cast<const double*>(*p.array);
            valoare.SetArray();
            for (std::int32_t r = 0; r < p.dim1; ++r) {
                if (p.dim2 == 1) {
                    valoare.PushBack(numere[r], alocator);
                    continue;
                }
                rapidjson::Value rand(rapidjson::kArrayType);
                for (std::int32_t c = 0; c < p.dim2; ++c) rand.PushBack(numere[r * p.dim2 + c], alocator);
                valoare.PushBack(rand, alocator);
            }
        } else if (p.typeID == APIParT_CString) {
            const std::string text = GS::UniString(p.uStr).InUtf8();
            valoare.SetString(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), alocator);
        } else if (p.typeID == APIParT_Boolean) {
            valoare.SetBool(p.real != 0.0);
        } else if (std::isfinite(p.real)) {
            valoare.SetDouble(p.real);
        } else {
            return api::kParametriGresiti;
        }
        rapidjson::Value intrare(rapidjson::kObjectType);
        intrare.AddMember("tip", static_cast<int>(p.typeID), alocator);
        intrare.AddMember("valoare", valoare, alocator);
        lista.AddMember(rapidjson::Value(nume.c_str(), alocator), intrare, alocator);
    }
    campuri.Valoare("parametri", std::move(lista));
    return NoError;
}

GSErrCode AplicaPiesa(const Model& model, std::int32_t index, Element& element) {
    if (index == 0) {
        element.obiect = GS::UniString();
        return NoError;
    }
    const PiesaBiblioteca* piesa = model.biblioteca.Piesa(index);
    if (piesa == nullptr) return api::kIdGresit;
    element.obiect = piesa->nume;
    return NoError;
}


// A list of numbers under a key of the bag.
void PuneNumere(CampuriScrise& campuri, const char* cheie, std::initializer_list<double> numere) {
    rapidjson::Value lista(rapidjson::kArrayType);
    for (double x : numere) lista.PushBack(x, campuri.Alocator());
    campuri.Valoare(cheie, std::move(lista));
}

bool Finit(std::initializer_list<double> numere) {
    return std::all_of(numere.begin(), numere.end(), [](double x) { return std::isfinite(x); });
}

// The fields of the new columns, beams, slabs, roofs, shells and stairs the add-on makes from the tools'
// settings: a beam's level, a slab's and a roof's side surface, a single-plane roof's pivot line, slope and
// rising side, a stair's baseline, an extruded shell's profile and sweep. Kept in the element's bag.
template <typename Marcat>
GSErrCode AplicaElementeleNoi(const Model& model, const Blocuri& blocuri, const API_Element& e, const Marcat& marcat,
                              const API_ElementMemo* memo, bool din_memo, Element& tinta) {
    auto suprafata = [&](std::int32_t index) -> GSErrCode {
        return index == 0 ? NoError : AtributulExista(model, TipAtribut::Material, index);
    };
    switch (tinta.tip) {
        case TipElement::Grinda:
            if (marcat(e.beam.level)) {
                if (!std::isfinite(e.beam.level)) return api::kParametriGresiti;
                CampuriScrise(tinta.campuri).Numar("nivel_m", e.beam.level, 0.0);
            }
            break;
        case TipElement::Placa:
            if (marcat(e.slab.sideMat)) {
                if (const GSErrCode cod = suprafata(e.slab.sideMat)) return cod;
                CampuriScrise(tinta.campuri).Intreg("material_lateral", e.slab.sideMat, 0);
            }
            break;
        case TipElement::Acoperis: {
            const API_RoofType& r = e.roof;
            if (marcat(r.slopeAngle)) {
                if (!(r.slopeAngle > 0.0 && r.slopeAngle < std::numbers::pi / 2.0)) return api::kParametriGresiti;
                tinta.panta = r.slopeAngle;
            }
            CampuriScrise campuri(tinta.campuri);
            if (marcat(r.roofClass)) {
                if (r.roofClass != 0 && r.roofClass != 1) return api::kParametriGresiti;
                campuri.Intreg("clasa", r.roofClass, 0);
            }
            if (marcat(r.pivotLine)) {
                const API_Sector& p = r.pivotLine;
                if (!Finit({p.c1.x, p.c1.y, p.c2.x, p.c2.y})) return api::kParametriGresiti;
                // A line of no length is no pivot line: the roof keeps none.
                const bool are = std::hypot(p.c2.x - p.c1.x, p.c2.y - p.c1.y) >= 1e-6;
                campuri.Puncte("pivot", are ? std::vector<Punct>{PunctDin(p.c1), PunctDin(p.c2)} : std::vector<Punct>{});
            }
            if (marcat(r.posSign)) campuri.Bool("urca_stanga", r.posSign, true);
            if (marcat(r.sideMat)) {
                if (const GSErrCode cod = suprafata(r.sideMat)) return cod;
                campuri.Intreg("material_lateral", r.sideMat, 0);
            }
            // The edges' kinds: one entry per outline coordinate and one more.
            if (din_memo && memo->roofEdgeTypes != nullptr &&
                NumarInBloc<std::int32_t>(blocuri, memo->roofEdgeTypes) <
                    static_cast<std::size_t>(std::max(e.shellBase.poly.nCoords, 0)) + 1)
                return api::kPoligonGresit;
            break;
        }
        case TipElement::Invelitoare: {
            const API_ShellType& s = e.shell;
            CampuriScrise campuri(tinta.campuri);
            if (marcat(s.slantAngle)) {
                if (!Finit({s.slantAngle})) return api::kParametriGresiti;
                campuri.Numar("inclinare_rad", s.slantAngle, 0.0);
            }
            if (marcat(s.profilePlaneTilt)) {
                if (!Finit({s.profilePlaneTilt})) return api::kParametriGresiti;
                campuri.Numar("inclinare_profil_rad", s.profilePlaneTilt, 0.0);
            }
            if (marcat(s.begC)) {
                if (!Finit({s.begC.x, s.begC.y, s.begC.z})) return api::kParametriGresiti;
                if (s.begC.x == 0.0 && s.begC.y == 0.0 && s.begC.z == 0.0)
                    campuri.Valoare("extrudare_inceput", rapidjson::Value());
                else
                    PuneNumere(campuri, "extrudare_inceput", {s.begC.x, s.begC.y, s.begC.z});
            }
            if (marcat(s.extrusionVector)) {
                const API_Coord3D& v = s.extrusionVector;
                if (!Finit({v.x, v.y, v.z})) return api::kParametriGresiti;
                if (v.x == 0.0 && v.y == 0.0 && v.z == 0.0)
                    campuri.Valoare("extrudare_vector", rapidjson::Value());
                else
                    PuneNumere(campuri, "extrudare_vector", {v.x, v.y, v.z});
            }
            if (!din_memo || memo->shellShapeCoords == nullptr) break;
            // The profile: its counts must fit the blocks, each contour closed, each arc on its points.
            const API_Polygon& p = s.shapePolygon;
            if (p.nCoords < 4 || p.nSubPolys < 1 || p.nArcs < 0 ||
                NumarInBloc<API_Coord>(blocuri, memo->shellShapeCoords) < static_cast<std::size_t>(p.nCoords) + 1 ||
                NumarInBloc<std::int32_t>(blocuri, memo->shellShapePends) < static_cast<std::size_t>(p.nSubPolys) + 1 ||
                NumarInBloc<API_PolyArc>(blocuri, memo->shellShapeArcs) < static_cast<std::size_t>(p.nArcs) ||
                NumarInBloc<char>(blocuri, memo->shellShapeBodyFlags) < static_cast<std::size_t>(p.nCoords) + 1)
                return api::kPoligonGresit;
            const auto* coords = reinterpret_cast<const API_Coord*>(*memo->shellShapeCoords);
            const auto* capete = reinterpret_cast<const std::int32_t*>(*memo->shellShapePends);
            const auto* corp = reinterpret_cast<const char*>(*memo->shellShapeBodyFlags);
            if (capete[p.nSubPolys] != p.nCoords) return api::kPoligonGresit;
            for (std::int32_t k = 1; k <= p.nSubPolys; ++k) {
                const std::int32_t inceput = capete[k - 1] + 1, sfarsit = capete[k];
                if (sfarsit - inceput < 3 || sfarsit > p.nCoords) return api::kPoligonGresit;
                if (std::abs(coords[inceput].x - coords[sfarsit].x) > 1e-9 ||
                    std::abs(coords[inceput].y - coords[sfarsit].y) > 1e-9)
                    return api::kPoligonGresit;
            }
            rapidjson::Value puncte(rapidjson::kArrayType), fanioane(rapidjson::kArrayType);
            rapidjson::Value lista_capete(rapidjson::kArrayType), arce(rapidjson::kArrayType);
            auto& alocator = campuri.Alocator();
            for (std::int32_t i = 1; i <= p.nCoords; ++i) {
                if (!Finit({coords[i].x, coords[i].y})) return api::kPoligonGresit;
                rapidjson::Value punct(rapidjson::kArrayType);
                punct.PushBack(coords[i].x, alocator).PushBack(coords[i].y, alocator);
                puncte.PushBack(punct, alocator);
                fanioane.PushBack(corp[i] != 0 ? 1 : 0, alocator);
            }
            for (std::int32_t k = 1; k <= p.nSubPolys; ++k) lista_capete.PushBack(capete[k], alocator);
            const auto* arc = p.nArcs > 0 ? reinterpret_cast<const API_PolyArc*>(*memo->shellShapeArcs) : nullptr;
            for (std::int32_t k = 0; k < p.nArcs; ++k) {
                if (arc[k].begIndex < 1 || arc[k].endIndex > p.nCoords || arc[k].begIndex >= arc[k].endIndex ||
                    !Finit({arc[k].arcAngle}))
                    return api::kPoligonGresit;
                rapidjson::Value a(rapidjson::kArrayType);
                a.PushBack(arc[k].begIndex, alocator).PushBack(arc[k].endIndex, alocator).PushBack(arc[k].arcAngle, alocator);
                arce.PushBack(a, alocator);
            }
            campuri.Valoare("profil", std::move(puncte));
            campuri.Valoare("profil_capete", std::move(lista_capete));
            campuri.Valoare("profil_arce", std::move(arce));
            campuri.Valoare("profil_corp", std::move(fanioane));
            break;
        }
        case TipElement::Scara: {
            const API_StairType& s = e.stair;
            CampuriScrise campuri(tinta.campuri);
            if (marcat(s.baseLinePosition)) {
                if (s.baseLinePosition < 0 || s.baseLinePosition > 2) return api::kParametriGresiti;
                campuri.Intreg("pozitie_linie_baza", s.baseLinePosition, 0);
            }
            if (!din_memo || memo->stairBaseLineCoords == nullptr) break;
            // The baseline: a straight flight lies beside it (position 0: to its right, 1: to its left) or half
            // its width on each side (2, the axis); the walking line runs on the middle of the flight.
            const std::int32_t numar = memo->stairBaseLine.nCoords;
            if (numar < 2 || NumarInBloc<API_Coord>(blocuri, memo->stairBaseLineCoords) < static_cast<std::size_t>(numar) + 1)
                return api::kPoligonGresit;
            const auto* coords = reinterpret_cast<const API_Coord*>(*memo->stairBaseLineCoords);
            std::vector<Punct> linia;
            for (std::int32_t i = 1; i <= numar; ++i) {
                if (!Finit({coords[i].x, coords[i].y})) return api::kPoligonGresit;
                linia.push_back(PunctDin(coords[i]));
            }
            const Punct a = linia.front(), b = linia.back();
            const double lungime = std::hypot(b.x - a.x, b.y - a.y);
            if (lungime < 1e-6) return api::kPoligonGresit;
            const int pozitie = CampuriCitite(tinta.campuri).Intreg("pozitie_linie_baza", 0);
            const int pozitie_noua = marcat(s.baseLinePosition) ? s.baseLinePosition : pozitie;
            // The unit normal to the left of the line, and how far each side of the flight lies along it.
            const Punct n{-(b.y - a.y) / lungime, (b.x - a.x) / lungime};
            const double stanga = pozitie_noua == 0 ? 0.0 : pozitie_noua == 1 ? tinta.latime : tinta.latime / 2.0;
            const double dreapta = tinta.latime - stanga;
            auto muta = [&](Punct p, double d) { return Punct{p.x + n.x * d, p.y + n.y * d}; };
            tinta.contur = {muta(a, -dreapta), muta(b, -dreapta), muta(b, stanga), muta(a, stanga)};
            tinta.goluri.clear();
            const double mijloc = (stanga - dreapta) / 2.0;
            std::vector<Punct> pasul;
            for (const Punct& p : linia) pasul.push_back(muta(p, -mijloc));
            campuri.Puncte("linia_baza", linia);
            campuri.Puncte("linia_pasului", pasul);
            break;
        }
        default: break;
    }
    return NoError;
}

// The fills an element shows: a fill element's pattern, a slab's own cover fill and its switch. Kept in the
// element's bag; a fill the project lacks is refused.
template <typename Marcat>
GSErrCode AplicaHasurile(const Model& model, const API_Element& e, const Marcat& marcat, Element& tinta) {
    auto hasura = [&](std::int32_t index) -> GSErrCode {
        return index == 0 ? NoError : AtributulExista(model, TipAtribut::Hasura, index);
    };
    if (tinta.tip == TipElement::Hasura && marcat(e.hatch.fillInd)) {
        if (const GSErrCode cod = hasura(e.hatch.fillInd)) return cod;
        CampuriScrise(tinta.campuri).Intreg("hasura", e.hatch.fillInd, 0);
    }
    if (tinta.tip == TipElement::Placa) {
        CampuriScrise campuri(tinta.campuri);
        if (marcat(e.slab.floorFillInd)) {
            if (const GSErrCode cod = hasura(e.slab.floorFillInd)) return cod;
            campuri.Intreg("hasura_acoperire", e.slab.floorFillInd, 0);
        }
        if (marcat(e.slab.useFloorFill)) campuri.Bool("hasura_acoperire_proprie", e.slab.useFloorFill, false);
    }
    return NoError;
}

// A door or a window lies within its wall: its width, centred on its place along the wall, between the
// wall's ends (to a tenth of a millimetre), and a size the host can build. Else kParametriGresiti, the code of
// every record the host cannot build.
GSErrCode VerificaGolulInPerete(const Model& model, const Element& gol) {
    const Element* perete = model.elemente.Gaseste(gol.proprietar);
    if (perete == nullptr) return api::kIdGresit;
    const double lungime = Distanta(perete->inceput, perete->capat);
    const double jumatate = gol.latime / 2.0;
    if (!Finit({gol.latime, gol.inaltime, gol.parapet, gol.distanta}) || !(gol.latime > 0.0) ||
        !(gol.inaltime > 0.0) || gol.distanta - jumatate < -1e-4 || gol.distanta + jumatate > lungime + 1e-4)
        return api::kParametriGresiti;
    return NoError;
}

}  // namespace

GSErrCode VerificaStratul(const Model& model, int strat) {
    const Atribut* atribut = CautaAtributul(model, TipAtribut::Strat, strat);
    if (atribut == nullptr) return api::kIdGresit;
    if (atribut->flaguri.Are(FanionStrat::Blocat)) return api::kStratBlocat;
    if (atribut->flaguri.Are(FanionStrat::Ascuns)) return api::kStratAscuns;
    return NoError;
}

GSErrCode AplicaInregistrarea(const Model& model, const Blocuri& blocuri, const API_Element& e,
                              const API_Element* masca, const API_ElementMemo* memo, std::uint64_t masca_memo,
                              Element& tinta) {
    const Marcate marcat(e, masca);
    const bool nou = masca == nullptr;
    // The memo's outline counts for a new element, and for a change that names it.
    const bool din_memo_poligon =
        (nou || (masca_memo & api::kMemoPoligon) != 0) && memo != nullptr && memo->coords != nullptr;
    const bool din_memo_parametri =
        (nou || (masca_memo & api::kMemoParametri) != 0) && memo != nullptr && memo->params != nullptr;

    // The header: a new element's story, the layer, the renovation status.
    if (nou) {
        if (CautaEtajul(model, e.header.floorInd) == nullptr) return api::kParametriGresiti;
        tinta.etaj = e.header.floorInd;
    }
    if (marcat(e.header.layer)) {
        if (const GSErrCode cod = VerificaStratul(model, e.header.layer)) return cod;
        tinta.strat = e.header.layer;
    }
    if (marcat(e.headExtra.renovationStatus)) {
        if (e.headExtra.renovationStatus < 0 || e.headExtra.renovationStatus > 3) return api::kParametriGresiti;
        tinta.renovare = static_cast<Renovare>(e.headExtra.renovationStatus);
    }

    auto structura = [&](const API_ModelElemStructureType& s, const std::int32_t& material,
                         const std::int32_t& compozit) -> GSErrCode {
        if (marcat(s)) {
            if (!StructuraBuna(s)) return api::kParametriGresiti;
            tinta.structura = StructuraDin(s);
        }
        if (marcat(material)) tinta.material = material;
        if (marcat(compozit)) tinta.compozit = compozit;
        return NoError;
    };
    auto poligon = [&](const API_Polygon& p, bool obligatoriu) -> GSErrCode {
        if (!din_memo_poligon) return nou && obligatoriu ? api::kPoligonGresit : NoError;
        const GSErrCode cod = ConturDinMemo(blocuri, memo, p, tinta.contur, tinta.goluri);
        if (cod != NoError) return cod;
        CampuriScrise(tinta.campuri).Intreg("arce", p.nArcs, 0);
        return NoError;
    };

    switch (tinta.tip) {
        case TipElement::Perete: {
            const API_WallType& w = e.wall;
            if (marcat(w.begC)) tinta.inceput = PunctDin(w.begC);
            if (marcat(w.endC)) tinta.capat = PunctDin(w.endC);
            if (marcat(w.thickness)) tinta.grosime = w.thickness;
            if (marcat(w.height)) tinta.inaltime = w.height;
            if (marcat(w.relativeTopStory)) tinta.legatura_sus = w.relativeTopStory;
            if (const GSErrCode cod = structura(w.modelElemStructureType, w.buildingMaterial, w.composite)) return cod;
            CampuriScrise campuri(tinta.campuri);
            if (marcat(w.type)) {
                if (w.type < 0 || w.type > 2) return api::kParametriGresiti;
                campuri.Intreg("geometrie", w.type, 0);
            }
            if (marcat(w.referenceLineLocation)) campuri.Intreg("linie_referinta", w.referenceLineLocation, 0);
            if (marcat(w.offset)) campuri.Numar("offset_m", w.offset, 0.0);
            if (marcat(w.offsetFromOutside)) campuri.Numar("offset_exterior_m", w.offsetFromOutside, 0.0);
            if (marcat(w.flipped)) campuri.Bool("flip", w.flipped, false);
            if (marcat(w.angle)) campuri.Numar("arc_rad", w.angle, 0.0);
            // The end's own thickness counts only for a trapezoid wall; any other wall is as thick at both ends.
            const bool trapez = marcat(w.type) ? w.type == 1 : CampuriCitite(tinta.campuri).Intreg("geometrie", 0) == 1;
            if (marcat(w.thickness1) || !trapez) campuri.Numar("grosime_capat_m", trapez ? w.thickness1 : 0.0, 0.0);
            break;
        }
        case TipElement::Stalp: {
            const API_ColumnType& c = e.column;
            if (marcat(c.origoPos)) tinta.pozitie = PunctDin(c.origoPos);
            if (marcat(c.height)) tinta.inaltime = c.height;
            if (marcat(c.relativeTopStory)) tinta.legatura_sus = c.relativeTopStory;
            if ((nou || (masca_memo & api::kMemoSegmenteStalp) != 0) && memo != nullptr && memo->columnSegments != nullptr)
                if (const GSErrCode cod = AplicaSegmentele(model, blocuri, memo->columnSegments, c.nSegments, tinta))
                    return cod;
            break;
        }
        case TipElement::Grinda: {
            const API_BeamType& b = e.beam;
            if (marcat(b.begC)) tinta.inceput = PunctDin(b.begC);
            if (marcat(b.endC)) tinta.capat = PunctDin(b.endC);
            if ((nou || (masca_memo & api::kMemoSegmenteGrinda) != 0) && memo != nullptr && memo->beamSegments != nullptr)
                if (const GSErrCode cod = AplicaSegmentele(model, blocuri, memo->beamSegments, b.nSegments, tinta))
                    return cod;
            break;
        }
        case TipElement::Usa:
        case TipElement::Fereastra: {
            const API_OpeningType& o = e.opening;
            if (marcat(o.width)) tinta.latime = o.width;
            if (marcat(o.height)) tinta.inaltime = o.height;
            if (marcat(o.lower)) tinta.parapet = o.lower;
            if (marcat(o.objLoc)) tinta.distanta = o.objLoc;
            if (marcat(o.libInd))
                if (const GSErrCode cod = AplicaPiesa(model, o.libInd, tinta)) return cod;
            if (din_memo_parametri)
                if (const GSErrCode cod = AplicaParametrii(blocuri, memo->params, tinta)) return cod;
            if (marcat(o.owner)) {
                // A door or a window stands in a wall, on the wall's story.
                const Element* perete = model.elemente.Gaseste(o.owner);
                if (perete == nullptr) return api::kIdGresit;
                if (perete->tip != TipElement::Perete) return api::kParametriGresiti;
                tinta.proprietar = o.owner;
                tinta.etaj = perete->etaj;
            }
            CampuriScrise campuri(tinta.campuri);
            if (marcat(o.oMirrored)) campuri.Bool("oglindit", o.oMirrored, false);
            if (marcat(o.openingSide)) campuri.Bool("o_side", o.openingSide, false);
            if (marcat(o.refSide)) campuri.Bool("ref_side", o.refSide, false);
            break;
        }
        case TipElement::Obiect:
        case TipElement::Lampa: {
            const API_ObjectType& o = e.object;
            if (marcat(o.libInd))
                if (const GSErrCode cod = AplicaPiesa(model, o.libInd, tinta)) return cod;
            if (din_memo_parametri)
                if (const GSErrCode cod = AplicaParametrii(blocuri, memo->params, tinta)) return cod;
            if (marcat(o.pos)) tinta.pozitie = PunctDin(o.pos);
            if (marcat(o.angle)) tinta.rotire = o.angle;
            if (marcat(o.level)) tinta.cota = o.level;
            if (marcat(o.owner)) {
                if (!o.owner.IsNull() && (model.elemente.Gaseste(o.owner) == nullptr || o.owner == tinta.guid))
                    return api::kIdGresit;
                tinta.proprietar = o.owner;
            }
            CampuriScrise campuri(tinta.campuri);
            if (marcat(o.xRatio)) campuri.Numar("a_m", o.xRatio, 0.0);
            if (marcat(o.yRatio)) campuri.Numar("b_m", o.yRatio, 0.0);
            break;
        }
        case TipElement::Placa: {
            const API_SlabType& s = e.slab;
            if (marcat(s.thickness)) tinta.grosime = s.thickness;
            if (marcat(s.level)) tinta.cota = s.level;
            if (const GSErrCode cod = structura(s.modelElemStructureType, s.buildingMaterial, s.composite)) return cod;
            if (const GSErrCode cod = poligon(s.poly, true)) return cod;
            break;
        }
        case TipElement::Acoperis:
        case TipElement::Invelitoare: {
            const API_ShellBaseType& s = e.shellBase;
            if (const GSErrCode cod = structura(s.modelElemStructureType, s.buildingMaterial, s.composite)) return cod;
            // A shell's body comes from its shape, which the memo of this host does not carry.
            if (const GSErrCode cod = poligon(s.poly, tinta.tip == TipElement::Acoperis)) return cod;
            break;
        }
        case TipElement::Scara: {
            const API_StairType& s = e.stair;
            if (marcat(s.flightWidth)) tinta.latime = s.flightWidth;
            if (marcat(s.totalHeight)) tinta.inaltime = s.totalHeight;
            CampuriScrise campuri(tinta.campuri);
            if (marcat(s.riserHeight)) campuri.Numar("inaltime_treapta_m", s.riserHeight, 0.0);
            if (marcat(s.treadDepth)) campuri.Numar("latime_treapta_m", s.treadDepth, 0.0);
            if (marcat(s.stepNum)) campuri.Intreg("trepte", s.stepNum, 0);
            if (marcat(s.treadNum)) campuri.Intreg("calcaturi", s.treadNum, 0);
            // The baseline in the memo (coordinates from 1) runs on the middle of the flight: it is the walking
            // line, and a straight flight's outline lies half its width on each side.
            if (din_memo_poligon) {
                const std::size_t numar = NumarInBloc<API_Coord>(blocuri, memo->coords);
                if (numar < 3) return api::kPoligonGresit;
                const auto* coords = reinterpret_cast<const API_Coord*>(*memo->coords);
                std::vector<Punct> linia;
                for (std::size_t i = 1; i < numar; ++i) linia.push_back(PunctDin(coords[i]));
                const Punct a = linia.front(), b = linia.back();
                const double lungime = std::hypot(b.x - a.x, b.y - a.y);
                if (lungime < 1e-6) return api::kPoligonGresit;
                const double px = -(b.y - a.y) / lungime * tinta.latime / 2.0;
                const double py = (b.x - a.x) / lungime * tinta.latime / 2.0;
                tinta.contur = {{a.x - px, a.y - py}, {b.x - px, b.y - py}, {b.x + px, b.y + py}, {a.x + px, a.y + py}};
                tinta.goluri.clear();
                campuri.Puncte("linia_pasului", linia);
            }
            break;
        }
        case TipElement::Zona: {
            const API_ZoneType& z = e.zone;
            if (marcat(z.roomName)) tinta.nume = GS::UniString(z.roomName);
            if (marcat(z.roomNoStr)) tinta.numar = GS::UniString(z.roomNoStr);
            if (marcat(z.catInd)) {
                if (const GSErrCode cod = AtributulExista(model, TipAtribut::CategorieZona, z.catInd)) return cod;
                tinta.categorie = z.catInd;
            }
            if (const GSErrCode cod = poligon(z.poly, true)) return cod;
            break;
        }
        default: break;  // only the header, for the kinds no tool of this host makes
    }

    const bool din_memo_nou = (nou || (masca_memo & api::kMemoPoligon) != 0) && memo != nullptr;
    if (const GSErrCode cod = AplicaElementeleNoi(model, blocuri, e, marcat, memo, din_memo_nou, tinta)) return cod;
    if (const GSErrCode cod = AplicaHasurile(model, e, marcat, tinta)) return cod;

    // What the fields imply, and what the host refuses of the result.
    if (const GSErrCode cod = AplicaStructura(model, tinta)) return cod;
    if (const GSErrCode cod = AplicaLegaturaSus(model, tinta)) return cod;
    switch (tinta.tip) {
        case TipElement::Perete:
            if (!(tinta.grosime > 0.0) || !(tinta.inaltime > 0.0) ||
                !(Distanta(tinta.inceput, tinta.capat) > 1e-6))
                return api::kParametriGresiti;
            break;
        case TipElement::Stalp:
            if (!(tinta.inaltime > 0.0)) return api::kParametriGresiti;
            break;
        case TipElement::Grinda:
            if (!(Distanta(tinta.inceput, tinta.capat) > 1e-6)) return api::kParametriGresiti;
            break;
        case TipElement::Placa:
            if (!(tinta.grosime > 0.0)) return api::kParametriGresiti;
            break;
        case TipElement::Usa:
        case TipElement::Fereastra:
            if (tinta.proprietar.IsNull()) return api::kParametriGresiti;
            if (const GSErrCode cod = VerificaGolulInPerete(model, tinta)) return cod;
            break;
        default: break;
    }
    return NoError;
}

}  // namespace simulata
