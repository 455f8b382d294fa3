# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix threads
# variant, which gives std::thread and std::mutex). Build tools that run
# during the build come from a build for this machine (SORVANE_HOST_BUILD).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# JUCE's CMake package (its functions and the juceaide it runs) belongs to
# this machine; the modules it points at are sources, built for Windows here.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Programs of the build run under Wine where the build itself runs one.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# The C and C++ runtimes and winpthreads linked in, so the programs and the
# VST3 module (a module library) import only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# Debian's JUCE package lives under the build machine's multiarch folder,
# which a search for Windows packages does not look in.
if(NOT JUCE_DIR)
  set(JUCE_DIR "/usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake/JUCE-7.0.5" CACHE PATH "Debian's JUCE package")
endif()
