// The picture context class and the environment's default context, and rendering pictures bound
// to a context through the picture service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PictureFixtures.h"
#include "core/CoreServices.h"
#include "core/Environment.h"
#include "core/GraphicsServices.h"
#include "core/PictureContext.h"
#include "core/Process.h"
#include "image/PictureImage.h"
#include "image/PictureService.h"

namespace {

// An object to aggregate others into: it answers IUnknown only.
class Outer : public core::ObjectRoot, public IUnknown {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IUnknown>(this, iid); }
};

TEST(PictureContextTest, TheProcessMakesContextsPlainAndAggregated)
{
    core::ZOKA_Process process;
    core::register_graphics_services(process);
    const core::ComPtr<core::IPictureContext> a = process.createObject<core::IPictureContext>(core::kPictureContextClassId);
    const core::ComPtr<core::IPictureContext> b = process.createObject<core::IPictureContext>(core::kPictureContextClassId);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    // Two calls give two objects: the process shares no context between those who ask for the
    // class.
    EXPECT_NE(a, b);

    core::ComPtr<IUnknown> outer;
    // The outer object is declared before the inner one's holder and so outlives it at the end of
    // the test.
    ASSERT_EQ(core::create_plain<Outer>(IUnknown::iid, outer.putVoid()), S_OK);
    IUnknown* inner = nullptr;
    ASSERT_TRUE(process.createAggregated(core::kPictureContextClassId, outer.get(), &inner));
    // Takes over the reference that createAggregated handed out, so that it is given back when the
    // test ends.
    const core::ComPtr<IUnknown> held = core::ComPtr<IUnknown>::adopt(inner);
    // The query goes to the inner object's own IUnknown. The outer object knows no
    // IPictureContext, so asking it would find nothing.
    EXPECT_TRUE(core::query<core::IPictureContext>(inner));
    process.shutdown();
}

TEST(PictureContextTest, EachEnvironmentGivesOneDefaultContext)
{
    core::ZOKA_Process process;
    core::register_core_services(process);
    // A plain pointer to a service of the process, so it is used only before shutdown().
    auto* environment = process.getService<core::IPlatformEnvironment>();
    ASSERT_NE(environment, nullptr);
    const core::ComPtr<core::IPictureContext> context = environment->getDefaultPictureContext();
    ASSERT_TRUE(context);
    EXPECT_EQ(environment->getDefaultPictureContext(), context);
    // A second environment, made outside the process, shows that the default context belongs to
    // its environment and is not one for the whole program.
    EXPECT_NE(core::create_platform_environment()->getDefaultPictureContext(), context);
    process.shutdown();
}

TEST(PictureContextTest, APictureRendersToItsImageWhenItsContentCanBeHad)
{
    const core::ComPtr<core::IPictureService> service = core::create_picture_service();
    const core::ComPtr<core::IPictureContext> context = core::create_picture_context();
    const fixtures::Bytes png = fixtures::png(2, 1, {255, 0, 0, 255, 0, 255, 0, 255});
    core::Y4Picture reference = core::Y4Picture::fromBytes(png);
    // Only the kind turns into that of a library reference; the bytes stay in the picture and are
    // enough to render it. The case without content below has nothing but an id and gives no
    // image.
    reference.setKind(core::kLibraryPicture);
    struct Case {
        const char* what;
        core::Y4Picture picture;
        bool renders;
    };
    const Case cases[] = {
        {"held bytes", core::Y4Picture::fromBytes(png), true},
        {"reference with bytes", reference, true},
        {"library reference without content", core::Y4Picture::fromId(core::CompositeID(3)), false},
        {"missing file", core::Y4Picture::fromUrl(u"file:///nonexistent/tabra.png"), false},
        {"bytes of no picture format", core::Y4Picture::fromBytes({1, 2, 3}), false},
        {"empty", core::Y4Picture(), false},
    };
    for (const Case& c : cases) {
        for (bool rightToLeft : {false, true}) {
            // A picture whose content can't be had must give null here. An exception would leave
            // the loop at the third case and end the test, unlike getImage() of the same service,
            // which raises one for such pictures.
            const core::ComPtr<IUnknown> rendered = service->render(c.picture, context.get(), 100, rightToLeft, false);
            EXPECT_EQ(static_cast<bool>(rendered), c.renders) << c.what;
            if (!rendered) continue;
            // render() promises no more than an IUnknown, so the image has to be queried from it.
            // Both reading directions must give the picture's own 2 x 1 pixels.
            const core::ComPtr<image::IPictureImage> image = core::query<image::IPictureImage>(rendered);
            ASSERT_TRUE(image) << c.what;
            EXPECT_EQ(image->size(), (core::Size{2, 1})) << c.what;
        }
    }
}

}  // namespace
