# The build pipeline in front of the compiler: import merge and statement split.
add_executable(build_pipeline_test ${CMAKE_CURRENT_LIST_DIR}/BuildPipelineTest.cpp)
target_link_libraries(build_pipeline_test PRIVATE tavix_compiler tavix_test_support GTest::gtest GTest::gtest_main)
tavix_warnings(build_pipeline_test)
gtest_discover_tests(build_pipeline_test DISCOVERY_MODE PRE_TEST)
