// Every operation that takes a list refuses one item too many with the list's own sentence, and takes the maximum
// itself: the list is counted before any item is read, so each item is, where the list's form lets it, one the
// operation would refuse on its own. Each change type and each settings section has a row, or is named as one that
// takes no list, so that a new list cannot slip by. And every operation that reads coordinates or offsets in metres
// refuses, before consent and with nothing changed, a finite number no building has (1e298, ±1e308), so that
// nothing the host cannot draw reaches the model, a description or a length worked out from it.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Modifica.hpp"
#include "json/CitesteConturul.hpp"
#include "model/CitesteListaElemente.hpp"
#include "model/ListaSectiunilor.hpp"
#include "json/CitestePuncte.hpp"
#include "model/TipuriOperatii.hpp"
#include "modelare/acoperisuri/Laturi.hpp"
#include "modelare/motor/PregatesteOperatia.hpp"
#include "modelare/teren/Teren.hpp"
#include "setari/sectiuni/SectiuneaCalculZone.hpp"

namespace {

struct ListaPreaLunga {
    std::string inainte;  // the operation's members before the list: `tip` and what it checks first
    std::string cheie;    // the list's member; empty when `inainte` ends where the list goes (an item of a list)
    std::size_t maxim;
    std::string refuz;
    // One item: by default one no list takes (not a point, an object or a text); a good one where the list's own
    // sentence is also the item's, as it is for one point written [[x, y]].
    std::string element = "true";
    std::string dupa = {};  // what closes the lists and objects `inainte` opened round the list
    bool harta = false;     // the items are an object's members, not a list's
};

// The operation with `numar` items in the case's list.
std::string Operatia(const ListaPreaLunga& caz, std::size_t numar) {
    std::string lista;
    for (std::size_t i = 0; i < numar; ++i)
        lista += (i > 0 ? "," : "") + (caz.harta ? "\"c" + std::to_string(i) + "\":" : std::string()) + caz.element;
    lista = caz.harta ? "{" + lista + "}" : "[" + lista + "]";
    return "{" + caz.inainte + (caz.cheie.empty() ? "" : ",\"" + caz.cheie + "\":") + lista + caz.dupa + "}";
}

// The text the case's operation gives `membru` ("" when it gives none).
std::string_view TextulCazului(const ListaPreaLunga& caz, std::string_view membru) {
    const std::string cheie = "\"" + std::string(membru) + "\":\"";
    const std::string_view inainte = caz.inainte;
    const std::size_t gasit = inainte.find(cheie);
    if (gasit == std::string_view::npos) return {};
    const std::size_t inceput = gasit + cheie.size();
    return inainte.substr(inceput, inainte.find('"', inceput) - inceput);
}

const std::vector<ListaPreaLunga>& Cazurile() {
    using modelare::kCelMultPuncte;
    const auto prea_multe = [](const std::string& cheie) {
        return "`" + cheie + "` are prea multe puncte (cel mult " + std::to_string(kCelMultPuncte) + ")";
    };
    const auto un_punct = [](const std::string& cheie) { return "dai `" + cheie + "`: [[x, y]] în metri"; };
    const std::string colturi = "cel mult " + std::to_string(modelare::kCelMultColturi) + " colțuri";
    const std::string elemente = "cel mult " + std::to_string(modelare::kCelMultElemente) + " de elemente o dată";
    const std::string trei = R"([[0,0,1],[10,0,2],[0,10,3]])";
    const std::string perete = R"("guiduri":[")" + teste::casa::kPereteParterN + R"("])";
    const std::string punct = "[0,0]";
    const std::string incaperi = R"(dai `incaperi`: ["Living", "Bucătărie"] (numele sau numerele lor))";
    const std::string desen = "prea mult desen într-o singură operație (cel mult 400 de elemente)";
    static const std::vector<ListaPreaLunga> cazuri = {
        // Points, each [x, y].
        {R"("tip":"pereti")", "puncte", kCelMultPuncte, prea_multe("puncte")},
        {R"("tip":"gol_placa")", "puncte", kCelMultPuncte, prea_multe("puncte")},
        {R"("tip":"acoperis_pante")", "puncte", kCelMultPuncte, prea_multe("puncte")},
        {R"("tip":"balustrada")", "puncte", kCelMultPuncte, prea_multe("puncte")},
        {R"("tip":"scara_forma")", "puncte", kCelMultPuncte, prea_multe("puncte")},
        {R"("tip":"perete_cortina")", "puncte", kCelMultPuncte, prea_multe("puncte")},
        {R"("tip":"teren","puncte":)" + trei, "contur", kCelMultPuncte, prea_multe("contur")},
        {R"("tip":"cota_nivel")", "puncte", kCelMultPuncte, prea_multe("puncte")},
        {R"("tip":"cota","pozitie":[[0,0]])", "puncte", kCelMultPuncte,
         prea_multe("puncte") + " (sau `guiduri` de pereți, pentru o cotă legată de ei)"},
        {R"("tip":"sectiune")", "puncte", kCelMultPuncte, prea_multe("puncte") + " (cele două capete ale liniei)"},
        {R"("tip":"fatada")", "puncte", kCelMultPuncte, prea_multe("puncte") + " (cele două capete ale liniei)"},
        {R"("tip":"umplere")", "contur", kCelMultPuncte,
         "dai `dreptunghi`: [[x1, y1], [x2, y2]] sau `contur`: [[x, y], ...] (cel puțin 3 puncte)", punct},
        {R"("tip":"oglindeste",)" + perete, "axa", kCelMultPuncte,
         "dai `axa`: [[x1, y1], [x2, y2]] — două puncte ale axei de oglindire", punct},
        {R"("tip":"acoperis_pante","puncte":[[0,0],[10,0],[10,10],[0,10]])", "laturi", 4,
         "`laturi` are mai multe intrări decât laturi acoperișul (4)"},
        {R"("tip":"acoperis_pante","puncte":[[0,0],[10,0],[10,10],[0,10]],"goluri":[[[2,2],[4,2],[4,4]]])",
         "frontoane", 7, "`frontoane` are mai multe intrări decât laturi acoperișul (7)"},
        {R"("tip":"acoperis_pante","puncte":[[0,0],[10,0],[10,10],[0,10]],"goluri":[)", "", kCelMultPuncte,
         "un gol are prea multe puncte (cel mult " + std::to_string(kCelMultPuncte) + ")", "true", "]"},
        {R"("tip":"axe","linii":[{"inchis":false)", "puncte", kCelMultPuncte,
         "fiecare linie are `puncte`: [[x, y], ...] (cel puțin 2)", punct, "}]"},
        // One point, written [[x, y]]: the points after the first are not read.
        {R"("tip":"usa")", "punct", kCelMultPuncte, un_punct("punct"), punct},
        {R"("tip":"fereastra")", "punct", kCelMultPuncte, un_punct("punct"), punct},
        {R"("tip":"text","text":"T")", "punct", kCelMultPuncte, un_punct("punct"), punct},
        {R"("tip":"eticheta","guid":")" + teste::casa::kPereteParterN + '"', "punct", kCelMultPuncte,
         un_punct("punct"), punct},
        {R"("tip":"scara_spirala")", "centru", kCelMultPuncte, un_punct("centru"), punct},
        {R"("tip":"roteste","unghi":90,)" + perete, "centru", kCelMultPuncte,
         "dai `centru`: [[x, y]] — punctul în jurul căruia se rotește", punct},
        {R"("tip":"cota")", "pozitie", kCelMultPuncte,
         "dai `pozitie`: [[x, y]], un punct prin care trece linia de cotă (de pildă la 1,5 m în afara fațadei)", punct},
        {R"("tip":"gol_placa","puncte":[[0,0],[1,0],[0,1]])", "punct_in_placa", kCelMultPuncte,
         "dai `guid`-ul plăcii sau `punct_in_placa`: [[x, y]] (un punct din placă) și `etaj`", punct},
        {R"("tip":"desen","plansa":"P")", "pozitie", kCelMultPuncte,
         "`pozitie` = [[x, y]] în mm pe hârtie, de la colțul din stânga jos", punct},
        {R"("tip":"axe","texte":[{"text":"T")", "punct", kCelMultPuncte, "fiecare text are `punct`: [[x, y]]", punct,
         "}]"},
        // Two corners exactly: more is refused with the same sentence.
        {R"("tip":"umplere")", "dreptunghi", 2, "`dreptunghi` = [[x1, y1], [x2, y2]], două colțuri opuse", punct},
        {R"("tip":"desen")", "decupaj", 2,
         R"(`decupaj` e "acoperisuri", "teren", "cladire" sau [[x1, y1], [x2, y2]] în metri)", punct},
        // Outlines, each corner given twice at most.
        {R"("tip":"placa")", "puncte", modelare::kCelMultIntrariContur, colturi},
        {R"("tip":"acoperis")", "puncte", modelare::kCelMultIntrariContur, colturi},
        {R"("tip":"incapere","nume":"Hol")", "puncte", modelare::kCelMultIntrariContur, colturi},
        // Elements by GUID, each given twice at most.
        {R"("tip":"copiaza","dx":1)", "guiduri", modelare::kCelMultIntrariElemente, elemente},
        {R"("tip":"multiplica")", "guiduri", modelare::kCelMultIntrariElemente, elemente},
        {R"("tip":"oglindeste")", "guiduri", modelare::kCelMultIntrariElemente, elemente},
        {R"("tip":"roteste")", "guiduri", modelare::kCelMultIntrariElemente, elemente},
        {R"("tip":"cota_grosime")", "guiduri", modelare::kCelMultIntrariElemente, elemente},
        {R"("tip":"cota","pozitie":[[0,0]])", "guiduri", modelare::kCelMultIntrariElemente, elemente},
        // The survey, each [x, y, z].
        {R"("tip":"teren")", "puncte", modelare::kMaximPuncteTeren,
         "cel mult " + std::to_string(modelare::kMaximPuncteTeren) + " de puncte o dată"},
        // Stories, rooms, names and words.
        {R"("tip":"copiaza",)" + perete, "etaje", 200, "cel mult 200 de etaje o dată"},
        {R"("tip":"reface_incaperi")", "incaperi", modelare::kCelMultElemente,
         "cel mult " + std::to_string(modelare::kCelMultElemente) + " de încăperi o dată"},
        {R"("tip":"uneste_incaperi")", "incaperi", 2, incaperi, R"("Living")"},
        {R"("tip":"muta_perete","distanta":1)", "incaperi", 2, incaperi, R"("Living")"},
        {R"("tip":"desparte_incapere","incapere":"Living")", "nume", 2,
         "`nume` are cel mult 2 nume, câte unul pentru fiecare parte"},
        // A flat [x, y]: three numbers are no point, and the room is then read from its outline.
        {R"("tip":"incapere","nume":"Hol")", "punct", 2, "dă `puncte`: colțurile conturului, în metri, [[x, y], ...]",
         "1"},
        // Words, each given twice at most.
        {R"("tip":"balustrada","scara":")" + teste::casa::kAbsent + '"', "laturi", 4,
         R"(`laturi` e ["stanga", "dreapta"] (sau una din ele))", R"("stanga")"},
        {R"("tip":"cotare_plan")", "lanturi", 6, R"(`lanturi` = ["goluri", "pereti", "gabarit"])", R"("goluri")"},
        {R"("tip":"cotare_plan")", "laturi", 8, R"(`laturi` = ["sud", "nord", "vest", "est"] (sudul = y mic))",
         R"("sud")"},
        // The folders of a path in the View Map.
        {R"("tip":"vedere_noua","nume":"Vedere noua")", "dosar", 8, "dosarul din View Map are cel mult 8 niveluri",
         R"("D")"},
        // The title block's fields, an object's members.
        {R"("tip":"cartus")", "valori", 50, "cel mult 50 de câmpuri în `valori`", "true", "", true},
        // A drawing's lines, texts and axes: each is one of its elements at least.
        {R"("tip":"foaie_lucru","nume":"F")", "linii", 400, desen},
        {R"("tip":"foaie_lucru","nume":"F")", "texte", 400, desen},
        {R"("tip":"foaie_lucru","nume":"F")", "axe", 400, desen},
        {R"("tip":"axe")", "linii", 400, desen},
        {R"("tip":"axe")", "texte", 400, desen},
        {R"("tip":"axe")", "axe", 400, desen},
        // Settings sections.
        {R"("tip":"setare","sectiune":"calcul_zone","actiune":"modifica")", "reduceri", setari::kReduceriMaxime,
         "`reduceri` e o listă de cel mult 4 praguri {sub_inaltimea_m, se_socoteste_procent}"},
        {R"("tip":"setare","sectiune":"linii","actiune":"creeaza","nume":"Linie noua")", "liniute", 20,
         "`liniute` e o listă (1-20) de {linie_mm, pauza_mm}"},
        {R"("tip":"setare","sectiune":"compozite","actiune":"creeaza","nume":"Compozit nou")", "straturi", 30,
         "`straturi` e o listă (1-30) de {material, grosime, miez, finisaj}, de la față la spate"},
        {R"("tip":"setare","sectiune":"creioane","actiune":"modifica","set":"X")", "creioane", 255,
         "`creioane` are cel mult 255 de intrări, una pe index (1-255)"},
        {R"("tip":"setare","sectiune":"combinatii_straturi","actiune":"creeaza","nume":"X")", "straturi", 2000,
         "cel mult 2000 de straturi în `straturi`", "true", "", true},
        {R"("tip":"setare","sectiune":"info_proiect","actiune":"modifica")", "valori", 200,
         "cel mult 200 de câmpuri în `valori`", "true", "", true},
        {R"("tip":"setare","sectiune":"info_proiect","actiune":"modifica")", "campuri_noi", 100,
         "cel mult 100 de câmpuri în `campuri_noi`"},
        {R"("tip":"setare","sectiune":"proprietati","actiune":"creeaza","nume":"P","grup":"G","tip_valoare":"lista")",
         "valori", 500, "cel mult 500 de valori în `valori`"},
        {R"("tip":"setare","sectiune":"suprascrieri","actiune":"creeaza_combinatie","nume":"X")", "reguli", 500,
         "cel mult 500 de reguli în `reguli`"},
        {R"("tip":"setare","sectiune":"import_atribute","actiune":"importa")", "tipuri", 8,
         "`tipuri` are cel mult 8 intrări (creioane, linii, hasuri, categorii_zone)", R"("linii")"},
        {R"("tip":"setare","sectiune":"import_atribute","actiune":"importa")", "nume", 500,
         "cel mult 500 de nume în `nume`"},
        {R"("tip":"setare","sectiune":"view_map","actiune":"dosar")", "dosar", 8,
         "dosarul din View Map are cel mult 8 niveluri", R"("D")"},
        {R"("tip":"setare","sectiune":"view_map","actiune":"vedere","vedere":"Etaj 1")", "dosar", 8,
         "dosarul din View Map are cel mult 8 niveluri", R"("D")"},
        {R"("tip":"setare","sectiune":"renovare","actiune":"statut","statut":"nou")", "guiduri", 2000,
         "cel mult 2000 de elemente o dată"},
        // A roof's edges, whatever roof the project holds: the house's has one plane, which bounds none of them.
        {R"("tip":"acoperis_modifica")", "laturi", modelare::kCelMulteLaturiCerute, "`laturi` are cel mult 2000 de intrări"},
        {R"("tip":"acoperis_modifica")", "frontoane", modelare::kCelMulteLaturiCerute,
         "`frontoane` are cel mult 2000 de intrări"},
    };
    return cazuri;
}

