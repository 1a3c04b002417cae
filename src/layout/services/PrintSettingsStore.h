#pragma once
// Print settings kept in the platform settings storage, under the key "Common" + "/" +
// "SpreadsheetDocumentPrintSettings" (both terms in the process's language) and the caller's
// settings name. The name is only part of the key: the storage keeps every entry in its one
// settings file and never makes a path of a name.
#include <string_view>

#include "core/PrintSettings.h"
#include "core/SettingsStorage.h"

namespace tabra {

// The key of the print settings of the name.
core::SettingsKey printSettingsKey(std::u16string_view name);

// The print settings stored under the name; null without a settings storage or when it holds no
// print settings there.
core::ComPtr<core::IPrintSettings> loadStoredPrintSettings(std::u16string_view name);

// Stores the settings under the name when there is a settings storage and saving is allowed (no
// permission service, or one that allows it); otherwise nothing happens.
void storePrintSettingsUnder(std::u16string_view name, core::IPrintSettings* settings);

}  // namespace tabra
