// The badge's windows on Windows: layered pop-up windows that never take the focus, painted with GDI+ into
// a DIB section and handed to the system with per-pixel alpha; a tooltip; timers on the badge; the
// pop-up menu tracked with the command returned.
#include <windows.h>
#include <commctrl.h>
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstring>

#include "platforma/FerestreleBulinei.hpp"
#include "platforma/windows/Lat.hpp"
#include "platforma/windows/ObservaStraturile.hpp"

namespace platforma {

namespace {

using windows::Lat;
namespace G = Gdiplus;

// The one shared state behind the free functions here. CreeazaFerestreleBulinei fills it,
// GasesteFereastraPrincipala adds the host's main window, the painting and mouse functions read
// it, and DistrugeFerestreleBulinei empties it so that creation can run again. A null handle, or 0
// in gdiplus, means that part does not exist, and cleanup relies on that to skip it.
struct Ferestre {
    HWND bulina = nullptr;
    HWND sfat = nullptr;
    HWND aviz = nullptr;
    HWND principala = nullptr;
    HINSTANCE modul = nullptr;
    ULONG_PTR gdiplus = 0;
    G::Bitmap* sigla = nullptr;
    IStream* flux = nullptr;
    TratareaBulinei procedura = nullptr;
    TextLat sfat_text = u"Asistentul Kervo";
};

// Built on the first call. The window procedures get no context pointer of their own, so they
// reach the state through here too.
Ferestre& F() {
    static Ferestre ferestre;
    return ferestre;
}

// Turns window messages into MesajBulina values for the handler given at creation and keeps no
// drag or hover state itself. The handler is cleared only after the windows are destroyed, so
// messages sent during destruction still reach it.
LRESULT CALLBACK ProceduraBulinei(HWND fereastra, UINT mesaj, WPARAM w, LPARAM l) {
    const auto Spune = [](MesajBulina m) {
        if (F().procedura != nullptr) F().procedura(m);
    };
    switch (mesaj) {
        case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_HAND)); return TRUE;
        // The click is still delivered, but the badge is not activated, so keyboard focus stays
        // where it was.
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        case WM_TIMER:
            // The timer ids 1 and 2 are the ones passed to PornesteCeasul and OpresteCeasul; a
            // timer with another id would be swallowed without a call.
            if (w == 1) Spune(MesajBulina::Ceas1);
            if (w == 2) Spune(MesajBulina::Ceas2);
            return 0;
        case WM_MOUSEMOVE: Spune(MesajBulina::MiscareMouse); return 0;
        case WM_LBUTTONDOWN: Spune(MesajBulina::ApasareStanga); return 0;
        case WM_LBUTTONUP: Spune(MesajBulina::EliberareStanga); return 0;
        case WM_RBUTTONUP: Spune(MesajBulina::EliberareDreapta); return 0;
        // Windows sends this also when the program itself releases the capture, so
        // ElibereazaMouseul leads to a CapturaPierduta before it returns.
        case WM_CAPTURECHANGED: Spune(MesajBulina::CapturaPierduta); return 0;
        case WM_MOUSELEAVE: Spune(MesajBulina::MouseIesit); return 0;
        default: return DefWindowProcW(fereastra, mesaj, w, l);
    }
}

LRESULT CALLBACK ProceduraAvizului(HWND fereastra, UINT mesaj, WPARAM w, LPARAM l) {
    switch (mesaj) {
        case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_HAND)); return TRUE;
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        // A click only hides the notice; the window is kept, and PicteazaAvizul shows it again
        // with new content.
        case WM_LBUTTONUP: ShowWindow(fereastra, SW_HIDE); return 0;
        default: return DefWindowProcW(fereastra, mesaj, w, l);
    }
}

