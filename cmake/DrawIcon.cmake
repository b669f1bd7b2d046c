# Draws the SVG icon at SIZE x SIZE pixels into PNG; run when the icons are
# installed or packaged, so only then is rsvg-convert needed.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is needed to draw the icons (Debian: librsvg2-bin)")
endif()
get_filename_component(folder ${PNG} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${RSVG_CONVERT} -w ${SIZE} -h ${SIZE} -o ${PNG} ${SVG}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "rsvg-convert could not draw ${PNG}")
endif()
