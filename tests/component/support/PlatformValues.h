#pragma once
// The platform's colour, line, font and picture values as a script hands them to a property,
// and what a property read gives back, for tests of the scripting objects.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ColorValue.h"
#include "core/Com.h"
#include "core/FontValue.h"
#include "core/LineValue.h"
#include "core/Picture.h"
#include "core/PictureValue.h"
#include "core/Process.h"
#include "core/Value.h"
#include "support/CommandOutput.h"

namespace tabra::test {

// The value classes as the platform's core services register them.
inline void registerValueClasses(core::ZOKA_Process& process)
{
    core::register_color_value(process);
    core::register_line_value(process);
    core::register_font_value(process);
}

template <class Interface>
core::ComPtr<Interface> newValueObject(const GUID& classId)
{
    core::ZOKA_Process* process = core::current_process();
    core::ComPtr<Interface> object = process ? process->createObject<Interface>(classId) : nullptr;
    EXPECT_TRUE(object) << "the value class is not registered";
    return object;
}

inline core::Value colorValue(const core::Color& color)
{
    const auto object = newValueObject<core::IColorValue>(core::kColorValueClassId);
    object->setColor(color);
    return core::Value(core::query<core::IValue>(object.get()).get());
}

inline core::Value lineValue(const core::Y4Line& line)
{
    const auto object = newValueObject<core::ILineValue>(core::kLineValueClassId);
    object->setLine(line);
    return core::Value(core::query<core::IValue>(object.get()).get());
}

inline core::Value fontValue(const core::Font& font)
{
    const auto object = newValueObject<core::IFontValue>(core::kFontValueClassId);
    object->setFont(font);
    return core::Value(core::query<core::IValue>(object.get()).get());
}

// The colour, line, font or picture a read gave; a failed test when the value holds none.
template <class Interface>
core::ComPtr<Interface> heldBy(const core::Value& value)
{
    core::ComPtr<Interface> held = core::query<Interface>(value.getIValue());
    EXPECT_TRUE(held) << "the value holds no object of the interface";
    return held;
}

// A PNG of the size and colour drawn by Python's imaging library; empty when it cannot run.
inline std::vector<uint8_t> pngFromPython(int width, int height)
{
    const std::string hex = commandOutput(
        "/usr/bin/python3 -c \"import io, sys; from PIL import Image; b = io.BytesIO(); Image.new('RGB', (" +
        std::to_string(width) + ", " + std::to_string(height) +
        "), (20, 120, 220)).save(b, 'PNG'); sys.stdout.write(b.getvalue().hex())\" 2>/dev/null");
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

}  // namespace tabra::test
