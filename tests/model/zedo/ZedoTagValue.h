#pragma once
// A value object of a type of the tests' own, a tag holding a text, and the ZEDO value type that
// gives it a form: the text as the child "tag" of the value's element. Tags are equal when their
// texts are. Registered with a process's ZEDO factory, tags become values the form can hold.
#include <string>
#include <utility>

#include "core/Com.h"
#include "core/ContextImpl.h"
#include "core/Process.h"
#include "core/Value.h"
#include "model/zedo/ZedoText.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoTypes.h"

namespace tabra::test {

inline constexpr GUID kTagTypeId = core::guid("{5A1C7E20-3B94-4D6F-8E21-9C0B7A4D3E51}");
inline constexpr std::u16string_view kTagTypeName = u"Tag";

class TagValue : public core::ObjectRoot, public core::ObjectValueCore {
public:
    explicit TagValue(std::u16string text) : text(std::move(text)) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IValue>(this, iid); }
    const GUID* getTypeGuid() override { return &kTagTypeId; }
    void getString(std::u16string& out) override { out = text; }
    bool isEqual(core::IValue* other) override
    {
        const GUID* type = other ? other->getTypeGuid() : nullptr;
        return type && *type == kTagTypeId && static_cast<TagValue*>(other)->text == text;
    }
    size_t hashCode() override { return std::hash<std::u16string>()(text); }

    std::u16string text;
};

inline core::Value tagValue(std::u16string text)
{
    return core::Value(core::ComPtr<core::IValue>(new core::Object<TagValue>(std::move(text))).get());
}

class TagValueType : public core::ObjectRoot, public ::zedo::IZedoValueType {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<::zedo::IZedoValueType>(this, iid); }
    GUID typeId() override { return kTagTypeId; }
    std::u16string typeName() override { return std::u16string(kTagTypeName); }
    std::u16string typeNamespace() override { return std::u16string(::zedo::kSpreadsheetNamespace); }
    void writeValue(const core::Value& value, IUnknown*, xml2::IXmlWriter& writer, IUnknown*) override
    {
        zedo::writeTextElement(writer, u"tag", static_cast<TagValue*>(value.getIValue())->text);
    }
    void readValue(IUnknown*, xml2::IXmlReader& reader, IUnknown*, core::Value& out) override
    {
        std::u16string text;
        zedo::readChildren(reader, [&](std::u16string_view name) {
            if (name != u"tag") return false;
            text = zedo::readText(reader);
            return true;
        });
        out = tagValue(std::move(text));
    }
};

// Registers the ZEDO factory with the process when it has none, and the tag type with it.
inline void registerTagType(core::ZOKA_Process& process)
{
    if (!process.getService<::zedo::IZedoFactory>()) ::zedo::register_zedo_types(process);
    process.getService<::zedo::IZedoFactory>()->registerType(core::ComPtr<IUnknown>(new core::Object<TagValueType>()).get());
}

}  // namespace tabra::test
