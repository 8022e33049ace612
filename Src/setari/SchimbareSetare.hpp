#pragma once
// The change record of one settings operation ("setare") of the change command: what its section's propose
// step decided and its apply step warned of. Lives as long as the operation.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "Api/Atribute.hpp"
#include "Api/GS/UniString.hpp"
#include "model/Anulare.hpp"

namespace setari {

struct FisierDeTransfer;
struct PlanImportAtribute;

// A story the propose step resolved from a number of the operation, kept so that the apply step acts only on
// that very story: an earlier operation of the same request may have moved another one to its index. The story
// is known by the host's id, so that an earlier change of its name or level leaves it the same story.
struct EtajAles {
    bool ales = false;
    short index = 0;
    short id = 0;
};

// An attribute the propose step resolved from a name of the operation, kept so that the apply step acts on that
// very attribute, under the name the dialog showed: an earlier operation of the same request may have deleted or
// renamed it, or made another answer to that name. Index 0: one an earlier operation of the request makes, found at
// apply by the exact name that operation gives it.
struct AtributAles {
    API_AttrTypeID tip = API_ZombieAttrID;
    std::int32_t index = 0;
    GS::UniString nume;  // as listed: the host's own layer under "ARCHICAD Layer"
};

struct SchimbareSetare {
    std::string sectiune;   // the operation's `sectiune`
    std::string actiune;    // its `actiune`; "" when absent or not a text
    std::string descriere;  // one sentence of what the change will do, by the propose step
    std::string atentie;    // a warning for the user, by either step; "" when none
    bool sterge = false;    // the change deletes something: an approved plan never covers it
    short etaj = 0;         // the story it belongs to: the current one, unless the section chose another
    bool neschimbat = false;    // the apply succeeded with nothing to change (all there already)
    modelare::Anulare anulare;  // how Undo takes it back; separate ones run after the batch's undo step
    EtajAles etaj_index;    // the stories section: the story of `index`, and the one of `fata_de`
    EtajAles etaj_fata_de;
    std::vector<AtributAles> atribute;  // the attributes the propose step resolved by name, in its order
    // The attribute import as its propose step planned it (what is made, what replaced, each replacement's target),
    // without the source's definition data: the apply brings that, from the same source.
    std::shared_ptr<const PlanImportAtribute> import_planificat;
    std::string amprenta;   // a file the propose step read: its SHA-256, so that the apply step builds that very file
    // That file as the propose step of this request parsed it, and the SHA-256 of the bytes it was parsed from: the
    // apply step builds it rather than reading and parsing the file again (an approval in the chat prepares
    // afresh, and its digest is then the one the proposal kept).
    std::shared_ptr<const FisierDeTransfer> fisier_citit;
    std::string amprenta_citita;
};

}  // namespace setari
