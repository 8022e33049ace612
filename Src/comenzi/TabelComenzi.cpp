#include "comenzi/TabelComenzi.hpp"

#include "citire/ComandaContext.hpp"
#include "citire/ComandaInfo.hpp"
#include "citire/ComenziMarcaje.hpp"
#include "citire/Selecteaza.hpp"
#include "citire/Unealta.hpp"
#include "ferestre/ComenziAcord.hpp"

#include <array>

namespace comenzi {

namespace {

// Name, handler with parameters, handler without them. Names that begin with "_" are the add-on's own: the
// connection thread never runs them for the service. The entries marked "fara parametri" take their handler
// in the third place.
constexpr std::array<IntrareComanda, 40> kComenzi{{
    {"context", nullptr, ComandaContext},  // fara parametri
    {"rezumat", nullptr, nullptr},
    {"elemente", nullptr, nullptr},
    {"_info", nullptr, ComandaInfo},
    {"deschide", ComandaDeschide, nullptr},
    {"importa", ComandaImporta, nullptr},
    {"sablon_urca", nullptr, nullptr},
    {"_sablon_deschide", nullptr, nullptr},
    {"_confirma_cautarea", ComandaConfirmaCautarea, nullptr},
    {"_confirma_actualizare", ComandaConfirmaActualizare, nullptr},
    {"_anunta_actualizare", ComandaAnuntaActualizare, nullptr},
    {"planse", nullptr, nullptr},  // fara parametri
    {"planse_detalii", nullptr, nullptr},
    {"ia_planse", nullptr, nullptr},
    {"plan_etaj", nullptr, nullptr},
    {"foi", nullptr, nullptr},  // fara parametri
    {"foaie", nullptr, nullptr},
    {"vedere_3d", nullptr, nullptr},
    {"export_ifc", nullptr, nullptr},
    {"materiale", nullptr, nullptr},
    {"suprafete", nullptr, nullptr},
    {"cote", nullptr, nullptr},
    {"marcheaza", ComandaMarcheaza, nullptr},
    {"sterge_marcaje", nullptr, ComandaStergeMarcaje},  // fara parametri
    {"arata", ComandaArata, nullptr},
    {"modifica", nullptr, nullptr},
    {"plan", nullptr, nullptr},
    {"plan_incheie", nullptr, nullptr},
    {"selecteaza", ComandaSelecteaza, nullptr},
    {"unealta", ComandaUnealta, nullptr},
    {"atribute", nullptr, nullptr},
    {"preferinte", nullptr, nullptr},  // fara parametri
    {"setari", nullptr, nullptr},
    {"geo", nullptr, nullptr},  // fara parametri
    {"contururi", nullptr, nullptr},
    {"biblioteca", nullptr, nullptr},
    {"parcela", nullptr, nullptr},
    {"desen_pdf", nullptr, nullptr},
    {"harta_sub", nullptr, nullptr},
    {"nor_puncte", nullptr, nullptr},
}};

}  // namespace

std::span<const IntrareComanda> TabelulComenzilor() { return kComenzi; }

}  // namespace comenzi
