# Fills the game's three font names with one open font from the system, and puts its licence beside them.

find_file(VORLUNE_TEXT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand)
find_file(VORLUNE_TEXT_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-quicksand NO_DEFAULT_PATH)
if(NOT VORLUNE_TEXT_FONT OR NOT VORLUNE_TEXT_FONT_LICENCE)
    message(FATAL_ERROR "Quicksand-Bold.ttf or its licence was not found: install the package fonts-quicksand.")
endif()

set(font_files)
function(vorlune_copy_font_file source name)
    set(copy ${VORLUNE_ASSET_DIR}/${name})
    add_custom_command(
        OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        DEPENDS ${source}
        COMMENT "Copying ${name}"
        VERBATIM)
    set(font_files ${font_files} ${copy} PARENT_SCOPE)
endfunction()

foreach(name seguihis.ttf monbaiti.ttf arial.ttf)
    vorlune_copy_font_file(${VORLUNE_TEXT_FONT} ${name})
endforeach()
vorlune_copy_font_file(${VORLUNE_TEXT_FONT_LICENCE} licences/quicksand.txt)

add_custom_target(fonts DEPENDS ${font_files})
