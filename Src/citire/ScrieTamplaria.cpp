// Doors and windows: the zones around them, their details and their library parameters; objects and lamps.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <string_view>

#include "Api/ApelElementeDetalii.hpp"
#include "json/Utf8DinUniString.hpp"
#include "citire/NumeleAtributului.hpp"
#include "citire/ElementCitit.hpp"
#include "citire/ParteaDeBiblioteca.hpp"
#include "citire/ScrieElementul.hpp"
#include "citire/ScriePunct.hpp"
#include "citire/Zone.hpp"

namespace citire {

namespace {

// A parameter is kept when its name begins with one of these, case included. An empty entry would
// match every name.
constexpr std::array<std::string_view, 4> PrefixeParametri{"ifc_", "gs_optype", "gs_leaf_optype", "gs_list_"};

// These names must match in full. The size in the type has to follow the list, since a larger one
// would leave empty entries at the end, and those match a parameter with an empty name.
constexpr std::array<std::string_view, 30> NumeParametri{
    "ac_OpeningSide",  "ac_unit_width",     "ac_unit_height",    "ac_wallhole_width", "ac_wallhole_height",
    "gs_frame_thk",    "gs_frame_width",    "gs_sash_thk",       "gs_sash_width",     "gs_glass_thk",
    "gs_panes_number", "nsa",               "gs_sill_outside",   "gs_board_inside",   "bThreshold",
    "gs_sunShade_iType", "gs_handle_type",  "gs_handle_type_win", "stW_Type_Name",    "gs_frame_mat",
    "gs_sash_mat",     "gs_leaf_mat",       "gs_glass_mat",      "gs_leaf_glass_mat", "gs_panel_mat",
    "gs_sill_mat",     "gs_board_mat",      "gs_threshold_mat",  "gs_handle_mat",     "gs_handle_win_mat"};

// Longer arrays are cut to their first 64 values, with nothing in the output to mark the cut.
constexpr std::size_t kMaximValoriInLista = 64;

bool ParametruScris(std::string_view nume) {
    return std::any_of(PrefixeParametri.begin(), PrefixeParametri.end(),
                       [&](std::string_view prefix) { return nume.starts_with(prefix); }) ||
           std::find(NumeParametri.begin(), NumeParametri.end(), nume) != NumeParametri.end();
}

// A number cut to an integer; one outside the 32-bit range (or not finite) has no integer of its own.
std::optional<std::int32_t> Intregul(double x) {
    // The cast below is undefined outside the range, so the check comes first. The maximum plus
    // 1.0 is exactly 2147483648 as a double, so 2147483647.9 still passes and is cut to
    // 2147483647.
    if (!std::isfinite(x) || x < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        x >= static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1.0)
        return std::nullopt;
    return static_cast<std::int32_t>(x);
}

// Writes one parameter as a member named after it, choosing the JSON form by its type. Arrays are
// handled first, because their values come from the block and not from the scalar fields.
void ScrieParametrul(comenzi::Raspuns& parametri, std::string_view nume, const API_AddParType& p) {
    if (p.typeMod == API_ParArray) {
        // Arrays of strings, and arrays without a block, leave no member at all.
        if (p.typeID == APIParT_CString || p.array == nullptr) return;
        // A second dimension of 0 counts as one column, so 3 by 0 gives 3 values and 3 by 2 gives
        // 6. A negative first dimension gives 0 and an empty list.
        const std::size_t cerute = static_cast<std::size_t>(std::max(p.dim1, 0)) *
                                   static_cast<std::size_t>(std::max(p.dim2, 1));
        // The smallest of three limits wins: 20 by 4 asks for 80 values and gets at most 64, or
        // fewer if the block's own count is lower.
        const std::size_t numar =
            std::min({cerute, kMaximValoriInLista, NumarInBloc(p.array, sizeof(double))});
        const auto* valori = Inregistrari<double>(p.array);
        // Both dimensions go into one flat list, so the reader gets no row limits.
        parametri.Lista(nume, [&](comenzi::Raspuns& lista) {
            for (std::size_t i = 0; i < numar; ++i) lista.Rotunjit(valori[i], 4);
        });
        return;
    }
    switch (p.typeID) {
        case APIParT_Integer:
            // Integers arrive in the real field too; one that does not fit is written as null, so
            // the member stays present.
            if (const auto n = Intregul(p.real)) parametri.Intreg(nume, *n);
            else parametri.Null(nume);
            break;
        case APIParT_Length:
        case APIParT_Angle:
        case APIParT_RealNum: parametri.Rotunjit(nume, p.real, 4); break;
        case APIParT_Mater:
            // The attribute's index is also held as a real. One that has no 32-bit integer is
            // looked up as index 0.
            parametri.Text(nume, NumeleAtributului(kAtributSuprafata, Intregul(p.real).value_or(0)));
            break;
        case APIParT_CString: parametri.Text(nume, GS::UniString(p.uStr)); break;
        case APIParT_Boolean: parametri.Bool(nume, p.real != 0.0); break;
        default: break;
    }
}

}  // namespace

// Tells the position from how many sides have a zone label: one label means exterior, two mean
// interior, none means unknown. When the host gives no relation, no member is written.
void ScriePozitiaTamplariei(comenzi::Raspuns& obiect, const API_Element& deschidere) {
    API_RoomRelation relatie;
    if (api::ZoneleDeschiderii(&deschidere.header.guid, &relatie) != NoError) return;
    const std::string prima = EtichetaZonei(relatie.fromRoom);
    // The same zone on both sides says nothing about the position, so it is reported as unknown
    // with its own flag. The second label stays empty, which lists the zone only once.
    const bool aceeasi = !relatie.fromRoom.IsNull() && relatie.fromRoom == relatie.toRoom;
    const std::string a_doua = aceeasi ? std::string() : EtichetaZonei(relatie.toRoom);
    const int etichete = (prima.empty() ? 0 : 1) + (a_doua.empty() ? 0 : 1);
    obiect.Text("pozitie", aceeasi         ? "necunoscuta"
                           : etichete == 1 ? "exterioara"
                           : etichete == 2 ? "interioara"
                                           : "necunoscuta");
    if (aceeasi) obiect.Bool("aceeasi_zona", true);
    obiect.Lista("intre_incaperi", [&](comenzi::Raspuns& lista) {
        if (!prima.empty()) lista.Text(prima);
        if (!a_doua.empty()) lista.Text(a_doua);
    });
}

void ScrieDetaliileTamplariei(comenzi::Raspuns& obiect, const API_Element& e) {
    GS::UniString id;
    if (api::IdElementului(&e.header.guid, &id) == NoError && !id.IsEmpty()) obiect.Text("id", id);
    if (const auto nume = NumeleParteiDeBiblioteca(e.opening.libInd)) obiect.Text("obiect", *nume);
    obiect.Bool("oglindit", e.opening.oMirrored).Bool("o_side", e.opening.openingSide).Bool("ref_side", e.opening.refSide);
    API_Element perete;
    // The order of the tests matters: a null owner is not looked up, and the wall's thickness is
    // read only once the element is known to be a wall.
    if (!e.opening.owner.IsNull() && CitesteElementul(e.opening.owner, perete) && perete.header.typeID == API_WallID) {
        obiect.Text("perete", perete.header.guid.InText()).Rotunjit("grosime_perete_m", perete.wall.thickness, 3);
    }
    ScrieParametriiTamplariei(obiect, e.header.guid);
}

void ScrieParametriiTamplariei(comenzi::Raspuns& obiect, const API_Guid& guid) {
    // The records read below lie in this memo, so it has to live until the object is written.
    const MemoElement memo(guid, api::kMemoParametri);
    if (!memo.Citit()) return;
    const std::size_t numar = NumarInBloc(memo->params, sizeof(API_AddParType));
    // Without parameters the member is missing; if there are some but the name filter keeps none,
    // it is an empty object.
    if (numar == 0) return;
    const auto* lista = Inregistrari<API_AddParType>(memo->params);
    obiect.Obiect("parametri", [&](comenzi::Raspuns& parametri) {
        for (std::size_t i = 0; i < numar; ++i) {
            const API_AddParType& p = lista[i];
            if (p.typeID == APIParT_Separator || p.typeID == APIParT_Title) continue;
            // The length is bounded by the field's size, so a name that fills it without a closing
            // NUL is not read past its end.
            const std::string_view nume(p.name, strnlen(p.name, sizeof p.name));
            if (ParametruScris(nume)) ScrieParametrul(parametri, nume, p);
        }
    });
}

void ScrieObiectul(comenzi::Raspuns& obiect, const API_ObjectType& o) {
    if (const auto nume = NumeleParteiDeBiblioteca(o.libInd)) obiect.Text("obiect", *nume);
    obiect.Lista("pozitie", [&](comenzi::Raspuns& p) { p.Rotunjit(o.pos.x, 3).Rotunjit(o.pos.y, 3); });
    // The angle is held in radians: pi / 2 is written as 90.
    obiect.Rotunjit("rotire_grade", o.angle * 180.0 / std::numbers::pi, 2)
        .Rotunjit("a_m", o.xRatio, 3)
        .Rotunjit("b_m", o.yRatio, 3);
}

}  // namespace citire
