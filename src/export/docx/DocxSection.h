#pragma once
// What the writers of one section's body share: the section's record, the document with its
// layouter and metrics, and the body part they write into.
#include "export/docx/DocxXmlPart.h"
#include "export/docx/WordSectionRecord.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/ZoomScale.h"

namespace tabra {

struct DocxSection {
    WordSectionRecord& record;
    ITabraDocument& document;
    ITabraLayouter& layouter;
    const ZoomScale& metrics;
    DocxXmlPart& body;
};

}  // namespace tabra
