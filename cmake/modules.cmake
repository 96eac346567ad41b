# Whatever links `vorlune_options` is checked by the sanitizers in the `sanitize` preset.
add_library(vorlune_options INTERFACE)
if(VORLUNE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(vorlune_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(vorlune_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(vorlune_options INTERFACE ${sanitizers})
endif()

# Lets `target` and its users include the headers of `folder` as "folder/header.h". The folder is named from
# VORLUNE_MODULE_ROOT.
#
# The include path holds a link to that one folder and nothing else, so an include against the direction of
# the targets' dependencies does not compile.
set(VORLUNE_MODULE_ROOT ${PROJECT_SOURCE_DIR}/src)
function(vorlune_expose target folder)
    set(includes ${PROJECT_BINARY_DIR}/modules/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${includes}/${parent})
    file(CREATE_LINK ${VORLUNE_MODULE_ROOT}/${folder} ${includes}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${includes})
endfunction()

# vorlune_module(<folder> <STATIC|OBJECT> [<target it uses>...])
# Makes the library vorlune_<last name of folder> from the sources in `folder`.
function(vorlune_module folder kind)
    cmake_path(GET folder FILENAME name)
    file(GLOB sources CONFIGURE_DEPENDS ${VORLUNE_MODULE_ROOT}/${folder}/*.cpp)
    add_library(vorlune_${name} ${kind} ${sources})
    target_link_libraries(vorlune_${name} PUBLIC vorlune_options ${ARGN})
    vorlune_expose(vorlune_${name} ${folder})
endfunction()

# vorlune_test(<name> SOURCES <file>... USES <target>...)
# A GoogleTest program. Its tests find the built assets under the macro VORLUNE_ASSET_DIR.
function(vorlune_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE vorlune_options GTest::gmock_main ${arg_USES})
    target_compile_definitions(${name} PRIVATE VORLUNE_ASSET_DIR="${VORLUNE_ASSET_DIR}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
