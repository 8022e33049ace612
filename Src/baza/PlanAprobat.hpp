#pragma once
// The plan the user approved in advance, within whose limits the assistant may change the model. Main thread.
// The change engine's own state, kept here below the subsystems because the menu, the project events and the
// commands that open another project stop it too, and the engine itself uses those subsystems.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

namespace modelare {

// The 61 change types the change command knows besides "sterge", in their fixed order.
extern const std::array<std::string_view, 61> TipuriOperatii;

// True for "sterge" and each of TipuriOperatii, compared byte for byte.
bool EsteTipCunoscut(std::string_view tip);

// True when the whole batch (one type and one story per operation) lies inside the active plan named `id`;
// otherwise false with `motiv` saying why. An expired plan ends here.
bool VerificaInPlan(const std::string& id, const std::vector<std::string>& tipuri, const std::vector<short>& etaje,
                    std::string& motiv);

// Charges a batch that ran under the plan `id`: `facute` operations and one step. Nothing for another id.
void NumaraPasulInPlan(const std::string& id, std::int32_t facute);

// The active plan's one-line status, "" when no plan is active.
std::string RezumaPlanulActiv();

// Stops the active plan; true when one was active.
bool OprestePlanul();

// A string member cut to its first `maxim` bytes followed by "…" when longer; "" when absent or not a string.
std::string TaieTextul(const rapidjson::Value& obiect, std::string_view cheie, std::size_t maxim);

}  // namespace modelare
