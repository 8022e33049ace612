#pragma once
// The names of the commands the add-on answers for the service, read from the add-on's own table when the
// build is configured, for the hint given when a typed name is none of them.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace serviciu_fals {

std::span<const std::string_view> ComenzileAddOnului();
bool EsteComandaAddOnului(std::string_view nume);

// Up to three names of the add-on's commands nearest to `nume` (fewest letters to change, then in the table's
// order), none farther than a third of the longer name; empty when `nume` is one of them.
std::vector<std::string> ComenzileApropiate(std::string_view nume);

// The line shown when a name that is no command of the add-on is sent: the nearest names, or where the list is.
std::string IndiciuPentru(std::string_view nume);

}  // namespace serviciu_fals
