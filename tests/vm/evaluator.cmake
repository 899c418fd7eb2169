# The expression evaluator and EVAL, tested on the machine's own 32-bit code.
add_executable(evaluator_test
  ${CMAKE_CURRENT_LIST_DIR}/NumberTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExpressionParserTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NamedFunctionsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExpressionPassesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EvalInstructionTest.cpp)
target_link_libraries(evaluator_test PRIVATE tavixvm_core gtest32_main)
tavix_make_32bit(evaluator_test)
tavix_warnings(evaluator_test)
gtest_discover_tests(evaluator_test DISCOVERY_MODE PRE_TEST)
