#pragma once
// The host's IFC save of the model, with one of the project's IFC translators: a small IFC4 text (a header that
// names the translator, the project, a storey per story, a proxy per element), or a zip that holds it.
#include "Api/Export.hpp"
#include "Api/Tipuri.hpp"
#include "Simulata/StareDocumentare.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Proiectul.hpp"
#include "text/Text.hpp"

namespace simulata {

// The project's translators, each with a new host block as its handle, which the caller releases. The switches
// of `stare` refuse the list or give it empty.
GSErrCode ListeazaTraducatoriiIfc(const Proiectul& proiect, const StareDocumentare& stare, Blocuri& blocuri,
                                  API_ListaTraducatoriIfc& lista);

// Writes the model as IFC at `cale` (a full host path) with the options `ifc`: NoError, or the host's refusal.
// The translator is the one whose live handle the listing gave; any other handle is kParametriGresiti. The
// switches of `stare` write nothing (and answer 0) or pad the file.
GSErrCode SalveazaIfc(const Proiectul& proiect, const StareDocumentare& stare, const Blocuri& blocuri,
                      const API_SavePars_Ifc& ifc, const platforma::TextLat& cale);

}  // namespace simulata
