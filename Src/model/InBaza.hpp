#pragma once
// Work inside another database than the one in front (a section, an elevation, a layout, a master layout, a
// worksheet) for one scope: the guard makes the database current and brings its window to the front, and when
// it ends brings back the window the user was looking at, also when the work failed or threw. It lives on the
// stack of the function that works in the other database.
#include "Api/Ferestre.hpp"

namespace modelare {

class InBaza {
public:
    // Switches; the caller reads `a_intrat` and treats false as its own failure. A switch the host refused is
    // logged with both codes. Never throws.
    explicit InBaza(const API_DatabaseInfo& baza);
    // Switches back to `fereastra_salvata` when it could be read; the host's answers are ignored.
    ~InBaza();
    InBaza(const InBaza&) = delete;
    InBaza& operator=(const InBaza&) = delete;

    API_WindowInfo fereastra_salvata;  // the window in front when the guard began
    bool a_salvat = false;             // it could be read, so it is brought back at the end
    bool a_intrat = false;             // at least one of the two switches (database, window) succeeded
};

}  // namespace modelare
