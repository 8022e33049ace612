// The run of "obiect": the object from the tool's defaults with the part's parameters and sizes, placed so
// that its anchor lands on the point asked for, then moved when the part's origin is not at its corner.
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelModificari.hpp"
#include "jurnal/Rapoarte.hpp"
#include "model/BlocuriGazdei.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/noi/Obiect.hpp"
#include "modelare/noi/ParametriiPiesei.hpp"

namespace modelare {

namespace {

// The first parameter of the list named exactly `nume` that is a length takes the value.
void PuneLungimea(GSHandle parametri, const char* nume, double valoare) {
    std::size_t marime = 0;
    if (parametri == nullptr || api::MarimeaBlocului(parametri, &marime) != NoError) return;
    auto* lista = reinterpret_cast<API_AddParType*>(*parametri);
    for (std::size_t i = 0; i < marime / sizeof(API_AddParType); ++i) {
        API_AddParType& p = lista[i];
        if (p.typeID == APIParT_Length && strnlen(p.name, sizeof p.name) == std::strlen(nume) &&
            std::strncmp(p.name, nume, sizeof p.name) == 0) {
            p.real = valoare;
            return;
        }
    }
}

// A part whose origin is not at its corner lands away from where the anchor was computed: its box's centre
// tells by how much. Only near right angles, where the box is the object's own outline. Silent when the box
// or the move is refused.
void CorecteazaOriginea(API_Element& e, Operatie& o, double alfa) {
    if (o.ancora == "colt") return;
    const double rest = std::fmod(std::abs(o.rotire), 90.0);
    if (rest > 0.5 && rest < 89.5) return;
    API_Box3D cutie;
    if (api::CutiaElementului(e.header.typeID, &e.header.guid, &cutie) != NoError) return;
    double tinta_x = o.x1, tinta_y = o.y1;
    if (o.ancora == "spate") {
        tinta_x = o.x1 - (cutie.xMax - cutie.xMin) * std::round(-std::sin(alfa)) / 2.0;
        tinta_y = o.y1 - (cutie.yMax - cutie.yMin) * std::round(std::cos(alfa)) / 2.0;
    }
    const double dx = tinta_x - (cutie.xMin + cutie.xMax) / 2.0;
    const double dy = tinta_y - (cutie.yMin + cutie.yMax) / 2.0;
    const double deplasare = std::hypot(dx, dy);
    if (deplasare < 0.005) return;
    e.object.pos.x += dx;
    e.object.pos.y += dy;
    API_Element masca;
    std::memset(static_cast<void*>(&masca), 0, sizeof masca);
    api::MarcheazaInMasca(masca.object.pos);
    if (api::SchimbaElementul(&e, &masca, nullptr, 0, true) == NoError && deplasare > 0.05)
        o.atentie = "obiectul nu are originea în colț; l-am mutat cu " + FormateazaCuPunct(deplasare) +
                    " m ca să stea unde s-a cerut";
}

}  // namespace

GSErrCode CreeazaObiectul(Operatie& o) {
    API_Element e;
    e.header.typeID = static_cast<API_ElemTypeID>(o.fel_element);
    MemoPropriu memo;
    if (const GSErrCode cod = api::ElementImplicit(&e, &memo.memo)) return cod;
    double a = 0.0, b = 0.0;
    if (const GSErrCode cod = PuneParametriiPiesei(o.index_piesa, memo.memo, a, b)) return cod;
    const double latime = o.latime > 0.0 ? o.latime : a;
    const double adancime = o.adancime > 0.0 ? o.adancime : b;
    PuneLungimea(memo.memo.params, "A", latime);
    PuneLungimea(memo.memo.params, "B", adancime);

    // The anchor's point, turned with the object, lands on (x, y).
    const double alfa = o.rotire * std::numbers::pi / 180.0;
    const API_Coord ancora = PunctulAncorei(o.ancora, latime, adancime);
    e.object.pos = {o.x1 - (ancora.x * std::cos(alfa) - ancora.y * std::sin(alfa)),
                    o.y1 - (ancora.x * std::sin(alfa) + ancora.y * std::cos(alfa))};
    e.header.floorInd = o.etaj;
    e.object.libInd = o.index_piesa;
    e.object.xRatio = latime;
    e.object.yRatio = adancime;
    e.object.angle = alfa;
    if (o.are_nivel) e.object.level = o.nivel;

    if (const GSErrCode cod = api::CreeazaElementul(&e, &memo.memo)) {
        legatura::RaporteazaEroare("modifica.obiect_nou", "GSErrCode " + std::to_string(static_cast<std::int32_t>(cod)),
                                   "obiect nou, etaj " + std::to_string(o.etaj), "");
        return cod;
    }
    o.guid = e.header.guid;
    CorecteazaOriginea(e, o, alfa);
    return NoError;
}

std::string ExecutaObiect(Operatie& operatie) { return EroareaCodului(CreeazaObiectul(operatie)); }

}  // namespace modelare
