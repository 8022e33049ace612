#include "modelare/motor/CerePozitiaPrinClic.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "Api/ApelClicuri.hpp"
#include "Api/ApelFerestre.hpp"
#include "model/SchimbaEtajulCurent.hpp"
#include "json/Utf8DinUniString.hpp"

namespace modelare {

namespace {

constexpr std::size_t kMaximNume = 120;  // bytes of the name in the prompt

// The library part's name as the prompt shows it: ASCII only (every byte of a multi-byte character is left out,
// so a letter with diacritics goes whole) and at most 120 bytes.
std::string NumeInPrompt(const GS::UniString& nume) {
    std::string rezultat;
    for (const char octet : comenzi::Utf8DinUniString(nume)) {
        if (static_cast<unsigned char>(octet) >= 0x80) continue;
        if (rezultat.size() == kMaximNume) break;
        rezultat += octet;
    }
    return rezultat;
}

std::string DouaZecimale(double valoare) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", valoare);
    return text;
}

std::string Cod(GSErrCode cod) { return std::to_string(static_cast<std::int32_t>(cod)); }

}  // namespace

std::string CerePozitiaPrinClic(Operatie& operatie) {
    // The clicks land on the floor plan of the operation's story: it comes to the front first.
    API_WindowInfo fereastra{};
    if (api::FereastraCurenta(&fereastra) != NoError || fereastra.typeID != APIWind_FloorPlanID) {
        API_WindowInfo plan{};
        plan.typeID = APIWind_FloorPlanID;
        if (const GSErrCode cod = api::SchimbaFereastra(&plan); cod != NoError)
            return "planul etajului nu a putut fi adus in fata (cod " + Cod(cod) + ")";
    }
    if (const GSErrCode cod = SchimbaEtajulCurent(operatie.etaj); cod != NoError)
        return "etajul " + std::to_string(operatie.etaj) + " nu a putut deveni curent (cod " + Cod(cod) + ")";

    // The name goes in as an argument of a constant format, never as a format of its own.
    API_GetPointType punct{};
    std::snprintf(punct.prompt, sizeof punct.prompt, "KERVO: clic unde pui %s (mijlocul lui). Esc = nu-l pun.",
                  NumeInPrompt(operatie.nume_atribut).c_str());
    if (api::CerePunctul(&punct) != NoError) return "omul a renunțat (Esc) la clicul pentru loc";
    operatie.x1 = punct.pos.x;
    operatie.y1 = punct.pos.y;

    API_GetLineType linie{};
    std::snprintf(linie.prompt, sizeof linie.prompt, "%s", "KERVO: clic incotro priveste fata obiectului. Esc = nerotit.");
    linie.startCoord = punct.pos;
    if (api::CereLinia(&linie) == NoError) {
        const double dx = linie.pos.x - punct.pos.x;
        const double dy = linie.pos.y - punct.pos.y;
        if (std::hypot(dx, dy) > 0.001) operatie.rotire = std::atan2(dy, dx) * 180.0 / std::numbers::pi + 90.0;
    }

    operatie.descriere += "; ales cu clic: (" + DouaZecimale(operatie.x1) + "; " + DouaZecimale(operatie.y1) +
                          "), rotit " + DouaZecimale(operatie.rotire) + "°";
    return "";
}

}  // namespace modelare
