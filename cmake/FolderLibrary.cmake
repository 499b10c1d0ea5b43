# fyrel_folder_library(<target> <alias> [LINKS <libs>...] [PRIVATE_LINKS <libs>...] [EXCLUDE <files>...])
# One static library of every source in the calling folder: the folder is the unit a reader looks for.
# EXCLUDE names the folder's files that belong to another target of the folder (a program's main, a
# shared library's entry); each must exist, so that a stale name fails the configure.
function(fyrel_folder_library target alias)
  cmake_parse_arguments(L "" "" "LINKS;PRIVATE_LINKS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(name IN LISTS L_EXCLUDE)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name})
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR} holds no ${name} to leave out of ${target}")
    endif()
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR} holds no sources for ${target}")
  endif()
  add_library(${target} STATIC ${sources})
  add_library(${alias} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${L_LINKS} PRIVATE ${L_PRIVATE_LINKS} Fyrel::Warnings)
endfunction()
