# Native build: the portable code and its tests, with AddressSanitizer and UndefinedBehaviorSanitizer.

set(PD_SANITIZE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)

list(TRANSFORM PD_PORTABLE_SOURCES PREPEND ${PD_ROOT}/)
add_library(prefdeck_text STATIC ${PD_PORTABLE_SOURCES} ${PD_ROOT}/cmake/empty.cpp)
target_include_directories(prefdeck_text PUBLIC ${PD_ROOT})
if(NOT MSVC)
    target_compile_options(prefdeck_text PUBLIC ${PD_SANITIZE})
    target_link_options(prefdeck_text PUBLIC ${PD_SANITIZE})
endif()

if(PREFDECK_BUILD_TESTS)
    file(GLOB PD_TEXT_TESTS CONFIGURE_DEPENDS ${PD_ROOT}/tests/text/*_test.cpp)
    add_executable(text_tests ${PD_TEXT_TESTS})
    target_link_libraries(text_tests PRIVATE prefdeck_text gtest_main)
    # The tests that read the documentation's example tables find it here.
    target_compile_definitions(text_tests PRIVATE PD_SOURCE_DIR="${PD_ROOT}")
    add_test(NAME text_tests COMMAND text_tests)
    set_tests_properties(text_tests PROPERTIES ENVIRONMENT "GTEST_OUTPUT=xml:${PD_TEST_RESULTS}/native/text_tests.xml")
endif()
