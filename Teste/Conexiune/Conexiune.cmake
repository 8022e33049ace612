# The whole add-on in the stand-in host, connected to the fake service on the loopback.
target_link_libraries(teste-Conexiune PRIVATE kervo_teste_comun_legatura)
