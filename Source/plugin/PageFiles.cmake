# The editor's page: its 40 files compiled into the program, the web host's
# framework-facing part, and the framework's Linux web view made to wait
# instead of spin and to close without hanging; and, beside it, the
# framework's VST3 wrapper with a bounds check in its MIDI mapping.

# --- The page's files, in table order ------------------------------------
# Every file lives in web/ except the framework's front-end module, which
# comes from its npm package (scripts/setup.sh installs it from the lock file).
set(SORVANE_PAGE_FILE_NAMES
  index.html styles.css app.js palettes.js fluid.js advanced.js advanced-mapping.js
  user-presets.js ready.js edition.js preset-review.js advanced-controls.js
  heritage-knob.js heritage-knob.css sorvane-brand.js sorvane-brand.css
  macro-scope-renderer.js sorvane-scope.js 01-monument.svg manifest.json
  body-filmstrip.png fixed-light.png fixed-shadow.png animation-directions.js
  visualizer-preview.js waveform-catalog.js waveform-live.js waveform-preview.js
  presets.js bridge.js keyboard.js index.js check_native_interop.js
  halvorin-logotype.png halvorin-symbol.png key-ivory.png knob.png
  switch-off.png switch-on.png walnut.png)

set(SORVANE_FRONT_END_DIR ${CMAKE_SOURCE_DIR}/node_modules/juce-framework-frontend-mirror)
if(NOT EXISTS ${SORVANE_FRONT_END_DIR}/index.js)
  message(FATAL_ERROR "The framework's front-end module is missing: run scripts/setup.sh (npm ci).")
endif()

# Every file of the table must exist: a name without its file stops the
# configuration, listing what is missing (the page would otherwise be served
# an empty file in its place).
include(${CMAKE_CURRENT_LIST_DIR}/PageFileList.cmake)
sorvane_page_file_paths(SORVANE_PAGE_FILES "${CMAKE_SOURCE_DIR}/web" "${SORVANE_FRONT_END_DIR}"
                        ${SORVANE_PAGE_FILE_NAMES})
# A change of the folder's listing configures again.
file(GLOB page_folder_now CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)

juce_add_binary_data(sorvane_page_files NAMESPACE BinaryData HEADER_NAME BinaryData.h
                     SOURCES ${SORVANE_PAGE_FILES})
sorvane_optimisation(sorvane_page_files)

# The framework regenerates the table only when its list of inputs changes;
# touching that list whenever a page file changes keeps the table current.
set(page_input_list ${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_sorvane_page_files/JuceLibraryCode/input_file_list)
set(page_stamp ${CMAKE_CURRENT_BINARY_DIR}/page_files.stamp)
add_custom_command(OUTPUT ${page_stamp}
  COMMAND ${CMAKE_COMMAND} -E touch ${page_input_list}
  COMMAND ${CMAKE_COMMAND} -E touch ${page_stamp}
  DEPENDS ${SORVANE_PAGE_FILES}
  VERBATIM)
add_custom_target(sorvane_page_files_changed DEPENDS ${page_stamp})
add_dependencies(sorvane_page_files sorvane_page_files_changed)

# --- The framework's Linux web view, mended -------------------------------
# JUCE 7.0.5's Linux web view has two faults that this program meets:
#  - its thread polls its pipes with a zero timeout in a loop and keeps a
#    core busy while an editor is open: that poll now waits (the thread's exit
#    pipe is among the polled descriptors, so shutting down still wakes it);
#  - a signal that interrupts its wait for the web process's window (a quit
#    asked for while the page is still starting) is taken for a failed start,
#    and the clean-up then waits for a process that is still coming up: that
#    read is now retried;
#  - closing the view waits for its web process to leave and, when it
#    overruns the grace time, ends it with SIGTERM, then loops until the
#    process reports a normal exit, which one ended by a signal never does:
#    the loop spun for ever on kill() = ESRCH and waitpid() = ECHILD, hanging
#    the host's message thread, and kept signalling a process id that the
#    system may already have given to another process. Now the wait ends as
#    soon as the process is reaped (by exit or by signal) or cannot be waited
#    for, only a process not yet reaped is signalled, and one that ignores
#    SIGTERM is killed.
# The module is copied into the build tree with these changes and the copy is
# compiled in place of the installed one.
set(gui_extra_original ${JUCE_MODULES_DIR}/juce_gui_extra)
set(gui_extra_copy_root ${CMAKE_BINARY_DIR}/juce_patched)
set(gui_extra_copy ${gui_extra_copy_root}/juce_gui_extra)
set(web_view_source native/juce_linux_X11_WebBrowserComponent.cpp)
file(COPY ${gui_extra_original} DESTINATION ${gui_extra_copy_root}
     PATTERN juce_linux_X11_WebBrowserComponent.cpp EXCLUDE)
file(READ ${gui_extra_original}/${web_view_source} web_view_text)

function(sorvane_mend_web_view from to)
  string(FIND "${web_view_text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Not found in ${gui_extra_original}/${web_view_source}: ${from}\n"
                        "This JUCE differs from 7.0.5.")
  endif()
  string(REPLACE "${from}" "${to}" mended "${web_view_text}")
  set(web_view_text "${mended}" PARENT_SCOPE)
endfunction()

sorvane_mend_web_view(
  "result = poll (&pfds.front(), static_cast<nfds_t> (pfds.size()), 0);"
  "result = poll (&pfds.front(), static_cast<nfds_t> (pfds.size()), -1);")
sorvane_mend_web_view(
  "auto actual = read (inChannel, &windowHandle, sizeof (windowHandle));"
  "auto actual = read (inChannel, &windowHandle, sizeof (windowHandle));\n        while (actual < 0 && errno == EINTR)\n            actual = read (inChannel, &windowHandle, sizeof (windowHandle));")

# The original clean-up stays in the file under another name, unused.
sorvane_mend_web_view(
  "void killChild()"
  "void killChild()
    {
        if (childProcess == 0)
            return;

        xembed = nullptr;

        // The process's id once waitpid has reported it (exited or ended by a
        // signal), 0 while it runs, -1 when it is not ours to wait for.
        const auto reap = [this] (int options)
        {
            for (;;)
            {
                int status = 0;
                const auto result = waitpid (childProcess, &status, options);

                if (result != -1 || errno != EINTR)
                    return result;
            }
        };

        const auto waitUpTo = [&reap] (int tenthsOfASecond)
        {
            auto result = reap (WNOHANG);

            for (int i = 0; i < tenthsOfASecond && result == 0; ++i)
            {
                Thread::sleep (100);
                result = reap (WNOHANG);
            }

            return result;
        };

        if (waitUpTo (15) == 0)
        {
            // Still running (or a zombie not yet reaped): its id is still ours.
            kill (childProcess, SIGTERM);

            if (waitUpTo (15) == 0)
            {
                kill (childProcess, SIGKILL);
                reap (0);
            }
        }

        childProcess = 0;
    }

    void killChildAsReleased()")

file(WRITE ${gui_extra_copy}/${web_view_source}.new "${web_view_text}")
file(COPY_FILE ${gui_extra_copy}/${web_view_source}.new ${gui_extra_copy}/${web_view_source} ONLY_IF_DIFFERENT)
file(REMOVE ${gui_extra_copy}/${web_view_source}.new)

get_target_property(gui_extra_sources juce_gui_extra INTERFACE_SOURCES)
list(TRANSFORM gui_extra_sources REPLACE "^${gui_extra_original}/" "${gui_extra_copy}/")
set_target_properties(juce_gui_extra PROPERTIES INTERFACE_SOURCES "${gui_extra_sources}")
