#include "setari/transfer/AtributeTransfer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "Api/ApelAtribute.hpp"
#include "json/CitireOperatie.hpp"
#include "json/CititorJson.hpp"
#include "json/NumeVazut.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/FormateazaNumar.hpp"
#include "model/NumeleStraturilorPdf.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "setari/LimiteEtaj.hpp"
#include "setari/NumeleEtajelor.hpp"
#include "setari/atribute/IaAtributul.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeleAsemanatoare.hpp"
#include "setari/transfer/DefinitiiTransfer.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

constexpr std::size_t kMesajeMaxime = 20;

// What the import counts beside the elements, by the names its result gives them.
constexpr char kEtaje[] = "etaje";
constexpr char kCreioane[] = "creioane";
constexpr char kStraturi[] = "straturi";
constexpr char kStraturiNoi[] = "straturi noi";
constexpr char kHasuriDinFisier[] = "hașuri";
constexpr char kLiniiDinFisier[] = "tipuri de linie";
constexpr std::uint32_t kStariStrat = APILay_Hidden | APILay_Locked | APILay_ForceToWire;

std::string CodInText(GSErrCode cod) { return std::to_string(static_cast<std::int32_t>(cod)); }

}  // namespace

void NoteazaRefuzul(RaportDeImport& raport, const std::string& fel, const std::string& text) {
    ++raport.refuzate[fel];
    if (raport.mesaje.size() < kMesajeMaxime) raport.mesaje.push_back(fel + ": " + text);
}

std::int32_t ContextDeImport::IndexulStratului(const std::string& nume) const {
    const auto gasit = straturi.find(nume);
    return gasit != straturi.end() ? gasit->second : strat_implicit;
}

std::int32_t ContextDeImport::IndexulHasurii(const std::string& nume) {
    if (const auto gasit = hasuri.find(nume); gasit != hasuri.end()) return gasit->second;
    API_Attribute atribut;
    API_AttributeIndex index = 0;
    std::int32_t rezultat = hasura_implicita;
    if (!nume.empty() && GasesteAtributul(API_FilltypeID, nume, atribut)) {
        rezultat = IndexCaNumar(atribut.header.index);
    } else if (!nume.empty() && definitii_hasuri != nullptr && ConstruiesteHasura(*definitii_hasuri, nume, index)) {
        rezultat = IndexCaNumar(index);
        ++create_din_fisier[kHasuriDinFisier];
    } else if (!nume.empty()) {
        // An empty name names no fill: it takes the default without being told as missing.
        ++hasuri_lipsa[nume];
    }
    hasuri[nume] = rezultat;
    return rezultat;
}

std::int32_t ContextDeImport::IndexulTipuluiDeLinie(const std::string& nume) {
    if (const auto gasit = tipuri_de_linie.find(nume); gasit != tipuri_de_linie.end()) return gasit->second;
    API_Attribute atribut;
    API_AttributeIndex index = 0;
    std::int32_t rezultat = linie_implicita;
    if (!nume.empty() && GasesteAtributul(API_LinetypeID, nume, atribut)) {
        rezultat = IndexCaNumar(atribut.header.index);
    } else if (!nume.empty() && definitii_linii != nullptr &&
               ConstruiesteTipulDeLinie(*definitii_linii, nume, index)) {
        rezultat = IndexCaNumar(index);
        ++create_din_fisier[kLiniiDinFisier];
    } else if (!nume.empty() && (definitii_linii == nullptr || !EsteDefinitiePlina(*definitii_linii, nume))) {
        ++linii_lipsa[nume];
    }
    tipuri_de_linie[nume] = rezultat;
    return rezultat;
}

void ScrieAtributele(comenzi::Raspuns& obiect) {
    obiect.Obiect("etaje", [](comenzi::Raspuns& o) { CitesteEtaje(o); })
        .Obiect("creioane", [](comenzi::Raspuns& o) { CitesteCreioane(o); })
        .Lista("straturi", [](comenzi::Raspuns& l) { ScrieStraturile(l); });
}

void ScrieStraturile(comenzi::Raspuns& lista) {
    for (const AtributCuNume& strat : ListeazaAtributele(API_LayerID)) {
        const std::uint32_t f = strat.atribut.header.flags;
        lista.Obiect([&](comenzi::Raspuns& o) {
            o.Text("nume", strat.nume)
                .Bool("ascuns", (f & APILay_Hidden) != 0)
                .Bool("blocat", (f & APILay_Locked) != 0)
                .Bool("wireframe", (f & APILay_ForceToWire) != 0)
                .Intreg("grup", strat.atribut.layer.conClassId);
        });
    }
}

