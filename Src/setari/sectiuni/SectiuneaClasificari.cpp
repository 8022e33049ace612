// The section "clasificari": the classification systems read with a bounded view of their trees, and one class
// of a system made, changed or deleted. Classes are named by their id (such as A-01), not by their name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Api/ApelClasificari.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/GasesteClasa.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// The read shows at most this many classes in all, listed three levels deep.
constexpr int kClaseCititeMaxim = 400;
constexpr int kNiveluriCitite = 3;

platforma::TextLat LitereMiciClasificari(std::u16string_view text) {
    return platforma::TransformaInLitereMici(platforma::TextLat(text));
}

GS::UniString TextulGazdei(const char16_t* text) { return GS::UniString(text); }

// The system named `nume` ignoring case; with an empty name, the project's only system.
bool GasesteSistemulDeClasificare(std::string_view nume, API_ClassificationSystem& gasit) {
    API_ListaSistemeClasificare sisteme;
    if (api::SistemeleClasificarii(&sisteme) != NoError || sisteme.empty()) return false;
    if (nume.empty() && sisteme.size() == 1) {
        gasit = sisteme.front();
        return true;
    }
    const platforma::TextLat cautat = LitereMiciClasificari(comenzi::UniStringDinUtf8(nume).Unitati());
    for (const API_ClassificationSystem& sistem : sisteme) {
        if (LitereMiciClasificari(sistem.name) != cautat) continue;
        gasit = sistem;
        return true;
    }
    return false;
}

// Depth first in the host's order, by id alone; below a class that does not match while `adancime` is below
// kAdancimeMaximaClase. A level the host does not give is passed over.
bool CautaClasaDupaId(const API_ListaElementeClasificare& clase, const platforma::TextLat& id,
                      API_ClassificationItem& gasita, int adancime) {
    for (const API_ClassificationItem& clasa : clase) {
        if (LitereMiciClasificari(clasa.id) == id) {
            gasita = clasa;
            return true;
        }
        if (adancime >= kAdancimeMaximaClase) continue;
        API_ListaElementeClasificare copii;
        if (api::CopiiiElementului(&clasa.guid, &copii) != NoError) continue;
        if (CautaClasaDupaId(copii, id, gasita, adancime + 1)) return true;
    }
    return false;
}

bool GasesteClasaInSistem(const API_ClassificationSystem& sistem, std::string_view id, API_ClassificationItem& gasita) {
    API_ListaElementeClasificare clase;
    if (api::ElementeleSistemului(&sistem.guid, &clase) != NoError) return false;
    return CautaClasaDupaId(clase, LitereMiciClasificari(comenzi::UniStringDinUtf8(id).Unitati()), gasita, 0);
}

// The registry's text for a class a request makes: the system's name, U+001F, the id.
std::string CheieClasaCreata(const API_ClassificationSystem& sistem, std::string_view id) {
    return comenzi::Utf8DinUniString(TextulGazdei(sistem.name)) + "\x1F" + std::string(id);
}

// One list of classes: `clase` below the first three levels, `subclase` counting the children of the third; the
// counter is shared by every list so that the whole read stops after kClaseCititeMaxim classes.
void ScrieClaseleCitite(comenzi::Raspuns& obiect, const API_ListaElementeClasificare& clase, int adancime,
                        int& numarate) {
    obiect.Lista("clase", [&](comenzi::Raspuns& lista) {
        for (const API_ClassificationItem& clasa : clase) {
            if (++numarate > kClaseCititeMaxim) return;
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("id", TextulGazdei(clasa.id)).Text("nume", TextulGazdei(clasa.name));
                API_ListaElementeClasificare copii;
                if (api::CopiiiElementului(&clasa.guid, &copii) != NoError || copii.empty()) return;
                if (adancime < kNiveluriCitite)
                    ScrieClaseleCitite(o, copii, adancime + 1, numarate);
                else
                    o.Intreg("subclase", static_cast<std::int32_t>(copii.size()));
            });
        }
    });
}

