// Each attribute type's own part, between the project's `campuri` and the host's records and blocks.
#include "Simulata/Atribute/DefinitiiAtribute.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"
#include "text/Text.hpp"

namespace simulata {

namespace {

// An attribute's `campuri` opened for writing: members set, the others kept in their order.
class CampuriDeScris {
public:
    explicit CampuriDeScris(const Campuri& campuri) {
        if (!campuri.empty()) document_.Parse(campuri.c_str());
        if (!document_.IsObject()) document_.SetObject();
    }
    rapidjson::Document::AllocatorType& Alocator() { return document_.GetAllocator(); }
    void Pune(const char* cheie, rapidjson::Value valoare) {
        if (document_.HasMember(cheie)) document_[cheie] = valoare;
        else document_.AddMember(rapidjson::StringRef(cheie), valoare, Alocator());
    }
    void Scoate(const char* cheie) { document_.RemoveMember(cheie); }
    Campuri Text() const {
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
        document_.Accept(scriitor);
        return Campuri(text.GetString(), text.GetSize());
    }

private:
    rapidjson::Document document_;
};

rapidjson::Value Text(const std::string& text, rapidjson::Document::AllocatorType& alocator) {
    return rapidjson::Value(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), alocator);
}

// The fill kinds by the words of the project file, in the host's numbers.
constexpr std::pair<const char*, std::int32_t> kFeluriHasura[] = {
    {"vectoriala", 0}, {"simbol", 1}, {"plina", 2}, {"goala", 3},
    {"gradient_liniar", 4}, {"gradient_radial", 5}, {"imagine", 6},
};
// The line kinds the same way.
constexpr std::pair<const char*, std::int32_t> kFeluriLinie[] = {
    {"plina", APILine_SolidLine}, {"intrerupta", APILine_DashedLine}, {"simbol", 2}};

template <std::size_t N>
std::int32_t NumarulCuvantului(const std::pair<const char*, std::int32_t> (&tabel)[N], const std::string& cuvant,
                               std::int32_t implicit) {
    for (const auto& [nume, numar] : tabel)
        if (cuvant == nume) return numar;
    return implicit;
}
template <std::size_t N>
std::string CuvantulNumarului(const std::pair<const char*, std::int32_t> (&tabel)[N], std::int32_t numar) {
    for (const auto& [nume, n] : tabel)
        if (n == numar) return nume;
    return "fel_" + std::to_string(numar);  // a kind the file has no word for keeps its number
}

std::int32_t FelDinCuvant(const std::string& cuvant, std::int32_t implicit, bool hasura) {
    if (cuvant.rfind("fel_", 0) == 0) return std::atoi(cuvant.c_str() + 4);
    return hasura ? NumarulCuvantului(kFeluriHasura, cuvant, implicit) : NumarulCuvantului(kFeluriLinie, cuvant, implicit);
}

std::string HexDinCanale(const API_RGBColor& c) {
    auto canal = [](double v) {
        const double t = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
        return static_cast<int>(std::lround(t * 255.0));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", canal(c.f_red), canal(c.f_green), canal(c.f_blue));
    return text;
}

API_RGBColor CanaleDinHex(const std::string& hex) {
    API_RGBColor c;
    unsigned r = 0, g = 0, b = 0;
    if (hex.size() == 7 && std::sscanf(hex.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) {
        c.f_red = r / 255.0;
        c.f_green = g / 255.0;
        c.f_blue = b / 255.0;
    }
    return c;
}

std::vector<API_Pen> CreioaneleSetului(const Atribut& set) {
    std::vector<API_Pen> creioane;
    const CampuriCitite campuri(set.campuri);
    const rapidjson::Value* lista = campuri.Membru("creioane");
    if (lista == nullptr || !lista->IsArray()) return creioane;
    for (const rapidjson::Value& c : lista->GetArray()) {
        API_Pen creion;
        const rapidjson::Value* index = MembruDin(c, "index");
        creion.index = static_cast<std::int16_t>(index != nullptr && index->IsInt() ? index->GetInt() : 0);
        creion.rgb = CanaleDinHex(TextDin(MembruDin(c, "culoare")));
        creion.width = NumarDin(MembruDin(c, "grosime_mm"), 0.0);
        const std::string descriere = GS::UniString::DinUtf8(TextDin(MembruDin(c, "descriere"))).ToCodulImplicit();
        std::memcpy(creion.description, descriere.data(), std::min(descriere.size(), sizeof creion.description - 1));
        creioane.push_back(creion);
    }
    return creioane;
}

std::vector<double> SegmenteleLiniei(const Atribut& linie) {
    std::vector<double> segmente;
    const CampuriCitite campuri(linie.campuri);
    if (const rapidjson::Value* lista = campuri.Membru("segmente_mm"); lista != nullptr && lista->IsArray())
        for (const rapidjson::Value& v : lista->GetArray()) segmente.push_back(NumarDin(&v, 0.0));
    if (segmente.size() % 2 != 0) segmente.pop_back();
    return segmente;
}

// The words of a composite's usages in "utilizare", by their header bits.
constexpr std::pair<const char*, std::uint32_t> kFolosiriCompozit[] = {
    {"pereti", APICWall_ForWall}, {"plansee", APICWall_ForSlab}, {"acoperisuri", APICWall_ForRoof},
    {"invelitori", APICWall_ForShell}};
constexpr std::uint32_t kBitiFolosireCompozit = APICWall_ForWall | APICWall_ForSlab | APICWall_ForRoof | APICWall_ForShell;

std::uint32_t FolosirileCompozitului(const Atribut& compozit) {
    std::uint32_t biti = 0;
    const CampuriCitite campuri(compozit.campuri);
    if (const rapidjson::Value* lista = campuri.Membru("utilizare"); lista != nullptr && lista->IsArray())
        for (const rapidjson::Value& cuvant : lista->GetArray())
            for (const auto& [nume, bit] : kFolosiriCompozit)
                if (TextDin(&cuvant) == nume) biti |= bit;
    return biti;
}

// A composite's separator lines: those in "separatoare" when they are one more than its skins, else plain ones.
std::vector<API_CWallLineComponent> LiniileCompozitului(const Atribut& compozit, std::size_t straturi) {
    std::vector<API_CWallLineComponent> linii;
    const CampuriCitite campuri(compozit.campuri);
    if (const rapidjson::Value* lista = campuri.Membru("separatoare");
        lista != nullptr && lista->IsArray() && lista->Size() == straturi + 1)
        for (const rapidjson::Value& rand : lista->GetArray()) {
            API_CWallLineComponent linie;
            if (rand.IsArray() && rand.Size() == 3 && rand[0].IsInt() && rand[1].IsInt() && rand[2].IsInt()) {
                linie.ltypeInd = rand[0].GetInt();
                linie.linePen = rand[1].GetInt();
                linie.flagBits = rand[2].GetInt();
            }
            linii.push_back(linie);
        }
    if (linii.empty()) linii.resize(straturi + 1);
    return linii;
}

// A composite's skins from its definition data: each skin's material, thickness, frame pen and flags, in place
// of those at its place in "straturi" (what else that skin had stays); with a block of lines, one more than the
// skins, those too.
GSErrCode CuStraturile(const Model& model, Blocuri& blocuri, Atribut& compozit, const API_AttributeDefExt& definitii) {
    if (definitii.skinCount < 0) return api::kParametriGresiti;
    const auto numar = static_cast<std::size_t>(definitii.skinCount);
    if (numar == 0) return api::kParametriGresiti;  // a composite has at least one skin
    if (definitii.cwall_compItems == nullptr ||
        blocuri.Marimea(definitii.cwall_compItems) < numar * sizeof(API_CWallComponent))
        return api::kParametriGresiti;
    if (definitii.cwall_compLItems != nullptr &&
        blocuri.Marimea(definitii.cwall_compLItems) != (numar + 1) * sizeof(API_CWallLineComponent))
        return api::kParametriGresiti;
    const auto* piei = reinterpret_cast<const API_CWallComponent*>(*definitii.cwall_compItems);
    for (std::size_t i = 0; i < numar; ++i) {
        if (!std::isfinite(piei[i].fillThick) || !(piei[i].fillThick > 0.0)) return api::kParametriGresiti;
        if (CautaAtributul(model, TipAtribut::Material, piei[i].buildingMaterial) == nullptr) return api::kIdGresit;
    }
    rapidjson::Document campuri;
    if (!compozit.campuri.empty()) campuri.Parse(compozit.campuri.c_str());
    if (!campuri.IsObject()) campuri.SetObject();
    auto& alocator = campuri.GetAllocator();
    rapidjson::Value lista(rapidjson::kArrayType);
    const rapidjson::Value* vechi = MembruDin(campuri, "straturi");
    constexpr std::uint16_t kCunoscuti = APICWallComp_Core | APICWallComp_Finish;
    for (std::size_t i = 0; i < numar; ++i) {
        rapidjson::Value strat(rapidjson::kObjectType);
        const auto loc = static_cast<rapidjson::SizeType>(i);
        if (vechi != nullptr && vechi->IsArray() && i < vechi->Size() && (*vechi)[loc].IsObject())
            strat.CopyFrom((*vechi)[loc], alocator);
        auto pune = [&](const char* cheie, rapidjson::Value valoare) {
            if (strat.HasMember(cheie)) strat[cheie] = valoare;
            else strat.AddMember(rapidjson::StringRef(cheie), valoare, alocator);
        };
        const API_CWallComponent& p = piei[i];
        pune("material", rapidjson::Value(p.buildingMaterial));
        pune("grosime_m", rapidjson::Value(p.fillThick));
        pune("miez", rapidjson::Value((p.flagBits & APICWallComp_Core) != 0));
        // What a skin has at its default is written only when the file already names it.
        if ((p.flagBits & APICWallComp_Finish) != 0 || strat.HasMember("finisaj"))
            pune("finisaj", rapidjson::Value((p.flagBits & APICWallComp_Finish) != 0));
        if (p.framePen != 1 || strat.HasMember("creion")) pune("creion", rapidjson::Value(static_cast<int>(p.framePen)));
        const unsigned alte = p.flagBits & ~kCunoscuti & 0xFFFFu;
        if (alte != 0 || strat.HasMember("fanioane")) pune("fanioane", rapidjson::Value(alte));
        lista.PushBack(strat, alocator);
    }
    if (campuri.HasMember("straturi")) campuri["straturi"] = lista;
    else campuri.AddMember("straturi", lista, alocator);
    if (definitii.cwall_compLItems != nullptr) {
        const auto* linii = reinterpret_cast<const API_CWallLineComponent*>(*definitii.cwall_compLItems);
        const std::vector<API_CWallLineComponent> acum = LiniileCompozitului(compozit, numar);
        bool aceleasi = true;
        for (std::size_t i = 0; i <= numar; ++i)
            aceleasi = aceleasi && acum[i].ltypeInd == linii[i].ltypeInd && acum[i].linePen == linii[i].linePen &&
                       acum[i].flagBits == linii[i].flagBits;
        if (!aceleasi) {
            rapidjson::Value randuri(rapidjson::kArrayType);
            for (std::size_t i = 0; i <= numar; ++i) {
                rapidjson::Value rand(rapidjson::kArrayType);
                rand.PushBack(linii[i].ltypeInd, alocator).PushBack(linii[i].linePen, alocator).PushBack(linii[i].flagBits, alocator);
                randuri.PushBack(rand, alocator);
            }
            if (campuri.HasMember("separatoare")) campuri["separatoare"] = randuri;
            else campuri.AddMember("separatoare", randuri, alocator);
        }
    }
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    campuri.Accept(scriitor);
    compozit.campuri.assign(text.GetString(), text.GetSize());
    return NoError;
}

// A composite's usages from its header flags into "utilizare", when they differ.
void CuFolosirileCompozitului(Atribut& compozit, std::uint32_t flaguri) {
    const std::uint32_t biti = flaguri & kBitiFolosireCompozit;
    if (biti == FolosirileCompozitului(compozit)) return;
    CampuriDeScris campuri(compozit.campuri);
    rapidjson::Value lista(rapidjson::kArrayType);
    for (const auto& [nume, bit] : kFolosiriCompozit)
        if ((biti & bit) != 0) lista.PushBack(rapidjson::StringRef(nume), campuri.Alocator());
    campuri.Pune("utilizare", std::move(lista));
    compozit.campuri = campuri.Text();
}

// A combination's table into "straturi", [index, flags, group] by ascending index. The record must count the
// table's layers; only the three state bits are kept.
GSErrCode CuTabelul(Atribut& combinatie, const API_Attribute& inregistrare, const API_AttributeDefExt& definitii) {
    if (definitii.layer_statItems == nullptr) return NoError;
    const API_TabelStariStraturi& tabel = *definitii.layer_statItems;
    if (inregistrare.layerComb.lNumb < 0 || static_cast<std::size_t>(inregistrare.layerComb.lNumb) != tabel.GetSize())
        return api::kParametriGresiti;
    std::map<int, API_LayerStat> ordonat;
    for (const auto& [index, stare] : tabel) {
        if (index < 1 || stare.conClassId < 0) return api::kParametriGresiti;
        ordonat.emplace(index, stare);
    }
    CampuriDeScris campuri(combinatie.campuri);
    rapidjson::Value lista(rapidjson::kArrayType);
    for (const auto& [index, stare] : ordonat) {
        rapidjson::Value rand(rapidjson::kArrayType);
        rand.PushBack(index, campuri.Alocator());
        rand.PushBack(static_cast<unsigned>(stare.lFlags & (APILay_Hidden | APILay_Locked | APILay_ForceToWire)),
                      campuri.Alocator());
        rand.PushBack(stare.conClassId, campuri.Alocator());
        lista.PushBack(rand, campuri.Alocator());
    }
    campuri.Pune("straturi", std::move(lista));
    combinatie.campuri = campuri.Text();
    return NoError;
}

// A pen set's pens into "creioane": index from 1 to 255, width from 0 to 5 mm, the description from the code
// page (up to its zero, at most 127 bytes).
GSErrCode CuCreioanele(Blocuri& blocuri, Atribut& set, const API_AttributeDefExt& definitii) {
    if (definitii.penItems == nullptr) return NoError;
    const std::size_t marime = blocuri.Marimea(definitii.penItems);
    if (marime == 0 || marime % sizeof(API_Pen) != 0) return api::kParametriGresiti;
    const auto* creioane = reinterpret_cast<const API_Pen*>(*definitii.penItems);
    CampuriDeScris campuri(set.campuri);
    rapidjson::Value lista(rapidjson::kArrayType);
    for (std::size_t i = 0; i < marime / sizeof(API_Pen); ++i) {
        const API_Pen& c = creioane[i];
        if (c.index < 1 || c.index > 255 || !std::isfinite(c.width) || c.width < 0.0 || c.width > 5.0)
            return api::kParametriGresiti;
        const std::size_t lungime = strnlen(c.description, sizeof c.description - 1);
        rapidjson::Value creion(rapidjson::kObjectType);
        creion.AddMember("index", static_cast<int>(c.index), campuri.Alocator());
        creion.AddMember("culoare", Text(HexDinCanale(c.rgb), campuri.Alocator()), campuri.Alocator());
        creion.AddMember("grosime_mm", c.width, campuri.Alocator());
        creion.AddMember("descriere", Text(GS::UniString::DinCodulImplicit({c.description, lungime}).InUtf8(), campuri.Alocator()),
                         campuri.Alocator());
        lista.PushBack(creion, campuri.Alocator());
    }
    campuri.Pune("creioane", std::move(lista));
    set.campuri = campuri.Text();
    return NoError;
}

// A line type's kind, scale and period, and with data its dashes: each dash and gap finite, from 0, not both 0.
GSErrCode CuLiniutele(Blocuri& blocuri, Atribut& linie, const API_Attribute& inregistrare,
                      const API_AttributeDefExt* definitii) {
    const API_LinetypeType& tip = inregistrare.linetype;
    if (!std::isfinite(tip.defineScale) || !std::isfinite(tip.period) || tip.period < 0.0) return api::kParametriGresiti;
    CampuriDeScris campuri(linie.campuri);
    campuri.Pune("fel", Text(CuvantulNumarului(kFeluriLinie, tip.type), campuri.Alocator()));
    if (tip.defineScale > 0.0) campuri.Pune("scara_de_definire", rapidjson::Value(tip.defineScale));
    if (tip.type != APILine_DashedLine) {
        campuri.Scoate("segmente_mm");
        campuri.Scoate("perioada");
    } else if (definitii != nullptr && definitii->ltype_dashItems != nullptr) {
        if (tip.nItems < 1 || blocuri.Marimea(definitii->ltype_dashItems) < tip.nItems * sizeof(API_DashItems))
            return api::kParametriGresiti;
        const auto* liniute = reinterpret_cast<const API_DashItems*>(*definitii->ltype_dashItems);
        rapidjson::Value lista(rapidjson::kArrayType);
        for (std::int32_t i = 0; i < tip.nItems; ++i) {
            const API_DashItems& l = liniute[i];
            if (!std::isfinite(l.dash) || !std::isfinite(l.gap) || l.dash < 0.0 || l.gap < 0.0 || l.dash + l.gap <= 0.0)
                return api::kParametriGresiti;
            lista.PushBack(l.dash, campuri.Alocator());
            lista.PushBack(l.gap, campuri.Alocator());
        }
        campuri.Pune("segmente_mm", std::move(lista));
        campuri.Pune("perioada", rapidjson::Value(tip.period));
    }
    linie.campuri = campuri.Text();
    return NoError;
}

// A fill's pattern as a whole (the `campuri` it was handed out from), then its kind and percentage flag.
GSErrCode CuModelul(Blocuri& blocuri, Atribut& hasura, const API_Attribute& inregistrare,
                    const API_AttributeDefExt* definitii) {
    if (definitii != nullptr && definitii->fill_pattern != nullptr) {
        const std::size_t marime = blocuri.Marimea(definitii->fill_pattern);
        rapidjson::Document model;
        if (marime == 0 || model.Parse(*definitii->fill_pattern, marime).HasParseError() || !model.IsObject())
            return api::kParametriGresiti;
        hasura.campuri.assign(*definitii->fill_pattern, marime);
    }
    CampuriDeScris campuri(hasura.campuri);
    campuri.Pune("fel", Text(CuvantulNumarului(kFeluriHasura, inregistrare.filltype.subType), campuri.Alocator()));
    if (inregistrare.filltype.percentFill) campuri.Pune("procent", rapidjson::Value(true));
    else campuri.Scoate("procent");
    const Campuri text = campuri.Text();
    // Kept byte for byte when nothing changed.
    if (FelDinCuvant(CampuriCitite(hasura.campuri).Text("fel"), 0, true) != inregistrare.filltype.subType ||
        CampuriCitite(hasura.campuri).Bool("procent", false) != inregistrare.filltype.percentFill)
        hasura.campuri = text;
    return NoError;
}

// A UTF-8 text into a record's fixed UTF-16 field, cut to fit before its zero.
template <std::size_t N>
void PuneInCamp(const std::string& text, char16_t (&camp)[N]) {
    const std::u16string unitati = platforma::TaieUtf16(GS::UniString::DinUtf8(text).Unitati(), N - 1);
    std::copy(unitati.begin(), unitati.end(), camp);
    camp[unitati.size()] = u'\0';
}

// A record's UTF-16 field as UTF-8, up to its zero; false when the field holds no zero.
template <std::size_t N>
bool TextDinCamp(const char16_t (&camp)[N], std::string& text) {
    const std::size_t lungime = std::char_traits<char16_t>::find(camp, N, u'\0') - camp;
    if (lungime >= N) return false;
    text = GS::UniString(std::u16string(camp, lungime)).InUtf8();
    return true;
}

// The words of a profile's usages in "utilizare", in the record's order.
constexpr const char* kFolosiriProfil[] = {"pereti", "grinzi", "stalpi", "mani_curente", "alte_obiecte"};

std::array<bool API_ProfileAttrType::*, 5> FanioaneleProfilului() {
    return {&API_ProfileAttrType::wallType, &API_ProfileAttrType::beamType, &API_ProfileAttrType::coluType,
            &API_ProfileAttrType::handrailType, &API_ProfileAttrType::otherGDLObjectType};
}

std::string TextulValorii(const rapidjson::Value* valoare) {
    if (valoare == nullptr) return "{}";
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    valoare->Accept(scriitor);
    return std::string(text.GetString(), text.GetSize());
}

// A zone category's code, colour, stamp and, with data, the stamp's parameters (a JSON object). Only what differs
// from what the category holds is written, so a record written back as it was read leaves it byte for byte.
GSErrCode CuCategoria(Blocuri& blocuri, Atribut& categorie, const API_Attribute& inregistrare,
                      const API_AttributeDefExt* definitii) {
    const API_ZoneCatType& z = inregistrare.zoneCat;
    std::string cod, stampila;
    if (!TextDinCamp(z.catCode, cod) || !TextDinCamp(z.stampName, stampila)) return api::kParametriGresiti;
    rapidjson::Document parametri;
    if (definitii != nullptr && definitii->zone_addParItems != nullptr) {
        const std::size_t marime = blocuri.Marimea(definitii->zone_addParItems);
        if (marime == 0 || parametri.Parse(*definitii->zone_addParItems, marime).HasParseError() || !parametri.IsObject())
            return api::kParametriGresiti;
    }
    API_Attribute acum;
    UmpleFelulAtributului(categorie, acum);
    CampuriDeScris campuri(categorie.campuri);
    bool schimbat = false;
    if (std::u16string_view(acum.zoneCat.catCode) != std::u16string_view(z.catCode)) {
        campuri.Pune("cod", Text(cod, campuri.Alocator()));
        schimbat = true;
    }
    if (HexDinCanale(acum.zoneCat.rgb) != HexDinCanale(z.rgb)) {
        campuri.Pune("culoare", Text(HexDinCanale(z.rgb), campuri.Alocator()));
        schimbat = true;
    }
    if (std::u16string_view(acum.zoneCat.stampName) != std::u16string_view(z.stampName)) {
        campuri.Pune("stampila", Text(stampila, campuri.Alocator()));
        schimbat = true;
    }
    if (parametri.IsObject() &&
        TextulValorii(CampuriCitite(categorie.campuri).Membru("parametri_stampila")) != TextulValorii(&parametri)) {
        rapidjson::Value copie(parametri, campuri.Alocator());
        campuri.Pune("parametri_stampila", std::move(copie));
        schimbat = true;
    }
    if (schimbat) categorie.campuri = campuri.Text();
    return NoError;
}

// A surface's colour, transparency (0 to 100 %), shine (0 to 10000) and texture; what differs only.
GSErrCode CuSuprafata(Atribut& suprafata, const API_Attribute& inregistrare) {
    const API_MaterialType& m = inregistrare.material;
    std::string textura;
    if (!TextDinCamp(m.textureName, textura) || m.transpPc < 0 || m.transpPc > 100 || m.shine < 0 || m.shine > 10000)
        return api::kParametriGresiti;
    API_Attribute acum;
    UmpleFelulAtributului(suprafata, acum);
    CampuriDeScris campuri(suprafata.campuri);
    bool schimbat = false;
    if (HexDinCanale(acum.material.surfaceRGB) != HexDinCanale(m.surfaceRGB)) {
        campuri.Pune("culoare", Text(HexDinCanale(m.surfaceRGB), campuri.Alocator()));
        schimbat = true;
    }
    if (acum.material.transpPc != m.transpPc) {
        campuri.Pune("transparenta", rapidjson::Value(static_cast<int>(m.transpPc)));
        schimbat = true;
    }
    if (acum.material.shine != m.shine) {
        campuri.Pune("luciu", rapidjson::Value(static_cast<int>(m.shine)));
        schimbat = true;
    }
    if (std::u16string_view(acum.material.textureName) != std::u16string_view(m.textureName)) {
        if (textura.empty()) campuri.Scoate("textura");
        else campuri.Pune("textura", Text(textura, campuri.Alocator()));
        schimbat = true;
    }
    if (schimbat) suprafata.campuri = campuri.Text();
    return NoError;
}

// A profile's usages as the words of "utilizare", when they differ.
GSErrCode CuFolosirile(Atribut& profil, const API_Attribute& inregistrare) {
    API_Attribute acum;
    UmpleFelulAtributului(profil, acum);
    bool schimbat = false;
    for (const auto fanion : FanioaneleProfilului())
        if (acum.profile.*fanion != inregistrare.profile.*fanion) schimbat = true;
    if (!schimbat) return NoError;
    CampuriDeScris campuri(profil.campuri);
    rapidjson::Value lista(rapidjson::kArrayType);
    const auto fanioane = FanioaneleProfilului();
    for (std::size_t i = 0; i < fanioane.size(); ++i)
        if (inregistrare.profile.*fanioane[i]) lista.PushBack(rapidjson::StringRef(kFolosiriProfil[i]), campuri.Alocator());
    campuri.Pune("utilizare", std::move(lista));
    profil.campuri = campuri.Text();
    return NoError;
}

// A building material's numbers under the keys of its `campuri`, in the record's order.
constexpr std::pair<const char*, double API_BuildingMaterialType::*> kNumereMaterial[] = {
    {"conductivitate_w_mk", &API_BuildingMaterialType::thermalConductivity},
    {"densitate_kg_m3", &API_BuildingMaterialType::density},
    {"caldura_specifica_j_kgk", &API_BuildingMaterialType::heatCapacity},
    {"energie_inglobata", &API_BuildingMaterialType::embodiedEnergy},
    {"carbon_inglobat", &API_BuildingMaterialType::embodiedCarbon},
};
// Its texts the same way.
constexpr std::pair<const char*, GS::UniString* API_BuildingMaterialType::*> kTexteMaterial[] = {
    {"id", &API_BuildingMaterialType::id},
    {"producator", &API_BuildingMaterialType::manufacturer},
    {"descriere", &API_BuildingMaterialType::description},
};

// A building material's record into its `campuri`: priority 0 to 999, a new fill or surface that exists, a fill
// pen from 1 to 255 and a background pen from -1 (transparent) to 255, physical numbers finite and not negative;
// texts where the record points at one. Only what differs is written.
GSErrCode CuMaterialul(const Model& model, Atribut& material, const API_Attribute& inregistrare) {
    const API_BuildingMaterialType& m = inregistrare.buildingMaterial;
    if (m.connPriority < 0 || m.connPriority > 999 || m.cutFillPen < 1 || m.cutFillPen > 255 ||
        m.cutFillBackgroundPen < -1 || m.cutFillBackgroundPen > 255)
        return api::kParametriGresiti;
    for (const auto& [cheie, camp] : kNumereMaterial)
        if (!std::isfinite(m.*camp) || m.*camp < 0.0) return api::kParametriGresiti;
    API_Attribute acum;
    UmpleFelulAtributului(material, acum);
    const API_BuildingMaterialType& a = acum.buildingMaterial;
    // A fill or surface deleted since is kept as it is; one newly given must exist.
    if ((m.cutFill != a.cutFill && CautaAtributul(model, TipAtribut::Hasura, m.cutFill) == nullptr) ||
        (m.cutMaterial != a.cutMaterial && CautaAtributul(model, TipAtribut::Suprafata, m.cutMaterial) == nullptr))
        return api::kIdGresit;
    CampuriDeScris campuri(material.campuri);
    bool schimbat = false;
    auto intreg = [&](const char* cheie, int vechi, int nou) {
        if (vechi == nou) return;
        campuri.Pune(cheie, rapidjson::Value(nou));
        schimbat = true;
    };
    intreg("prioritate", a.connPriority, m.connPriority);
    intreg("hasura", a.cutFill, m.cutFill);
    intreg("creion_hasura", a.cutFillPen, m.cutFillPen);
    intreg("creion_fundal", a.cutFillBackgroundPen, m.cutFillBackgroundPen);
    intreg("suprafata", a.cutMaterial, m.cutMaterial);
    for (const auto& [cheie, camp] : kNumereMaterial)
        if (a.*camp != m.*camp) {
            campuri.Pune(cheie, rapidjson::Value(m.*camp));
            schimbat = true;
        }
    const CampuriCitite vechi(material.campuri);
    for (const auto& [cheie, camp] : kTexteMaterial) {
        const GS::UniString* text = m.*camp;
        if (text == nullptr || vechi.Text(cheie) == text->InUtf8()) continue;
        if (text->IsEmpty()) campuri.Scoate(cheie);
        else campuri.Pune(cheie, Text(text->InUtf8(), campuri.Alocator()));
        schimbat = true;
    }
    if (schimbat) material.campuri = campuri.Text();
    return NoError;
}

}  // namespace

std::vector<std::pair<int, API_LayerStat>> StarileCombinatiei(const Atribut& combinatie) {
    std::vector<std::pair<int, API_LayerStat>> stari;
    const CampuriCitite campuri(combinatie.campuri);
    const rapidjson::Value* lista = campuri.Membru("straturi");
    if (lista == nullptr || !lista->IsArray()) return stari;
    for (const rapidjson::Value& rand : lista->GetArray()) {
        if (!rand.IsArray() || rand.Size() != 3 || !rand[0].IsInt() || !rand[1].IsUint() || !rand[2].IsInt()) continue;
        API_LayerStat stare;
        stare.lFlags = static_cast<std::uint16_t>(rand[1].GetUint() & 0xFFFF);
        stare.conClassId = rand[2].GetInt();
        stari.emplace_back(rand[0].GetInt(), stare);
    }
    return stari;
}

std::int32_t FelulHasurii(const Atribut& hasura) {
    return FelDinCuvant(CampuriCitite(hasura.campuri).Text("fel"), 0, true);
}

void UmpleFelulAtributului(const Atribut& atribut, API_Attribute& inregistrare) {
    const CampuriCitite campuri(atribut.campuri);
    switch (atribut.tip) {
        case TipAtribut::Strat: inregistrare.layer.conClassId = campuri.Intreg("grup_intersectie", 0); break;
        case TipAtribut::Linie: {
            const std::vector<double> segmente = SegmenteleLiniei(atribut);
            inregistrare.linetype.type = FelDinCuvant(campuri.Text("fel"), APILine_SolidLine, false);
            inregistrare.linetype.defineScale = campuri.Numar("scara_de_definire", 1.0);
            double perioada = 0.0;
            for (const double s : segmente) perioada += s;
            inregistrare.linetype.period = campuri.Numar("perioada", perioada);
            inregistrare.linetype.nItems =
                inregistrare.linetype.type == APILine_DashedLine ? static_cast<std::int32_t>(segmente.size() / 2) : 0;
            break;
        }
        case TipAtribut::Hasura:
            inregistrare.filltype.subType = FelulHasurii(atribut);
            inregistrare.filltype.percentFill = campuri.Bool("procent", false);
            break;
        case TipAtribut::CombinatieStraturi:
            inregistrare.layerComb.lNumb = static_cast<std::int32_t>(StarileCombinatiei(atribut).size());
            break;
        case TipAtribut::SetCreioane:
            inregistrare.penTable.inEffectForModel = campuri.Bool("activ_pe_model", false);
            inregistrare.penTable.inEffectForLayout = campuri.Bool("activ_pe_plansa", false);
            break;
        case TipAtribut::CategorieZona:
            PuneInCamp(campuri.Text("cod"), inregistrare.zoneCat.catCode);
            PuneInCamp(campuri.Text("stampila"), inregistrare.zoneCat.stampName);
            inregistrare.zoneCat.rgb = CanaleDinHex(campuri.Text("culoare"));
            break;
        case TipAtribut::Suprafata:
            inregistrare.material.surfaceRGB = CanaleDinHex(campuri.Text("culoare"));
            inregistrare.material.transpPc = static_cast<std::int16_t>(std::clamp(campuri.Intreg("transparenta", 0), 0, 100));
            inregistrare.material.shine = static_cast<std::int16_t>(std::clamp(campuri.Intreg("luciu", 0), 0, 10000));
            PuneInCamp(campuri.Text("textura"), inregistrare.material.textureName);
            break;
        case TipAtribut::Profil: {
            const rapidjson::Value* lista = campuri.Membru("utilizare");
            const auto fanioane = FanioaneleProfilului();
            for (std::size_t i = 0; i < fanioane.size(); ++i) {
                bool are = false;
                if (lista != nullptr && lista->IsArray())
                    for (const rapidjson::Value& cuvant : lista->GetArray())
                        are = are || TextDin(&cuvant) == kFolosiriProfil[i];
                inregistrare.profile.*fanioane[i] = are;
            }
            break;
        }
        case TipAtribut::Compozit: {
            inregistrare.header.flags = (inregistrare.header.flags & ~kBitiFolosireCompozit) | FolosirileCompozitului(atribut);
            const auto straturi = StraturileCompozitului(atribut);
            double total = 0.0;
            for (const API_CWallComponent& strat : straturi) total += strat.fillThick;
            inregistrare.compWall.totalThick = total;
            inregistrare.compWall.skinNumber = static_cast<std::int16_t>(straturi.size());
            break;
        }
        case TipAtribut::Material: {
            API_BuildingMaterialType& m = inregistrare.buildingMaterial;
            m.connPriority = campuri.Intreg("prioritate", 0);
            m.cutFill = campuri.Intreg("hasura", 1);
            m.cutFillPen = static_cast<std::int16_t>(campuri.Intreg("creion_hasura", 1));
            m.cutFillBackgroundPen = static_cast<std::int16_t>(campuri.Intreg("creion_fundal", -1));
            m.cutMaterial = campuri.Intreg("suprafata", 1);
            for (const auto& [cheie, camp] : kNumereMaterial) m.*camp = campuri.Numar(cheie, 0.0);
            for (const auto& [cheie, camp] : kTexteMaterial)
                if (m.*camp != nullptr) *(m.*camp) = GS::UniString::DinUtf8(campuri.Text(cheie));
            break;
        }
        default: break;
    }
}

void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii) {
    definitii = API_AttributeDefExt{};
    switch (atribut.tip) {
        case TipAtribut::Compozit: {
            const auto straturi = StraturileCompozitului(atribut);
            definitii.skinCount = static_cast<std::int32_t>(straturi.size());
            definitii.cwall_compItems = BlocCu(blocuri, straturi);
            definitii.cwall_compLItems = BlocCu(blocuri, LiniileCompozitului(atribut, straturi.size()));
            break;
        }
        case TipAtribut::CombinatieStraturi: {
            GSHandle bloc = blocuri.Aloca(sizeof(API_TabelStariStraturi));
            auto* tabel = new (*bloc) API_TabelStariStraturi();
            for (const auto& [index, stare] : StarileCombinatiei(atribut)) tabel->Add(index, stare);
            definitii.layer_statItems = tabel;
            break;
        }
        case TipAtribut::SetCreioane: definitii.penItems = BlocCu(blocuri, CreioaneleSetului(atribut)); break;
        case TipAtribut::Linie: {
            const std::vector<double> segmente = SegmenteleLiniei(atribut);
            if (FelDinCuvant(CampuriCitite(atribut.campuri).Text("fel"), APILine_SolidLine, false) != APILine_DashedLine)
                break;
            std::vector<API_DashItems> liniute;
            for (std::size_t i = 0; i + 1 < segmente.size(); i += 2) liniute.push_back({segmente[i], segmente[i + 1]});
            definitii.ltype_dashItems = BlocCu(blocuri, liniute);
            break;
        }
        case TipAtribut::CategorieZona: {
            const std::string parametri = TextulValorii(CampuriCitite(atribut.campuri).Membru("parametri_stampila"));
            definitii.zone_addParItems = blocuri.Aloca(parametri.size());
            std::memcpy(*definitii.zone_addParItems, parametri.data(), parametri.size());
            break;
        }
        case TipAtribut::Hasura: {
            const Campuri& model = atribut.campuri.empty() ? Campuri("{}") : atribut.campuri;
            definitii.fill_pattern = blocuri.Aloca(model.size());
            std::memcpy(*definitii.fill_pattern, model.data(), model.size());
            break;
        }
        default: break;
    }
}

bool ElibereazaDefinitiile(Blocuri& blocuri, API_AttributeDefExt& definitii) {
    bool bun = true;
    for (GSHandle maner : {definitii.cwall_compItems, definitii.cwall_compLItems, definitii.penItems, definitii.ltype_dashItems, definitii.fill_pattern,
                           definitii.zone_addParItems})
        if (maner != nullptr && !blocuri.Elibereaza(maner)) bun = false;
    if (definitii.layer_statItems != nullptr) {
        GSHandle bloc = blocuri.ManerulAdresei(definitii.layer_statItems);
        if (bloc == nullptr) {
            bun = false;  // a table the caller made: not the host's to give back
        } else {
            definitii.layer_statItems->~API_TabelStariStraturi();
            blocuri.Elibereaza(bloc);
        }
    }
    definitii = API_AttributeDefExt{};
    return bun;
}

GSErrCode IaFelulSiDefinitiile(const Model& model, Blocuri& blocuri, Atribut& atribut, const API_Attribute& inregistrare,
                               const API_AttributeDefExt* definitii) {
    switch (atribut.tip) {
        case TipAtribut::Strat: {
            // The project file holds intersection groups from 0 up: a layer it could not load back is not made.
            if (inregistrare.layer.conClassId < 0) return api::kParametriGresiti;
            if (CampuriCitite(atribut.campuri).Intreg("grup_intersectie", -1) != inregistrare.layer.conClassId) {
                CampuriDeScris campuri(atribut.campuri);
                campuri.Pune("grup_intersectie", rapidjson::Value(inregistrare.layer.conClassId));
                atribut.campuri = campuri.Text();
            }
            return NoError;
        }
        case TipAtribut::Compozit:
            if (definitii != nullptr)
                if (const GSErrCode cod = CuStraturile(model, blocuri, atribut, *definitii); cod != NoError) return cod;
            CuFolosirileCompozitului(atribut, inregistrare.header.flags);
            return NoError;
        case TipAtribut::CombinatieStraturi:
            return definitii != nullptr ? CuTabelul(atribut, inregistrare, *definitii) : NoError;
        case TipAtribut::SetCreioane: {
            if (definitii != nullptr)
                if (const GSErrCode cod = CuCreioanele(blocuri, atribut, *definitii); cod != NoError) return cod;
            const CampuriCitite acum(atribut.campuri);
            if (acum.Bool("activ_pe_model", false) != inregistrare.penTable.inEffectForModel ||
                acum.Bool("activ_pe_plansa", false) != inregistrare.penTable.inEffectForLayout) {
                CampuriDeScris campuri(atribut.campuri);
                campuri.Pune("activ_pe_model", rapidjson::Value(inregistrare.penTable.inEffectForModel));
                campuri.Pune("activ_pe_plansa", rapidjson::Value(inregistrare.penTable.inEffectForLayout));
                atribut.campuri = campuri.Text();
            }
            return NoError;
        }
        case TipAtribut::Linie: {
            API_Attribute acum;
            UmpleFelulAtributului(atribut, acum);
            const API_LinetypeType& vechi = acum.linetype;
            const API_LinetypeType& nou = inregistrare.linetype;
            const bool liniute = definitii != nullptr && definitii->ltype_dashItems != nullptr;
            if (!liniute && vechi.type == nou.type && vechi.defineScale == nou.defineScale && vechi.period == nou.period)
                return NoError;  // the record as it was read: nothing to write
            return CuLiniutele(blocuri, atribut, inregistrare, definitii);
        }
        case TipAtribut::Hasura: return CuModelul(blocuri, atribut, inregistrare, definitii);
        case TipAtribut::CategorieZona: return CuCategoria(blocuri, atribut, inregistrare, definitii);
        case TipAtribut::Suprafata: return CuSuprafata(atribut, inregistrare);
        case TipAtribut::Profil: return CuFolosirile(atribut, inregistrare);
        case TipAtribut::Material: return CuMaterialul(model, atribut, inregistrare);
        default: return NoError;
    }
}

}  // namespace simulata
