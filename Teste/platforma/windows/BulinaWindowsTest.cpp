// The badge's windows under the system's own window functions: made, found on a captioned main window with a
// status bar, painted with GDI+, moved, read back through GDI and written as a PNG file, then destroyed
// without leaving a GDI object behind; and the badge's state in the registry.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <objidl.h>
#include <gdiplus.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Comun/Mediu.hpp"
#include "Resources/SiglaKervo.hpp"
#include "platforma/FerestreleBulinei.hpp"
#include "platforma/windows/ObservaStraturile.hpp"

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

// The last image each layered window was given, read through GDI from the memory DC it was handed over in:
// copied into a 32-bit DIB section of the test's own, 0xAARRGGBB premultiplied, rows from the top.
struct Imagine {
    int latime = 0, inaltime = 0;
    std::vector<std::uint32_t> pixeli;
    std::uint32_t Pixel(int x, int y) const { return pixeli[static_cast<std::size_t>(y * latime + x)]; }
};
std::map<HWND, Imagine>& Imagini() {
    static std::map<HWND, Imagine> imagini;
    return imagini;
}

void Copiaza(HWND fereastra, HDC sursa, int w, int h) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* biti = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &biti, nullptr, 0);
    HDC memorie = CreateCompatibleDC(sursa);
    HGDIOBJ vechi = SelectObject(memorie, dib);
    BitBlt(memorie, 0, 0, w, h, sursa, 0, 0, SRCCOPY);
    GdiFlush();
    auto& imagine = Imagini()[fereastra];
    imagine.latime = w;
    imagine.inaltime = h;
    imagine.pixeli.assign(static_cast<const std::uint32_t*>(biti), static_cast<const std::uint32_t*>(biti) + w * h);
    SelectObject(memorie, vechi);
    DeleteDC(memorie);
    DeleteObject(dib);
}

// The image as a PNG file, through GDI+'s encoder.
bool SalveazaPng(Imagine imagine, const fs::path& cale) {
    ULONG_PTR jeton = 0;
    Gdiplus::GdiplusStartupInput intrare;
    if (Gdiplus::GdiplusStartup(&jeton, &intrare, nullptr) != Gdiplus::Ok) return false;
    bool scris = false;
    {
        Gdiplus::Bitmap bitmap(imagine.latime, imagine.inaltime, imagine.latime * 4, PixelFormat32bppPARGB,
                               reinterpret_cast<BYTE*>(imagine.pixeli.data()));
        const CLSID png = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
        scris = bitmap.Save(cale.wstring().c_str(), &png, nullptr) == Gdiplus::Ok;
    }
    Gdiplus::GdiplusShutdown(jeton);
    return scris;
}

// What the open pop-up menu showed, looked at from a timer while the menu runs, which then closes it.
struct MeniuVazut {
    int randuri = -1;
    bool al_doilea_gri = false;
    int in_submeniu = -1;
    bool primul_din_submeniu_gri = false;
};
MeniuVazut meniu_vazut;

void CALLBACK PrivesteMeniul(HWND, UINT, UINT_PTR ceas, DWORD) {
    KillTimer(nullptr, ceas);
    if (HWND fereastra = FindWindowW(L"#32768", nullptr)) {
        if (auto meniu = reinterpret_cast<HMENU>(SendMessageW(fereastra, MN_GETHMENU, 0, 0))) {
            meniu_vazut.randuri = GetMenuItemCount(meniu);
            meniu_vazut.al_doilea_gri = (GetMenuState(meniu, 1, MF_BYPOSITION) & MF_GRAYED) != 0;
            if (HMENU sub = GetSubMenu(meniu, 5)) {
                meniu_vazut.in_submeniu = GetMenuItemCount(sub);
                meniu_vazut.primul_din_submeniu_gri = (GetMenuState(sub, 0, MF_BYPOSITION) & MF_GRAYED) != 0;
            }
        }
    }
    EndMenu();
}

// Under wine on a machine without a display, windows are made only by wine's null graphics driver, which a
// desktop takes when it is made: the test chooses it in the prefix, then runs itself again in a new process on
// a new desktop.
// True when this process is to go on with the test; otherwise `reusit` tells how the new process did.
bool InProcesCuDriverNul(const char* test, bool& reusit) {
    if (!teste::SubWine() || GetEnvironmentVariableW(L"KERVO_DRIVER_NUL", nullptr, 0) != 0) return true;
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Drivers", L"Graphics", REG_SZ, L"null", sizeof(L"null"));
    SetEnvironmentVariableW(L"KERVO_DRIVER_NUL", L"1");
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring linie = L"\"" + std::wstring(program) + L"\" --gtest_filter=" + fs::path(test).wstring();
    STARTUPINFOW pornire{};
    pornire.cb = sizeof(pornire);
    // A desktop of its own, made anew: its desktop window comes with the driver chosen now.
    wchar_t birou[] = L"kervo-driver-nul";
    pornire.lpDesktop = birou;
    PROCESS_INFORMATION proces{};
    reusit = false;
    if (CreateProcessW(program, linie.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &pornire, &proces)) {
        WaitForSingleObject(proces.hProcess, 120000);
        DWORD cod = 1;
        GetExitCodeProcess(proces.hProcess, &cod);
        reusit = cod == 0;
        CloseHandle(proces.hThread);
        CloseHandle(proces.hProcess);
    }
    SetEnvironmentVariableW(L"KERVO_DRIVER_NUL", nullptr);
    return false;
}

