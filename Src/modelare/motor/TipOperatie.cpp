#include "modelare/motor/TipOperatie.hpp"

#include "modelare/motor/TabelOperatii.hpp"

namespace modelare {

#define KERVO_FUNCTII_Propriu(S) &Pregateste##S, &Executa##S
#define KERVO_FUNCTII_Setare(S) &Pregateste##S, &Executa##S
#define KERVO_FUNCTII_Tabel(S) &PregatesteDinTabel, &ExecutaDinTabel
#define KERVO_RANDUL_TIPULUI(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) \
    TipOperatie{nume, FelTip::fel, KERVO_FUNCTII_##fel(S), CautaFelOperatie(nume)},
// A table operation's row of the operation table is found here, once, so that nothing looks it up by name later.
const std::array<TipOperatie, kNumarTipuri> TipuriDeOperatii = {{KERVO_TIPURI_OPERATII(KERVO_RANDUL_TIPULUI)}};
#undef KERVO_RANDUL_TIPULUI
#undef KERVO_FUNCTII_Tabel
#undef KERVO_FUNCTII_Setare
#undef KERVO_FUNCTII_Propriu

const TipOperatie* CautaTipul(std::string_view nume) {
    for (const TipOperatie& tip : TipuriDeOperatii)
        if (tip.nume == nume) return &tip;
    return nullptr;
}

}  // namespace modelare