std::string ImportaAtributeleDinTransfer(const rapidjson::Value& document, ContextDeImport& context,
                                         RaportDeImport& raport) {
    API_Attribute plina;
    if (GasesteAtributul(API_FilltypeID, "Solid Fill", plina) || GasesteAtributul(API_FilltypeID, "Background", plina))
        context.hasura_implicita = IndexCaNumar(plina.header.index);
    comenzi::CitireOperatie citire(document);
    bool are_atribute = false;
    citire.Obiect("atribute", "", "", [&](comenzi::CitireOperatie&) { are_atribute = true; });
    if (!are_atribute) return "fișierul n-are atributele proiectului";
    // The definitions are kept whole, each looked up by name when an attribute needs it.
    citire.Obiect("definitii", "", "", [&](comenzi::CitireOperatie& d) {
        d.Membru("hasuri", "", [&](comenzi::CitireOperatie& hasuri) { context.definitii_hasuri = &hasuri.Valoare(); });
        d.Membru("linii", "", [&](comenzi::CitireOperatie& linii) { context.definitii_linii = &linii.Valoare(); });
    });
    citire.Obiect("atribute", "", "", [&](comenzi::CitireOperatie& atribute) {
        // Without stories of the file the project's own are still mapped, so that its elements land only on them.
        const rapidjson::Value fara_etaje;
        const rapidjson::Value* etaje = &fara_etaje;
        atribute.Membru("etaje", "", [&](comenzi::CitireOperatie& e) { etaje = &e.Valoare(); });
        ImportaEtajele(*etaje, context, raport);
        atribute.Membru("creioane", "", [&](comenzi::CitireOperatie& creioane) { ImportaCreioanele(creioane.Valoare(), raport); });
        atribute.Membru("straturi", "", [&](comenzi::CitireOperatie& straturi) {
            ImportaStraturile(straturi.Valoare(), context, raport);
        });
    });
    return "";
}

// The file's stories with an integer index in 16 bits, in the file's order: a story whose name does not show as
// itself is refused, and told.
std::vector<EtajDinFisier> CitesteEtajeleDinFisier(const rapidjson::Value& etaje, const std::vector<EtajCitit>& proiect,
                                                   RaportDeImport& raport, std::set<short>* refuzate) {
    std::vector<EtajDinFisier> intrari;
    const auto refuz = [&](short index, const std::string& text) {
        NoteazaRefuzul(raport, kEtaje, "etajul " + std::to_string(index) + ": " + text);
        if (refuzate != nullptr) refuzate->insert(index);
    };
    comenzi::CitireOperatie(etaje).Lista("lista", {}, [&](comenzi::CitireOperatie& intrare) {
        std::int32_t index = 0;
        bool are_index = false;
        intrare.IntregOptional("index", index, &are_index);
        // An index beyond 16 bits names no story a project can have.
        if (!intrare.EsteObiect() || !are_index || index < -32768 || index > 32767) return;
        EtajDinFisier etaj{static_cast<short>(index), "", kInaltimeaImplicitaEtajului, 0.0, false};
        // The name a story is given, refused as a new story's name is: no white space at its ends, which every list
        // would hide.
        if (const std::string refuzul = comenzi::CitireOperatie(intrare.Valoare()).NumeDat("nume", etaj.nume).Refuz();
            !refuzul.empty()) {
            refuz(etaj.index, refuzul);
            return;
        }
        // A height of 0 or less says nothing, as before: the default stands. A building's numbers or none.
        double inaltime = 0.0;
        intrare.NumarOptional("inaltime_m", inaltime);
        if (inaltime > 0.0) {
            if (!InaltimeaEtajuluiEBuna(inaltime)) {
                refuz(etaj.index, "înălțimea e în metri, între 0,01 și 50");
                return;
            }
            etaj.inaltime = inaltime;
        }
        intrare.NumarOptional("cota_m", etaj.cota, &etaj.are_cota);
        if (etaj.are_cota && !CotaEtajuluiEBuna(etaj.cota)) {
            refuz(etaj.index, "cota e în metri, între -500 și 5000");
            return;
        }
        intrari.push_back(std::move(etaj));
    });
    // The names the stories will have: the project's own where no entry names the story, then each entry's in the
    // file's order, held to the rules of an attribute's name; the name the entry's own story has passes as it is.
    std::set<short> numite;
    for (const EtajDinFisier& e : intrari)
        if (!e.nume.empty()) numite.insert(e.index);
    NumeleEtajelor nume;
    for (const EtajCitit& etaj : proiect)
        if (!numite.contains(etaj.index)) nume.Pune(etaj.index, etaj.nume);
    std::vector<EtajDinFisier> primite;
    primite.reserve(intrari.size());
    for (EtajDinFisier& e : intrari) {
        if (!e.nume.empty()) {
            const EtajCitit* propriu = nullptr;
            if (!proiect.empty() && e.index >= proiect.front().index && e.index <= proiect.back().index)
                propriu = &proiect[static_cast<std::size_t>(e.index - proiect.front().index)];
            if (const std::string refuzul = nume.Verifica("nume", e.nume, propriu); !refuzul.empty()) {
                refuz(e.index, refuzul);
                continue;
            }
            nume.Pune(e.index, e.nume);
        }
        primite.push_back(std::move(e));
    }
    return primite;
}

namespace {

// One story of the column of levels, lowest first: its own level, and the file's story it is, when one.
struct EtajInColoana {
    short index = 0;
    double proprie = 0.0;
    EtajPotrivit* din_fisier = nullptr;
    bool planificat = false;  // a new story's own level, planned from the file's heights before the host adds it

