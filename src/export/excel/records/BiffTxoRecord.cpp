/*
 * Writes a TXO record and the CONTINUE records for its text and formatting runs. setText puts the
 * character count and the runs length into the fixed body. write takes the count back from that
 * body, not from the text, so the number announced and the number written agree even if the body
 * was changed directly.
 */
#include "export/excel/records/BiffTxoRecord.h"

#include <algorithm>
#include <vector>

#include "export/excel/biff/BiffBytes.h"
#include "export/excel/records/XlsFixedRecords.h"

namespace tabra {

namespace {

constexpr uint8_t kUtf16Flag = 0x01;
constexpr uint16_t kRunSize = 8;
constexpr uint16_t kRunCount = 2;
// A CONTINUE of the text holds its own flag byte and at most this many characters.
constexpr size_t kMaxPieceLength = (biff::kMaxBodySize - 1) / 2;
// The character count is a 16-bit field.
constexpr size_t kMaxTextLength = 0xFFFF;

}  // namespace

BiffTxoRecord::BiffTxoRecord() : BiffRecord(biff::kTxo, -1) {}

void BiffTxoRecord::setText(std::u16string text)
{
    text_ = std::move(text);
    // Cut before the count is stored: 65,536 would become 0 in 16 bits.
    if (text_.size() > kMaxTextLength) text_.resize(kMaxTextLength);
    storeU16(body.data() + kTextLengthOffset, static_cast<uint16_t>(text_.size()));
    // Two runs of 8 bytes give 16.
    storeU16(body.data() + kRunsLengthOffset, text_.empty() ? 0 : kRunSize * kRunCount);
}

void BiffTxoRecord::write(BiffOutput& stream)
{
    writeFramed(stream, body.data(), static_cast<uint32_t>(body.size()));
    const auto count = static_cast<uint16_t>(std::min<size_t>(loadU16(body.data() + kTextLengthOffset), kMaxTextLength));
    if (count == 0) return;
    // A count below the text's length shortens the text; a larger one is made up with zeros in the
    // loop.
    const std::u16string_view text = std::u16string_view(text_).substr(0, std::min<size_t>(count, text_.size()));

    std::vector<uint8_t> piece;
    for (size_t done = 0; done < count; done += kMaxPieceLength) {
        // A piece holds at most (8224 - 1) / 2 = 4,111 characters, so 5,000 go out as 4,111 and
        // 889.
        const size_t length = std::min<size_t>(kMaxPieceLength, count - done);
        const std::u16string_view part = done < text.size() ? text.substr(done, length) : std::u16string_view();
        piece.clear();
        BiffBytes(piece).u8(kUtf16Flag).utf16(part).zeros(2 * (length - part.size()));
        writeContinueHeader(stream, static_cast<uint16_t>(piece.size()));
        stream.write(piece.data(), piece.size(), true);
    }

    piece.clear();
    // The first run starts at character 0 with the font, the second at count, where the text ends.
    BiffBytes(piece).u16(0).u16(fontIndex).zeros(4).u16(count).u16(0).zeros(4);
    writeContinueHeader(stream, static_cast<uint16_t>(piece.size()));
    stream.write(piece.data(), piece.size(), true);
}

}  // namespace tabra
