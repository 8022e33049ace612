// The scenarios' words: the one table the program runs a line by and prints its help from.
#include "Executant.hpp"

namespace program {

// Each row ties together the word a line starts with, the form shown in the help, the method that
// runs it and the help text. Executant::Comanda looks words up here and Ajutorul prints the rows,
// so a new row is enough for both once its method exists. Comanda compares whole words and takes
// the first match, which means "raspuns" does not catch "raspuns-tarziu" whatever their order, and
// a second row with the same word would never run. Otherwise the order of the rows matters only to
// the reader of the help.
std::span<const CuvantScenariu> Executant::Cuvintele() {
    // The form is only printed, never parsed: each method checks its own arguments, so a change to
    // what a method accepts has to be written in its form and help text as well. A newline inside
    // a help text starts a continuation line, which Ajutorul pads to the help column, so the texts
    // carry no leading blanks. The form "dialog-text <element> <text>" has 28 characters and
    // leaves room in the column, while the one of marchiza is far wider and moves its help text to
    // the right.
    static constexpr CuvantScenariu kCuvinte[] = {
        {"deschide", "deschide <fisier.pln>", &Executant::Deschide,
         "deschide proiectul (inchide intai proiectul deschis)"},
        {"nou", "nou [resetat]", &Executant::Nou, "proiect nou"},
        {"inchide", "inchide", &Executant::Inchide, "inchide proiectul"},
        {"meniu", "meniu <rand>", &Executant::Meniu, "alege randul din meniul add-on-ului (de la 1)"},
        {"raspuns", "raspuns <buton>", &Executant::Raspuns,
         "raspunsul urmatoarei alerte (1, 2 sau 3); fara el, primul buton"},
        {"raspuns-tarziu", "raspuns-tarziu <buton> <secunde>", &Executant::RaspunsTarziu,
         "la fel, dar utilizatorul raspunde abia dupa atatea secunde"},
        {"renunta-la-deschidere", "renunta-la-deschidere", &Executant::RenuntaLaDeschidere,
         "cand add-on-ul deschide un proiect, utilizatorul renunta la\n"
         "intrebarea despre salvarea celui vechi (nu se deschide nimic)"},
        {"rezerva-info-proiect", "rezerva-info-proiect da|nu", &Executant::RezervaInfoProiect,
         "intr-un proiect Teamwork, utilizatorul rezerva (sau elibereaza)\n"
         "Project Info: fara rezervare, campurile nu se pot scrie"},
        {"obiecte-rezervate-de", "obiecte-rezervate-de <membru>", &Executant::ObiecteRezervateDe,
         "intr-un proiect Teamwork, alt membru al echipei tine rezervate\n"
         "obiectele add-on-ului din proiect: add-on-ul nu le poate schimba"},
        {"etaje-nevazute", "etaje-nevazute da|nu", &Executant::EtajeNevazute,
         "gazda intreaba (dialogul „unseen Stories”, 10 secunde) inainte sa\n"
         "lucreze cu elemente de pe alt etaj decat cel vazut; fara el, nu intreaba"},
        {"versiune-veche", "versiune-veche da|nu", &Executant::VersiuneVeche,
         "proiectul deschis vine dintr-o versiune mai veche: gazda refuza\n"
         "orice zona noua"},
        {"copia-veche-deschisa", "copia-veche-deschisa da|nu", &Executant::CopiaVecheDeschisa,
         "dupa o salvare pentru o versiune mai veche, gazda ramane cu copia\n"
         "deschisa; fara el, proiectul isi pastreaza fisierul"},
        {"doar-versiunea-dinainte", "doar-versiunea-dinainte da|nu", &Executant::DoarVersiuneaDinainte,
         "gazda salveaza doar pentru versiunea dinainte (27) si refuza 25 si 26"},
        {"ifc-traducatori", "ifc-traducatori normal|niciunul|refuzati <cod>", &Executant::IfcTraducatori,
         "traducatorii IFC ai proiectului, cum ii da gazda: cei din proiect,\n"
         "niciunul, sau lista refuzata cu codul dat"},
        {"ifc-marime", "ifc-marime <octeti>", &Executant::IfcMarime,
         "exportul IFC al gazdei umple fisierul pana la atatia octeti (0: cat iese)"},
        {"dialog-text", "dialog-text <element> <text>", &Executant::DialogText,
         "pentru dialogurile care urmeaza: scrie textul in campul <element>\n"
         "(intre ghilimele pastreaza spatiile de la capete)"},
        {"dialog-apasa", "dialog-apasa <element>", &Executant::DialogApasa,
         "pentru dialogurile care urmeaza: apasa butonul <element>"},
        {"dialog-inchide", "dialog-inchide", &Executant::DialogInchide,
         "pentru dialogurile care urmeaza: inchide fereastra (renunta)"},
        {"asteapta", "asteapta <secunde>", &Executant::Asteapta, "ruleaza bucla gazdei atata timp"},
        {"asteapta-jurnal", "asteapta-jurnal <text> <secunde>", &Executant::AsteaptaJurnal,
         "ruleaza bucla pana apare textul in jurnal, dupa ultimul text gasit asa"},
        {"anuleaza", "anuleaza", &Executant::Anuleaza, "Undo: anuleaza ultimul pas"},
        {"reface", "reface", &Executant::Reface, "Redo: reface ultimul pas anulat"},
        {"salveaza", "salveaza <fisier.pln>", &Executant::Salveaza, "salveaza proiectul in fisier"},
        {"arata-meniul", "arata-meniul", &Executant::ArataMeniul, "afiseaza randurile meniului add-on-ului"},
        {"selecteaza", "selecteaza <guid> [<guid>...]", &Executant::Selecteaza,
         "utilizatorul selecteaza elementele (in locul selectiei de pana acum)"},
        {"deselecteaza", "deselecteaza", &Executant::Deselecteaza, "utilizatorul goleste selectia"},
        {"marchiza", "marchiza poligon <x> <y> <x> <y> <x> <y>... | dreptunghi <xmin> <ymin> <xmax> <ymax> [<grade>]",
         &Executant::Marchiza, "utilizatorul trage o marchiza peste elementele etajului curent"},
        {"fereastra", "fereastra <fel> [nume]", &Executant::Fereastra,
         "aduce in fata fereastra: plan, 3d, sectiune, detaliu, plansa sau foaie"},
        {"urmarire", "urmarire nu | etaj <index> [deasupra] [alfa <0..1>]", &Executant::Urmarire,
         "referinta de urmarire (trace) a planului: oprita, sau pornita si aratata\n"
         "cu etajul dat, deasupra sau nu, cu opacitatea etajului activ (implicit 1)"},
        {"arata-evidentierea", "arata-evidentierea", &Executant::ArataEvidentierea,
         "afiseaza elementele evidentiate (marcajele) cu culorile lor"},
        {"pagina", "pagina <javascript>", &Executant::Pagina,
         "ruleaza scriptul in pagina paletei aratate, ca un script al paginii, si\n"
         "afiseaza valoarea lui, de ex. pagina JSON.stringify(KERVO.Context())"},
        {"pagina-adresa", "pagina-adresa <adresa>", &Executant::PaginaAdresa,
         "utilizatorul duce browserul paletei aratate la alta adresa"},
        {"bulina-png", "bulina-png <dosar>", &Executant::BulinaPng,
         "scrie in dosar ce arata bulina si avizul ei: bulina.png si aviz.png"},
        {"ecran", "ecran dpi <n> | bara <latime>|fara | minimizata da|nu", &Executant::Ecran,
         "fereastra principala a gazdei, cum o vede bulina: DPI-ul, prima parte\n"
         "a barei de stare (sau fara bara), minimizata sau nu"},
        {"clic", "clic <x> <y>", &Executant::Clic,
         "la urmatoarea cerere de punct sau de directie a gazdei, utilizatorul\n"
         "face clic in model in punctul (x, y), in metri"},
        {"esc", "esc", &Executant::Esc,
         "la urmatoarea cerere de punct sau de directie, utilizatorul apasa Esc\n"
         "(fara clicuri pregatite, fiecare cerere primeste Esc)"},
        {"ajutor", "ajutor", &Executant::Ajutor, "afiseaza acest ajutor"},
        {"iesire", "iesire", &Executant::Iesire, "iese din gazda"},
    };
    // The span points into the table and copies nothing. That works because the table is static
    // and outlives the call; as an ordinary local array it would be gone by the time Comanda or
    // Ajutorul walked it. The span takes its length from the array type, so adding or removing a
    // row needs no count to be kept up to date, and its elements are const, so callers can read
    // the rows but not change them.
    return kCuvinte;
}

}  // namespace program