    bool AreCotaDinFisier() const { return din_fisier != nullptr && din_fisier->fisier.are_cota; }
    // Where it ends: at the file's level when that is set, else at its own.
    double Cota() const { return AreCotaDinFisier() ? din_fisier->fisier.cota : proprie; }
    // A level that comes from the file, given or planned from its heights: the file's to refuse.
    bool DinFisier() const { return AreCotaDinFisier() || planificat; }
};

// The levels of the file that would leave the column's levels not rising by a story's least height (a story of no
// height leaves the one above at its level, and the project does not save) are refused and told, lowest first: of
// two too close a level the file gives is refused before one planned from its heights, and the upper before the
// lower. A story whose given level is so refused keeps its own level, which is checked in turn; a new story whose
// planned level is, is not added. Two own levels too close are the host's affair: neither is the file's to refuse.
void RefuzaCoteleFaraOrdine(const std::vector<EtajInColoana>& coloana, RaportDeImport& raport) {
    std::vector<EtajInColoana> puse;                                      // the levels that stand, lowest first
    std::vector<EtajInColoana> de_pus(coloana.rbegin(), coloana.rend());  // the next one last
    while (!de_pus.empty()) {
        const EtajInColoana n = de_pus.back();
        if (puse.empty() || CoteleLasaEtajul(puse.back().Cota(), n.Cota()) ||
            (!n.DinFisier() && !puse.back().DinFisier())) {
            puse.push_back(n);
            de_pus.pop_back();
            continue;
        }
        const bool in_ordine = puse.back().Cota() < n.Cota();
        // A level the file gives goes before a level planned from its heights: refused, it falls back to that one.
        const bool refuzat_n = n.AreCotaDinFisier() || (!puse.back().AreCotaDinFisier() && n.planificat);
        const EtajInColoana refuzat = refuzat_n ? n : puse.back();
        if (refuzat_n)
            de_pus.pop_back();
        else
            puse.pop_back();
        EtajPotrivit& p = *refuzat.din_fisier;
        if (!refuzat.AreCotaDinFisier()) {
            p.nou_refuzat = true;
            NoteazaRefuzul(raport, kEtaje, "etajul " + std::to_string(p.fisier.index) + ": cu înălțimile din fișier " +
                                               (in_ordine ? "ar sta la mai puțin de 0,01 m deasupra etajului de "
                                                            "dedesubt și nu se adaugă"
                                                          : "n-ar sta deasupra etajului de dedesubt și nu se adaugă"));
            continue;
        }
        p.fisier.are_cota = false;
        p.cota_refuzata = true;
        NoteazaRefuzul(raport, kEtaje, "etajul " + std::to_string(p.fisier.index) + ": cota din fișier " +
                                           (in_ordine ? "ar lăsa un etaj mai jos de 0,01 m și nu se pune"
                                                      : "ar strica ordinea etajelor de jos în sus și nu se pune"));
        de_pus.push_back(refuzat);  // at its own level now
    }
}

}  // namespace

std::string CotaInText(double cota) { return modelare::FormateazaNumar(cota, 2) + " m"; }

std::vector<EtajPotrivit> PotrivesteEtajele(std::vector<EtajDinFisier> intrari, const std::vector<EtajCitit>& proiect,
                                            RaportDeImport& raport) {
    std::stable_sort(intrari.begin(), intrari.end(),
                     [](const EtajDinFisier& a, const EtajDinFisier& b) { return a.index < b.index; });
    std::vector<EtajPotrivit> potrivite;
    potrivite.reserve(intrari.size());
    for (EtajDinFisier& e : intrari) {
        // One story of the file per index: a second entry of the same index would be a second story under it.
        if (!potrivite.empty() && potrivite.back().fisier.index == e.index) {
            NoteazaRefuzul(raport, kEtaje, "etajul " + std::to_string(e.index) + " apare de două ori în fișier");
            continue;
        }
        EtajPotrivit p{std::move(e), nullptr, 0.0, std::nullopt, false, false};
        // The project's stories run without a gap from the lowest to the highest: one in that range has the index.
        if (!proiect.empty() && p.fisier.index >= proiect.front().index && p.fisier.index <= proiect.back().index) {
            p.existent = &proiect[static_cast<std::size_t>(p.fisier.index - proiect.front().index)];
            p.cota_proprie = p.existent->cota;
        }
        potrivite.push_back(std::move(p));
    }
    if (proiect.empty()) return potrivite;
    // The new stories where the host puts them, added one at a time at each end, as the import adds them: below,
    // the one closest to the project's stories first.
    const auto sub = std::find_if(potrivite.begin(), potrivite.end(),
                                  [&](const EtajPotrivit& p) { return p.fisier.index >= proiect.front().index; });
    const auto peste = std::find_if(sub, potrivite.end(),
                                    [&](const EtajPotrivit& p) { return p.fisier.index > proiect.back().index; });
    double cota = proiect.front().cota;
    for (auto p = std::make_reverse_iterator(sub); p != potrivite.rend(); ++p)
        p->cota_proprie = cota -= p->fisier.inaltime;
    double inaltime = kInaltimeaImplicitaEtajului;  // the highest story's own, which the project does not tell
    cota = proiect.back().cota;
    for (auto p = peste; p != potrivite.end(); ++p) {
        p->cota_proprie = cota += inaltime;
        inaltime = p->fisier.inaltime;
    }
    // The whole column, lowest first: the new stories below, the project's, the new ones above.
    std::vector<EtajPotrivit*> ale_proiectului(proiect.size(), nullptr);
    for (auto p = sub; p != peste; ++p)
        ale_proiectului[static_cast<std::size_t>(p->existent - proiect.data())] = &*p;
    std::vector<EtajInColoana> coloana;
    coloana.reserve(proiect.size() + potrivite.size());
    for (auto p = potrivite.begin(); p != sub; ++p) coloana.push_back({p->fisier.index, p->cota_proprie, &*p, true});
    for (std::size_t i = 0; i < proiect.size(); ++i)
        coloana.push_back({proiect[i].index, proiect[i].cota, ale_proiectului[i], false});
    for (auto p = peste; p != potrivite.end(); ++p) coloana.push_back({p->fisier.index, p->cota_proprie, &*p, true});
    RefuzaCoteleFaraOrdine(coloana, raport);
    return potrivite;
}

