// The host's PDF and PNG pictures where cairo is not at hand (the Windows build): a one-page PDF that names
// what the window in front shows, and a PNG of the window's size with each element's box outlined. Real files,
// so the add-on's road is the same.
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "Simulata/Ferestre/CutiileInPlan.hpp"
#include "Simulata/Ferestre/Desenare.hpp"
#include "Simulata/Ferestre/ScriitorPng.hpp"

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

bool DeseneazaPng(const std::filesystem::path& cale, const Model& model, const Vedere& vedere,
                  const API_SavePars_Picture&) {
    constexpr int kLatime = 1200, kInaltime = 800;  // the window's picture, as the cairo build draws it
    return Scrie(cale, PngRgb(kLatime, kInaltime, CutiileInPlan(model, vedere, kLatime, kInaltime)));
}

}  // namespace simulata
