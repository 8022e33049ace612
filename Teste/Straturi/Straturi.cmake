# The layers hold: the include folders between Src's subsystems make no circle, and an include that reaches a
# higher layer, or a subsystem beside that is not named as a neighbour, does not build while one that reaches a
# lower layer or a named neighbour does. The stand-in host sees only the host API and the text library of the
# add-on's code. Each case is a one-line source built on demand with what one library's own sources see (its
# include paths, those of what it links included), so the check uses the build's real include paths.
add_test(NAME Straturi.FaraCercIntreDosare COMMAND bash ${PROJECT_SOURCE_DIR}/Unelte/verifica-incluziunile.sh)
# The table of Src/Straturi.md names what each layer stands on exactly as the build links it.
add_test(NAME Straturi.TabelulPotrivesteConstructia
         COMMAND ${CMAKE_COMMAND} -DTABEL=${PROJECT_SOURCE_DIR}/Src/Straturi.md
                 -DLEGATURI=${CMAKE_BINARY_DIR}/straturi/legaturi.txt -P ${CMAKE_CURRENT_LIST_DIR}/VerificaTabelul.cmake)
# ... and on a small table of its own it names a neighbour linked only in the build and a library with no row.
add_test(NAME Straturi.TabelulRefuzaCeLipseste
         COMMAND ${CMAKE_COMMAND} -DTABEL=${CMAKE_CURRENT_LIST_DIR}/tabel/Straturi.md
                 -DLEGATURI=${CMAKE_CURRENT_LIST_DIR}/tabel/legaturi.txt -P ${CMAKE_CURRENT_LIST_DIR}/VerificaTabelul.cmake)
set_tests_properties(Straturi.TabelulRefuzaCeLipseste PROPERTIES
                     PASS_REGULAR_EXPRESSION "kervo_setari: the build links \\[kervo_fisiere;kervo_model\\], the table says \\[kervo_model\\].*kervo_citire is built but has no row")

# The include check itself, on small trees of its own: it refuses an include that climbs with "..", in either
# form and however the path is spelled, and includes that go in a circle, in either form, between Src's folders,
# between the stand-in host's domains, or between a domain and the host's core. Tree, what its refusal says.
set(kervo_arbori_refuzati
    "urca|Src/citire/Urca\\.cpp:1: .*Src/paleta/Ocoleste\\.cpp:1: .*urca cu"
    "cerc|fac un cerc"
    "cerc-gazda|Simulata/Documentatie.*fac un cerc"
    "cerc-nucleu|tsort: Simulata\n.*fac un cerc")
foreach(caz IN LISTS kervo_arbori_refuzati)
  string(REPLACE "|" ";" parti "${caz}")
  list(GET parti 0 arbore)
  list(GET parti 1 mesaj)
  # The check's output, then a last line only when it failed.
  add_test(NAME Straturi.Refuza.${arbore}
           COMMAND bash -c "bash \"$0\" \"$1\" 2>&1 || echo 'arbore refuzat'"
                   ${PROJECT_SOURCE_DIR}/Unelte/verifica-incluziunile.sh ${CMAKE_CURRENT_LIST_DIR}/${arbore})
  set_tests_properties(Straturi.Refuza.${arbore} PROPERTIES PASS_REGULAR_EXPRESSION "${mesaj}.*arbore refuzat")
endforeach()

# What the service and files send is read through the one reader (Src/json): a RapidJSON read elsewhere fails the
# build's tests unless its line (or, for a file format's own reader, its function) says why. On a small tree of its
# own, the check names the untagged reads, the templates, the type, a walk and a key made from a string's c_str()
# among them, and passes over comments, texts, tagged lines, a c_str() that is no key and the reader's folder.
add_test(NAME Straturi.CitiriJsonPrinCititor COMMAND bash ${PROJECT_SOURCE_DIR}/Unelte/verifica-citirile-json.sh)
add_test(NAME Straturi.Refuza.citiri
         COMMAND bash -c "bash \"$0\" \"$1\" 2>&1 || echo 'arbore refuzat'"
                 ${PROJECT_SOURCE_DIR}/Unelte/verifica-citirile-json.sh ${CMAKE_CURRENT_LIST_DIR}/citiri)
