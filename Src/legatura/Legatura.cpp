#include "legatura/Legatura.hpp"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "comenzi/Distribuie.hpp"
#include "legatura/Actualizare.hpp"
#include "serviciu/AdresaServerului.hpp"
#include "serviciu/CheiaDeAcces.hpp"
#include "serviciu/IdentitateaProiectului.hpp"
#include "serviciu/Protocol.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "legatura/Dirijare.hpp"
#include "jurnal/Jurnal.hpp"
#include "jurnal/NumeleTipului.hpp"
#include "jurnal/Rapoarte.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/TrimiteRapoartele.hpp"
#include "platforma/Ceas.hpp"
#include "platforma/ClientHttp.hpp"
#include "platforma/Limite.hpp"
#include "platforma/Sistem.hpp"
#include "platforma/Timp.hpp"
#include "Resources/Identitate.hpp"

namespace legatura {

namespace {

// Shared with the main thread, under MutexulLegaturii.
std::string motiv_plecare;
platforma::ClientHttp* client_activ = nullptr;

std::thread firul_legaturii;  // main thread only
bool salutat_in_aceasta_rulare = false;  // connection thread only

std::uint32_t InMilisecunde(std::chrono::seconds secunde) {
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(secunde).count());
}

// What tells one project from another for the service: its name and its path's fingerprint.
std::string CheiaProiectului(const legatura::Identitate& identitate) {
    return identitate.proiect + "|" + identitate.amprenta;
}

const std::string& IdInstanta() {
    static const std::string id = platforma::GenereazaIdInstanta();  // once per load of the add-on
    return id;
}

// Connection thread: waits until `termen` on the add-on's clock, or less when the connection stops.
void AsteaptaPanaLa(platforma::Ceas::PunctStabil termen) {
    std::unique_lock<std::mutex> blocare(MutexulLegaturii);
    platforma::CeasulCurent().AsteaptaPana(SemnalulLegaturii, blocare, termen, [] { return legatura::oprire.load(); });
}

// What stands in a status for a request that got no useful answer.
std::string Motiv(const platforma::RaspunsHttp& raspuns) {
    if (raspuns.status != 0) return "HTTP " + std::to_string(raspuns.status);
    return "retea, cod " + std::to_string(raspuns.eroare);
}

class Legatura {
public:
    explicit Legatura(std::string cheie) : cheie_(std::move(cheie)) {}

    void Ruleaza() {
        {
            std::lock_guard<std::mutex> blocare(MutexulLegaturii);
            client_activ = &client_;
        }
        const platforma::TextLat baza = CitesteAdresaServerului();
        baza_afisata_ = AdresaFaraCredentiale(platforma::Utf8DinUtf16(baza));
        ScrieInJurnal("porneste legatura spre " + TextDinAfara(baza_afisata_) + ", add-on " + kVersiuneAddOn);
        if (!AdresaEPermisa(baza) || !client_.Conecteaza(baza, u"KERVO-Archicad-AddOn")) {
            SeteazaStarea("adresa serverului e gresita: " + baza_afisata_);
        } else {
            Bucla();
            SpuneLaRevedere();
        }
        legatura::SeteazaSesiunea({});
        std::lock_guard<std::mutex> blocare(MutexulLegaturii);
        client_activ = nullptr;
    }

private:
    void Bucla() {
        const platforma::Limite& limite = platforma::LimiteleCurente();
        pauza_ = limite.pauza_initiala;
        while (!legatura::oprire.load()) {
            if (sesiune_.empty()) {
                if (!Saluta()) return;
            } else {
                if (!Asculta()) return;
            }
        }
    }

    // One greeting turn; false when the loop must end.
    bool Saluta() {
        const platforma::Limite& limite = platforma::LimiteleCurente();
        const legatura::Identitate identitate = legatura::IaIdentitateaPentruSalut();
        trimis_ = CheiaProiectului(identitate);
        actualizare_.reset();  // the greeting carries the project as it is now
        const std::string corp =
            CorpSalut(identitate, {IdInstanta(), platforma::AflaNumeleCalculatorului(), kVersiuneAddOn});
        const auto raspuns = client_.TrimiteCererea(u"POST", u"/archicad/salut", corp, cheie_,
                                                    InMilisecunde(limite.raspuns_salut));
        if (raspuns.anulat || legatura::oprire.load()) return false;
        const std::string sesiune = raspuns.status == 200 ? CitesteTextDinRaspuns(raspuns.corp, "sesiune") : "";
        if (!sesiune.empty()) {
            sesiune_ = sesiune;
            legatura::SeteazaSesiunea(sesiune_);
            PreiaDosarulDinRaspuns(raspuns.corp);
            pauza_ = limite.pauza_initiala;
            if (!platforma::CitesteVariabilaDeMediu("KERVO_SERVER").empty()) {
                SeteazaStarea("conectat la " + baza_afisata_ + " (proba)");
            } else {
                SeteazaStarea(std::string("conectat la ") + DomeniuServiciu);
            }
            if (!salutat_in_aceasta_rulare) {
                salutat_in_aceasta_rulare = true;
                InregistreazaFolosirea(AflaVersiuneaArchicad());
            }
            TrateazaOfertaDeActualizare(client_, cheie_, sesiune_, raspuns.corp, [this] { return SalutaDinNou(); });
            legatura::SeteazaSesiunea(sesiune_);
            return true;
        }
        if (raspuns.status == 401 || raspuns.status == 403) {
            SeteazaStarea("cheia a fost refuzata: " + AflaMesajulRaspunsului(raspuns));
            AsteaptaSecunde(static_cast<int>(limite.dupa_cheie_refuzata.count()));
        } else if (raspuns.status == 409) {
            SeteazaStarea(AflaMesajulRaspunsului(raspuns));
            AsteaptaSecunde(static_cast<int>(limite.dupa_refuz_serviciu.count()));
        } else {
            SeteazaStarea(std::string("fara legatura cu ") + DomeniuServiciu + " (" + Motiv(raspuns) + "); reincerc");
            AsteaptaDupaEsec();
        }
        return true;
    }

