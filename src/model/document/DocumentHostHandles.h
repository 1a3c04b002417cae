#pragma once
// Three small interfaces of the document that the host calls: the hold count, the linked
// document with the host's link number, and the template name the document adds to the host's
// names. The document class derives from this part and answers the last two interfaces with it.
#include <cstdint>

#include "core/Com.h"
#include "model/interface/IDocumentHold.h"
#include "model/interface/IDocumentLink.h"
#include "model/interface/IDocumentTemplateName.h"

namespace tabra {

// The last platform compatibility version whose documents name themselves "Template".
inline constexpr int32_t kLastVersionNamingTemplate = 80308;

class DocumentHostHandles : public IDocumentHold, public IDocumentLink, public IDocumentTemplateName {
public:
    void hold(bool raise) override;
    bool isHeld() override { return holdCount_ != 0; }

    void linkDocument(IUnknown* object) override;
    core::ComPtr<IUnknown> getLinkedObject() override { return linked_; }
    bool isLinked() override { return static_cast<bool>(linked_); }
    void setLinkInt(int32_t value) override { linkInt_ = value; }
    int32_t getLinkInt() override { return linkInt_; }

    void writeTemplateName(NoCaseNameSet& names) override;

protected:
    ~DocumentHostHandles() = default;

private:
    uint32_t holdCount_ = 0;
    core::ComPtr<IUnknown> linked_;
    int32_t linkInt_ = 0;
};

}  // namespace tabra
