#pragma once
// The platform's ZEDO type system: value types that write and read the values of one platform
// type as ZEDO data, references to types the platform knows by namespace and identifier, the
// factory service that components register their types, model files, namespaces and prefixes
// with, and the schema registry that knows where the schema of a namespace lies.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"

namespace core {
class Value;
class ZOKA_Process;
}  // namespace core
namespace xml2 {
struct IXmlReader;
struct IXmlWriter;
}  // namespace xml2

namespace zedo {

// A value type of a component: the type's identity and the ZEDO form of its values.
struct IZedoValueType : IUnknown {
    static constexpr GUID iid = core::guid("{52EDF531-CFCC-4568-9D17-C571103B79F9}");

    virtual GUID typeId() = 0;
    virtual std::u16string typeName() = 0;
    virtual std::u16string typeNamespace() = 0;
    // Writes the value's form into the writer's current element.
    virtual void writeValue(const core::Value& value, IUnknown* serializer, xml2::IXmlWriter& writer, IUnknown* context) = 0;
    // Reads a value from the children of the element the reader stands on.
    virtual void readValue(IUnknown* serializer, xml2::IXmlReader& reader, IUnknown* context, core::Value& out) = 0;

protected:
    ~IZedoValueType() = default;
};

// A type the platform knows by namespace and identifier (an enumeration or another platform type).
struct IZedoTypeReference : IUnknown {
    static constexpr GUID iid = core::guid("{8C1E6B52-4F0A-4D7E-9B3C-2A5D7E9F1C04}");

    virtual std::u16string typeNamespace() = 0;
    virtual GUID typeId() = 0;

protected:
    ~IZedoTypeReference() = default;
};

// Makes type references; made through the process from kTypeReferenceFactoryClassId.
struct ITypeReferenceFactory : IUnknown {
    static constexpr GUID iid = core::guid("{51D9BB35-5176-4E59-ADD0-D8CDBFEA05AD}");

    virtual core::ComPtr<IZedoTypeReference> createReference(std::u16string_view typeNamespace, const GUID& typeId) = 0;

protected:
    ~ITypeReferenceFactory() = default;
};

inline constexpr GUID kTypeReferenceFactoryClassId = core::guid("{3C478738-1165-4BE6-8F79-E15A3C32BB35}");

// The ZEDO factory: a process service under its interface identifier.
struct IZedoFactory : IUnknown {
    static constexpr GUID iid = core::guid("{A832A3C3-2E96-4EFD-B14A-C57476DE4490}");

    // A value type or a type reference; anything else raises core::IllegalArgumentException.
    virtual void registerType(IUnknown* type) = 0;
    // The model file of a component, a URL of the component's resources.
    virtual void loadModel(std::u16string_view url) = 0;
    // A namespace the loaded models declare, taken into use.
    virtual void takeNamespace(std::u16string_view typeNamespace) = 0;
    virtual void setPrefix(std::u16string_view typeNamespace, std::u16string_view prefix) = 0;

    // The value type of a type identifier, the last registered; null when none.
    virtual core::ComPtr<IZedoValueType> findValueType(const GUID& typeId) = 0;
    // The value type of a type name (as an element's declared type gives it), the last registered;
    // null when none.
    virtual core::ComPtr<IZedoValueType> findValueTypeNamed(std::u16string_view typeName) = 0;
    // Whether a type of the namespace and identifier is registered, as a value type or a reference.
    virtual bool knowsType(std::u16string_view typeNamespace, const GUID& typeId) = 0;
    // The prefix set for a namespace; empty when none.
    virtual std::u16string prefixOf(std::u16string_view typeNamespace) = 0;
    virtual std::vector<std::u16string> loadedModels() = 0;
    virtual std::vector<std::u16string> takenNamespaces() = 0;

protected:
    ~IZedoFactory() = default;
};

// The schema registry: a process service under its interface identifier.
struct ISchemaRegistry : IUnknown {
    static constexpr GUID iid = core::guid("{ED56E973-66F1-4698-BD2D-22BB769F46D2}");

    virtual void registerSchemaLocation(std::u16string_view typeNamespace, std::u16string_view url) = 0;
    // The location registered last for the namespace; empty when none.
    virtual std::u16string schemaLocation(std::u16string_view typeNamespace) = 0;

protected:
    ~ISchemaRegistry() = default;
};

// The factory and the registry hold at most this many entries of each kind; one more raises
// core::IllegalArgumentException.
inline constexpr size_t kMaxZedoRegistrations = 4096;

// Registers the factory and the registry as services of the process and the type-reference
// factory as a class.
void register_zedo_types(core::ZOKA_Process& process);

}  // namespace zedo