// Takes 0xRRGGBB; each cast keeps the low byte after the shift, so 0x0B2A4A becomes red 11, green
// 42, blue 74.
G::Color Culoare(unsigned rgb, BYTE alfa = 255) {
    return G::Color(alfa, static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}

// A 32-bit top-down DIB section and a premultiplied GDI+ bitmap over its bits.
struct Panza {
    HBITMAP dib = nullptr;
    void* biti = nullptr;
    int latime = 0, inaltime = 0;
    Panza(int w, int h) : latime(w), inaltime(h) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        // A negative height puts the top row first in memory, which matches the positive stride of
        // latime * 4 that the painters give GDI+. At 32 bits per pixel the rows need no padding.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        // On failure dib stays null, and callers must check it before they draw into biti.
        dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &biti, nullptr, 0);
    }
    ~Panza() {
        if (dib != nullptr) DeleteObject(dib);
    }
    // A copy would delete the same bitmap twice.
    Panza(const Panza&) = delete;
    Panza& operator=(const Panza&) = delete;
};

// When set, it is called before each layered update with the memory DC that already holds the
// finished picture.
windows::ObservatorStrat observator_ = nullptr;

// Hands the painted bits to the layered window at (x, y), per-pixel alpha, constant alpha 255.
void ActualizeazaStratul(HWND fereastra, const Panza& panza, int x, int y) {
    HDC ecran = GetDC(nullptr);
    HDC memorie = CreateCompatibleDC(ecran);
    // The previous object is kept because the bitmap must leave the DC before Panza deletes it; a
    // bitmap still selected into a DC cannot be deleted.
    HGDIOBJ vechi = SelectObject(memorie, panza.dib);
    if (observator_ != nullptr) observator_(fereastra, memorie, panza.latime, panza.inaltime);
    POINT unde{x, y}, sursa{0, 0};
    SIZE marime{panza.latime, panza.inaltime};
    // AC_SRC_ALPHA expects colours already multiplied by their alpha, which is why the painters
    // draw in PixelFormat32bppPARGB.
    BLENDFUNCTION amestec{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Position, size and picture change in one call; this is also how the windows, created at 1 ×
    // 1, get their real size.
    UpdateLayeredWindow(fereastra, ecran, &unde, &marime, memorie, &sursa, 0, &amestec, ULW_ALPHA);
    SelectObject(memorie, vechi);
    DeleteDC(memorie);
    ReleaseDC(nullptr, ecran);
}

// Without a logo nothing is drawn and the dark disc painted beforehand stays visible.
void DeseneazaSigla(G::Graphics& g, float x, float y, float d) {
    if (F().sigla == nullptr) return;
    G::GraphicsPath cerc;
    cerc.AddEllipse(x, y, d, d);
    g.SetClip(&cerc);
    // The image reaches one pixel past the circle on every side, so the clip cuts through picture
    // and not through its soft border: for d = 40 it is drawn 42 wide from x - 1.
    g.DrawImage(F().sigla, x - 1, y - 1, d + 2, d + 2);
    // Otherwise the ring, the dot or the text drawn afterwards would be cut to the logo's circle.
    g.ResetClip();
}

// Four quarter arcs, clockwise from the top left; GDI+ joins successive arcs with straight lines,
// so the sides need no calls of their own. With w = 100 and r = 10 the right-hand arcs sit in a
// box from x + 80 to x + 100.
void AdaugaDreptunghiRotunjit(G::GraphicsPath& cale, float x, float y, float w, float h, float r) {
    const float d = 2 * r;
    cale.AddArc(x, y, d, d, 180, 90);
    cale.AddArc(x + w - d, y, d, d, 270, 90);
    cale.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    cale.AddArc(x, y + h - d, d, d, 90, 90);
    cale.CloseFigure();
}

Dreptunghi DinRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// The best match of an enumeration so far. masura holds an area for main windows and a width for
// status bars; it starts at -1 so that even a window of size 0 can be taken, and on a tie the
// first one found stays.
struct Cautare {
    HWND gasita = nullptr;
    long long masura = -1;
};

BOOL CALLBACK CautaFereastraPrincipala(HWND fereastra, LPARAM parametru) {
    auto* cautare = reinterpret_cast<Cautare*>(parametru);
    DWORD proces = 0;
    GetWindowThreadProcessId(fereastra, &proces);
    // Candidates are visible, unowned windows of this process with a full caption. WS_CAPTION is
    // made of two bits, so it is compared as a whole: a window with just a border would pass a
    // plain non-zero test.
    if (proces != GetCurrentProcessId() || fereastra == F().bulina || fereastra == F().aviz ||
        !IsWindowVisible(fereastra) || GetWindow(fereastra, GW_OWNER) != nullptr ||
        (GetWindowLongW(fereastra, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
        return TRUE;
    RECT r{};
    GetWindowRect(fereastra, &r);
    // Widened before the multiplication, so the product is not computed in 32 bits.
    const long long arie = static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
    if (arie > cautare->masura) {
        cautare->masura = arie;
        cautare->gasita = fereastra;
    }
    // The enumeration goes on to the end, since a larger window may still follow.
    return TRUE;
}

// Keeps the widest visible status bar. EnumChildWindows also descends into children of children,
// so the bar need not sit directly under the main window.
BOOL CALLBACK CautaBaraDeStare(HWND fereastra, LPARAM parametru) {
    auto* cautare = reinterpret_cast<Cautare*>(parametru);
    wchar_t clasa[64] = {};
    if (!IsWindowVisible(fereastra) || GetClassNameW(fereastra, clasa, 64) == 0 ||
        std::wcscmp(clasa, L"msctls_statusbar32") != 0)
        return TRUE;
    RECT r{};
    GetWindowRect(fereastra, &r);
    if (r.right - r.left > cautare->masura) {
        cautare->masura = r.right - r.left;
        cautare->gasita = fereastra;
    }
    return TRUE;
}

// The status bar's first part on the screen, when it is at least 120 × 12.
std::optional<Dreptunghi> ColtulBareiDeStare() {
    Cautare cautare;
    EnumChildWindows(F().principala, CautaBaraDeStare, reinterpret_cast<LPARAM>(&cautare));
    if (cautare.gasita == nullptr) return std::nullopt;
    RECT r{};
    // Asks for part 0. The message carries a plain pointer, which works because the main window
    // was chosen from this process.
    if (!SendMessageW(cautare.gasita, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&r))) return std::nullopt;
    if (r.right - r.left < 120 || r.bottom - r.top < 12) return std::nullopt;
    // The rectangle is relative to the bar; mapping it as two points gives its corners on the
    // screen.
    MapWindowPoints(cautare.gasita, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return DinRect(r);
}

Dreptunghi ZonaClientPeEcran(HWND fereastra) {
    RECT r{};
    GetClientRect(fereastra, &r);
    MapWindowPoints(fereastra, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return DinRect(r);
}

// Tries the window's own DPI, then the screen's, then 96. The result is at least 1, so sizes can
// be scaled by it.
int AflaDpi(HWND fereastra) {
    using DpiPentruFereastra = UINT(WINAPI*)(HWND);
    // Looked up once at run time and not linked, so the module still loads on a Windows whose
    // user32.dll lacks the function.
    static const DpiPentruFereastra functie = [] {
        HMODULE user = GetModuleHandleW(L"user32.dll");
        return user == nullptr ? nullptr
                               : reinterpret_cast<DpiPentruFereastra>(
                                     reinterpret_cast<void*>(GetProcAddress(user, "GetDpiForWindow")));
    }();
    int dpi = 0;
    if (functie != nullptr) dpi = static_cast<int>(functie(fereastra));
    if (dpi == 0) {
        HDC ecran = GetDC(nullptr);
        dpi = GetDeviceCaps(ecran, LOGPIXELSX);
        ReleaseDC(nullptr, ecran);
    }
    return dpi < 1 ? 96 : dpi;
}

// Describes the badge as the tooltip's single tool. Adding and updating must name the same hwnd
// and uId, or the control would not find the tool; TTF_SUBCLASS lets it watch the badge's mouse
// messages by itself.
TOOLINFOW Unealta() {
    TOOLINFOW unealta{};
    // The size without the structure's last field, since older common controls refuse the full
    // one.
    unealta.cbSize = TTTOOLINFOW_V2_SIZE;
    unealta.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    unealta.hwnd = F().bulina;
    unealta.uId = reinterpret_cast<UINT_PTR>(F().bulina);
    // Points into F().sfat_text, so the text must be stored before this call and stay unchanged
    // until the message has been sent.
    unealta.lpszText = const_cast<wchar_t*>(Lat(F().sfat_text));
    return unealta;
}

}  // namespace

void windows::ObservaStraturile(windows::ObservatorStrat observator) { observator_ = observator; }

// Starts GDI+, loads the logo, then makes the badge, the tooltip and the notice. Only GDI+ and the
// badge are required: without a logo, tooltip or notice it carries on, and the result's flags tell
// how far it got.
PornireaBulinei CreeazaFerestreleBulinei(std::span<const unsigned char> sigla_png, TratareaBulinei procedura) {
    PornireaBulinei pornire;
    // A second call changes nothing, the handler included; it only reports what already exists.
    if (F().bulina != nullptr) {
        pornire.grafica = pornire.fereastra = true;
        pornire.sigla = F().sigla != nullptr;
        return pornire;
    }
    G::GdiplusStartupInput intrare;
    if (G::GdiplusStartup(&F().gdiplus, &intrare, nullptr) != G::Ok) {
        // Zero tells the cleanup that there is nothing to shut down.
        F().gdiplus = 0;
        return pornire;
    }
    pornire.grafica = true;
    // Set before the window exists, because messages arrive already while it is being created.
    F().procedura = procedura;

    // The logo: its bytes in a movable block, a stream that frees the block, a bitmap read from the stream.
    if (HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE, sigla_png.size())) {
        if (void* octeti = GlobalLock(bloc)) {
            std::memcpy(octeti, sigla_png.data(), sigla_png.size());
            GlobalUnlock(bloc);
        }
        // TRUE gives the block to the stream, which frees it at its last Release; if the stream
        // was not made, the block is still ours to free.
        if (CreateStreamOnHGlobal(bloc, TRUE, &F().flux) != S_OK) {
            F().flux = nullptr;
            GlobalFree(bloc);
        }
    }
    if (F().flux != nullptr) {
        // GDI+ may read from the stream for as long as the bitmap lives, so flux is kept beside it
        // and not released here.
        F().sigla = G::Bitmap::FromStream(F().flux);
        // An object can come back even for bytes that are not a picture; only its status tells.
        if (F().sigla != nullptr && F().sigla->GetLastStatus() != G::Ok) {
            delete F().sigla;
            F().sigla = nullptr;
        }
    }
    pornire.sigla = F().sigla != nullptr;

    // Finds the module that contains this code, which need not be the process's executable, and
    // registers the classes under it.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(reinterpret_cast<void*>(&ProceduraBulinei)), &F().modul);
    WNDCLASSEXW clasa{};
    clasa.cbSize = sizeof(clasa);
    clasa.lpfnWndProc = ProceduraBulinei;
    clasa.hInstance = F().modul;
    clasa.hCursor = LoadCursorW(nullptr, IDC_HAND);
    clasa.lpszClassName = L"KervoBulina";
    RegisterClassExW(&clasa);
    // WS_EX_LAYERED is required by UpdateLayeredWindow, WS_EX_TOOLWINDOW keeps the windows off the
    // taskbar and out of Alt+Tab, and WS_EX_NOACTIVATE stops a click from activating them.
    constexpr DWORD kStiluri = WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TOOLWINDOW;
    F().bulina = CreateWindowExW(kStiluri, L"KervoBulina", L"Asistentul Kervo", WS_POPUP, 0, 0, 1, 1, nullptr,
                                 nullptr, F().modul, nullptr);
    if (F().bulina == nullptr) {
        // Read before the cleanup, whose own system calls could replace the error code.
        pornire.cod = GetLastError();
        DistrugeFerestreleBulinei();
        // DistrugeFerestreleBulinei unregisters classes only when the badge exists, so here it is
        // done separately.
        UnregisterClassW(L"KervoBulina", F().modul);
        return pornire;
    }
    pornire.fereastra = true;

    INITCOMMONCONTROLSEX controale{sizeof(controale), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controale);
    F().sfat = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, F().bulina, nullptr,
                               F().modul, nullptr);
    if (F().sfat != nullptr) {
        // Set again because cleanup leaves the last text of an earlier run in place.
        F().sfat_text = u"Asistentul Kervo";
        TOOLINFOW unealta = Unealta();
        SendMessageW(F().sfat, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&unealta));
    }

    // The notice shares the badge's module and cursor; only the procedure and the class name
    // differ.
    WNDCLASSEXW clasa_aviz = clasa;
    clasa_aviz.lpfnWndProc = ProceduraAvizului;
    clasa_aviz.lpszClassName = L"KervoAviz";
    RegisterClassExW(&clasa_aviz);
    F().aviz = CreateWindowExW(kStiluri, L"KervoAviz", L"Kervo", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, F().modul,
                               nullptr);
    // Gives the handler a Ceas1 four times a second until the timer is stopped or the windows are
    // destroyed.
    SetTimer(F().bulina, 1, 250, nullptr);
    return pornire;
}

// Also runs after a creation that stopped halfway, and may be called twice, since each part is
// checked first. It must run on the thread that created the windows, as DestroyWindow refuses any
// other.
void DistrugeFerestreleBulinei() {
    if (F().bulina != nullptr) {
        KillTimer(F().bulina, 1);
        KillTimer(F().bulina, 2);
        if (F().sfat != nullptr) DestroyWindow(F().sfat);
        if (F().aviz != nullptr) DestroyWindow(F().aviz);
        // The badge goes after the tooltip it owns and before its class, which cannot be
        // unregistered while a window of it exists.
        DestroyWindow(F().bulina);
        UnregisterClassW(L"KervoBulina", F().modul);
        UnregisterClassW(L"KervoAviz", F().modul);
    }
    F().bulina = F().sfat = F().aviz = F().principala = nullptr;
    // Bitmap first, then the stream it reads from, then GDI+ itself: a GDI+ object must not
    // outlive the shutdown.
    delete F().sigla;
    F().sigla = nullptr;
    if (F().flux != nullptr) F().flux->Release();
    F().flux = nullptr;
    if (F().gdiplus != 0) G::GdiplusShutdown(F().gdiplus);
    F().gdiplus = 0;
    F().procedura = nullptr;
}

// The handle alone is not enough: once owned by the main window, the badge is destroyed along with
// it while F() still holds the old value.
bool ExistaFereastraBulinei() { return F().bulina != nullptr && IsWindow(F().bulina); }
bool ExistaFereastraPrincipala() { return F().principala != nullptr && IsWindow(F().principala); }

// Keeps the window already found for as long as it exists and searches only afterwards. noua is
// true just for the call that found one, so the caller can react once per main window.
bool GasesteFereastraPrincipala(bool& noua) {
    noua = false;
    if (ExistaFereastraPrincipala()) return true;
    Cautare cautare;
    EnumWindows(CautaFereastraPrincipala, reinterpret_cast<LPARAM>(&cautare));
    F().principala = cautare.gasita;
    if (F().principala == nullptr) return false;
    // For a pop-up this sets the owner: the badge stays above the main window and is hidden when
    // that is minimized.
    SetWindowLongPtrW(F().bulina, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(F().principala));
    noua = true;
    return true;
}

std::optional<FereastraPrincipala> CitesteFereastraPrincipala() {
    if (!ExistaFereastraPrincipala()) return std::nullopt;
    FereastraPrincipala p;
    p.vizibila = IsWindowVisible(F().principala) != FALSE;
    p.minimizata = IsIconic(F().principala) != FALSE;
    p.activata = IsWindowEnabled(F().principala) != FALSE;
    p.client = ZonaClientPeEcran(F().principala);
    p.dpi = AflaDpi(F().principala);
    p.partea_bara = ColtulBareiDeStare();
    return p;
}

// Paints the whole badge anew, back to front: shadow, disc, logo, ring, status dot. The inner
// block ends the GDI+ objects before the bits are handed over and before panza frees them.
void PicteazaBulina(const GeometriaBulinei& geo, bool conectat, bool paleta, bool deasupra) {
    const int w = geo.Fereastra();
    if (F().bulina == nullptr || w <= 0) return;
    Panza panza(w, w);
    if (panza.dib == nullptr) return;
    {
        G::Bitmap imagine(w, w, w * 4, PixelFormat32bppPARGB, static_cast<BYTE*>(panza.biti));
        G::Graphics g(&imagine);
        g.SetSmoothingMode(G::SmoothingModeAntiAlias);
        g.SetInterpolationMode(G::InterpolationModeHighQualityBicubic);
        g.SetPixelOffsetMode(G::PixelOffsetModeHighQuality);
        g.Clear(G::Color(0, 0, 0, 0));
        const float d = static_cast<float>(geo.latura), m = static_cast<float>(geo.margine);
        for (int n = geo.margine; n >= 1; --n) {
            // Ellipses shrink and darken towards the disc and pile up into a soft shadow: with
            // margine 6 the alpha goes from 5 at n = 6 to 25 at n = 1. With margine 0 there is no
            // shadow.
            G::SolidBrush umbra(Culoare(0x000000, static_cast<BYTE>(5 + 4 * (geo.margine - n))));
            g.FillEllipse(&umbra, m - 0.7f * n, m - 0.7f * n + 0.25f * m, d + 1.4f * n, d + 1.4f * n);
        }
        G::SolidBrush disc(Culoare(0x0B2A4A));
        g.FillEllipse(&disc, m, m, d, d);
        DeseneazaSigla(g, m, m, d);
        const float baza = 0.04f * d;
        // At d = 40 the ring is 1.6 thick, or 2.6 when hovered or with the palette; at d = 16 both
        // fall under the minimum and give 1.2.
        const float inel = (deasupra || paleta) ? std::max(0.065f * d, 1.2f) : std::max(baza, 1.2f);
        const G::Color culoare_inel =
            paleta ? Culoare(0x38BDF8) : (geo.margine == 0 ? Culoare(0x788CA0) : Culoare(0xFFFFFF, 230));
        G::Pen creion(culoare_inel, inel);
        // A pen draws centred on its path, so moving in by half its width keeps the ring inside
        // the disc's edge.
        g.DrawEllipse(&creion, m + inel / 2, m + inel / 2, d - inel, d - inel);
        // The dot is centred at 0.82 d on both axes, with a white rim b wide. For d = 40 and m = 6
        // it is 12 wide from 32.8, and its rim starts at 31.2.
        const float punct = 0.3f * d, p = 0.82f * d + m - punct / 2, b = std::max(baza, 1.0f);
        G::SolidBrush alb(Culoare(0xFFFFFF));
        g.FillEllipse(&alb, p - b, p - b, punct + 2 * b, punct + 2 * b);
        G::SolidBrush stare(Culoare(conectat ? 0x22C55E : 0x94A3B8));
        g.FillEllipse(&stare, p, p, punct, punct);
    }
    ActualizeazaStratul(F().bulina, panza, geo.x, geo.y);
}

void ArataBulina() { ShowWindow(F().bulina, SW_SHOWNOACTIVATE); }
void AscundeBulina() { ShowWindow(F().bulina, SW_HIDE); }

void SeteazaSfatulBulinei(const std::string& text) {
    if (F().sfat == nullptr) return;
    // Stored first, because Unealta points the message at this string.
    F().sfat_text = Utf16DinUtf8(text);
    TOOLINFOW unealta = Unealta();
    SendMessageW(F().sfat, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&unealta));
}

