// The native TABRIX file: an optional signature, the version as three little-endian 16-bit words
// and the list stream of the document, or in the legacy layout its sections. A read takes the whole file into memory first and checks
// signature and version before the document changes; when the payload proves bad the document
// is put back as it was. A write that fails leaves the document's format version as it was.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Stream.h"
#include "core/String.h"
#include "model/document/TabraInt.h"
#include "model/document/TabrixSignature.h"

namespace tabra {

namespace {

constexpr size_t kVersionBytes = 6;
// The legacy layout: written in this version, and held by every version up to the last.
constexpr FormatVersion kLegacyWrittenVersion{0, 0, 6};
constexpr FormatVersion kLastLegacyVersion{0, 0, 7};
// The newest major and minor version a reader takes; the revision is not checked.
constexpr uint16_t kHighestReadableMajor = 8;
constexpr uint16_t kHighestReadableMinor = 1;
// A native file larger than this is refused as a wrong format.
constexpr uint64_t kMaxTabrixFileBytes = uint64_t{256} << 20;
constexpr size_t kReadChunkBytes = 64 * 1024;

[[noreturn]] void throwWrongFormat(int line, std::u16string text = {})
{
    throw core::FileException(core::FileException::kWrongFormat, u"TabraIntTabrixFile.cpp", line, {}, std::move(text));
}

bool isReadable(const FormatVersion& version)
{
    return version.versionMajor < kHighestReadableMajor ||
           (version.versionMajor == kHighestReadableMajor && version.versionMinor <= kHighestReadableMinor);
}

std::vector<uint8_t> readWholeFile(core::IByteStream& stream)
{
    std::vector<uint8_t> bytes;
    std::array<uint8_t, kReadChunkBytes> chunk{};
    for (size_t n; (n = stream.read(chunk.data(), chunk.size())) != 0;) {
        if (bytes.size() + n > kMaxTabrixFileBytes)
            throwWrongFormat(__LINE__, core::string_printf("a native file exceeds the limit of %llu bytes",
                                                           static_cast<unsigned long long>(kMaxTabrixFileBytes)));
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return bytes;
}

void writeAll(core::IByteStream& stream, const std::vector<uint8_t>& bytes)
{
    if (!bytes.empty() && stream.write(bytes.data(), bytes.size()) != bytes.size())
        throw core::IOException(u"a write of the native file was cut short");
}

void appendVersion(std::vector<uint8_t>& bytes, const FormatVersion& version)
{
    for (uint16_t word : {version.versionMajor, version.versionMinor, version.revision}) {
        bytes.push_back(static_cast<uint8_t>(word));
        bytes.push_back(static_cast<uint8_t>(word >> 8));
    }
}

uint16_t wordAt(const std::vector<uint8_t>& bytes, size_t at) { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); }

}  // namespace

void TabraInt::writeTabrixFile(core::IByteStream& stream, bool legacy, bool withSignature, bool forView, uint32_t picturePolicy)
{
    const FormatVersion previous = formatVersion_;
    const FormatVersion written = legacy ? kLegacyWrittenVersion : kCurrentFormatVersion;
    formatVersion_ = written;
    try {
        std::vector<uint8_t> header;
        if (withSignature) header.assign(kTabrixSignature.begin(), kTabrixSignature.end());
        appendVersion(header, written);
        if (legacy) {
            writeAll(stream, header);
            writeLegacyTabrixSections(stream, picturePolicy);
        } else {
            core::ListOutStream payload;
            saveToListStream(payload, forView, nullptr);
            writeAll(stream, header);
            writeAll(stream, payload.data());
        }
    } catch (...) {
        formatVersion_ = previous;
        throw;
    }
    formatVersion_ = previous;
    // The legacy layout keeps less than the document: it does not count as saving it.
    if (!legacy) markUndoDepthSaved();
}

void TabraInt::readTabrixFile(core::IByteStream& stream, bool withSignature)
{
    const std::vector<uint8_t> file = readWholeFile(stream);
    size_t at = 0;
    if (withSignature) {
        if (file.size() < kTabrixSignature.size() || !std::equal(kTabrixSignature.begin(), kTabrixSignature.end(), file.begin()))
            throwWrongFormat(__LINE__);
        at = kTabrixSignature.size();
    }
    if (file.size() - at < kVersionBytes) throwWrongFormat(__LINE__);
    const FormatVersion version{wordAt(file, at), wordAt(file, at + 2), wordAt(file, at + 4)};
    const bool legacy = version <= kLastLegacyVersion;
    if (!isReadable(version)) throwWrongFormat(__LINE__);
    at += kVersionBytes;

    const FormatVersion previous = formatVersion_;
    const core::ComPtr<ITabraDocument> before = completeCopy(*this, false);
    before->setViewSettings(views_.settings());
    try {
        formatVersion_ = version;
        clearContent();
        if (legacy) {
            const core::ComPtr<core::IByteStream> sections =
                core::create_memory_stream(std::vector<uint8_t>(file.begin() + static_cast<std::ptrdiff_t>(at), file.end()));
            readLegacyTabrixSections(*sections);
        } else {
            core::ListInStream payload(file.data() + at, file.size() - at);
            loadFromListStream(payload);
        }
    } catch (...) {
        formatVersion_ = previous;
        replaceContentBy(*before, false);
        throw;
    }
    formatVersion_ = kCurrentFormatVersion;
    for (const core::ComPtr<DrawingItem>& drawing : getDrawings()) attachServicesToDrawing(drawing.get());
}

}  // namespace tabra
