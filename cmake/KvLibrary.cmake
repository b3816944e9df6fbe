# kv_library(<target> [<library below> ...]): a static library of every .cpp in the calling folder
# (recursively), except program entry files named *_main.cpp, linked to the libraries of the folders
# below it. Sources are globbed so that new files need no list edits.
#
# Each library also gets a link check, linkcheck_<target>: a program that links every object of the
# library and only the libraries below it. It fails to link when the folder calls a folder above it
# (an undefined symbol) or when a placeholder is left beside the real definition (defined twice).
function(kv_library target)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "_main\\.cpp$")
  if(NOT srcs)
    # A folder whose code has not been written yet still makes a library to link against.
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${empty} "")
    set(srcs ${empty})
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARGN)
    target_link_libraries(${target} PUBLIC ${ARGN})
  endif()

  add_executable(linkcheck_${target} ${PROJECT_SOURCE_DIR}/cmake/linkcheck_main.cpp)
  target_link_libraries(linkcheck_${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  set_target_properties(linkcheck_${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/linkcheck)
endfunction()