TEST(ListePreaLungi, SeNumaraInainteDeOriceElement) {
    teste::CasaDeModificat casa;
    for (const ListaPreaLunga& caz : Cazurile()) {
        for (const auto& [numar, refuz] : {std::pair{caz.maxim + 1, caz.refuz}, std::pair{caz.maxim, std::string()}}) {
            const rapidjson::Document intrare = teste::Json(Operatia(caz, numar));
            modelare::Operatie operatie;
            const std::string eroare = modelare::PregatesteOperatia(intrare, operatie);
            if (!refuz.empty())
                EXPECT_EQ(eroare, refuz) << caz.inainte << " " << caz.cheie;
            else  // at the maximum, an item is read and refused, or the list passes
                EXPECT_NE(eroare, caz.refuz) << caz.inainte << " " << caz.cheie;
        }
    }
}

TEST(ListePreaLungi, FiecareTipDeSchimbareAreRand) {
    std::set<std::string_view> cu_rand;
    for (const ListaPreaLunga& caz : Cazurile()) cu_rand.insert(TextulCazului(caz, "tip"));
    // The types that take no list.
    const std::set<std::string_view> fara_liste = {
        "perete", "stalp", "scara", "zona", "proprietate", "muta", "dimensiuni", "etaj", "etaj_nou", "strat",
        "combinatie_straturi", "hasura_implicita", "hasura", "material", "compozit", "clasificare", "unitati",
        "grinda", "invelitoare", "georeferentiere", "obiect", "plansa", "cotare_vedere", "fatade", "sterge"};
    std::vector<std::string_view> tipuri;
#define KERVO_TIPUL(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) tipuri.push_back(nume);
    KERVO_TIPURI_OPERATII(KERVO_TIPUL)
#undef KERVO_TIPUL
    for (const std::string_view tip : tipuri) {
        EXPECT_TRUE(cu_rand.count(tip) + fara_liste.count(tip) == 1)
            << tip << ": a row here, or in the list of the types without lists";
    }
}

