/*
 * Declares one TextArgument overload for each argument type a journaled call can carry, and joins
 * their results into a single line through the variadic TextArgumente. The compiler picks the
 * overload from the static type alone, so const and non-const pointers to the same record are
 * separate cases. Two constrained templates close the set: handlers are reduced to their presence,
 * and an object pointer without an exact overload stops the build. A new argument type therefore
 * needs its declaration here, above TextArgumente, and a definition in a source file.
 */
#pragma once
// The arguments of an operation call as readable text, for the journal of calls. Records are written
// with their fields, texts quoted, four-character codes as their characters; a pointer the operation
// fills is written as "&".
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "Api/Compozite.hpp"
#include "Api/Cantitati.hpp"
#include "Api/Clasificari.hpp"
#include "Api/Dialog.hpp"
#include "Api/Documentatie.hpp"
#include "Api/Export.hpp"
#include "Api/Favorite.hpp"
#include "Api/Navigator.hpp"
#include "Api/Suprascrieri.hpp"
#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "Api/Marchiza.hpp"
#include "Api/Elemente.hpp"
#include "Api/Etaje.hpp"
#include "Api/Evenimente.hpp"
#include "Api/Ferestre.hpp"
#include "Api/GS/HashTable.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/InfoProiect.hpp"
#include "Api/Js.hpp"
#include "Api/Legaturi.hpp"
#include "Api/Meniu.hpp"
#include "Api/Operatii.hpp"
#include "Api/Palete.hpp"
#include "Api/Poligoane.hpp"
#include "Api/Proiect.hpp"
#include "Api/Resurse.hpp"
#include "Api/Selectie.hpp"
#include "Api/Servicii.hpp"
#include "Api/Tipuri.hpp"
#include "Api/UndoPas.hpp"
#include "Api/Unelte.hpp"
// Attributes, library, preferences, geolocation.
#include "Api/Atribute.hpp"
#include "Api/Biblioteca.hpp"
#include "Api/Geolocatie.hpp"
#include "Api/Preferinte.hpp"
// The user's clicks.
#include "Api/IntrarePunct.hpp"
// The edit of elements in place.
#include "Api/Modificari.hpp"
// The modeler and the map under the plan.
#include "Api/Modeler.hpp"

