#pragma once
// The View Map's walk: every saved view and every folder with its folder path, the names of the folders from
// the start of the walk down.
#include <string>
#include <vector>

#include "Api/Navigator.hpp"

namespace setari {

// One view of the walk: the host's item (map number 2) and the folders above it.
struct VedereDinViewMap {
    API_NavigatorItem item;
    std::vector<std::string> dosar;
};

// One folder of the walk: its path, its own name last, and its GUID.
struct DosarDinViewMap {
    std::vector<std::string> cale;
    API_Guid guid;
};

// Walks the View Map depth first in the navigator's order, at most 8 levels of folders deep and while at most
// 500 views were gathered. A root that holds exactly one folder starts the walk in that folder, whose name is in
// no path; the start's GUID goes to `start` when given, which keeps its value when the map cannot be read.
// Never fails: what the host does not give is missing.
std::vector<VedereDinViewMap> ParcurgeViewMap(std::vector<DosarDinViewMap>* dosare = nullptr,
                                              API_Guid* start = nullptr);

// The walk's step under one item.
void ParcurgeDosarulViewMap(const API_NavigatorItem& item, std::vector<std::string>& cale, int adancime,
                            std::vector<VedereDinViewMap>& vederi, std::vector<DosarDinViewMap>* dosare);

}  // namespace setari
