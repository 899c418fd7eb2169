# common/ is compiled into each program for its own architecture; the programs share no running code.
set(TAVIX_COMMON_SOURCES
  ${CMAKE_SOURCE_DIR}/common/Errors.cpp
  ${CMAKE_SOURCE_DIR}/common/FileText.cpp
  ${CMAKE_SOURCE_DIR}/common/IntegerText.cpp
  ${CMAKE_SOURCE_DIR}/common/HexText.cpp
  ${CMAKE_SOURCE_DIR}/common/LineList.cpp
  ${CMAKE_SOURCE_DIR}/common/TextPositions.cpp
)

# tavix_add_common(NAME [ARCH32]): a static library of common/ for one architecture.
function(tavix_add_common name)
  cmake_parse_arguments(ARG "ARCH32" "" "" ${ARGN})
  add_library(${name} STATIC ${TAVIX_COMMON_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  tavix_warnings(${name})
  if(ARG_ARCH32)
    tavix_make_32bit(${name})
    target_compile_options(${name} INTERFACE -m32)
    target_link_options(${name} INTERFACE -m32)
  endif()
endfunction()

tavix_add_common(tavix_common32 ARCH32)
tavix_add_common(tavix_common)
