#pragma once
// A palette of the dialog library: a modeless window made from a dialog resource, known to the host by its
// GUID. Its observers hear the user's close requests and resizes while its event processing runs. A palette
// the host refused to make stays empty: every call then changes nothing and answers as for a hidden one.
#include <vector>

#include "Api/GS/Guid.hpp"
#include "Api/Palete.hpp"
#include "Api/Resurse.hpp"

namespace DG {

class PanelResizeEvent {
public:
    PanelResizeEvent(int dx, int dy) : dx_(dx), dy_(dy) {}
    int GetHorizontalChange() const { return dx_; }
    int GetVerticalChange() const { return dy_; }

private:
    int dx_;
    int dy_;
};

class PanelCloseRequestEvent {};

// Show's placement code that keeps the palette where the host remembers it.
inline constexpr short kPozitiaAmintita = -32768;
// SetClientSize's fixed point: the palette's top left corner stays in place.
inline constexpr short kColtulStangaSus = 1;

// What a palette tells its observers; the defaults do nothing and refuse a close request.
class PanelObserver {
public:
    virtual ~PanelObserver() = default;
    virtual void PanelCloseRequested(const PanelCloseRequestEvent&, bool* accepted) {
        if (accepted != nullptr) *accepted = false;
    }
    virtual void PanelResized(const PanelResizeEvent&) {}
};

class Palette {
public:
    // `modul_icon` names where the palette's icon comes from; the stand-in shows none.
    Palette(const ResurseModul& modul, short resursa, const ResurseModul& modul_icon, const GS::Guid& guid);
    virtual ~Palette();
    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;

    void Attach(PanelObserver& observator);
    void Detach(PanelObserver& observator);
    void BeginEventProcessing() { proceseaza_ = true; }
    void EndEventProcessing() { proceseaza_ = false; }

    // `pozitie` is the host's placement code.
    void Show(short pozitie = kPozitiaAmintita);
    void Hide();
    bool IsVisible() const { return Stare().vizibila; }
    void EnableItems();
    void DisableItems();
    void Dock();
    void Undock();
    bool IsDocked() const { return Stare().andocata; }

    int GetClientWidth() const { return Stare().latime; }
    int GetClientHeight() const { return Stare().inaltime; }
    // The palette keeps `punct_fix` in place; `final` is the host's last-step flag.
    void SetClientSize(int latime, int inaltime, short punct_fix = kColtulStangaSus, bool final = false);
    void Move(int dx, int dy);
    void CenterOnScreen();
    void BeginMoveResizeItems();
    void EndMoveResizeItems();

    // The host's number of the palette, 0 when it was not made.
    short GetId() const { return id_; }

private:
    DGStarePaleta Stare() const;
    static bool LaCerereaDeInchidere(void* context, short paleta);
    static void LaRedimensionare(void* context, short paleta, int dx, int dy);

    short id_ = 0;
    bool proceseaza_ = false;
    std::vector<PanelObserver*> observatori_;
};

}  // namespace DG
