# The whole add-on in the stand-in host, connected to the fake service on the loopback.
target_link_libraries(teste-Conexiune PRIVATE kervo_teste_comun_legatura)
# The update offers the fake service makes are signed with the private half of the key pair this build
# trusts (made at configure time, never committed).
target_compile_definitions(teste-Conexiune PRIVATE KERVO_SEMNATAR_PROBA_PEM="${KERVO_SEMNATAR_PROBA_PEM}")
