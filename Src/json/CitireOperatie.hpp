#pragma once
// The keys of one change operation, read one line per key: each read names the member, its type, its range and
// the exact sentence that refuses it. Reads go in the order the operation checks them; the first refusal stays
// and the reads after it change nothing, so the caller asks for it once, before a check of its own.
//
// Lists and nested objects are read the same way. A list is counted against its maximum before any of its
// items is read, so that a list far too long is refused at once, whatever its items hold; an item is read by
// the list's own form (a point, a text) or by the caller's reader, given a reader of its own over the item,
// whose first refusal becomes the list's. A reader over a member knows its path, as a JSON path does: the
// reader's own sentences name a member of `ascunde_etaj` as `ascunde_etaj.strat`. An item starts a path anew,
// its members named from the item, which the caller's sentence tells apart ("operația 3: ...").
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"
#include "json/NumeVazut.hpp"

namespace comenzi {

// How a list member is read: its bounds and the sentence for each way it can fail. An empty sentence lets that
// case pass unrefused: a missing list, one of another type and one too long are not read (nothing appended), a
// bad item is skipped, a short list is kept.
struct RegulaListei {
    std::size_t minim = 0;
    std::size_t maxim = std::numeric_limits<std::size_t>::max();
    std::string_view lipsa = {};        // the member is not there
    std::string_view forma = {};        // the member is there (null included) but no list
    std::string_view prea_multe = {};   // more than `maxim` items, counted before any is read
    std::string_view prea_putine = {};  // fewer than `minim` items, checked after the items were read
    std::string_view element = {};      // an item not of the list's form
    bool chei_nume = false;             // a map's member names are names, refused with the name's sentence for the map
};

// How a nested reader's own sentences name the members it reads: by their path from the whole, as a reader does
// by itself (`ascunde_etaj.strat`), or by their own name where the operation's sentence names them so (`nume` of
// `nivel_1`).
enum class Calea { Intreaga, Proprie };

class CitireOperatie {
public:
    explicit CitireOperatie(const rapidjson::Value& operatie) : operatie_(&operatie) {}

    // An optional number: missing, null, of another type or not finite, `iesire` keeps what the caller put in it
    // (the default) and `dat`, when given, turns false; a finite number goes in `iesire`, `dat` turns true, and
    // one outside [minim, maxim] is refused with `mesaj`, as is one past a double's range (1e400) when `mesaj` is
    // given.
    CitireOperatie& NumarOptional(std::string_view cheie, double& iesire, double minim, double maxim,
                                  std::string_view mesaj, bool* dat = nullptr);
    // An optional number that, once given, must be right: missing or null keeps the caller's default (`dat`
    // false); anything else but a finite number in [minim, maxim] is refused with `mesaj` (`dat` false too).
    CitireOperatie& NumarDat(std::string_view cheie, double& iesire, double minim, double maxim,
                             std::string_view mesaj, bool* dat = nullptr);
    // The same with no range: only that, given, it is a finite number.
    CitireOperatie& NumarDat(std::string_view cheie, double& iesire, std::string_view mesaj, bool* dat = nullptr) {
        return NumarDat(cheie, iesire, -std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::infinity(), mesaj, dat);
    }
    // An optional integer that, once given, is written without fraction or exponent and fits 32 bits; else refused
    // with `mesaj`. The range is the caller's to check, with the same sentence.
    CitireOperatie& IntregDat(std::string_view cheie, std::int32_t& iesire, std::string_view mesaj,
                              bool* dat = nullptr);
    // The same with no range: only whether it is given.
    CitireOperatie& NumarOptional(std::string_view cheie, double& iesire, bool* dat = nullptr) {
        return NumarOptional(cheie, iesire, -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::infinity(), {}, dat);
    }
    // A wanted number: anything but a finite number in [minim, maxim] is refused with `mesaj`.
    CitireOperatie& NumarCerut(std::string_view cheie, double& iesire, std::string_view mesaj,
                               double minim = -std::numeric_limits<double>::infinity(),
                               double maxim = std::numeric_limits<double>::infinity());
    // A wanted text, as TextSauGol reads it: missing, empty or longer than `maxim_octeti` is refused with `mesaj`.
    CitireOperatie& TextCerut(std::string_view cheie, std::string& iesire, std::string_view mesaj,
                              std::size_t maxim_octeti = std::numeric_limits<std::size_t>::max());

