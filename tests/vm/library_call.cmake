# CALL against a real library: a 32-bit test library, and a host-side test that runs the
# built machine with programs that name that library by its path.
add_library(tavix_test_probe SHARED ${CMAKE_CURRENT_LIST_DIR}/TestProbeLibrary.cpp)
tavix_make_32bit(tavix_test_probe)
tavix_warnings(tavix_test_probe)
if(TAVIX_SANITIZE)
  # It stands in for a system library, which carries no sanitizer run time.
  target_compile_options(tavix_test_probe PRIVATE -fno-sanitize=all)
  target_link_options(tavix_test_probe PRIVATE -fno-sanitize=all)
endif()

add_executable(library_call_test ${CMAKE_CURRENT_LIST_DIR}/LibraryCallTest.cpp)
target_link_libraries(library_call_test PRIVATE tavix_test_support GTest::gtest GTest::gtest_main)
target_compile_definitions(library_call_test PRIVATE
  TAVIXVM_PATH="$<TARGET_FILE:tavixvm>"
  TEST_PROBE_PATH="$<TARGET_FILE:tavix_test_probe>")
tavix_warnings(library_call_test)
add_dependencies(library_call_test tavixvm tavix_test_probe)
gtest_discover_tests(library_call_test DISCOVERY_MODE PRE_TEST)
