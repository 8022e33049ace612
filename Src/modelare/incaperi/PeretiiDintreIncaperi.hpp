#pragma once
// The straight walls of a story and how they stand between its rooms: on which side of a wall a room lies, the
// walls that separate two rooms, the rooms along some walls, and the two rooms an operation names. Plan
// coordinates in metres; the model is read anew on every call. Main thread.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"
#include "modelare/incaperi/IncaperileEtajului.hpp"

namespace modelare {

// One straight wall with its reference line's geometry.
struct PereteDrept {
    API_Element element;  // the whole wall as read, to be changed and written back
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;  // begin and end of the reference line
    double lungime = 0.0;
    double grosime = 0.0;
    double ux = 0.0, uy = 0.0;  // unit direction, begin to end
    double nx = 0.0, ny = 0.0;  // unit normal to its left
};

// The story's straight walls (not polygonal, not curved, longer than 1e-6 m), in the host's order.
std::vector<PereteDrept> PeretiiDreptiAiEtajului(short etaj);

// +1 when the room lies to the wall's left, -1 to its right, 0 undecided: probes at a quarter, half and three
// quarters of its length, its thickness + 0.2 m off the line on either side.
int ParteaIncaperii(const PereteDrept& perete, const IncapereCitita& incapere);

// The straight walls with A on one side and B on the other.
std::vector<PereteDrept> PeretiiDintreIncaperi(short etaj, const IncapereCitita& a, const IncapereCitita& b);

// The rooms of the story that lie along at least one of the walls, probed `distanta` m off each side.
std::vector<API_Guid> IncaperileDeLangaPereti(short etaj, const std::vector<PereteDrept>& pereti, double distanta);

// `incaperi` (two names or numbers) and `etaj`: "" and both rooms, else the message.
std::string CitestePerecheaDeIncaperi(const rapidjson::Value& operatie, short& etaj, IncapereCitita& a,
                                      IncapereCitita& b);
// The same in two steps: the names read, then, once every other member is read (the story, as given, among them),
// the story and the rooms looked up.
std::string CitesteNumeleIncaperilor(const rapidjson::Value& operatie, std::vector<std::string>& nume);
std::string GasestePerecheaDeIncaperi(const citire::NumarDeEtaj& etaj_cerut, const std::vector<std::string>& nume,
                                      short& etaj, IncapereCitita& a, IncapereCitita& b);

}  // namespace modelare
