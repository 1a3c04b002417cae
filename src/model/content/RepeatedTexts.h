#pragma once
// The texts most recently given to cells, so that a cell whose text is one of them shares that
// text's block instead of holding a copy (numbers and dates of a column repeat their display
// texts). A fixed table of records in sets of two slots: a text that does not repeat replaces the
// slot of a text that did not repeat either, so a column's repeating texts keep their slots
// among thousands of texts that occur once, and the table never grows.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/content/ContentRecord.h"

namespace tabra {

class RepeatedTexts {
public:
    // The slot for the text: the record of an earlier cell with exactly this text, or an empty
    // record for the caller to fill with the record of this text's first cell.
    ContentRecord& slotFor(std::u16string_view text);

    // Gives the cell's record the text: an empty record takes the record of an earlier cell with
    // exactly this text, block and all (from shared, a slot the caller keeps for the text, such as
    // a shared string's, or else from the text's slot here). Otherwise the record gets the text
    // that localText() makes, and when that text is all it holds, it fills the slot for the
    // cells after it.
    template <class LocalText>
    void give(ContentRecord& record, std::u16string_view text, LocalText&& localText, ContentRecord* shared = nullptr)
    {
        ContentRecord& slot = shared ? *shared : slotFor(text);
        if (slot.hasProperty(ContentRecord::kText) && record.getPropertyBits() == 0) {
            const uint64_t formatIndex = record.getFormatIndex();
            record = slot;
            record.setFormatIndex(formatIndex);
            return;
        }
        record.setText(localText());
        if (record.getPropertyBits() == ContentRecord::bit(ContentRecord::kText)) slot = record;
    }

private:
    static constexpr size_t kWays = 2;
    static constexpr size_t kSets = 2048;
    std::vector<ContentRecord> slots_ = std::vector<ContentRecord>(kSets * kWays);
    std::vector<uint8_t> repeated_ = std::vector<uint8_t>(kSets * kWays);  // the slot's text was found again
    // The hash of each slot's text: a text is compared only with the slots of its own hash, not
    // read from the memory of every text it passes.
    std::vector<size_t> hashes_ = std::vector<size_t>(kSets * kWays);
};

}  // namespace tabra
