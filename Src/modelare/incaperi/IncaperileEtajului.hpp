#pragma once
// The rooms (zones) of one story as the room operations see them: read from the model, found by name or number,
// made anew at a point as automatic zones, rebuilt around the walls as they are now; and the point-in-outline
// test that the room, slab-opening and terrain operations share. Nothing is cached: each call reads the model
// anew. Lengths in metres, areas in m². Main thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Api/Element.hpp"
#include "modelare/incaperi/DateleIncaperii.hpp"

namespace modelare {

// One zone as read from the model.
struct IncapereCitita {
    API_Guid guid;
    std::string nume;   // UTF-8
    std::string numar;  // UTF-8, may be empty
    // The first (outer) contour without its closing vertex; holes are not read. Empty when the polygon cannot
    // be read.
    std::vector<API_Coord> contur;
    bool manuala = false;  // drawn by hand; false: automatic, found from its reference point
    API_Coord punct;       // an automatic zone's reference point, a hand-drawn zone's position
    std::int32_t categorie = 0;
    double arie = 0.0;  // of `contur`
    short etaj = 0;
    // The whole record as read: what a room made in its place starts from (its height, layer and every other
    // setting the user gave it).
    API_Element element;
};

// Even-odd rule, no tolerance: a point exactly on an edge gets what the arithmetic gives; an empty outline holds
// nothing. The outline is closed implicitly (its first point is not repeated).
bool EstePunctulInContur(const API_Coord& punct, const std::vector<API_Coord>& contur);
bool EstePunctulInContur(const API_Coord& punct, const IncapereCitita& incapere);

// The loose key of a name: Romanian diacritics folded to their ASCII letters, A to Z lower-cased, spaces at the
// ends dropped and runs of them made one.
std::string ScoateDiacriticele(std::string_view text);

// The outer contour of the zone's polygon without its closing vertex; empty when it cannot be read.
std::vector<API_Coord> ConturulIncaperii(const API_Guid& guid);

// Every zone of the story, in the host's order; empty when there is none.
std::vector<IncapereCitita> ListeazaIncaperileEtajului(short etaj);

// The one zone of the story whose name or number is `text` (folded): "" and the zone, else the Romanian message
// (none, or several) with `incapere` untouched.
std::string GasesteIncaperea(short etaj, std::string_view text, IncapereCitita& incapere);

// A room made in place of `veche`, which is deleted already: it starts from the old room's record, so it keeps
// every setting the user gave it, and takes its classification items and property values (`date`, read before
// the deletion); the host gives it a new GUID. 0 and that GUID in `guid`, else the host's code. What of `date` the
// host refuses is said in `nepuse` (PuneDateleIncaperii).
//
// An automatic room found by the host from the walls around `punct`, with this name and number; kPoligonGresit
// when the host said no walls close around the point.
GSErrCode CreeazaIncapereLaPunct(const IncapereCitita& veche, const DateleIncaperii& date, const API_Coord& punct,
                                 std::string_view nume, std::string_view numar, API_Guid& guid, std::string& nepuse);

// The old room again, drawn by hand with its old outline, name and number and placed at the mean of its corners:
// what stands in for a room that cannot be found again at its point.
GSErrCode CreeazaIncapereDinContur(const IncapereCitita& veche, const DateleIncaperii& date, API_Guid& guid,
                                   std::string& nepuse);

// Deletes and makes again the automatic zones of the story (only those in `filtru`, when it is not empty), so
// that the host finds them around the walls as they are now; a hand-drawn zone is never rebuilt. `raport`
// collects the zones whose area, as the host measures it (holes taken out), changed by more than 0.05 m²; `noi`
// receives the new zones' GUIDs. "" when every zone was made again with all it had, else the text for the caller's
// warning. Each zone made again keeps what the old one had (CreeazaIncapereLaPunct), and the warning names what
// of it the host refused; one that cannot be found again at its point is made by hand from its old outline, and
// the warning says so.
std::string RefaIncaperileEtajului(short etaj, const std::vector<API_Guid>& filtru, std::string* raport = nullptr,
                                   std::vector<API_Guid>* noi = nullptr);

}  // namespace modelare
