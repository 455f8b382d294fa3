# The Windows build's copy of juce_graphics. Debian's JUCE leaves PNG and JPEG
# decoding to the system's libpng and libjpeg, which do not exist for MinGW-w64;
# the copy's two loaders are stubs that understand no file (Source/plugin/windows).
# The module is copied into the build tree with them and compiled in place of
# the installed one; the Linux build keeps Debian's modules untouched.
set(graphics_original ${JUCE_MODULES_DIR}/juce_graphics)
set(graphics_copy_root ${CMAKE_BINARY_DIR}/juce_windows)
set(graphics_copy ${graphics_copy_root}/juce_graphics)
file(COPY ${graphics_original} DESTINATION ${graphics_copy_root}
     PATTERN juce_PNGLoader.cpp EXCLUDE
     PATTERN juce_JPEGLoader.cpp EXCLUDE)
foreach(loader juce_PNGLoader.cpp juce_JPEGLoader.cpp)
  file(COPY_FILE ${CMAKE_CURRENT_SOURCE_DIR}/windows/${loader} ${graphics_copy}/image_formats/${loader}
       ONLY_IF_DIFFERENT)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/windows/juce_PNGLoader.cpp
             ${CMAKE_CURRENT_SOURCE_DIR}/windows/juce_JPEGLoader.cpp)

get_target_property(graphics_sources juce_graphics INTERFACE_SOURCES)
list(TRANSFORM graphics_sources REPLACE "^${graphics_original}/" "${graphics_copy}/")
set_target_properties(juce_graphics PROPERTIES INTERFACE_SOURCES "${graphics_sources}")
