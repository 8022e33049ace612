#pragma once
// The story command's changes of the model, as the host makes them. An element keeps its story and every
// height relative to it, so it moves with its story:
// - a height change moves every story above by the difference (the story's own level stays);
// - a level change moves the story and every story above by the difference, so their heights stay and only
//   the story below gets another height;
// - an insertion leaves story 0 where it is, with its index: a story inserted on the side above story 0 takes
//   the index after the gap and pushes the stories above it one index and its height up; one inserted below
//   story 0 takes the index before the gap and pushes the stories below it one index and its height down.
//   The elements' stories, the story views and the current story follow their stories' new indices.
// - a deletion takes the story's elements (and what belongs to them: the openings in its walls, objects placed on
//   them, wherever they stand; an opening elsewhere forgets a deleted zone beside it) and its story views; the
//   stories on its far side from story 0 close the gap, by index and by its height, as an insertion had opened
//   it (story 0 deleted, story 1 becomes story 0 at its level). A top linked to the deleted story is unlinked
//   and keeps its height. The current story, when it was the deleted one, goes to the one below, or to the
//   new lowest.
// A top link (walls, columns) keeps the story it reaches and its height reaches that story's new level.
// The callers check the arguments (OperatiiEtaje.cpp): the story exists, a height is above 0, a level keeps
// the stories in order.
#include "Simulata/Model.hpp"

namespace simulata {

// The top story's height when the project gives none: the host's default story height.
inline constexpr double kInaltimeaEtajuluiImplicita = 3.0;

// The height of the story at position `pozitie` of model.etaje: the next level's distance, or the top story's
// own height.
double InaltimeaEtajului(const Model& model, std::size_t pozitie);

void SchimbaInaltimeaEtajului(Model& model, std::size_t pozitie, double inaltime);
void SchimbaCotaEtajului(Model& model, std::size_t pozitie, double cota);
// A new story above (or `dedesubt`, below) the story at `pozitie`, with the id `id`, or (0) the next after the
// highest. False, with the model unchanged, when the indices would leave the host's range.
bool InsereazaEtajul(Model& model, std::size_t pozitie, bool dedesubt, double inaltime, const GS::UniString& nume,
                     short id = 0);
// The highest id of the model's stories.
short UltimulIdDeEtaj(const Model& model);
// Gives every story without an id (0), or with one an earlier story has, an id of its own: the next after the
// highest. The host gives a new story an id no other story of the project has.
void DaIdEtajelor(Model& model);
// Deletes the story at `pozitie`; the caller checks it is not the only one.
void StergeEtajul(Model& model, std::size_t pozitie);
// The index a story of index `index` (not the deleted one) has after story `sters` was deleted.
short IndexDupaStergere(short sters, short index);

}  // namespace simulata