namespace simulata {

// The plain numbers are taken by value and matched by exact type. A double, for instance, converts
// equally well to bool, short, int and std::size_t, so passing one is ambiguous and does not
// build; cast it or add an overload.
std::string TextArgument(bool valoare);
std::string TextArgument(short valoare);
std::string TextArgument(int valoare);
std::string TextArgument(std::size_t valoare);
std::string TextArgument(GSType cod);
std::string TextArgument(GSHandle maner);
std::string TextArgument(GSHandle* maner);
std::string TextArgument(short* apasat);
// The const and the non-const form are both declared because neither stands in for the other: a
// const short* cannot lose its const, and a short* would sooner take the deleted template than
// gain one.
std::string TextArgument(const short* index);
// Chosen when the argument's own type is void*. For a pointer to an undeclared record the deleted
// template deduces exactly that type, which beats the conversion to void*, so such a pointer does
// not arrive here.
std::string TextArgument(void* date);
std::string TextArgument(const GS::UniString* text);
// Declared for const alone. A non-const API_MenuItemRef* would need a qualification change to come
// here while the deleted template needs none, so the caller must pass a pointer to const or the
// build stops.
std::string TextArgument(const API_MenuItemRef* rand);
std::string TextArgument(const API_ModulID* modul);
std::string TextArgument(API_StoryInfo* info);
std::string TextArgument(API_ProjectInfo* info);
std::string TextArgument(API_ServerApplicationInfo* info);
std::string TextArgument(const API_StoryCmdType* comanda);
std::string TextArgument(std::int32_t* numar);
std::string TextArgument(API_Elem_Head* antet);
std::string TextArgument(const API_Elem_Head* antet);
std::string TextArgument(API_Neig* neig);
// The list comes as a bare pointer: TextArgumente hands over one argument at a time, so the number
// of entries, when it is another argument of the call, cannot be read here.
std::string TextArgument(const API_Neig* lista);
std::string TextArgument(API_SelectionInfo* info);
// Matches this one pair of key and value types. A GS::HashTable with other template arguments is
// another type, and a pointer to it ends at the deleted template until it has its own line.
std::string TextArgument(const GS::HashTable<API_Guid, API_RGBAColor>* tabel);
std::string TextArgument(const bool* valoare);
std::string TextArgument(const API_RGBAColor* culoare);
std::string TextArgument(API_WindowInfo* info);
std::string TextArgument(const API_WindowInfo* info);
std::string TextArgument(API_DatabaseInfo* info);
std::string TextArgument(const API_Guid* lista);
std::string TextArgument(const API_ToolBoxItem* unealta);
std::string TextArgument(bool* valoare);
std::string TextArgument(GS::UniString* text);
std::string TextArgument(const ResurseModul* modul);
std::string TextArgument(const DGTratareDialog* tratare);
std::string TextArgument(const DGTratarePaleta* tratare);
std::string TextArgument(DGStarePaleta* stare);
std::string TextArgument(const ObiectJs* obiect);
std::string TextArgument(API_RanduriInfo* randuri);
std::string TextArgument(const API_FileOpenPars* parametri);
std::string TextArgument(API_HotlinkNode* nod);
std::string TextArgument(API_HotlinkType* modul);
// The documentation: navigator, databases and layouts, saving and the 3D camera (TextArgumenteDocumentatie.cpp).
std::string TextArgument(API_NavigatorSet* set);
std::string TextArgument(const API_NavigatorItem* item);
std::string TextArgument(API_NavigatorItem* item);
std::string TextArgument(API_NavigatorView* vedere);
std::string TextArgument(API_Guid* guid);
std::string TextArgument(API_ModelViewOptions* optiuni);
std::string TextArgument(const API_ModelViewOptions* optiuni);
std::string TextArgument(API_ModelViewCombination* combinatie);
std::string TextArgument(API_DimensionStyle* stil);
// The graphic overrides (TextArgumenteSuprascrieri.cpp).
std::string TextArgument(API_OverrideCombination* combinatie);
std::string TextArgument(const API_OverrideCombination* combinatie);
std::string TextArgument(API_OverrideRule* regula);
std::string TextArgument(const API_OverrideRule* regula);
std::string TextArgument(API_OverrideRuleGroup* grup);
std::string TextArgument(std::vector<API_Guid>* guiduri);
// A vector carries its own length, so unlike the const API_Guid* overload this one can reach every
// element from the pointer alone.
std::string TextArgument(const std::vector<API_Guid>* guiduri);
std::string TextArgument(const API_DatabaseInfo* info);
std::string TextArgument(API_LayoutInfo* info);
std::string TextArgument(const API_LayoutInfo* info);
std::string TextArgument(API_DrawingType* desen);
std::string TextArgument(API_DrawingLinkInfo* legatura);
std::string TextArgument(const API_FileSavePars* fisier);
std::string TextArgument(const API_SavePars_Pdf* optiuni);
std::string TextArgument(const API_SavePars_Picture* optiuni);
std::string TextArgument(const API_SavePars_Ifc* optiuni);
std::string TextArgument(API_ListaTraducatoriIfc* lista);
std::string TextArgument(API_SpecFolderID fel);
std::string TextArgument(const API_Box* cutie);
std::string TextArgument(API_Box3D* cutie);
std::string TextArgument(API_3DProjectionInfo* proiectie);
std::string TextArgument(const API_3DProjectionInfo* proiectie);
// Element descriptions and quantities (TextArgumenteElemente.cpp).
std::string TextArgument(API_Element* element);
std::string TextArgument(API_ElementMemo* memo);
std::string TextArgument(const API_Element* element);
std::string TextArgument(const API_ElementMemo* memo);
std::string TextArgument(API_SubElement* subelemente);
std::string TextArgument(const API_SubElement* subelemente);
std::string TextArgument(std::size_t* marime);
std::string TextArgument(API_RoomRelation* relatie);
std::string TextArgument(API_MarqueeInfo* marchiza);
std::string TextArgument(const API_QuantityPar* parametri);
std::string TextArgument(const API_QuantitiesMask* masca);
std::string TextArgument(API_ElementQuantity* cantitati);
std::string TextArgument(API_CompositeQuantities* straturi);
std::string TextArgument(API_ClassificationItem* element);
std::string TextArgument(const API_ClassificationItem* element);
std::string TextArgument(API_ClassificationSystem* sistem);
std::string TextArgument(API_ListaSistemeClasificare* sisteme);
std::string TextArgument(API_ListaElementeClasificare* elemente);
std::string TextArgument(API_AttributeDefs* definitii);
// Property values (TextArgumenteProprietati.cpp).
std::string TextArgument(API_ListaProprietati* valori);
std::string TextArgument(const API_Property* proprietate);
std::string TextArgument(API_ListaGrupuriProprietati* grupuri);
std::string TextArgument(API_ListaDefinitiiProprietati* definitii);
std::string TextArgument(API_PropertyGroup* grup);
std::string TextArgument(API_DefinitieProprietate* definitie);
// Attributes, library, preferences, geolocation (TextArgumenteBiblioteca.cpp).
std::string TextArgument(API_ListaAtribute* lista);
std::string TextArgument(API_AtributeDinFisier* atribute);
std::string TextArgument(API_Attribute* atribut);
std::string TextArgument(API_AttributeDefExt* definitii);
std::string TextArgument(const API_AttributeDefExt* definitii);
std::string TextArgument(const API_ListaIndiciAtribute* indici);
std::string TextArgument(API_GeoLocation* geolocatie);
std::string TextArgument(API_SurveyPointTransformation* transformare);
std::string TextArgument(const API_GeoLocation* geolocatie);
std::string TextArgument(API_ProjectPlace* loc);
std::string TextArgument(const API_ProjectPlace* loc);
std::string TextArgument(const void* date);
std::string TextArgument(API_LibPart* obiect);
std::string TextArgument(double* numar);
std::string TextArgument(IO::Location* locatie);
std::string TextArgument(const IO::Location* locatie);
std::string TextArgument(std::vector<API_LibraryInfo>* biblioteci);
std::string TextArgument(const std::vector<API_LibraryInfo>* biblioteci);
// The favourites (Favorite/TextArgumenteFavorite.cpp).
std::string TextArgument(std::vector<GS::UniString>* nume);
std::string TextArgument(API_Favorite* favorita);
std::string TextArgument(const API_Favorite* favorita);
// The user's clicks (TextArgumenteClicuri.cpp).
std::string TextArgument(API_GetPointType* punct);
std::string TextArgument(API_GetLineType* linie);
// The edit of elements in place (TextArgumenteModificari.cpp).
std::string TextArgument(const API_EditPars* editare);
// An outline to regularise, or one of the results (TextArgumenteModificari.cpp).
std::string TextArgument(const API_RegularizedPoly* poligon);
std::string TextArgument(API_RegularizedPoly* poligon);
// The box a window shows, a plan's trace reference, the modeler (Ferestre/TextArgumenteModeler.cpp).
std::string TextArgument(API_Box* cutie);
std::string TextArgument(API_TraceReference* referinta);
std::string TextArgument(ModelerAPI::Model* model);
std::string TextArgument(Modeler::SightPtr* sight);
std::string TextArgument(const Modeler::SightPtr* sight);
// The extra level of indirection makes this a type of its own: here the argument is the address of
// a reader pointer, in the next overload it is the reader's address itself.
std::string TextArgument(Modeler::IAttributeReader** cititor);
std::string TextArgument(Modeler::IAttributeReader* cititor);

// A handler the add-on hands over: only whether there is one.
template <typename Functie>
requires std::is_function_v<Functie> std::string TextArgument(Functie* functie) {
    // A function pointer also converts to bool, and the deleted template below excludes functions.
    // Without this template a handler would silently be written by the bool overload.
    return functie == nullptr ? "null" : "functie";
}

// A pointer of a kind not written above would otherwise pass silently as void*: it fails to build instead,
// so that each new operation's records get their text.
template <typename T>
requires(!std::is_function_v<T>) std::string TextArgument(T*)
= delete;

// Must stay below the overloads. At instantiation the call inside finds, beyond what was declared
// before this template, only functions from the argument types' own namespaces. An overload for a
// global API record added to simulata after this point would be missed, and the deleted template
// chosen instead.
template <typename... Argumente>
std::string TextArgumente(const Argumente&... argumente) {
    // The comma fold runs left to right, and the separator depends on what text already holds.
    // With a set handler followed by a null one, text is empty at first, so "functie" is added
    // bare; then it is not empty, so ", " and "null" follow, giving "functie, null".
    std::string text;
    ((text += (text.empty() ? "" : ", ") + TextArgument(argumente)), ...);
    // With no arguments the fold expands to nothing and the result is the empty text.
    return text;
}

}  // namespace simulata
