/*
 * Reads and writes an item's text directly in the host and keeps no copy, so a read gives the
 * host's current text.
 */
#include "Api/DG/Item.hpp"

#include "Api/ApelDialoguri.hpp"
#include "Api/DG/ModalDialog.hpp"

namespace DG {

GS::UniString Item::GetText() const {
    GS::UniString text;
    if (dialog_.GetId() == 0 || api::DGCitesteTextul(dialog_.GetId(), element_, &text) != NoError) return {};
    return text;
}

void Item::SetText(const GS::UniString& text) {
    if (dialog_.GetId() != 0) api::DGSeteazaTextul(dialog_.GetId(), element_, &text);
}

}  // namespace DG
