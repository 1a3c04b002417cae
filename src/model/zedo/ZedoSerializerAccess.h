#pragma once
// The value serializer a ZEDO write or read was given: the object's serializer interface, or the
// platform's own serializer when the caller gives none. An object without the interface raises
// the ZEDO error code 11.
#include "core/Com.h"
#include "model/zedo/ZedoText.h"
#include "xml2/ZedoSerializer.h"

namespace tabra::zedo {

inline core::ComPtr<::zedo::IZedoSerializer> serializerOf(IUnknown* serializer)
{
    if (!serializer) return ::zedo::create_zedo_serializer();
    const core::ComPtr<::zedo::IZedoSerializer> values = core::query<::zedo::IZedoSerializer>(serializer);
    if (!values) throw makeInvalidValueError(u"serializer");
    return values;
}

}  // namespace tabra::zedo
