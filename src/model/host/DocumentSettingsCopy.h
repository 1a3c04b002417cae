#pragma once
// The settings of another document taken over: its languages, totals placement, services, style
// design and source, picture context, host and save-context flags and language code, and what an
// attached view that keeps settings takes from it; no change marking.
#include "model/host/DocumentViews.h"
#include "model/pool/SheetPictures.h"
#include "model/pool/StyleSource.h"
#include "model/settings/DocumentLanguages.h"
#include "model/settings/DocumentSettings.h"
#include "model/settings/PresentationContext.h"

namespace tabra {

struct ITabraDocument;

// The parts of the document the settings go into.
struct SettingsCopyParts {
    DocumentLanguages& languages;
    DocumentSettings& settings;
    StyleSource& styleSource;
    PresentationContext& presentation;
    SheetPictures& pictures;
    const DocumentViews& views;
};

void copySettingsFromDocument(const SettingsCopyParts& parts, ITabraDocument& source);

}  // namespace tabra
