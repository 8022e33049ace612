/*
 * Holds the constant command table and finds rows in it by name. A row that leaves out a member
 * gets the defaults of IntrareComanda: the main thread, the usual wait and no step before or
 * after. So "foaie" runs its handler on the main thread under the long wait and is followed by
 * TrimitePlansele, while "fisiere" has no handler and is carried by CautaFisiere on the connection
 * thread. RuleazaDinTabel walks the same rows through the span, but refuses those without a
 * handler or marked Legaturii.
 */
#include "comenzi/TabelComenzi.hpp"

#include <array>

#include "citire/ComandaContext.hpp"
#include "citire/ComandaExportIfc.hpp"
#include "citire/ComandaInfo.hpp"
#include "citire/ComenziElemente.hpp"
#include "citire/ComenziMarcaje.hpp"
#include "citire/ComenziPlanse.hpp"
#include "citire/Selecteaza.hpp"
#include "citire/Unealta.hpp"
#include "ferestre/ComenziAcord.hpp"
// Attributes, preferences, geolocation, library.
#include "citire/ComandaAtribute.hpp"
#include "citire/ComandaBiblioteca.hpp"
#include "citire/ComandaGeo.hpp"
#include "citire/ComandaPreferinte.hpp"
// The change command and the approved plans.
#include "modelare/motor/ComandaModifica.hpp"
#include "modelare/motor/ComenziPlan.hpp"
// The settings sections.
#include "setari/ComandaSetari.hpp"
// The outside drawings.
#include "surse/harta/ComandaHartaSub.hpp"
#include "surse/nor/ComandaNorPuncte.hpp"
#include "surse/parcele/ComandaParcela.hpp"
#include "surse/pdf/ComandaDesenPdf.hpp"

namespace comenzi {

namespace {

using enum Fir;
using enum Limita;
using enum Pas;

// Names that begin with "_" are the add-on's own: the connection thread never runs them for the service.
constexpr std::array<IntrareComanda, 42> kComenzi{{
    {.nume = "context", .comanda = citire::ComandaContext},
    {.nume = "rezumat", .comanda = citire::ComandaRezumat},
    {.nume = "elemente", .comanda = citire::ComandaElemente},
    {.nume = "_info", .comanda = citire::ComandaInfo},
    {.nume = "fisiere", .fir = Legaturii, .inainte = CautaFisiere},
    {.nume = "deschide", .comanda = ferestre::ComandaDeschide, .limita = Grea, .inainte = RezolvaFisierul},
    {.nume = "importa", .comanda = ferestre::ComandaImporta, .limita = Grea, .inainte = RezolvaFisierul},
    {.nume = "sablon_urca", .comanda = ferestre::ComandaSablonUrca, .limita = Grea, .inainte = RezolvaFisierul, .dupa = UrcaSablonul},
    {.nume = "sablon_deschide", .fir = Legaturii, .inainte = DescarcaSablonul},
    {.nume = "_sablon_deschide", .comanda = ferestre::ComandaSablonDeschide},
    {.nume = "_confirma_cautarea", .comanda = ferestre::ComandaConfirmaCautarea},
    {.nume = "_confirma_actualizare", .comanda = ferestre::ComandaConfirmaActualizare},
    {.nume = "_anunta_actualizare", .comanda = ferestre::ComandaAnuntaActualizare},
    {.nume = "planse", .comanda = citire::ComandaPlanse},
    {.nume = "planse_detalii", .comanda = citire::ComandaPlanseDetalii},
    {.nume = "ia_planse", .comanda = citire::ComandaIaPlanse, .limita = Grea, .dupa = TrimitePlansele},
    {.nume = "plan_etaj", .comanda = citire::ComandaPlanEtaj, .limita = Grea, .dupa = TrimitePlansele},
    {.nume = "foi", .comanda = citire::ComandaFoi},
    {.nume = "foaie", .comanda = citire::ComandaFoaie, .limita = Grea, .dupa = TrimitePlansele},
    {.nume = "vedere_3d", .comanda = citire::ComandaVedere3d, .limita = Grea, .dupa = TrimitePlansele},
    {.nume = "export_ifc", .comanda = citire::ComandaExportIfc, .limita = Ifc, .dupa = TrimitePlansele},
    {.nume = "materiale", .comanda = citire::ComandaMateriale},
    {.nume = "suprafete", .comanda = citire::ComandaSuprafete},
    {.nume = "cote", .comanda = citire::ComandaCote},
    {.nume = "marcheaza", .comanda = citire::ComandaMarcheaza},
    {.nume = "sterge_marcaje", .comanda = citire::ComandaStergeMarcaje},
    {.nume = "arata", .comanda = citire::ComandaArata},
    {.nume = "modifica", .comanda = modelare::ComandaModifica, .limita = Grea},
    {.nume = "plan", .comanda = modelare::ComandaPlan, .limita = Grea},
    {.nume = "plan_incheie", .comanda = modelare::ComandaPlanIncheie},
    {.nume = "selecteaza", .comanda = citire::ComandaSelecteaza},
    {.nume = "unealta", .comanda = citire::ComandaUnealta},
    {.nume = "atribute", .comanda = citire::ComandaAtribute},
    {.nume = "preferinte", .comanda = citire::ComandaPreferinte},
    {.nume = "setari", .comanda = setari::ComandaSetari},
    {.nume = "geo", .comanda = citire::ComandaGeo},
    {.nume = "contururi", .comanda = citire::ComandaContururi},
    {.nume = "biblioteca", .comanda = citire::ComandaBiblioteca},
    {.nume = "parcela", .comanda = surse::ComandaParcela, .limita = Grea},
    {.nume = "desen_pdf", .comanda = surse::ComandaDesenPdf, .limita = Grea},
    {.nume = "harta_sub", .comanda = surse::ComandaHartaSub},
    {.nume = "nor_puncte", .comanda = surse::ComandaNorPuncte},
}};

}  // namespace

// The span covers static constant storage, so it can be kept for the life of the add-on and read
// from either thread without a lock. Its length is the array's declared size: adding a row means
// raising that number too, or the table does not compile. A number larger than the rows written
// would add blank rows, whose empty name GasesteComanda would match for an empty request.
std::span<const IntrareComanda> TabelulComenzilor() { return kComenzi; }

// Finds a row whatever thread it belongs to, so a result that is not null does not mean the
// command has a handler: "sablon_deschide" is found with a null `comanda`. The caller must look at
// `fir` and `comanda` before running anything.
const IntrareComanda* GasesteComanda(std::string_view nume) {
    for (const auto& rand : kComenzi) {
        // The first match wins, so a second row with the same name would never be reached. The
        // loop variable is a reference, which makes this the address of the table's own row and
        // not of a copy that dies with the loop.
        if (rand.nume == nume) return &rand;
    }
    return nullptr;
}

}  // namespace comenzi
