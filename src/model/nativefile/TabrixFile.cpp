/*
 * Writes a document to a stream as a native file and reads it back, with one size limit for both
 * directions. A write puts the target version into the document's settings while the payload is
 * produced and restores the old one on success and on failure alike. A read loads the whole
 * stream, checks the header, keeps a copy of the document and only then empties and refills it,
 * going back to the copy when the payload throws. The version in the header decides whether the
 * payload is read as legacy sections or as a list stream.
 */
#include "model/nativefile/TabrixFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Settings.h"
#include "core/Stream.h"
#include "core/String.h"
#include "model/document/SheetDocument.h"
#include "model/document/TabrixSignature.h"
#include "model/nativefile/LegacySections.h"

namespace tabra {

namespace {

// Three words of two bytes each. appendVersion has to write exactly this many, because
// payloadStart and read both step over the version by this amount.
constexpr size_t kVersionBytes = 6;
// The legacy layout: written in this version, and held by every version up to the last.
constexpr FormatVersion kLegacyWrittenVersion{0, 0, 6};
// read compares with <=, so a file of version 0.0.7 still goes to the sections reader and a higher
// one is taken as a list stream.
constexpr FormatVersion kLastLegacyVersion{0, 0, 7};
// The newest major and minor version a reader takes; the revision is not checked.
constexpr uint16_t kHighestReadableMajor = 8;
constexpr uint16_t kHighestReadableMinor = 1;
constexpr size_t kReadChunkBytes = 64 * 1024;

// The line is the caller's __LINE__, so the exception points at the check that failed and not at
// this helper.
[[noreturn]] void throwWrongFormat(int line, std::u16string text = {})
{
    throw core::FileException(core::FileException::kWrongFormat, u"TabrixFile.cpp", line, {}, std::move(text));
}

// Versions 7.9 and 8.1 pass, 8.2 and 9.0 do not: the minor version counts only when the major one
// equals the highest.
bool isReadable(const FormatVersion& version)
{
    return version.versionMajor < kHighestReadableMajor ||
           (version.versionMajor == kHighestReadableMajor && version.versionMinor <= kHighestReadableMinor);
}

std::u16string versionText(const FormatVersion& version)
{
    return core::string_printf("%u.%u.%u", unsigned{version.versionMajor}, unsigned{version.versionMinor},
                               unsigned{version.revision});
}

// The limit of the native file's size (the platform's setting), one check for writing and reading.
void checkFileSize(int line, uint64_t bytes, const char* more)
{
    const uint64_t limit = core::settings().nativeFileLimit();
    // A size equal to the limit still passes. The text in more goes before the number in the
    // message, for a caller that knows only a lower bound of the size.
    if (bytes > limit)
        throwWrongFormat(line, core::string_printf("a native file of %s%llu bytes exceeds the limit of %llu bytes", more,
                                                   static_cast<unsigned long long>(bytes),
                                                   static_cast<unsigned long long>(limit)));
}

// Reads from the stream's current position to its end, not from its beginning.
std::vector<uint8_t> readWholeFile(core::IByteStream& stream)
{
    const uint64_t position = stream.seek(0, core::SeekOrigin::Current);
    const uint64_t size = stream.size();
    // The sizes are unsigned, so a position beyond the end must give 0 here: 4 - 10 would wrap to
    // a huge number and fail the limit check.
    const uint64_t remaining = size > position ? size - position : 0;
    // Checked before the reserve, so that an oversized file is refused before memory is asked for.
    checkFileSize(__LINE__, remaining, "");
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(remaining));
    std::array<uint8_t, kReadChunkBytes> chunk{};
    for (size_t n; (n = stream.read(chunk.data(), chunk.size())) != 0;) {
        // The loop runs until a read returns 0, whatever size() said, so the limit is checked
        // again before each chunk is added.
        checkFileSize(__LINE__, bytes.size() + n, "more than ");
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return bytes;
}

void writeAll(core::IByteStream& stream, const std::vector<uint8_t>& bytes)
{
    if (!bytes.empty() && stream.write(bytes.data(), bytes.size()) != bytes.size())
        throw core::IOException(u"a write of the native file was cut short");
}

// Low byte first, the order wordAt reads back: version 0.0.6 becomes the bytes 0 0 0 0 6 0.
void appendVersion(std::vector<uint8_t>& bytes, const FormatVersion& version)
{
    for (uint16_t word : {version.versionMajor, version.versionMinor, version.revision}) {
        bytes.push_back(static_cast<uint8_t>(word));
        bytes.push_back(static_cast<uint8_t>(word >> 8));
    }
}

uint16_t wordAt(const std::vector<uint8_t>& bytes, size_t at) { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); }

// Checks the signature and the version of the file; where the payload after them begins.
size_t payloadStart(const std::vector<uint8_t>& file, bool withSignature)
{
    size_t at = 0;
    if (withSignature) {
        // A file shorter than the signature is compared only as far as it goes. If that much
        // matches, the version check below refuses it, since no bytes are left.
        at = std::min(file.size(), kTabrixSignature.size());
        if (!std::equal(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(at), kTabrixSignature.begin()))
            throwWrongFormat(__LINE__, u"the file does not begin with the signature of a native file (TABRIX)");
    }
    // The start never lies beyond the file's size, so the subtraction cannot wrap. This check must
    // come before wordAt, which reads without testing bounds.
    if (file.size() - at < kVersionBytes)
        throwWrongFormat(__LINE__, core::string_printf("a native file of %zu bytes ends before its version", file.size()));
    const FormatVersion version{wordAt(file, at), wordAt(file, at + 2), wordAt(file, at + 4)};
    if (!isReadable(version))
        throwWrongFormat(__LINE__, u"the native file's version " + versionText(version) + u" is newer than " +
                                       core::string_printf("%u.%u", unsigned{kHighestReadableMajor},
                                                           unsigned{kHighestReadableMinor}) +
                                       u", the newest this reader takes");
    return at + kVersionBytes;
}

}  // namespace

