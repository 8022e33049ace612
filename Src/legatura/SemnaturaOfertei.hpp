#pragma once
// The signature of an update offer: the text it covers and its check against the update signer's public
// key. The key and the label are settings of the build (KERVO_CHEIA_ACTUALIZARILOR, KERVO_ETICHETA_OFERTEI):
// the service's by default, a throw-away pair in the builds that run the tests.
#include <string>
#include <string_view>

#include "platforma/Semnatura.hpp"

namespace legatura {

// The label that marks the texts signed for this add-on's updates: 17 ASCII characters.
std::string_view EtichetaOfertei();

// The signer's public key the add-on trusts; all zeros (which verifies nothing) when the build named none.
const platforma::CheiePublicaP256& CheiaPublicaActualizari();

// The text an offer's signature covers: the label, the host's major version, `versiune` and `sha256`,
// joined by "|". An offer therefore holds only for the host version it was signed for, and only with its
// fingerprint.
std::string TextSemnat(int versiune_archicad, std::string_view versiune, std::string_view sha256);

// True when `semnatura_hex` (128 hexadecimal digits of either case: r then s) is a signature of the
// SHA-256 digest of `text_semnat` by the trusted key; the second form checks against another key.
bool VerificaSemnaturaOfertei(std::string_view text_semnat, std::string_view semnatura_hex);
bool VerificaSemnaturaOfertei(std::string_view text_semnat, std::string_view semnatura_hex,
                              const platforma::CheiePublicaP256& cheie);

}  // namespace legatura
