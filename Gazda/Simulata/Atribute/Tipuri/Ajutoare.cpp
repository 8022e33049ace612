/*
 * Converts attribute values between the model's UTF-8 texts and the fixed fields and colour
 * channels of the records, and picks the attribute that takes the place of deleted ones. The
 * colour and text functions come in pairs, but a round trip can lose detail: channels are rounded
 * to 8 bits and long texts are cut. Nothing here keeps state between calls.
 */
#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"

#include <cmath>
#include <cstdio>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"
#include "text/Text.hpp"

namespace simulata::atribute {

std::string TextJson(const ValoareCamp& valoare) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    ScriitorJson json(scriitor);
    tipuri::Scrie(json, valoare);
    return std::string(text.GetString(), text.GetSize());
}

std::string HexDinCanale(const API_RGBColor& c) {
    auto canal = [](double v) {
        // Clamping keeps each channel at two hex digits, so "#", six digits and the zero fill the
        // 8 characters exactly. NaN and infinities count as 0. A channel of 0.5 gives 127.5,
        // rounded to 128, written "80".
        const double t = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
        return static_cast<int>(std::lround(t * 255.0));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", canal(c.f_red), canal(c.f_green), canal(c.f_blue));
    return text;
}

API_RGBColor CanaleDinHex(const std::string& hex) {
    API_RGBColor c;
    unsigned r = 0, g = 0, b = 0;
    // The length is checked as well because sscanf alone would also accept "#12345", reading 5 as
    // the last channel.
    if (hex.size() == 7 && std::sscanf(hex.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) {
        c.f_red = r / 255.0;
        c.f_green = g / 255.0;
        c.f_blue = b / 255.0;
    }
    return c;
}

void PuneInCamp(const std::string& text, char16_t* camp, std::size_t marime) {
    // One unit is kept for the zero, so `marime` must be at least 1, and it counts UTF-16 units,
    // not bytes.
    const std::u16string unitati = platforma::TaieUtf16(GS::UniString::DinUtf8(text).Unitati(), marime - 1);
    std::copy(unitati.begin(), unitati.end(), camp);
    camp[unitati.size()] = u'\0';
}

bool TextDinCamp(const char16_t* camp, std::size_t marime, std::string& text) {
    const std::size_t lungime = std::char_traits<char16_t>::find(camp, marime, u'\0') - camp;
    if (lungime >= marime) return false;
    text = GS::UniString(std::u16string(camp, lungime)).InUtf8();
    return true;
}

int PrimulRamas(const Model& model, TipAtribut tip, const std::set<API_AttributeIndex>& sterse) {
    for (const Atribut& a : model.atribute)
        if (a.tip == tip && sterse.count(a.index) == 0) return a.index;
    return 0;
}

}  // namespace simulata::atribute