set(kervo_citiri_refuzate)
foreach(linie 4 13 16 17 18 19 20 21)
  string(APPEND kervo_citiri_refuzate "Src/citire/Citeste\\.cpp:${linie}: [^\n]*\n")
endforeach()
set_tests_properties(Straturi.Refuza.citiri PROPERTIES PASS_REGULAR_EXPRESSION
                     "^${kervo_citiri_refuzate}8 citiri JSON[^\n]*\narbore refuzat\n$")
# The host's refusal sentence is spelled in one place, so that every subsystem says it the same way.
add_test(NAME Straturi.RefuzulGazdeiScrisOData
         COMMAND bash -c "! grep -rnF --include='*.cpp' --include='*.hpp' 'Archicad a refuzat (cod' \"$0/Src\" | grep -vE '/Src/model/ExplicaRefuzul\\.cpp:|:[0-9]+:[[:space:]]*//'"
                 ${PROJECT_SOURCE_DIR})

# The same layers at the link: no library uses a symbol that a layer library it does not stand on defines
# (Linux: nm reads the archives). On two small libraries of its own, one calling into the other through a
# declaration made by hand, it names the symbol.
if(NOT WIN32)
  add_test(NAME Straturi.SimboluriDinStraturiNumite
           COMMAND bash ${PROJECT_SOURCE_DIR}/Unelte/verifica-simbolurile.sh ${CMAKE_BINARY_DIR})
  add_library(proba_simbol_definit STATIC ${CMAKE_CURRENT_LIST_DIR}/simboluri/Defineste.cpp)
  add_library(proba_simbol_declarat STATIC ${CMAKE_CURRENT_LIST_DIR}/simboluri/DeclaraDeMana.cpp)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/proba-simboluri/straturi/arhive.txt CONTENT
       "proba_simbol_definit $<TARGET_FILE:proba_simbol_definit> , ,\nproba_simbol_declarat $<TARGET_FILE:proba_simbol_declarat> , ,\n")
  add_test(NAME Straturi.SimbolDeclaratDeManaRefuzat
           COMMAND bash ${PROJECT_SOURCE_DIR}/Unelte/verifica-simbolurile.sh ${CMAKE_BINARY_DIR}/proba-simboluri)
  set_tests_properties(Straturi.SimbolDeclaratDeManaRefuzat PROPERTIES
                       PASS_REGULAR_EXPRESSION "proba_simbol_declarat foloseste proba::Dubleaza\\(int\\) definit in proba_simbol_definit")
endif()

