# The framework's VST3 wrapper, mended: values the plug-in changes by itself
# reach the host as a change of values that the host reads back, never as
# edits the host would take from the user or receive later.
#
# JUCE 7.0.5's wrapper reports every parameter write as an edit: on its
# message thread as begin/perform/end edits, on any other thread (the host's
# own thread when it selects a program or restores a state, as on Linux,
# where the framework's message thread is a thread of the plug-in's own) as
# output parameter changes held back for the next processed block. A program
# change made by the host thus reached the host again, after the state the
# host restored next, and the host wrote the program's home values over the
# user's edits; meanwhile the host showed values the plug-in no longer held.
#
# Mended:
#  - a value written outside an edit gesture (a program change, a restored
#    state, a value the plug-in sets itself) is only mirrored in the
#    controller, where the host reads it; nothing is queued for later;
#  - a value written inside a gesture (begin, set, end: the editor's knob
#    drag) stays an edit;
#  - announcing a program change mirrors the program in the controller and
#    asks the host to read every value again (restartComponent with
#    kParamValuesChanged), instead of an edit of the program parameter. The
#    request goes out as the wrapper sends all of them: at once on the
#    framework's message thread, else posted to it, since hosts may hold
#    their own locks while they select a program and restartComponent takes
#    them again. A request that arrives late only makes the host read values
#    that are already current.
#
# Its MIDI mapping answers any channel and controller number a host asks
# about from a table of 16 channels by 130 controllers, reading past the
# table for numbers outside it (a validator asks for controller 130): numbers
# outside the table are answered with "no mapping".
#
# Its 2080 MIDI controller parameters (16 channels by 130 controllers, after
# the plug-in's own) are no objects of their own: the controller answers their
# count, information, values and texts from their index, as the framework's
# generic parameter objects would (title "MIDI CC channel|controller", no
# units, no steps, default 0, not automatable, root unit; values clamped to 0
# to 1, shown with four decimals). Making an instance no longer allocates and
# fills 2080 objects of about 800 bytes with an index entry each.
#
# The module is copied into the build tree with these changes and the copy is
# compiled in place of the installed one.
set(plugin_client_original ${JUCE_MODULES_DIR}/juce_audio_plugin_client)
set(plugin_client_copy_root ${CMAKE_BINARY_DIR}/juce_patched)
set(plugin_client_copy ${plugin_client_copy_root}/juce_audio_plugin_client)
set(vst3_wrapper_source VST3/juce_VST3_Wrapper.cpp)
file(COPY ${plugin_client_original} DESTINATION ${plugin_client_copy_root}
     PATTERN juce_VST3_Wrapper.cpp EXCLUDE)
file(READ ${plugin_client_original}/${vst3_wrapper_source} vst3_wrapper_text)
string(REPLACE "\r\n" "\n" vst3_wrapper_text "${vst3_wrapper_text}")

function(sorvane_mend_vst3_wrapper from to)
  string(FIND "${vst3_wrapper_text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Not found in ${plugin_client_original}/${vst3_wrapper_source}: ${from}\n"
                        "This JUCE differs from 7.0.5.")
  endif()
  string(REPLACE "${from}" "${to}" mended "${vst3_wrapper_text}")
  set(vst3_wrapper_text "${mended}" PARENT_SCOPE)
endfunction()

# MIDI mapping: only numbers inside the table are looked up.
sorvane_mend_vst3_wrapper([[
        resultID = midiControllerToParameter[channel][midiControllerNumber];
]] [[
        if (channel < 0 || channel >= numMIDIChannels || midiControllerNumber < 0 || midiControllerNumber >= Vst::kCountCtrlNumber)
            return kResultFalse;

        resultID = midiControllerToParameter[channel][midiControllerNumber];
]])

# The controller keeps count of the gestures open on each parameter.
sorvane_mend_vst3_wrapper([[
    bool inSetState = false;
]] [[
    bool inSetState = false;
    CriticalSection openGestureLock;
    std::map<Vst::ParamID, int> openGestures;
]])