    // Names: a text the user reads as one line (in a consent dialog, a notice, an undo step's name) or that becomes
    // a name in the project or on disk. Read whole, a NUL included, and, once its form passed, refused with
    // VerificaNumeleVazut's sentence for `cheie` when it holds a control, direction or invisible character or
    // passes the host's 255 units.
    // Wanted: missing, null, not a text, empty or longer than `maxim_octeti` (the operation's own bound) is refused
    // with `mesaj`; a hidden character with `ascuns` when the operation has a sentence of its own for it.
    CitireOperatie& NumeCerut(std::string_view cheie, std::string& iesire, std::string_view mesaj,
                              std::size_t maxim_octeti = std::numeric_limits<std::size_t>::max(),
                              std::string_view ascuns = {});
    // Optional: missing or null keeps what the caller put in `iesire` and `dat` turns false; not a text is refused
    // with `forma` (or left unread when it is empty); a text goes in `iesire` and `dat` turns true.
    CitireOperatie& NumeOptional(std::string_view cheie, std::string& iesire, std::string_view forma = {},
                                 bool* dat = nullptr);
    // Optional, for a name that finds an attribute the project has: read as NumeOptional reads, but checked with
    // VerificaNumeleCautat, so a name holding hidden characters reaches the look-up, which takes it only when it is
    // the attribute's own, byte for byte.
    CitireOperatie& NumeDeCautat(std::string_view cheie, std::string& iesire);
    // Optional, for a name given to what the operation makes or renames (`nume_nou`, a new story's name): read as
    // NumeOptional reads, and refused as well, with VerificaNumeleDat's sentence, when it begins or ends with
    // white space.
    CitireOperatie& NumeDat(std::string_view cheie, std::string& iesire, std::string_view forma = {},
                            bool* dat = nullptr);
    // Optional, for a name the operation cuts rather than refuses when long: cut at `maxim_octeti` on a character
    // boundary, refused only for its hidden characters. Not a text reads as not given.
    CitireOperatie& NumeTaiat(std::string_view cheie, std::string& iesire, std::size_t maxim_octeti,
                              bool* dat = nullptr);
    // The same for a name the host keeps in a field of its 255 units: cut there, as it will be stored, so that what
    // the user is shown is the name the project gets.
    CitireOperatie& NumeTaiatLaGazda(std::string_view cheie, std::string& iesire, bool* dat = nullptr);
    // A wanted text that keeps its line breaks and tabs (a text element's content, a label): missing, empty or
    // longer than `maxim_octeti` is refused with `mesaj`, other hidden characters with VerificaTextulVazut's.
    CitireOperatie& TextPeRanduriCerut(std::string_view cheie, std::string& iesire, std::string_view mesaj,
                                       std::size_t maxim_octeti = std::numeric_limits<std::size_t>::max());
    // The same, optional: missing or no text reads as not given; its length is the caller's to bound.
    CitireOperatie& TextPeRanduriOptional(std::string_view cheie, std::string& iesire, bool* dat = nullptr);

