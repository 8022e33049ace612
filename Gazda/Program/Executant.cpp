#include "Executant.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include "Afisare.hpp"
#include "platforma/Text.hpp"

namespace program {

namespace {

constexpr char kSpatii[] = " \t\r\n";

std::string Curatat(const std::string& text) {
    const auto inceput = text.find_first_not_of(kSpatii);
    if (inceput == std::string::npos) return {};
    return text.substr(inceput, text.find_last_not_of(kSpatii) - inceput + 1);
}

std::optional<int> Intreg(const std::string& text) {
    int valoare = 0;
    const auto [sfarsit, eroare] = std::from_chars(text.data(), text.data() + text.size(), valoare);
    if (eroare != std::errc() || sfarsit != text.data() + text.size()) return std::nullopt;
    return valoare;
}

// Seconds, whole or with a decimal point, as a duration; nothing for a negative or malformed number.
std::optional<std::chrono::milliseconds> Secunde(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    try {
        std::size_t folosite = 0;
        const double secunde = std::stod(text, &folosite);
        if (folosite != text.size() || !std::isfinite(secunde) || secunde > 86400.0) return std::nullopt;
        return std::chrono::milliseconds(static_cast<long long>(std::llround(secunde * 1000.0)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

Executant::Executant(simulata::Gazda& gazda, UrmaritorJurnal& jurnal, std::ostream& iesire, std::filesystem::path dosar)
    : gazda_(gazda), jurnal_(jurnal), iesire_(iesire), dosar_(std::move(dosar)) {}

void Executant::AfiseazaJurnalul() {
    for (const auto& rand : jurnal_.RandurileNoi()) iesire_ << "[jurnal] " << rand << "\n";
}

bool Executant::Pompeaza(std::chrono::milliseconds limita, const std::function<bool()>& pana_cand) {
    const bool gata = gazda_.Pompeaza(limita, [&] {
        AfiseazaJurnalul();
        return pana_cand && pana_cand();
    });
    return !pana_cand || gata;
}

bool Executant::Esec(const std::string& mesaj) {
    iesire_ << "[eroare] " << mesaj << "\n";
    return false;
}

std::filesystem::path Executant::Cale(const std::string& text) const {
    const std::filesystem::path cale(text);
    return cale.is_absolute() || dosar_.empty() ? cale : dosar_ / cale;
}

const simulata::MeniuInregistrat* Executant::MeniulAddOnului() {
    const auto& meniuri = gazda_.Meniurile();
    return meniuri.empty() ? nullptr : &meniuri.front();
}

bool Executant::Ruleaza(const std::string& linie) {
    const std::string text = Curatat(linie);
    if (text.empty() || text.front() == '#') return true;
    if (iesit_) return Esec("gazda a iesit deja; comanda nu mai ruleaza: " + text);
    iesire_ << "> " << text << "\n";
    const auto spatiu = text.find_first_of(kSpatii);
    const std::string comanda = text.substr(0, spatiu);
    const std::string argumente = spatiu == std::string::npos ? "" : Curatat(text.substr(spatiu));

    const std::size_t alerte_inainte = gazda_.Alertele().size();
    bool reusit = Comanda(comanda, argumente);
    if (!iesit_) {
        // What the step queued for the loop runs now, after the step, as the host's loop would.
        gazda_.RuleazaCeEScadent();
    }
    AfiseazaJurnalul();
    for (std::size_t i = alerte_inainte; i < gazda_.Alertele().size(); ++i) {
        if (gazda_.Alertele()[i].raspuns_nefolosit) reusit = Esec("raspunsul pregatit nu e un buton al alertei");
    }
    return reusit;
}

bool Executant::Comanda(const std::string& comanda, const std::string& argumente) {
    std::string eroare;
    if (comanda == "deschide") {
        if (argumente.empty()) return Esec("deschide: lipseste fisierul");
        const auto cale = Cale(argumente);
        if (!gazda_.DeschideProiectul(platforma::Utf16DinUtf8(cale.string()), eroare)) {
            return Esec("proiectul " + cale.string() + " nu s-a deschis: " + eroare);
        }
        AfiseazaJurnalul();
        iesire_ << "[gazda] proiect deschis: " << gazda_.Modelul().proiect.nume.InUtf8() << "\n";
        return true;
    }
    if (comanda == "nou") {
        if (!argumente.empty() && argumente != "resetat") return Esec("nou: se scrie 'nou' sau 'nou resetat'");
        gazda_.ProiectNou(argumente == "resetat");
        AfiseazaJurnalul();
        iesire_ << "[gazda] proiect nou\n";
        return true;
    }
    if (comanda == "inchide") {
        if (!gazda_.ProiectDeschis()) return Esec("niciun proiect deschis");
        gazda_.InchideProiectul();
        AfiseazaJurnalul();
        iesire_ << "[gazda] proiect inchis\n";
        return true;
    }
    if (comanda == "meniu") {
        const auto rand = Intreg(argumente);
        if (!rand || *rand < 1 || *rand > 32767) return Esec("meniu: randul e un numar de la 1");
        const simulata::MeniuInregistrat* meniu = MeniulAddOnului();
        if (meniu == nullptr) return Esec("add-on-ul nu are meniu");
        const short resursa = meniu->resursa;
        if (meniu->Randul(static_cast<short>(*rand)) == nullptr) {
            return Esec("meniul \"" + meniu->titlu.InUtf8() + "\" nu are randul " + argumente);
        }
        iesire_ << "[meniu] alege \"" << meniu->Afisat(static_cast<short>(*rand)).InUtf8() << "\"\n";
        const GSErrCode cod = gazda_.AlegeDinMeniu(resursa, static_cast<short>(*rand));
        if (cod == api::kIdGresit) return Esec("meniul nu are tratare pentru randul " + argumente);
        return true;
    }
    if (comanda == "raspuns") {
        const auto buton = Intreg(argumente);
        if (!buton || *buton < 1 || *buton > 3) return Esec("raspuns: butonul e 1, 2 sau 3");
        gazda_.AdaugaRaspunsLaAlerta(static_cast<short>(*buton));
        return true;
    }
    if (comanda == "asteapta") {
        const auto durata = Secunde(argumente);
        if (!durata) return Esec("asteapta: durata e un numar de secunde");
        Pompeaza(*durata);
        return true;
    }
    if (comanda == "asteapta-jurnal") {
        const auto spatiu = argumente.find_last_of(kSpatii);
        const auto durata = spatiu == std::string::npos ? std::nullopt : Secunde(argumente.substr(spatiu + 1));
        const std::string cautat = spatiu == std::string::npos ? "" : Curatat(argumente.substr(0, spatiu));
        if (!durata || cautat.empty()) return Esec("asteapta-jurnal: se scrie textul, apoi secundele");
        if (!Pompeaza(*durata, [&] { return jurnal_.Gaseste(cautat); })) {
            return Esec("jurnalul nu a aratat \"" + cautat + "\" in " + argumente.substr(spatiu + 1) + " s");
        }
        return true;
    }
    if (comanda == "anuleaza") {
        if (!gazda_.Anuleaza()) return Esec("nu e nimic de anulat");
        iesire_ << "[gazda] anulat\n";
        return true;
    }
    if (comanda == "salveaza") {
        if (argumente.empty()) return Esec("salveaza: lipseste fisierul");
        const auto cale = Cale(argumente);
        if (!gazda_.SalveazaProiectul(platforma::Utf16DinUtf8(cale.string()), eroare)) {
            return Esec("proiectul nu s-a salvat in " + cale.string() + ": " + eroare);
        }
        iesire_ << "[gazda] proiect salvat in " << cale.string() << "\n";
        return true;
    }
    if (comanda == "arata-meniul") {
        const simulata::MeniuInregistrat* meniu = MeniulAddOnului();
        if (meniu == nullptr) return Esec("add-on-ul nu are meniu");
        AfiseazaMeniul(iesire_, *meniu);
        return true;
    }
    if (comanda == "iesire") {
        Termina();
        return true;
    }
    return Esec("comanda necunoscuta: " + comanda + " (vezi kervo-gazda --ajutor)");
}

void Executant::Termina() {
    if (iesit_) return;
    iesit_ = true;
    iesire_ << "[gazda] iesire\n";
    gazda_.Iesire();
    AfiseazaJurnalul();
}

}  // namespace program
