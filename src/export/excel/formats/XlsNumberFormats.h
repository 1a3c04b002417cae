#pragma once
// The number formats of the workbook: a code that is one of Excel's built-in formats is referred
// to by its built-in id; every other code gets an id of the workbook's own, from 164 on (the ids
// below are Excel's, some of them built-in only in some languages), and a FORMAT record.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "export/excel/biff/BiffRecord.h"

namespace tabra {

class XlsNumberFormats {
public:
    static constexpr uint16_t kFirstCustomId = 164;
    // A workbook holds at most 218 FORMAT records; a SpreadsheetML style sheet has ids up to 65,535.
    static constexpr size_t kMaxCustomFormats = 218;
    static constexpr size_t kMaxXlsxCustomFormats = 0xFFFF - kFirstCustomId;

    explicit XlsNumberFormats(size_t maxCustomFormats = kMaxCustomFormats) noexcept : maxCustomFormats_(maxCustomFormats) {}

    struct CustomFormat {
        uint16_t id;
        std::u16string code;
    };

    // A FORMAT record holds a code of at most 255 characters.
    static constexpr size_t kMaxCodeLength = 255;

    // The built-in id of the code, else the custom id it has or now gets; none for a code longer
    // than a FORMAT record holds (its cell is written as its text). A custom format past the
    // workbook's limit raises the Excel export's size error.
    std::optional<uint16_t> idOf(std::u16string_view code);
    // Whether idOf gives the code an id (it may still raise the size error).
    static bool holds(std::u16string_view code) noexcept { return code.size() <= kMaxCodeLength; }

    // The custom formats in the order they got their ids.
    const std::vector<CustomFormat>& customFormats() const noexcept { return custom_; }

    // FORMAT record of a custom format: the id, then the code as a character count (u16), the
    // flag 0x01 and UTF-16.
    static BiffBytesRecord record(const CustomFormat& format);

private:
    size_t maxCustomFormats_;
    std::vector<CustomFormat> custom_;
    std::unordered_map<std::u16string, uint16_t> ids_;
};

}  // namespace tabra
