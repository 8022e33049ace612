/*
 * Builds quoted literals byte by byte, escaping what JSON does not allow raw, and puts error
 * objects together from them.
 */
#include "paleta/TextJs.hpp"

namespace paleta {

std::string TextJs(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string iesire = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC4 would be negative and pass for a control
        // character below.
        const auto octet = static_cast<unsigned char>(c);
        switch (c) {
            case '\t': iesire += "\\t"; break;
            case '\n': iesire += "\\n"; break;
            case '\r': iesire += "\\r"; break;
            case '"': iesire += "\\\""; break;
            case '\\': iesire += "\\\\"; break;
            default:
                if (octet < 0x20) {
                    iesire += "\\u00";
                    iesire += kHex[octet >> 4];
                    iesire += kHex[octet & 0x0F];
                } else {
                    iesire += c;
                }
        }
    }
    return iesire + "\"";
}

std::string EroarePentruPagina(std::string_view cod, std::string_view mesaj) {
    // Only the message is escaped, so the code must hold no quote or backslash.
    return "{\"eroare\":\"" + std::string(cod) + "\",\"mesaj\":" + TextJs(mesaj) + "}";
}

}  // namespace paleta
