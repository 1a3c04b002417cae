#pragma once
// The type object of SpreadsheetDocument: the one object of the type that the process keeps. It
// describes the type from the document's tables, creates new documents (new SpreadsheetDocument,
// without arguments) bound to itself, describes the methods' parameters, reports Write in method
// category 1 and answers the readability of the rows as the documents do.
#include "component/scripting/ContextDef.h"

namespace tabra {

class SpreadsheetDocumentDef : public ContextDef {
public:
    SpreadsheetDocumentDef() noexcept;

    // ---- IType ----
    // A new standalone document bound to this type object; null when it cannot be made.
    core::ComPtr<core::IValue> createIValue() override;
    // The constructor takes no arguments and makes what createIValue makes.
    bool hasCtor(int argumentCount) override;
    core::ComPtr<core::IValue> ctor(const core::ArgumentList& arguments) override;

    // ---- IContextDef: the rows' flags, except that the colours of group and header areas are
    // neither readable nor writable while the compatibility version is above 1 ----
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;

    // ---- Own operations of the extended information ----
    int describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant) override;
    bool isMethodInCategory1(int methodIndex) override;
};

}  // namespace tabra
