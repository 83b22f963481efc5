# Flags for PrefDeck's own targets, each only for the compilers that take it.
#
# Sources stay UTF-8; the literals the programs hold are the Windows-1251 bytes that the settings
# files and the "A" functions use. GCC and MSVC convert the literals themselves. clang knows no
# execution character set but UTF-8: it is given the sources converted to Windows-1251
# (scripts/cp1251_sources.sh) and keeps the bytes of their literals as they stand.
set(PD_CXX_ID ${CMAKE_CXX_COMPILER_ID})
set(PD_MSVC_LIKE OFF)
if(MSVC)
    set(PD_MSVC_LIKE ON)  # cl, and clang-cl with its MSVC-style options
endif()

if(PD_CXX_ID STREQUAL "GNU")
    add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-Wall> $<$<COMPILE_LANGUAGE:C,CXX>:-Wextra>
                        $<$<COMPILE_LANGUAGE:C,CXX>:-fexec-charset=CP1251>)
    # NOTE: GCC 12 reports bogus overlaps inside libstdc++'s std::string when it inlines an insert
    # at -O2 (GCC bug 105329); the warning names no line of ours and cannot be silenced at an include.
    if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
    endif()
elseif(PD_CXX_ID MATCHES "Clang" AND NOT PD_MSVC_LIKE)
    add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-Wall> $<$<COMPILE_LANGUAGE:C,CXX>:-Wextra>
                        $<$<COMPILE_LANGUAGE:C,CXX>:-Wno-invalid-source-encoding>)
elseif(PD_CXX_ID MATCHES "Clang")
    add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:/W4>
                        $<$<COMPILE_LANGUAGE:C,CXX>:-Wno-invalid-source-encoding>)
elseif(PD_CXX_ID STREQUAL "MSVC")
    add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:/W4> $<$<COMPILE_LANGUAGE:C,CXX>:/source-charset:utf-8>
                        $<$<COMPILE_LANGUAGE:C,CXX>:/execution-charset:windows-1251>)
endif()

if(PREFDECK_WARNINGS_AS_ERRORS)
    if(PD_MSVC_LIKE)
        add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:/WX>)
    else()
        add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-Werror>)
    endif()
endif()

# Link every program statically, so that each .exe runs on any Windows without the MinGW
# runtime DLLs beside it.
if(WIN32 AND NOT PD_MSVC_LIKE)
    add_link_options(-static)
endif()
