/*
 * Runs scenario lines against the simulated host, one call of Ruleaza for each line. Ruleaza
 * splits the line into a word and its arguments, Comanda finds the word's method, and afterwards
 * the host's due work runs and the new journal and page lines are printed. Methods report failure
 * by returning Esec. Some words, such as raspuns, dialog-apasa or clic, only prepare an answer, so
 * they have to come before the line that raises the alert, dialog or request; an answer that did
 * not fit an alert or dialog fails that later line. Once Termina has run, further commands are
 * refused.
 */
#include "Executant.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <numbers>
#include <chrono>
#include <optional>
#include <sstream>

#include "Afisare.hpp"
#include "Simulata/Documentatie/FerestreDocumentatie.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Ajutor.hpp"
#include "text/Text.hpp"

namespace program {

namespace {

// The carriage return is among the blanks so that lines from a file with Windows line ends are
// trimmed cleanly.
constexpr char kSpatii[] = " \t\r\n";

std::string Curatat(const std::string& text) {
    const auto inceput = text.find_first_not_of(kSpatii);
    // For a text of blanks only, the position would be npos and substr would throw, so it is
    // answered here. Otherwise "  a b " gives start 2, last 4 and length 3, which is "a b".
    if (inceput == std::string::npos) return {};
    return text.substr(inceput, text.find_last_not_of(kSpatii) - inceput + 1);
}

std::optional<int> Intreg(const std::string& text) {
    int valoare = 0;
    const auto [sfarsit, eroare] = std::from_chars(text.data(), text.data() + text.size(), valoare);
    // The whole text has to be the number: "12a" stops early, and an empty text, a leading plus or
    // a value too large for int is refused. Negative numbers do pass, so callers check their own
    // range.
    if (eroare != std::errc() || sfarsit != text.data() + text.size()) return std::nullopt;
    return valoare;
}

// Seconds, whole or with a decimal point, as a duration; nothing for a negative or malformed number.
std::optional<std::chrono::milliseconds> Secunde(const std::string& text) {
    // std::stod would also take signs, exponents, leading blanks and words such as "inf"; allowing
    // only digits and points keeps those out.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    try {
        std::size_t folosite = 0;
        const double secunde = std::stod(text, &folosite);
        // "1.2.3" passes the character check, but stod stops after "1.2", which the count of used
        // characters reveals. The upper limit is one day, and "1.5" becomes 1500 milliseconds.
        if (folosite != text.size() || !std::isfinite(secunde) || secunde > 86400.0) return std::nullopt;
        return std::chrono::milliseconds(static_cast<long long>(std::llround(secunde * 1000.0)));
    } catch (const std::exception&) {
        // std::stod throws when there is no digit at all, as in ".", or when the number does not
        // fit a double.
        return std::nullopt;
    }
}

// A text as the scenario writes it: the rest of the line, or between double quotes to keep blanks at its ends.
std::string TextDinScenariu(const std::string& text) {
    // Two characters are required so that a lone quote is not taken as both the opening and the
    // closing one. Quotes inside the text are left as they are.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// The item number a dialog command starts with, and the text after it.
std::optional<short> Elementul(const std::string& argumente, std::string& rest) {
    const auto spatiu = argumente.find_first_of(kSpatii);
    const auto element = Intreg(argumente.substr(0, spatiu));
    // The upper bound is the largest value of a 16-bit short, so the cast below loses nothing.
    if (!element || *element < 1 || *element > 32767) return std::nullopt;
    // The rest is written only once the number is accepted; on failure the caller's string is left
    // as it was.
    rest = spatiu == std::string::npos ? "" : Curatat(argumente.substr(spatiu));
    return static_cast<short>(*element);
}

// The line as the program repeats it: what is typed into a dialog may be a secret, so only its length shows.
std::string LiniaAfisata(const std::string& text, const std::string& comanda, const std::string& argumente) {
    std::string rest;
    if (comanda != "dialog-text" || !Elementul(argumente, rest)) return text;
    const std::string tastat = TextDinScenariu(rest);
    // The length is counted in UTF-16 units after the quotes are taken off, so dialog-text 3 "ab
    // c" is repeated as dialog-text 3 (4 caractere).
    return comanda + " " + argumente.substr(0, argumente.find_first_of(kSpatii)) + " (" +
           std::to_string(platforma::Utf16DinUtf8(tastat).size()) + " caractere)";
}

}  // namespace

Executant::Executant(simulata::Gazda& gazda, UrmaritorJurnal& jurnal, std::ostream& iesire, std::filesystem::path dosar)
    : gazda_(gazda), jurnal_(jurnal), paleta_(gazda), iesire_(iesire), dosar_(std::move(dosar)) {}

void Executant::AfiseazaJurnalul() {
    for (const auto& rand : jurnal_.RandurileNoi()) iesire_ << "[jurnal] " << rand << "\n";
    paleta_.Afiseaza(iesire_);
}

// Runs the host's loop for at most the given time. With a condition, the result says whether it
// was met in time; without one, the time simply passes and the result is true.
bool Executant::Pompeaza(std::chrono::milliseconds limita, const std::function<bool()>& pana_cand) {
    const bool gata = gazda_.Pompeaza(limita, [&] {
        // The journal is printed before the condition is asked, each time the loop checks, so
        // lines appear while waiting and not all at the end.
        AfiseazaJurnalul();
        return pana_cand && pana_cand();
    });
    return !pana_cand || gata;
}

// Returning false lets a method print the reason and fail in a single return statement.
bool Executant::Esec(const std::string& mesaj) {
    iesire_ << "[eroare] " << mesaj << "\n";
    return false;
}

std::filesystem::path Executant::Cale(const std::string& text) const {
    const std::filesystem::path cale(text);
    // An absolute path, or any path when there is no scenario folder, is used as written.
    // Otherwise "a.pln" in a scenario from the folder teste becomes teste/a.pln.
    return cale.is_absolute() || dosar_.empty() ? cale : dosar_ / cale;
}

const simulata::MeniuInregistrat* Executant::MeniulAddOnului() {
    const auto& meniuri = gazda_.Meniurile();
    // The add-on's menu is taken to be the first one registered; callers have to handle null when
    // there is none.
    return meniuri.empty() ? nullptr : &meniuri.front();
}

bool Executant::Ruleaza(const std::string& linie) {
    const std::string text = Curatat(linie);
    // This comes before the check for an exited host, so blank lines and comments after "iesire"
    // still succeed.
    if (text.empty() || text.front() == '#') return true;
    if (iesit_) return Esec("gazda a iesit deja; comanda nu mai ruleaza: " + text);
    const auto spatiu = text.find_first_of(kSpatii);
    const std::string comanda = text.substr(0, spatiu);
    const std::string argumente = spatiu == std::string::npos ? "" : Curatat(text.substr(spatiu));
    iesire_ << "> " << LiniaAfisata(text, comanda, argumente) << "\n";

    // The numbers the next alert and dialog will get are noted before the step, so that everything
    // raised by it or by the due work after it can be checked below.
    const std::size_t alerte_inainte = gazda_.Alertele().Urmatorul();
    const std::size_t dialoguri_inainte = gazda_.Dialogurile().Urmatorul();
    bool reusit = Comanda(comanda, argumente);
    // The step may have been "iesire", and a host that has exited has no loop left to run.
    if (!iesit_) {
        // What the step queued for the loop runs now, after the step, as the host's loop would.
        gazda_.RuleazaCeEScadent();
    }
    AfiseazaJurnalul();
    // The host keeps only its last alerts, numbered from its first: the step's are those numbered since.
    const auto& alerte = gazda_.Alertele();
    // If the step began at number 5 and the host now keeps only from 7 on, the check starts at 7,
    // because Intrarea has nothing to give for a dropped entry.
    for (std::size_t i = std::max(alerte_inainte, alerte.Primul()); i < alerte.Urmatorul(); ++i) {
        // A prepared answer that did not fit makes the step fail even when its own method
        // succeeded.
        if (alerte.Intrarea(i)->raspuns_nefolosit) reusit = Esec("raspunsul pregatit nu e un buton al alertei");
    }
    const auto& dialoguri = gazda_.Dialogurile();
    for (std::size_t i = std::max(dialoguri_inainte, dialoguri.Primul()); i < dialoguri.Urmatorul(); ++i) {
        for (const auto& pas : dialoguri.Intrarea(i)->pasi) {
            if (pas.nefolosit) reusit = Esec("pasul pregatit nu se potriveste dialogului");
        }
    }
    return reusit;
}

bool Executant::Comanda(const std::string& comanda, const std::string& argumente) {
    for (const CuvantScenariu& cuvant : Cuvintele()) {
        // The table holds pointers to member functions, so the method is called on this object
        // with the arguments already trimmed.
        if (cuvant.cuvant == comanda) return (this->*cuvant.pas)(argumente);
    }
    return Esec("comanda necunoscuta: " + comanda + " (vezi kervo-gazda --ajutor)");
}

bool Executant::Deschide(const std::string& argumente) {
    if (argumente.empty()) return Esec("deschide: lipseste fisierul");
    // The whole rest of the line is the path, so a file name with blanks needs no quotes.
    const auto cale = Cale(argumente);
    std::string eroare;
    if (!gazda_.DeschideProiectul(platforma::Utf16DinUtf8(cale.string()), eroare)) {
        return Esec("proiectul " + cale.string() + " nu s-a deschis: " + eroare);
    }
    // What the add-on wrote while the project was opening is printed before the host's own line
    // about it.
    AfiseazaJurnalul();
    iesire_ << "[gazda] proiect deschis: " << gazda_.Modelul().proiect.nume.InUtf8() << "\n";
    return true;
}

bool Executant::Nou(const std::string& argumente) {
    if (!argumente.empty() && argumente != "resetat") return Esec("nou: se scrie 'nou' sau 'nou resetat'");
    gazda_.ProiectNou(argumente == "resetat");
    AfiseazaJurnalul();
    iesire_ << "[gazda] proiect nou\n";
    return true;
}

bool Executant::Inchide(const std::string&) {
    if (!gazda_.ProiectDeschis()) return Esec("niciun proiect deschis");
    gazda_.InchideProiectul();
    AfiseazaJurnalul();
    iesire_ << "[gazda] proiect inchis\n";
    return true;
}

bool Executant::Meniu(const std::string& argumente) {
    const auto rand = Intreg(argumente);
    // The row is later cast to short, so values beyond its range are refused here.
    if (!rand || *rand < 1 || *rand > 32767) return Esec("meniu: randul e un numar de la 1");
    const simulata::MeniuInregistrat* meniu = MeniulAddOnului();
    if (meniu == nullptr) return Esec("add-on-ul nu are meniu");
    const short resursa = meniu->resursa;
    if (meniu->Randul(static_cast<short>(*rand)) == nullptr) {
        return Esec("meniul \"" + meniu->titlu.InUtf8() + "\" nu are randul " + argumente);
    }
    iesire_ << "[meniu] alege \"" << meniu->Afisat(static_cast<short>(*rand)).InUtf8() << "\"\n";
    const GSErrCode cod = gazda_.AlegeDinMeniu(resursa, static_cast<short>(*rand));
    // Only the code for a row without a handler fails the step. Other codes returned by the choice
    // are let through.
    if (cod == api::kIdGresit) return Esec("meniul nu are tratare pentru randul " + argumente);
    return true;
}

bool Executant::Raspuns(const std::string& argumente) {
    const auto buton = Intreg(argumente);
    if (!buton || *buton < 1 || *buton > 3) return Esec("raspuns: butonul e 1, 2 sau 3");
    gazda_.AdaugaRaspunsLaAlerta(static_cast<short>(*buton));
    return true;
}

bool Executant::RaspunsTarziu(const std::string& argumente) {
    const auto spatiu = argumente.find_first_of(kSpatii);
    // Without a blank there is only one argument, so both values stay empty and the check below
    // refuses the line.
    const auto buton = spatiu == std::string::npos ? std::nullopt : Intreg(argumente.substr(0, spatiu));
    const auto durata = spatiu == std::string::npos ? std::nullopt : Secunde(argumente.substr(spatiu + 1));
    if (!buton || *buton < 1 || *buton > 3 || !durata)
        return Esec("raspuns-tarziu: se scrie butonul (1, 2 sau 3) si durata in secunde");
    gazda_.AdaugaRaspunsIntarziat(static_cast<short>(*buton), *durata);
    return true;
}

bool Executant::RenuntaLaDeschidere(const std::string& argumente) {
    if (!argumente.empty()) return Esec("renunta-la-deschidere: fara argumente");
    gazda_.RenuntaLaDeschideri(1);
    return true;
}

bool Executant::RezervaInfoProiect(const std::string& argumente) {
    if (argumente != "da" && argumente != "nu") return Esec("rezerva-info-proiect: da sau nu");
    gazda_.RezervaInfoProiectul(argumente == "da");
    return true;
}

bool Executant::ObiecteRezervateDe(const std::string& argumente) {
    if (argumente.empty()) return Esec("obiecte-rezervate-de: numele membrului");
    gazda_.ObiecteleAddOnRezervateDe(GS::UniString::DinUtf8(argumente));
    return true;
}

bool Executant::EtajeNevazute(const std::string& argumente) {
    if (argumente != "da" && argumente != "nu") return Esec("etaje-nevazute: da sau nu");
    // The duration is what turns the question on; an empty value turns it off.
    gazda_.IntreabaDeEtajeNevazute(argumente == "da" ? std::optional(std::chrono::milliseconds(10000)) : std::nullopt);
    return true;
}

bool Executant::VersiuneVeche(const std::string& argumente) {
    if (argumente != "da" && argumente != "nu") return Esec("versiune-veche: da sau nu");
    gazda_.DinVersiuneVeche(argumente == "da");
    return true;
}

bool Executant::CopiaVecheDeschisa(const std::string& argumente) {
    if (argumente != "da" && argumente != "nu") return Esec("copia-veche-deschisa: da sau nu");
    gazda_.DeschideCopiaVeche(argumente == "da");
    return true;
}

bool Executant::DoarVersiuneaDinainte(const std::string& argumente) {
    if (argumente != "da" && argumente != "nu") return Esec("doar-versiunea-dinainte: da sau nu");
    gazda_.DoarVersiuneaDinainte(argumente == "da");
    return true;
}

bool Executant::DialogText(const std::string& argumente) {
    std::string rest;
    const auto element = Elementul(argumente, rest);
    if (!element) return Esec("dialog-text: elementul e un numar de la 1");
    // The step is queued, not played now. An empty text is allowed, so "dialog-text 2" writes
    // nothing into item 2, which leaves the field empty.
    gazda_.AdaugaPasInDialog(simulata::PasDialog::Scrie(*element, GS::UniString::DinUtf8(TextDinScenariu(rest))));
    return true;
}

bool Executant::DialogApasa(const std::string& argumente) {
    std::string rest;
    const auto element = Elementul(argumente, rest);
    if (!element) return Esec("dialog-apasa: elementul e un numar de la 1");
    if (!rest.empty()) return Esec("dialog-apasa: se scrie doar elementul");
    gazda_.AdaugaPasInDialog(simulata::PasDialog::Apasa(*element));
    return true;
}

bool Executant::DialogInchide(const std::string& argumente) {
    if (!argumente.empty()) return Esec("dialog-inchide: fara argumente");
    gazda_.AdaugaPasInDialog(simulata::PasDialog::Inchide());
    return true;
}

bool Executant::Asteapta(const std::string& argumente) {
    const auto durata = Secunde(argumente);
    if (!durata) return Esec("asteapta: durata e un numar de secunde");
    Pompeaza(*durata);
    return true;
}

bool Executant::AsteaptaJurnal(const std::string& argumente) {
    // The split is at the last blank, unlike in the other words, so the text may contain blanks:
    // "trimis HTTP 5" looks for "trimis HTTP" for 5 seconds.
    const auto spatiu = argumente.find_last_of(kSpatii);
    const auto durata = spatiu == std::string::npos ? std::nullopt : Secunde(argumente.substr(spatiu + 1));
    const std::string cautat = spatiu == std::string::npos ? "" : Curatat(argumente.substr(0, spatiu));
    if (!durata || cautat.empty()) return Esec("asteapta-jurnal: se scrie textul, apoi secundele");
    if (!Pompeaza(*durata, [&] { return jurnal_.Gaseste(cautat); })) {
        return Esec("jurnalul nu a aratat \"" + cautat + "\" in " + argumente.substr(spatiu + 1) + " s");
    }
    return true;
}

bool Executant::Selecteaza(const std::string& argumente) {
    std::vector<API_Neig> elemente;
    for (std::size_t inceput = 0; inceput < argumente.size();) {
        // The last GUID has no blank after it, and min turns the npos of the search into the end
        // of the text.
        const auto sfarsit = std::min(argumente.find_first_of(kSpatii, inceput), argumente.size());
        API_Neig neig;
        if (!neig.guid.DinText(argumente.substr(inceput, sfarsit - inceput))) {
            return Esec("selecteaza: \"" + argumente.substr(inceput, sfarsit - inceput) + "\" nu e un GUID");
        }
        elemente.push_back(neig);
        // After the last GUID this is npos, which is not below the size, so the loop ends.
        inceput = argumente.find_first_not_of(kSpatii, sfarsit);
    }
    // Nothing has been selected up to here, so a malformed GUID anywhere in the line leaves the
    // user's selection as it was.
    if (elemente.empty()) return Esec("selecteaza: lipsesc GUID-urile");
    if (!gazda_.UtilizatorulSelecteaza(elemente)) return Esec("selecteaza: un element nu e in model");
    iesire_ << "[gazda] " << elemente.size() << " elemente selectate\n";
    return true;
}

bool Executant::Deselecteaza(const std::string& argumente) {
    if (!argumente.empty()) return Esec("deselecteaza: fara argumente");
    gazda_.UtilizatorulDeselecteaza();
    return true;
}

// The marquee's shape, then the elements of the current story whose box's middle lies inside it.
bool Executant::Marchiza(const std::string& argumente) {
    std::istringstream cuvinte(argumente);
    std::string fel;
    cuvinte >> fel;
    std::vector<double> numere;
    for (double x = 0; cuvinte >> x;) numere.push_back(x);
    // Reading stops at the first thing that is not a number. A word such as "abc" stops it before
    // the end of the text, which is what this tells apart from a list read to its end.
    if (!cuvinte.eof()) return Esec("marchiza: coordonatele sunt numere");
    auto& vedere = gazda_.Vederea();
    std::vector<simulata::Punct> contur;
    API_SelTypeID tip = API_MarqueePoly;
    // A polygon needs at least three points, each given as a pair, hence six numbers or more and
    // an even count.
    if (fel == "poligon" && numere.size() >= 6 && numere.size() % 2 == 0) {
        for (std::size_t i = 0; i < numere.size(); i += 2) contur.push_back({numere[i], numere[i + 1]});
        vedere.marchiza_poligon = contur;
    } else if (fel == "dreptunghi" && (numere.size() == 4 || numere.size() == 5) && numere[0] < numere[2] &&
               numere[1] < numere[3]) {
        const double unghi = numere.size() == 5 ? numere[4] * std::numbers::pi / 180.0 : 0.0;
        // A fifth number makes it a rotated box, even when the angle is 0.
        tip = numere.size() == 5 ? API_MarqueeRotBox : API_MarqueeHorBox;
        // The view keeps the box as typed, with the angle beside it in radians, while contur gets
        // the corners already rotated for the test below.
        vedere.marchiza_xmin = numere[0], vedere.marchiza_ymin = numere[1];
        vedere.marchiza_xmax = numere[2], vedere.marchiza_ymax = numere[3];
        vedere.marchiza_unghi = unghi;
        for (const auto& [x, y] : {std::pair{numere[0], numere[1]}, {numere[2], numere[1]}, {numere[2], numere[3]},
                                   {numere[0], numere[3]}}) {
            // Each corner turns counterclockwise around (xmin, ymin). For 0 0 4 2 90 the corner
            // (4, 2) has dx 4 and dy 2 and lands on (-2, 4).
            const double dx = x - numere[0], dy = y - numere[1];
            contur.push_back({numere[0] + dx * std::cos(unghi) - dy * std::sin(unghi),
                              numere[1] + dx * std::sin(unghi) + dy * std::cos(unghi)});
        }
    } else {
        return Esec("marchiza: poligon cu cel putin trei puncte, sau dreptunghi xmin ymin xmax ymax [grade]");
    }
    const simulata::Model& model = gazda_.Modelul();
    std::vector<GS::Guid> cuprinse;
    for (const simulata::Element& element : model.elemente) {
        if (element.etaj != model.etaj_curent) continue;
        const API_Box3D cutie = simulata::CutiaElementului(model, element);
        if (simulata::InContur({(cutie.xMin + cutie.xMax) / 2, (cutie.yMin + cutie.yMax) / 2}, contur))
            cuprinse.push_back(element.guid);
    }
    if (!gazda_.UtilizatorulTrageMarchiza(tip, cuprinse)) return Esec("marchiza: nu e niciun proiect deschis");
    iesire_ << "[gazda] marchiza peste " << cuprinse.size() << " elemente\n";
    return true;
}

bool Executant::Fereastra(const std::string& argumente) {
    static const std::pair<const char*, API_WindowTypeID> kFeluri[] = {
        {"plan", APIWind_FloorPlanID}, {"3d", APIWind_3DModelID}, {"sectiune", APIWind_SectionID},
        {"detaliu", APIWind_DetailID}, {"plansa", APIWind_LayoutID}, {"foaie", APIWind_WorksheetID}};
    const auto spatiu = argumente.find_first_of(kSpatii);
    const std::string fel = argumente.substr(0, spatiu);
    const auto gasit = std::find_if(std::begin(kFeluri), std::end(kFeluri), [&](const auto& f) { return fel == f.first; });
    if (gasit == std::end(kFeluri)) return Esec("fereastra: felul e plan, 3d, sectiune, detaliu, plansa sau foaie");
    const API_WindowTypeID tip = gasit->second;
    // The plan and the 3D window belong to no documentation database, so they open directly and a
    // name after them is ignored.
    if (tip == APIWind_FloorPlanID || tip == APIWind_3DModelID) {
        gazda_.Vederea().DeschideFereastra(tip, {});
        iesire_ << "[gazda] fereastra in fata: " << fel << "\n";
        return true;
    }
    // Every other window shows a database of the project, as the host's own do: the one of that kind named (by its
    // name or its reference), or the first of that kind.
    const std::string nume = spatiu == std::string::npos ? std::string() : Curatat(argumente.substr(spatiu));
    for (const simulata::BazaDocumentatie& baza : gazda_.Modelul().documentatie.baze) {
        // An empty name accepts the first database of the kind. A given name has to equal the
        // whole name or reference, case included.
        if (baza.tip != tip || (!nume.empty() && baza.nume.InUtf8() != nume && baza.ref.InUtf8() != nume)) continue;
        // The first match decides: if it cannot be opened the step fails and no other database is
        // tried.
        if (simulata::DeschideFereastraBazei(gazda_.Vederea(), gazda_.Modelul(), tip, baza.guid) != NoError)
            return Esec("fereastra: " + fel + " nu s-a putut deschide");
        iesire_ << "[gazda] fereastra in fata: " << fel << " " << baza.nume.InUtf8() << "\n";
        return true;
    }
    return Esec("fereastra: proiectul n-are " + fel + (nume.empty() ? "" : " „" + nume + "”"));
}

bool Executant::Urmarire(const std::string& argumente) {
    API_TraceReference& ref = gazda_.Vederea().documentare.urmarire;
    std::istringstream in(argumente);
    std::string cuvant;
    in >> cuvant;
    if (cuvant == "nu") {
        ref = API_TraceReference{};
        iesire_ << "[gazda] urmarirea oprita\n";
        return true;
    }
    int etaj = 0;
    if (cuvant != "etaj" || !(in >> etaj)) return Esec("urmarire: nu | etaj <index> [deasupra] [alfa <0..1>]");
    // The new reference is built apart and stored only after the whole line has been read, so a
    // refused line leaves the previous one in force.
    API_TraceReference noua;
    noua.isTraceOn = noua.isTraceShown = true;
    noua.refKind = APITraceRef_Story;
    noua.refStory = static_cast<short>(etaj);
    // The number after "alfa" is read and checked inside the condition itself, which is why that
    // branch has an empty body. "alfa 0.5" is accepted, while "alfa 2", or "alfa" with nothing
    // after it, goes to the error.
    while (in >> cuvant) {
        if (cuvant == "deasupra") {
            noua.refOnTop = true;
        } else if (cuvant == "alfa" && (in >> noua.activeAlpha) && noua.activeAlpha >= 0.0 && noua.activeAlpha <= 1.0) {
        } else {
            return Esec("urmarire: nu | etaj <index> [deasupra] [alfa <0..1>]");
        }
    }
    ref = noua;
    iesire_ << "[gazda] urmarire: etajul " << etaj << (noua.refOnTop ? ", deasupra" : "") << "\n";
    return true;
}

bool Executant::ArataEvidentierea(const std::string&) {
    for (const auto& [guid, culoare] : gazda_.Vederea().evidentiere) {
        char rgb[64];
        std::snprintf(rgb, sizeof rgb, "%.2f %.2f %.2f", culoare.f_red, culoare.f_green, culoare.f_blue);
        iesire_ << "[evidentiere] " << guid.InText() << " " << rgb << "\n";
    }
    iesire_ << "[gazda] " << gazda_.Vederea().evidentiere.GetSize() << " elemente evidentiate\n";
    return true;
}

bool Executant::Anuleaza(const std::string&) {
    // The names are copied before the undo, since the undone step leaves the list and its name is
    // still needed for the message. back() is reached only when there was a step to undo.
    const auto pasi = gazda_.NumelePasilor();
    if (!gazda_.Anuleaza()) return Esec("nu e nimic de anulat");
    iesire_ << "[gazda] anulat \"" << pasi.back().InUtf8() << "\"\n";
    return true;
}

void Executant::MarcheazaJurnalul() { jurnal_.DeAiciInainte(); }

void Executant::LasaRaspunsulSaPlece() {
    // Waits up to five seconds for the journal line and ignores the result, so a missing line
    // delays the caller but is not a failure.
    Pompeaza(std::chrono::seconds(5), [&] { return jurnal_.Gaseste("trimis HTTP"); });
}

bool Executant::Reface(const std::string&) {
    if (!gazda_.Reface()) return Esec("nu e nimic de refacut");
    // A redone step is again the last one in the list, so here the name is read after the change.
    iesire_ << "[gazda] refacut \"" << gazda_.NumelePasilor().back().InUtf8() << "\"\n";
    return true;
}

bool Executant::Salveaza(const std::string& argumente) {
    if (argumente.empty()) return Esec("salveaza: lipseste fisierul");
    const auto cale = Cale(argumente);
    std::string eroare;
    if (!gazda_.SalveazaProiectul(platforma::Utf16DinUtf8(cale.string()), eroare)) {
        return Esec("proiectul nu s-a salvat in " + cale.string() + ": " + eroare);
    }
    iesire_ << "[gazda] proiect salvat in " << cale.string() << "\n";
    return true;
}

bool Executant::ArataMeniul(const std::string&) {
    const simulata::MeniuInregistrat* meniu = MeniulAddOnului();
    if (meniu == nullptr) return Esec("add-on-ul nu are meniu");
    AfiseazaMeniul(iesire_, *meniu);
    return true;
}

// The page of the shown palette: a script run in it as the page runs its own.
bool Executant::Pagina(const std::string& argumente) {
    if (argumente.empty()) return Esec("pagina: lipseste scriptul");
    const auto browser = BrowserulAratat(gazda_);
    // Without a shown palette that has a browser there is no page to run the script in, and the
    // step fails before the host is asked.
    if (!browser) return Esec("pagina: nicio paleta cu pagina nu e aratata");
    const auto rezultat = gazda_.RuleazaInPagina(browser->paleta, browser->element, argumente);
    // What the script made the page write comes before its value.
    AfiseazaJurnalul();
    // An empty result means the script ended with an error. Whatever it made the page write before
    // that has already been printed.
    if (!rezultat) return Esec("pagina: scriptul s-a oprit cu o eroare");
    iesire_ << "[pagina] rezultat: " << *rezultat << "\n";
    return true;
}

// An address the user takes the shown palette's browser to.
bool Executant::PaginaAdresa(const std::string& argumente) {
    if (argumente.empty()) return Esec("pagina-adresa: lipseste adresa");
    const auto browser = BrowserulAratat(gazda_);
    if (!browser) return Esec("pagina-adresa: nicio paleta cu pagina nu e aratata");
    if (!gazda_.UtilizatorulNavigheaza(browser->paleta, browser->element, argumente))
        return Esec("pagina-adresa: browserul nu a incarcat adresa");
    return true;
}

bool Executant::Iesire(const std::string&) {
    Termina();
    return true;
}

bool Executant::Ajutor(const std::string&) {
    iesire_ << Ajutorul();
    return true;
}

void Executant::Termina() {
    // A second call does nothing, so the host exits once, whether through the word "iesire" or
    // through a direct call.
    if (iesit_) return;
    // The flag is set before the host exits, so that anything checking it from here on already
    // sees the host as gone.
    iesit_ = true;
    iesire_ << "[gazda] iesire\n";
    gazda_.Iesire();
    // Printed after the exit so that the lines the add-on wrote while closing are shown too.
    AfiseazaJurnalul();
}

}  // namespace program
