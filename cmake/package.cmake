# The CMake package: `cmake --install` puts the headers, the static libraries, the package
# configuration, the programs' manifest, the MinGW toolchain files and the licence into a
# prefix; another project then writes
#     find_package(PrefDeck CONFIG REQUIRED)
#     target_link_libraries(app PRIVATE PrefDeck::prefdeck)

include(CMakePackageConfigHelpers)
set(PD_PACKAGE_DIR lib/cmake/PrefDeck)
# Only the public headers are installed, as include/prefdeck/*.h: they include nothing but the
# system's headers and each other, so a program's own headers of any name never meet the
# library's.
set(PD_PUBLIC_HEADERS prefdeck/prefdeck.h prefdeck/prefdeck_value.h prefdeck/prefdeck_settings.h)
set(PD_INCLUDE_DIR include)

set(PD_PACKAGE_LIBS prefdeck_ui prefdeck_runtime prefdeck_rows prefdeck_editors prefdeck_panel prefdeck)
foreach(lib ${PD_PACKAGE_LIBS})
    target_include_directories(${lib} INTERFACE $<INSTALL_INTERFACE:${PD_INCLUDE_DIR}>)
endforeach()
install(TARGETS ${PD_PACKAGE_LIBS} prefdeck_manifest EXPORT PrefDeckTargets ARCHIVE DESTINATION lib)
list(TRANSFORM PD_PUBLIC_HEADERS PREPEND ${PD_ROOT}/)
install(FILES ${PD_PUBLIC_HEADERS} DESTINATION ${PD_INCLUDE_DIR}/prefdeck)
install(EXPORT PrefDeckTargets NAMESPACE PrefDeck:: DESTINATION ${PD_PACKAGE_DIR})
install(DIRECTORY ${PD_ROOT}/cmake/manifest DESTINATION ${PD_PACKAGE_DIR})
# The toolchain files the libraries were built with, for the consumer's own configure line.
install(FILES ${PD_ROOT}/cmake/mingw-w64-x86_64.cmake ${PD_ROOT}/cmake/mingw-w64-i686.cmake
        DESTINATION ${PD_PACKAGE_DIR})
install(FILES ${PD_ROOT}/LICENSE DESTINATION share/doc/PrefDeck)

configure_package_config_file(${PD_ROOT}/cmake/PrefDeckConfig.cmake.in
    ${CMAKE_BINARY_DIR}/package/PrefDeckConfig.cmake INSTALL_DESTINATION ${PD_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/PrefDeckConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/PrefDeckConfig.cmake
              ${CMAKE_BINARY_DIR}/package/PrefDeckConfigVersion.cmake
        DESTINATION ${PD_PACKAGE_DIR})
