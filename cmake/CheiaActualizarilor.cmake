# The update signer's public key and the offer label the add-on is built with. Both are settings: the
# service's own values by default, given to a release build with -DKERVO_CHEIA_ACTUALIZARILOR=<128 hex digits:
# X then Y> and -DKERVO_ETICHETA_OFERTEI=<17 ASCII characters>. A build with the tests or the fuzz targets trusts
# a throw-away pair instead, made here once per build folder with OpenSSL; its private half stays in the build
# folder (KERVO_SEMNATAR_PROBA_PEM), where the tests, the fuzz targets and the fake service sign their offers
# with it.
set(KERVO_ETICHETA_OFERTEI "KERVO-ACTUALIZARE" CACHE STRING "The label of signed update offers (17 ASCII characters)")
set(KERVO_CHEIA_ACTUALIZARILOR "" CACHE STRING
    "The update signer's P-256 public key, 128 hexadecimal digits (X then Y); empty: no offer verifies")

string(LENGTH "${KERVO_ETICHETA_OFERTEI}" kervo_lungime_eticheta)
if(NOT kervo_lungime_eticheta EQUAL 17 OR NOT KERVO_ETICHETA_OFERTEI MATCHES "^[ -~]+$" OR
   KERVO_ETICHETA_OFERTEI MATCHES "[\"\\\\]")
  message(FATAL_ERROR "KERVO_ETICHETA_OFERTEI must be 17 printable ASCII characters without quotes or backslashes")
endif()

set(kervo_cheia_folosita "${KERVO_CHEIA_ACTUALIZARILOR}")
if(KERVO_TESTE OR KERVO_FUZZ)
  set(KERVO_SEMNATAR_PROBA_PEM ${CMAKE_BINARY_DIR}/proba/semnatar-actualizari.pem CACHE INTERNAL "")
  set(kervo_cheia_proba ${CMAKE_BINARY_DIR}/proba/semnatar-actualizari.hex)
  if(NOT EXISTS ${kervo_cheia_proba})
    find_program(KERVO_OPENSSL openssl REQUIRED)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/proba)
    execute_process(COMMAND ${KERVO_OPENSSL} ecparam -name prime256v1 -genkey -noout -out ${KERVO_SEMNATAR_PROBA_PEM}
                    RESULT_VARIABLE kervo_cod_cheie OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND ${KERVO_OPENSSL} ec -in ${KERVO_SEMNATAR_PROBA_PEM} -pubout -outform DER
                            -out ${CMAKE_BINARY_DIR}/proba/semnatar-actualizari.der
                    RESULT_VARIABLE kervo_cod_public OUTPUT_QUIET ERROR_QUIET)
    if(NOT kervo_cod_cheie EQUAL 0 OR NOT kervo_cod_public EQUAL 0)
      message(FATAL_ERROR "openssl could not make the tests' update signing key")
    endif()
    # The public key's DER ends with the uncompressed point: 04, X, Y.
    file(READ ${CMAKE_BINARY_DIR}/proba/semnatar-actualizari.der kervo_der HEX)
    string(LENGTH "${kervo_der}" kervo_lungime_der)
    math(EXPR kervo_inceput "${kervo_lungime_der} - 128")
    string(SUBSTRING "${kervo_der}" ${kervo_inceput} 128 kervo_punct)
    file(WRITE ${kervo_cheia_proba} "${kervo_punct}")
  endif()
  file(READ ${kervo_cheia_proba} kervo_cheia_folosita)
endif()
if(NOT kervo_cheia_folosita MATCHES "^([0-9a-fA-F]*)$")
  message(FATAL_ERROR "KERVO_CHEIA_ACTUALIZARILOR must be hexadecimal digits")
endif()
