# Fills the game's three font names with open fonts from the system, each with its licence beside it.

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

# vorlune_font(<variable> <family> <file> <name>...)
# Finds `file` of the package fonts-<family>, keeps its path in `variable` and copies it under each name.
function(vorlune_font variable family file)
    find_file(${variable} ${file} PATHS /usr/share/fonts PATH_SUFFIXES truetype/${family} opentype/${family})
    find_file(${variable}_LICENCE copyright PATHS /usr/share/doc/fonts-${family} NO_DEFAULT_PATH)
    if(NOT ${variable} OR NOT ${variable}_LICENCE)
        message(FATAL_ERROR "${file} or its licence was not found: install the package fonts-${family}.")
    endif()
    foreach(name IN LISTS ARGN)
        vorlune_copy_font_file(${${variable}} ${name})
    endforeach()
    vorlune_copy_font_file(${${variable}_LICENCE} licences/${family}.txt)
    set(font_files ${font_files} PARENT_SCOPE)
endfunction()

vorlune_font(VORLUNE_TEXT_FONT quicksand Quicksand-Bold.ttf seguihis.ttf monbaiti.ttf)
# Tile numbers and prices stand close to an edge, so they take a narrower face with the same round ends.
vorlune_font(VORLUNE_FIGURE_FONT dosis Dosis-Bold.otf arial.ttf)

add_custom_target(fonts DEPENDS ${font_files})
