// The attributes of the open project: the list of one type, one attribute by type and index, a new one, a
// change of one's record, and a layer combination applied to the layers.
#include "Simulata/Atribute/OperatiiAtribute.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_set>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Atribute/DefinitiiAtribute.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"
#include "Simulata/GuidNou.hpp"
#include "Simulata/PliereaLiterelor.hpp"
#include "text/Text.hpp"

namespace simulata {

namespace {

// Orders the attributes by their type alone, to find one type's among the model's.
struct DupaTip {
    bool operator()(const Atribut& a, TipAtribut tip) const { return a.tip < tip; }
    bool operator()(TipAtribut tip, const Atribut& a) const { return tip < a.tip; }
};

bool TipCunoscut(API_AttrTypeID tip) { return DescriptorulAtributului(static_cast<TipAtribut>(tip)) != nullptr; }

// The header flags the attribute keeps as flags: a composite's usages live with its other fields.
std::uint32_t FlaguriPastrate(API_AttrTypeID tip, std::uint32_t flaguri) {
    constexpr std::uint32_t kFolosiri = APICWall_ForWall | APICWall_ForSlab | APICWall_ForRoof | APICWall_ForShell;
    return tip == API_CompWallID ? flaguri & ~kFolosiri : flaguri;
}

void UmpleAntetul(const Atribut& atribut, API_Attr_Head& antet) {
    antet.typeID = static_cast<API_AttrTypeID>(atribut.tip);
    antet.index = atribut.index;
    antet.guid = atribut.guid;
    antet.flags = atribut.flaguri.biti;
}

// The 8-bit name: UTF-8, cut at 255 bytes where a character begins.
void PuneNumele8(const GS::UniString& nume, API_Attr_Head& antet) {
    const std::string text = nume.InUtf8();
    std::size_t lungime = std::min(text.size(), sizeof(antet.name) - 1);
    if (lungime < text.size())
        while (lungime > 0 && (static_cast<unsigned char>(text[lungime]) & 0xC0) == 0x80) --lungime;
    std::copy_n(text.begin(), lungime, antet.name);
    antet.name[lungime] = '\0';
}

}  // namespace

GSErrCode OperatiiAtribute::ListaAtributelor(API_Token, API_AttrTypeID tip, API_ListaAtribute* lista) {
    if (lista == nullptr || !TipCunoscut(tip)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    lista->clear();
    // The model keeps the attributes ordered by type, then index: the host's order, the type's lying together.
    const std::vector<Atribut>& atribute = proiect.Modelul().atribute;
    const auto [de_la, pana_la] = std::equal_range(atribute.begin(), atribute.end(), static_cast<TipAtribut>(tip),
                                                   DupaTip{});
    lista->reserve(static_cast<std::size_t>(pana_la - de_la));
    for (auto atribut = de_la; atribut != pana_la; ++atribut) UmpleAntetul(*atribut, lista->emplace_back().header);
    return NoError;
}

GSErrCode OperatiiAtribute::CitesteAtributul(API_Token, API_Attribute* atribut) {
    if (atribut == nullptr || !TipCunoscut(atribut->header.typeID)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Atribut* gasit =
        CautaAtributul(proiect.Modelul(), static_cast<TipAtribut>(atribut->header.typeID), atribut->header.index);
    if (gasit == nullptr) return api::kIdGresit;
    UmpleAntetul(*gasit, atribut->header);
    if (atribut->header.uniStringNamePtr != nullptr) *atribut->header.uniStringNamePtr = gasit->nume;
    UmpleFelulAtributului(*gasit, *atribut);
    return NoError;
}

GSErrCode OperatiiAtribute::CreeazaAtributul(API_Token jeton, API_Attribute* atribut) {
    return CreeazaAtributulCuDefinitii(jeton, atribut, nullptr);
}

GSErrCode OperatiiAtribute::CreeazaAtributulCuDefinitii(API_Token, API_Attribute* atribut,
                                                        const API_AttributeDefExt* definitii) {
    if (atribut == nullptr || !TipCunoscut(atribut->header.typeID)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    // The name the caller points at, else the record's own 8-bit name (UTF-8).
    const GS::UniString* nume = atribut->header.uniStringNamePtr;
    const GS::UniString nume_din_inregistrare = GS::UniString::DinUtf8(atribut->header.name);
    if (nume == nullptr) nume = &nume_din_inregistrare;
    if (nume->IsEmpty()) return api::kParametriGresiti;
    const auto tip = static_cast<TipAtribut>(atribut->header.typeID);
    std::u16string cautat = PliazaLiterele(nume->Unitati());
    NumeleAtributelor& numele = Numele();
    if (numele.Indexul(tip, cautat)) return api::kNumeFolosit;
    const std::int32_t ultimul = numele.Ultimul(tip);
    if (ultimul == std::numeric_limits<int>::max()) return api::kRefuzat;  // no index left after the last
    Atribut nou;
    nou.tip = tip;
    nou.index = ultimul + 1;
    nou.nume = *nume;
    nou.guid = GuidNou();
    nou.flaguri.biti = FlaguriPastrate(atribut->header.typeID, atribut->header.flags);
    if (const GSErrCode cod = IaFelulSiDefinitiile(proiect.Modelul(), blocuri, nou, *atribut, definitii); cod != NoError)
        return cod;
    const std::uint64_t inainte = proiect.Revizia();
    const GSErrCode cod = proiect.Schimba(Parti::Atribute, [&](Model& model) {
        // After the type's last attribute: the model stays in the host's order, by type, then index.
        const auto loc = std::upper_bound(model.atribute.begin(), model.atribute.end(), nou,
                                          [](const Atribut& a, const Atribut& b) {
                                              return std::pair(a.tip, a.index) < std::pair(b.tip, b.index);
                                          });
        model.atribute.insert(loc, nou);
    });
    if (cod != NoError) return cod;
    numele.Adaugat(tip, std::move(cautat), nou.index);
    nume_tinute.Urmeaza(inainte, proiect.Revizia());
    atribut->header.index = nou.index;
    atribut->header.guid = nou.guid;
    return NoError;
}

// The record only: the name, when one is given (still unique in its type ignoring case), and the flags.
GSErrCode OperatiiAtribute::SchimbaAtributul(API_Token jeton, API_Attribute* atribut) {
    return SchimbaAtributulCuDefinitii(jeton, atribut, nullptr);
}

// The record, and with definition data, what it holds too.
GSErrCode OperatiiAtribute::SchimbaAtributulCuDefinitii(API_Token, API_Attribute* atribut,
                                                        const API_AttributeDefExt* definitii) {
    if (atribut == nullptr || !TipCunoscut(atribut->header.typeID)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const auto tip = static_cast<TipAtribut>(atribut->header.typeID);
    const int index = atribut->header.index;
    const Atribut* existent = CautaAtributul(proiect.Modelul(), tip, index);
    if (existent == nullptr) return api::kIdGresit;
    Atribut schimbat = *existent;
    if (const GSErrCode cod = IaFelulSiDefinitiile(proiect.Modelul(), blocuri, schimbat, *atribut, definitii);
        cod != NoError)
        return cod;
    const GS::UniString* nume = atribut->header.uniStringNamePtr;
    std::u16string pliat;
    NumeleAtributelor* numele = nullptr;  // looked at only for a new name
    if (nume != nullptr) {
        if (nume->IsEmpty()) return api::kParametriGresiti;
        pliat = PliazaLiterele(nume->Unitati());
        numele = &Numele();
        if (const auto altul = numele->Indexul(tip, pliat); altul && *altul != index) return api::kNumeFolosit;
    }
    const std::uint32_t flaguri = FlaguriPastrate(atribut->header.typeID, atribut->header.flags);
    // What follows on the model (a composite's elements taking its new thickness) goes in the same step.
    Urmari urmari;
    DescriptorulAtributului(tip)->urmari_schimbare(proiect.Modelul(), *existent, schimbat, urmari);
    const Parti parti = urmari.implicite ? Parti::Atribute | Parti::Implicite : Parti::Atribute;
    const std::u16string vechi = nume != nullptr ? PliazaLiterele(existent->nume.Unitati()) : std::u16string();
    const std::uint64_t inainte = proiect.Revizia();
    const GSErrCode cod = proiect.Schimba(parti, [&](Model& model) {
        Atribut& tinta = *CautaAtributul(model, tip, index);
        tinta.tipizate = schimbat.tipizate;
        tinta.campuri = schimbat.campuri;
        if (nume != nullptr) tinta.nume = *nume;
        tinta.flaguri.biti = flaguri;
        if (urmari.aplica) urmari.aplica(model);
    });
    if (cod != NoError) return cod;
    if (numele != nullptr) numele->Redenumit(tip, vechi, std::move(pliat), index);
    nume_tinute.Urmeaza(inainte, proiect.Revizia());
    return NoError;
}

NumeleAtributelor& OperatiiAtribute::Numele() {
    return nume_tinute.Pentru(proiect.Revizia(), [this] { return NumeleAtributelor::DinModel(proiect.Modelul()); });
}

// A layer combination's table applied: each layer it names takes the table's hidden, locked and wireframe bits
// (its other bits stay) and its intersection group; layers the table does not name stay as they are, and so does
// the host's own layer, always shown and unlocked. The combination is then the one in effect, and no other.
GSErrCode OperatiiAtribute::AplicaCombinatiaDeStraturi(API_Token, API_AttributeIndex index) {
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const Atribut* combinatie = CautaAtributul(proiect.Modelul(), TipAtribut::CombinatieStraturi, index);
    if (combinatie == nullptr) return api::kIdGresit;
    const auto stari = StarileCombinatiei(*combinatie);
    constexpr std::uint32_t kStare = APILay_Hidden | APILay_Locked | APILay_ForceToWire;
    return proiect.Schimba(Parti::Atribute, [&](Model& model) {
        for (const auto& [strat, stare] : stari) {
            Atribut* tinta = CautaAtributul(model, TipAtribut::Strat, strat);
            if (tinta == nullptr || strat == api::kStratulGazdei) continue;
            tinta->flaguri.biti = (tinta->flaguri.biti & ~kStare) | (stare.lFlags & kStare);
            API_Attribute grup;
            grup.layer.conClassId = stare.conClassId;
            IaFelulSiDefinitiile(model, blocuri, *tinta, grup, nullptr);
        }
        for (Atribut& altul : model.atribute)
            if (altul.tip == TipAtribut::CombinatieStraturi) {
                if (altul.index == index) altul.flaguri.biti |= APILayerComb_InEffect;
                else altul.flaguri.biti &= ~APILayerComb_InEffect;
            }
    });
}

GSErrCode OperatiiAtribute::DefinitiileAtributului(API_Token, API_AttrTypeID tip, API_AttributeIndex index,
                                                   API_AttributeDefExt* definitii) {
    if (definitii == nullptr || !TipCunoscut(tip)) return api::kParametriGresiti;
    *definitii = API_AttributeDefExt{};
    if (!proiect.Deschis()) return api::kRefuzat;
    const Atribut* atribut = CautaAtributul(proiect.Modelul(), static_cast<TipAtribut>(tip), index);
    if (atribut == nullptr) return api::kIdGresit;
    DaDefinitiile(*atribut, blocuri, *definitii);
    return NoError;
}

GSErrCode OperatiiAtribute::ElibereazaDefinitiileAtributului(API_Token, API_AttributeDefExt* definitii) {
    if (definitii == nullptr) return api::kParametriGresiti;
    return ElibereazaDefinitiile(blocuri, *definitii) ? NoError : api::kIdGresit;
}

// All or none, inside an undo step, so that nothing is left pointing at an attribute that is gone. The host's own
// layer, the first line type and the first fill (what the elements of a deleted one fall back to) and a pen set in
// effect on the model or on layouts are refused. A layer goes with its elements (and the openings and labels that
// belong to them), the tools' defaults on it move to the host's own layer; elements of a deleted line type or fill,
// and the building materials cut with that fill, take the first one; what held a deleted zone category, building
// material, composite or surface takes the first one of its type left (a composite's elements its thickness too),
// and with none left one still held is refused. Each type's rule is its descriptor's (Atribute/Tipuri).
GSErrCode OperatiiAtribute::StergeAtributele(API_Token, API_AttrTypeID tip, const API_ListaIndiciAtribute* indici) {
    if (indici == nullptr || indici->empty() || !TipCunoscut(tip)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const auto tipul = static_cast<TipAtribut>(tip);
    const DescriptorAtribut& descriptor = *DescriptorulAtributului(tipul);
    const Model& model = proiect.Modelul();
    for (const API_AttributeIndex index : *indici) {
        const Atribut* atribut = CautaAtributul(model, tipul, index);
        if (atribut == nullptr) return api::kIdGresit;
        if (const GSErrCode cod = descriptor.poate_fi_sters(model, *atribut); cod != NoError) return cod;
    }
    const std::set<API_AttributeIndex> sterse(indici->begin(), indici->end());
    Urmari urmari;
    if (const GSErrCode cod = descriptor.urmari_stergere(model, sterse, urmari); cod != NoError) return cod;
    const Parti parti = urmari.implicite ? Parti::Atribute | Parti::Implicite : Parti::Atribute;
    return proiect.Schimba(parti, [&](Model& schimbat) {
        std::erase_if(schimbat.atribute,
                      [&](const Atribut& a) { return a.tip == tipul && sterse.count(a.index) != 0; });
        if (urmari.aplica) urmari.aplica(schimbat);
    });
}

// Another project file's attributes of one type, read as the host reads them without opening the file: the
// records, named by their 8-bit names (the host has no string of the caller's to point at), with their definition
// data in blocks the caller releases. A file that is missing or no project, one a newer version wrote, and a type
// the host is set to refuse give nothing.
GSErrCode OperatiiAtribute::AtributeleDinFisier(API_Token, const IO::Location* fisier, API_AttrTypeID tip,
                                                API_AtributeDinFisier* atribute) {
    if (fisier == nullptr || atribute == nullptr || !TipCunoscut(tip)) return api::kParametriGresiti;
    atribute->clear();
    if (proiect.AtributeleDinFisierRefuzate(tip)) return api::kRefuzat;
    Model sursa;
    std::string eroare;
    if (!citeste_proiect(fisier->cale.Unitati(), sursa, eroare)) return api::kIdGresit;
    if (sursa.proiect.versiune_archicad > kVersiuneaGazdei) return api::kVersiuneNoua;
    // A file that gives an attribute no GUID has it given here, as the project would when opened.
    DaGuidAtributelor(sursa);
    for (const Atribut& atribut : sursa.atribute) {
        if (atribut.tip != static_cast<TipAtribut>(tip)) continue;
        API_Attribute inregistrare;
        UmpleAntetul(atribut, inregistrare.header);
        PuneNumele8(atribut.nume, inregistrare.header);
        UmpleFelulAtributului(atribut, inregistrare);
        API_AttributeDefExt definitii;
        DaDefinitiile(atribut, blocuri, definitii);
        atribute->emplace_back(inregistrare, definitii);
    }
    return NoError;
}

}  // namespace simulata
