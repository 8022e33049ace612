# The fake service as a library, and its program run as a person runs it (the program's command line
# also read directly; the child-process runner shared with the host program's tests).
target_link_libraries(teste-ServiciuFals PRIVATE kervo_serviciu_fals)
add_dependencies(teste-ServiciuFals kervo-serviciu-fals)
target_sources(teste-ServiciuFals PRIVATE ${PROJECT_SOURCE_DIR}/Unelte/ServiciuFals/Program/Afisare.cpp
                                          ${PROJECT_SOURCE_DIR}/Unelte/ServiciuFals/Program/Argumente.cpp
                                          ${PROJECT_SOURCE_DIR}/Unelte/ServiciuFals/Program/Pas.cpp
                                          ${PROJECT_SOURCE_DIR}/Teste/CapLaCap/Program.cpp)
target_compile_definitions(teste-ServiciuFals PRIVATE KERVO_SERVICIU_FALS="$<TARGET_FILE:kervo-serviciu-fals>")
