# What makes the build itself faster without changing what it builds.

# Several files of a target compiled as one: most of a file's compile time goes to the standard library,
# GoogleTest and RapidJSON, parsed and instantiated once per batch instead of once per file. Names private to
# a file (an unnamed namespace) must therefore differ within a target. -DCMAKE_UNITY_BUILD=OFF builds file by file.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()
# GCC takes every file of a batch for a header, and so warns at each class of a file that holds a member of a
# type private to that file; the warning is about real headers only.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()
# A batch's Windows object file can need more than the 32,767 sections a COFF object holds (the stand-in host's
# function table with the files batched beside it): mingw-w64's assembler then writes the big-object form.
if(WIN32 AND CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wa,-mbig-obj)
endif()

# LLVM's linker, where the system has it, links the large debug programs many times faster than the GNU one
# (a 300 MB Linux test program: 4 s instead of 16 s; the 140 MB Windows host program: 1 s instead of minutes,
# which GNU's linker for mingw-w64 spends on one core).
find_program(KERVO_LLD ld.lld)
if(KERVO_LLD AND NOT WIN32)
  add_link_options(-fuse-ld=lld)
elseif(KERVO_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # mingw-w64's GCC names its linker by full path when it is built, and -fuse-ld does not change that: a specs
  # file names the program its driver runs to link instead. ld.lld takes the same arguments and, told the PE
  # emulation (-m i386pep) as the driver does, links as mingw-w64's linker does.
  file(WRITE ${CMAKE_BINARY_DIR}/ld.lld.specs "*linker:\n${KERVO_LLD}\n")
  add_link_options(-specs=${CMAKE_BINARY_DIR}/ld.lld.specs)
endif()
if(NOT WIN32)
  # Programs at a fixed address: a test program under the sanitizers otherwise spends a third of its start
  # on millions of load-time relocations, and each test is a start of its own. The add-on and the other
  # libraries stay position independent.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
