#pragma once
// What the host works out once for the element reads and keeps: the index of each loaded library part by its
// name (the element names the part it shows; the first part of that name in the host's order), the
// GUIDs of classification systems, classification items and property definitions (made from their texts, so
// the same text always has the same GUID), the zones of each story for finding the zones beside a door
// or a window, the elements of each type in each database, and the doors and windows of each wall and zone for
// the quantities, kept until the model changes.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Api/GS/Guid.hpp"
#include "Api/GS/UniString.hpp"
#include "Simulata/Elemente/GoluriInPereti.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

class RegistreElemente {
public:
    // The library index of the part of this name, worked out again when the model changed; 0 for none.
    std::int32_t IndexulPartii(const Model& model, std::uint64_t revizie, const GS::UniString& nume);

    // What a GUID of the registry stands for: up to two texts (an item's code and name; a system's or a
    // definition's name).
    struct Texte {
        std::string fel;  // "sistem", "element" or "proprietate"
        std::string unu, doi;
    };
    // The GUID of what `texte` name (`cheie` tells apart equal texts of different owners, e.g. the system of
    // an item), remembered.
    GS::Guid Inregistreaza(const std::string& cheie, const Texte& texte);
    const Texte* Gaseste(const GS::Guid& guid) const;

    // The GUIDs of a classification system and of an item in it, the same as those of the items elements are
    // classified with (registered as above).
    GS::Guid GuidulSistemului(const GS::UniString& sistem);
    GS::Guid GuidulClasei(const GS::UniString& sistem, const ClasaClasificare& clasa);
    // The item an element's classification row names.
    GS::Guid GuidulClasei(const Clasificare& rand);
    // The item of the model's classification trees with that GUID, and its system's name, worked out again
    // when the model changed; nulls for none.
    struct ClasaGasita {
        const GS::UniString* sistem = nullptr;
        const ClasaClasificare* clasa = nullptr;
    };
    ClasaGasita Clasa(const Model& model, std::uint64_t revizie, const GS::Guid& guid);

    // The zones of one story of the model, worked out again when the model changed.
    const std::vector<const Element*>& ZonelePeEtaj(const Model& model, std::uint64_t revizie, short etaj);

    // The elements of one type in one database, in the order they were made, worked out again (all types in one
    // pass) when the model changed: a list asked for type after type costs one walk of the model, not one each.
    const std::vector<GS::Guid>& ElementeleDeTip(const Model& model, std::uint64_t revizie, TipElement tip,
                                                 IdBaza baza);

    // The doors and windows of the walls and zones, worked out again when the model changed.
    const GoluriInPereti& Goluri(const Model& model, std::uint64_t revizie);

private:
    std::unordered_map<std::u16string, std::int32_t> indici_;
    std::uint64_t revizie_parti_ = 0;
    bool parti_gata_ = false;
    std::unordered_map<GS::Guid, Texte, GS::GuidHash> texte_;
    std::uint64_t revizie_zone_ = 0;
    bool zone_gata_ = false;
    std::unordered_map<short, std::vector<const Element*>> zone_;
    std::uint64_t revizie_clase_ = 0;
    bool clase_gata_ = false;
    std::unordered_map<GS::Guid, ClasaGasita, GS::GuidHash> clase_;
    std::uint64_t revizie_tipuri_ = 0;
    bool tipuri_gata_ = false;
    std::unordered_map<std::uint64_t, std::vector<GS::Guid>> de_tip_;  // by type and database
    std::uint64_t revizie_goluri_ = 0;
    std::optional<GoluriInPereti> goluri_;
};

}  // namespace simulata
