#pragma once
// JPEG files with nothing to decode, for the checks that must judge a picture by its header alone.
#include <string>

namespace teste {

// The markers of a JPEG with nothing to decode: its start, `inainte` (segments before the frame), a frame header
// (`cadru`: C0 baseline, C2 progressive) of `latime` x `inaltime` with three components, a scan's header, its end.
inline std::string AntetJpeg(int latime, int inaltime, char cadru = '\xC2', const std::string& inainte = "") {
    const auto doi = [](int v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; };
    return std::string("\xFF\xD8", 2) + inainte + "\xFF" + cadru + doi(17) + "\x08" + doi(inaltime) + doi(latime) +
           std::string("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10) +
           std::string("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x00\x03\x00\x00\x00\x00\xFF\xD9", 16);
}

}  // namespace teste
