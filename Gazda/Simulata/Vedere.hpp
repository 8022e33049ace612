#pragma once
// What the user sees of the open project, apart from the model: the windows with the one in front, the
// selection, the element highlighting, the last zoom and the toolbox. The host keeps it beside the model;
// opening a project brings back the floor plan window alone, nothing selected.
#include <cstdint>
#include <functional>
#include <vector>

#include "Api/Elemente.hpp"
#include "Api/Ferestre.hpp"
#include "Api/GS/HashTable.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Selectie.hpp"
#include "Simulata/Model.hpp"
#include "Simulata/StareDocumentare.hpp"
#include "Api/Unelte.hpp"

namespace simulata {

struct FereastraDeschisa {
    API_WindowTypeID tip = APIWind_FloorPlanID;
    std::int32_t index = 0;  // which one of its kind; 0 for the floor plan and the 3D window
    IdBaza baza = IdBaza::Plan;  // the database it shows (the 3D window shows the floor plan's)
    GS::UniString nume;      // the floor plan's name is its current story's
    GS::UniString ref;
};

struct Vedere {
    std::vector<FereastraDeschisa> ferestre{FereastraDeschisa{}};  // the floor plan is always open
    std::size_t in_fata = 0;

    // The selection: what was picked, then the marquee's kind and what it covers.
    std::vector<API_Neig> selectate;
    API_SelTypeID marchiza = API_SelEmpty;
    std::vector<API_Neig> in_marchiza;
    APISelectionChangeHandlerProc* tratare_selectie = nullptr;
    // The marquee's shape: its polygon (first point not repeated), or its box and the box's angle about its
    // corner (xmin, ymin), radians.
    std::vector<Punct> marchiza_poligon;
    double marchiza_xmin = 0.0, marchiza_ymin = 0.0, marchiza_xmax = 0.0, marchiza_ymax = 0.0;
    double marchiza_unghi = 0.0;

    // The highlighting shown, as the last table handed over; a new table replaces it.
    GS::HashTable<API_Guid, API_RGBAColor> evidentiere;
    std::vector<API_Guid> zoom;  // the elements of the last zoom

    API_ElemTypeID unealta = API_ZombieElemID;     // the active tool's element type, none before any
    std::vector<API_ToolBoxItem> setari_deschise;  // every settings dialog opened, in order
    // How the scripted user closes a settings dialog: true for OK. Without it every dialog closes with OK.
    std::function<bool(const API_ToolBoxItem&)> inchide_setarile;

    // The documentation's view state: the current database, zoom, 3D camera (Simulata/StareDocumentare.hpp).
    StareDocumentare documentare;

    const FereastraDeschisa& InFata() const { return ferestre[in_fata]; }
    // The element store of the current database: the one 'CDAT' chose, else the window in front's.
    IdBaza BazaCurenta() const {
        return documentare.baza_aleasa ? static_cast<IdBaza>(*documentare.baza_aleasa) : InFata().baza;
    }
    // Opens a window of that kind (sections, details, layouts, ...) and brings it to the front.
    const FereastraDeschisa& DeschideFereastra(API_WindowTypeID tip, GS::UniString nume, GS::UniString ref = {});
    // Nothing selected, no marquee.
    void GolesteSelectia();
    // A project was opened: only the floor plan window, nothing selected, no zoom. The highlighting, the tool
    // and the add-on's handler stay.
    void Reseteaza();
};

}  // namespace simulata