Dreptunghi DreptunghiulBulinei() {
    RECT r{};
    if (F().bulina == nullptr || !GetWindowRect(F().bulina, &r)) return {};
    return DinRect(r);
}

void MutaBulina(int x, int y) {
    SetWindowPos(F().bulina, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

// Asks for the topmost window under the cursor, so a badge covered by another window does not
// count, nor do its fully transparent pixels.
bool MouseulEPesteBulina() {
    POINT cursor{};
    return F().bulina != nullptr && GetCursorPos(&cursor) && WindowFromPoint(cursor) == F().bulina;
}

// One request yields one WM_MOUSELEAVE; it must be made again for the next time the mouse enters.
void UrmaresteIesireaMouseului() {
    TRACKMOUSEEVENT urmarire{sizeof(urmarire), TME_LEAVE, F().bulina, 0};
    TrackMouseEvent(&urmarire);
}

// During a drag the badge keeps getting mouse messages even when the cursor is outside it.
void CapteazaMouseul() { SetCapture(F().bulina); }
void ElibereazaMouseul() { ReleaseCapture(); }

Punct PozitiaCursorului() {
    POINT cursor{};
    GetCursorPos(&cursor);
    return {cursor.x, cursor.y};
}

int PragulDeTragere() { return GetSystemMetrics(SM_CXDRAG); }
// Starting an id that is already running replaces its interval and begins the wait again.
void PornesteCeasul(int id, int milisecunde) {
    SetTimer(F().bulina, static_cast<UINT_PTR>(id), static_cast<UINT>(milisecunde), nullptr);
}
void OpresteCeasul(int id) { KillTimer(F().bulina, static_cast<UINT_PTR>(id)); }

// Works in two passes: it measures title and text to get the card's height, then paints the card
// with its shadow and places it beside the badge. False means nothing was shown.
bool PicteazaAvizul(const TextLat& text, int margine) {
    if (F().aviz == nullptr) return false;
    const MarimiAviz m = MarimiAvizului(F().principala != nullptr ? AflaDpi(F().principala) : 96);
    const float tw = static_cast<float>(m.Coloana());
    const wchar_t* titlu = L"Kervo a modificat modelul";
    // "Segoe UI"; where it is not installed (wine on a machine without Windows' fonts), the first installed
    // family, so that the notice is still written.
    G::FontFamily segoe(L"Segoe UI");
    G::InstalledFontCollection instalate;
    G::FontFamily prima;
    INT gasite = 0;
    if (!segoe.IsAvailable() && instalate.GetFamilyCount() > 0) instalate.GetFamilies(1, &prima, &gasite);
    // gasite stays 0 when the fallback was not needed or found nothing, and Segoe UI is kept then.
    const G::FontFamily* familie = segoe.IsAvailable() || gasite == 0 ? &segoe : &prima;
    G::Font font_titlu(familie, static_cast<float>(m.font_titlu), G::FontStyleBold, G::UnitPixel);
    G::Font font_text(familie, static_cast<float>(m.font_text), G::FontStyleRegular, G::UnitPixel);
    G::StringFormat format;
    format.SetTrimming(G::StringTrimmingEllipsisWord);

    int th = 0, bh = 0;
    {
        // Measuring needs a Graphics, but the real canvas cannot be sized before the heights are
        // known.
        G::Bitmap ciorna(1, 1, PixelFormat32bppPARGB);
        G::Graphics g(&ciorna);
        G::RectF cutie;
        g.MeasureString(titlu, -1, &font_titlu, G::RectF(0, 0, tw, 1000), &format, &cutie);
        th = static_cast<int>(cutie.Height);
        // The text's height is limited to m.masura; what does not fit is cut at a word, with an
        // ellipsis.
        g.MeasureString(Lat(text), static_cast<INT>(text.size()), &font_text,
                        G::RectF(0, 0, tw, static_cast<float>(m.masura)), &format, &cutie);
        bh = static_cast<int>(cutie.Height);
    }
    const int h = InaltimeaCartonasului(m, th, bh);
    const int a = m.umbra, p = m.interior, c = m.sigla, l = m.latime;
    Panza panza(l + 2 * a, h + 2 * a);
    if (panza.dib == nullptr) return false;
    {
        G::Bitmap imagine(panza.latime, panza.inaltime, panza.latime * 4, PixelFormat32bppPARGB,
                          static_cast<BYTE*>(panza.biti));
        G::Graphics g(&imagine);
        g.SetSmoothingMode(G::SmoothingModeAntiAlias);
        g.SetInterpolationMode(G::InterpolationModeHighQualityBicubic);
        g.SetTextRenderingHint(G::TextRenderingHintAntiAliasGridFit);
        g.Clear(G::Color(0, 0, 0, 0));
        for (int n = a; n >= 1; --n) {
            G::GraphicsPath umbra;
            // Each layer grows by 0.6 n per side and sits a / 3 lower. At n = a it ends about 0.93
            // a below the card, still inside the border of a left on the canvas.
            AdaugaDreptunghiRotunjit(umbra, a - 0.6f * n, a / 3.0f + a - 0.6f * n, l + 1.2f * n, h + 1.2f * n,
                                     m.raza + 0.6f * n);
            G::SolidBrush pensula(Culoare(0x000000, static_cast<BYTE>(4 + 3 * (a - n))));
            g.FillPath(&pensula, &umbra);
        }
        G::GraphicsPath cartonas;
        AdaugaDreptunghiRotunjit(cartonas, static_cast<float>(a), static_cast<float>(a), static_cast<float>(l),
                                 static_cast<float>(h), static_cast<float>(m.raza));
        G::SolidBrush alb(Culoare(0xFFFFFF));
        g.FillPath(&alb, &cartonas);
        G::Pen contur(Culoare(0xD6DEE8), 1);
        g.DrawPath(&contur, &cartonas);
        G::SolidBrush disc(Culoare(0x0B2A4A));
        g.FillEllipse(&disc, a + p, a + p, c, c);
        DeseneazaSigla(g, static_cast<float>(a + p), static_cast<float>(a + p), static_cast<float>(c));
        const float x = static_cast<float>(a + 2 * p + c);
        G::SolidBrush cerneala_titlu(Culoare(0x0F172A));
        // The 2 extra pixels make up for the fraction cut from the measured height: 18.6 became 18
        // and is drawn in 20.
        g.DrawString(titlu, -1, &font_titlu, G::RectF(x, static_cast<float>(a + p), tw, static_cast<float>(th + 2)),
                     &format, &cerneala_titlu);
        G::SolidBrush cerneala_text(Culoare(0x334155));
        g.DrawString(Lat(text), static_cast<INT>(text.size()), &font_text,
                     G::RectF(x, static_cast<float>(a + p + th + m.spatiu), tw, static_cast<float>(bh + 2)), &format,
                     &cerneala_text);
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    // The work area leaves out the taskbar, and asking for the nearest monitor gives one even when
    // the badge is off every screen.
    GetMonitorInfoW(MonitorFromWindow(F().bulina, MONITOR_DEFAULTTONEAREST), &monitor);
    const Punct unde = PozitiaAvizului(DreptunghiulBulinei(), margine, m, h, DinRect(monitor.rcWork));
    // Set at every showing, since the main window may have been found or replaced after the notice
    // was created.
    SetWindowLongPtrW(F().aviz, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(F().principala));
    // The picture and place are set before the window is shown, so the previous notice does not
    // flash up.
    ActualizeazaStratul(F().aviz, panza, unde.x, unde.y);
    ShowWindow(F().aviz, SW_SHOWNOACTIVATE);
    SetWindowPos(F().aviz, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    return true;
}

bool AvizulEVizibil() { return F().aviz != nullptr && IsWindowVisible(F().aviz); }
void AscundeAvizul() {
    if (F().aviz != nullptr) ShowWindow(F().aviz, SW_HIDE);
}

namespace {
// Calls itself for submenus. A submenu appended with MF_POPUP belongs to its parent, so only the
// outermost menu has to be destroyed. A separator row ignores its other fields.
HMENU FaMeniul(const std::vector<RandMeniuBulina>& randuri) {
    HMENU meniu = CreatePopupMenu();
    for (const auto& r : randuri) {
        const TextLat text = Utf16DinUtf8(r.text);
        if (r.separator) {
            AppendMenuW(meniu, MF_SEPARATOR, 0, nullptr);
        } else if (!r.submeniu.empty()) {
            AppendMenuW(meniu, MF_POPUP, reinterpret_cast<UINT_PTR>(FaMeniul(r.submeniu)), Lat(text));
        } else {
            AppendMenuW(meniu, MF_STRING | (r.gri ? MF_GRAYED : 0u), static_cast<UINT_PTR>(r.id), Lat(text));
        }
    }
    return meniu;
}
}  // namespace

int ArataMeniulBulinei(Punct unde, const std::vector<RandMeniuBulina>& randuri) {
    HMENU meniu = FaMeniul(randuri);
    // Blocks until the menu closes, while badge messages such as timers still reach the handler.
    // It returns the chosen row's id, or 0 when nothing was chosen, so 0 cannot serve as a row's
    // id.
    const int ales = static_cast<int>(TrackPopupMenu(meniu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, unde.x,
                                                     unde.y, 0, F().bulina, nullptr));
    DestroyMenu(meniu);  // with its submenus
    return ales;
}

}  // namespace platforma
