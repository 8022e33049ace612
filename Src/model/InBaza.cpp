/*
 * Moves the host into another database and its window for one scope, then back. The constructor
 * must read the front window before it switches, since afterwards the host would report the
 * target. The two helpers carry type, index and ID between the window and database records, so the
 * saved window alone is enough to restore both.
 */
#include "model/InBaza.hpp"

#include <string>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelFerestre.hpp"
#include "jurnal/Jurnal.hpp"

namespace modelare {

namespace {

API_WindowInfo FereastraBazei(const API_DatabaseInfo& baza) {
    API_WindowInfo fereastra;
    fereastra.typeID = baza.typeID;
    fereastra.index = baza.index;
    fereastra.databaseUnId = baza.databaseUnId;
    return fereastra;
}

API_DatabaseInfo BazaFerestrei(const API_WindowInfo& fereastra) {
    API_DatabaseInfo baza;
    baza.typeID = fereastra.typeID;
    baza.index = fereastra.index;
    baza.databaseUnId = fereastra.databaseUnId;
    return baza;
}

}  // namespace

InBaza::InBaza(const API_DatabaseInfo& baza) {
    a_salvat = api::FereastraCurenta(&fereastra_salvata) == NoError;
    // Each call gets its own copy of the target: the host may write into what it is given.
    const API_DatabaseInfo pentru_baza = baza;
    const GSErrCode cod_baza = api::SchimbaBaza(&pentru_baza);
    const API_WindowInfo pentru_fereastra = FereastraBazei(baza);
    const GSErrCode cod_fereastra = api::SchimbaFereastra(&pentru_fereastra);
    a_intrat = cod_baza == NoError || cod_fereastra == NoError;
    if (cod_baza != NoError || cod_fereastra != NoError)
        legatura::ScrieInJurnal("InBaza: baza " + std::to_string(cod_baza) + ", fereastra " +
                               std::to_string(cod_fereastra));
}

// Goes back even when `a_intrat` is false. Without a saved window there is nothing to return to,
// so the host stays where it is.
InBaza::~InBaza() {
    if (!a_salvat) return;
    const API_DatabaseInfo baza = BazaFerestrei(fereastra_salvata);
    api::SchimbaBaza(&baza);
    api::SchimbaFereastra(&fereastra_salvata);
}

}  // namespace modelare