namespace {

void RefuzaEtajul(const EtajDinFisier& e, GSErrCode cod, ContextDeImport& context, RaportDeImport& raport) {
    context.etaje_refuzate.insert(e.index);
    NoteazaRefuzul(raport, kEtaje, "etajul " + std::to_string(e.index) + " (cod " + CodInText(cod) + ")");
}

// The file's new stories, in the order the host added them at each end: the lowest first, the highest.
struct EtajeAdaugate {
    std::vector<EtajPotrivit*> jos, sus;
};

// The new stories go below the lowest and above the highest, one at a time; those below first, while the project
// has the fewest stories above them (a story put under all the others moves each of them in the host's list). Each
// end is followed as stories are added there. A story whose planned level was refused is not added.
EtajeAdaugate AdaugaEtajeleNoi(std::vector<EtajPotrivit>& potrivite, const std::vector<EtajCitit>& proiect,
                               ContextDeImport& context, RaportDeImport& raport) {
    EtajeAdaugate adaugate;
    short jos = proiect.front().index, sus = proiect.back().index;
    for (auto p = potrivite.rbegin(); p != potrivite.rend(); ++p) {
        if (p->existent != nullptr || p->fisier.index > sus) continue;
        if (p->nou_refuzat) {
            context.etaje_refuzate.insert(p->fisier.index);
        } else if (const GSErrCode cod =
                       TrimiteComandaDeEtaj(APIStory_InsBelow, jos, p->fisier.nume, p->fisier.inaltime, false)) {
            RefuzaEtajul(p->fisier, cod, context, raport);
        } else {
            --jos, adaugate.jos.push_back(&*p);
        }
    }
    for (EtajPotrivit& p : potrivite) {
        if (p.existent != nullptr || p.fisier.index < proiect.front().index) continue;
        if (p.nou_refuzat) {
            context.etaje_refuzate.insert(p.fisier.index);
        } else if (const GSErrCode cod =
                       TrimiteComandaDeEtaj(APIStory_InsAbove, sus, p.fisier.nume, p.fisier.inaltime, false)) {
            RefuzaEtajul(p.fisier, cod, context, raport);
        } else {
            ++sus, adaugate.sus.push_back(&p);
        }
    }
    return adaugate;
}

// The stories read once more, and the host's id of each to its index now.
struct EtajeDupa {
    std::vector<EtajCitit> lista;
    std::map<short, short> index_dupa_id;
};

// Every entry finds the story it got (`primit`) by the host's id, the new ones being those below and above the
// project's own, in the order they were added.
EtajeDupa CitesteEtajelePrimite(std::vector<EtajPotrivit>& potrivite, const std::vector<EtajCitit>& proiect,
                                const EtajeAdaugate& adaugate) {
    EtajeDupa dupa{EtajeleProiectului(), {}};
    for (const EtajCitit& etaj : dupa.lista) dupa.index_dupa_id[etaj.id] = etaj.index;
    for (EtajPotrivit& p : potrivite)
        if (p.existent != nullptr)
            if (const auto gasit = dupa.index_dupa_id.find(p.existent->id); gasit != dupa.index_dupa_id.end())
                p.primit = gasit->second;
    const std::vector<EtajCitit>& lista = dupa.lista;
    const auto e_vechi = [&](short id) { return [id](const EtajCitit& e) { return e.id == id; }; };
    const auto prima_veche = std::find_if(lista.begin(), lista.end(), e_vechi(proiect.front().id));
    const auto ultima_veche = std::find_if(lista.rbegin(), lista.rend(), e_vechi(proiect.back().id));
    const auto sub = static_cast<std::size_t>(prima_veche - lista.begin());
    const auto peste = static_cast<std::size_t>(ultima_veche - lista.rbegin());
    if (prima_veche != lista.end() && sub == adaugate.jos.size())
        for (std::size_t k = 0; k < adaugate.jos.size(); ++k) adaugate.jos[k]->primit = lista[sub - 1 - k].index;
    if (ultima_veche != lista.rend() && peste == adaugate.sus.size())
        for (std::size_t k = 0; k < adaugate.sus.size(); ++k)
            adaugate.sus[k]->primit = lista[lista.size() - peste + k].index;
    return dupa;
}

// The column as the host made it, each story at the level it has now: the file's levels are checked again against
// it before any is set, so that each level set keeps the stories rising, as the host requires.
std::vector<EtajInColoana> ColoanaReala(std::vector<EtajPotrivit>& potrivite, const std::vector<EtajCitit>& dupa,
                                        RaportDeImport& raport) {
    std::map<short, EtajPotrivit*> dupa_index;  // the file's story each story is, by its index now
    for (EtajPotrivit& p : potrivite)
        if (p.primit) dupa_index[*p.primit] = &p;
    std::vector<EtajInColoana> coloana;
    coloana.reserve(dupa.size());
    for (const EtajCitit& etaj : dupa) {
        const auto gasit = dupa_index.find(etaj.index);
        EtajPotrivit* p = gasit != dupa_index.end() ? gasit->second : nullptr;
        if (p != nullptr) p->cota_proprie = etaj.cota;
        coloana.push_back({etaj.index, etaj.cota, p, false});
    }
    RefuzaCoteleFaraOrdine(coloana, raport);
    return coloana;
}

// Each entry's index maps to the story it got, which takes the file's name; the project's stories the file does not
// name take their elements where they are now, and an index the file names and did not get takes none. Gives the
// entries renamed.
std::set<const EtajPotrivit*> RedenumesteEtajele(std::vector<EtajPotrivit>& potrivite, const std::vector<EtajCitit>& proiect,
                                                 const EtajeDupa& dupa, ContextDeImport& context, RaportDeImport& raport) {
    std::set<const EtajPotrivit*> redenumite;
    for (EtajPotrivit& p : potrivite) {
        const EtajDinFisier& e = p.fisier;
        if (!p.primit) {
            if (!context.etaje_refuzate.contains(e.index)) RefuzaEtajul(e, api::kEroareGenerala, context, raport);
            continue;
        }
        context.etaje[e.index] = *p.primit;
        if (e.nume.empty()) continue;
        if (const GSErrCode cod = TrimiteComandaDeEtaj(APIStory_Rename, *p.primit, e.nume, 0.0, false))
            NoteazaRefuzul(raport, kEtaje, "etajul " + std::to_string(e.index) + " (cod " + CodInText(cod) + ")");
        else
            redenumite.insert(&p);
    }
    for (const EtajCitit& etaj : proiect)
        if (const auto gasit = dupa.index_dupa_id.find(etaj.id);
            gasit != dupa.index_dupa_id.end() && !context.etaje_refuzate.contains(etaj.index))
            context.etaje.emplace(etaj.index, gasit->second);
    return redenumite;
}

// A story's new level moves every story above it by as much: lowest first, each story is set to the file's level,
// or back to its own, so that the file's stories end at its levels and the others where they were. A new story
// whose level the host refuses is told by its index in the file. Gives the entries set at the file's level, and
// `ramase` whether the host left a story of the project off its level.
std::set<const EtajPotrivit*> PuneCotele(const std::vector<EtajInColoana>& coloana, RaportDeImport& raport,
                                         bool& ramase) {
    std::set<const EtajPotrivit*> la_cota;
    double mutare = 0.0;
    ramase = false;
    for (const EtajInColoana& etaj : coloana) {
        const double acum = etaj.proprie + mutare;
        const double tinta = etaj.Cota();
        if (std::abs(acum - tinta) > kAcelasiNivelEtaj) {
            if (const GSErrCode cod = TrimiteComandaDeEtaj(APIStory_SetElevation, etaj.index, "", tinta, false)) {
                if (etaj.din_fisier != nullptr && etaj.din_fisier->existent == nullptr)
                    NoteazaRefuzul(raport, kEtaje,
                                   "etajul " + std::to_string(etaj.din_fisier->fisier.index) + " (cod " + CodInText(cod) + ")");
                else
                    ramase = true;
                continue;
            }
            mutare += tinta - acum;
        }
        if (etaj.AreCotaDinFisier()) la_cota.insert(etaj.din_fisier);
    }
    return la_cota;
}

// Each story of the project the host left off its level, told with where it stands now and where it stood before
// the import.
void SpuneEtajeleRamase(const std::vector<EtajInColoana>& coloana, const std::vector<EtajCitit>& proiect,
                     RaportDeImport& raport) {
    std::map<short, const EtajCitit*> inainte;
    for (const EtajCitit& etaj : proiect) inainte[etaj.id] = &etaj;
    std::map<short, double> tinta_dupa_index;  // the level each of the project's stories was to end at
    for (const EtajInColoana& etaj : coloana)
        if (etaj.din_fisier == nullptr || etaj.din_fisier->existent != nullptr) tinta_dupa_index[etaj.index] = etaj.Cota();
    for (const EtajCitit& etaj : EtajeleProiectului()) {
        const auto vechi = inainte.find(etaj.id);
        const auto tinta = tinta_dupa_index.find(etaj.index);
        if (vechi == inainte.end() || tinta == tinta_dupa_index.end() ||
            std::abs(etaj.cota - tinta->second) <= kAcelasiNivelEtaj)
            continue;
        NoteazaRefuzul(raport, kEtaje,
                       "etajul " + std::to_string(etaj.index) + " " + CiteazaNumele(etaj.nume) + " a rămas la " +
                           CotaInText(etaj.cota) + " (era " + CotaInText(vechi->second->cota) + ")");
    }
}

}  // namespace

