// The add-on objects: named blocks of bytes in the model, each of the add-on whose identifier pair it holds.
#include "Simulata/AddOn/OperatiiObiecteAddOn.hpp"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Api/Resurse.hpp"
#include "Simulata/GuidNou.hpp"

namespace simulata {

namespace {

// The loaded add-on's identifier pair; none while it has no resources to say it.
struct Proprietar {
    std::uint32_t dezvoltator = 0;
    std::uint32_t local = 0;
    // Both halves must match: an object that shares only one number with the loaded add-on belongs
    // to another one.
    bool Are(const ObiectAddOn& obiect) const { return obiect.dezvoltator == dezvoltator && obiect.local == local; }
};

// The pair is read from the resources again at each call, so no copy has to be kept in step with
// the loaded add-on. Missing resources and resources without this entry give the same empty
// result, which the operations below answer with kRefuzat.
std::optional<Proprietar> ProprietarulDin(const StareaAddOnului& addon) {
    if (addon.resurse == nullptr) return std::nullopt;
    const ResursaMdid* mdid = RS::GasesteMdid(*addon.resurse, RS::kResursaMdid);
    if (mdid == nullptr) return std::nullopt;
    return Proprietar{mdid->dezvoltator, mdid->local};
}

// An object of another add-on gives null just as an unknown guid does, so the caller cannot tell
// the two apart. The pointer leads into the model's own vector: do not use it once objects have
// been added or erased.
const ObiectAddOn* Gaseste(const Model& model, const Proprietar& al, const API_Guid& guid) {
    for (const ObiectAddOn& obiect : model.obiecte_addon)
        if (obiect.guid == guid && al.Are(obiect)) return &obiect;
    return nullptr;
}

// Names are unique within one add-on only, and compared exactly; two add-ons may each have an
// object of the same name. `afara_de` leaves out the object being renamed, so giving it the name
// it already has is accepted.
bool NumeFolosit(const Model& model, const Proprietar& al, const GS::UniString& nume, const API_Guid& afara_de) {
    return std::any_of(model.obiecte_addon.begin(), model.obiecte_addon.end(), [&](const ObiectAddOn& obiect) {
        return al.Are(obiect) && obiect.guid != afara_de && obiect.nume == nume;
    });
}

// Whether the add-on may change or delete the object: one of its own, and in a Teamwork project one this member
// holds.
GSErrCode DeSchimbat(const Model& model, const Proprietar& al, const API_Guid& guid) {
    const ObiectAddOn* obiect = Gaseste(model, al, guid);
    if (obiect == nullptr) return api::kIdGresit;
    // Outside Teamwork the `rezervat` flag plays no part; within it, an object whose flag is off
    // is refused.
    return model.proiect.teamwork && !obiect->rezervat ? api::kNerezervat : NoError;
}

// The bytes of a block the caller allocated through the host; false for a handle that is none of the host's.
bool Octetii(const Blocuri& blocuri, GSHandle continut, std::string& octeti) {
    // Cleared first, so a null handle succeeds with empty contents whatever the string held
    // before.
    octeti.clear();
    if (continut == nullptr) return true;
    // Must come before the handle is dereferenced or its size asked for.
    if (!blocuri.EsteViu(continut)) return false;
    // The length comes from the block, not from a terminator, so zero bytes inside are kept: a
    // 5-byte block with a zero in the middle gives 5 bytes.
    octeti.assign(*continut, blocuri.Marimea(continut));
    return true;
}

}  // namespace

// All checks and the copying of the bytes come before Schimba, so a refusal on the way leaves the
// model as it was. The object keeps its own copy of the contents, and a null `continut` makes an
// object with none.
GSErrCode OperatiiObiecteAddOn::CreeazaObiectAddOn(API_Token, const GS::UniString* nume, GSHandle continut,
                                                   API_Guid* guid) {
    if (nume == nullptr || nume->IsEmpty() || guid == nullptr) return api::kParametriGresiti;
    const std::optional<Proprietar> al = ProprietarulDin(addon);
    if (!al) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    // There is no object to leave out yet, hence the default-constructed guid.
    if (NumeFolosit(proiect.Modelul(), *al, *nume, API_Guid())) return api::kNumeFolosit;
    ObiectAddOn obiect;
    if (!Octetii(blocuri, continut, obiect.continut)) return api::kParametriGresiti;
    obiect.guid = GuidNou();
    obiect.dezvoltator = al->dezvoltator;
    obiect.local = al->local;
    obiect.nume = *nume;
    obiect.rezervat = proiect.Modelul().proiect.teamwork;  // what the member makes is theirs
    // Taken out now because the lambda below moves `obiect` into the model, after which it should
    // not be read.
    const API_Guid facut = obiect.guid;
    const GSErrCode cod = proiect.Schimba(Parti::ObiecteAddOn,
                                          [&](Model& model) { model.obiecte_addon.push_back(std::move(obiect)); });
    // On failure the caller's guid stays untouched.
    if (cod == NoError) *guid = facut;
    return cod;
}

GSErrCode OperatiiObiecteAddOn::ContinutObiectAddOn(API_Token, const API_Guid* guid, GS::UniString* nume,
                                                    GSHandle* continut) {
    if (guid == nullptr) return api::kParametriGresiti;
    // Emptied before the lookups, so a refusal from here on, or a failed allocation, leaves a null
    // handle rather than a stale one.
    if (continut != nullptr) *continut = nullptr;
    const std::optional<Proprietar> al = ProprietarulDin(addon);
    if (!al || !proiect.Deschis()) return api::kRefuzat;
    const ObiectAddOn* obiect = Gaseste(proiect.Modelul(), *al, *guid);
    if (obiect == nullptr) return api::kIdGresit;
    // Either output may be null, so a caller can ask for the name alone without a block being
    // allocated.
    if (continut != nullptr) {
        try {
            *continut = blocuri.Aloca(obiect->continut.size());
        } catch (const std::bad_alloc&) {
            return api::kFaraMemorie;
        }
        // An object without bytes still gets a block, of size 0, with nothing to copy into it.
        if (!obiect->continut.empty()) std::memcpy(**continut, obiect->continut.data(), obiect->continut.size());
    }
    // Written last: when memory runs out, the caller's name is unchanged.
    if (nume != nullptr) *nume = obiect->nume;
    return NoError;
}

GSErrCode OperatiiObiecteAddOn::SchimbaObiectAddOn(API_Token, const API_Guid* guid, const GS::UniString* nume,
                                                   GSHandle continut) {
    // A null name means "keep the present one"; a name that is given but empty is refused.
    if (guid == nullptr || (nume != nullptr && nume->IsEmpty())) return api::kParametriGresiti;
    const std::optional<Proprietar> al = ProprietarulDin(addon);
    if (!al) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    // Runs before the name check, so an object that is unknown or not reserved is reported as such
    // even when the new name is taken too.
    if (const GSErrCode cod = DeSchimbat(proiect.Modelul(), *al, *guid)) return cod;
    if (nume != nullptr && NumeFolosit(proiect.Modelul(), *al, *nume, *guid)) return api::kNumeFolosit;
    std::string octeti;
    // Null contents mean "leave the bytes alone" here, unlike at creation. To empty an object, the
    // caller passes a live block of size 0.
    if (continut != nullptr && !Octetii(blocuri, continut, octeti)) return api::kParametriGresiti;
    return proiect.Schimba(Parti::ObiecteAddOn, [&](Model& model) {
        // The object is looked up again in the model that Schimba hands over, instead of keeping a
        // pointer found before the step.
        for (ObiectAddOn& obiect : model.obiecte_addon) {
            if (obiect.guid != *guid || !al->Are(obiect)) continue;
            if (nume != nullptr) obiect.nume = *nume;
            if (continut != nullptr) obiect.continut = std::move(octeti);
        }
    });
}

GSErrCode OperatiiObiecteAddOn::StergeObiectAddOn(API_Token, const API_Guid* guid) {
    if (guid == nullptr) return api::kParametriGresiti;
    const std::optional<Proprietar> al = ProprietarulDin(addon);
    if (!al) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    if (const GSErrCode cod = DeSchimbat(proiect.Modelul(), *al, *guid)) return cod;
    return proiect.Schimba(Parti::ObiecteAddOn, [&](Model& model) {
        // Tests the pair as well as the guid, so an object of another add-on is never erased here.
        std::erase_if(model.obiecte_addon, [&](const ObiectAddOn& obiect) { return obiect.guid == *guid && al->Are(obiect); });
    });
}

// Takes the object for this member. `membru` is written only when someone else holds it, so the
// caller should read it only after kNerezervat.
GSErrCode OperatiiObiecteAddOn::RezervaObiectAddOn(API_Token, const API_Guid* guid, GS::UniString* membru) {
    if (guid == nullptr) return api::kParametriGresiti;
    const std::optional<Proprietar> al = ProprietarulDin(addon);
    if (!al || !proiect.Deschis()) return api::kRefuzat;
    const ObiectAddOn* obiect = Gaseste(proiect.Modelul(), *al, *guid);
    if (obiect == nullptr) return api::kIdGresit;
    // Without Teamwork there is nothing to reserve, and an object already held needs no second
    // reservation; both count as success.
    if (!proiect.Modelul().proiect.teamwork || obiect->rezervat) return NoError;
    if (!obiect->rezervat_de.IsEmpty()) {
        if (membru != nullptr) *membru = obiect->rezervat_de;
        return api::kNerezervat;
    }
    // Unlike the changes above, this asks for no undo step: neither CerePas nor Schimba is called.
    proiect.RezervaObiectulAddOn(*guid);
    return NoError;
}

GSErrCode OperatiiObiecteAddOn::ListaObiectelorAddOn(API_Token, GSHandle* guiduri, std::int32_t* numar) {
    if (guiduri == nullptr || numar == nullptr) return api::kParametriGresiti;
    *guiduri = nullptr;
    *numar = 0;
    const std::optional<Proprietar> al = ProprietarulDin(addon);
    if (!al || !proiect.Deschis()) return api::kRefuzat;
    // Gathered first because the block's size must be known before it is allocated.
    std::vector<API_Guid> ale_lui;
    for (const ObiectAddOn& obiect : proiect.Modelul().obiecte_addon)
        if (al->Are(obiect)) ale_lui.push_back(obiect.guid);
    // Having no objects is a success with a null handle and a count of 0, so there is no block to
    // give back.
    if (ale_lui.empty()) return NoError;
    try {
        *guiduri = blocuri.Aloca(ale_lui.size() * sizeof(API_Guid));
    } catch (const std::bad_alloc&) {
        return api::kFaraMemorie;
    }
    auto* tinta = reinterpret_cast<API_Guid*>(**guiduri);
    // The block is raw memory, so each guid is constructed in place; three objects fill 3 *
    // sizeof(API_Guid) bytes.
    for (std::size_t i = 0; i < ale_lui.size(); ++i) new (&tinta[i]) API_Guid(ale_lui[i]);
    *numar = static_cast<std::int32_t>(ale_lui.size());
    return NoError;
}

}  // namespace simulata
