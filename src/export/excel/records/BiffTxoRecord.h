#pragma once
// TXO, the text of a text box or a note: the 18-byte record, then (for a text of one character or
// more) the text in UTF-16 over as many CONTINUE records as it needs, each starting with its own
// flag byte, and a CONTINUE with its two formatting runs.
#include <array>
#include <cstdint>
#include <string>

#include "export/excel/biff/BiffRecord.h"

namespace tabra {

class BiffTxoRecord : public BiffRecord {
public:
    // Offsets into the 18-byte body of the character count and the formatting runs' length.
    static constexpr size_t kTextLengthOffset = 10;
    static constexpr size_t kRunsLengthOffset = 12;

    BiffTxoRecord();
    void write(BiffOutput& stream) override;

    // The text and its character count; the runs length becomes that of the two runs.
    void setText(std::u16string text);
    const std::u16string& text() const noexcept { return text_; }

    std::array<uint8_t, 18> body{};
    // The font of the whole text, that of the first run.
    uint16_t fontIndex = 0;

private:
    std::u16string text_;
};

}  // namespace tabra