// A text into a class's field, cut at the field's size, never inside a surrogate pair.
template <std::size_t N>
void PuneTextulClasei(char16_t (&camp)[N], std::string_view text) {
    const std::u16string unitati = platforma::TaieUtf16(comenzi::UniStringDinUtf8(text).Unitati(), N - 1);
    for (char16_t& c : camp) c = u'\0';
    unitati.copy(camp, unitati.size());
}

// What an operation on a class says: its system and id, its name and description (each with whether the member is
// there), and the class a new one goes under.
struct ParametriClasificari {
    std::string sistem, id, nume, descriere, parinte;
    bool are_nume = false, are_descriere = false;
};

std::string CitesteParametriiClasificarilor(const rapidjson::Value& op, ParametriClasificari& p) {
    comenzi::CitireOperatie citire(op);
    citire.NumeOptional("sistem", p.sistem).NumeOptional("id", p.id).NumeOptional("nume", p.nume);
    citire.NumeOptional("descriere", p.descriere).NumeOptional("parinte", p.parinte);
    p.are_nume = citire.Are("nume");
    p.are_descriere = citire.Are("descriere");
    return citire.Refuz();
}

// What the steps found of the system and the class the operation names.
struct CerereClasa {
    ParametriClasificari p;
    API_ClassificationSystem sistem;
    std::string numele_sistemului;
    bool exista = false;  // in the system, or made by an earlier operation of the request
};

std::string PropuneClasaNoua(CerereClasa& c, SchimbareSetare& schimbare) {
    const ParametriClasificari& p = c.p;
    if (c.exista) return "clasa " + CiteazaText(p.id) + " există deja în " + CiteazaNumele(c.numele_sistemului);
    API_ClassificationItem sus;
    if (!p.parinte.empty() && !GasesteClasaInSistem(c.sistem, p.parinte, sus) &&
        !EsteNumeCreat(kCheieClase, CheieClasaCreata(c.sistem, p.parinte)))
        return "nu există clasa-părinte " + CiteazaText(p.parinte);
    NoteazaNumeCreat(kCheieClase, CheieClasaCreata(c.sistem, p.id));
    schimbare.descriere = "Clasă nouă " + CiteazaText(p.id + (p.nume.empty() ? "" : " " + p.nume)) + " în " +
                          CiteazaNumele(c.numele_sistemului) +
                          (p.parinte.empty() ? ", la rădăcină" : ", sub " + CiteazaText(p.parinte));
    return "";
}

std::string PropuneSchimbarea(CerereClasa& c, SchimbareSetare& schimbare) {
    const ParametriClasificari& p = c.p;
    if (!p.are_nume && !p.are_descriere) return "la modificare dai nume și/sau descriere";
    schimbare.descriere = "Clasa " + CiteazaText(p.id) + ":" + (p.are_nume ? " nume → " + CiteazaText(p.nume) : "") +
                          (p.are_descriere ? " descriere → " + CiteazaText(p.descriere) : "");
    return "";
}

std::string PropuneStergerea(CerereClasa& c, SchimbareSetare& schimbare) {
    schimbare.sterge = true;
    schimbare.descriere = "ȘTERGE clasa " + CiteazaText(c.p.id) + " din " + CiteazaNumele(c.numele_sistemului) +
                          " și clasele de sub ea (elementele rămân neclasificate)";
    return "";
}

std::string AplicaClasaNoua(CerereClasa& c, SchimbareSetare&) {
    const ParametriClasificari& p = c.p;
    API_ClassificationItem noua;
    PuneTextulClasei(noua.id, p.id);
    PuneTextulClasei(noua.name, p.nume);
    PuneTextulClasei(noua.description, p.descriere);
    // A parent not found puts the class at the top: the nil GUID.
    API_Guid parinte;
    API_ClassificationItem sus;
    if (!p.parinte.empty() && GasesteClasaInSistem(c.sistem, p.parinte, sus)) parinte = sus.guid;
    return modelare::RefuzulApelului(api::CreeazaClasa(&noua, &c.sistem.guid, &parinte));
}

