/*
 * Writes one large XML part in different ways and checks that the way makes no difference to the
 * result. writeRows builds the part and leaves its ending to a callback, and packed turns a
 * ZipPackage into bytes. Deflating while writing must give the same package as deflating the
 * finished bytes, provided part and package use the same level. Endings that do not suit the
 * options, and parts of another level than their package, must throw.
 */
#include "model/export/XmlPartBuffer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "model/DocumentTestSupport.h"
#include "model/export/ZipPackage.h"
#include "services/PlatformServices.h"

namespace tabra {
namespace {

// Shared by part and package: the byte comparison holds only if both deflate at the same level.
constexpr int32_t kLevel = 1;

// A part of many rows, larger than what the deflater hands its thread at a time.
template <typename Finish>
auto writeRows(XmlPartOptions options, Finish&& finish)
{
    XmlPartBuffer part(u"test", options);
    part.writer()->startElement(u"sheetData");
    for (int row = 1; row <= 20000; ++row) {
        part.writer()->startElement(u"row");
        part.writer()->writeAttribute(u"r", std::u16string(u"R") + static_cast<char16_t>(u'0' + row % 10));
        // "&" and "<" make the writer escape, and the tail of 0 to 6 letters varies the row
        // length.
        part.writer()->writeText(u"a & b < c " + std::u16string(static_cast<size_t>(row % 7), u'x'));
        part.writer()->endElement();
    }
    part.writer()->endElement();
    // Called while part is alive; the plain auto return type hands the result back by value, so it
    // outlives the part.
    return finish(part);
}

// The package written through the platform's packer, which the process hands out.
std::vector<uint8_t> packed(ZipPackage& package)
{
    // Must stay alive until the package is written, since the packer comes from it.
    test::CurrentProcess process;
    services::register_platform_services(process.process());
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    package.writeToStream(*stream);
    // Writing leaves the position at the end, so reading needs a rewind.
    stream->seek(0, core::SeekOrigin::Begin);
    return core::read_all(*stream, core::kMaxMemoryStreamSize);
}

TEST(XmlPartBuffer, APartDeflatedAsWrittenPacksAsItsBytesWould)
{
    const std::vector<uint8_t> bytes = writeRows({}, [](XmlPartBuffer& part) { return part.finish(); });
    // Guards the comparison: a part under 524288 bytes might never reach the deflater's handover
    // between threads.
    ASSERT_GT(bytes.size(), size_t{1} << 19);
    ZipPackage plain;
    plain.setDeflateLevel(kLevel);
    plain.add(u"xl/worksheets/sheet1.xml", bytes);
    ZipPackage deflated;
    deflated.setDeflateLevel(kLevel);
    deflated.add(u"xl/worksheets/sheet1.xml",
                 writeRows({.deflateLevel = kLevel}, [](XmlPartBuffer& part) { return part.finishDeflated(); }));
    EXPECT_EQ(packed(deflated), packed(plain));

    const core::ComPtr<core::IByteStream> stream = writeRows({}, [](XmlPartBuffer& part) { return part.finishStream(); });
    EXPECT_EQ(core::read_all(*stream, core::kMaxMemoryStreamSize), bytes);
}

TEST(XmlPartBuffer, RefusesTheOtherFinishAndAPartDeflatedAtAnotherLevelThanItsPackage)
{
    // Default options set no level, so there is no deflated form to finish.
    EXPECT_THROW(writeRows({}, [](XmlPartBuffer& part) { return part.finishDeflated(); }), core::Exception);
    EXPECT_THROW(writeRows({.deflateLevel = kLevel}, [](XmlPartBuffer& part) { return part.finish(); }), core::Exception);
    ZipPackage package;
    package.setDeflateLevel(6);
    // Finishing succeeds here, as the options ask for deflating; it is add that must refuse level
    // 1 in a package of level 6.
    EXPECT_THROW(package.add(u"a.xml", writeRows({.deflateLevel = kLevel}, [](XmlPartBuffer& part) { return part.finishDeflated(); })),
                 core::Exception);
}

}  // namespace
}  // namespace tabra
