#pragma once
// The dialog library's alert: a small modal window with a title, a large and a small text and up to
// three buttons. Returns the number of the button pressed (1 to 3), 0 when the host refused.
#include "Api/GS/UniString.hpp"

namespace DG {

// The alert's kind, which gives its icon.
inline constexpr short kAlertaAvertizare = -2;
inline constexpr short kAlertaInformare = -3;

short Alerta(short tip, const GS::UniString& titlu, const GS::UniString& mare, const GS::UniString& mic,
             const GS::UniString& buton1, const GS::UniString& buton2 = {}, const GS::UniString& buton3 = {});

}  // namespace DG