void ImportaEtajele(const rapidjson::Value& etaje, ContextDeImport& context, RaportDeImport& raport) {
    const std::vector<EtajCitit> proiect = EtajeleProiectului();
    std::vector<EtajPotrivit> potrivite =
        PotrivesteEtajele(CitesteEtajeleDinFisier(etaje, proiect, raport, &context.etaje_refuzate), proiect, raport);
    if (proiect.empty()) return;
    const EtajeAdaugate adaugate = AdaugaEtajeleNoi(potrivite, proiect, context, raport);
    const EtajeDupa dupa = CitesteEtajelePrimite(potrivite, proiect, adaugate);
    const std::vector<EtajInColoana> coloana = ColoanaReala(potrivite, dupa.lista, raport);
    const std::set<const EtajPotrivit*> redenumite = RedenumesteEtajele(potrivite, proiect, dupa, context, raport);
    bool ramase = false;
    const std::set<const EtajPotrivit*> la_cota = PuneCotele(coloana, raport, ramase);
    if (ramase) SpuneEtajeleRamase(coloana, proiect, raport);
    // Each story added, and each of the project's that took the file's name or level, or to which the file gives
    // neither, is made; a level refused is told apart.
    std::int32_t facute = 0;
    for (const EtajPotrivit& p : potrivite) {
        if (!p.primit) continue;
        const bool da_ceva = !p.fisier.nume.empty() || p.fisier.are_cota || p.cota_refuzata;
        if (p.existent == nullptr || !da_ceva || redenumite.contains(&p) || la_cota.contains(&p)) ++facute;
    }
    raport.facute[kEtaje] += facute;
}

