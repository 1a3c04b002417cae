/*
 * Holds the print settings object and the content records of the header and footer parts. The
 * settings object comes from the current process through createSettings; until that has succeeded,
 * reads answer an empty value and writes are dropped. The parts exist from the start and do not
 * depend on it.
 */
#include "model/print/PrintSetup.h"

#include <string>

#include "core/Exception.h"
#include "core/Process.h"
#include "core/Utf.h"

namespace tabra {

PrintSetup::PrintSetup() { printArea_.setEmptyRectangle(); }

void PrintSetup::createSettings()
{
    // Without a current process settings_ stays as it was.
    if (core::ZOKA_Process* process = core::current_process())
        settings_ = process->createObject<core::IPrintSettings>(core::kPrintSettingsClassId);
}

core::Value PrintSetup::value(int32_t index) const { return settings_ ? settings_->getValue(index) : core::Value(); }

void PrintSetup::setValue(int32_t index, const core::Value& value)
{
    if (settings_) settings_->setValue(index, value);
}

void PrintSetup::clearParts()
{
    for (Parts* parts : {&headerParts_, &footerParts_})
        for (ContentRecord& part : *parts) part = ContentRecord();
}

void PrintSetup::forEachPart(const std::function<void(ContentRecord& part)>& visit)
{
    // Visits in pairs: header 0, footer 0, header 1, footer 1 and so on.
    for (size_t i = 0; i < headerParts_.size(); ++i)
        for (Parts* parts : {&headerParts_, &footerParts_}) visit((*parts)[i]);
}

ContentRecord& PrintSetup::partAt(Parts& parts, uint64_t index)
{
    if (index >= parts.size())
        throw core::IllegalArgumentException(u"index", u"tabra", u"SheetDocument",
                                             u"header and footer part " + core::utf8_to_utf16(std::to_string(index)) +
                                                 u" is outside 0..2");
    return parts[index];
}

}  // namespace tabra
