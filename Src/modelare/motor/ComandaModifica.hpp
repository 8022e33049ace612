#pragma once
// "modifica": the one road by which the assistant changes the open model. Every operation is prepared and
// described before anything changes; the user consents (a proposal approved in the chat, an approved plan, or
// a dialog); the batch runs as one undo step, the operations that open undo steps of their own after it; what
// changed is marked in green. Main thread; throws comenzi::Eroare only before anything changed.
#include <cstdint>
#include <string>
#include <vector>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

inline constexpr std::size_t kMaximOperatii = 200;
// The bytes of the assistant's reason the consent dialog quotes.
inline constexpr std::size_t kMaximMotiv = 200;

std::string ComandaModifica(const std::string& parametri);

// The line announced to the user after an approved proposal ran.
std::string RezumaModificarea(const std::vector<Operatie>& operatii, std::int32_t facute);

}  // namespace modelare
