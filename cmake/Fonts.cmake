# The engine's fonts are made at build time from fonts that packages.txt installs.

set(NUVRA_FONT_DIR /usr/share/fonts CACHE PATH "Where the system's fonts are installed")

# nuvra_convert_font(<font, relative to NUVRA_FONT_DIR> <output.mvec>)
# Adds the rule that makes the output; a target of the same folder must depend on it.
function(nuvra_convert_font font output)
    cmake_path(ABSOLUTE_PATH font BASE_DIRECTORY ${NUVRA_FONT_DIR})
    add_custom_command(
        OUTPUT ${output}
        COMMAND mkfont ${font} ${output}
        DEPENDS mkfont ${font})
endfunction()