    // Lenient reads, for options that are never refused: missing, null or of another type, the member leaves
    // `iesire` as the caller put it (the default) and `dat`, when given, false. A member given twice counts once,
    // the first.
    // A flag: JSON true or false (1, "da" and the like are not).
    CitireOperatie& Bool(std::string_view cheie, bool& iesire, bool* dat = nullptr);
    // An integer written without fraction or exponent that T holds (one that T does not hold takes the default,
    // never narrowed): std::int32_t, std::int64_t, short for a pen or a story.
    template <std::integral T>
    CitireOperatie& IntregOptional(std::string_view cheie, T& iesire, bool* dat = nullptr);
    // Any number as the parser gave it, one past a double's range (1e400) as an infinity, which NumarOptional
    // passes over: for a check of the caller's own that tells such a number apart from none.
    CitireOperatie& Numar(std::string_view cheie, double& iesire, bool* dat = nullptr);
    // A text, whole (every byte of it, a zero character included).
    CitireOperatie& TextOptional(std::string_view cheie, std::string& iesire, bool* dat = nullptr);
    // A word of `cuvinte`, the member's text read as TextSauGol reads it: an empty one keeps the default (`dat`
    // false); one of `cuvinte` goes in `iesire`; any other is refused with `mesaj` (or, when that is empty, keeps
    // the default).
    CitireOperatie& Cuvant(std::string_view cheie, std::string& iesire, std::initializer_list<std::string_view> cuvinte,
                           std::string_view mesaj = {}, bool* dat = nullptr);
    // A story given by its index (NumarDeEtaj.hpp): anything but a number is not given.
    CitireOperatie& Etaj(std::string_view cheie, citire::NumarDeEtaj& etaj);

    // Questions about a member, answered whatever a read before refused: whether it is there, null included (the
    // caller named the option); there and not null; a list of at least `minim` items; the items of a list (0 for
    // anything else); JSON true.
    bool Exista(std::string_view cheie) const { return Gaseste(cheie) != nullptr; }
    bool Are(std::string_view cheie) const;
    bool AreLista(std::string_view cheie, std::size_t minim = 0) const;
    std::size_t Intrari(std::string_view cheie) const;
    bool EsteAdevarat(std::string_view cheie) const;
    // A text member up to its first zero character, "" for anything else: the text as the options compared
    // with fixed words have always been read.
    std::string TextSauGol(std::string_view cheie) const;

    // A list of names, appended to `nume`: an item that is no text is refused with the rule's `element`, one with
    // hidden characters or too long with the name's sentence for `cheie`. With `taie_la_octeti`, each is cut there
    // on a character boundary instead, as NumeTaiat cuts.
    CitireOperatie& Nume(std::string_view cheie, std::vector<std::string>& nume, const RegulaListei& regula,
                         std::size_t taie_la_octeti = 0);

    // A list of 2D points, each [x, y] (numbers; entries after the second ignored), appended to `puncte`.
    CitireOperatie& Puncte(std::string_view cheie, std::vector<API_Coord>& puncte, const RegulaListei& regula);
    // A list of 3D points, each [x, y, z] (numbers; entries after the third ignored), appended to `puncte`.
    CitireOperatie& Puncte3D(std::string_view cheie, std::vector<API_Coord3D>& puncte, const RegulaListei& regula);
    // A list of 2D points written flat, [x1, y1, x2, y2, ...], appended to `puncte`: the rule's bounds count points
    // (the numbers counted before any is read), and a list of an odd length or with an item that is no number is
    // refused with the rule's `element`.
    CitireOperatie& PunctePlate(std::string_view cheie, std::vector<API_Coord>& puncte, const RegulaListei& regula);
    // The read value itself as flat points (an item of a list of such lists: a hatch's rings, a cloud's section
    // lines); no list is refused with the rule's `forma`.
    CitireOperatie& PunctePlate(std::vector<API_Coord>& puncte, const RegulaListei& regula);
    // A list of numbers, appended to `numere`.
    CitireOperatie& Numere(std::string_view cheie, std::vector<double>& numere, const RegulaListei& regula);
    // A list of texts, each whole (every byte of it), appended to `texte`.
    CitireOperatie& Texte(std::string_view cheie, std::vector<std::string>& texte, const RegulaListei& regula);
    // A list whose items `citeste(CitireOperatie& element)` reads, in order, with a reader over each item; an item
    // that is no object is refused with `element` (or handed over all the same when it is empty: its members
    // then read as missing). The item's refusal is the reader's, or the text `citeste` returns when it returns
    // one ("" for a good item); the first refusal of an item stops the list and stays.
    template <class Citeste>
    CitireOperatie& Lista(std::string_view cheie, const RegulaListei& regula, Citeste&& citeste);
    // The read value itself as such a list (a file's list the caller already holds): no list is refused with the
    // rule's `forma` (or read as an empty list when that is empty).
    template <class Citeste>
    CitireOperatie& Elementele(const RegulaListei& regula, Citeste&& citeste);
    // A member that is an object, read by `citeste(CitireOperatie& obiect)` as a list's item is: missing, it is
    // refused with `lipsa` (or left unread when that is empty); there but no object, with `forma` (or left unread).
    template <class Citeste>
    CitireOperatie& Obiect(std::string_view cheie, std::string_view lipsa, std::string_view forma,
                           Citeste&& citeste, Calea calea = Calea::Intreaga);

