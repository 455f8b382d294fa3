/*
 * Finds a page file in the table of embedded resources and pairs its bytes with a MIME type chosen
 * by the name's ending.
 */
#include "plugin/PageFiles.h"

#include <BinaryData.h>

#include <cstring>

std::optional<webhost::Resource> embeddedPageFile(const juce::String& path)
{
    auto name = path.upToFirstOccurrenceOf("?", false, false).upToFirstOccurrenceOf("#", false, false);
    // "/css/main.css" becomes "main.css", while "/css/" leaves an empty name and so finds nothing.
    name = name == "/" ? juce::String("index.html") : name.fromLastOccurrenceOf("/", false, false);
    if (name.isEmpty())
        return std::nullopt;

    // The two tables run in parallel: the file name at i belongs to the resource identifier at i.
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i) {
        if (name != BinaryData::originalFilenames[i])
            continue;
        int size = 0;
        const char* bytes = BinaryData::getNamedResource(BinaryData::namedResourceList[i], size);
        webhost::Resource resource;
        // A file without bytes still counts as found and is returned with empty data.
        if (bytes != nullptr && size > 0) {
            resource.data.resize(static_cast<std::size_t>(size));
            std::memcpy(resource.data.data(), bytes, resource.data.size());
        }
        resource.mimeType = pageFileMimeType(name);
        return resource;
    }
    return std::nullopt;
}

juce::String pageFileMimeType(const juce::String& name)
{
    if (name.endsWith(".html"))
        return "text/html";
    if (name.endsWith(".css"))
        return "text/css";
    if (name.endsWith(".png"))
        return "image/png";
    if (name.endsWith(".svg"))
        return "image/svg+xml";
    if (name.endsWith(".json"))
        return "application/json";
    // Any other ending is served as a script, ".js" included.
    return "text/javascript";
}
