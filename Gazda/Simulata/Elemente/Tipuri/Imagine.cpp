// Pictures, which the Picture tool makes: their settings in their part of the record, their bytes in the memo. The
// host reads only JPEG bytes, and stores a picture only when they read as one; the file keeps them in Base64.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "Simulata/Base64.hpp"
#include "Simulata/Elemente/Jpeg.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace tipuri {
namespace {

// No box: the record of a picture that fills none.
bool FaraCutie(const API_Box& c) { return c.xMin == 0.0 && c.yMin == 0.0 && c.xMax == 0.0 && c.yMax == 0.0; }

bool CutieBuna(const API_Box& c) {
    if (FaraCutie(c)) return true;
    return Finit({c.xMin, c.yMin, c.xMax, c.yMax}) && InPlan(c.xMin) && InPlan(c.yMin) && InPlan(c.xMax) &&
           InPlan(c.yMax) && c.xMax > c.xMin && c.yMax > c.yMin;
}

struct Imagine : Nemapat, CuCampuri<CampuriImagine> {
    using CuCampuri<CampuriImagine>::CitesteCamp;
    using CuCampuri<CampuriImagine>::AreCampuri;
    using CuCampuri<CampuriImagine>::ScrieCampuri;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const CampuriImagine& c = element.tipizate.Ale<CampuriImagine>();
        API_PictureType& p = e.picture;
        p.storageFormat = static_cast<API_PictureFormat>(c.format_citit());
        p.sizeMode = static_cast<API_PictureSizeMode>(c.mod_citit());
        p.anchorPoint = static_cast<short>(c.ancora_citit());
        p.mirrored = c.oglindita_citit();
        p.rotAngle = element.rotire;
        const Numere loc = c.loc_citit();
        if (loc.size() == 4) p.destBox = {loc[0], loc[1], loc[2], loc[3]};
        CopiazaText(p.pictName, element.nume.Unitati());
    }

    // The format is one the host knows and its size mode one of its two; the anchor one of the box's nine points;
    // the rotation finite; the box a box of the plan. New bytes must read as the format says, which here is JPEG.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_PictureType& p = a.e.picture;
        CampuriImagine& c = tinta.tipizate.Ale<CampuriImagine>();
        const auto gresit = [&](const auto& camp, bool bun) { return a.marcat(camp) && !bun; };
        if (gresit(p.storageFormat, p.storageFormat == APIPictForm_Default || p.storageFormat == APIPictForm_Bitmap ||
                                        p.storageFormat == APIPictForm_PNG || p.storageFormat == APIPictForm_JPEG) ||
            gresit(p.sizeMode, p.sizeMode == APIPictSize_Pixels || p.sizeMode == APIPictSize_Box) ||
            gresit(p.anchorPoint, p.anchorPoint >= 0 && p.anchorPoint <= 8) || gresit(p.rotAngle, std::isfinite(p.rotAngle)) ||
            gresit(p.destBox, CutieBuna(p.destBox)))
            return api::kParametriGresiti;
        if (a.marcat(p.storageFormat)) c.format_pune(p.storageFormat);
        if (a.marcat(p.sizeMode)) c.mod_pune(p.sizeMode);
        if (a.marcat(p.anchorPoint)) c.ancora_pune(p.anchorPoint);
        if (a.marcat(p.mirrored)) c.oglindita_pune(p.mirrored);
        if (a.marcat(p.rotAngle)) tinta.rotire = p.rotAngle;
        if (a.marcat(p.destBox))
            c.loc_pune(FaraCutie(p.destBox) ? Numere{}
                                            : Numere{p.destBox.xMin, p.destBox.yMin, p.destBox.xMax, p.destBox.yMax});
        if (a.marcat(p.pictName)) {
            const char16_t* capat = std::find(std::begin(p.pictName), std::end(p.pictName), u'\0');
            if (capat == std::end(p.pictName)) return api::kParametriGresiti;  // no terminator in the field
            tinta.nume = GS::UniString(std::u16string(std::begin(p.pictName), capat));
        }
        const bool din_memo = a.memo != nullptr && (a.nou || (a.masca_memo & api::kMemoImagine) != 0) &&
                              a.memo->pictHdl != nullptr;
        if (din_memo) {
            const std::span<const unsigned char> octeti(reinterpret_cast<const unsigned char*>(*a.memo->pictHdl),
                                                        NumarInBloc<unsigned char>(a.blocuri, a.memo->pictHdl));
            if (c.format_citit() != APIPictForm_JPEG) return api::kParametriGresiti;
            const std::optional<JpegCitit> citit = CitesteJpeg(octeti, false);  // its size only
            if (!citit) return api::kParametriGresiti;
            c.latime_px_pune(citit->latime);
            c.inaltime_px_pune(citit->inaltime);
            c.octeti_pune(InBase64(octeti));
        } else if (a.nou && c.format_citit() == APIPictForm_JPEG && c.octeti_citit().empty()) {
            return api::kParametriGresiti;  // a JPEG picture brings its bytes
        }
        if (c.mod_citit() == APIPictSize_Box && c.loc_citit().size() != 4) return api::kParametriGresiti;
        return NoError;
    }

    static void UmpleMemo(const Element& element, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        if ((masca & api::kMemoImagine) == 0) return;
        memo.pictHdl = BlocCu(blocuri, DinBase64(element.tipizate.Ale<CampuriImagine>().octeti_citit()));
    }

    // In the plan, under everything: the pixels stretched over the box, when the picture fills one.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& imagine) {
        const CampuriImagine& c = imagine.tipizate.Ale<CampuriImagine>();
        const Numere loc = c.loc_citit();
        if (desen.strat != StratPlan::Imagini || c.mod_citit() != APIPictSize_Box || loc.size() != 4) return;
        const std::vector<unsigned char> octeti = DinBase64(c.octeti_citit());
        const std::optional<JpegCitit> citit = CitesteJpeg(octeti);
        if (citit)
            desen.pictor.Imagine(citit->rgb, citit->latime, citit->inaltime, {loc[0], loc[1]}, loc[2] - loc[0],
                                 loc[3] - loc[1], imagine.rotire);
    }

    static void PuncteInPlan(const Element& imagine, std::vector<Punct>& puncte) {
        const Numere loc = imagine.tipizate.Ale<CampuriImagine>().loc_citit();
        if (loc.size() == 4) puncte.insert(puncte.end(), {{loc[0], loc[1]}, {loc[2], loc[3]}});
    }

    static void Cutie(const Model&, const Element& imagine, double, std::vector<Punct>& puncte, API_Box3D&) {
        PuncteInPlan(imagine, puncte);
    }

    static constexpr bool kDesen = true;
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipImagine = DescriptorDin<tipuri::Imagine>();

}  // namespace simulata
