# Whole runs of the host program, with the tests' add-on file and with the real one.
add_dependencies(teste-CapLaCap kervo-gazda addon-proba KERVO)
target_compile_definitions(teste-CapLaCap PRIVATE KERVO_GAZDA="$<TARGET_FILE:kervo-gazda>"
                                                  KERVO_ADDON_PROBA="$<TARGET_FILE:addon-proba>"
                                                  KERVO_APX="$<TARGET_FILE:KERVO>"
                                                  KERVO_PROIECTE="${PROJECT_SOURCE_DIR}/Gazda/Proiecte")

# The program's log follower and its whole-line output, tested on their own.
target_sources(teste-CapLaCap PRIVATE ${PROJECT_SOURCE_DIR}/Gazda/Program/UrmaritorJurnal.cpp
                                      ${PROJECT_SOURCE_DIR}/Gazda/Program/RanduriIntregi.cpp)
target_include_directories(teste-CapLaCap PRIVATE ${PROJECT_SOURCE_DIR}/Gazda)

# The self-update from one end to the other: a copy of the real add-on file, updated through the fake service
# (in the test's process) by an offer signed with the key pair this build trusts.
target_link_libraries(teste-CapLaCap PRIVATE kervo_serviciu_fals)
target_compile_definitions(teste-CapLaCap PRIVATE KERVO_SEMNATAR_PROBA_PEM="${KERVO_SEMNATAR_PROBA_PEM}")

# The host program as the README has one try the connection dialog: under the throw-away keyring, with the real
# add-on reading its key from it. Nothing done, it ends well and the leak checker finds nothing of ours.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/iesire.scenariu "iesire\n")
add_test(NAME KervoGazda.InPortofelulDeTestIeseCurat
         COMMAND bash ${PROJECT_SOURCE_DIR}/Unelte/cu-portofel-de-test.sh $<TARGET_FILE:kervo-gazda>
                 --addon $<TARGET_FILE:KERVO> --proiect ${PROJECT_SOURCE_DIR}/Gazda/Proiecte/casa.pln
                 --scenariu ${CMAKE_CURRENT_BINARY_DIR}/iesire.scenariu)
set_tests_properties(KervoGazda.InPortofelulDeTestIeseCurat PROPERTIES TIMEOUT 120
                     FAIL_REGULAR_EXPRESSION "LeakSanitizer|AddressSanitizer")
