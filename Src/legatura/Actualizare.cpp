#include "legatura/Actualizare.hpp"

#include <rapidjson/document.h>

#include <cstring>

#include "Resources/Identitate.hpp"
#include "serviciu/IdentitateaProiectului.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/CitireOperatie.hpp"
#include "json/ParseazaJson.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "serviciu/Protocol.hpp"
#include "legatura/Instalare.hpp"
#include "legatura/Releu.hpp"
#include "legatura/SemnaturaOfertei.hpp"
#include "legatura/Transferuri.hpp"
#include "legatura/VersiuneMaiMica.hpp"
#include "platforma/Limite.hpp"

namespace legatura {

namespace {

// Connection thread only; they last as long as the add-on stays loaded.
std::string ultima_versiune_oferita;  // an offer of this version is not looked at again
int descarcari_esuate = 0;
// The newest of the running version and those installed, failed or turned down in this run: an offer must be newer,
// so that an older one, validly signed, never goes over a newer one installed in this run.
std::string cea_mai_noua = kVersiuneAddOn;

// A fingerprint as the service must give it: 64 lower-case hexadecimal digits.
bool EsteAmprenta(const std::string& text) {
    if (text.size() != 64) return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

int LimitaReleului() { return static_cast<int>(platforma::LimiteleCurente().releu_greu.count()); }

void Anunta(const std::string& text) {
    RuleazaPeFirulPrincipal("_anunta_actualizare", "{\"text\":" + PuneInGhilimele(text) + "}", LimitaReleului());
}

bool CereAcordul(const std::string& versiune) {
    const Rezultat raspuns = RuleazaPeFirulPrincipal(
        "_confirma_actualizare", "{\"versiune\":" + PuneInGhilimele(versiune) + "}", LimitaReleului());
    return raspuns.reusit && EstePermis(raspuns.raspuns);
}

void Tratata(const std::string& versiune) {
    if (VersiuneMaiMica(cea_mai_noua, versiune)) cea_mai_noua = versiune;
}

std::string RefuzulPentruAltaVersiune(const std::string& versiune, int major, int alta) {
    return "Versiunea " + versiune + " nu se instalează singură aici: fișierul KERVO din dosarul „" +
           AflaDosarulAddOnului() + "” îl folosește și Archicad " + std::to_string(alta) +
           ", iar actualizarea pentru Archicad " + std::to_string(major) + " l-ar strica pentru acela.\n\n" +
           "Pune KERVO pentru fiecare Archicad într-un dosar al lui (de pildă Documente\\KERVO-" +
           std::to_string(major) + "), cu pachetul lui de pe " + DomeniuServiciu +
           "/archicad; apoi actualizările merg singure.";
}

}  // namespace

void UitaOfertele() {
    ultima_versiune_oferita.clear();
    descarcari_esuate = 0;
    cea_mai_noua = kVersiuneAddOn;
}

platforma::RaspunsHttp DescarcaActualizarea(platforma::ClientHttp& client, const std::string& sesiune,
                                            int versiune_archicad, const std::string& cheie) {
    return client.TrimiteTransferul(u"GET",
                                    u"/archicad/actualizare?sesiune=" + CodificaProcent(sesiune) + u"&ac=" +
                                        platforma::Utf16DinUtf8(std::to_string(versiune_archicad)),
                                    {}, cheie, RegulileTransferului(platforma::LimiteleCurente().liniste_actualizare));
}

void TrateazaOfertaDeActualizare(platforma::ClientHttp& client, const std::string& cheie, std::string& sesiune,
                                 const std::string& corp_salut, const std::function<std::string()>& saluta_din_nou) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(corp_salut, document)) return;
    // An offer that is no object gives no version, and is passed over below; each text up to its first zero byte.
    comenzi::CitireOperatie citire(document);
    if (!citire.Exista("actualizare")) return;
    std::string versiune, sha256, semnatura;
    citire.Membru("actualizare", {}, [&](comenzi::CitireOperatie& oferta) {
        versiune = oferta.TextSauGol("versiune");
        sha256 = oferta.TextSauGol("sha256");
        semnatura = oferta.TextSauGol("semnatura");
    });
    const int major = AflaVersiuneaArchicad();
    if (versiune.empty() || !EsteAmprenta(sha256) || major <= 0 || !VersiuneMaiMica(cea_mai_noua, versiune) ||
        versiune == ultima_versiune_oferita)
        return;

    // Until the signature holds, the version is only a text from outside.
    if (!VerificaSemnaturaOfertei(TextSemnat(major, versiune, sha256), semnatura)) {
        ScrieInJurnal("actualizare: oferta " + TextDinAfara(versiune) + " cu semnatura GRESITA; ignorata");
        ultima_versiune_oferita = versiune;
        return;
    }
    ultima_versiune_oferita = versiune;

    if (const int alta = AltaVersiuneFolosesteFisierul(major); alta > 0) {
        ScrieInJurnal("actualizare la " + versiune + ": NU, fisierul e folosit si de Archicad " + std::to_string(alta));
        Anunta(RefuzulPentruAltaVersiune(versiune, major, alta));
        Tratata(versiune);
        return;
    }

    if (!CereAcordul(versiune)) {
        ScrieInJurnal("actualizare la " + versiune + ": refuzata sau fara raspuns");
        Tratata(versiune);
        return;
    }

    platforma::RaspunsHttp raspuns = DescarcaActualizarea(client, sesiune, major, cheie);
    if (raspuns.status == 404 && !raspuns.anulat) {
        // The service no longer knows the session (it restarted): a new greeting, and the download once more.
        const std::string noua = saluta_din_nou();
        if (!noua.empty()) {
            sesiune = noua;
            ScrieInJurnal("actualizare: sesiunea expirase (serverul a repornit); descarc din nou pe sesiunea noua");
            raspuns = DescarcaActualizarea(client, sesiune, major, cheie);
        }
    }
    // The add-on is stopping: the user hears nothing more, and the version counts as not handled.
    if (raspuns.anulat || oprire.load()) {
        ultima_versiune_oferita.clear();
        return;
    }

    std::string aviz;
    if (raspuns.status == 200 && !raspuns.corp.empty()) {
        const std::string eroare = InstaleazaActualizarea(raspuns.corp, sha256);
        if (eroare.empty()) {
            aviz = "KERVO " + versiune + " e instalat. Intră în lucru la următoarea pornire a lui Archicad.";
            ScrieInJurnal("actualizare la " + versiune + ": instalata");
            Tratata(versiune);
        } else {
            aviz = "Actualizarea nu s-a făcut: " + eroare + ". Add-on-ul rămâne pe versiunea de acum.";
            ScrieInJurnal("actualizare la " + versiune + ": " + eroare);
            // Remembered as handled: the same offer is not put to the user again in this run.
            Tratata(versiune);
        }
    } else {
        // Two failed downloads let the offer come again at the next greeting; from the third it does not.
        if (++descarcari_esuate < 3) ultima_versiune_oferita.clear();
        ScrieInJurnal("actualizare la " + versiune + ": descarcarea a esuat, HTTP " + std::to_string(raspuns.status));
        aviz = "Versiunea " + versiune + " nu s-a putut descărca (" +
               (raspuns.status != 0 ? "HTTP " + std::to_string(raspuns.status) : std::string("fără legătură")) +
               "). Add-on-ul rămâne pe versiunea de acum.";
    }
    Anunta(aviz);
}

}  // namespace legatura