# Layer library, header it includes, whether that builds.
set(kervo_cazuri_straturi
    "kervo_text|platforma/Fisiere.hpp|nu"
    "kervo_platforma|jurnal/Jurnal.hpp|nu"
    "kervo_platforma|text/Text.hpp|da"
    "kervo_gazda_api|platforma/Fisiere.hpp|nu"
    "kervo_gazda_simulata|platforma/Fisiere.hpp|nu"
    "kervo_gazda_simulata|jurnal/Jurnal.hpp|nu"
    "kervo_gazda_simulata|text/Text.hpp|da"
    "kervo_resurse|jurnal/Jurnal.hpp|nu"
    "kervo_resurse|Api/Apel.hpp|da"
    # The base: the log and JSON stand side by side, the service's part on both, the change engine's helpers
    # on that.
    "kervo_jurnal|json/Eroare.hpp|nu"
    "kervo_jurnal|Resources/Identitate.hpp|nu"
    "kervo_json|jurnal/Jurnal.hpp|nu"
    "kervo_json|Api/Apel.hpp|da"
    # The lenient member helpers are the JSON reader's own: elsewhere a member is read through the reader.
    "kervo_json|json/MembriJson.hpp|da"
    "kervo_modelare|json/MembriJson.hpp|nu"
    "kervo_serviciu|model/PlanAprobat.hpp|nu"
    "kervo_serviciu|json/Parametri.hpp|da"
    "kervo_model|fisiere/ProiectulDeschis.hpp|nu"
    "kervo_model|serviciu/IdAleator.hpp|da"
    # A subsystem sees the base and the neighbours it names: not the layers above, not another subsystem,
    # not a neighbour's neighbour (modelare names ferestre, which names paleta).
    "kervo_citire|comenzi/TabelComenzi.hpp|nu"
    "kervo_setari|legatura/Legatura.hpp|nu"
    "kervo_setari|jurnal/Jurnal.hpp|da"
    "kervo_citire|modelare/motor/ComenziPlan.hpp|nu"
    "kervo_fisiere|citire/Planse.hpp|nu"
    "kervo_fisiere|setari/CiteazaText.hpp|nu"
    "kervo_setari|fisiere/ProiectulDeschis.hpp|da"
    "kervo_modelare|paleta/Paleta.hpp|nu"
    "kervo_citire|fisiere/DosarulLegat.hpp|da"
    "kervo_modelare|ferestre/Bulina.hpp|da"
    "kervo_comenzi|legatura/Releu.hpp|nu"
    "kervo_comenzi|citire/Planse.hpp|da"
    "kervo_comenzi|paleta/Paleta.hpp|da"
    "kervo_legatura|AddOnMain/Tratari.hpp|nu"
    "kervo_legatura|comenzi/Distribuie.hpp|da"
    # The stand-in's window system is the Linux backend's alone, as the system's window functions are.
    "kervo_ferestre|Ecran/Ecran.hpp|nu"
    "kervo_gazda_simulata|Ecran/Ecran.hpp|da")
set(kervo_numar_caz 0)
foreach(caz IN LISTS kervo_cazuri_straturi)
  string(REPLACE "|" ";" parti "${caz}")
  list(GET parti 0 strat)
  list(GET parti 1 antet)
  list(GET parti 2 se_construieste)
  # A header that is nowhere would be refused for that alone: each case names one that is there.
  set(exista FALSE)
  foreach(loc Src "" Gazda)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${loc}/${antet})
      set(exista TRUE)
    endif()
  endforeach()
  if(NOT exista)
    message(FATAL_ERROR "Straturi: ${antet} is nowhere in the tree; the case `${caz}` needs a header that is")
  endif()
  math(EXPR kervo_numar_caz "${kervo_numar_caz} + 1")
  set(tinta proba-strat-${kervo_numar_caz})
  set(sursa ${CMAKE_CURRENT_BINARY_DIR}/straturi/${tinta}.cpp)
  file(WRITE ${sursa} "#include \"${antet}\"\n")
  add_library(${tinta} OBJECT EXCLUDE_FROM_ALL ${sursa})
  # What the library's own sources see: read on the library, these properties take in what it links.
  target_include_directories(${tinta} PRIVATE $<TARGET_PROPERTY:${strat},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${tinta} PRIVATE $<TARGET_PROPERTY:${strat},COMPILE_DEFINITIONS>)
  string(REPLACE "/" "_" nume_antet "${antet}")
  add_test(NAME Straturi.${strat}.${nume_antet}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${tinta})
  # Builds share the build folder's own files, so they take turns.
  set_tests_properties(Straturi.${strat}.${nume_antet} PROPERTIES RESOURCE_LOCK dosarul-de-construire)
  if(se_construieste STREQUAL "nu")
    # Refused for the right reason: the compiler cannot see the header at all, or the header refuses to be built
    # there.
    string(REPLACE "." "\\." antet_regex "${antet}")
    set_tests_properties(Straturi.${strat}.${nume_antet} PROPERTIES
                         PASS_REGULAR_EXPRESSION "${antet_regex}(: No such file or directory|:[0-9]+:[0-9]+: error: #error)")
  endif()
endforeach()
