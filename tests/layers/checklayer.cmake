# Builds one case of the layer check and compares the outcome with the expected one.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANG=C
            ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
string(REPLACE "." "\\." header_pattern "${HEADER}")
if(EXPECTED STREQUAL "builds")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${TARGET}: a layer below should be seen, but the build failed:\n${output}")
    endif()
elseif(EXPECTED STREQUAL "fails")
    if(result EQUAL 0)
        message(FATAL_ERROR "${TARGET}: ${HEADER} is above this layer, but it was found")
    endif()
    if(NOT output MATCHES "${header_pattern}: No such file or directory")
        message(FATAL_ERROR "${TARGET}: the build failed for another reason than the missing ${HEADER}:\n${output}")
    endif()
else()
    message(FATAL_ERROR "unknown expectation ${EXPECTED}")
endif()
message(STATUS "${TARGET}: ${EXPECTED} as expected")
