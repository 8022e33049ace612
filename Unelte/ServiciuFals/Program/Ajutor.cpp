/*
 * Builds the program's three texts for a person. Folosirea describes the options and is embedded
 * in Ajutorul, so an option is described in one place for both. AjutorulDinTerminal stands apart
 * and takes the command names from ComenzileAddOnului, so its list follows the add-on's table
 * without an edit here. The rest is fixed text that has to be kept in step by hand with
 * CitesteArgumentele and CitestePasul.
 */
#include "Ajutor.hpp"

#include "ServiciuFals/ComenzileAddOnului.hpp"
#include "ServiciuFals/ServiciuFals.hpp"

namespace serviciu_fals {

std::string Folosirea() {
    // The literals before the key are made a std::string first, since + does not join two plain
    // character arrays. The default key comes from its constant, but the 28 given for --archicad
    // is typed into the text and repeats the default in Argumente, so the two must change
    // together.
    return std::string(
               "folosire: kervo-serviciu-fals [--port N] [--https --ca-iesire <fisier.pem>] [--cheie <cheie>]\n"
               "                              [--comenzi <fisier>] [--primite <dosar>] [--sablon <fisier.tpl>] [--ramai]\n"
               "                              [--actualizare <fisier> --versiune-noua <v> --semnatar <cheie.pem>\n"
               "                               [--archicad N]]\n"
               "          kervo-serviciu-fals --ajutor\n"
               "  --port N        portul pe 127.0.0.1 (implicit: unul liber)\n"
               "  --https         HTTPS, cu o autoritate de proba facuta la pornire\n"
               "  --ca-iesire F   fisierul in care se scrie certificatul autoritatii (PEM)\n"
               "  --cheie K       singura cheie de acces primita (implicit: ") +
           kCheieImplicita +
           ")\n"
           "  --comenzi F     comenzile de trimis, cate una pe rand: `fel {json}` sau `asteapta <secunde>`;\n"
           "                  fara fisier, comenzile se scriu in terminal\n"
           "  --primite D     pastreaza in dosarul D o copie a fiecarui fisier urcat (plansele, sabloanele)\n"
           "                  si, in D/raspunsuri, fiecare raspuns intreg al add-on-ului (JSON)\n"
           "  --sablon F      sablonul personal din cont, dat lui sablon_deschide (amprenta e tiparita la pornire);\n"
           "                  fara el, sablonul de proba Gazda/Proiecte/birou.tpl\n"
           "  --ramai         nu te opri dupa raspunsul ultimei comenzi (doar SIGINT/SIGTERM opresc)\n"
           "  --actualizare F fisierul add-on-ului oferit ca actualizare in raspunsul fiecarui salut\n"
           "  --versiune-noua V  versiunea oferita (de pilda 0.9.60)\n"
           "  --semnatar P    cheia privata P-256 (PEM) care semneaza oferta; o cheie de proba, de pilda\n"
           "                  build/debug/proba/semnatar-actualizari.pem, pe care add-on-ul de proba o crede\n"
           "  --archicad N    versiunea mare de Archicad pentru care e semnata oferta (implicit 28)\n"
           "  --ajutor        acest ajutor\n";
}

// The step syntax told here is what Pas.cpp carries out: `asteapta`, the lines that start with #,
// the {} used when no parameters are given, and the two markers, which are replaced together with
// their quotes. A change to any of them there needs the same change in this text.
std::string Ajutorul() {
    return "kervo-serviciu-fals: serviciul fals al add-on-ului KERVO, pentru probe pe acest calculator.\n"
           "\n" +
           Folosirea() +
           "\n"
           "Serviciul asculta pe 127.0.0.1 si vorbeste cu add-on-ul ca serviciul adevarat. Afiseaza fiecare\n"
           "salut, comanda, raspuns, raport si plecare. Add-on-ul il gaseste la adresa din KERVO_SERVER si se\n"
           "prezinta cu cheia din KERVO_CHEIE_PROBA.\n"
           "\n"
           "Cu --comenzi, comenzile pleaca dupa salutul add-on-ului, fiecare abia dupa raspunsul celei de\n"
           "dinainte. Fara fisier, fiecare rand scris in terminal pleaca indata; dupa ce terminalul se inchide\n"
           "(Ctrl-D), serviciul asteapta raspunsurile care lipsesc. Fara --ramai se opreste cand nu mai are nimic\n"
           "de trimis sau de asteptat si add-on-ul si-a luat la revedere (sau dupa 10 s fara asta); SIGINT\n"
           "(Ctrl-C) si SIGTERM il opresc oricand.\n"
           "\n"
           "Comenzile, cate una pe rand; randurile goale si cele care incep cu # nu conteaza.\n"
           "  <fel> [{json}]        o comanda pentru add-on, cu parametrii ei (implicit {})\n"
           "  asteapta <secunde>    o pauza inainte de pasul urmator (doar intr-un fisier)\n"
           "  ajutor                in terminal: aceste randuri si comenzile add-on-ului (nu se trimite)\n"
           "In parametri, \"$propunere\" (cu ghilimele) tine locul ultimei propuneri din raspunsurile\n"
           "add-on-ului: asa se aproba in chat ce a propus (de pilda modifica {\"propunere\":\"$propunere\"}).\n"
           "La fel, \"$plan\" tine locul ultimului plan aprobat: dupa plan, fiecare modifica il poarta\n"
           "(de pilda modifica {\"plan\":\"$plan\",\"operatii\":[...]}).\n";
}

// Unlike the other two texts, this one does not end with a line end.
std::string AjutorulDinTerminal() {
    std::string text =
        "Comenzile, cate una pe rand: <fel> [{json}] (implicit {}); \"$propunere\" si \"$plan\" tin locul\n"
        "ultimei propuneri si al ultimului plan din raspunsuri. Comenzile add-on-ului:\n ";
    // Counts the characters on the current line. It starts at 1 because the text above ends with a
    // line end and one space; a second space comes with each name, so the lines are indented by
    // two.
    std::size_t rand = 1;
    for (const std::string_view nume : ComenzileAddOnului()) {
        // A name costs its length and the space before it. At 91 characters, a name of 8 letters
        // makes exactly 100 and stays, while one of 9 makes 101 and goes to a new line, where the
        // count becomes 1 + 10 = 11.
        if (rand + nume.size() + 1 > 100) {
            text += "\n ";
            rand = 1;
        }
        // The view is copied into a std::string because the concatenation here needs one.
        text += " " + std::string(nume);
        rand += nume.size() + 1;
    }
    return text + "\nExemple pentru fiecare, in README (Every command, with a line to paste).";
}

}  // namespace serviciu_fals
