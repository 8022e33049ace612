#include "fisiere/CautareaFisierelor.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include <rapidjson/document.h>

#include "fisiere/RegistrulFisierelor.hpp"
#include "json/Eroare.hpp"
#include "json/Parametri.hpp"
#include "json/ParseazaJson.hpp"
#include "json/Raspuns.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Ceas.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/Timp.hpp"

namespace fisiere {

namespace {

using platforma::TextLat;

// Folders no one keeps projects in, or that hold only copies of them; compared whole, lower-cased.
constexpr std::array<std::u16string_view, 13> kDosareOcolite = {
    u"appdata",      u"$recycle.bin",        u"system volume information", u"windows",
    u"program files", u"program files (x86)", u"programdata",               u"node_modules",
    u".git",         u"backup",              u"autosave",                  u"library",
    u"applications",
};

constexpr std::array<std::u16string_view, 4> kExtensiiCunoscute = {u"pln", u"pla", u"mod", u"tpl"};

bool EsteDosarOcolit(const TextLat& nume) {
    const TextLat mic = platforma::TransformaInLitereMici(nume);
    return std::find(kDosareOcolite.begin(), kDosareOcolite.end(), mic) != kDosareOcolite.end();
}

// Judges one entry of the folder being walked: subfolders to walk go to `subdosare`, hits to the shared list.
class AlegeIntrarea {
public:
    AlegeIntrarea(const LocDeCautare& radacina, const TextLat& dosar, const TextLat& relativ, StareaCautarii& stare,
                  std::vector<TextLat>& subdosare)
        : radacina_(radacina), dosar_(dosar), relativ_(relativ), stare_(stare), subdosare_(subdosare) {}

