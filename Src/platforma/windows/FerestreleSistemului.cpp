// The system's windows through the window functions of Windows.
#include "platforma/FerestreleSistemului.hpp"

#include <windows.h>

#include <vector>

#include "platforma/windows/Lat.hpp"

namespace platforma {

namespace {

using Functie = std::function<bool(FereastraSistem)>;

// Passes each window from the system's enumeration to the caller's function, whose address travels
// in the LPARAM; returning false stops the enumeration. The other functions take the
// FereastraSistem handed out here and turn it back into an HWND.
BOOL CALLBACK Fiecare(HWND fereastra, LPARAM date) {
    const auto& functie = *reinterpret_cast<const Functie*>(date);
    return functie(reinterpret_cast<FereastraSistem>(fereastra)) ? TRUE : FALSE;
}

HWND H(FereastraSistem fereastra) { return reinterpret_cast<HWND>(fereastra); }

}  // namespace

void EnumeraFerestrele(const std::function<bool(FereastraSistem)>& fiecare) {
    // The address of fiecare is enough, because EnumWindows returns only after the last callback.
    EnumWindows(Fiecare, reinterpret_cast<LPARAM>(&fiecare));
}

void EnumeraCopiii(FereastraSistem parinte, const std::function<bool(FereastraSistem)>& fiecare) {
    EnumChildWindows(H(parinte), Fiecare, reinterpret_cast<LPARAM>(&fiecare));
}

bool FereastraProcesului(FereastraSistem fereastra) {
    DWORD proces = 0;
    GetWindowThreadProcessId(H(fereastra), &proces);
    // For a window that no longer exists the id stays 0, and the answer is false.
    return proces != 0 && proces == GetCurrentProcessId();
}

bool FereastraVizibila(FereastraSistem fereastra) { return IsWindowVisible(H(fereastra)) != FALSE; }

TextLat TextulFerestrei(FereastraSistem fereastra, std::size_t maxim) {
    // One place more for the terminating zero: with maxim 255 the buffer holds 256 and longer text
    // is cut to 255 characters.
    std::vector<wchar_t> tampon(maxim + 1, L'\0');
    const int lungime = GetWindowTextW(H(fereastra), tampon.data(), static_cast<int>(tampon.size()));
    return lungime > 0 ? windows::DinLat(tampon.data(), static_cast<std::size_t>(lungime)) : TextLat();
}

TextLat ClasaFerestrei(FereastraSistem fereastra, std::size_t maxim) {
    std::vector<wchar_t> tampon(maxim + 1, L'\0');
    const int lungime = GetClassNameW(H(fereastra), tampon.data(), static_cast<int>(tampon.size()));
    // A failed call gives 0 and so an empty text.
    return lungime > 0 ? windows::DinLat(tampon.data(), static_cast<std::size_t>(lungime)) : TextLat();
}

// Posted, not sent: the window's thread is the host's main thread, blocked in the dialog's modal loop.
bool PosteazaClicPeButon(FereastraSistem buton) { return PostMessageW(H(buton), BM_CLICK, 0, 0) != FALSE; }

}  // namespace platforma
