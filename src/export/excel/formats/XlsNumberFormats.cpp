/*
 * Gives number format codes their ids and builds the FORMAT records of the custom ones, with a
 * vector keeping their order and a map finding a known code again.
 */
#include "export/excel/formats/XlsNumberFormats.h"

#include "export/excel/biff/BiffBytes.h"
#include "export/excel/writer/XlsSizeError.h"
#include "model/excel/ExcelBuiltinFormats.h"

namespace tabra {

namespace {

constexpr uint16_t kFormatRecordId = 0x041E;
constexpr uint8_t kUtf16Flag = 0x01;

}  // namespace

std::optional<uint16_t> XlsNumberFormats::idOf(std::u16string_view code)
{
    if (!holds(code)) return std::nullopt;
    if (const std::optional<uint32_t> builtin = excel::builtinFormatId(code)) return static_cast<uint16_t>(*builtin);
    std::u16string key(code);
    if (const auto found = ids_.find(key); found != ids_.end()) return found->second;
    // Tested after both lookups, so a full table still answers for built-in and known codes.
    if (custom_.size() >= maxCustomFormats_) throwXlsSizeError();
    // The id follows from the position, 164 for the first and 166 for the third, so entries must
    // not be removed or reordered.
    const auto id = static_cast<uint16_t>(kFirstCustomId + custom_.size());
    custom_.push_back({id, key});
    ids_.emplace(std::move(key), id);
    return id;
}

BiffBytesRecord XlsNumberFormats::record(const CustomFormat& format)
{
    const std::u16string_view code = format.code;
    std::vector<uint8_t> body;
    BiffBytes(body).u16(format.id).u16(static_cast<uint16_t>(code.size())).u8(kUtf16Flag).utf16(code);
    return BiffBytesRecord(kFormatRecordId, std::move(body));
}

}  // namespace tabra
