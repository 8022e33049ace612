// The section "compozite": the composites read with their skins front to back, one made from another, one
// renamed, given new skins or new usages, one deleted. New skins take the look of the first old skin and every
// separator line the look of the first old line.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/CitireOperatie.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/Formateaza.hpp"
#include "setari/atribute/AflaNumeleAtributului.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"
#include "setari/atribute/ModificaAtributul.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/SchimbareAtribut.hpp"

namespace setari {

// One requested skin: its building material (index 0 while only an earlier operation of the request makes it)
// by index and by the name the request wrote, its thickness in metres, and its core and finish marks.
struct StratCompozit {
    API_AttributeIndex material = 0;
    std::string nume_material;
    double grosime = 0.0;
    bool miez = false;
    bool finisaj = false;
};

// A parsed change: the skins and whether they were given, each usage as (given, value), and the description
// text the parameters add.
struct CerereCompozit {
    std::vector<StratCompozit> straturi;
    bool are_straturi = false;
    std::pair<bool, bool> perete, placa, acoperis, invelitoare;
    std::string descriere;
};

namespace {

constexpr std::size_t kStraturiMaxim = 30;
constexpr double kGrosimeMaxima = 3.0;  // metres
constexpr std::uint16_t kFaraMiezSiFinisaj = 0xFFDD;

// The usages in the order the description names them, with their header bits.
struct FolosireCompozit {
    std::pair<bool, bool> CerereCompozit::*camp;
    const char* cheie;
    const char* text;
    std::uint32_t bit;
};
constexpr FolosireCompozit kUtilizariCompozit[] = {
    {&CerereCompozit::perete, "perete", ", pereți: ", APICWall_ForWall},
    {&CerereCompozit::placa, "placa", ", plăci: ", APICWall_ForSlab},
    {&CerereCompozit::acoperis, "acoperis", ", acoperișuri: ", APICWall_ForRoof},
    {&CerereCompozit::invelitoare, "invelitoare", ", învelitori: ", APICWall_ForShell},
};

std::string MaterialulNuExista(const std::string& nume) {
    return "materialul " + CiteazaNumele(nume) + " nu există (numele exact din secțiunea materiale)";
}

constexpr FrazeAtribut kFrazeCompozite = {
    .tip = API_CompWallID,
    .actiune_noua = "creeaza",
    .fel = "compozitul",
    .fel_mare = "Compozitul",
    .fara_schimbare = "la modificare dai nume_nou, straturi sau utilizările (perete, placa, acoperis, invelitoare)",
    .urmarea_stergerii = " (elementele care îl folosesc trec pe alt compozit)",
    .actiuni = "la compozite, `actiune` e creeaza, modifica sau sterge",
    .sursa_disparuta = "compozitul de pornire nu mai există",
    .disparut = "compozitul nu mai există",
};

// What an operation on the composites says: the frame's part (its names) and the change.
struct ParametriCompozite {
    OperatieAtribut atribut{.fraze = &kFrazeCompozite};
    CerereCompozit cerere;
};

// The skins as written: each material's name, thickness, core and finish marks.
void CitesteStraturileCompozitului(comenzi::CitireOperatie& citire, CerereCompozit& cerere) {
    constexpr std::string_view kLista =
        "`straturi` e o listă (1-30) de {material, grosime, miez, finisaj}, de la față la spate";
    cerere.are_straturi = true;
    citire.Lista("straturi", {.minim = 1, .maxim = kStraturiMaxim, .forma = kLista, .prea_multe = kLista,
                              .prea_putine = kLista},
                 [&](comenzi::CitireOperatie& intrare) -> std::string {
        StratCompozit strat;
        if (!intrare.NumeDeCautat("material", strat.nume_material).Refuz().empty()) return "";
        if (strat.nume_material.empty()) return MaterialulNuExista(strat.nume_material);
        bool are_grosime = false;
        intrare.NumarOptional("grosime", strat.grosime, &are_grosime);
        if (!are_grosime || !(strat.grosime > 0.0) || strat.grosime > kGrosimeMaxima)
            return "fiecare strat are `grosime` în metri";
        intrare.Bool("miez", strat.miez).Bool("finisaj", strat.finisaj);
        cerere.straturi.push_back(std::move(strat));
        return "";
    });
}

std::string CitesteParametriiCompozitelor(const rapidjson::Value& op, ParametriCompozite& p) {
    comenzi::CitireOperatie citire(op);
    CitesteNumeleAtributului(citire, p.atribut.numele);
    CerereCompozit& cerere = p.cerere;
    for (const FolosireCompozit& f : kUtilizariCompozit) {
        bool valoare = false;
        if (bool dat = false; citire.Bool(f.cheie, valoare, &dat), dat) cerere.*f.camp = {true, valoare};
    }
    if (citire.Exista("straturi")) CitesteStraturileCompozitului(citire, cerere);
    return citire.Refuz();
}

// Each skin's material found (or made by an earlier operation of the request: index 0 until then), and the
// change's description: "" or the refusal of a material the project lacks.
std::string RezolvaCerereaCompozitului(CerereCompozit& cerere) {
    cerere.descriere.clear();
    if (cerere.are_straturi) {
        std::string texte;
        double total = 0.0;
        bool are_miez = false;
        for (StratCompozit& strat : cerere.straturi) {
            NumeHotarat material;
            if (std::string refuz = HotarasteNumele(API_BuildingMaterialID, "material", strat.nume_material,
                                                    ScopulNumelui::Cauta, material);
                !refuz.empty())
                return refuz;
            if (!material.Exista()) return MaterialulNuExista(strat.nume_material);
            if (material.fel == NumeHotarat::Fel::InProiect) strat.material = material.atribut.atribut.header.index;
            if (!texte.empty()) texte += " | ";
            texte += strat.nume_material + " " + modelare::FormateazaNumar(strat.grosime * 100, 1) + " cm" +
                     (strat.miez ? " (miez)" : "");
            total += strat.grosime;
            are_miez = are_miez || strat.miez;
        }
        cerere.descriere += ", " + std::to_string(cerere.straturi.size()) + " straturi, " +
                            modelare::FormateazaNumar(total * 100, 1) + " cm: " + texte;
        if (!are_miez) cerere.descriere += " (niciun strat marcat miez)";
    }
    for (const FolosireCompozit& f : kUtilizariCompozit)
        if ((cerere.*f.camp).first) cerere.descriere += f.text + FormateazaDaNu((cerere.*f.camp).second);
    return "";
}

// The composite a change starts from: `din` by name, or the project's first composite.
bool GasesteCompozitulDePornire(const std::string& din, API_Attribute& pornire) {
    if (!din.empty()) return GasesteAtributulNumit(API_CompWallID, din, pornire);
    const std::vector<AtributCuNume> compozite = ListeazaAtributele(API_CompWallID);
    if (compozite.empty()) return false;
    pornire = compozite.front().atribut;
    return true;
}

// A new block of `numar` records of `marime` bytes in `maner`; false, `maner` null, when the host gives none.
bool BlocNou(std::size_t numar, std::size_t marime, GSHandle& maner) {
    maner = nullptr;
    if (api::AlocaManer(numar * marime, &maner) == NoError && maner != nullptr) return true;
    maner = nullptr;
    return false;
}

// The usages, and with skins requested, the skins and lines in place of the old ones.
std::string PuneStraturileInCompozit(const CerereCompozit& cerere, API_Attribute& atribut,
                                     API_AttributeDefExt& definitii) {
    for (const FolosireCompozit& f : kUtilizariCompozit) {
        const auto [dat, valoare] = cerere.*f.camp;
        if (!dat) continue;
        if (valoare) atribut.header.flags |= f.bit;
        else atribut.header.flags &= ~f.bit;
    }
    if (!cerere.are_straturi) return "";
    // Each skin's material as the project has it now (one made earlier in the request has its index only now); one
    // that is not there, deleted since the proposal or only noted as made by an operation that failed, stops the
    // change before anything is written.
    std::vector<API_AttributeIndex> materiale;
    for (const StratCompozit& strat : cerere.straturi) {
        API_Attribute material;
        if (!GasesteAtributulNumit(API_BuildingMaterialID, strat.nume_material, material))
            return MaterialulNuExista(strat.nume_material);
        materiale.push_back(material.header.index);
    }
    // The first skin and line are read from the blocks: an empty block counts as none.
    if (api::NumarInBloc(definitii.cwall_compItems, sizeof(API_CWallComponent)) == 0 ||
        api::NumarInBloc(definitii.cwall_compLItems, sizeof(API_CWallLineComponent)) == 0)
        return "compozitul-sursă n-are straturi de la care să pornească";
    const API_CWallComponent prima_piele = *reinterpret_cast<const API_CWallComponent*>(*definitii.cwall_compItems);
    const API_CWallLineComponent prima_linie =
        *reinterpret_cast<const API_CWallLineComponent*>(*definitii.cwall_compLItems);
    api::ElibereazaManer(definitii.cwall_compItems);
    api::ElibereazaManer(definitii.cwall_compLItems);
    definitii.cwall_compItems = definitii.cwall_compLItems = nullptr;
    const std::size_t numar = cerere.straturi.size();
    if (!BlocNou(numar, sizeof(API_CWallComponent), definitii.cwall_compItems) ||
        !BlocNou(numar + 1, sizeof(API_CWallLineComponent), definitii.cwall_compLItems))
        return "memorie plină";  // what was given is released with the rest of the definition data
    auto* piei = reinterpret_cast<API_CWallComponent*>(*definitii.cwall_compItems);
    double total = 0.0;
    for (std::size_t i = 0; i < numar; ++i) {
        const StratCompozit& strat = cerere.straturi[i];
        API_CWallComponent piele = prima_piele;
        piele.buildingMaterial = materiale[i];
        piele.fillThick = strat.grosime;
        piele.flagBits = static_cast<std::uint16_t>((prima_piele.flagBits & kFaraMiezSiFinisaj) |
                                                    (strat.miez ? APICWallComp_Core : 0) |
                                                    (strat.finisaj ? APICWallComp_Finish : 0));
        piei[i] = piele;
        total += strat.grosime;
    }
    auto* linii = reinterpret_cast<API_CWallLineComponent*>(*definitii.cwall_compLItems);
    for (std::size_t i = 0; i <= numar; ++i) linii[i] = prima_linie;
    definitii.skinCount = static_cast<std::int32_t>(numar);
    atribut.compWall.skinNumber = static_cast<std::int16_t>(numar);
    atribut.compWall.totalThick = total;
    return "";
}

EditareAtribut EditareaStraturilor(const CerereCompozit& cerere) {
    return [&cerere](API_Attribute& atribut, API_AttributeDefExt& definitii) {
        return PuneStraturileInCompozit(cerere, atribut, definitii);
    };
}

}  // namespace

void CitesteCompozite(comenzi::Raspuns& obiect) {
    const std::vector<AtributCuNume> compozite = ListeazaAtributele(API_CompWallID);
    obiect.Lista("lista", [&](comenzi::Raspuns& lista) {
        for (const AtributCuNume& c : compozite) {
            const API_Attribute& a = c.atribut;
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", c.nume).Numar("grosime_m", a.compWall.totalThick);
                for (const FolosireCompozit& f : kUtilizariCompozit) o.Bool(f.cheie, (a.header.flags & f.bit) != 0);
                API_AttributeDefExt definitii{};
                if (api::DefinitiileAtributului(API_CompWallID, a.header.index, &definitii) != NoError) return;
                if (definitii.cwall_compItems != nullptr) {
                    const std::size_t numar = api::NumarInBloc(definitii.cwall_compItems, sizeof(API_CWallComponent));
                    const auto* piei = reinterpret_cast<const API_CWallComponent*>(*definitii.cwall_compItems);
                    o.Lista("straturi", [&](comenzi::Raspuns& straturi) {
                        for (std::size_t i = 0; i < numar; ++i)
                            straturi.Obiect([&](comenzi::Raspuns& s) {
                                s.Text("material", AflaNumeleAtributului(API_BuildingMaterialID, piei[i].buildingMaterial))
                                    .Numar("grosime_m", piei[i].fillThick)
                                    .Bool("miez", (piei[i].flagBits & APICWallComp_Core) != 0)
                                    .Bool("finisaj", (piei[i].flagBits & APICWallComp_Finish) != 0);
                            });
                    });
                }
                api::ElibereazaDefinitiileAtributului(&definitii);
            });
        }
    });
}