sorvane_mend_vst3_wrapper([[
    void beginGesture (Vst::ParamID vstParamId)
    {
        if (! inSetState && MessageManager::getInstance()->isThisTheMessageThread())
            beginEdit (vstParamId);
    }

    void endGesture (Vst::ParamID vstParamId)
    {
        if (! inSetState && MessageManager::getInstance()->isThisTheMessageThread())
            endEdit (vstParamId);
    }

    void paramChanged (Steinberg::int32 parameterIndex, Vst::ParamID vstParamId, double newValue)
    {
        if (inParameterChangedCallback || inSetState)
            return;
]] [[
    void beginGesture (Vst::ParamID vstParamId)
    {
        {
            const ScopedLock lock (openGestureLock);
            ++openGestures[vstParamId];
        }

        if (! inSetState && MessageManager::getInstance()->isThisTheMessageThread())
            beginEdit (vstParamId);
    }

    void endGesture (Vst::ParamID vstParamId)
    {
        {
            const ScopedLock lock (openGestureLock);
            const auto open = openGestures.find (vstParamId);

            if (open != openGestures.end() && --open->second <= 0)
                openGestures.erase (open);
        }

        if (! inSetState && MessageManager::getInstance()->isThisTheMessageThread())
            endEdit (vstParamId);
    }

    bool isInGesture (Vst::ParamID vstParamId)
    {
        const ScopedLock lock (openGestureLock);
        return openGestures.find (vstParamId) != openGestures.end();
    }

    void paramChanged (Steinberg::int32 parameterIndex, Vst::ParamID vstParamId, double newValue)
    {
        if (inParameterChangedCallback)
            return;

        // No user edit: the controller holds the value for the host to read
        // back, and nothing is left to reach the host later.
        if (inSetState || ! isInGesture (vstParamId))
        {
            EditController::setParamNormalized (vstParamId, newValue);
            return;
        }
]])

sorvane_mend_vst3_wrapper([[
                    if (currentProgram != paramValue)
                    {
                        beginGesture (programParameterId);
                        paramChanged (audioProcessor->findCacheIndexForParamID (programParameterId),
                                      programParameterId,
                                      EditController::plainParamToNormalized (programParameterId, currentProgram));
                        endGesture (programParameterId);

                        flags |= Vst::kParamValuesChanged;
                    }
                }
            }
]] [[
                    if (currentProgram != paramValue)
                        EditController::setParamNormalized (programParameterId,
                                                            EditController::plainParamToNormalized (programParameterId, currentProgram));
                }

                flags |= Vst::kParamValuesChanged;
            }
]])

# MIDI controller parameters answered from their index.
sorvane_mend_vst3_wrapper([[
                parameters.addParameter (new Vst::Parameter (toString ("MIDI CC " + String (c) + "|" + String (i)),
                                         static_cast<Vst::ParamID> (p) + parameterToMidiControllerOffset, nullptr, 0, 0,
                                         0, Vst::kRootUnitId));
            }
        }
    }
]] [[
            }
        }

        std::fill (std::begin (midiControllerValues), std::end (midiControllerValues), 0.0);
        midiControllerParametersInstalled = true;
    }

    // The MIDI controller parameter of a parameter ID (-1: none).
    int midiControllerParameterOfID (Vst::ParamID vstParamId) const noexcept
    {
        if (! midiControllerParametersInstalled || vstParamId < parameterToMidiControllerOffset)
            return -1;

        const auto p = vstParamId - parameterToMidiControllerOffset;
        return p < (Vst::ParamID) numMidiControllerParameters ? (int) p : -1;
    }

    // The MIDI controller parameter at an index of the host's list (-1: none).
    int midiControllerParameterAt (Steinberg::int32 index) const noexcept
    {
        if (! midiControllerParametersInstalled)
            return -1;

        const auto p = index - parameters.getParameterCount();
        return p >= 0 && p < numMidiControllerParameters ? (int) p : -1;
    }