TEST(ListePreaLungi, FiecareSectiuneDeSetariAreRand) {
    std::set<std::string_view> cu_rand;
    for (const ListaPreaLunga& caz : Cazurile())
        if (TextulCazului(caz, "tip") == "setare") cu_rand.insert(TextulCazului(caz, "sectiune"));
    // The sections that take no list.
    const std::set<std::string_view> fara_liste = {
        "etaje", "straturi", "unitati", "cote_nivel", "locatie", "categorii_zone", "implicite", "hasuri",
        "suprafete", "materiale", "profile", "vederi_model", "favorite", "clasificari", "biblioteci", "sablon",
        "versiune_veche", "export_ifc", "transfer"};
    std::vector<std::string_view> sectiuni;
#define KERVO_SECTIUNEA(S, nume, descriere, stare, plan, eticheta) sectiuni.push_back(nume);
    KERVO_SECTIUNI_SETARI(KERVO_SECTIUNEA)
#undef KERVO_SECTIUNEA
    for (const std::string_view sectiune : sectiuni)
        EXPECT_TRUE(cu_rand.count(sectiune) + fara_liste.count(sectiune) == 1)
            << sectiune << ": a row here, or in the list of the sections without lists";
}

TEST(Coordonate, CeleCareNuArataAMetriSuntRefuzateInainteDeAcord) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string metri = "coordonatele nu arată a metri";
    const std::string perete = teste::casa::kPereteParterN;
    const std::pair<std::string, std::string> cazuri[] = {
        {R"({"tip":"perete","x1":0,"y1":0,"x2":1e298,"y2":0})", metri},
        {R"({"tip":"perete","x1":-1e308,"y1":0,"x2":1e308,"y2":0})", metri},
        {R"({"tip":"pereti","puncte":[[0,0],[1e298,0]]})", metri},
        {R"({"tip":"perete_cortina","puncte":[[0,0],[1e308,0]]})", metri},
        {R"({"tip":"stalp","x":1e298,"y":0})", metri},
        {R"({"tip":"grinda","x1":0,"y1":0,"x2":0,"y2":-1e308})", metri},
        {R"({"tip":"invelitoare","x1":1e298,"y1":0,"x2":1e298,"y2":5})", metri},
        {R"({"tip":"scara","x1":1e298,"y1":0,"x2":1e298,"y2":3})", metri},
        {R"({"tip":"placa","puncte":[[0,0],[1e298,0],[0,1e298]]})", metri},
        {R"({"tip":"gol_placa","puncte":[[0,0],[1e298,0],[0,1]]})", metri},
        {R"({"tip":"balustrada","puncte":[[0,0],[1e308,0]]})", metri},
        {R"({"tip":"teren","puncte":[[0,0,0],[10,0,0],[0,10,1e298]]})", metri},
        {R"({"tip":"teren","puncte":[[0,0,0],[10,0,0],[0,10,1]],"contur":[[0,0],[1e308,0],[0,1]]})", metri},
        {R"({"tip":"umplere","contur":[[0,0],[1e298,0],[0,1e298]]})", metri},
        {R"({"tip":"umplere","dreptunghi":[[-1e308,0],[1e308,1]]})", metri},
        {R"({"tip":"axe","axe":[{"x1":0,"y1":0,"x2":1e308,"y2":0,"eticheta":"A"}]})", metri},
        {R"({"tip":"axe","axe":[{"x1":-1e308,"y1":0,"x2":1e308,"y2":0,"eticheta":"A"}]})", metri},
        {R"({"tip":"axe","axe":[{"x1":0,"y1":0,"x2":5,"y2":0,"eticheta":"A"}],"linii":[{"puncte":[[0,0],[1e298,0]]}]})",
         metri},
        {R"({"tip":"copiaza","guiduri":[")" + perete + R"("],"dx":1e298})", metri},
        {R"({"tip":"multiplica","guiduri":[")" + perete + R"("],"dy":-1e308,"numar":2})", metri},
        {R"({"tip":"oglindeste","guiduri":[")" + perete + R"("],"axa":[[0,0],[0,1e298]]})", metri},
        {R"({"tip":"roteste","guiduri":[")" + perete + R"("],"centru":[[1e298,0]],"unghi":90})", metri},
    };
    for (const auto& [operatie, refuz] : cazuri)
        EXPECT_EQ(casa.Modifica(teste::Cerere(operatie)), "eroare: operatia 1: " + refuz + "; nu s-a modificat nimic")
            << operatie;
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_TRUE(casa.gazda.Alertele().empty()) << "refused before consent";
}

}  // namespace
