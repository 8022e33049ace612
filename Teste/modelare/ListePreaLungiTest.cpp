// Every operation that takes a list refuses one item too many with the list's own sentence, though each item is
// one the operation would refuse on its own: the list is counted before any item is read. And every operation
// that reads coordinates or offsets in metres refuses, before consent and with nothing changed, a finite number
// no building has (1e298, ±1e308), so that nothing the host cannot draw reaches the model, a description or a
// length worked out from it.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "Modifica.hpp"
#include "json/CitesteConturul.hpp"
#include "model/CitesteListaElemente.hpp"
#include "json/CitestePuncte.hpp"
#include "modelare/motor/PregatesteOperatia.hpp"
#include "modelare/teren/Teren.hpp"
#include "setari/SectiuneaCalculZone.hpp"

namespace {

// [item, item, ...]: `n` times the same item.
std::string Lista(std::size_t n, const std::string& element) {
    std::string text = "[";
    for (std::size_t i = 0; i < n; ++i) text += (i > 0 ? "," : "") + element;
    return text + "]";
}

struct ListaPreaLunga {
    std::string inainte;  // the operation's members before the list: `tip` and what it checks first
    std::string cheie;
    std::size_t maxim;
    std::string refuz;
};

TEST(ListePreaLungi, SeNumaraInainteDeOriceElement) {
    teste::CasaDeModificat casa;
    const std::string puncte = "`puncte` are prea multe puncte (cel mult " + std::to_string(modelare::kCelMultPuncte) + ")";
    const std::string colturi = "cel mult " + std::to_string(modelare::kCelMultColturi) + " colțuri";
    const std::string elemente = "cel mult " + std::to_string(modelare::kCelMultElemente) + " de elemente o dată";
    const std::string trei = R"([[0,0,1],[10,0,2],[0,10,3]])";
    const ListaPreaLunga cazuri[] = {
        // Points, each [x, y].
        {R"("tip":"pereti")", "puncte", modelare::kCelMultPuncte, puncte},
        {R"("tip":"gol_placa")", "puncte", modelare::kCelMultPuncte, puncte},
        {R"("tip":"acoperis_pante")", "puncte", modelare::kCelMultPuncte, puncte},
        {R"("tip":"balustrada")", "puncte", modelare::kCelMultPuncte, puncte},
        {R"("tip":"scara_forma")", "puncte", modelare::kCelMultPuncte, puncte},
        {R"("tip":"perete_cortina")", "puncte", modelare::kCelMultPuncte, puncte},
        {R"("tip":"teren","puncte":)" + trei, "contur", modelare::kCelMultPuncte,
         "`contur` are prea multe puncte (cel mult " + std::to_string(modelare::kCelMultPuncte) + ")"},
        // Outlines, each corner given twice at most.
        {R"("tip":"placa")", "puncte", modelare::kCelMultIntrariContur, colturi},
        {R"("tip":"acoperis")", "puncte", modelare::kCelMultIntrariContur, colturi},
        {R"("tip":"incapere","nume":"Hol")", "puncte", modelare::kCelMultIntrariContur, colturi},
        // Elements by GUID, each given twice at most.
        {R"("tip":"copiaza","dx":1)", "guiduri", modelare::kCelMultIntrariElemente, elemente},
        {R"("tip":"multiplica")", "guiduri", modelare::kCelMultIntrariElemente, elemente},
        {R"("tip":"oglindeste")", "guiduri", modelare::kCelMultIntrariElemente, elemente},
        {R"("tip":"roteste")", "guiduri", modelare::kCelMultIntrariElemente, elemente},
        // The survey, each [x, y, z].
        {R"("tip":"teren")", "puncte", modelare::kMaximPuncteTeren,
         "cel mult " + std::to_string(modelare::kMaximPuncteTeren) + " de puncte o dată"},
        // Settings sections.
        {R"("tip":"setare","sectiune":"calcul_zone","actiune":"modifica")", "reduceri", setari::kReduceriMaxime,
         "`reduceri` e o listă de cel mult 4 praguri {sub_inaltimea_m, se_socoteste_procent}"},
        {R"("tip":"setare","sectiune":"linii","actiune":"creeaza","nume":"Linie noua")", "liniute", 20,
         "`liniute` e o listă (1-20) de {linie_mm, pauza_mm}"},
        {R"("tip":"setare","sectiune":"compozite","actiune":"creeaza","nume":"Compozit nou")", "straturi", 30,
         "`straturi` e o listă (1-30) de {material, grosime, miez, finisaj}, de la față la spate"},
    };
    for (const ListaPreaLunga& caz : cazuri) {
        // An item no list takes: not a point, an object or a text.
        const std::string inainte = "{" + caz.inainte + ",\"" + caz.cheie + "\":";
        for (const auto& [numar, refuz] : {std::pair{caz.maxim + 1, caz.refuz}, std::pair{caz.maxim, std::string()}}) {
            const rapidjson::Document intrare = teste::Json(inainte + Lista(numar, "true") + "}");
            modelare::Operatie operatie;
            const std::string eroare = modelare::PregatesteOperatia(intrare, operatie);
            if (!refuz.empty())
                EXPECT_EQ(eroare, refuz) << caz.inainte << " " << caz.cheie;
            else  // at the maximum, an item is read and refused
                EXPECT_NE(eroare, caz.refuz) << caz.inainte << " " << caz.cheie;
        }
    }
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
