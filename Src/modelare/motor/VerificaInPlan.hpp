#pragma once
// A batch checked against the approved plan, with the plan's stories found where they stand now. Main thread.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/PlanAprobat.hpp"

namespace modelare {

// The indices at which the plan's stories stand now, each found by its id and name: one deleted since, or whose id
// now names another story, has none.
std::set<short> IndiciiEtajelorAprobate(const std::vector<EtajAprobat>& etaje);

// True when the whole batch (one type and one story, by its index now, per operation) lies inside the active plan
// named `id`; otherwise false with `motiv` saying why. A plan whose named stories are all gone allows no story. An
// expired plan ends here.
bool VerificaInPlan(const std::string& id, const std::vector<std::string>& tipuri, const std::vector<short>& etaje,
                    std::string& motiv);

// The story's number, and its name quoted as a dialog shows a project's name when it has one: "2 („Etaj 2”)". The
// form without a name reads it from the host.
std::string NumesteEtajulCuNume(short numar, std::string_view nume);
std::string NumesteEtajulCuNume(short numar);

}  // namespace modelare