void TabrixFile::write(SheetDocument& document, core::IByteStream& stream, bool legacy, bool withSignature, bool forView,
                       uint32_t picturePolicy)
{
    const FormatVersion previous = document.settings_.formatVersion;
    const FormatVersion written = legacy ? kLegacyWrittenVersion : kCurrentFormatVersion;
    document.settings_.formatVersion = written;
    try {
        std::vector<uint8_t> header;
        if (withSignature) header.assign(kTabrixSignature.begin(), kTabrixSignature.end());
        appendVersion(header, written);
        if (legacy) {
            // The sections go straight to the stream, so their size is known only afterwards, as
            // the distance the stream has moved from this position, header included.
            const uint64_t start = stream.seek(0, core::SeekOrigin::Current);
            writeAll(stream, header);
            LegacySectionsWriter(document, stream).write(picturePolicy);
            checkFileSize(__LINE__, stream.seek(0, core::SeekOrigin::Current) - start, "");
        } else {
            // The payload is built in memory first, so that the size check comes before the first
            // byte reaches the stream.
            core::ListOutStream payload;
            document.saveToListStream(payload, forView, nullptr);
            checkFileSize(__LINE__, header.size() + payload.data().size(), "");
            writeAll(stream, header);
            writeAll(stream, payload.data());
        }
    } catch (...) {
        document.settings_.formatVersion = previous;
        throw;
    }
    document.settings_.formatVersion = previous;
    // The legacy layout keeps less than the document: it does not count as saving it.
    if (!legacy) document.markUndoDepthSaved();
}

void TabrixFile::read(SheetDocument& document, core::IByteStream& stream, bool withSignature)
{
    std::vector<uint8_t> file = readWholeFile(stream);
    const size_t at = payloadStart(file, withSignature);
    // Taken from the six bytes just before the payload, which payloadStart has already checked.
    // This has to happen before the file's bytes are moved away below.
    const FormatVersion version{wordAt(file, at - kVersionBytes), wordAt(file, at - kVersionBytes + 2),
                                wordAt(file, at - kVersionBytes + 4)};
    const FormatVersion previous = document.settings_.formatVersion;
    // The copy must be made before clearContent, as it is what the catch block restores from.
    const core::ComPtr<ITabraDocument> before = SheetDocument::completeCopy(document, false);
    before->setViewSettings(document.hostLinks_.views().settings());
    try {
        document.settings_.formatVersion = version;
        document.clearContent();
        if (version <= kLastLegacyVersion) {
            // The file's bytes move into the stream: a large file is not held twice.
            const core::ComPtr<core::IByteStream> sections = core::create_memory_stream(std::move(file));
            // The stream holds the whole file, header included, so the reader has to be placed at
            // the payload.
            sections->seek(static_cast<int64_t>(at), core::SeekOrigin::Begin);
            LegacySectionsReader(document, *sections).read();
        } else {
            core::ListInStream payload(file.data() + at, file.size() - at);
            document.loadFromListStream(payload);
        }
    } catch (...) {
        // Both the version and the content go back before the exception travels on, so the caller
        // finds neither the file's version nor half-loaded content.
        document.settings_.formatVersion = previous;
        document.replaceContentBy(*before, false);
        throw;
    }
    // Once loaded, the document carries the current version whatever the file's was. The drawings
    // get their services only here, after the payload has been read without an exception.
    document.settings_.formatVersion = kCurrentFormatVersion;
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings()) document.attachServicesToDrawing(drawing.get());
}

}  // namespace tabra
