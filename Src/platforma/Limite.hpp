#pragma once
// The time limits of the add-on's rules in one record, with the values the add-on runs with as defaults.
// Tests shorten them so that no test waits through real minutes.
#include <chrono>
#include <cstdint>

namespace platforma {

struct Limite {
    using secunde = std::chrono::seconds;
    using milisecunde = std::chrono::milliseconds;

    // How long the main thread may take for one relayed command.
    secunde releu_obisnuit{45};
    secunde releu_greu{170};  // commands that ask consent, export or open projects; every internal relay
    secunde releu_ifc{400};

    // Connection: the long poll, the answer time-outs and the waits after a failure.
    secunde asteptare_comanda{40};
    secunde raspuns_salut{30};
    secunde raspuns_comanda{30};
    secunde raspuns_actualizare{15};
    secunde raspuns_raport{15};
    secunde raspuns_la_revedere{3};
    secunde raspuns_dosar_ales{10};
    secunde pauza_initiala{2};  // the back-off doubles from here after each failure
    secunde pauza_maxima{60};
    secunde dupa_cheie_refuzata{300};
    secunde dupa_refuz_serviciu{60};
    // A poll that came back sooner than `raspuns_grabit` without a command (204, 200 without one, 404) is
    // not followed by the next before `intre_asteptari` has passed since it began: a service that answers
    // at once instead of holding the poll must not be asked thousands of times a second.
    milisecunde raspuns_grabit{100};
    milisecunde intre_asteptari{250};

    // Transfers of files (TimpiiTransferului in ClientHttp.hpp): the silence a sheet's upload, a template's
    // and the update's may keep; the floor of their pace, 256 KiB in a minute (about 4 KiB/s), far below any
    // line the add-on can work on, yet it lets go of a service that drips; and how long all the transfers of
    // one command may take together, so that a command of many sheets frees the connection thread in time.
    milisecunde liniste_plansa{120000};
    milisecunde liniste_sablon{180000};
    milisecunde liniste_actualizare{180000};
    milisecunde fereastra_transfer{60000};
    std::uint64_t octeti_pe_fereastra = 256 * 1024;
    secunde transferurile_comenzii{600};

    // How long a proposal waits for the user's approval in the chat.
    secunde viata_propunerii{600};
};

// The limits in use: the defaults unless a test put others in their place.
const Limite& LimiteleCurente();

// Puts `limite` in use; null gives the defaults back. The caller keeps `limite` alive while in use.
void FolosesteLimitele(const Limite* limite);

}  // namespace platforma
