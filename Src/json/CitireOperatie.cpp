/*
 * Reads the members of a JSON value one at a time into the caller's variables and keeps the first
 * refusal. A read finds its member, checks its form, then its bounds or characters, and in most
 * cases writes the out value last. The reads share refuz_: once it is set, later ones leave their
 * out values alone, so the order of calls decides which sentence the user gets. Lists of plain
 * items go through IaLista for presence, type and maximum, then through ElementeleListei for the
 * items and the minimum; flat point lists count for themselves. loc_ supplies the path used in
 * sentences about names.
 */
#include "json/CitireOperatie.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "json/MembriJson.hpp"
#include "json/NumeVazut.hpp"
#include "text/Text.hpp"

namespace comenzi {

CitireOperatie& CitireOperatie::NumarOptional(std::string_view cheie, double& iesire, double minim, double maxim,
                                              std::string_view mesaj, bool* dat) {
    // After an earlier refusal not even `dat` is touched, so the caller should give it a starting
    // value.
    if (!refuz_.empty()) return *this;
    double citit = 0.0;
    const bool gasit = IaNumar(*operatie_, cheie, citit);
    // `citit` starts at 0, so it is still finite when the look-up stored nothing; a non-finite
    // value here means a number was written but does not fit a double.
    if (dat != nullptr) *dat = gasit;
    // A number past a double's range lies outside any range given: refused, not taken for no number.
    if (!gasit) return std::isfinite(citit) || mesaj.empty() ? *this : Refuza(mesaj);
    iesire = citit;
    // The value is already in `iesire` when the range refuses it, and `dat` is true, so the caller
    // must ask for the refusal before using either. Written as a negated test, the condition would
    // refuse a NaN too.
    if (!(citit >= minim && citit <= maxim)) Refuza(mesaj);
    return *this;
}

CitireOperatie& CitireOperatie::NumarDat(std::string_view cheie, double& iesire, double minim, double maxim,
                                         std::string_view mesaj, bool* dat) {
    if (dat != nullptr) *dat = false;
    if (!refuz_.empty() || !AreMembru(*operatie_, cheie)) return *this;
    // NumarCerut does the checking; as the member is known to be there and not null, its refusal
    // can only mean a wrong type or range.
    NumarCerut(cheie, iesire, mesaj, minim, maxim);
    // refuz_ was empty on entry, so a sentence in it now comes from this very read.
    if (dat != nullptr) *dat = refuz_.empty();
    return *this;
}

CitireOperatie& CitireOperatie::IntregDat(std::string_view cheie, std::int32_t& iesire, std::string_view mesaj,
                                          bool* dat) {
    if (dat != nullptr) *dat = false;
    if (!refuz_.empty() || !AreMembru(*operatie_, cheie)) return *this;
    std::int32_t citit = 0;
    // Read into a local first, so that a refused value leaves the caller's default in place.
    if (!IaIntreg(*operatie_, cheie, citit)) return Refuza(mesaj);
    iesire = citit;
    if (dat != nullptr) *dat = true;
    return *this;
}

CitireOperatie& CitireOperatie::NumarCerut(std::string_view cheie, double& iesire, std::string_view mesaj,
                                           double minim, double maxim) {
    if (!refuz_.empty()) return *this;
    double citit = 0.0;
    // The look-up must succeed before the range is tested. Both bounds are included: with [0, 10],
    // 10 passes and 10.5 is refused, and `iesire` stays as it was.
    if (!IaNumar(*operatie_, cheie, citit) || !(citit >= minim && citit <= maxim)) {
        Refuza(mesaj);
        return *this;
    }
    iesire = citit;
    return *this;
}

CitireOperatie& CitireOperatie::TextCerut(std::string_view cheie, std::string& iesire, std::string_view mesaj,
                                          std::size_t maxim_octeti) {
    if (!refuz_.empty()) return *this;
    std::string citit = IaText(*operatie_, cheie);
    // The bound is in bytes of UTF-8, not in letters: a text of 10 letters of two bytes each
    // counts 20. An empty result stands for missing, wrong type and empty text alike.
    if (citit.empty() || citit.size() > maxim_octeti) {
        Refuza(mesaj);
        return *this;
    }
    iesire = std::move(citit);
    return *this;
}

CitireOperatie& CitireOperatie::NumeCerut(std::string_view cheie, std::string& iesire, std::string_view mesaj,
                                          std::size_t maxim_octeti, std::string_view ascuns) {
    if (!refuz_.empty()) return *this;
    std::string citit;
    // Form and length go first, so `mesaj` answers for them even when the text holds hidden
    // characters as well.
    if (!IaTextIntreg(*operatie_, cheie, citit) || citit.empty() || citit.size() > maxim_octeti) return Refuza(mesaj);
    // Must stay before the general check, which also refuses hidden characters and would answer
    // with its own sentence in place of `ascuns`.
    if (!ascuns.empty() && AreCaractereAscunse(citit)) return Refuza(ascuns);
    if (std::string refuz = VerificaNumeleVazut(Loc(cheie), citit); !refuz.empty()) return Refuza(refuz);
    iesire = std::move(citit);
    return *this;
}

CitireOperatie& CitireOperatie::NumeOptional(std::string_view cheie, std::string& iesire, std::string_view forma,
                                             bool* dat) {
    if (dat != nullptr) *dat = false;
    if (!refuz_.empty() || !AreMembru(*operatie_, cheie)) return *this;
    std::string citit;
    // Null was passed over above, so this is a value of another type. With an empty `forma` it
    // reads as not given.
    if (!IaTextIntreg(*operatie_, cheie, citit)) {
        if (!forma.empty()) Refuza(forma);
        return *this;
    }
    if (std::string refuz = VerificaNumeleVazut(Loc(cheie), citit); !refuz.empty()) return Refuza(refuz);
    iesire = std::move(citit);
    if (dat != nullptr) *dat = true;
    return *this;
}

CitireOperatie& CitireOperatie::NumeDeCautat(std::string_view cheie, std::string& iesire) {
    if (!refuz_.empty() || !AreMembru(*operatie_, cheie)) return *this;
    std::string citit;
    if (!IaTextIntreg(*operatie_, cheie, citit)) return *this;
    // A hidden character is no reason by itself to refuse here, unlike in NumeOptional: an
    // attribute already in the project may have one in its name, and must still be found.
    if (std::string refuz = VerificaNumeleCautat(Loc(cheie), citit); !refuz.empty()) return Refuza(refuz);
    iesire = std::move(citit);
    return *this;
}

CitireOperatie& CitireOperatie::NumeDat(std::string_view cheie, std::string& iesire, std::string_view forma,
                                        bool* dat) {
    // A local flag is needed because the caller may pass no `dat`, while the second check may run
    // only on a name read just now, never on the caller's default.
    bool citit = false;
    NumeOptional(cheie, iesire, forma, &citit);
    // NumeOptional has already stored the name, so when this check refuses it, `iesire` holds the
    // refused name and `dat` turns false.
    if (citit)
        if (std::string refuz = VerificaNumeleDat(Loc(cheie), iesire); !refuz.empty()) Refuza(refuz);
    if (dat != nullptr) *dat = citit && refuz_.empty();
    return *this;
}

CitireOperatie& CitireOperatie::NumeTaiat(std::string_view cheie, std::string& iesire, std::size_t maxim_octeti,
                                          bool* dat) {
    if (dat != nullptr) *dat = false;
    std::string citit;
    if (!refuz_.empty() || !IaTextIntreg(*operatie_, cheie, citit)) return *this;
    // Checked before the cut, over the whole text, so a hidden character is refused even when it
    // stands in the part that would be cut away.
    if (AreCaractereAscunse(citit)) return Refuza(VerificaNumeleVazut(Loc(cheie), citit));
    iesire = platforma::TaieUtf8(citit, maxim_octeti);
    if (dat != nullptr) *dat = true;
    return *this;
}

CitireOperatie& CitireOperatie::NumeTaiatLaGazda(std::string_view cheie, std::string& iesire, bool* dat) {
    bool citit = false;
    // With npos as the bound nothing is cut by bytes; this call only reads the text and checks its
    // characters. The host's limit is in UTF-16 units and is applied below.
    NumeTaiat(cheie, iesire, std::string::npos, &citit);
    // A UTF-8 text never has more UTF-16 units than bytes, so one within the limit in bytes needs
    // no conversion. The reverse does not hold: 200 letters of two bytes are 400 bytes but 200
    // units, so they are converted and come back whole.
    if (citit && iesire.size() > kNumeMaximGazda)
        iesire = platforma::Utf8DinUtf16(platforma::TaieUtf16(platforma::Utf16DinUtf8(iesire), kNumeMaximGazda));
    if (dat != nullptr) *dat = citit;
    return *this;
}

CitireOperatie& CitireOperatie::TextPeRanduriCerut(std::string_view cheie, std::string& iesire,
                                                   std::string_view mesaj, std::size_t maxim_octeti) {
    if (!refuz_.empty()) return *this;
    std::string citit;
    if (!IaTextIntreg(*operatie_, cheie, citit) || citit.empty() || citit.size() > maxim_octeti)
        return Refuza(mesaj);
    // The check for texts, not for names: line breaks and tabs pass here, where
    // VerificaNumeleVazut would refuse them.
    if (std::string refuz = VerificaTextulVazut(Loc(cheie), citit); !refuz.empty()) return Refuza(refuz);
    iesire = std::move(citit);
    return *this;
}

CitireOperatie& CitireOperatie::TextPeRanduriOptional(std::string_view cheie, std::string& iesire, bool* dat) {
    if (dat != nullptr) *dat = false;
    std::string citit;
    // No upper bound is applied, so a caller with a limit must test the length of `iesire` itself.
    if (!refuz_.empty() || !IaTextIntreg(*operatie_, cheie, citit)) return *this;
    if (std::string refuz = VerificaTextulVazut(Loc(cheie), citit); !refuz.empty()) return Refuza(refuz);
    iesire = std::move(citit);
    if (dat != nullptr) *dat = true;
    return *this;
}

CitireOperatie& CitireOperatie::Bool(std::string_view cheie, bool& iesire, bool* dat) {
    if (dat != nullptr) *dat = false;
    if (!refuz_.empty() || !IaBool(*operatie_, cheie, iesire)) return *this;
    if (dat != nullptr) *dat = true;
    return *this;
}

CitireOperatie& CitireOperatie::Numar(std::string_view cheie, double& iesire, bool* dat) {
    if (dat != nullptr) *dat = false;
    const rapidjson::Value* membru = Gaseste(cheie);
    // Numbers are taken with no test for finiteness, so the caller has to deal with an infinity
    // before computing with the result.
    if (!refuz_.empty() || membru == nullptr || !membru->IsNumber()) return *this;
    iesire = membru->GetDouble();
    if (dat != nullptr) *dat = true;
    return *this;
}

CitireOperatie& CitireOperatie::TextOptional(std::string_view cheie, std::string& iesire, bool* dat) {
    if (dat != nullptr) *dat = false;
    if (!refuz_.empty() || !IaTextIntreg(*operatie_, cheie, iesire)) return *this;
    if (dat != nullptr) *dat = true;
    return *this;
}

CitireOperatie& CitireOperatie::Cuvant(std::string_view cheie, std::string& iesire,
                                       std::initializer_list<std::string_view> cuvinte, std::string_view mesaj,
                                       bool* dat) {
    if (dat != nullptr) *dat = false;
    if (!refuz_.empty()) return *this;
    std::string citit = IaText(*operatie_, cheie);
    // An empty text counts as not given and is passed over before the search, so it is not refused
    // even when `mesaj` is set.
    if (citit.empty()) return *this;
    // The comparison is exact, letter case included. With an empty `mesaj` an unknown word leaves
    // the default and `dat` false, so the caller can't tell it from a missing one except by asking
    // Are.
    if (std::find(cuvinte.begin(), cuvinte.end(), citit) == cuvinte.end()) return mesaj.empty() ? *this : Refuza(mesaj);
    iesire = std::move(citit);
    if (dat != nullptr) *dat = true;
    return *this;
}

CitireOperatie& CitireOperatie::Etaj(std::string_view cheie, citire::NumarDeEtaj& etaj) {
    // Replaces the caller's value even when the member is missing, since the null pointer goes to
    // the reader of stories too; after a refusal the value is kept.
    if (refuz_.empty()) etaj = citire::CitesteNumarDeEtaj(Gaseste(cheie));
    return *this;
}

CitireOperatie& CitireOperatie::Etaj(citire::NumarDeEtaj& etaj) {
    if (refuz_.empty()) etaj = citire::CitesteNumarDeEtaj(operatie_);
    return *this;
}

bool CitireOperatie::Are(std::string_view cheie) const { return AreMembru(*operatie_, cheie); }

// Counts the entries whatever they hold, so true does not promise that a later read will accept
// them.
bool CitireOperatie::AreLista(std::string_view cheie, std::size_t minim) const {
    const rapidjson::Value* lista = Gaseste(cheie);
    return lista != nullptr && lista->IsArray() && lista->Size() >= minim;
}

std::size_t CitireOperatie::Intrari(std::string_view cheie) const {
    const rapidjson::Value* lista = Gaseste(cheie);
    return lista != nullptr && lista->IsArray() ? lista->Size() : 0;
}

// The namespace must be written out: inside the class the bare name finds this member, which hides
// the free function.
bool CitireOperatie::EsteAdevarat(std::string_view cheie) const { return comenzi::EsteAdevarat(*operatie_, cheie); }

std::string CitireOperatie::TextSauGol(std::string_view cheie) const { return IaText(*operatie_, cheie); }

// The empty path is treated apart so that a member of the whole is named `strat`, not `.strat`.
std::string CitireOperatie::Loc(std::string_view cheie) const {
    return loc_.empty() ? std::string(cheie) : loc_ + "." + std::string(cheie);
}

const rapidjson::Value* CitireOperatie::Gaseste(std::string_view cheie) const { return IaMembru(*operatie_, cheie); }

bool CitireOperatie::Intreg64(std::string_view cheie, std::int64_t& iesire) const {
    return IaIntreg64(*operatie_, cheie, iesire);
}

// nullptr has two meanings, refused or passed over without a sentence; refuz_ tells them apart.
// Callers return at once in both cases, so the minimum is not checked for a list that was not
// read.
const rapidjson::Value* CitireOperatie::IaLista(std::string_view cheie, const RegulaListei& regula) {
    if (!refuz_.empty()) return nullptr;
    const rapidjson::Value* lista = IaMembru(*operatie_, cheie);
    if (lista == nullptr) {
        if (!regula.lipsa.empty()) Refuza(regula.lipsa);
        return nullptr;
    }
    if (!lista->IsArray()) {
        if (!regula.forma.empty()) Refuza(regula.forma);
        return nullptr;
    }
    if (lista->Size() > regula.maxim) {
        Refuza(regula.prea_multe);
        return nullptr;
    }
    return lista;
}

void CitireOperatie::VerificaMinimul(const rapidjson::Value& lista, const RegulaListei& regula) {
    // Compares the entries written, not the items accepted: with a minimum of 3 and no `element`
    // sentence, a list of 3 with one bad item passes and gives 2. Does nothing if an item was
    // refused before.
    if (refuz_.empty() && lista.Size() < regula.minim) Refuza(regula.prea_putine);
}

namespace {

// [x, y, ...] with at least `n` numbers first; the numbers go in `coordonate`.
bool CitesteCoordonatele(const rapidjson::Value& punct, std::size_t n, double* coordonate) {
    // The size test comes before the indexing below, and `coordonate` must have room for `n`
    // numbers. On false it may be partly filled, so callers use it only on true.
    if (!punct.IsArray() || punct.Size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const rapidjson::Value& c = punct[static_cast<rapidjson::SizeType>(i)];
        if (!c.IsNumber()) return false;
        coordonate[i] = c.GetDouble();
    }
    return true;
}

}  // namespace

// Defined here and not in the header, so it can be instantiated only in this source file; a
// template in the header that called it from elsewhere would not link.
template <class CitesteElementul>
CitireOperatie& CitireOperatie::Elemente(std::string_view cheie, const RegulaListei& regula,
                                         CitesteElementul citeste) {
    const rapidjson::Value* lista = IaLista(cheie, regula);
    return lista == nullptr ? *this : ElementeleListei(*lista, regula, citeste);
}

template <class CitesteElementul>
CitireOperatie& CitireOperatie::ElementeleListei(const rapidjson::Value& lista, const RegulaListei& regula,
                                                 CitesteElementul citeste) {
    // Stops at the first bad item when there is a sentence for it; the items before it stay in the
    // caller's list. Without a sentence the loop goes on and the bad item adds nothing.
    for (const rapidjson::Value& intrare : lista.GetArray())
        if (!citeste(intrare) && !regula.element.empty()) return Refuza(regula.element);
    VerificaMinimul(lista, regula);
    return *this;
}

namespace {

// An item of a list of 2D points: [x, y, ...] appended, or false.
bool AdaugaPunctul(const rapidjson::Value& intrare, std::vector<API_Coord>& puncte) {
    double c[2];
    if (!CitesteCoordonatele(intrare, 2, c)) return false;
    puncte.push_back({c[0], c[1]});
    return true;
}

}  // namespace

CitireOperatie& CitireOperatie::Puncte(std::string_view cheie, std::vector<API_Coord>& puncte,
                                       const RegulaListei& regula) {
    return Elemente(cheie, regula, [&](const rapidjson::Value& intrare) { return AdaugaPunctul(intrare, puncte); });
}

// Repeats the tests of IaLista on the value itself, where there is no member to be missing, so the
// rule's `lipsa` plays no part.
CitireOperatie& CitireOperatie::Puncte(std::vector<API_Coord>& puncte, const RegulaListei& regula, bool exact) {
    if (!refuz_.empty()) return *this;
    if (!operatie_->IsArray()) return regula.forma.empty() ? *this : Refuza(regula.forma);
    if (operatie_->Size() > regula.maxim) return Refuza(regula.prea_multe);
    return ElementeleListei(*operatie_, regula, [&](const rapidjson::Value& intrare) {
        // With `exact`, [1, 2, 3] is not a point; without it, the same item gives (1, 2). The size
        // is tested first, so an item of the wrong size is never appended.
        return (!exact || (intrare.IsArray() && intrare.Size() == 2)) && AdaugaPunctul(intrare, puncte);
    });
}

CitireOperatie& CitireOperatie::Puncte3D(std::string_view cheie, std::vector<API_Coord3D>& puncte,
                                         const RegulaListei& regula) {
    return Elemente(cheie, regula, [&](const rapidjson::Value& intrare) {
        double c[3];
        // Two coordinates are not enough: [1, 2] is a bad item here, not a point at height 0.
        if (!CitesteCoordonatele(intrare, 3, c)) return false;
        puncte.push_back({c[0], c[1], c[2]});
        return true;
    });
}

CitireOperatie& CitireOperatie::Numere(std::string_view cheie, std::vector<double>& numere,
                                       const RegulaListei& regula) {
    return Elemente(cheie, regula, [&](const rapidjson::Value& intrare) {
        if (!intrare.IsNumber()) return false;
        numere.push_back(intrare.GetDouble());
        return true;
    });
}

CitireOperatie& CitireOperatie::Texte(std::string_view cheie, std::vector<std::string>& texte,
                                      const RegulaListei& regula) {
    return Elemente(cheie, regula, [&](const rapidjson::Value& intrare) {
        if (!intrare.IsString()) return false;
        // Built with the length, so a zero character inside the text does not end it.
        texte.emplace_back(intrare.GetString(), intrare.GetStringLength());
        return true;
    });
}

CitireOperatie& CitireOperatie::Nume(std::string_view cheie, std::vector<std::string>& nume,
                                     const RegulaListei& regula, std::size_t taie_la_octeti) {
    // The first refusal of a name is kept apart while the list is read on, because `citeste` can
    // only report an item of the wrong form.
    std::string refuz;
    Elemente(cheie, regula, [&](const rapidjson::Value& intrare) {
        if (!intrare.IsString()) return false;
        std::string text(intrare.GetString(), intrare.GetStringLength());
        // A text with hidden characters is left uncut so that the check below sees all of it;
        // cutting first could drop the character that must be refused.
        if (taie_la_octeti > 0 && !AreCaractereAscunse(text)) text = platforma::TaieUtf8(text, taie_la_octeti);
        if (refuz.empty()) refuz = VerificaNumeleVazut(Loc(cheie), text);
        nume.push_back(std::move(text));
        return true;
    });
    // Refuza keeps a sentence already set, so one for the list itself, such as a later item that
    // is no text or too few items, wins over the name's.
    return refuz.empty() ? *this : Refuza(refuz);
}

CitireOperatie& CitireOperatie::PunctePlate(std::string_view cheie, std::vector<API_Coord>& puncte,
                                            const RegulaListei& regula) {
    if (!refuz_.empty()) return *this;
    // Looked up directly, not through IaLista, which would hold the count of numbers against a
    // maximum given in points: 300 points under a maximum of 400 are 600 numbers and would be
    // refused.
    const rapidjson::Value* lista = IaMembru(*operatie_, cheie);
    if (lista == nullptr) return regula.lipsa.empty() ? *this : Refuza(regula.lipsa);
    // A second reader over the list does the work under the member's path, and its refusal is then
    // copied into this one.
    CitireOperatie valoare(*lista, Loc(cheie));
    valoare.PunctePlate(puncte, regula);
    return valoare.Refuz().empty() ? *this : Refuza(valoare.Refuz());
}

CitireOperatie& CitireOperatie::PunctePlate(std::vector<API_Coord>& puncte, const RegulaListei& regula) {
    const auto refuza = [&](std::string_view mesaj) -> CitireOperatie& { return mesaj.empty() ? *this : Refuza(mesaj); };
    if (!refuz_.empty()) return *this;
    const rapidjson::Value& lista = *operatie_;
    if (!lista.IsArray()) return refuza(regula.forma);
    // The rule counts points; the list holds two numbers a point, counted before any is read.
    constexpr std::size_t kCelMult = std::numeric_limits<std::size_t>::max();
    // Half the type's limit is the turning point past which doubling could wrap to a small
    // maximum; there the list is left in practice unbounded, as with the rule's default.
    const std::size_t maxim = regula.maxim >= kCelMult / 2 ? kCelMult : 2 * regula.maxim;
    if (lista.Size() > maxim) return refuza(regula.prea_multe);
    if (lista.Size() % 2 != 0) return refuza(regula.element);
    // `i + 1 < Size()` matters when an odd length was let through for want of a sentence: [1, 2,
    // 3] gives (1, 2), and the last number is left out.
    for (rapidjson::SizeType i = 0; i + 1 < lista.Size(); i += 2) {
        const rapidjson::Value& x = lista[i];
        const rapidjson::Value& y = lista[i + 1];
        if (!x.IsNumber() || !y.IsNumber()) {
            if (!regula.element.empty()) return Refuza(regula.element);
            // Both numbers of the pair are dropped together, so the pairs after it keep their x
            // and y in step.
            continue;
        }
        puncte.push_back({x.GetDouble(), y.GetDouble()});
    }
    // Twice the minimum, since the list counts numbers: 3 points need 6. Points already appended
    // stay in `puncte` when this refuses.
    if (lista.Size() < 2 * regula.minim) return refuza(regula.prea_putine);
    return *this;
}

CitireOperatie& CitireOperatie::Punct(API_Coord& punct, std::string_view mesaj, bool si_xy) {
    if (!refuz_.empty()) return *this;
    double c[2];
    // The array form is tried first and, as in the lists, ignores entries after the second.
    if (CitesteCoordonatele(*operatie_, 2, c)) {
        punct = {c[0], c[1]};
        return *this;
    }
    const rapidjson::Value* x = si_xy ? IaMembru(*operatie_, "x") : nullptr;
    const rapidjson::Value* y = si_xy ? IaMembru(*operatie_, "y") : nullptr;
    // Both members must be numbers; with {"x": 1} alone, `punct` is not half filled but kept, and
    // `mesaj` is given.
    if (x != nullptr && y != nullptr && x->IsNumber() && y->IsNumber()) {
        punct = {x->GetDouble(), y->GetDouble()};
        return *this;
    }
    Refuza(mesaj);
    return *this;
}

CitireOperatie& CitireOperatie::Text(std::string& text, std::string_view mesaj) {
    if (!refuz_.empty()) return *this;
    if (!operatie_->IsString()) return Refuza(mesaj);
    text.assign(operatie_->GetString(), operatie_->GetStringLength());
    return *this;
}

CitireOperatie& CitireOperatie::Nume(std::string& nume, std::string_view membru, std::string_view mesaj) {
    if (!refuz_.empty()) return *this;
    if (!operatie_->IsString()) return Refuza(mesaj);
    std::string text(operatie_->GetString(), operatie_->GetStringLength());
    // Here `membru` is used as given, without Loc, so the caller chooses the full name shown in
    // the sentence.
    if (std::string refuz = VerificaNumeleVazut(membru, text); !refuz.empty()) return Refuza(refuz);
    nume = std::move(text);
    return *this;
}

CitireOperatie& CitireOperatie::Intreg(std::int64_t& numar, std::string_view mesaj) {
    if (!refuz_.empty()) return *this;
    // Goes by how the parser stored the number: 2 is an integer, while 2.0 is stored as a double
    // and refused.
    if (!operatie_->IsInt64()) return Refuza(mesaj);
    numar = operatie_->GetInt64();
    return *this;
}

}  // namespace comenzi
