# Cross build for 64-bit Windows with clang, on the headers, C++ library and binutils of Debian's
# MinGW-w64 (posix thread model). clang takes only UTF-8 as the execution character set:
# scripts/cp1251_sources.sh gives it the sources in Windows-1251.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR /usr/bin/x86_64-w64-mingw32-ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/x86_64-w64-mingw32-ranlib CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# clang finds MinGW's C headers but not the C++ library of its GCC beside them.
file(GLOB pd_gcc_dirs /usr/lib/gcc/x86_64-w64-mingw32/*-posix)
list(GET pd_gcc_dirs 0 pd_gcc)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${pd_gcc}/include/c++ ${pd_gcc}/include/c++/x86_64-w64-mingw32
    ${pd_gcc}/include/c++/backward)
# -pthread puts winpthread into the runtime libraries' group, which libstdc++ of the posix
# thread model needs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-L${pd_gcc} -pthread")
# ctest starts the cross-built test programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
