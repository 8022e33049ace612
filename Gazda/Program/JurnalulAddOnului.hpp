#pragma once
// Where the add-on writes its log, found the way the system names the user's local application data: the
// program follows that file while the host runs.
#include <filesystem>

namespace program {

// KERVO/kervo-addon.log under the local application data (Windows: the known folder LocalAppData; elsewhere
// $XDG_DATA_HOME, else ~/.local/share); empty when the system gives no such folder.
std::filesystem::path CaleaJurnaluluiAddOnului();

}  // namespace program
