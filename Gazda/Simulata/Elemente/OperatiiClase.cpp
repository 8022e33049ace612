// The classification items changed inside an undo step: one made under a parent item or at the top of its
// system, one's name and description changed, one deleted with the items below it. An item's id is unique in its
// system ignoring case, and never empty.
#include <cstddef>
#include <utility>
#include <vector>

#include "Simulata/Elemente/OperatiiClasificari.hpp"
#include "Simulata/PliereaLiterelor.hpp"

namespace simulata {

namespace {

// Where an item stands: its system's place, then its place in each list down to it.
struct LoculClasei {
    std::size_t sistem = 0;
    std::vector<std::size_t> drum;
};

// Searches depth first, `drum` serving as a stack of places: on success it holds the way down to
// the item, on failure it is back as it came. The second child of a system's first item gives {0,
// 1}.
bool CautaLoculClasei(RegistreElemente& registre, const GS::UniString& sistem,
                      const std::vector<ClasaClasificare>& clase, const GS::Guid& guid, std::vector<std::size_t>& drum) {
    for (std::size_t i = 0; i < clase.size(); ++i) {
        drum.push_back(i);
        if (registre.GuidulClasei(sistem, clase[i]) == guid || CautaLoculClasei(registre, sistem, clase[i].clase, guid, drum))
            return true;
        drum.pop_back();
    }
    return false;
}

// `loc` means something only when this returns true; each system tried starts it afresh with an
// empty path.
bool GasesteLoculClasei(RegistreElemente& registre, const Model& model, const GS::Guid& guid, LoculClasei& loc) {
    for (std::size_t s = 0; s < model.clasificari.size(); ++s) {
        loc = {s, {}};
        if (CautaLoculClasei(registre, model.clasificari[s].nume, model.clasificari[s].clase, guid, loc.drum)) return true;
    }
    return false;
}

// The list that holds the item at `loc`, in a model of the same shape.
std::vector<ClasaClasificare>& ListaClasei(Model& model, const LoculClasei& loc) {
    std::vector<ClasaClasificare>* lista = &model.clasificari[loc.sistem].clase;
    // Stops one step before the end, since the last place is the item's own within the returned
    // list: for {0, 2} it enters item 0's children and leaves the 2 to the caller, for {4} it
    // stays in the system's top list.
    for (std::size_t i = 0; i + 1 < loc.drum.size(); ++i) lista = &(*lista)[loc.drum[i]].clase;
    return *lista;
}

// `id` must come already folded, as only the items' side is folded here. The whole tree is
// searched, so an id taken at any depth counts.
bool IdFolosit(const std::vector<ClasaClasificare>& clase, const std::u16string& id) {
    for (const ClasaClasificare& clasa : clase)
        if (PliazaLiterele(clasa.id.Unitati()) == id || IdFolosit(clasa.clase, id)) return true;
    return false;
}

}  // namespace

// A null GUID in `parinte` asks for a place at the top of the system. The new item goes last in
// its list, and `clasa` gets its GUID only when the change succeeds.
GSErrCode OperatiiClasificari::CreeazaClasa(API_Token, API_ClassificationItem* clasa, const API_Guid* sistem,
                                            const API_Guid* parinte) {
    if (clasa == nullptr || sistem == nullptr || parinte == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    std::size_t s = 0;
    while (s < model.clasificari.size() && registre.GuidulSistemului(model.clasificari[s].nume) != *sistem) ++s;
    if (s == model.clasificari.size()) return api::kIdGresit;
    ClasaClasificare noua{GS::UniString(clasa->id), GS::UniString(clasa->name), GS::UniString(clasa->description), {}};
    if (noua.id.IsEmpty()) return api::kParametriGresiti;
    if (IdFolosit(model.clasificari[s].clase, PliazaLiterele(noua.id.Unitati()))) return api::kNumeFolosit;
    LoculClasei loc;
    // The parent must belong to the named system: one found in another system is refused like an
    // unknown one. With a null parent `loc` stays empty, which is why the change below must not
    // use it then.
    if (!parinte->IsNull() && (!GasesteLoculClasei(registre, model, *parinte, loc) || loc.sistem != s)) return api::kIdGresit;
    const GSErrCode cod = proiect.Schimba(Parti::Clasificari, [&](Model& m) {
        if (parinte->IsNull())
            m.clasificari[s].clase.push_back(noua);
        else
            ListaClasei(m, loc)[loc.drum.back()].clase.push_back(noua);
    });
    if (cod == NoError) clasa->guid = registre.GuidulClasei(model.clasificari[s].nume, noua);
    return cod;
}

// Only the name and description are taken from the record; its id is not read, so no check for a
// repeated id is needed.
GSErrCode OperatiiClasificari::ModificaClasa(API_Token, const API_ClassificationItem* clasa) {
    if (clasa == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    LoculClasei loc;
    if (!GasesteLoculClasei(registre, proiect.Modelul(), clasa->guid, loc)) return api::kIdGresit;
    return proiect.Schimba(Parti::Clasificari, [&](Model& m) {
        ClasaClasificare& tinta = ListaClasei(m, loc)[loc.drum.back()];
        tinta.nume = GS::UniString(clasa->name);
        tinta.descriere = GS::UniString(clasa->description);
    });
}

GSErrCode OperatiiClasificari::StergeClasa(API_Token, const API_Guid* clasa) {
    if (clasa == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    LoculClasei loc;
    if (!GasesteLoculClasei(registre, proiect.Modelul(), *clasa, loc)) return api::kIdGresit;
    return proiect.Schimba(Parti::Clasificari, [&](Model& m) {
        std::vector<ClasaClasificare>& lista = ListaClasei(m, loc);
        // The children are held by value inside their parent, so erasing the one entry takes the
        // whole branch with it.
        lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(loc.drum.back()));
    });
}

}  // namespace simulata
