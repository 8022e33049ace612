#include "Simulata/Ferestre/SalvareIfc.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

#include "Simulata/Ferestre/Crc32.hpp"
#include "Simulata/Fisiere.hpp"

namespace simulata {

namespace {

// What a translator's handle holds: a mark that tells it from other blocks, and the translator's place in the
// project's list.
struct ManerTraducator {
    std::uint32_t semn = 0;
    std::uint32_t index = 0;
};
constexpr std::uint32_t kSemnTraducator = 0x49464354;  // "IFCT"

// The translator a handle stands for, or -1 when it is not a live handle of the listing.
int TraducatorulManerului(const Blocuri& blocuri, GSHandle maner, std::size_t numar) {
    if (maner == nullptr || blocuri.Marimea(maner) != sizeof(ManerTraducator)) return -1;
    ManerTraducator continut;
    std::memcpy(&continut, *maner, sizeof continut);
    if (continut.semn != kSemnTraducator || continut.index >= numar) return -1;
    return static_cast<int>(continut.index);
}

// A text as an IFC string's content: printable ASCII as it is ("'" and "\" doubled), every other character as
// its UTF-16 units in \X2\ ... \X0\.
std::string TextIfc(const GS::UniString& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string rezultat;
    std::string lat;
    auto inchide = [&] {
        if (lat.empty()) return;
        rezultat += "\\X2\\" + lat + "\\X0\\";
        lat.clear();
    };
    for (const char16_t c : text.Unitati()) {
        if (c >= 0x20 && c < 0x7F) {
            inchide();
            if (c == u'\'' || c == u'\\') rezultat += static_cast<char>(c);
            rezultat += static_cast<char>(c);
        } else {
            for (int deplasare = 12; deplasare >= 0; deplasare -= 4) lat += kHex[(c >> deplasare) & 0xF];
        }
    }
    inchide();
    return rezultat;
}

// A GUID as an IFC GlobalId: its 128 bits in 22 characters of the IFC alphabet, the first taking 2 bits.
std::string IdGlobal(const GS::Guid& guid) {
    static constexpr char kAlfabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
    const auto& o = guid.Octeti();
    std::string id(22, '0');
    // 2 bits, then 126 bits in groups of 6, most significant first.
    id[0] = kAlfabet[o[0] >> 6];
    int bit = 2;
    for (std::size_t i = 1; i < id.size(); ++i, bit += 6) {
        unsigned valoare = 0;
        for (int b = 0; b < 6; ++b) {
            const int pozitie = bit + b;
            valoare = (valoare << 1) | ((o[static_cast<std::size_t>(pozitie / 8)] >> (7 - pozitie % 8)) & 1U);
        }
        id[i] = kAlfabet[valoare];
    }
    return id;
}

// A story's GlobalId: made from its index, which is unique in the project.
std::string IdEtaj(short index) {
    std::array<std::uint8_t, 16> octeti{};
    octeti[14] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(index) >> 8);
    octeti[15] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(index) & 0xFF);
    octeti[0] = 0x4B;  // apart from the project's, all zero
    return IdGlobal(GS::Guid(octeti));
}

std::string TextulIfc(const Model& model, const GS::UniString& traducator, const GS::UniString& fisier) {
    const std::string nume_traducator = TextIfc(traducator);
    std::string text = "ISO-10303-21;\nHEADER;\n";
    text += "FILE_DESCRIPTION(('ViewDefinition [" + nume_traducator + "]'),'2;1');\n";
    text += "FILE_NAME('" + TextIfc(fisier) + "','',(''),(''),'Kervo stand-in host','Archicad','" + nume_traducator +
            "');\n";
    text += "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n";
    std::size_t numar = 1;
    auto entitate = [&](const std::string& corp) {
        text += "#" + std::to_string(numar) + "=" + corp + ";\n";
        return numar++;
    };
    const GS::UniString& proiect = model.proiect.nume;
    entitate("IFCPROJECT('" + IdGlobal(GS::Guid()) + "',$,'" + TextIfc(proiect) + "',$,$,$,$,$,$)");
    for (const Etaj& etaj : model.etaje)
        entitate("IFCBUILDINGSTOREY('" + IdEtaj(etaj.index) + "',$,'" + TextIfc(etaj.nume) +
                 "',$,$,$,$,$,.ELEMENT.," + std::to_string(etaj.nivel) + ")");
    for (const Element& element : model.elemente)
        entitate("IFCBUILDINGELEMENTPROXY('" + IdGlobal(element.guid) + "',$,'" + TextIfc(element.id) + "',$,'" +
                 std::to_string(static_cast<int>(element.tip)) + "',$,$,$,$)");
    text += "ENDSEC;\nEND-ISO-10303-21;\n";
    return text;
}

// --- a zip of one stored (uncompressed) entry --------------------------------------------------------------

