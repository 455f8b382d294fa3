#pragma once
// A first look at a saved state before any XML parser sees it.
//
// A state reaches the instrument from host projects and from preset files
// found anywhere. The framework's XML parser recurses once per nested
// element, and its tree conversion takes time that grows with the square of
// the depth; it appends every character reference of an attribute to a string
// that it copies each time, and it expands entities that a document type
// declaration defines. So a blob is refused before parsing unless its text
// has the shape our states have: one root element with PARAM children,
// nothing nested much deeper, no document type declaration, only the five
// named and the numeric character references, well-formed UTF-8, and no more
// of anything than a state could hold. The look is one pass over the bytes,
// with no recursion and no allocation.
#include <cstddef>

namespace sorvane::state {

// Bytes of XML text a state may have (a preset file is below 1 MB anyway).
constexpr std::size_t kMaxTextBytes = 1024 * 1024;
// Element depth: the root is 1, its PARAM children 2; two levels to spare.
constexpr int kMaxDepth = 4;
// Elements in the whole document (a state has 77).
constexpr int kMaxElements = 4096;
// Attributes of one element (a state's root has 2, a PARAM 2).
constexpr int kMaxAttributes = 64;
// Bytes of one attribute value as written (a user preset name of 64
// characters, each written as a numeric reference, takes 640).
constexpr std::size_t kMaxValueBytes = 4096;
// Character references ("&amp;", "&#9;") in the whole document.
constexpr int kMaxReferences = 1024;

// True when the text (size bytes, or up to its first zero byte) has the shape
// above. It says nothing about the values; the parser still has to accept it.
bool plausibleText(const char* text, std::size_t size) noexcept;

// True when the blob is laid out as the framework's binary XML (magic number,
// length, text) and its text, as far as the framework would read it, passes
// plausibleText.
bool plausibleBlob(const void* data, std::size_t size) noexcept;

} // namespace sorvane::state
