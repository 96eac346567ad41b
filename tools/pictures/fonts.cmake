# Puts the game's one font, an open font from the system, into the asset folder under its own name, and its
# licence beside it. The desktop maps the names that the screens ask for to that file.

# The table in src/desktop/files/font_files.h gives this name too.
set(font_name Quicksand-Bold.ttf)
find_file(VORLUNE_TEXT_FONT ${font_name} PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand)
find_file(VORLUNE_TEXT_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-quicksand NO_DEFAULT_PATH)
if(NOT VORLUNE_TEXT_FONT OR NOT VORLUNE_TEXT_FONT_LICENCE)
    message(FATAL_ERROR "${font_name} or its licence was not found: install the package fonts-quicksand.")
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

# A build tree from before holds copies of the font under other names, which would be installed with it.
file(GLOB stale_fonts ${VORLUNE_ASSET_DIR}/*.ttf)
list(REMOVE_ITEM stale_fonts ${VORLUNE_ASSET_DIR}/${font_name})
if(stale_fonts)
    file(REMOVE ${stale_fonts})
endif()

vorlune_copy_font_file(${VORLUNE_TEXT_FONT} ${font_name})
vorlune_copy_font_file(${VORLUNE_TEXT_FONT_LICENCE} licences/quicksand.txt)

add_custom_target(fonts DEPENDS ${font_files})
