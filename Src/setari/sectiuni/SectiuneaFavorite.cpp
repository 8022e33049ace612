// The section "favorite". A favourite made in a request is noted, so that the same name is refused a second time
// in it; applying one gives its tool every setting the favourite holds, and makes the tool active.
#include "setari/ActiuniSectiunii.hpp"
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

// What the propose step found of the favourite the operation names: the tool it is a favourite of ("" when the
// host has none of that name).
struct CerereFavorita {
    ParametriFavorite p;
    std::string unealta;
};

std::string PropuneFavoritaNoua(CerereFavorita& c, SchimbareSetare& schimbare) {
    const std::string& nume = c.p.nume;
    if (!c.unealta.empty() || EsteNumeCreat(kCheieFavorite, nume)) return "favorita " + CiteazaText(nume) + " există deja";
    const std::string& guid = c.p.guid;
    API_Elem_Head antet{};
    if (guid.empty() || !antet.guid.DinText(guid) || api::AntetElement(&antet) != NoError)
        return "favorita nouă cere `guid` = elementul din model după care se face";
    NoteazaNumeCreat(kCheieFavorite, nume);
    schimbare.descriere = "Favorită nouă " + CiteazaText(nume) + " după elementul " + guid.substr(0, 8);
    return "";
}

std::string PropuneFolosirea(CerereFavorita& c, SchimbareSetare& schimbare) {
    schimbare.descriere = "Unealta " + c.unealta + " cu setările favoritei " + CiteazaNumele(NumeleFavoritei(c.p.nume)) +
                          " (unealta devine activă)";
    return "";
}

std::string PropuneRedenumirea(CerereFavorita& c, SchimbareSetare& schimbare) {
    const std::string& nou = c.p.nume_nou;
    if (nou.empty()) return "la modificare dai `nume_nou`";
    schimbare.descriere = "Favorita " + CiteazaNumele(NumeleFavoritei(c.p.nume)) + " → " + CiteazaText(nou);
    return "";
}

std::string PropuneStergerea(CerereFavorita& c, SchimbareSetare& schimbare) {
    schimbare.sterge = true;
    schimbare.descriere =
        "ȘTERGE favorita " + CiteazaNumele(NumeleFavoritei(c.p.nume)) + " (elementele desenate cu ea rămân)";
    return "";
}

std::string AplicaFolosirea(CerereFavorita& c, SchimbareSetare&) {
    const GS::UniString propriu = comenzi::UniStringDinUtf8(NumeleFavoritei(c.p.nume));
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

std::string AplicaFavoritaNoua(CerereFavorita& c, SchimbareSetare&) {
    API_Favorite favorita;
    favorita.name = comenzi::UniStringDinUtf8(c.p.nume);
    favorita.element.header.guid.DinText(c.p.guid);
    if (const GSErrCode cod = api::CitesteElementul(&favorita.element); cod != NoError)
        return "elementul nu mai există (cod " + std::to_string(cod) + ")";
    MemoFavorita memo;
    const API_Guid guidul = favorita.element.header.guid;
    if (api::CitesteMemo(&guidul, &memo.memo, kMemoFavorita) == NoError) favorita.memo = memo.memo;
    const GSErrCode cod = api::CreeazaFavorita(&favorita);
    return modelare::RefuzulApelului(cod);
}

std::string AplicaRedenumirea(CerereFavorita& c, SchimbareSetare&) {
    const GS::UniString propriu = comenzi::UniStringDinUtf8(NumeleFavoritei(c.p.nume));
    const GS::UniString nou = comenzi::UniStringDinUtf8(c.p.nume_nou);
    const GSErrCode cod = api::RedenumesteFavorita(&propriu, &nou);
    return modelare::RefuzulApelului(cod);
}

std::string AplicaStergerea(CerereFavorita& c, SchimbareSetare&) {
    const GS::UniString propriu = comenzi::UniStringDinUtf8(NumeleFavoritei(c.p.nume));
    const GSErrCode cod = api::StergeFavorita(&propriu);
    return modelare::RefuzulApelului(cod);
}

constexpr ActiuneSectiune<CerereFavorita> kActiuniFavorite[] = {
    {"aplica", PropuneFolosirea, AplicaFolosirea},
    {"creeaza", PropuneFavoritaNoua, AplicaFavoritaNoua},
    {"modifica", PropuneRedenumirea, AplicaRedenumirea},
    {"sterge", PropuneStergerea, AplicaStergerea},
};
constexpr std::string_view kAlteActiuniFavorite = "la favorite, `actiune` e aplica, creeaza, modifica sau sterge";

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
    CerereFavorita c;
    if (std::string eroare = CitesteParametriiFavoritelor(op, c.p); !eroare.empty()) return eroare;
    if (c.p.nume.empty()) return "la favorite dai `nume`";
    c.unealta = UnealtaFavoritei(c.p.nume);
    // Only a new one may take a name the host has no favourite by.
    if (schimbare.actiune != "creeaza" && c.unealta.empty())
        return "nu există favorita " + CiteazaText(c.p.nume) + " (vezi secțiunea favorite)";
    return PropuneActiunea(kActiuniFavorite, c, schimbare, kAlteActiuniFavorite);
}

std::string AplicaFavorite(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereFavorita c;
    if (std::string eroare = CitesteParametriiFavoritelor(op, c.p); !eroare.empty()) return eroare;
    return AplicaActiunea(kActiuniFavorite, c, schimbare, kAlteActiuniFavorite);
}

}  // namespace setari
