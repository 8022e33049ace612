/*
 * Replaces the maps on a layer by one new picture and settles its place in the drawing order.
 * PuneHartaSub takes its request from a HartaDePus and writes the new GUID or a refusal back into
 * it. Once the picture exists it calls OrdoneazaHarta, which rereads the index after each move; a
 * move that fails only stops the raising and does not fail the step.
 */
#include "surse/harta/PuneHarta.hpp"

#include <algorithm>

#include "Api/ApelElemente.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "model/ListeazaElementele.hpp"
#include "json/Eroare.hpp"
#include "json/Utf8DinUniString.hpp"
#include "jurnal/Jurnal.hpp"
#include "model/BlocuriGazdei.hpp"
#include "surse/harta/StratulHartii.hpp"
#include "text/Text.hpp"

namespace surse {

namespace {

// The array reference admits only four-character codes with their terminator; any other literal
// length does not compile.
GSErrCode ComandaPeHarta(const API_Guid& guid, const char (&cod)[5]) {
    return api::ComandaPeElemente(&guid, 1, CodSelector(cod));
}

}  // namespace

std::int32_t IndexulDeDesenare(const API_Guid& guid) {
    API_Elem_Head antet;
    antet.guid = guid;
    return api::AntetElement(&antet) == NoError ? antet.drawIndex : kFaraIndex;
}

void OrdoneazaHarta(const API_Guid& guid, short etaj, const std::string& strat) {
    static_cast<void>(ComandaPeHarta(guid, "OBA0"));
    std::int32_t strat_hartii = kFaraIndex;
    // The layer is only looked up here, never made. Without it the sentinel stays, and no layer is
    // left out of the scan.
    if (!GasesteSauFaceStratul(strat, false, strat_hartii)) strat_hartii = kFaraIndex;
    std::int32_t numarate = 0, cel_mai_sus = kFaraIndex;
    for (const API_ElemTypeID tip : {API_PictureID, API_DrawingID})
        citire::PentruFiecareAntetDeTip(tip, [&](const API_Elem_Head& antet) {
            // The map's own layer is skipped, or the new picture would count towards the height it
            // has to pass.
            if (antet.floorInd != etaj || antet.layer == strat_hartii) return;
            ++numarate;
            cel_mai_sus = std::max<std::int32_t>(cel_mai_sus, antet.drawIndex);
        });
    const std::int32_t inainte = IndexulDeDesenare(guid);
    std::int32_t acum = inainte;
    if (numarate > 0) {
        // With the other pictures at 3 and 5 the target is 5, so a map at 1 is moved forward until
        // its index reads 6 or more. A refused move, or one that does not raise the index, ends
        // the loop, since repeating it could go on without progress.
        for (int pasi = 0; pasi < 64;) {
            if (acum == kFaraIndex || acum > cel_mai_sus) break;
            if (ComandaPeHarta(guid, "OFR1") != NoError) break;
            const std::int32_t nou = IndexulDeDesenare(guid);
            if (nou == kFaraIndex || nou <= acum) break;
            acum = nou;
            ++pasi;
        }
    }
    legatura::ScrieInJurnal("harta_sub: ordinea " + std::to_string(inainte) + " -> " + std::to_string(acum) +
                            ", scanari " + std::to_string(numarate) +
                            (numarate > 0 ? " pina la " + std::to_string(cel_mai_sus) : ""));
}

GSErrCode PuneHartaSub(void* date) {
    HartaDePus& h = *static_cast<HartaDePus*>(date);
    try {
        // The layer is shown and unlocked before the old pictures go: the host deletes nothing on a locked layer.
        std::int32_t strat = 0;
        GasesteSauFaceStratul(h.strat, true, strat);
        if (!h.vechi.empty())
            if (const GSErrCode cod = api::StergeElementele(h.vechi.data(), static_cast<std::int32_t>(h.vechi.size())))
                return cod;
        API_Element imagine;
        imagine.header.typeID = API_PictureID;
        if (const GSErrCode cod = api::ElementImplicit(&imagine, nullptr)) return cod;
        // Story and layer are set after the defaults are fetched, because that call fills the
        // header.
        imagine.header.floorInd = h.etaj;
        imagine.header.layer = strat;
        API_PictureType& p = imagine.picture;
        p.rotAngle = h.rotatie;
        // Corners, not sizes: x 10, y 20, width 30 and height 40 give the box 10, 20, 40, 60.
        p.destBox = {h.x, h.y, h.x + h.latime, h.y + h.inaltime};
        // The JPEG's bytes, stretched over the box, turned about its first corner, not mirrored.
        p.storageFormat = APIPictForm_JPEG;
        p.sizeMode = APIPictSize_Box;
        p.anchorPoint = 0;
        p.mirrored = false;
        // The cut counts UTF-16 units, and the zeros filled in first end a name shorter than the
        // field.
        const std::u16string nume = platforma::TaieUtf16(comenzi::UniStringDinUtf8(h.nume).Unitati(), 255);
        std::fill(std::begin(p.pictName), std::end(p.pictName), u'\0');
        std::copy(nume.begin(), nume.end(), p.pictName);
        modelare::MemoPropriu memo;
        memo.memo.pictHdl = modelare::AlocaBlocul<char>(h.jpeg.size());
        // The old maps are already deleted by now, so every failure from here on must return a
        // non-zero code.
        if (memo.memo.pictHdl == nullptr) return api::kFaraMemorie;
        std::copy(h.jpeg.begin(), h.jpeg.end(), *memo.memo.pictHdl);
        const GSErrCode cod = api::CreeazaElementul(&imagine, &memo.memo);
        if (cod != NoError) return cod;
        h.noua = imagine.header.guid;
        OrdoneazaHarta(h.noua, h.etaj, h.strat);
        return NoError;
    } catch (const comenzi::Eroare& e) {
        // The refusal is turned into data and a code, so the exception does not cross the undo
        // step's caller; ComandaHartaSub throws it again from `eroare`.
        h.eroare = e.Mesaj();
        return api::kEroareGenerala;
    }
}

}  // namespace surse