    // A member that is an object walked as a map, member by member in the order written: each value is read by
    // `citeste(std::string_view nume, CitireOperatie& valoare)` as a list's item is; `lipsa` and `forma` as above.
    template <class Citeste>
    CitireOperatie& Membrii(std::string_view cheie, std::string_view lipsa, std::string_view forma,
                            Citeste&& citeste);
    // The same with the members counted first, as a list's items are: a map of more than `regula.maxim` members is
    // refused with `regula.prea_multe` before any is read; `regula.lipsa` and `regula.forma` as above. With
    // `regula.chei_nume`, each member's name is read as a name (see NumeCerut) before its value.
    template <class Citeste>
    CitireOperatie& Membrii(std::string_view cheie, const RegulaListei& regula, Citeste&& citeste);
    // A member of any type, null included, read by `citeste(CitireOperatie& valoare)` as a list's item is: missing,
    // it is refused with `lipsa` (or left unread when that is empty).
    template <class Citeste>
    CitireOperatie& Membru(std::string_view cheie, std::string_view lipsa, Citeste&& citeste,
                           Calea calea = Calea::Intreaga);
    // A reader over the same value whose refusals are its own: for a part read apart, whose refusal the caller
    // weighs itself.
    CitireOperatie Aparte() const { return CitireOperatie(*operatie_, loc_); }

    // The value read, only to hand it whole to a reader of its own: an operation kept for the change engine, a
    // definition looked up by name and built later, the points or a file's pair read by their own reader, a copy.
    const rapidjson::Value& Valoare() const { return *operatie_; }
    // The read value itself, for an item's reader: whether it is an object, a text or an integer; as one point
    // [x, y] (or, with `si_xy`, {"x": .., "y": ..} as well); as a whole text; as an integer. Each read is
    // refused with `mesaj` when the value is not of its form (an empty `mesaj` lets it pass, the out value as it
    // was).
    bool EsteObiect() const { return operatie_->IsObject(); }
    bool EsteText() const { return operatie_->IsString(); }
    bool EsteIntreg() const { return operatie_->IsInt(); }  // written without fraction, fits 32 bits
    // The read value as a story's index, as Etaj reads a member.
    CitireOperatie& Etaj(citire::NumarDeEtaj& etaj);
    CitireOperatie& Punct(API_Coord& punct, std::string_view mesaj, bool si_xy = false);
    // The read value as a list of 2D points (an item of a list of lists), as Puncte reads a member's; not a list
    // is refused with the rule's `forma`. With `exact`, a point is exactly two numbers ([x, y, z] is no point).
    CitireOperatie& Puncte(std::vector<API_Coord>& puncte, const RegulaListei& regula, bool exact = false);
    CitireOperatie& Text(std::string& text, std::string_view mesaj);
    // The read value as a name (see NumeCerut): no text is refused with `mesaj`, hidden characters or a length
    // past the host's with the name's sentence for `membru`, or, without one, for the value's own path.
    CitireOperatie& Nume(std::string& nume, std::string_view membru, std::string_view mesaj);
    CitireOperatie& Nume(std::string& nume, std::string_view mesaj) { return Nume(nume, loc_, mesaj); }
    CitireOperatie& Intreg(std::int64_t& numar, std::string_view mesaj);  // without fraction, fits 64 bits