TEST(BulinaWindows, PictataMutataSiDistrusaFaraObiecteGdiRamase) {
    bool reusit = false;
    if (!InProcesCuDriverNul("BulinaWindows.PictataMutataSiDistrusaFaraObiecteGdiRamase", reusit)) {
        EXPECT_TRUE(reusit) << "the test failed in the process with wine's null graphics driver (its output above)";
        return;
    }
    PrincipalaDeProba principala;
    const fs::path dosar = teste::DosarNou("bulina-windows");
    platforma::windows::ObservaStraturile(Copiaza);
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
        const HWND bulina = FindWindowW(L"KervoBulina", nullptr);
        const Imagine& pictata = Imagini()[bulina];
        ASSERT_EQ(pictata.latime, g.Fereastra());
        EXPECT_EQ(pictata.Pixel(centru, centru), 0xFF22C55Eu);  // the dot, green for a connection
        EXPECT_EQ(pictata.Pixel(0, 0) >> 24, 0u);              // the transparent border
        EXPECT_TRUE(SalveazaPng(pictata, dosar / ("bulina" + std::to_string(runda) + ".png")));

        platforma::MutaBulina(g.x - 100, g.y - 50);
        EXPECT_EQ(platforma::DreptunghiulBulinei().stanga, g.x - 100);
        EXPECT_EQ(platforma::DreptunghiulBulinei().sus, g.y - 50);

        // The bubble above it, inside the work area.
        ASSERT_TRUE(platforma::PicteazaAvizul(u"Kervo, 10:00: planul parterului a fost exportat", g.margine));
        EXPECT_TRUE(platforma::AvizulEVizibil());
        const Imagine& aviz = Imagini()[FindWindowW(L"KervoAviz", nullptr)];
        EXPECT_EQ(aviz.latime, 340 + 16);
        EXPECT_EQ(aviz.Pixel(aviz.latime / 2, 8 + 2), 0xFFFFFFFFu);  // the white card
        int cerneala = 0;  // the title's and the notice's dark pixels in the text column
        for (int y = 8; y < aviz.inaltime - 8; ++y)
            for (int x = 8 + 24 + 30; x < aviz.latime - 8; ++x) cerneala += (aviz.Pixel(x, y) & 0xFF) < 0x80;
        EXPECT_GT(cerneala, 200);
        EXPECT_TRUE(SalveazaPng(aviz, dosar / ("aviz" + std::to_string(runda) + ".png")));
        platforma::AscundeAvizul();
        EXPECT_FALSE(platforma::AvizulEVizibil());

        // The menu: its rows, the greyed one, the notices' submenu; closed without a choice.
        if (runda == 0) {
            using platforma::RandMeniuBulina;
            const std::vector<RandMeniuBulina> randuri{
                {1, "Deschide / închide asistentul", false, false, {}},
                {2, "Pune bulina înapoi în colț", true, false, {}},
                {0, "", false, true, {}},
                {3, "Ascunde bulina (o readuci din meniul KERVO)", false, false, {}},
                {0, "", false, true, {}},
                {0, "Ultimele acțiuni Kervo", false, false, {{0, "Kervo, 10:00: aviz", true, false, {}}}}};
            SetTimer(nullptr, 0, 300, PrivesteMeniul);
            EXPECT_EQ(platforma::ArataMeniulBulinei({g.x, g.y}, randuri), 0);
            EXPECT_EQ(meniu_vazut.randuri, 6);
            EXPECT_TRUE(meniu_vazut.al_doilea_gri);
            EXPECT_EQ(meniu_vazut.in_submeniu, 1);
            EXPECT_TRUE(meniu_vazut.primul_din_submeniu_gri);
        }

        platforma::DistrugeFerestreleBulinei();
        EXPECT_FALSE(platforma::ExistaFereastraBulinei());
        EXPECT_EQ(FindWindowW(L"KervoBulina", nullptr), nullptr);
    }
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdi_inainte);
    platforma::windows::ObservaStraturile(nullptr);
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
