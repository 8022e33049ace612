// Composites: their skins and separator lines (their definition data) and their usages, which the host keeps
// among the header's flags. A composite an element or a tool's default is made of is not deleted.
#include <cmath>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"

namespace simulata {
namespace atribute {
namespace {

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

struct Compozit : FaraCampuri {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        inregistrare.header.flags = (inregistrare.header.flags & ~kBitiFolosireCompozit) | FolosirileCompozitului(atribut);
        const auto straturi = StraturileCompozitului(atribut);
        double total = 0.0;
        for (const API_CWallComponent& strat : straturi) total += strat.fillThick;
        inregistrare.compWall.totalThick = total;
        inregistrare.compWall.skinNumber = static_cast<std::int16_t>(straturi.size());
    }

    static void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii) {
        const auto straturi = StraturileCompozitului(atribut);
        definitii.skinCount = static_cast<std::int32_t>(straturi.size());
        definitii.cwall_compItems = BlocCu(blocuri, straturi);
        definitii.cwall_compLItems = BlocCu(blocuri, LiniileCompozitului(atribut, straturi.size()));
    }

    static bool ElibereazaDefinitiile(Blocuri& blocuri, API_AttributeDefExt& definitii) {
        bool bun = true;
        for (GSHandle maner : {definitii.cwall_compItems, definitii.cwall_compLItems})
            if (maner != nullptr && !blocuri.Elibereaza(maner)) bun = false;
        return bun;
    }

    static GSErrCode Ia(const Model& model, Blocuri& blocuri, Atribut& atribut, const API_Attribute& inregistrare,
                        const API_AttributeDefExt* definitii) {
        if (definitii != nullptr)
            if (const GSErrCode cod = CuStraturile(model, blocuri, atribut, *definitii); cod != NoError) return cod;
        CuFolosirileCompozitului(atribut, inregistrare.header.flags);
        return NoError;
    }

    static GSErrCode PoateFiSters(const Model& model, const Atribut& atribut) {
        const bool folosit = ElementeleIau(model, [&](const Element& e) {
            return e.structura == Structura::Compozit && e.compozit == atribut.index;
        });
        return folosit ? api::kRefuzat : NoError;
    }

    static GSErrCode UrmariStergere(const Model&, const std::set<API_AttributeIndex>&, simulata::UrmariStergere&) {
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributCompozit = DescriptorAtributDin<atribute::Compozit>();

}  // namespace simulata