    // A check of the caller's own between reads: refuses with `mesaj` unless a read before refused already.
    CitireOperatie& Refuza(std::string_view mesaj) {
        if (refuz_.empty()) refuz_ = mesaj;
        return *this;
    }
    // "" while every read passed, else the first refusal.
    const std::string& Refuz() const { return refuz_; }

private:
    CitireOperatie(const rapidjson::Value& valoare, std::string loc) : operatie_(&valoare), loc_(std::move(loc)) {}
    // The path of the member `cheie`, as the reader's own sentences name it.
    std::string Loc(std::string_view cheie) const;
    // The first member of that name, null included; nullptr when there is none or the value is no object.
    const rapidjson::Value* Gaseste(std::string_view cheie) const;
    // An integer written without fraction or exponent that fits 64 bits.
    bool Intreg64(std::string_view cheie, std::int64_t& iesire) const;
    // The list of `cheie` when it is there and passes its form and its maximum; nullptr otherwise (refused
    // as the rule says, or not given).
    const rapidjson::Value* IaLista(std::string_view cheie, const RegulaListei& regula);
    // A list of plain items, each read by `citeste(item)`: false for an item not of the list's form, which is
    // refused with the rule's `element` (or skipped when that is empty).
    template <class CitesteElementul>
    CitireOperatie& Elemente(std::string_view cheie, const RegulaListei& regula, CitesteElementul citeste);
    template <class CitesteElementul>
    CitireOperatie& ElementeleListei(const rapidjson::Value& lista, const RegulaListei& regula,
                                     CitesteElementul citeste);
    // After the items: refuses a list shorter than its minimum.
    void VerificaMinimul(const rapidjson::Value& lista, const RegulaListei& regula);
    // `citeste` over `valoare`, whose path is `loc`, its refusal (or the text it returns) taken as this reader's.
    template <class Citeste>
    void CitesteInterior(const rapidjson::Value& valoare, Citeste& citeste, std::string loc);

