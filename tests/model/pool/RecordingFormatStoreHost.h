#pragma once
// A document that only records what its formats and values ask of it: the change marks, the steps
// of a style-remap rebuild and of resource passes in their order, and the format indexes it holds
// for compaction. It has no view, no style design and no drawings; its nested objects are what
// nestedPass does.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Picture.h"
#include "model/drawing/DrawingItem.h"
#include "model/pool/FormatStoreHost.h"

namespace tabra {

class RecordingFormatStoreHost : public FormatStoreHost {
public:
    virtual ~RecordingFormatStoreHost() = default;

    void markFormatStoreChanged() override { ++changeMarks; }
    bool isStyleRemapped() override { return remapped; }
    IUnknown* formatStyleDesign() override { return nullptr; }
    IAttachedView* formatStoreView() override { return nullptr; }
    IDocumentText& formatStoreText() override { throw std::logic_error("the document's texts are not needed here"); }
    const GUID& formatStoreInstanceId() override { return instanceId; }
    const DrawingList& formatStoreDrawings() override { return drawings; }
    std::optional<uint64_t> formatPoolEpochOf(ITabraDocument&) override { return std::nullopt; }
    void collectPictureSubstitutes() override { steps.push_back("pictures"); }
    void enterStyleRemap() override
    {
        steps.push_back("remap mode");
        remapped = true;
    }
    void forEachFormatIndex(const std::function<void(int32_t& index)>& visit) override
    {
        for (int32_t& index : formatIndexes) visit(index);
    }
    ITabraDocument& formatStoreDocument() override
    {
        throw std::logic_error("the document's interface is not needed here");
    }
    void visitNestedResources(IUnknown* visitor, const ResourceKinds& kinds, bool convert) override
    {
        steps.push_back(convert ? "nested conversion" : "nested visit");
        if (nestedPass) nestedPass(visitor, kinds, convert);
    }
    core::Y4Picture& backgroundPicture() override { return background; }
    void picturesReplacing() override { steps.push_back("pictures replacing"); }

    int changeMarks = 0;
    bool remapped = false;
    GUID instanceId{};
    DrawingList drawings;
    std::vector<std::string> steps;
    std::vector<int32_t> formatIndexes;
    std::function<void(IUnknown* visitor, const ResourceKinds& kinds, bool convert)> nestedPass;
    core::Y4Picture background;
};

}  // namespace tabra
