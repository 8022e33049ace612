// The badge's windows under the system's own window functions: made, found on a captioned main window with a
// status bar, painted with GDI+, moved, read back through GDI and written as a PNG file, then destroyed
// without leaving a GDI object behind; and the badge's state in the registry.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <objidl.h>
#include <gdiplus.h>

#include <filesystem>

#include "Comun/Mediu.hpp"
#include "Resources/SiglaKervo.hpp"
#include "platforma/FerestreleBulinei.hpp"

namespace {

namespace fs = std::filesystem;
using platforma::Dreptunghi;

void Ignora(platforma::MesajBulina) {}

// A top-level captioned window with a status bar whose first part is 500 pixels wide.
struct PrincipalaDeProba {
    HWND fereastra = nullptr;
    HWND bara = nullptr;
    PrincipalaDeProba() {
        WNDCLASSEXW clasa{};
        clasa.cbSize = sizeof(clasa);
        clasa.lpfnWndProc = DefWindowProcW;
        clasa.hInstance = GetModuleHandleW(nullptr);
        clasa.lpszClassName = L"KervoProbaPrincipala";
        RegisterClassExW(&clasa);
        fereastra = CreateWindowExW(0, L"KervoProbaPrincipala", L"Archicad 28", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                    0, 1000, 700, nullptr, nullptr, clasa.hInstance, nullptr);
        INITCOMMONCONTROLSEX controale{sizeof(controale), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controale);
        bara = CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, fereastra, nullptr,
                               clasa.hInstance, nullptr);
        int parti[] = {500, -1};
        SendMessageW(bara, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parti));
        SendMessageW(bara, WM_SIZE, 0, 0);
    }
    ~PrincipalaDeProba() {
        DestroyWindow(fereastra);
        UnregisterClassW(L"KervoProbaPrincipala", GetModuleHandleW(nullptr));
    }
};

// The window's pixels read through GDI from its own DC into a 32-bit DIB section, saved as a PNG file; the
// pixel at (x, y) as 0xAARRGGBB.
std::uint32_t CitesteSiSalveaza(HWND fereastra, const fs::path& png, int x, int y) {
    RECT r{};
    GetWindowRect(fereastra, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* biti = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &biti, nullptr, 0);
    HDC sursa = GetDC(fereastra);
    HDC memorie = CreateCompatibleDC(sursa);
    HGDIOBJ vechi = SelectObject(memorie, dib);
    BitBlt(memorie, 0, 0, w, h, sursa, 0, 0, SRCCOPY);
    SelectObject(memorie, vechi);
    DeleteDC(memorie);
    ReleaseDC(fereastra, sursa);
    const std::uint32_t pixel = static_cast<const std::uint32_t*>(biti)[y * w + x];
    {
        ULONG_PTR jeton = 0;
        Gdiplus::GdiplusStartupInput intrare;
        Gdiplus::GdiplusStartup(&jeton, &intrare, nullptr);
        {
            Gdiplus::Bitmap imagine(w, h, w * 4, PixelFormat32bppRGB, static_cast<BYTE*>(biti));
            const CLSID png_clsid = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
            imagine.Save(png.wstring().c_str(), &png_clsid, nullptr);
        }
        Gdiplus::GdiplusShutdown(jeton);
    }
    DeleteObject(dib);
    return pixel;
}

TEST(BulinaWindows, PictataMutataSiDistrusaFaraObiecteGdiRamase) {
    PrincipalaDeProba principala;
    const fs::path dosar = teste::DosarNou("bulina-windows");
    const DWORD gdi_inainte = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int runda = 0; runda < 2; ++runda) {
        SCOPED_TRACE(runda);
        const auto pornire = platforma::CreeazaFerestreleBulinei(resurse::SiglaKervo(), Ignora);
        ASSERT_TRUE(pornire.grafica);
        ASSERT_TRUE(pornire.fereastra);
        EXPECT_TRUE(pornire.sigla);
        bool noua = false;
        ASSERT_TRUE(platforma::GasesteFereastraPrincipala(noua));
        EXPECT_TRUE(noua);
        const auto p = platforma::CitesteFereastraPrincipala();
        ASSERT_TRUE(p.has_value());
        EXPECT_TRUE(p->vizibila);
        EXPECT_FALSE(p->minimizata);
        ASSERT_TRUE(p->partea_bara.has_value());
        EXPECT_GE(p->partea_bara->Latime(), 120);

        // Free, in the client area's corner; the dot green for a connection.
        const auto g = platforma::GeometriaDupaStare({28, 60, false, true}, p->partea_bara, p->client, p->dpi);
        platforma::PicteazaBulina(g, true, false, false);
        platforma::ArataBulina();
        EXPECT_EQ(platforma::DreptunghiulBulinei(), (Dreptunghi{g.x, g.y, g.x + g.Fereastra(), g.y + g.Fereastra()}));
        const int centru = static_cast<int>(0.82 * g.latura) + g.margine;
        const std::uint32_t punct =
            CitesteSiSalveaza(FindWindowW(L"KervoBulina", nullptr), dosar / ("bulina" + std::to_string(runda) + ".png"), centru, centru);
        EXPECT_EQ(punct & 0xFFFFFF, 0x22C55Eu);
        EXPECT_GT(fs::file_size(dosar / ("bulina" + std::to_string(runda) + ".png")), 0u);

        platforma::MutaBulina(g.x - 100, g.y - 50);
        EXPECT_EQ(platforma::DreptunghiulBulinei().stanga, g.x - 100);
        EXPECT_EQ(platforma::DreptunghiulBulinei().sus, g.y - 50);

        // The bubble above it, inside the work area.
        ASSERT_TRUE(platforma::PicteazaAvizul(u"Kervo, 10:00: planul parterului a fost exportat", g.margine));
        EXPECT_TRUE(platforma::AvizulEVizibil());
        CitesteSiSalveaza(FindWindowW(L"KervoAviz", nullptr), dosar / ("aviz" + std::to_string(runda) + ".png"), 0, 0);
        platforma::AscundeAvizul();
        EXPECT_FALSE(platforma::AvizulEVizibil());

        platforma::DistrugeFerestreleBulinei();
        EXPECT_FALSE(platforma::ExistaFereastraBulinei());
        EXPECT_EQ(FindWindowW(L"KervoBulina", nullptr), nullptr);
    }
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdi_inainte);
}

TEST(BulinaWindows, StareaInRegistru) {
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Kervo-ai\\KERVO\\Bulina");
    EXPECT_EQ(platforma::CitesteStareaBulinei(), platforma::StareaBulinei{});
    const platforma::StareaBulinei scrisa{-500, 90, true, true};
    ASSERT_TRUE(platforma::ScrieStareaBulinei(scrisa));
    EXPECT_EQ(platforma::CitesteStareaBulinei(), scrisa);
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Kervo-ai\\KERVO\\Bulina");
}

}  // namespace
