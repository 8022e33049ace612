// The section "favorite". A favourite made in a request is noted, so that the same name is refused a second time
// in it; applying one gives its tool every setting the favourite holds, and makes the tool active.
#include "setari/sectiuni/SectiuneaFavorite.hpp"

#include <cstdint>
#include <cstring>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelFavorite.hpp"
#include "Api/ApelUnelte.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// Every memo part but the faces' own surfaces (bit 30), from bit 0 to bit 61.
constexpr std::uint64_t kMemoFavorita = ((std::uint64_t{1} << 62) - 1) & ~(std::uint64_t{1} << 30);

// The memo the host fills, given back on every road out.
struct MemoFavorita {
    API_ElementMemo memo;
    ~MemoFavorita() { api::ElibereazaMemo(&memo); }
};

platforma::TextLat LitereMiciFavorita(const GS::UniString& nume) { return platforma::TransformaInLitereMici(nume.Unitati()); }

// The first favourite, tool by tool in the table's order, whose name is `nume` ignoring case.
const UnealtaCunoscuta* CautaFavorita(std::string_view nume, GS::UniString& propriu) {
    const platforma::TextLat cautat = LitereMiciFavorita(comenzi::UniStringDinUtf8(nume));
    for (const UnealtaCunoscuta& unealta : UnelteFavorite)
        for (GS::UniString& favorita : ListeazaFavoritele(unealta.tip))
            if (LitereMiciFavorita(favorita) == cautat) {
                propriu = std::move(favorita);
                return &unealta;
            }
    return nullptr;
}

// What an operation on the favourites says: the favourite, its new name, and the element a new one is made from.
struct ParametriFavorite {
    std::string nume, nume_nou, guid;
};

std::string CitesteParametriiFavoritelor(const rapidjson::Value& op, ParametriFavorite& p) {
    comenzi::CitireOperatie citire(op);
    citire.NumeOptional("nume", p.nume).NumeOptional("nume_nou", p.nume_nou).NumeOptional("guid", p.guid);
    return citire.Refuz();
}

}  // namespace

std::vector<GS::UniString> ListeazaFavoritele(API_ElemTypeID tip) {
    std::vector<GS::UniString> nume;
    if (api::NumeleFavoritelor(tip, &nume) != NoError) nume.clear();
    return nume;
}

std::string UnealtaFavoritei(std::string_view nume, API_ElemTypeID* tip) {
    GS::UniString propriu;
    const UnealtaCunoscuta* unealta = CautaFavorita(nume, propriu);
    if (unealta == nullptr) return "";
    if (tip != nullptr) *tip = unealta->tip;
    return std::string(unealta->cheie);
}

std::string NumeleFavoritei(std::string_view nume) {
    GS::UniString propriu;
    return CautaFavorita(nume, propriu) == nullptr ? std::string(nume) : comenzi::Utf8DinUniString(propriu);
}

void CitesteFavorite(comenzi::Raspuns& obiect) {
    for (const UnealtaCunoscuta& unealta : UnelteFavorite) {
        const std::vector<GS::UniString> nume = ListeazaFavoritele(unealta.tip);
        if (nume.empty()) continue;
        obiect.Lista(unealta.cheie, [&](comenzi::Raspuns& lista) {
            for (const GS::UniString& n : nume) lista.Text(n);
        });
    }
}

