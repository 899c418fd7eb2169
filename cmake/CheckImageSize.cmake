# Fails the build when FILE is larger than LIMIT bytes.
file(SIZE "${FILE}" size)
if(size GREATER LIMIT)
  message(FATAL_ERROR "${FILE} is ${size} bytes, more than the embedded program offset ${LIMIT}: "
                      "raise TAVIX_EMBEDDED_PROGRAM_OFFSET")
endif()
