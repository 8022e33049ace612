#pragma once
// One decision, for every road that makes an attribute under a name or gives something an attribute by its name
// (the sections, the change operations, a new element's layer, a redraw's layers): is the name the project's, or
// new? So no road makes a twin of a name the project has ("Mobilier " beside "Mobilier", the decomposed „Pereți”
// beside the composed one), and none takes the first of two look-alikes for the one meant. Main thread.
#include <string>
#include <string_view>

#include "setari/atribute/ListeazaAtributele.hpp"

namespace setari {

// What the name is for.
enum class ScopulNumelui {
    Cauta,  // finds an attribute the project has: a name it lacks is missing
    Da,     // gives an attribute, made under that name when the project lacks it
    Face,   // makes a new attribute: a name the project has is taken
};

// What the name is: the project's attribute (the record and its name as listed), one an earlier operation of the
// request makes (`atribut.nume` the name it gives), or new.
struct NumeHotarat {
    enum class Fel { Nou, InProiect, Creat };
    Fel fel = Fel::Nou;
    AtributCuNume atribut{};
    bool Exista() const { return fel != Fel::Nou; }
};

// Decides over what a look-up by the name found (`cautat`: CautaAtributul's, CautaAtributulInGazda's or a list's),
// then over the names earlier operations of the request make. A name that is not an attribute's own, byte for byte,
// is refused under `membru` for characters that do not show as themselves, for white space between its words other
// than one plain space and for code points that are no letter of any name (VerificaCaractereleNumelui); one to be
// given or made, also for white space at its ends (a name that only finds may keep them: real projects hold
// "Layer 1 "). A layer given or made under the name of the host's own layer, in any spelling its key takes, is that
// layer when `cautat` found none. A name the key
// alone finds several times is taken by the first of them when making (so no third twin is made); else it is refused
// with each named, to be asked again by its exact name. "" or the refusal.
std::string HotarasteNumele(AtributCautat cautat, API_AttrTypeID tip, std::string_view membru, std::string_view nume,
                            ScopulNumelui scop, NumeHotarat& hotarat);

// The same over CautaAtributul.
std::string HotarasteNumele(API_AttrTypeID tip, std::string_view membru, std::string_view nume, ScopulNumelui scop,
                            NumeHotarat& hotarat);

// A rename of the project's attribute `index` (0: one an earlier operation of the request makes) to `nume_nou`:
// HotarasteNumele's refusal, to make; else "" with `ocupat` naming, as listed, the attribute that has the name
// already ("" when none). The attribute's own name in another spelling (letter case, the composed form) is free.
std::string HotarasteNumeleNou(API_AttrTypeID tip, std::string_view nume_nou, std::int32_t index, std::string& ocupat);

// The same as the refusal of the rename: "" when `nume_nou` is empty or free, else HotarasteNumeleNou's refusal or
// "<fel> „<the one that has it>” există deja".
std::string RefuzulNumeluiNou(API_AttrTypeID tip, std::string_view nume_nou, std::int32_t index, std::string_view fel);

// The project's attribute a name finds (ScopulNumelui::Cauta), into `gasit`: what an apply step finds again of a
// name its propose step accepted. False, `gasit` untouched, when it is missing or only look-alikes answer.
bool GasesteAtributulNumit(API_AttrTypeID tip, std::string_view nume, API_Attribute& gasit);

}  // namespace setari
