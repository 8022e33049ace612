# Cross build for 64-bit Windows with Debian's mingw-w64. The "-posix" compilers carry the winpthreads
# threading model that std::thread, std::mutex and std::condition_variable need; they are named here
# directly so the build does not depend on which alternative the machine selected.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(kervo_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kervo_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kervo_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${kervo_mingw}-windres)

# Only the mingw-w64 tree is searched for headers and libraries: nothing of the Linux system leaks in.
set(CMAKE_FIND_ROOT_PATH /usr/${kervo_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs run under wine, with the compiler's runtime linked in so no DLL of it has to be found.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# LLVM's archiver, where the machine has it (the `llvm` package of the fuzz build): GNU's for mingw-w64 spends
# about two seconds on each large debug object of the stand-in host, half a minute for its library.
find_program(KERVO_LLVM_AR llvm-ar)
find_program(KERVO_LLVM_RANLIB llvm-ranlib)
if(KERVO_LLVM_AR AND KERVO_LLVM_RANLIB)
  set(CMAKE_AR ${KERVO_LLVM_AR} CACHE FILEPATH "" FORCE)
  set(CMAKE_RANLIB ${KERVO_LLVM_RANLIB} CACHE FILEPATH "" FORCE)
endif()
