#pragma once
// The document-operations interface of the document class; DocumentScriptObject implements its operations,
// in the file of their concern.
//
// Some operations have the name and arguments of an operation of the main document interface but
// another meaning (the document's setReadOnly stores the flag; the operation also tells the host).
// This base answers them for the operations interface alone and hands them to the hooks named
// <operation>Operation, which DocumentScriptObject implements.
#include "model/interface/IDocumentOperations.h"

namespace tabra {

class DocumentOperationsBase : public IDocumentOperations {
public:
    void clearPrintArea() final { clearPrintAreaOperation(); }
    bool getReadOnly() final { return getReadOnlyOperation(); }
    void setReadOnly(bool on) final { setReadOnlyOperation(on); }
    int32_t getStepDirection() final { return getStepDirectionOperation(); }
    void setBackgroundPicture(const core::Y4Picture& picture) final { setBackgroundPictureOperation(picture); }
    bool getFixedBackground() final { return getFixedBackgroundOperation(); }
    void setFixedBackground(bool on) final { setFixedBackgroundOperation(on); }
    bool isTemplateMode() final { return isTemplateModeOperation(); }

protected:
    DocumentOperationsBase() = default;
    ~DocumentOperationsBase() = default;

    // The bodies of the operations that share their name with one of the main document interface.
    virtual void clearPrintAreaOperation() = 0;
    virtual bool getReadOnlyOperation() = 0;
    virtual void setReadOnlyOperation(bool) = 0;
    virtual int32_t getStepDirectionOperation() = 0;
    virtual void setBackgroundPictureOperation(const core::Y4Picture&) = 0;
    virtual bool getFixedBackgroundOperation() = 0;
    virtual void setFixedBackgroundOperation(bool) = 0;
    virtual bool isTemplateModeOperation() = 0;
};

}  // namespace tabra