std::string AplicaSchimbarea(CerereClasa& c, SchimbareSetare&) {
    API_ClassificationItem clasa;
    if (!GasesteClasaInSistem(c.sistem, c.p.id, clasa)) return "clasa nu mai există";
    if (c.p.are_nume) PuneTextulClasei(clasa.name, c.p.nume);
    if (c.p.are_descriere) PuneTextulClasei(clasa.description, c.p.descriere);
    return modelare::RefuzulApelului(api::ModificaClasa(&clasa));
}

std::string AplicaStergerea(CerereClasa& c, SchimbareSetare&) {
    API_ClassificationItem clasa;
    if (!GasesteClasaInSistem(c.sistem, c.p.id, clasa)) return "clasa nu mai există";
    return modelare::RefuzulApelului(api::StergeClasa(&clasa.guid));
}

constexpr ActiuneSectiune<CerereClasa> kActiuniClase[] = {
    {"creeaza", PropuneClasaNoua, AplicaClasaNoua},
    {"modifica", PropuneSchimbarea, AplicaSchimbarea},
    {"sterge", PropuneStergerea, AplicaStergerea},
};
constexpr std::string_view kAlteActiuniClase = "la clasificari, `actiune` e creeaza, modifica sau sterge";

}  // namespace

void CitesteClasificari(comenzi::Raspuns& obiect) {
    int numarate = 0;
    API_ListaSistemeClasificare sisteme;
    const bool date = api::SistemeleClasificarii(&sisteme) == NoError;
    obiect.Lista("sisteme", [&](comenzi::Raspuns& lista) {
        if (!date) return;
        for (const API_ClassificationSystem& sistem : sisteme) {
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", TextulGazdei(sistem.name)).Text("versiune", TextulGazdei(sistem.editionVersion));
                API_ListaElementeClasificare clase;
                if (api::ElementeleSistemului(&sistem.guid, &clase) == NoError) ScrieClaseleCitite(o, clase, 1, numarate);
            });
        }
    });
    if (numarate > kClaseCititeMaxim) obiect.Bool("trunchiat", true);
}

std::string PropuneClasificari(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereClasa c;
    if (std::string eroare = CitesteParametriiClasificarilor(op, c.p); !eroare.empty()) return eroare;
    if (!GasesteSistemulDeClasificare(c.p.sistem, c.sistem))
        return "dai `sistem` = numele exact al sistemului de clasificare (vezi secțiunea clasificari)";
    if (c.p.id.empty()) return "dai `id`-ul clasei (de pildă „A-01”)";
    c.numele_sistemului = comenzi::Utf8DinUniString(TextulGazdei(c.sistem.name));
    API_ClassificationItem gasita;
    c.exista = GasesteClasaInSistem(c.sistem, c.p.id, gasita) ||
               EsteNumeCreat(kCheieClase, CheieClasaCreata(c.sistem, c.p.id));
    // Only a new one may take an id the system lacks.
    if (schimbare.actiune != "creeaza" && !c.exista)
        return "nu există clasa " + CiteazaText(c.p.id) + " în " + CiteazaNumele(c.numele_sistemului);
    return PropuneActiunea(kActiuniClase, c, schimbare, kAlteActiuniClase);
}

std::string AplicaClasificari(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereClasa c;
    if (std::string eroare = CitesteParametriiClasificarilor(op, c.p); !eroare.empty()) return eroare;
    if (!GasesteSistemulDeClasificare(c.p.sistem, c.sistem)) return "sistemul nu mai există";
    return AplicaActiunea(kActiuniClase, c, schimbare, kAlteActiuniClase);
}

}  // namespace setari
