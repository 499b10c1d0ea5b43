# fyrel_folder_library(<target> <alias> [LINKS <libs>...])
# One static library of every source in the calling folder, so that several pieces of one layer can
# grow side by side; the folder is the unit a reader looks for.
function(fyrel_folder_library target alias)
  cmake_parse_arguments(L "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT sources)
    return()
  endif()
  add_library(${target} STATIC ${sources})
  add_library(${alias} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${L_LINKS} PRIVATE Fyrel::Warnings)
endfunction()
