# The add-on's entry points, pause, menu and relay, with the real add-on loaded into the stand-in host.
target_link_libraries(teste-AddOnMain PRIVATE kervo_gazda_simulata)
if(TARGET kervo_serviciu_fals)
  target_link_libraries(teste-AddOnMain PRIVATE kervo_serviciu_fals)
  target_compile_definitions(teste-AddOnMain PRIVATE KERVO_CU_SERVICIU_FALS=1)
endif()
