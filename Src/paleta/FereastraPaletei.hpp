#pragma once
// The palette window: a host palette with one browser item that shows the assistant's page, and the
// page's JavaScript object registered on it before the first load. Main thread.
#include <memory>

#include "Api/DG/Browser.hpp"
#include "Api/DG/Palette.hpp"

namespace paleta {

class Paleta : public DG::Palette, public DG::PanelObserver {
public:
    static constexpr int kLatime = 400;
    static constexpr int kInaltime = 620;

    // Builds the window, registers the page's object and loads the page.
    Paleta();
    ~Paleta() override;

    DG::Browser& Browserul() { return browser_; }
    // The browser shows the assistant's own page: its address is the portal's, alone or followed by "/" or "?".
    bool PaginaEsteAAsistentului() const;
    // Gives the palette and its browser item their first size.
    void PuneMarimeaInitiala();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& eveniment, bool* acceptat) override;
    void PanelResized(const DG::PanelResizeEvent& eveniment) override;

private:
    DG::Browser browser_;
};

// The one palette, null until it is first shown and after it was destroyed.
Paleta* InstantaPaletei();

}  // namespace paleta
