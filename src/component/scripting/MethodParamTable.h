#pragma once
// The parameter descriptions of a type's methods (describeMethodParams of its type object). A
// method is recognised by its Russian name, compared exactly with the names of the table, so the
// description does not depend on the order of the method rows; the recognised entry is cached by
// method index for the first kCachedMethods methods. A table therefore serves one type only.
//
//   const tabra::MethodParamTable& describedMethods()
//   {
//       static const tabra::MethodParamTable table({
//           {u"Очистить", {{{kClearTextTerm, false, false, core::TypeDomainPattern(core::kBooleanTypeId)}}}},
//       });
//       return table;
//   }
//   int SheetDef::describeMethodParams(int m, int v, core::ContextVariantInfo* out)
//   {
//       return describedMethods().describe(*this, m, v, out);
//   }
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "component/scripting/Descriptors.h"
#include "core/ContextInfo.h"
#include "core/ScriptingInterfaces.h"

namespace tabra {

// One syntax variant: the parameters in call order.
using ParamVariant = std::vector<ParamDescriptor>;

struct MethodParams {
    const char16_t* russianName;
    std::vector<ParamVariant> variants;  // at least one
};

class MethodParamTable {
public:
    static constexpr int kCachedMethods = 256;

    explicit MethodParamTable(std::vector<MethodParams> methods);
    MethodParamTable(const MethodParamTable&) = delete;
    MethodParamTable& operator=(const MethodParamTable&) = delete;

    // For method methodIndex of the definition: without a variant record, the number of
    // variants; with one, appends the parameters of the variant and answers its index. A method
    // of one variant appends it whatever variantIndex is (answer 0); a method of several appends
    // variant variantIndex, or nothing with kNothingDescribed when there is no such variant. A
    // method not in the table: kNothingDescribed, nothing appended.
    int describe(core::IContextDef& definition, int methodIndex, int variantIndex, core::ContextVariantInfo* variant) const;

private:
    // The entry of the method, or -1.
    int entryOf(core::IContextDef& definition, int methodIndex) const;

    std::vector<MethodParams> methods_;
    // Recognised entries by method index; -1 until recognised. Written without a lock: threads
    // that recognise the same method store the same entry.
    mutable std::array<std::atomic<int32_t>, kCachedMethods> cache_;
};

}  // namespace tabra