namespace {

// The file's pens, each [index, culoare, grosime_mm] and an optional description, as the pens section's change
// reads them, counted in `numar`; a row of another form is passed over, a pen whose description does not show as
// itself is refused.
rapidjson::Value CreioaneleDinFisier(const rapidjson::Value& creioane, rapidjson::Document& op, RaportDeImport& raport,
                                     std::int32_t& numar) {
    auto& a = op.GetAllocator();
    rapidjson::Value pixuri(rapidjson::kArrayType);
    comenzi::CitireOperatie(creioane).Lista("creioane", {}, [&](comenzi::CitireOperatie& intrare) {
        const comenzi::ListaJson rand(intrare.Valoare(), comenzi::Citire::Ingaduitoare, "creioane");
        if (rand.Marime() < 3) return;
        const std::optional<std::int32_t> index = rand.Intreg(0);
        const std::optional<std::string> culoare = rand.Text(1);
        const std::optional<double> grosime = rand.Numar(2);
        const std::optional<std::string> descriere = rand.Marime() >= 4 ? rand.Text(3) : std::nullopt;
        if (!index || !culoare || !grosime) return;
        if (std::string refuz = comenzi::VerificaNumeleVazut("descriere", descriere.value_or("")); !refuz.empty()) {
            NoteazaRefuzul(raport, kCreioane, "creionul " + std::to_string(*index) + ": " + refuz);
            return;
        }
        rapidjson::Value p(rapidjson::kObjectType);
        p.AddMember("index", *index, a);
        p.AddMember("culoare", rapidjson::Value(culoare->c_str(), static_cast<rapidjson::SizeType>(culoare->size()), a), a);
        p.AddMember("grosime_mm", *grosime, a);
        if (descriere)
            p.AddMember("descriere",
                        rapidjson::Value(descriere->c_str(), static_cast<rapidjson::SizeType>(descriere->size()), a), a);
        pixuri.PushBack(p, a);
        ++numar;
    });
    return pixuri;
}

}  // namespace

void ImportaCreioanele(const rapidjson::Value& creioane, RaportDeImport& raport) {
    rapidjson::Document op(rapidjson::kObjectType);
    auto& a = op.GetAllocator();
    std::int32_t numar = 0;
    rapidjson::Value pixuri = CreioaneleDinFisier(creioane, op, raport, numar);
    if (numar == 0) return;
    op.AddMember("actiune", "modifica", a);
    op.AddMember("creioane", pixuri, a);
    SchimbareSetare schimbare;
    schimbare.sectiune = "creioane";
    schimbare.actiune = "modifica";
    std::string eroare = PropuneCreioane(op, schimbare);
    if (eroare.empty()) eroare = AplicaCreioane(op, schimbare);
    if (eroare.empty())
        raport.facute[kCreioane] += numar;
    else
        NoteazaRefuzul(raport, kCreioane, eroare);
}

