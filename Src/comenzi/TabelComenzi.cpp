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

// Name and handler. Names that begin with "_" are the add-on's own: the connection thread never runs them for
// the service. The handlers of the entries marked "fara parametri" ignore the parameters.
constexpr std::array<IntrareComanda, 40> kComenzi{{
    {"context", ComandaContext},  // fara parametri
    {"rezumat", nullptr},
    {"elemente", nullptr},
    {"_info", ComandaInfo},
    {"deschide", ComandaDeschide},
    {"importa", ComandaImporta},
    {"sablon_urca", nullptr},
    {"_sablon_deschide", nullptr},
    {"_confirma_cautarea", ComandaConfirmaCautarea},
    {"_confirma_actualizare", ComandaConfirmaActualizare},
    {"_anunta_actualizare", ComandaAnuntaActualizare},
    {"planse", nullptr},  // fara parametri
    {"planse_detalii", nullptr},
    {"ia_planse", nullptr},
    {"plan_etaj", nullptr},
    {"foi", nullptr},  // fara parametri
    {"foaie", nullptr},
    {"vedere_3d", nullptr},
    {"export_ifc", nullptr},
    {"materiale", nullptr},
    {"suprafete", nullptr},
    {"cote", nullptr},
    {"marcheaza", ComandaMarcheaza},
    {"sterge_marcaje", ComandaStergeMarcaje},  // fara parametri
    {"arata", ComandaArata},
    {"modifica", nullptr},
    {"plan", nullptr},
    {"plan_incheie", nullptr},
    {"selecteaza", ComandaSelecteaza},
    {"unealta", ComandaUnealta},
    {"atribute", nullptr},
    {"preferinte", nullptr},  // fara parametri
    {"setari", nullptr},
    {"geo", nullptr},  // fara parametri
    {"contururi", nullptr},
    {"biblioteca", nullptr},
    {"parcela", nullptr},
    {"desen_pdf", nullptr},
    {"harta_sub", nullptr},
    {"nor_puncte", nullptr},
}};

}  // namespace

std::span<const IntrareComanda> TabelulComenzilor() { return kComenzi; }

}  // namespace comenzi
