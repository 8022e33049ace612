# The stand-in host's tests: they drive the host core with a small add-on of their own, linked in, and
# the same add-on is built as a file for runs of the host program.
set(kervo_addon_proba ${CMAKE_CURRENT_LIST_DIR}/AddOnProba/AddOnProba.cpp)

target_sources(teste-Gazda PRIVATE ${kervo_addon_proba})
target_link_libraries(teste-Gazda PRIVATE kervo_gazda_simulata)

add_library(addon-proba SHARED ${kervo_addon_proba} ${CMAKE_CURRENT_LIST_DIR}/AddOnProba/Exporturi.cpp)
set_target_properties(addon-proba PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_include_directories(addon-proba PRIVATE ${PROJECT_SOURCE_DIR}/Teste)
target_link_libraries(addon-proba PRIVATE kervo)
target_link_options(addon-proba PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
kervo_avertismente(addon-proba)
