// The framework's PNG format for the Windows build, which has no PNG library
// to build against: it recognises no stream, decodes nothing and writes
// nothing. Nothing on Windows needs it: the editor's images belong to the page,
// and the framework itself decodes no PNG there.
namespace juce
{

PNGImageFormat::PNGImageFormat() {}
PNGImageFormat::~PNGImageFormat() {}

String PNGImageFormat::getFormatName() { return "PNG"; }
bool PNGImageFormat::usesFileExtension (const File& f) { return f.hasFileExtension ("png"); }
bool PNGImageFormat::canUnderstand (InputStream&) { return false; }
Image PNGImageFormat::decodeImage (InputStream&) { return {}; }
bool PNGImageFormat::writeImageToStream (const Image&, OutputStream&) { return false; }

} // namespace juce
