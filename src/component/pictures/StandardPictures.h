#pragma once
// The component's standard pictures: icons of spreadsheet commands and chart kinds, kept in the
// picture archive y4res://tabra/tabracom.zip (entry "<number>.png" for picture number n).
#include <cstdint>
#include <span>

#include "core/Guid.h"
#include "core/Process.h"
#include "core/Term.h"

namespace tabra {

inline constexpr char16_t kStandardPictureArchive[] = u"y4res://tabra/tabracom.zip";

struct StandardPicture {
    int64_t number;  // the picture's number in the archive
    core::Term name;
    GUID id;
    const char* descriptionText;
    int32_t option;  // passed to the registry: 3 for PivotChart, else 0
};

// The sixteen pictures in registration order.
std::span<const StandardPicture> standardPictures() noexcept;

// Describes every standard picture to the process's picture registry, in order. Without a process
// or a registry nothing is registered.
void registerStandardPictures(core::ZOKA_Process* process);

}  // namespace tabra
