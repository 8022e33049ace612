# The tests' shared fixtures, compiled here only, for the Linux and the Windows test programs alike.

# What every test program links: its surroundings and its main (Mediu), which starts each test as a fresh run
# of the add-on (RulareNoua), the fake clock and credential store, the loopback server, the guards of the
# process-wide settings, the JSON and log readers.
file(GLOB kervo_teste_comun_surse CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(kervo_teste_comun STATIC ${kervo_teste_comun_surse})
# Its main stays an object of its own, so the benchmarks, which have their own main, do not pull it in.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/Mediu.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_include_directories(kervo_teste_comun PUBLIC ${PROJECT_SOURCE_DIR}/Teste)
target_link_libraries(kervo_teste_comun PUBLIC kervo GTest::gtest GTest::gmock)
if(WIN32)
  target_link_libraries(kervo_teste_comun PUBLIC ws2_32)
else()
  target_link_libraries(kervo_teste_comun PUBLIC kervo_autoritate_proba)
endif()
kervo_avertismente(kervo_teste_comun)
if(NOT WIN32)
  # The leak checker's list of leaks that are not ours (ScurgeriDeSistem.cpp): pulled into every test program.
  target_link_options(kervo_teste_comun INTERFACE -Wl,--undefined=__lsan_default_suppressions)
endif()

# The add-on in the stand-in host, in this process (AddOnInGazda), and with the sample house (Casa): for the
# programs that test the commands through the host.
if(NOT WIN32)
  file(GLOB kervo_teste_comun_gazda_surse CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Gazda/*.cpp)
  add_library(kervo_teste_comun_gazda STATIC ${kervo_teste_comun_gazda_surse})
  target_link_libraries(kervo_teste_comun_gazda PUBLIC kervo_teste_comun kervo_gazda_simulata)
  target_compile_definitions(kervo_teste_comun_gazda PRIVATE KERVO_PROIECTE="${PROJECT_SOURCE_DIR}/Gazda/Proiecte")
  kervo_avertismente(kervo_teste_comun_gazda)
endif()

# PNG pictures read back with cairo, for the tests of the host's saved pictures.
if(NOT WIN32)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(KERVO_TESTE_CAIRO REQUIRED IMPORTED_TARGET cairo cairo-png)
  add_library(kervo_teste_imagini STATIC ${CMAKE_CURRENT_LIST_DIR}/Imagini/ImaginePng.cpp)
  target_include_directories(kervo_teste_imagini PUBLIC ${PROJECT_SOURCE_DIR}/Teste)
  target_link_libraries(kervo_teste_imagini PRIVATE PkgConfig::KERVO_TESTE_CAIRO)
  kervo_avertismente(kervo_teste_imagini)
endif()

# The whole add-on in the stand-in host, connected to the fake service: only for the programs that test
# through both, where the fake service is built.
if(TARGET kervo_serviciu_fals)
  file(GLOB kervo_teste_comun_legatura_surse CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Legatura/*.cpp)
  add_library(kervo_teste_comun_legatura STATIC ${kervo_teste_comun_legatura_surse})
  target_link_libraries(kervo_teste_comun_legatura PUBLIC kervo_teste_comun kervo_gazda_simulata kervo_serviciu_fals)
  kervo_avertismente(kervo_teste_comun_legatura)
endif()

# The tests' ECDSA signer, whose keys are made at run time, with each system's own cryptography.
if(WIN32)
  target_sources(kervo_teste_comun PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Semnatar/SemnatarWindows.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/Semnatar/InHex.cpp)
else()
  target_sources(kervo_teste_comun PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Semnatar/SemnatarPosix.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/Semnatar/InHex.cpp)
endif()
