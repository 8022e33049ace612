#pragma once
// One entry of a change request as the engine keeps it from preparation to the reply. One record serves every
// operation type: each type uses the fields it needs and leaves the others at their defaults. Texts are UTF-8;
// lengths in metres, angles in degrees. A plain value: copies are deep, moves move the texts and lists.
#include <cstdint>
#include <string>
#include <vector>

#include "Api/Clasificari.hpp"
#include "Api/Element.hpp"
#include "Api/Ferestre.hpp"
#include "Api/GS/UniString.hpp"
#include "model/Anulare.hpp"
#include "setari/SchimbareSetare.hpp"

namespace modelare {

struct TipOperatie;

// What the describe and run functions of an operation of the operation table fill.
struct Schimbare {
    std::string tip;          // the operation's `tip`, set before its describe function runs
    std::string descriere;    // the describe function's sentence
    std::string atentie;      // the run function's warnings
    short etaj = 0;           // the story the operation works on
    std::vector<API_Guid> noi;  // the elements it made, in the order it made them
    // Elements it drew that take its layer and status but are not its new elements in the reply (a title block's
    // lines and texts on its master).
    std::vector<API_Guid> desenate;
    bool neschimbat = false;    // the run succeeded with nothing to change (all there already)
    Anulare anulare;          // how Undo takes it back; separate ones run after the batch's undo step
    // The database `noi` lie in when it is not the one current after the run (a worksheet, a layout): the
    // layer and the status are given to them there. APIWind_None: the current one.
    API_DatabaseInfo baza_noi;
};

struct Operatie {
    std::string tip;
    const TipOperatie* rand = nullptr;  // its row of the list of change types, found once, at preparation
    API_Guid guid;  // the element acted on; after a creation, the new element; after a table operation, noi[0]
    short etaj = 0;
    bool are_nume = false;
    bool are_numar = false;
    GS::UniString nume;   // a zone's or room's name, a story's
    GS::UniString numar;  // a zone's or room's number
    API_Property proprietate;  // the property to write, with its definition and the new value
    API_Elem_Head antet_element;  // the target's header as the host gave it
    double dx = 0.0, dy = 0.0, dz = 0.0;
    double rotire = 0.0;  // a rotation, a slope, the rotation of the x axis
    double centru_x = 0.0, centru_y = 0.0;
    double x1 = 0.0, y1 = 0.0;  // the first point of a line, or the single point
    double x2 = 0.0, y2 = 0.0;  // the second point
    std::vector<API_Coord> puncte;  // a contour
    double grosime = 0.0;
    double inaltime = 0.0;
    bool are_nivel = false;
    double nivel = 0.0;
    bool tine_norul = false;
    API_Guid perete_gazda;  // the wall that receives a door or a window
    double pozitie = 0.0;
    double latime = 0.0;
    double parapet = 0.0;
    bool are_parapet = false;
    std::uint32_t fel_element = 0;  // the host type of the target element, or of the library element to place
    std::string descriere;
    std::string atentie;
    GS::UniString nume_atribut;       // the attribute, library part or story name the operation uses
    std::uint32_t index_atribut = 0;  // the attribute index found for it
    bool are_ascuns = false, ascuns = false;
    bool are_blocat = false, blocat = false;
    bool creeaza = false;
    bool sub = false;
    API_Guid clasa;
    std::int32_t unitate_lungime = 0;
    bool are_lungime = false;
    short zecimale = -1;
    std::int32_t index_piesa = 0;
    std::string id_piesa;  // the part's own unique id, as the host gave it
    double adancime = 0.0;
    std::string ancora;
    bool clic = false;
    bool dupa_punct = false;
    std::string eroare_clic;
    std::string json_setare;  // a settings operation's own JSON, parsed again when it runs
    setari::SchimbareSetare setare;
    std::string json_operatie;  // a table operation's own JSON, parsed again when it runs
    Schimbare schimbare;
    // How Undo takes the operation back, as its preparation set it: a settings section's when it said anything but
    // the request's own step, else a table operation's.
    const Anulare& CumSeAnuleaza() const { return AlSetarii() ? setare.anulare : schimbare.anulare; }
    Anulare& CumSeAnuleaza() { return AlSetarii() ? setare.anulare : schimbare.anulare; }
    bool AlSetarii() const { return setare.anulare.fel != Anulare::Fel::InPasulCererii; }
    std::string strat;  // the layer of the new elements as the entry names it; "" for the tool's
    // The layer the preparation resolved that name to: the project's (its index and name as listed), or, index 0,
    // one the request makes under `strat_ales.nume`, made by the first operation that needs it.
    setari::AtributAles strat_ales;
    bool are_renovare = false;
    std::int32_t renovare = -1;  // 1 existent, 2 nou, 3 demolat
};

}  // namespace modelare
