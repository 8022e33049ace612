#pragma once
// The host's save of the open project into another file ('SAVE'): as a template or a copy for an older host, or
// as IFC with one of the project's translators (the whole model). Main thread; the host refuses a save inside an
// undo step, so callers run after it. The host's code is given back: 0 when it says it saved.
#include <cstdint>

#include "Api/Export.hpp"
#include "Api/Tipuri.hpp"
#include "text/Text.hpp"

namespace fisiere {

GSErrCode SalveazaProiectulCa(const platforma::TextLat& cale, std::int32_t tip);

// `traducator` is a copy of a listed identifier; its handle stays the caller's to release.
GSErrCode SalveazaCaIfc(const platforma::TextLat& cale, const API_IFCTranslatorIdentifier& traducator, bool comprimat);

}  // namespace fisiere
