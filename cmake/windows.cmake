# Windows build: the libraries always; the demos, the example, the tests and the benchmarks as
# their options say.

enable_language(RC)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)

# One static library per layer, each linked to the one below it: ui <- runtime <- rows <-
# editors <- panel. A symbol taken from a layer above fails to link, as an include pointing
# upward fails scripts/check_layers.sh.
set(PD_WIN_LIBS comctl32 shlwapi uuid gdi32 user32 kernel32)
set(below "")
foreach(layer ui runtime rows editors panel)
    file(GLOB sources CONFIGURE_DEPENDS ${PD_ROOT}/${layer}/*.cpp)
    add_library(prefdeck_${layer} STATIC ${sources} ${PD_ROOT}/cmake/empty.cpp)
    target_include_directories(prefdeck_${layer} PUBLIC $<BUILD_INTERFACE:${PD_ROOT}>)
    target_link_libraries(prefdeck_${layer} PUBLIC ${below} ${PD_WIN_LIBS})
    # The headers are C++20, for every project that includes them.
    target_compile_features(prefdeck_${layer} PUBLIC cxx_std_20)
    set(below prefdeck_${layer})
endforeach()

# The embedding interface for plain Win32 programs, on top of the panel.
file(GLOB sources CONFIGURE_DEPENDS ${PD_ROOT}/prefdeck/*.cpp)
add_library(prefdeck STATIC ${sources})
target_link_libraries(prefdeck PUBLIC prefdeck_panel)
target_compile_features(prefdeck PUBLIC cxx_std_20)
add_library(PrefDeck::prefdeck ALIAS prefdeck)

# The programs' application manifest: the common controls of version 6 and per-monitor DPI
# awareness. A program has one manifest, so the library does not impose it: a program links
# PrefDeck::manifest to carry it.
# The MSVC linker (link.exe, lld-link) makes a manifest resource of its own and CMake embeds it:
# there the manifest goes in as a .manifest source, which CMake merges into that one; a resource
# of id 1 beside it would be a duplicate. MinGW links the resource script.
if(MSVC)
    set(pd_manifest_file prefdeck.manifest)
else()
    set(pd_manifest_file prefdeck_manifest.rc)
endif()
add_library(prefdeck_manifest INTERFACE)
target_sources(prefdeck_manifest INTERFACE
    $<BUILD_INTERFACE:${PD_ROOT}/cmake/manifest/${pd_manifest_file}>
    $<INSTALL_INTERFACE:lib/cmake/PrefDeck/manifest/${pd_manifest_file}>)
set_target_properties(prefdeck_manifest PROPERTIES EXPORT_NAME manifest)
add_library(PrefDeck::manifest ALIAS prefdeck_manifest)

# The programs' resources find the shared icon here.
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -I${PD_ROOT}/demos/shared")

function(pd_program_output target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# Text resources are kept as UTF-8 files and turned into the bytes the program reads at build time.
if(PREFDECK_BUILD_DEMOS OR PREFDECK_BUILD_TESTS)
    set(PD_RES_DIR ${CMAKE_BINARY_DIR}/res)
    file(MAKE_DIRECTORY ${PD_RES_DIR})
    add_custom_command(OUTPUT ${PD_RES_DIR}/section_list.bin
        COMMAND ${PD_ROOT}/scripts/text_resource.sh ${PD_ROOT}/demos/one/section_list.txt ${PD_RES_DIR}/section_list.bin
        DEPENDS ${PD_ROOT}/demos/one/section_list.txt ${PD_ROOT}/scripts/text_resource.sh)
    add_custom_target(pd_text_resources DEPENDS ${PD_RES_DIR}/section_list.bin)
    set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -I${PD_RES_DIR}")
    set_source_files_properties(${PD_ROOT}/demos/one/resources.rc PROPERTIES
        OBJECT_DEPENDS "${PD_RES_DIR}/section_list.bin;${PD_ROOT}/demos/shared/prefdeck.ico")
    set_source_files_properties(${PD_ROOT}/demos/two/resources.rc PROPERTIES
        OBJECT_DEPENDS ${PD_ROOT}/demos/shared/prefdeck.ico)

    # What both programs' schemes share, at the source level.
    add_library(demo_support STATIC ${PD_ROOT}/demos/shared/scheme_support.cpp)
    target_link_libraries(demo_support PUBLIC prefdeck_panel)
endif()

# A demo is its scheme (a library the GUI tests link too), its resources and its entry point.
function(pd_demo name folder)
    file(GLOB scheme CONFIGURE_DEPENDS ${PD_ROOT}/${folder}/*.cpp)
    list(FILTER scheme EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name}_scheme STATIC ${scheme} ${PD_ROOT}/cmake/empty.cpp)
    target_link_libraries(${name}_scheme PUBLIC demo_support)
    file(GLOB rc CONFIGURE_DEPENDS ${PD_ROOT}/${folder}/*.rc)
    set(${name}_RC ${rc} PARENT_SCOPE)
    if(PREFDECK_BUILD_DEMOS)
        add_executable(${name} WIN32 ${PD_ROOT}/${folder}/main.cpp ${rc})
        target_link_libraries(${name} PRIVATE ${name}_scheme prefdeck_manifest)
        add_dependencies(${name} pd_text_resources)
        pd_program_output(${name})
    endif()
endfunction()

if(PREFDECK_BUILD_DEMOS OR PREFDECK_BUILD_TESTS)
    pd_demo(prefdeck_demo demos/one)
    pd_demo(prefdeck_iniview demos/two)
endif()

# prefdeck_edit: a plain Win32 program on the embedding interface (no scheme).
if(PREFDECK_BUILD_EXAMPLES OR PREFDECK_BUILD_TESTS)
    file(GLOB sources CONFIGURE_DEPENDS ${PD_ROOT}/examples/settings_editor/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(settings_editor STATIC ${sources})
    target_link_libraries(settings_editor PUBLIC prefdeck)
endif()
if(PREFDECK_BUILD_EXAMPLES)
    set_source_files_properties(${PD_ROOT}/examples/settings_editor/resources.rc PROPERTIES
        OBJECT_DEPENDS ${PD_ROOT}/demos/shared/prefdeck.ico)
    add_executable(prefdeck_edit WIN32 ${PD_ROOT}/examples/settings_editor/main.cpp
        ${PD_ROOT}/examples/settings_editor/resources.rc)
    target_link_libraries(prefdeck_edit PRIVATE settings_editor prefdeck_manifest)
    pd_program_output(prefdeck_edit)
endif()

if(PREFDECK_BUILD_TESTS)
    # The GUI tests, in two programs run in a few shards each, so that Wine starts few processes
    # and the shards use the cores: gui_tests for the control library, the runtime, the rows and
    # the editors; panel_tests for the panel element and the two programs
    # (tests/gui/pref_deck*_test.cpp, tests/gui/demo_*_test.cpp). Both carry the programs'
    # manifest, so that they test the controls the programs get. Their reports go to drive Z:,
    # which Wine maps to /.
    file(GLOB PD_GUI_ALL CONFIGURE_DEPENDS ${PD_ROOT}/tests/gui/*.cpp)
    file(GLOB PD_PANEL_TESTS CONFIGURE_DEPENDS ${PD_ROOT}/tests/gui/pref_deck*_test.cpp ${PD_ROOT}/tests/gui/demo_*_test.cpp)
    set(PD_GUI_COMMON ${PD_ROOT}/tests/gui/gui_main.cpp ${PD_ROOT}/tests/gui/gui_support.cpp
        ${PD_ROOT}/tests/gui/scripted_dialogs.cpp)
    set(PD_GUI_TESTS ${PD_GUI_ALL})
    list(REMOVE_ITEM PD_GUI_TESTS ${PD_PANEL_TESTS})

    add_executable(gui_tests ${PD_GUI_TESTS})
    target_link_libraries(gui_tests PRIVATE prefdeck_editors gtest oleacc oleaut32 ole32 prefdeck_manifest)
    add_executable(panel_tests ${PD_PANEL_TESTS} ${PD_GUI_COMMON} ${prefdeck_demo_RC})
    target_link_libraries(panel_tests PRIVATE prefdeck_demo_scheme prefdeck_iniview_scheme settings_editor gtest
                          oleacc oleaut32 ole32 prefdeck_manifest)
    target_compile_definitions(panel_tests PRIVATE PD_SOURCE_DIR="${PD_ROOT}")
    add_dependencies(panel_tests pd_text_resources)
    # The sample settings files, as Wine sees the source tree (drive Z: is /).
    target_compile_definitions(panel_tests PRIVATE PD_SAMPLES_FOLDER="Z:${PD_ROOT}/samples/")

    set(PD_GUI_SHARDS 4 CACHE STRING "Number of Wine processes each GUI test program is split over")
    math(EXPR last_shard "${PD_GUI_SHARDS} - 1")
    # Tests of the keyboard focus and of real input need the foreground, which a window of another
    # shard can take at any moment: they run alone, after the shards.
    set(PD_SERIAL_GUI_TESTS "DemoKeys.*:PrefDeckAccessEvents.*:PrefDeckAccessEditors.*:PrefDeckContrast.*:PrefDeckKeysTest.*:ColorEditTest.ARealMouse*:PrefDeckEmbedKeys.*:PrefDeckFilterTest.AHiddenCurrentRowTakesNoKeys:PrefDeckExtrasTest.*")
    set(results Z:${PD_TEST_RESULTS}/${PD_TEST_TREE})
    foreach(program gui_tests panel_tests)
        pd_program_output(${program})
        foreach(shard RANGE ${last_shard})
            add_test(NAME ${program}_${shard} COMMAND ${program})
            set_tests_properties(${program}_${shard} PROPERTIES ENVIRONMENT
                "GTEST_FILTER=-${PD_SERIAL_GUI_TESTS};GTEST_TOTAL_SHARDS=${PD_GUI_SHARDS};GTEST_SHARD_INDEX=${shard};GTEST_OUTPUT=xml:${results}/${program}_${shard}.xml")
        endforeach()
        add_test(NAME ${program}_alone COMMAND ${program})
        set_tests_properties(${program}_alone PROPERTIES RUN_SERIAL TRUE ENVIRONMENT
            "GTEST_FILTER=${PD_SERIAL_GUI_TESTS};GTEST_OUTPUT=xml:${results}/${program}_alone.xml")
    endforeach()

    # The clicker of the end-to-end checks and the screenshots.
    add_executable(pd_click ${PD_ROOT}/tests/e2e/click_window.cpp)
    target_link_libraries(pd_click PRIVATE user32)
    pd_program_output(pd_click)

    # Another process that edits a settings file under a panel that shows it.
    add_executable(pd_disk_edit ${PD_ROOT}/tests/e2e/disk_edit.cpp)
    pd_program_output(pd_disk_edit)
    add_dependencies(panel_tests pd_disk_edit)

    # The end-to-end checks read what a program shows through this small probe.
    add_executable(window_texts ${PD_ROOT}/tests/e2e/window_texts.cpp)
    pd_program_output(window_texts)
    # ... and read the panel's accessible tree from outside through this one, as a screen reader does.
    add_executable(access_probe ${PD_ROOT}/tests/e2e/access_probe.cpp)
    target_include_directories(access_probe PRIVATE ${PD_ROOT})
    target_link_libraries(access_probe PRIVATE oleacc oleaut32 ole32 user32)
    pd_program_output(access_probe)
endif()

# Benchmarks: programs that print their figures; they are built but never run as tests. The
# empty program and the demo floor (the demo's windows shown by plain Win32) are the start-up
# benchmark's floors; the floors that stand for the demo carry its manifest too.
if(PREFDECK_BUILD_BENCH)
    add_executable(load_bench ${PD_ROOT}/bench/load_bench.cpp ${PD_ROOT}/bench/floor_tree.cpp
        ${PD_ROOT}/bench/demo_tree.cpp)
    target_link_libraries(load_bench PRIVATE prefdeck_panel prefdeck_manifest)
    add_executable(empty_program WIN32 ${PD_ROOT}/bench/empty_program.cpp)
    add_executable(empty_program_cc WIN32 ${PD_ROOT}/bench/empty_program.cpp)
    target_compile_definitions(empty_program_cc PRIVATE PD_EMPTY_SYSTEM_DLLS)
    target_link_libraries(empty_program_cc PRIVATE comctl32 prefdeck_manifest)
    add_executable(demo_floor WIN32 ${PD_ROOT}/bench/demo_floor.cpp ${PD_ROOT}/bench/demo_tree.cpp)
    target_include_directories(demo_floor PRIVATE ${PD_ROOT})
    # The demo floor imports what the demo imports at start: the common controls, GDI and USER.
    target_link_libraries(demo_floor PRIVATE comctl32 gdi32 user32 prefdeck_manifest)
    add_executable(switch_bench ${PD_ROOT}/bench/switch_bench.cpp)
    target_link_libraries(switch_bench PRIVATE prefdeck_panel prefdeck_manifest)
    # Sections of any size: loads, page-down steps and wheel notches against one screenful's floor.
    add_executable(view_bench ${PD_ROOT}/bench/view_bench.cpp ${PD_ROOT}/bench/floor_tree.cpp)
    target_link_libraries(view_bench PRIVATE prefdeck_panel prefdeck_manifest)
    add_executable(save_bench ${PD_ROOT}/bench/save_bench.cpp)
    target_link_libraries(save_bench PRIVATE prefdeck_panel prefdeck_manifest)
    foreach(program load_bench empty_program empty_program_cc demo_floor switch_bench view_bench save_bench)
        pd_program_output(${program})
    endforeach()
endif()

if(PREFDECK_INSTALL)
    include(${PD_ROOT}/cmake/package.cmake)
endif()