public:
    Steinberg::int32 PLUGIN_API getParameterCount() override
    {
        return parameters.getParameterCount() + (midiControllerParametersInstalled ? numMidiControllerParameters : 0);
    }

    tresult PLUGIN_API getParameterInfo (Steinberg::int32 index, Vst::ParameterInfo& info) override
    {
        const auto p = midiControllerParameterAt (index);

        if (p < 0)
            return EditController::getParameterInfo (index, info);

        info = {};
        const auto& mc = parameterToMidiController[p];
        char title[32];
        const auto length = std::snprintf (title, sizeof (title), "MIDI CC %d|%d", mc.channel, mc.ctrlNumber);

        for (int k = 0; k < length; ++k)
            info.title[k] = (Vst::TChar) title[k];

        info.id = (Vst::ParamID) p + parameterToMidiControllerOffset;
        info.unitId = Vst::kRootUnitId;
        return kResultTrue;
    }

    tresult PLUGIN_API getParamStringByValue (Vst::ParamID tag, Vst::ParamValue valueNormalized, Vst::String128 string) override
    {
        if (midiControllerParameterOfID (tag) < 0)
            return EditController::getParamStringByValue (tag, valueNormalized, string);

        if (! UString (string, str16BufferSize (Vst::String128)).printFloat (valueNormalized, 4))
            string[0] = 0;

        return kResultTrue;
    }

    tresult PLUGIN_API getParamValueByString (Vst::ParamID tag, Vst::TChar* string, Vst::ParamValue& valueNormalized) override
    {
        if (midiControllerParameterOfID (tag) < 0)
            return EditController::getParamValueByString (tag, string, valueNormalized);

        return UString (string, tstrlen (string)).scanFloat (valueNormalized) ? kResultTrue : kResultFalse;
    }

    Vst::ParamValue PLUGIN_API normalizedParamToPlain (Vst::ParamID tag, Vst::ParamValue valueNormalized) override
    {
        if (midiControllerParameterOfID (tag) < 0)
            return EditController::normalizedParamToPlain (tag, valueNormalized);

        return valueNormalized;
    }

    Vst::ParamValue PLUGIN_API plainParamToNormalized (Vst::ParamID tag, Vst::ParamValue plainValue) override
    {
        if (midiControllerParameterOfID (tag) < 0)
            return EditController::plainParamToNormalized (tag, plainValue);

        return plainValue;
    }

    Vst::ParamValue PLUGIN_API getParamNormalized (Vst::ParamID tag) override
    {
        const auto p = midiControllerParameterOfID (tag);
        return p < 0 ? EditController::getParamNormalized (tag) : midiControllerValues[p];
    }

    tresult PLUGIN_API setParamNormalized (Vst::ParamID tag, Vst::ParamValue value) override
    {
        const auto p = midiControllerParameterOfID (tag);

        if (p < 0)
            return EditController::setParamNormalized (tag, value);

        midiControllerValues[p] = value > 1.0 ? 1.0 : (value < 0.0 ? 0.0 : value);
        return kResultTrue;
    }

private:
]])

sorvane_mend_vst3_wrapper([[
    Vst::ParamID midiControllerToParameter[numMIDIChannels][Vst::kCountCtrlNumber];
]] [[
    Vst::ParamID midiControllerToParameter[numMIDIChannels][Vst::kCountCtrlNumber];
    static constexpr int numMidiControllerParameters = (int) numMIDIChannels * (int) Vst::kCountCtrlNumber;
    bool midiControllerParametersInstalled = false;
    Vst::ParamValue midiControllerValues[numMidiControllerParameters] = {};
]])

file(WRITE ${plugin_client_copy}/${vst3_wrapper_source}.new "${vst3_wrapper_text}")
file(COPY_FILE ${plugin_client_copy}/${vst3_wrapper_source}.new ${plugin_client_copy}/${vst3_wrapper_source}
     ONLY_IF_DIFFERENT)
file(REMOVE ${plugin_client_copy}/${vst3_wrapper_source}.new)

get_target_property(vst3_wrapper_sources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
list(TRANSFORM vst3_wrapper_sources REPLACE "^${plugin_client_original}/" "${plugin_client_copy}/")
set_target_properties(juce_audio_plugin_client_VST3 PROPERTIES INTERFACE_SOURCES "${vst3_wrapper_sources}")
