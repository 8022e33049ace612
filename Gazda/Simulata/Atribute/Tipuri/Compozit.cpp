// Composites: their skins and separator lines (their definition data) and their usages, which the host keeps
// among the header's flags. The elements and tools' defaults built of one take its thickness whenever its skins
// change it; those of a deleted one move to the first composite left and take its thickness, and with none left a
// composite still held is not deleted.
#include <cmath>
#include <string>
#include <vector>

#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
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
    for (const std::string& cuvant : compozit.tipizate.Ale<CampuriCompozit>().utilizare_citit())
        for (const auto& [nume, bit] : kFolosiriCompozit)
            if (cuvant == nume) biti |= bit;
    return biti;
}

// A composite's separator lines: those it holds when they are one more than its skins, else plain ones.
std::vector<API_CWallLineComponent> LiniileCompozitului(const Atribut& compozit, std::size_t straturi) {
    std::vector<API_CWallLineComponent> linii;
    const std::vector<LinieSeparatoare> separatoare = compozit.tipizate.Ale<CampuriCompozit>().separatoare_citit();
    if (separatoare.size() == straturi + 1)
        for (const LinieSeparatoare& rand : separatoare) {
            API_CWallLineComponent linie;
            linie.ltypeInd = rand.tip_linie;
            linie.linePen = rand.creion;
            linie.flagBits = rand.fanioane;
            linii.push_back(linie);
        }
    if (linii.empty()) linii.resize(straturi + 1);
    return linii;
}

// A composite's skins from its definition data: each skin's material, thickness, frame pen and flags, in place
// of those of the skin at its place (what else that skin had stays); with a block of lines, one more than the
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
    const std::vector<API_CWallLineComponent> linii_acum = LiniileCompozitului(compozit, numar);
    CampuriCompozit& campuri = compozit.tipizate.Ale<CampuriCompozit>();
    const std::vector<Piele> vechi = campuri.straturi_citit();
    std::vector<Piele> straturi;
    constexpr std::uint16_t kCunoscuti = APICWallComp_Core | APICWallComp_Finish;
    for (std::size_t i = 0; i < numar; ++i) {
        Piele strat = i < vechi.size() ? vechi[i] : Piele{};
        const API_CWallComponent& p = piei[i];
        strat.material = p.buildingMaterial;
        strat.grosime = p.fillThick;
        strat.miez = (p.flagBits & APICWallComp_Core) != 0;
        // What a skin has at its default is written only when the file already names it.
        if ((p.flagBits & APICWallComp_Finish) != 0 || strat.finisaj) strat.finisaj = (p.flagBits & APICWallComp_Finish) != 0;
        if (p.framePen != 1 || strat.creion) strat.creion = p.framePen;
        const int alte = p.flagBits & ~kCunoscuti & 0xFFFF;
        if (alte != 0 || strat.fanioane) strat.fanioane = alte;
        straturi.push_back(std::move(strat));
    }
    campuri.straturi = std::move(straturi);
    if (definitii.cwall_compLItems != nullptr) {
        const auto* linii = reinterpret_cast<const API_CWallLineComponent*>(*definitii.cwall_compLItems);
        bool aceleasi = true;
        for (std::size_t i = 0; i <= numar; ++i)
            aceleasi = aceleasi && linii_acum[i].ltypeInd == linii[i].ltypeInd && linii_acum[i].linePen == linii[i].linePen &&
                       linii_acum[i].flagBits == linii[i].flagBits;
        if (!aceleasi) {
            std::vector<LinieSeparatoare> separatoare;
            for (std::size_t i = 0; i <= numar; ++i)
                separatoare.push_back({linii[i].ltypeInd, linii[i].linePen, linii[i].flagBits});
            campuri.separatoare = std::move(separatoare);
        }
    }
    return NoError;
}

// A composite's usages from its header flags into its words, when they differ.
void CuFolosirileCompozitului(Atribut& compozit, std::uint32_t flaguri) {
    const std::uint32_t biti = flaguri & kBitiFolosireCompozit;
    if (biti == FolosirileCompozitului(compozit)) return;
    ListaDeTexte utilizare;
    for (const auto& [nume, bit] : kFolosiriCompozit)
        if ((biti & bit) != 0) utilizare.push_back(nume);
    compozit.tipizate.Ale<CampuriCompozit>().utilizare = std::move(utilizare);  // written even when empty
}

struct Compozit : CuCampuri<CampuriCompozit> {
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

    static GSErrCode PoateFiSters(const Model&, const Atribut&) { return NoError; }

    static GSErrCode UrmariStergere(const Model& model, const std::set<API_AttributeIndex>& sterse, Urmari& urmari) {
        const int ramas = PrimulRamas(model, TipAtribut::Compozit, sterse);
        auto pe_sterse = [&sterse](const Element& e) { return e.compozit != 0 && sterse.count(e.compozit) != 0; };
        if (ramas == 0 && ElementeleIau(model, pe_sterse)) return api::kRefuzat;
        urmari.implicite = true;
        urmari.aplica = [pe_sterse, ramas](Model& schimbat) {
            const Atribut* nou = CautaAtributul(schimbat, TipAtribut::Compozit, ramas);
            const double grosime = nou != nullptr ? GrosimeaCompozitului(*nou) : 0.0;
            MutaElementele(schimbat, pe_sterse, [&](Element& e) {
                e.compozit = ramas;
                if (e.structura == Structura::Compozit && grosime > 0.0) e.grosime = grosime;
            });
        };
        return NoError;
    }

    // New skins of another total: the elements built of it take that thickness in the same step.
    static void UrmariSchimbare(const Model&, const Atribut& inainte, const Atribut& dupa, Urmari& urmari) {
        const double grosime = GrosimeaCompozitului(dupa);
        if (!(grosime > 0.0) || grosime == GrosimeaCompozitului(inainte)) return;
        urmari.implicite = true;
        urmari.aplica = [index = dupa.index, grosime](Model& schimbat) {
            MutaElementele(
                schimbat,
                [&](const Element& e) {
                    return e.structura == Structura::Compozit && e.compozit == index && e.grosime != grosime;
                },
                [&](Element& e) { e.grosime = grosime; });
        };
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributCompozit = DescriptorAtributDin<atribute::Compozit>();

}  // namespace simulata
