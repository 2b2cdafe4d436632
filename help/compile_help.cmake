# Compiles the user guide into one help file:
#   cmake -DCHMCMD=... -DSOURCE_DIR=... -DSTAGING_DIR=... -DOUTPUT=... -P compile_help.cmake
# chmcmd writes the help file into its working folder and exits 0 even when it made nothing,
# so the sources are compiled in a folder of their own and only a non-empty file counts.
file(REMOVE_RECURSE "${STAGING_DIR}")
file(MAKE_DIRECTORY "${STAGING_DIR}")
file(GLOB sources "${SOURCE_DIR}/*.htm" "${SOURCE_DIR}/*.css" "${SOURCE_DIR}/Quorvane.hh?")
file(COPY ${sources} DESTINATION "${STAGING_DIR}")

execute_process(COMMAND "${CHMCMD}" --no-html-scan Quorvane.hhp
                WORKING_DIRECTORY "${STAGING_DIR}"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
set(compiled "${STAGING_DIR}/Quorvane.chm")
set(size 0)
if(EXISTS "${compiled}")
  file(SIZE "${compiled}" size)
endif()
if(NOT result EQUAL 0 OR NOT size GREATER 0)
  message(FATAL_ERROR "chmcmd did not compile the user guide (exit code ${result}):\n${output}")
endif()
file(COPY_FILE "${compiled}" "${OUTPUT}")