void Pune16(std::string& o, std::uint32_t v) {
    o += static_cast<char>(v & 0xFF);
    o += static_cast<char>((v >> 8) & 0xFF);
}
void Pune32(std::string& o, std::uint32_t v) {
    Pune16(o, v & 0xFFFF);
    Pune16(o, v >> 16);
}

// The zip: one local header with the entry, the central directory of that entry, its end. Time 00:00 of
// 1980-01-01, so the same model gives the same bytes.
std::string Arhiva(const std::string& nume, std::string_view continut) {
    const std::uint32_t crc = Crc32(continut);
    const auto marime = static_cast<std::uint32_t>(continut.size());
    const auto lungime_nume = static_cast<std::uint32_t>(nume.size());
    constexpr std::uint32_t kData = 0x21;  // (0 << 9) | (1 << 5) | 1
    auto comun = [&](std::string& o) {
        Pune16(o, 20);                 // version needed: 2.0
        Pune16(o, 0x0800);             // the name is UTF-8
        Pune16(o, 0);                  // stored
        Pune16(o, 0);                  // time
        Pune16(o, kData);
        Pune32(o, crc);
        Pune32(o, marime);
        Pune32(o, marime);
        Pune16(o, lungime_nume);
        Pune16(o, 0);                  // extra field
    };
    std::string zip;
    Pune32(zip, 0x04034B50);
    comun(zip);
    zip += nume;
    zip.append(continut);
    const auto director = static_cast<std::uint32_t>(zip.size());
    Pune32(zip, 0x02014B50);
    Pune16(zip, 20);  // made by: 2.0
    comun(zip);
    Pune16(zip, 0);  // comment
    Pune16(zip, 0);  // disk
    Pune16(zip, 0);  // internal attributes
    Pune32(zip, 0);  // external attributes
    Pune32(zip, 0);  // the local header's offset
    zip += nume;
    const auto lungime_director = static_cast<std::uint32_t>(zip.size()) - director;
    Pune32(zip, 0x06054B50);
    Pune16(zip, 0);
    Pune16(zip, 0);
    Pune16(zip, 1);
    Pune16(zip, 1);
    Pune32(zip, lungime_director);
    Pune32(zip, director);
    Pune16(zip, 0);
    return zip;
}

}  // namespace

GSErrCode ListeazaTraducatoriiIfc(const Proiectul& proiect, const StareDocumentare& stare, Blocuri& blocuri,
                                  API_ListaTraducatoriIfc& lista) {
    lista.clear();
    if (stare.traducatori_refuzati) return *stare.traducatori_refuzati;
    if (stare.fara_traducatori) return NoError;
    const auto& nume = proiect.Modelul().traducatori_ifc;
    const std::uint64_t semn = blocuri.Semn();
    try {
        for (std::size_t i = 0; i < nume.size(); ++i) {
            GSHandle maner = blocuri.Aloca(sizeof(ManerTraducator));
            const ManerTraducator continut{kSemnTraducator, static_cast<std::uint32_t>(i)};
            std::memcpy(*maner, &continut, sizeof continut);
            lista.push_back({maner, nume[i]});
        }
    } catch (const std::bad_alloc&) {
        // Short of memory halfway: the handles already made go back, and the caller gets none.
        blocuri.ElibereazaDeLa(semn);
        lista.clear();
        return api::kFaraMemorie;
    }
    return NoError;
}

GSErrCode SalveazaIfc(const Proiectul& proiect, const StareDocumentare& stare, const Blocuri& blocuri,
                      const API_SavePars_Ifc& ifc, const platforma::TextLat& cale) {
    const Model& model = proiect.Modelul();
    const int traducator = TraducatorulManerului(blocuri, ifc.translatorIdentifier.innerReference,
                                                 model.traducatori_ifc.size());
    if (traducator < 0 || ifc.subSet != API_IFCEntireModel || ifc.elementsToIfcExport != nullptr)
        return api::kParametriGresiti;
    if (stare.salvare_fara_fisier) return NoError;
    const std::filesystem::path nativa = CaleNativa(cale);
    const GS::UniString fisier(NumeleFisierului(cale));
    std::string text = TextulIfc(model, model.traducatori_ifc[static_cast<std::size_t>(traducator)], fisier);
    if (ifc.compressed) {
        // The entry is the file's name with ".ifc" in place of its extension.
        std::u16string intrare = NumeleFisierului(cale);
        if (const auto punct = intrare.rfind(u'.'); punct != std::u16string::npos) intrare.resize(punct);
        text = Arhiva(GS::UniString(intrare + u".ifc").InUtf8(), text);
    }
    if (!ScrieFisierul(nativa, text)) return api::kEroareGenerala;
    if (stare.marimea_ifc > text.size()) {
        std::error_code eroare;
        std::filesystem::resize_file(nativa, stare.marimea_ifc, eroare);
        if (eroare) return api::kEroareGenerala;
    }
    return NoError;
}

}  // namespace simulata