    bool operator()(const platforma::Intrare& intrare) const {
        if (intrare.ascuns_sau_sistem) return true;
        if (intrare.dosar) {
            // Links and junctions are never followed: they lead out of the root or round in a circle.
            if (!intrare.reparse && !EsteDosarOcolit(intrare.nume) && !intrare.nume.starts_with(u'.'))
                subdosare_.push_back(intrare.nume);
            return true;
        }
        // A file link may lead out of every searched folder: what it names is not the user's file here.
        if (intrare.legatura) return true;
        TextLat tip = platforma::AflaExtensia(intrare.nume);
        if (!stare_.extensii.contains(tip)) return true;
        if (!stare_.filtru.empty()) {
            // The name without its extension, then the folder: "pln" is not found in every .pln file.
            TextLat text = intrare.nume.substr(0, intrare.nume.size() - tip.size() - 1) + u" " + relativ_;
            if (PregatesteTextulCautat(std::move(text)).find(stare_.filtru) == TextLat::npos) return true;
        }
        TextLat cale = platforma::UnesteCai(dosar_, intrare.nume);
        // The open project's folder and the places are written apart ('/' or '\\'): one file is one key.
        TextLat cheie = platforma::CheiaCaii(cale);
        if (!stare_.luate.insert(cheie).second) return true;  // reached already from an earlier root
        stare_.gasite.push_back({std::move(cale), intrare.nume, std::move(tip),
                                 relativ_.empty() ? radacina_.eticheta : platforma::UnesteCai(radacina_.eticheta, relativ_),
                                 intrare.marime, intrare.modificat_unix, std::move(cheie)});
        return true;
    }

private:
    const LocDeCautare& radacina_;
    const TextLat& dosar_;
    const TextLat& relativ_;
    StareaCautarii& stare_;
    std::vector<TextLat>& subdosare_;
};

std::set<TextLat> ExtensiileCerute(const comenzi::ObiectJson& document) {
    std::set<TextLat> extensii;
    if (const std::optional<comenzi::ListaJson> lista = document.Lista("extensii")) {
        for (std::size_t i = 0; i < lista->Marime(); ++i) {
            const std::optional<std::string> text = lista->Text(i);
            if (!text) continue;
            TextLat tip = platforma::TransformaInLitereMici(platforma::Utf16DinUtf8(*text));
            if (tip.starts_with(u'.')) tip.erase(0, 1);
            if (std::find(kExtensiiCunoscute.begin(), kExtensiiCunoscute.end(), tip) != kExtensiiCunoscute.end())
                extensii.insert(std::move(tip));
        }
    }
    // Templates are listed only when asked for: the usual question is about projects.
    if (extensii.empty()) extensii = {u"pln", u"pla", u"mod"};
    return extensii;
}

// Megabytes with two decimals, the rest dropped: 1,048,575 bytes are 1.0, 10,484 bytes 0.0.
double MarimeaInMB(std::uint64_t octeti) { return static_cast<double>(octeti / 10485u) / 100.0; }

}  // namespace

TextLat PregatesteTextulCautat(TextLat text) {
    text = platforma::TransformaInLitereMici(std::move(text));
    for (char16_t& c : text) {
        switch (c) {
            case u'â': case u'ă': c = u'a'; break;
            case u'î': c = u'i'; break;
            case u'ş': case u'ș': c = u's'; break;
            case u'ţ': case u'ț': c = u't'; break;
            default: break;
        }
    }
    return text;
}

void ParcurgeDosarul(const LocDeCautare& radacina, const TextLat& dosar, const TextLat& relativ, int adincime,
                     StareaCautarii& stare) {
    // The budget is looked at as a folder is entered: a listing once begun is finished.
    if (platforma::CeasulCurent().AcumStabil() > stare.termen) {
        stare.trunchiat = true;
        return;
    }
    std::vector<TextLat> subdosare;
    platforma::EnumeraDosarul(dosar, AlegeIntrarea(radacina, dosar, relativ, stare, subdosare));
    if (adincime >= kAdincimeaMaxima) return;
    for (const TextLat& nume : subdosare) {
        ParcurgeDosarul(radacina, platforma::UnesteCai(dosar, nume),
                        relativ.empty() ? nume : platforma::UnesteCai(relativ, nume), adincime + 1, stare);
    }
}

bool EsteCaleLocala(std::u16string_view cale) {
    // A control character (a NUL above all, where the system's call would end the path) names no folder.
    if (std::any_of(cale.begin(), cale.end(), [](char16_t c) { return c < u' ' || c == u'\x7F'; })) return false;
    return !(cale.size() >= 2 && platforma::EsteSeparator(cale[0]) && platforma::EsteSeparator(cale[1]));
}

TextLat CaleaDosaruluiDat(const TextLat& dat) {
    const TextLat complet = platforma::AflaCaleaCompleta(dat);
    if (complet.empty() || !EsteCaleLocala(dat) || !EsteCaleLocala(complet)) return {};
    return platforma::TaieSeparatoriiFinali(complet);
}

std::string CautaFisiere(const std::string& parametri, const TextLat& cale_proiect) {
    const comenzi::Parametri document(parametri, comenzi::Citire::Ingaduitoare);

    StareaCautarii stare;
    if (const std::optional<std::string> cauta = document.Text("cauta"))
        stare.filtru = PregatesteTextulCautat(platforma::Utf16DinUtf8(*cauta));
    stare.extensii = ExtensiileCerute(document);

    std::vector<LocDeCautare> radacini;
    if (const std::string dosar = document.Text("dosar").value_or(""); !dosar.empty()) {
        const TextLat cale = platforma::TaieSeparatoriiFinali(platforma::Utf16DinUtf8(dosar));
        if (!EsteCaleLocala(cale) || !platforma::EsteDosar(cale))
            throw comenzi::Eroare("dosarul dat nu exista pe acest calculator");
        radacini.push_back({cale, cale});
    } else {
        const TextLat parinte = platforma::AflaDosarulParinte(cale_proiect);
        if (!cale_proiect.empty() && !parinte.empty()) radacini.push_back({parinte, u"(dosarul proiectului deschis)"});
        using enum platforma::FelDosarSpecial;
        radacini.push_back({platforma::AflaDosarSpecial(static_cast<int>(Birou)), u"Desktop"});
        radacini.push_back({platforma::AflaDosarSpecial(static_cast<int>(Documente)), u"Documente"});
        radacini.push_back({platforma::AflaDosarSpecial(static_cast<int>(Descarcari)), u"Descarcari"});
        if (TextLat onedrive = platforma::AflaDosarSpecial(static_cast<int>(OneDrive)); !onedrive.empty())
            radacini.push_back({std::move(onedrive), u"OneDrive"});
    }

    stare.termen = platforma::CeasulCurent().AcumStabil() + kTimpulCautarii;
    std::vector<std::string> cautat_in;
    for (const LocDeCautare& radacina : radacini) {
        if (radacina.cale.empty() || !platforma::EsteDosar(radacina.cale)) continue;
        cautat_in.push_back(platforma::Utf8DinUtf16(radacina.eticheta));
        const LocDeCautare fara_separator{platforma::TaieSeparatoriiFinali(radacina.cale), radacina.eticheta};
        ParcurgeDosarul(fara_separator, fara_separator.cale, {}, 0, stare);
    }

    // Newest first; equal times by path, so that the same files make the cut each time.
    std::vector<FisierGasit>& gasite = stare.gasite;
    const auto MaiNou = [](const FisierGasit& a, const FisierGasit& b) {
        return a.modificat != b.modificat ? a.modificat > b.modificat : a.cheie < b.cheie;
    };
    if (gasite.size() > kFisiereInRaspuns) {
        std::partial_sort(gasite.begin(), gasite.begin() + kFisiereInRaspuns, gasite.end(), MaiNou);
        gasite.resize(kFisiereInRaspuns);
        stare.trunchiat = true;
    } else {
        std::sort(gasite.begin(), gasite.end(), MaiNou);
    }

    comenzi::Raspuns raspuns;
    raspuns.Lista("fisiere", [&](comenzi::Raspuns& lista) {
        for (const FisierGasit& fisier : gasite) {
            lista.Obiect([&](comenzi::Raspuns& f) {
                // Identifiers only for the files the service sees.
                f.Text("id", InregistreazaFisierul(fisier.cale))
                    .Text("nume", platforma::Utf8DinUtf16(fisier.nume))
                    .Text("tip", platforma::Utf8DinUtf16(fisier.tip))
                    .Text("unde", platforma::Utf8DinUtf16(fisier.unde))
                    .Numar("marime_mb", MarimeaInMB(fisier.marime))
                    .Text("modificat", platforma::FormateazaTimpul(fisier.modificat, false));
            });
        }
    });
    raspuns.Texte("cautat_in", cautat_in).Bool("trunchiat", stare.trunchiat);
    return raspuns.Gata();
}

}  // namespace fisiere