namespace {

// The layer a search by name found; when the key alone finds several, the first of them in the host's order, so
// that a name of the file takes one of them rather than making a twin.
std::optional<std::int32_t> IndexulGasit(const AtributCautat& cautat) {
    if (cautat.gasit) return IndexCaNumar(cautat.atribut.atribut.header.index);
    if (!cautat.asemanatoare.empty()) return IndexCaNumar(cautat.asemanatoare.front().atribut.header.index);
    return std::nullopt;
}

// Capitals whose small letter has another capital of its own: U+212A KELVIN SIGN lower-cases to "k", whose capital
// is "K"; so the Ohm and Angstrom signs, the theta symbol, the dotted I, the capital sharp s and the title-case
// digraphs. None of them is the capital of the small letter it lower-cases to.
constexpr char16_t kCapitaleStraine[] = {u'\u0130', u'\u01C5', u'\u01C8', u'\u01CB', u'\u01F2',
                                         u'\u03F4', u'\u1E9E', u'\u2126', u'\u212A', u'\u212B'};

bool EsteCapitalaStraina(char16_t c) { return std::ranges::find(kCapitaleStraine, c) != std::end(kCapitaleStraine); }

// Whether two names differ in letter case alone, letter for letter: each unit the same, or the capital and the small
// form of one letter. Units are compared one at a time, as the add-on lower-cases them.
bool DiferaDoarPrinMajuscule(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) return false;
    const platforma::TextLat mici_a = platforma::TransformaInLitereMici(a);
    const platforma::TextLat mici_b = platforma::TransformaInLitereMici(b);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        // One is the other's small form (so not K and the Kelvin sign, both "k"), and the capital is its own.
        const bool pereche = mici_a[i] == mici_b[i] && (a[i] == mici_a[i] || b[i] == mici_b[i]);
        if (!pereche || EsteCapitalaStraina(a[i]) || EsteCapitalaStraina(b[i])) return false;
    }
    return true;
}

}  // namespace

void ImportaStraturile(const rapidjson::Value& straturi, ContextDeImport& context, RaportDeImport& raport) {
    // The list gives each layer with its name as shown (the host's own layer's included): no layer is read again.
    std::vector<AtributCuNume> lista = ListeazaAtributele(API_LayerID);
    for (const AtributCuNume& strat : lista)
        context.straturi[comenzi::Utf8DinUniString(strat.nume)] = IndexCaNumar(strat.atribut.header.index);
    // A name of the file finds the project's layer as the search by name does, by the name as a person sees it too;
    // a layer the file made a line before, only by its name in any letter case, so that two names of the file that
    // differ beyond letter case stay two layers (the host would refuse a second name of one letter case).
    const AtributeDupaNume proiect(std::move(lista));
    std::unordered_map<platforma::TextLat, std::int32_t> facute;  // lower-cased
    std::set<std::int32_t> facute_acum;  // the layers the file made: no state of the project's to keep
    std::int32_t noi = 0;
    comenzi::CitireOperatie(straturi).Elementele({}, [&](comenzi::CitireOperatie& intrare) {
        std::string nume;
        if (const std::string refuz = NumeleDinFisier(intrare.Valoare(), "nume", nume); !refuz.empty()) {
            NoteazaRefuzul(raport, kStraturi, refuz);
            return;
        }
        if (nume.empty()) return;
        GS::UniString numele = GS::UniString::DinUtf8(nume);
        const std::optional<std::int32_t> existent = [&]() -> std::optional<std::int32_t> {
            if (const auto exact = context.straturi.find(nume); exact != context.straturi.end()) return exact->second;
            const auto facut = facute.find(platforma::TransformaInLitereMici(numele.Unitati()));
            if (facut != facute.end()) return facut->second;
            const AtributCautat cautat = proiect.Cauta(numele);
            // The first of several look-alikes takes the name's elements: the reply names them all, so that the user
            // knows which one and can move the elements.
            if (!cautat.gasit && cautat.asemanatoare.size() > 1 && raport.mesaje.size() < kMesajeMaxime)
                raport.mesaje.push_back(std::string(kStraturi) + ": " + CiteazaNumele(nume) + " seamănă cu mai multe: " +
                                        EnumeraAsemanatoarele(cautat.asemanatoare) + "; s-a folosit primul");
            return IndexulGasit(cautat);
        }();
        if (existent) {
            context.straturi.emplace(nume, *existent);
            // Shown and unlocked while the elements are placed on it; the file's state is set on it at the end,
            // against the state it had before.
            API_Attribute strat;
            strat.header.typeID = API_LayerID;
            strat.header.index = *existent;
            if (api::CitesteAtributul(&strat) != NoError) return;
            if (!facute_acum.contains(*existent)) context.stari_inainte.emplace(*existent, strat.header.flags);
            if (strat.header.flags & (APILay_Hidden | APILay_Locked)) {
                strat.header.flags &= ~(APILay_Hidden | APILay_Locked);
                api::SchimbaAtributul(&strat);
            }
            return;
        }
        API_Attribute nou;
        nou.header.typeID = API_LayerID;
        nou.header.uniStringNamePtr = &numele;
        std::int32_t grup = 1;
        intrare.IntregOptional("grup", grup);
        nou.layer.conClassId = grup > 1 ? grup : 1;
        const GSErrCode cod = api::CreeazaAtributul(&nou);
        if (cod != NoError) {
            NoteazaRefuzul(raport, kStraturi, nume + " (cod " + CodInText(cod) + ")");
            return;
        }
        context.straturi[nume] = IndexCaNumar(nou.header.index);
        facute.emplace(platforma::TransformaInLitereMici(numele.Unitati()), IndexCaNumar(nou.header.index));
        facute_acum.insert(IndexCaNumar(nou.header.index));
        ++noi;
    });
    raport.facute[kStraturiNoi] += noi;
}