namespace {

// A new composite `nume`: a copy of `din` (or of the first one), its skins those asked for when given.
std::string PropuneCompozitulNou(ParametriCompozite& p, SchimbareSetare& schimbare) {
    const NumeleAtributului& numele = p.atribut.numele;
    if (p.atribut.gasit.gasit) return ExistaDeja(kFrazeCompozite, p.atribut.gasit.NumeAfisat());
    if (!p.cerere.are_straturi && numele.din.empty())
        return "compozitul nou cere `straturi` (sau `din` = unul existent de copiat)";
    API_Attribute pornire;
    if (!GasesteCompozitulDePornire(numele.din, pornire))
        return "nu există compozitul de pornire " + CiteazaNumele(numele.din);
    NoteazaNumeCreat(API_CompWallID, numele.nume);
    schimbare.descriere = "Compozit nou " + CiteazaText(numele.nume) + p.cerere.descriere;
    return "";
}

constexpr ActiuneSectiune<ParametriCompozite> kActiuniCompozite[] = {
    {kFrazeCompozite.actiune_noua, PropuneCompozitulNou, PasulCadrului<ParametriCompozite, AplicaAtributulNou>},
    kModificaAtributul<ParametriCompozite>,
    kStergeAtributul<ParametriCompozite>,
};

}  // namespace

