#pragma once
// A browser item of a palette: shows the page of an address, runs scripts in it (no result is read back)
// and gives it the add-on's JavaScript objects, which the host puts into every page the item loads.
#include "Api/DG/Palette.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Js.hpp"

namespace DG {

class Browser {
public:
    Browser(Palette& paleta, short element) : paleta_(paleta), element_(element) {}
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    short GetId() const { return element_; }
    void LoadURL(const GS::UniString& adresa);
    // The address of the page shown, "" before any.
    GS::UniString GetURL() const;
    void ExecuteJS(const GS::UniString& script);
    bool RegisterAsynchJSObject(const ObiectJs& obiect);
    void SetSize(int latime, int inaltime);
    void Resize(int dx, int dy);

private:
    Palette& paleta_;
    short element_;
};

}  // namespace DG
