# The compiler library: its helpers as tables, the compiler as the case tables of
# tests/cases/compiler and a few checks that need code.
add_executable(compiler_test
  ${CMAKE_CURRENT_LIST_DIR}/NameHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SlotNamesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineBufferTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompilerCasesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompilerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClassesAndConditionsTest.cpp)
# The test is listed anew whenever a case file changes.
file(GLOB COMPILER_CASE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/cases/compiler/*.cases)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/CompilerCasesTest.cpp APPEND PROPERTY OBJECT_DEPENDS ${COMPILER_CASE_FILES})
target_link_libraries(compiler_test PRIVATE tavix_compiler tavix_test_support GTest::gtest GTest::gtest_main)
target_compile_definitions(compiler_test PRIVATE COMPILER_CASES_DIR="${CMAKE_SOURCE_DIR}/tests/cases/compiler")
tavix_warnings(compiler_test)
gtest_discover_tests(compiler_test DISCOVERY_MODE PRE_TEST)

# A benchmark, not a test: compiles generated programs and prints the times.
add_executable(compile_bench ${CMAKE_SOURCE_DIR}/tests/bench/compile_bench.cpp)
target_link_libraries(compile_bench PRIVATE tavix_compiler)
tavix_warnings(compile_bench)

# A compiled program run on the built machine.
add_executable(compiler_run_test ${CMAKE_CURRENT_LIST_DIR}/CompiledProgramRunTest.cpp)
target_link_libraries(compiler_run_test PRIVATE tavix_compiler tavix_test_support GTest::gtest GTest::gtest_main)
target_compile_definitions(compiler_run_test PRIVATE TAVIXVM_PATH="$<TARGET_FILE:tavixvm>")
tavix_warnings(compiler_run_test)
add_dependencies(compiler_run_test tavixvm)
gtest_discover_tests(compiler_run_test DISCOVERY_MODE PRE_TEST)

# Not a test: writes what the builds of generated programs show, for tests/diff/compare.sh to
# compare between two versions of the compiler library.
add_executable(compile_dump ${CMAKE_SOURCE_DIR}/tests/diff/CompileDump.cpp)
target_link_libraries(compile_dump PRIVATE tavix_compiler)
tavix_warnings(compile_dump)