std::uint32_t StareaDinFisier(const rapidjson::Value& intrare, std::uint32_t steaguri) {
    const comenzi::CitireOperatie stare(intrare);
    if (!stare.Exista("ascuns") && !stare.Exista("blocat") && !stare.Exista("wireframe")) return steaguri;
    steaguri &= ~kStariStrat;
    if (stare.EsteAdevarat("ascuns")) steaguri |= APILay_Hidden;
    if (stare.EsteAdevarat("blocat")) steaguri |= APILay_Locked;
    if (stare.EsteAdevarat("wireframe")) steaguri |= APILay_ForceToWire;
    return steaguri;
}

void PentruStraturileCuAltaStare(const rapidjson::Value& straturi, const StratCuAltaStare& fa,
                                 const std::map<std::int32_t, std::uint32_t>& inainte) {
    const AtributeDupaNume dupa_nume(ListeazaAtributele(API_LayerID));
    // A layer whose name does not show as itself was refused when the layers were made: it is passed over here.
    comenzi::CitireOperatie(straturi).Elementele({}, [&](comenzi::CitireOperatie& intrare) {
        std::string nume;
        if (!NumeleDinFisier(intrare.Valoare(), "nume", nume).empty() || nume.empty()) return;
        GS::UniString din_fisier = GS::UniString::DinUtf8(nume);
        const std::optional<std::int32_t> index = IndexulGasit(dupa_nume.Cauta(din_fisier));
        if (!index) return;
        // Read again for each entry, since an entry before may have set its state already.
        API_Attribute strat{};
        GS::UniString numele_stratului;
        strat.header.typeID = API_LayerID;
        strat.header.index = *index;
        if (!IaAtributul(strat, numele_stratului)) return;
        const auto deschis = inainte.find(*index);
        const std::uint32_t dinainte = deschis != inainte.end() ? deschis->second : strat.header.flags;
        const std::uint32_t steaguri = StareaDinFisier(intrare.Valoare(), dinainte);
        if (steaguri == strat.header.flags && steaguri == dinainte) return;
        // The file's spelling is taken, with a state the file changes, only where it is the same name in other letter
        // case; a name found by how a person sees it stays the project's, and the add-on's own layers keep theirs.
        if (steaguri != dinainte && din_fisier != numele_stratului &&
            DiferaDoarPrinMajuscule(din_fisier.Unitati(), numele_stratului.Unitati()) &&
            !modelare::IncepeStratulCu(comenzi::Utf8DinUniString(numele_stratului), "KERVO-"))
            strat.header.uniStringNamePtr = &din_fisier;
        fa(strat, steaguri, dinainte, nume);
    });
}

void AplicaStarileStraturilor(const rapidjson::Value& document, const ContextDeImport& context, RaportDeImport& raport) {
    const rapidjson::Value* straturi = nullptr;
    comenzi::CitireOperatie(document).Membru("atribute", "", [&](comenzi::CitireOperatie& atribute) {
        atribute.Membru("straturi", "", [&](comenzi::CitireOperatie& lista) { straturi = &lista.Valoare(); });
    });
    if (straturi == nullptr) return;
    std::set<std::int32_t> schimbate;  // a layer two entries name counts once
    PentruStraturileCuAltaStare(
        *straturi,
        [&](API_Attribute& strat, std::uint32_t steaguri, std::uint32_t inainte, const std::string& nume) {
            // A layer the import opened and the file leaves as it was is closed again, and counts as no change; one
            // it shows as the import left it is changed all the same, and takes the file's spelling if due.
            if (steaguri != strat.header.flags || strat.header.uniStringNamePtr != nullptr) {
                strat.header.flags = steaguri;
                if (const GSErrCode cod = api::SchimbaAtributul(&strat)) {
                    NoteazaRefuzul(raport, kStraturi, nume + " (starea, cod " + CodInText(cod) + ")");
                    return;
                }
            }
            if (steaguri != inainte && context.stari_inainte.contains(IndexCaNumar(strat.header.index)) &&
                schimbate.insert(IndexCaNumar(strat.header.index)).second)
                ++raport.facute[kStraturi];
        },
        context.stari_inainte);
}

}  // namespace setari
