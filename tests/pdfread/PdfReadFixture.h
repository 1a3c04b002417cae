#pragma once
// What the PDF reader tests share: a process with the platform's core services, small PDF files
// built byte by byte (objects with a classic table or a cross-reference stream, and appended
// updates), and a parser opened over bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/CoreServices.h"
#include "core/Deflate.h"
#include "core/Process.h"
#include "core/Stream.h"
#include "pdfread/PDFParser.h"

namespace tabra::test {

class PdfReadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = core::current_process();
        core::set_current_process(&process_);
        core::register_core_services(process_);
    }
    void TearDown() override
    {
        process_.shutdown();
        core::set_current_process(previous_);
    }

    // A parser over the bytes with header and trailer read.
    static core::ComPtr<PDFParser> open(const std::string& bytes)
    {
        core::ComPtr<PDFParser> parser = PDFParser::create();
        parser->checkHeader(core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end())).get());
        parser->readTrailer();
        return parser;
    }

private:
    core::ZOKA_Process process_;
    core::ZOKA_Process* previous_ = nullptr;
};

inline std::string zlib(const std::string& data)
{
    const std::vector<uint8_t> packed = core::deflate_bytes(data.data(), data.size(), core::DeflateFormat::Zlib);
    return std::string(packed.begin(), packed.end());
}

// A file of numbered objects (bodies[i] is object i + 1, generation 0) written after a header.
class PdfBuilder {
public:
    explicit PdfBuilder(std::string header = "%PDF-1.7\n") : bytes_(std::move(header)) {}

    // Appends "N 0 obj body endobj" and answers its offset.
    uint64_t object(uint32_t number, const std::string& body)
    {
        const uint64_t offset = bytes_.size();
        bytes_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
        offsets_.push_back({number, offset});
        return offset;
    }
    // A stream object with the data and its /Length, then the dictionary entries (which may give
    // another /Length).
    uint64_t stream(uint32_t number, const std::string& entries, const std::string& data)
    {
        return object(number, "<< /Length " + std::to_string(data.size()) + " " + entries + " >>\nstream\n" + data +
                                  "\nendstream");
    }
    // A classic table of the objects written since the last table, the trailer entries, and the
    // startxref tail; answers the table's offset.
    uint64_t table(const std::string& trailerEntries)
    {
        const uint64_t offset = bytes_.size();
        bytes_ += "xref\n0 1\n0000000000 65535 f \n";
        for (const auto& [number, at] : offsets_) {
            char line[32];
            std::snprintf(line, sizeof line, "%010llu 00000 n \n", static_cast<unsigned long long>(at));
            bytes_ += std::to_string(number) + " 1\n" + line;
        }
        offsets_.clear();
        bytes_ += "trailer\n<< " + trailerEntries + " >>\n";
        tail(offset);
        return offset;
    }
    void tail(uint64_t xrefOffset) { bytes_ += "startxref\n" + std::to_string(xrefOffset) + "\n%%EOF\n"; }
    void append(const std::string& text) { bytes_ += text; }
    uint64_t size() const { return bytes_.size(); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::vector<std::pair<uint32_t, uint64_t>> offsets_;
};

// Big-endian bytes of value in width bytes.
inline std::string field(uint64_t value, int width)
{
    std::string out(static_cast<size_t>(width), '\0');
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        out[static_cast<size_t>(i)] = static_cast<char>(value & 0xFF);
    return out;
}

}  // namespace tabra::test