std::string PropuneFavorite(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriFavorite p;
    if (std::string eroare = CitesteParametriiFavoritelor(op, p); !eroare.empty()) return eroare;
    const std::string& nume = p.nume;
    if (nume.empty()) return "la favorite dai `nume`";
    const std::string unealta = UnealtaFavoritei(nume);
    const std::string& actiune = schimbare.actiune;
    if (actiune == "creeaza") {
        if (!unealta.empty() || EsteNumeCreat(kCheieFavorite, nume)) return "favorita " + CiteazaText(nume) + " există deja";
        const std::string& guid = p.guid;
        API_Elem_Head antet{};
        if (guid.empty() || !antet.guid.DinText(guid) || api::AntetElement(&antet) != NoError)
            return "favorita nouă cere `guid` = elementul din model după care se face";
        NoteazaNumeCreat(kCheieFavorite, nume);
        schimbare.descriere = "Favorită nouă " + CiteazaText(nume) + " după elementul " + guid.substr(0, 8);
        return "";
    }
    if (unealta.empty()) return "nu există favorita " + CiteazaText(nume) + " (vezi secțiunea favorite)";
    if (actiune == "aplica") {
        schimbare.descriere = "Unealta " + unealta + " cu setările favoritei " + CiteazaText(NumeleFavoritei(nume)) +
                              " (unealta devine activă)";
        return "";
    }
    if (actiune == "modifica") {
        const std::string& nou = p.nume_nou;
        if (nou.empty()) return "la modificare dai `nume_nou`";
        schimbare.descriere = "Favorita " + CiteazaText(NumeleFavoritei(nume)) + " → " + CiteazaText(nou);
        return "";
    }
    if (actiune == "sterge") {
        schimbare.sterge = true;
        schimbare.descriere = "ȘTERGE favorita " + CiteazaText(NumeleFavoritei(nume)) + " (elementele desenate cu ea rămân)";
        return "";
    }
    return "la favorite, `actiune` e aplica, creeaza, modifica sau sterge";
}

std::string AplicaFavorite(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriFavorite p;
    if (std::string eroare = CitesteParametriiFavoritelor(op, p); !eroare.empty()) return eroare;
    const std::string& nume = p.nume;
    const GS::UniString propriu = comenzi::UniStringDinUtf8(NumeleFavoritei(nume));
    const std::string& actiune = schimbare.actiune;
    if (actiune == "aplica") {
        API_ElemTypeID tip = API_ZombieElemID;
        UnealtaFavoritei(comenzi::Utf8DinUniString(propriu), &tip);
        API_Favorite favorita;
        favorita.name = propriu;
        favorita.memo.emplace();
        // The memo the host fills goes back whatever follows, the host's refusals included.
        struct Eliberare {
            API_Favorite& f;
            ~Eliberare() {
                if (f.memo) api::ElibereazaMemo(&*f.memo);
            }
        } eliberare{favorita};
        if (const GSErrCode cod = api::CitesteFavorita(&favorita); cod != NoError)
            return "Archicad n-a dat favorita (cod " + std::to_string(cod) + ")";
        // Every field changes: the mask with every byte set.
        API_Element masca;
        std::memset(static_cast<void*>(&masca), 0xFF, sizeof masca);
        const GSErrCode cod = api::SchimbaImplicitulUneltei(&favorita.element, favorita.memo ? &*favorita.memo : nullptr, &masca);
        if (cod != NoError) return modelare::RefuzulGazdei(cod);
        API_ToolBoxItem unealta;
        unealta.type = tip;
        static_cast<void>(api::ActiveazaUnealta(&unealta));  // a convenience: the defaults changed whatever it says
        return "";
    }
    if (actiune == "creeaza") {
        API_Favorite favorita;
        favorita.name = comenzi::UniStringDinUtf8(nume);
        favorita.element.header.guid.DinText(p.guid);
        if (const GSErrCode cod = api::CitesteElementul(&favorita.element); cod != NoError)
            return "elementul nu mai există (cod " + std::to_string(cod) + ")";
        MemoFavorita memo;
        const API_Guid guidul = favorita.element.header.guid;
        if (api::CitesteMemo(&guidul, &memo.memo, kMemoFavorita) == NoError) favorita.memo = memo.memo;
        const GSErrCode cod = api::CreeazaFavorita(&favorita);
        return cod == NoError ? "" : modelare::RefuzulGazdei(cod);
    }
    if (actiune == "modifica") {
        const GS::UniString nou = comenzi::UniStringDinUtf8(p.nume_nou);
        const GSErrCode cod = api::RedenumesteFavorita(&propriu, &nou);
        return cod == NoError ? "" : modelare::RefuzulGazdei(cod);
    }
    const GSErrCode cod = api::StergeFavorita(&propriu);
    return cod == NoError ? "" : modelare::RefuzulGazdei(cod);
}

}  // namespace setari
