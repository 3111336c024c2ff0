# The TrueType face is copied beside the baked resources. The engine is also told where the system
# keeps it, for a swapped-in resource folder that does not bring it along.
set(typeface_name LiberationSans-Regular.ttf)
find_path(TYPEFACE_FOLDER ${typeface_name} REQUIRED
          PATHS /usr/share/fonts /usr/share/fonts/truetype
          PATH_SUFFIXES liberation liberation2 liberation-sans)
target_compile_definitions(gfx PRIVATE SYSTEM_FONT_FOLDER="${TYPEFACE_FOLDER}")

set(typeface_copy ${PROJECT_BINARY_DIR}/Resources/${typeface_name})
add_custom_command(OUTPUT ${typeface_copy}
                   COMMAND ${CMAKE_COMMAND} -E copy ${TYPEFACE_FOLDER}/${typeface_name} ${typeface_copy}
                   DEPENDS ${TYPEFACE_FOLDER}/${typeface_name})
add_custom_target(typeface DEPENDS ${typeface_copy})
add_dependencies(resources typeface)
