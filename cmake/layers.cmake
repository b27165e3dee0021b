# The layers, held by the build: a library sees only the folders it may include. Each gets a root
# of links to those folders in the build tree as its one include path, so an include of a layer
# above it (or beside it) names a file that is not there, and the build stops on that line.
function(atelier_layer target)
  cmake_parse_arguments(LAYER "" "" "SEES" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  foreach(folder IN LISTS LAYER_SEES)
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "atelier_layer(${target}): no folder '${folder}' to see")
    endif()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# A game library: the .cpp files of its folder, linked to the libraries below it.
function(atelier_game_library target folder)
  cmake_parse_arguments(LIB "" "" "LINKS;SEES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${LIB_LINKS})
  atelier_layer(${target} SEES ${folder} ${LIB_SEES})
endfunction()
