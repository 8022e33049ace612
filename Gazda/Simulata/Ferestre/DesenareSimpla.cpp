// The host's PDF and PNG pictures where cairo is not at hand (the Windows build): a one-page PDF that names
// what the window in front shows, and a one-pixel PNG. Real files, so the add-on's road is the same.
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "Simulata/Ferestre/Desenare.hpp"

namespace simulata {

namespace {

bool Scrie(const std::filesystem::path& cale, const std::string& octeti) {
    std::ofstream fisier(cale, std::ios::binary | std::ios::trunc);
    fisier.write(octeti.data(), static_cast<std::streamsize>(octeti.size()));
    return static_cast<bool>(fisier.flush());
}

}  // namespace

bool DeseneazaPdf(const std::filesystem::path& cale, const Model&, const Vedere& vedere, const API_SavePars_Pdf&) {
    const std::string text = "BT /F1 18 Tf 40 500 Td (fereastra " + std::to_string(vedere.InFata().tip) + ") Tj ET";
    const std::array<std::string, 5> obiecte = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 842 595] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(text.size()) + " >>\nstream\n" + text + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    std::string pdf = "%PDF-1.4\n";
    std::string xref = "xref\n0 6\n0000000000 65535 f \n";
    for (std::size_t i = 0; i < obiecte.size(); ++i) {
        char pozitie[32];
        std::snprintf(pozitie, sizeof pozitie, "%010zu 00000 n \n", pdf.size());
        xref += pozitie;
        pdf += std::to_string(i + 1) + " 0 obj\n" + obiecte[i] + "\nendobj\n";
    }
    const std::size_t start = pdf.size();
    pdf += xref + "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + std::to_string(start) + "\n%%EOF\n";
    return Scrie(cale, pdf);
}

bool DeseneazaPng(const std::filesystem::path& cale, const Model&, const Vedere&, const API_SavePars_Picture&) {
    static constexpr unsigned char kPng[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00,
        0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xFF, 0xFF, 0x3F, 0x00, 0x05, 0xFE,
        0x02, 0xFE, 0xDC, 0xCC, 0x59, 0xE7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60,
        0x82};
    return Scrie(cale, std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
}

}  // namespace simulata