    // A greeting while an update downloads, after the service forgot the session: the new session, or "".
    // What it told the service of the project counts as told, so the next turn sends no update for it.
    std::string SalutaDinNou() {
        const legatura::Identitate identitate = legatura::IaIdentitateaPentruSalut();
        const std::string corp =
            CorpSalut(identitate, {IdInstanta(), platforma::AflaNumeleCalculatorului(), kVersiuneAddOn});
        const auto raspuns = client_.TrimiteCererea(u"POST", u"/archicad/salut", corp, cheie_,
                                                    InMilisecunde(platforma::LimiteleCurente().raspuns_salut));
        const std::string sesiune = raspuns.status == 200 ? CitesteTextDinRaspuns(raspuns.corp, "sesiune") : "";
        if (sesiune.empty()) {
            actualizare_ = identitate;  // the session in use still has to hear of the project
            return {};
        }
        trimis_ = CheiaProiectului(identitate);
        actualizare_.reset();
        legatura::SeteazaSesiunea(sesiune);
        PreiaDosarulDinRaspuns(raspuns.corp);
        return sesiune;
    }

    // One poll turn; false when the loop must end.
    bool Asculta() {
        const platforma::Limite& limite = platforma::LimiteleCurente();
        TrimiteActualizarea();
        TrimiteRapoartele(client_, cheie_);

        platforma::Ceas& ceas = platforma::CeasulCurent();
        if (urmatoarea_asteptare_) AsteaptaPanaLa(*urmatoarea_asteptare_);
        urmatoarea_asteptare_.reset();
        const auto inceput = ceas.AcumStabil();
        const auto raspuns = client_.TrimiteCererea(u"GET", u"/archicad/asteapta?sesiune=" + CodificaProcent(sesiune_),
                                                    {}, cheie_, InMilisecunde(limite.asteptare_comanda));
        if (raspuns.anulat || legatura::oprire.load()) return false;
        const bool grabit = ceas.AcumStabil() - inceput < limite.raspuns_grabit;
        const bool al_doilea_404_grabit = grabit && raspuns.status == 404 && ultimul_404_grabit_;
        ultimul_404_grabit_ = grabit && raspuns.status == 404;

        bool fara_comanda = true;
        switch (raspuns.status) {
            case 204: break;
            case 200: fara_comanda = !RuleazaComanda(raspuns.corp); break;
            case 404:
                // Forgotten once, the session is greeted for again at once; forgotten again as soon as it
                // was given, the service is failing rather than restarted.
                if (al_doilea_404_grabit) {
                    EsecLaAsteptare(raspuns);
                } else {
                    RenuntaLaSesiune();
                }
                break;
            case 401:
            case 403:
                RenuntaLaSesiune();
                SeteazaStarea("cheia a fost refuzata: " + AflaMesajulRaspunsului(raspuns));
                AsteaptaSecunde(static_cast<int>(limite.dupa_cheie_refuzata.count()));
                return true;
            default: EsecLaAsteptare(raspuns); return true;
        }
        // A service that answers at once instead of holding the poll is not asked again right away.
        if (grabit && fara_comanda) urmatoarea_asteptare_ = inceput + limite.intre_asteptari;
        return true;
    }

    void EsecLaAsteptare(const platforma::RaspunsHttp& raspuns) {
        SeteazaStarea("legatura intrerupta (" + Motiv(raspuns) + "); reincerc");
        RenuntaLaSesiune();
        AsteaptaDupaEsec();
    }

    // A project change goes to the service once it took it, and not at all when it names what the greeting
    // already said; one the service did not take goes again at the next turn.
    void TrimiteActualizarea() {
        legatura::Identitate identitate;
        if (legatura::IaSchimbareaProiectului(identitate)) actualizare_ = identitate;
        if (!actualizare_) return;
        const std::string cheie_proiect = CheiaProiectului(*actualizare_);
        if (cheie_proiect != trimis_) {
            const auto raspuns = client_.TrimiteCererea(u"POST", u"/archicad/actualizeaza",
                                                        CorpActualizare(sesiune_, *actualizare_), cheie_,
                                                        InMilisecunde(platforma::LimiteleCurente().raspuns_actualizare));
            if (raspuns.status != 200) return;
            PreiaDosarulDinRaspuns(raspuns.corp);
            trimis_ = cheie_proiect;
        }
        actualizare_.reset();
    }

