# add_floor(<name> <folder> ON <floors and libraries its headers show> USES <private libraries>
#           [TYPE SHARED])
#
# Makes a library of one folder. Its include path holds nothing but a link to that folder, so a
# floor sees only itself and what it stands on, and a wrong include fails the build. A floor of
# a single class names its header instead of a folder.
function(add_floor name folder)
  cmake_parse_arguments(PARSE_ARGV 2 floor "" "TYPE" "ON;USES")

  string(REGEX REPLACE "^Classes/" "" include_prefix ${folder})
  set(include_root ${PROJECT_BINARY_DIR}/floors/${name})
  cmake_path(GET include_prefix PARENT_PATH include_parent)
  file(MAKE_DIRECTORY ${include_root}/${include_parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_root}/${include_prefix} SYMBOLIC)

  if(folder MATCHES "(.*)\\.h$")
    set(sources ${PROJECT_SOURCE_DIR}/${CMAKE_MATCH_1}.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  endif()
  add_library(${name} ${floor_TYPE} ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${floor_ON} PRIVATE ${floor_USES})
  target_compile_options(${name} PRIVATE -fno-exceptions)
endfunction()

# add_program(<name> <folder> <libraries>): a program of that folder's main.cpp, which finds the
# baked resources beside it.
function(add_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_compile_options(${name} PRIVATE -fno-exceptions)
  add_dependencies(${name} resources)
endfunction()
