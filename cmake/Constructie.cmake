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

if(NOT WIN32)
  # LLVM's linker, where the system has it, links the large debug test programs several times faster than
  # the GNU one (a 300 MB test program: 4 s instead of 16 s).
  find_program(KERVO_LLD ld.lld)
  if(KERVO_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
  # Programs at a fixed address: a test program under the sanitizers otherwise spends a third of its start
  # on millions of load-time relocations, and each test is a start of its own. The add-on and the other
  # libraries stay position independent.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
