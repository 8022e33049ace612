// JPEG files read with GDI+, as the badge reads its logo: the bytes in a movable block, a stream over it, a
// bitmap from the stream, whose format must be JPEG.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <cstring>

#include "Simulata/Elemente/Jpeg.hpp"

namespace simulata {

namespace {

namespace G = Gdiplus;

// GDI+ started once for the host's life.
bool GdiplusPornit() {
    static const bool pornit = [] {
        ULONG_PTR jeton = 0;
        G::GdiplusStartupInput intrare;
        return G::GdiplusStartup(&jeton, &intrare, nullptr) == G::Ok;
    }();
    return pornit;
}

}  // namespace

std::optional<JpegCitit> CitesteJpeg(std::span<const unsigned char> octeti, bool cu_pixeli) {
    if (octeti.size() < 4 || !GdiplusPornit()) return std::nullopt;
    HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE, octeti.size());
    if (bloc == nullptr) return std::nullopt;
    if (void* tinta = GlobalLock(bloc)) {
        std::memcpy(tinta, octeti.data(), octeti.size());
        GlobalUnlock(bloc);
    }
    IStream* flux = nullptr;
    if (CreateStreamOnHGlobal(bloc, TRUE, &flux) != S_OK) {
        GlobalFree(bloc);
        return std::nullopt;
    }
    std::optional<JpegCitit> citit;
    {
        G::Bitmap imagine(flux);
        GUID format{};
        // GDI+ reads the header when the bitmap is made and decodes only when the pixels are locked: a picture of
        // more than 2^28 pixels, which the host does not show, is refused from its header, before any decoding.
        const auto pixeli = static_cast<std::uint64_t>(imagine.GetWidth()) * imagine.GetHeight();
        if (imagine.GetLastStatus() == G::Ok && imagine.GetRawFormat(&format) == G::Ok &&
            IsEqualGUID(format, G::ImageFormatJPEG) && pixeli > 0 && pixeli <= (std::uint64_t{1} << 28)) {
            JpegCitit c;
            c.latime = static_cast<int>(imagine.GetWidth());
            c.inaltime = static_cast<int>(imagine.GetHeight());
            if (cu_pixeli) c.rgb.resize(static_cast<std::size_t>(c.latime) * static_cast<std::size_t>(c.inaltime) * 3);
            G::Rect tot(0, 0, c.latime, c.inaltime);
            G::BitmapData date{};
            if (imagine.LockBits(&tot, G::ImageLockModeRead, PixelFormat24bppRGB, &date) == G::Ok) {
                for (int y = 0; cu_pixeli && y < c.inaltime; ++y) {
                    const auto* rand = static_cast<const unsigned char*>(date.Scan0) + static_cast<std::ptrdiff_t>(y) * date.Stride;
                    for (int x = 0; x < c.latime; ++x) {
                        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(c.latime) + static_cast<std::size_t>(x)) * 3;
                        c.rgb[i] = rand[x * 3 + 2], c.rgb[i + 1] = rand[x * 3 + 1], c.rgb[i + 2] = rand[x * 3];
                    }
                }
                imagine.UnlockBits(&date);
                citit = std::move(c);
            }
        }
    }
    flux->Release();
    return citit;
}

}  // namespace simulata
