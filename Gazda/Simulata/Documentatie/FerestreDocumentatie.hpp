#pragma once
// The windows of the documentation's databases: opening one by its database's GUID, and the database info the
// host gives of one.
#include "Api/Ferestre.hpp"
#include "Simulata/Model.hpp"
#include "Simulata/Vedere.hpp"
#include "Api/Tipuri.hpp"

namespace simulata {

// Brings the database's window to the front, opening it when it is not open: kIdGresit when the project has
// no database of that kind and GUID.
GSErrCode DeschideFereastraBazei(Vedere& vedere, const Model& model, API_WindowTypeID tip, const GS::Guid& guid);

// The GUID of the database a window shows; nil for the floor plan and the 3D window.
GS::Guid GuidulBazei(const Model& model, IdBaza baza);

// Fills the info of a database: kind, element store, GUID, name, reference, title and master.
void CompleteazaInfoBaza(const BazaDocumentatie& baza, API_DatabaseInfo& info);

// Copies a text into a fixed field of the host, cut never between the halves of a surrogate pair.
void CopiazaInCamp(const GS::UniString& text, char16_t (&camp)[API_UniLongNameLen]);
// The text of a fixed field of a record, up to its first zero unit or its end.
GS::UniString DinCamp(const char16_t (&camp)[API_UniLongNameLen]);

}  // namespace simulata