    // Runs the command a poll brought and posts its reply; false when the answer held none to run.
    bool RuleazaComanda(const std::string& corp) {
        ComandaPrimita comanda;
        if (!CitesteComanda(corp, comanda)) return false;

        const auto inceput = platforma::NumaraMilisecundele();
        const legatura::Rezultat rezultat =
            comanda.eroare.empty()
                ? DirijeazaComanda(comanda.fel, comanda.parametri, {client_, cheie_, sesiune_, comanda.id})
                : legatura::Rezultat::Esuat(comanda.eroare);
        const std::string corp_raspuns =
            CorpRaspuns(sesiune_, comanda.id, rezultat.reusit, rezultat.raspuns, rezultat.eroare);
        const auto trimis = client_.TrimiteCererea(u"POST", u"/archicad/raspuns", corp_raspuns, cheie_,
                                                   InMilisecunde(platforma::LimiteleCurente().raspuns_comanda));
        const auto durata = platforma::NumaraMilisecundele() - inceput;
        ScrieInJurnal("comanda " + TextDinAfara(comanda.fel) + ": " +
                      (rezultat.reusit ? std::string("ok") : "eroare: " + TextDinAfara(rezultat.eroare)) + ", " +
                      std::to_string(durata) + " ms, " + std::to_string(rezultat.raspuns.size()) +
                      " octeti, trimis HTTP " +
                      std::to_string(trimis.status));
        return true;
    }

    void RenuntaLaSesiune() {
        sesiune_.clear();
        legatura::SeteazaSesiunea({});
    }

    void AsteaptaDupaEsec() {
        AsteaptaSecunde(static_cast<int>(pauza_.count()));
        pauza_ = std::min(pauza_ * 2, platforma::LimiteleCurente().pauza_maxima);
    }

    void SpuneLaRevedere() {
        if (!legatura::la_revedere.load() || sesiune_.empty()) return;
        client_.StergeAnularea();
        std::string motiv;
        {
            std::lock_guard<std::mutex> blocare(MutexulLegaturii);
            motiv = motiv_plecare;
        }
        client_.TrimiteCererea(u"POST", u"/archicad/la-revedere", CorpLaRevedere(sesiune_, motiv), cheie_,
                               InMilisecunde(platforma::LimiteleCurente().raspuns_la_revedere));
    }

    platforma::ClientHttp client_;
    std::string cheie_;
    std::string baza_afisata_;
    std::string sesiune_;
    std::string trimis_;
    std::optional<legatura::Identitate> actualizare_;  // a project change the service has not taken yet
    std::optional<platforma::Ceas::PunctStabil> urmatoarea_asteptare_;  // the next poll not before this
    bool ultimul_404_grabit_ = false;  // the last poll was answered 404 at once
    std::chrono::seconds pauza_{2};
};

}  // namespace

void PornesteLegatura() {
    if (firul_legaturii.joinable()) return;
    const std::string cheie = AflaCheiaDeAcces();
    if (cheie.empty()) {
        SeteazaStarea("neconectat: lipseste cheia (meniul KERVO > Conectare)");
        return;
    }
    legatura::oprire = false;
    legatura::la_revedere = false;
    try {
        const std::string info = comenzi::Dispecer("_info", "{}");
        legatura::SeteazaVersiuneaArchicad(CitesteTextDinRaspuns(info, "versiune_archicad"));
        fisiere::ReimprospateazaProiectul();
    } catch (const std::exception& e) {
        RaporteazaEroare("porneste._info", legatura::NumeleTipului(typeid(e)), e.what(), "");
    } catch (...) {
        RaporteazaEroare("porneste._info", "exceptie necunoscuta", "datele pentru salut", "");
    }
    SeteazaStarea("se conecteaza...");
    try {
        firul_legaturii = std::thread([cheie] { Legatura(cheie).Ruleaza(); });
    } catch (const std::system_error& e) {
        // The system refused a thread: the add-on stays unconnected and says why.
        SeteazaStarea("neconectat: firul legaturii nu a pornit");
        RaporteazaEroare("porneste", "std::system_error", e.what(), "");
    }
}

void OpresteLegatura(bool spune_la_revedere, const std::string& motiv) {
    if (!firul_legaturii.joinable()) return;
    {
        std::lock_guard<std::mutex> blocare(MutexulLegaturii);
        motiv_plecare = motiv;
        la_revedere = spune_la_revedere;
        legatura::oprire = true;
        if (client_activ != nullptr) client_activ->AnuleazaCererea();
    }
    SemnalulLegaturii.notify_all();
    firul_legaturii.join();
    SeteazaStarea(motiv == "dezactivat" ? "DEZACTIVAT din meniul KERVO: AI-ul nu vede si nu schimba acest Archicad"
                                        : "deconectat");
}

void AsteaptaSecunde(int secunde) {
    AsteaptaPanaLa(platforma::CeasulCurent().AcumStabil() + std::chrono::seconds(secunde));
}

}  // namespace legatura