    const rapidjson::Value* operatie_;
    std::string loc_;  // the value's path from the reader made over the whole ("" there)
    std::string refuz_;
};

template <class Citeste>
CitireOperatie& CitireOperatie::Lista(std::string_view cheie, const RegulaListei& regula, Citeste&& citeste) {
    const rapidjson::Value* lista = IaLista(cheie, regula);
    if (lista == nullptr) return *this;
    CitireOperatie valoare(*lista, Loc(cheie));
    valoare.Elementele(regula, citeste);
    return valoare.Refuz().empty() ? *this : Refuza(valoare.Refuz());
}

template <class Citeste>
CitireOperatie& CitireOperatie::Elementele(const RegulaListei& regula, Citeste&& citeste) {
    if (!refuz_.empty()) return *this;
    if (!operatie_->IsArray()) return regula.forma.empty() ? *this : Refuza(regula.forma);
    if (operatie_->Size() > regula.maxim) return Refuza(regula.prea_multe);
    const rapidjson::Value* lista = operatie_;
    for (const rapidjson::Value& intrare : lista->GetArray()) {
        if (!intrare.IsObject() && !regula.element.empty()) {
            Refuza(regula.element);
            return *this;
        }
        CitesteInterior(intrare, citeste, {});
        if (!refuz_.empty()) return *this;
    }
    VerificaMinimul(*lista, regula);
    return *this;
}

template <class Citeste>
CitireOperatie& CitireOperatie::Obiect(std::string_view cheie, std::string_view lipsa, std::string_view forma,
                                       Citeste&& citeste, Calea calea) {
    if (!refuz_.empty()) return *this;
    const rapidjson::Value* membru = Gaseste(cheie);
    if (membru == nullptr) {
        if (!lipsa.empty()) Refuza(lipsa);
        return *this;
    }
    if (!membru->IsObject()) {
        if (!forma.empty()) Refuza(forma);
        return *this;
    }
    CitesteInterior(*membru, citeste, calea == Calea::Intreaga ? Loc(cheie) : std::string());
    return *this;
}

template <class Citeste>
CitireOperatie& CitireOperatie::Membrii(std::string_view cheie, std::string_view lipsa, std::string_view forma,
                                        Citeste&& citeste) {
    return Obiect(cheie, lipsa, forma, [&](CitireOperatie& obiect) {
        for (auto membru = obiect.operatie_->MemberBegin(); membru != obiect.operatie_->MemberEnd(); ++membru) {
            const std::string_view nume(membru->name.GetString(), membru->name.GetStringLength());
            auto citeste_valoarea = [&](CitireOperatie& valoare) { return citeste(nume, valoare); };
            obiect.CitesteInterior(membru->value, citeste_valoarea, obiect.Loc(nume));
            if (!obiect.refuz_.empty()) return;
        }
    });
}

template <class Citeste>
CitireOperatie& CitireOperatie::Membrii(std::string_view cheie, const RegulaListei& regula, Citeste&& citeste) {
    if (!refuz_.empty()) return *this;
    const rapidjson::Value* obiect = Gaseste(cheie);
    if (obiect != nullptr && obiect->IsObject() && obiect->MemberCount() > regula.maxim)
        return regula.prea_multe.empty() ? *this : Refuza(regula.prea_multe);
    if (!regula.chei_nume) return Membrii(cheie, regula.lipsa, regula.forma, std::forward<Citeste>(citeste));
    const std::string harta = Loc(cheie);
    return Membrii(cheie, regula.lipsa, regula.forma,
                   [&](std::string_view nume, CitireOperatie& valoare) -> std::string {
                       if (std::string refuz = VerificaNumeleVazut(harta, nume); !refuz.empty()) return refuz;
                       if constexpr (std::is_void_v<std::invoke_result_t<Citeste&, std::string_view, CitireOperatie&>>) {
                           citeste(nume, valoare);
                           return "";
                       } else {
                           return citeste(nume, valoare);
                       }
                   });
}

template <class Citeste>
CitireOperatie& CitireOperatie::Membru(std::string_view cheie, std::string_view lipsa, Citeste&& citeste,
                                       Calea calea) {
    if (!refuz_.empty()) return *this;
    const rapidjson::Value* membru = Gaseste(cheie);
    if (membru == nullptr) return lipsa.empty() ? *this : Refuza(lipsa);
    CitesteInterior(*membru, citeste, calea == Calea::Intreaga ? Loc(cheie) : std::string());
    return *this;
}

template <std::integral T>
CitireOperatie& CitireOperatie::IntregOptional(std::string_view cheie, T& iesire, bool* dat) {
    static_assert(!std::is_same_v<T, bool> && (std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t)));
    if (dat != nullptr) *dat = false;
    std::int64_t citit = 0;
    if (!refuz_.empty() || !Intreg64(cheie, citit) || citit < std::numeric_limits<T>::min() ||
        citit > std::numeric_limits<T>::max())
        return *this;
    iesire = static_cast<T>(citit);
    if (dat != nullptr) *dat = true;
    return *this;
}

template <class Citeste>
void CitireOperatie::CitesteInterior(const rapidjson::Value& valoare, Citeste& citeste, std::string loc) {
    CitireOperatie interior(valoare, std::move(loc));
    if constexpr (std::is_void_v<std::invoke_result_t<Citeste&, CitireOperatie&>>) {
        citeste(interior);
    } else {
        const std::string refuz = citeste(interior);
        interior.Refuza(refuz);
    }
    refuz_ = interior.Refuz();
}

}  // namespace comenzi
