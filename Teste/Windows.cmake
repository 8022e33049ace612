# The Windows test programs, run under wine: the platform layer against its Windows backend. The rest of
# the tests need the Linux-only pieces (the fake service, OpenSSL's certificate authority) and run in the
# Linux build.

# GoogleTest from Debian's source package, built with the cross compiler.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)  # names GTest::gtest, GTest::gmock
include(GoogleTest)

set(kervo_posix_pe_windows ${CMAKE_CURRENT_SOURCE_DIR}/Comun/windows/PosixPeWindows.hpp)

include(Comun/Comun.cmake)

# The text and platform tests that hold on both systems, and the Windows backend's own.
file(GLOB kervo_teste_platforma_windows CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platforma/windows/*.cpp)
add_executable(teste-platforma ${CMAKE_CURRENT_SOURCE_DIR}/platforma/CaiTest.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/text/TextTest.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/platforma/SistemTest.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/platforma/FisiereTest.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/platforma/SistemDeFisiereCuDefecteTest.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/platforma/ClientHttpTest.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/platforma/CredentialeRealeTest.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/platforma/GeometriaBulineiTest.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/platforma/FormaCompusaTest.cpp
                               ${kervo_teste_platforma_windows})
target_compile_options(teste-platforma PRIVATE -include ${kervo_posix_pe_windows})
target_link_libraries(teste-platforma PRIVATE kervo kervo_teste_comun GTest::gtest GTest::gmock)
kervo_avertismente(teste-platforma)
# The wine prefix the tests run in is thrown away after the run, so it serves as the test keyring: the
# Credential Manager's round trip runs there for real.
# A test that skips shows as skipped, not passed.
gtest_discover_tests(teste-platforma DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST
                     PROPERTIES TIMEOUT 120 ENVIRONMENT "KERVO_PORTOFEL_DE_TEST=1;WINEDEBUG=-all"
                                SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")

# The update offer's signature table and the version order, on the Windows backend (CNG) too; the helper
# that moves an update in place with administrator rights, run as wine runs it (wine sees "/" as Z:).
target_sources(teste-platforma PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/legatura/SemnaturaOferteiTest.cpp
                                       ${CMAKE_CURRENT_SOURCE_DIR}/legatura/VersiuneMaiMicaTest.cpp)
add_dependencies(teste-platforma KERVO-actualizare)
target_compile_definitions(teste-platforma PRIVATE KERVO_AJUTATOR="Z:$<TARGET_FILE:KERVO-actualizare>")

# The host-dialog guards on the system's windows: real modal dialogs made by the tests.
file(GLOB kervo_teste_modelare_windows CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/modelare/windows/*.cpp)
target_sources(teste-platforma PRIVATE ${kervo_teste_modelare_windows})

# The project-file search's texts on the Windows backend: the device-namespace and share paths a service
# names as a folder, the registry's letter case, the template's safe name.
target_sources(teste-platforma PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fisiere/TexteFisiereTest.cpp)
