#pragma once

#include "plugin/webhost/WebHost.h"

#include <optional>

// The page's files compiled into the program, found by the base name of a
// requested path: what stands from the first "?" and then from the first "#"
// on is dropped, "/" alone means index.html, and any folders before the last
// "/" are ignored. Names match exactly, letter case included; an unknown or
// empty name gives nothing.
std::optional<webhost::Resource> embeddedPageFile(const juce::String& path);

// The MIME type served for a file name.
juce::String pageFileMimeType(const juce::String& name);