std::string PropuneCompozite(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriCompozite p;
    if (std::string eroare = CitesteParametriiCompozitelor(op, p); !eroare.empty()) return eroare;
    OperatieAtribut& o = p.atribut;
    if (o.numele.nume.empty()) return "la compozite dai `nume`";
    const CerereCompozit& cerere = p.cerere;
    if (std::string eroare = RezolvaCerereaCompozitului(p.cerere); !eroare.empty()) return eroare;
    o.schimba_ceva = !cerere.descriere.empty();
    o.text = cerere.descriere +
             (cerere.are_straturi ? " (pereții și plăcile care îl folosesc își schimbă grosimea)" : "");
    std::string eroare = PropuneActiuneaAtributului(kActiuniCompozite, p, schimbare);
    // The skins' materials are targets of the change too, after the composite itself: an approval in the chat
    // compares them with what the proposal found.
    if (eroare.empty())
        for (const StratCompozit& strat : cerere.straturi)
            if (strat.material != 0)
                schimbare.atribute.push_back({API_BuildingMaterialID, IndexCaNumar(strat.material),
                                              comenzi::UniStringDinUtf8(strat.nume_material)});
    return eroare;
}

std::string AplicaCompozite(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    // Resolved again: a skin's material deleted since the proposal ends it with its refusal, and a skin list cut
    // there is never written.
    ParametriCompozite p;
    if (std::string eroare = CitesteParametriiCompozitelor(op, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaCerereaCompozitului(p.cerere); !eroare.empty()) return eroare;
    OperatieAtribut& o = p.atribut;
    o.sursa = [&o](API_Attribute& sursa) { return GasesteCompozitulDePornire(o.numele.din, sursa); };
    o.editare = EditareaStraturilor(p.cerere);
    return AplicaActiuneaAtributului(kActiuniCompozite, p, schimbare);
}

}  // namespace setari
