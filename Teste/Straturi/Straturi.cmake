# The layers hold: the include folders between Src's subsystems make no circle, and an include that reaches a
# higher layer does not build while one that reaches a lower layer does. The stand-in host sees only the host
# API and the text library of the add-on's code. Each case is a one-line source built
# on demand against one layer library, so the check uses the build's real include paths.
add_test(NAME Straturi.FaraCercIntreDosare COMMAND bash ${PROJECT_SOURCE_DIR}/Unelte/verifica-incluziunile.sh)

# Layer library, header it includes, whether that builds.
set(kervo_cazuri_straturi
    "kervo_text|platforma/Fisiere.hpp|nu"
    "kervo_platforma|jurnal/Jurnal.hpp|nu"
    "kervo_platforma|text/Text.hpp|da"
    "kervo_gazda_api|platforma/Fisiere.hpp|nu"
    "kervo_gazda_simulata|platforma/Fisiere.hpp|nu"
    "kervo_gazda_simulata|jurnal/Jurnal.hpp|nu"
    "kervo_gazda_simulata|text/Text.hpp|da"
    "kervo_baza|citire/Proiect.hpp|nu"
    "kervo_baza|Apel.hpp|da"
    "kervo_subsisteme|comenzi/TabelComenzi.hpp|nu"
    "kervo_subsisteme|legatura/Legatura.hpp|nu"
    "kervo_subsisteme|jurnal/Jurnal.hpp|da"
    "kervo_comenzi|legatura/Releu.hpp|nu"
    "kervo_comenzi|citire/Proiect.hpp|da"
    "kervo_legatura|AddOnMain/Tratari.hpp|nu"
    "kervo_legatura|comenzi/Distribuie.hpp|da"
    # The stand-in's window system is the Linux backend's alone, as the system's window functions are.
    "kervo_subsisteme|Ecran/Ecran.hpp|nu"
    "kervo_gazda_simulata|Ecran/Ecran.hpp|da")
set(kervo_numar_caz 0)
foreach(caz IN LISTS kervo_cazuri_straturi)
  string(REPLACE "|" ";" parti "${caz}")
  list(GET parti 0 strat)
  list(GET parti 1 antet)
  list(GET parti 2 se_construieste)
  math(EXPR kervo_numar_caz "${kervo_numar_caz} + 1")
  set(tinta proba-strat-${kervo_numar_caz})
  set(sursa ${CMAKE_CURRENT_BINARY_DIR}/straturi/${tinta}.cpp)
  file(WRITE ${sursa} "#include \"${antet}\"\n")
  add_library(${tinta} OBJECT EXCLUDE_FROM_ALL ${sursa})
  target_link_libraries(${tinta} PRIVATE ${strat})
  string(REPLACE "/" "_" nume_antet "${antet}")
  add_test(NAME Straturi.${strat}.${nume_antet}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${tinta})
  # Builds share the build folder's own files, so they take turns.
  set_tests_properties(Straturi.${strat}.${nume_antet} PROPERTIES RESOURCE_LOCK dosarul-de-construire)
  if(se_construieste STREQUAL "nu")
    # Refused for the right reason: the compiler cannot see the header at all.
    string(REPLACE "." "\\." antet_regex "${antet}")
    set_tests_properties(Straturi.${strat}.${nume_antet} PROPERTIES
                         PASS_REGULAR_EXPRESSION "${antet_regex}: No such file or directory")
  endif()
endforeach()
