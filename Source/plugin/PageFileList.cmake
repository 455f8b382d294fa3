# Resolves the page's file names to their paths: every name lives in the page
# folder except the framework's front-end module and its check, which come
# from the front-end package. A name whose file does not exist is a fatal
# error naming every missing file, so the resource table never holds a hole.
function(sorvane_page_file_paths out page_dir front_end_dir)
  set(paths)
  set(missing)
  foreach(name IN LISTS ARGN)
    if(name STREQUAL "index.js" OR name STREQUAL "check_native_interop.js")
      set(file ${front_end_dir}/${name})
    else()
      set(file ${page_dir}/${name})
    endif()
    if(NOT EXISTS ${file} OR IS_DIRECTORY ${file})
      list(APPEND missing ${file})
    endif()
    list(APPEND paths ${file})
  endforeach()
  if(missing)
    list(JOIN missing "\n  " listed)
    message(FATAL_ERROR "Page files named in the resource table are missing:\n  ${listed}")
  endif()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

# Run as a script (cmake -DPAGE_DIR=... -DFRONT_END_DIR=... -DNAMES=a;b -P),
# it checks one list: the test of the rule above.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  sorvane_page_file_paths(checked "${PAGE_DIR}" "${FRONT_END_DIR}" ${NAMES})
  list(LENGTH checked count)
  message(STATUS "All ${count} page files present.")
endif()
