#pragma once
// A document read from an XLS workbook that the test makes (a compound file around a "Workbook"
// stream the test writes record by record, or a file another program writes), in a process with
// the platform's services as the host gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CompoundFile.h"
#include "core/Exception.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "core/Warnings.h"
#include "import/xls/XlsImporter.h"
#include "model/DocumentTestSupport.h"
#include "model/document/SheetDocument.h"
#include "model/interface/ITabraDocument.h"
#include "services/PlatformServices.h"

namespace tabra::xls::test {

// A BIFF8 record stream: records appended one by one.
class BiffStream {
public:
    BiffStream& record(uint16_t id, const std::vector<uint8_t>& body)
    {
        u16(id);
        u16(uint16_t(body.size()));
        bytes_.insert(bytes_.end(), body.begin(), body.end());
        return *this;
    }
    size_t size() const { return bytes_.size(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }
    // The records as a stream to read.
    core::ComPtr<core::IByteStream> stream() const { return core::create_memory_stream(bytes_); }

private:
    void u16(uint16_t value)
    {
        bytes_.push_back(uint8_t(value));
        bytes_.push_back(uint8_t(value >> 8));
    }
    std::vector<uint8_t> bytes_;
};

// Little-endian fields of a record body.
class Body {
public:
    Body& u8(uint8_t value) { bytes_.push_back(value); return *this; }
    Body& u16(uint16_t value) { return u8(uint8_t(value)).u8(uint8_t(value >> 8)); }
    Body& u32(uint32_t value) { return u16(uint16_t(value)).u16(uint16_t(value >> 16)); }
    Body& f64(double value)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return u32(uint32_t(bits)).u32(uint32_t(bits >> 32));
    }
    // 8-bit characters with a 2-byte count and the flags 0.
    Body& text(const std::string& text)
    {
        u16(uint16_t(text.size())).u8(0);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    operator std::vector<uint8_t>() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

inline std::vector<uint8_t> bof(uint16_t type, uint16_t version = 0x0600)
{
    return Body().u16(version).u16(type).u16(0).u16(0).u32(0).u32(0);
}

// A workbook of worksheets: globals with one font, 16 style XFs and one cell XF (index 16) and
// the records given, then each sheet's records between its BOF and EOF. The BOUNDSHEET offsets
// are patched in.
inline BiffStream workbookOf(const std::vector<BiffStream>& sheets, const std::vector<std::vector<uint8_t>>& globals = {})
{
    BiffStream out;
    out.record(0x0809, bof(0x0005));
    out.record(0x0031, Body().u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(2).u8(0).u8(0).u8(5).u8(0).u8('A').u8('r').u8('i')
                           .u8('a').u8('l'));
    for (int i = 0; i <= 16; ++i)
        out.record(0x00E0, Body().u16(0).u16(0).u16(i < 16 ? 0xFFF5 : 0).u8(0x20).u8(0).u8(0).u8(0).u32(0).u32(0).u16(0x20C0));
    std::vector<size_t> offsets;
    for (size_t i = 0; i < sheets.size(); ++i) {
        offsets.push_back(out.size() + 4);
        out.record(0x0085, Body().u32(0).u16(0).u8(6).u8(0).u8('S').u8('h').u8('e').u8('e').u8('t').u8(uint8_t('1' + i)));
    }
    for (const std::vector<uint8_t>& body : globals) out.record(uint16_t(body[0] | body[1] << 8), {body.begin() + 2, body.end()});
    out.record(0x000A, {});
    for (size_t s = 0; s < sheets.size(); ++s) {
        const uint32_t offset = uint32_t(out.size());
        for (int i = 0; i < 4; ++i) out.bytes()[offsets[s] + size_t(i)] = uint8_t(offset >> (8 * i));
        out.bytes().insert(out.bytes().end(), sheets[s].bytes().begin(), sheets[s].bytes().end());
    }
    return out;
}

inline BiffStream workbookOf(const BiffStream& sheet, const std::vector<std::vector<uint8_t>>& globals = {})
{
    return workbookOf(std::vector<BiffStream>{sheet}, globals);
}

// A record of the globals for workbookOf: its id first.
inline std::vector<uint8_t> globalsRecord(uint16_t id, const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> out{uint8_t(id), uint8_t(id >> 8)};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline BiffStream sheetOf(const std::vector<std::pair<uint16_t, std::vector<uint8_t>>>& records)
{
    BiffStream sheet;
    sheet.record(0x0809, bof(0x0010));
    for (const auto& [id, body] : records) sheet.record(id, body);
    sheet.record(0x000A, {});
    return sheet;
}

// The warnings of an import, each as "where: what".
class RecordingSink final : public core::IWarningSink {
public:
    void warning(std::u16string_view where, std::u16string_view what) override
    {
        lines.push_back(core::utf16_to_utf8(where) + ": " + core::utf16_to_utf8(what));
    }
    std::vector<std::string> lines;
};

class XlsImportTest : public ::testing::Test {
protected:
    XlsImportTest() { services::register_platform_services(process_.process()); }

    void SetUp() override
    {
        ASSERT_EQ(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()), S_OK);
        // Parameterised tests are named "Test/case": one folder of both parts.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = std::filesystem::temp_directory_path() / ("tabra-xls-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void importStream(const BiffStream& stream, uint64_t options = 0) { XlsImporter(options).importWorkbook(*stream.stream(), *document); }
    void importFile(const std::filesystem::path& path, uint64_t options = 0)
    {
        XlsImporter(options).importFile(core::utf8_to_utf16(path.string()), *document);
    }
    // The workbook as a host hands it over: an open storage, its sheets anchored at their first
    // used cells, sized to the target area (-1 where a bound is not given).
    void importStorage(const BiffStream& stream, const core::Rect& target = {-1, -1, -1, -1}, IXlsCellTexts* texts = nullptr)
    {
        const core::ComPtr<core::IStorage> storage = core::open_compound_file(core::utf8_to_utf16(compoundFile(stream.bytes()).string()));
        XlsImporter(0).importStorage(storage.get(), *document, target, texts);
    }
    // A compound file holding the bytes as its stream of that name.
    std::filesystem::path compoundFile(const std::vector<uint8_t>& bytes, const char16_t* streamName = u"Workbook")
    {
        const std::filesystem::path path = folder / "book.xls";
        core::ComPtr<core::IStorage> storage;
        EXPECT_EQ(core::StgCreateDocfile(core::utf8_to_utf16(path.string()).c_str(), core::STGM_CREATE | core::STGM_READWRITE |
                                                                                       core::STGM_SHARE_EXCLUSIVE, 0, storage.put()), S_OK);
        core::ComPtr<core::IStream> stream;
        EXPECT_EQ(storage->CreateStream(streamName, core::STGM_CREATE | core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE, 0, 0,
                                        stream.put()), S_OK);
        EXPECT_EQ(stream->Write(bytes.data(), uint32_t(bytes.size()), nullptr), S_OK);
        stream = nullptr;
        EXPECT_EQ(storage->Commit(core::STGC_DEFAULT), S_OK);
        return path;
    }
    // The document's cells as tab-separated text, rows ending in "\n".
    std::string text()
    {
        std::u16string out;
        document->getTabSeparatedText(out, false);
        return core::utf16_to_utf8(out);
    }

private:
    tabra::test::CurrentProcess process_;  // made before the document and gone after it

protected:
    core::ComPtr<ITabraDocument> document;
    std::filesystem::path folder;
};

}  // namespace tabra::xls::test
