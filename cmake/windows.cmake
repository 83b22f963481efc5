# Windows build: everything, linked statically so that each .exe runs on any Windows.

enable_language(RC)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} -static")

file(GLOB PD_CORE_SOURCES CONFIGURE_DEPENDS
    ${PD_ROOT}/ui/*.cpp ${PD_ROOT}/runtime/*.cpp ${PD_ROOT}/rows/*.cpp
    ${PD_ROOT}/panel/*.cpp ${PD_ROOT}/editors/*.cpp)
add_library(prefdeck_core STATIC ${PD_CORE_SOURCES} ${PD_ROOT}/cmake/empty.cpp)
target_include_directories(prefdeck_core PUBLIC ${PD_ROOT})
target_link_libraries(prefdeck_core PUBLIC comctl32 comdlg32 shell32 shlwapi ole32 uuid gdi32 user32 kernel32)

# Text resources are kept as UTF-8 files and turned into the bytes the program reads at build time.
set(PD_RES_DIR ${CMAKE_BINARY_DIR}/res)
file(MAKE_DIRECTORY ${PD_RES_DIR})
add_custom_command(OUTPUT ${PD_RES_DIR}/section_list.bin
    COMMAND ${PD_ROOT}/scripts/text_resource.sh ${PD_ROOT}/demos/one/section_list.txt ${PD_RES_DIR}/section_list.bin
    DEPENDS ${PD_ROOT}/demos/one/section_list.txt ${PD_ROOT}/scripts/text_resource.sh)
add_custom_target(pd_text_resources DEPENDS ${PD_RES_DIR}/section_list.bin)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -I${PD_ROOT}/demos/shared -I${PD_RES_DIR}")
set_source_files_properties(${PD_ROOT}/demos/one/resources.rc PROPERTIES
    OBJECT_DEPENDS "${PD_RES_DIR}/section_list.bin;${PD_ROOT}/demos/shared/prefdeck.ico")
set_source_files_properties(${PD_ROOT}/demos/two/resources.rc PROPERTIES
    OBJECT_DEPENDS ${PD_ROOT}/demos/shared/prefdeck.ico)

# A demo is its scheme (a library the GUI tests link too), its resources and its entry point.
function(pd_demo name folder)
    file(GLOB scheme CONFIGURE_DEPENDS ${PD_ROOT}/${folder}/*.cpp)
    list(FILTER scheme EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name}_scheme STATIC ${scheme} ${PD_ROOT}/cmake/empty.cpp)
    target_link_libraries(${name}_scheme PUBLIC prefdeck_core)
    file(GLOB rc CONFIGURE_DEPENDS ${PD_ROOT}/${folder}/*.rc)
    set(${name}_RC ${rc} PARENT_SCOPE)
    add_executable(${name} WIN32 ${PD_ROOT}/${folder}/main.cpp ${rc})
    target_link_libraries(${name} PRIVATE ${name}_scheme)
    add_dependencies(${name} pd_text_resources)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

pd_demo(prefdeck_demo demos/one)
pd_demo(prefdeck_iniview demos/two)

# The GUI tests (their reports go to drive Z:, which Wine maps to /): one program, run in a few shards so that Wine starts few processes and the
# shards use the cores.
file(GLOB PD_GUI_TESTS CONFIGURE_DEPENDS ${PD_ROOT}/tests/gui/*.cpp)
add_executable(gui_tests ${PD_GUI_TESTS} ${prefdeck_demo_RC})
target_link_libraries(gui_tests PRIVATE prefdeck_demo_scheme prefdeck_iniview_scheme gtest)
add_dependencies(gui_tests pd_text_resources)
set_target_properties(gui_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(PD_GUI_SHARDS 4 CACHE STRING "Number of Wine processes the GUI tests are split over")
math(EXPR last_shard "${PD_GUI_SHARDS} - 1")
foreach(shard RANGE ${last_shard})
    add_test(NAME gui_tests_${shard} COMMAND gui_tests)
    set_tests_properties(gui_tests_${shard} PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${PD_GUI_SHARDS};GTEST_SHARD_INDEX=${shard};GTEST_OUTPUT=xml:Z:${PD_TEST_RESULTS}/win/gui_tests_${shard}.xml")
endforeach()
