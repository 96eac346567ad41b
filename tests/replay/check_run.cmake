# Runs PROGRAM with ARGUMENTS, and fails unless it exits with CODE and its two streams match OUT and ERR.
# A test's own pass pattern would ignore the exit code.
separate_arguments(words UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND ${PROGRAM} ${words} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL CODE OR NOT out MATCHES "^${OUT}$" OR NOT err MATCHES "^${ERR}$")
    message(FATAL_ERROR "exit code: ${code}\nstdout:\n${out}\nstderr:\n${err}")
endif()
