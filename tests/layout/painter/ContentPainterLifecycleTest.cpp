// The content painter's attachment, the references it holds and the operations it hands through.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "layout/RecordingPaintTarget.h"
#include "layout/layouter/LayouterFixture.h"
#include "layout/painter/TabraContentPainter.h"
#include "model/common/TabraException.h"

namespace tabra::test {
namespace {

// Checks what the painter holds by counting references, and what it paints by the lines a
// recording target logs. The count is read through a paired AddRef and Release, so it includes the
// test's own pointer: 1 means that only the test holds the object, 2 that the painter does too.
// Tests attach targets to the painter made in SetUp and compare counts or log lines around attach,
// detach, paint and release.
uint32_t referencesOf(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

core::ComPtr<RecordingPaintTarget> newTarget()
{
    // Typed as the requested interface, because that is the pointer written through the void**;
    // the cast to the class comes afterwards.
    IPaintTarget* raw = nullptr;
    EXPECT_EQ(core::create_plain<RecordingPaintTarget>(IPaintTarget::iid, reinterpret_cast<void**>(&raw)), S_OK);
    // adopt takes over the reference from creation without adding one, so a new target counts 1.
    return core::ComPtr<RecordingPaintTarget>::adopt(static_cast<RecordingPaintTarget*>(raw));
}

// A view's target with the lock the painter holds while repainting; it logs the lock's changes
// among its paint calls and can fail the paint.
class LockingPaintTarget : public RecordingPaintTarget, public IHostPaintLock {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        // The cast matters: the lock is a second base with its own address, so a plain this would
        // be the wrong pointer once turned into void*.
        if (iid == IHostPaintLock::iid) return static_cast<IHostPaintLock*>(this);
        return RecordingPaintTarget::findInterface(iid);
    }
    int32_t getLockState() override { return state; }
    void setLockState(int32_t value) override
    {
        state = value;
        // Logged in the same list as the paint calls, so a test can check their order.
        lines.push_back("{\"op\":\"setLockState\",\"state\":" + std::to_string(value) + "}");
    }
    void beginPaint(const core::Rect& rect, int32_t hint1, int32_t hint2) override
    {
        // Thrown before the base class logs, so a failed paint leaves no beginPaint line.
        if (failPaint) throw std::runtime_error("target failed");
        RecordingPaintTarget::beginPaint(rect, hint1, hint2);
    }

    // Differs from the states the test passes, 3 and 5, so a restored lock can be told from one
    // that was merely set.
    int32_t state = 7;
    bool failPaint = false;
};

class ContentPainterLifecycleTest : public LayouterFixture {
public:
    void SetUp() override
    {
        bind();
        ASSERT_EQ(TabraContentPainter::creator(nullptr, ITabraContentPainter::iid, painter.putVoid()), S_OK);
    }
    // The cast holds because SetUp creates the painter through this class's creator; it must not
    // be used after painter.reset().
    TabraContentPainter& object() { return *static_cast<TabraContentPainter*>(painter.get()); }

    core::ComPtr<ITabraContentPainter> painter;
};

TEST_F(ContentPainterLifecycleTest, AttachingAgainPaintsOnTheSecondTargetAndReleasesTheFirst)
{
    auto first = newTarget();
    auto second = newTarget();
    // The tests that paint bind their target first; those that only count references or forward a
    // call do without.
    first->bind(layouter.get(), measure.get());
    second->bind(layouter.get(), measure.get());
    ASSERT_EQ(referencesOf(first.get()), 1u);

    painter->attach(document.get(), *layouter->getMetrics(), first.get(), {});
    EXPECT_EQ(referencesOf(first.get()), 2u);
    painter->detach();
    EXPECT_EQ(referencesOf(first.get()), 1u);
    EXPECT_EQ(object().document(), document.get()) << "detach keeps the document";

    painter->attach(document.get(), *layouter->getMetrics(), second.get(), {});
    // Cleared so that any line found below can only come from the paint on the second target.
    first->lines.clear();
    painter->paint({0, 0, 50, 20}, 0, 0);
    EXPECT_TRUE(first->lines.empty());
    EXPECT_EQ(second->linesOf("beginPaint"), std::vector<std::string>{R"({"op":"beginPaint","rect":[0,0,50,20]})"});

    painter->attach(document.get(), *layouter->getMetrics(), first.get(), {});
    EXPECT_EQ(referencesOf(second.get()), 1u) << "attach without detach releases the previous target";
}

TEST_F(ContentPainterLifecycleTest, AttachCopiesMetricsAndOptionsAndReplacesThePicture)
{
    auto target = newTarget();
    auto picture = newTarget();
    ZoomScale metrics = *layouter->getMetrics();
    metrics.zoom = 150;
    ContentPainterOptions options;
    options.backgroundPicture = core::ComPtr<IUnknown>(static_cast<IPaintTarget*>(picture.get()));
    options.language = u"ru";
    painter->attach(document.get(), metrics, target.get(), options);
    // The local copies are dropped or changed after attach, so the values checked next must be the
    // painter's own. The picture's count of 2 is then the test's pointer and the painter's.
    options.backgroundPicture.reset();
    metrics.zoom = 50;
    options.language = u"en";
    EXPECT_EQ(object().metrics().zoom, 150);
    EXPECT_EQ(object().options().language, u"ru");
    EXPECT_EQ(referencesOf(picture.get()), 2u);

    painter->attach(document.get(), metrics, target.get(), {});
    EXPECT_EQ(referencesOf(picture.get()), 1u) << "a null picture releases the earlier one";
    EXPECT_FALSE(object().options().backgroundPicture);
}

TEST_F(ContentPainterLifecycleTest, ReleasingThePainterReleasesDocumentAndTarget)
{
    auto target = newTarget();
    // The fixture holds the document as well, so the count is compared with this starting value
    // and not with 1.
    const uint32_t documentReferences = referencesOf(document.get());
    painter->attach(document.get(), *layouter->getMetrics(), target.get(), {});
    EXPECT_EQ(referencesOf(document.get()), documentReferences + 1);
    // Drops the last reference without a detach, so destruction alone must release both objects.
    painter.reset();
    EXPECT_EQ(referencesOf(document.get()), documentReferences);
    EXPECT_EQ(referencesOf(target.get()), 1u);
}

TEST_F(ContentPainterLifecycleTest, ForwardToSourceHandsThroughArgumentsAndResult)
{
    auto target = newTarget();
    painter->attach(document.get(), *layouter->getMetrics(), target.get(), {});
    // The result differs from the flag passed in, so an echoed argument would not pass for the
    // target's answer.
    EXPECT_EQ(painter->forwardToSource({1, 2, 3, 4}, 41), 42);
    EXPECT_EQ(target->lines, std::vector<std::string>{R"({"op":"hostExtras","rect":[1,2,3,4],"flag":41})"});
}

TEST_F(ContentPainterLifecycleTest, OverlayQueriesWithoutAnOverlayChangeNothing)
{
    // Nothing has been attached here: these calls must work on a painter without document or
    // target.
    painter->finishOverlay();
    EXPECT_FALSE(painter->hasOverlay());
    EXPECT_FALSE(painter->isOverlay(nullptr));
    EXPECT_EQ(painter->getViewRect(), core::Rect{});
}

TEST_F(ContentPainterLifecycleTest, SetFlagIsKept)
{
    EXPECT_FALSE(object().pictureFlag());
    painter->setFlag(true);
    EXPECT_TRUE(object().pictureFlag());
}

TEST_F(ContentPainterLifecycleTest, RepaintLockedWithoutALockPaintsNothing)
{
    auto target = newTarget();
    target->bind(layouter.get(), measure.get());
    painter->attach(document.get(), *layouter->getMetrics(), target.get(), {});
    painter->repaintLocked(3, {0, 0, 50, 20}, nullptr);
    // Without a lock the repaint is dropped; it does not fall back to painting unlocked.
    EXPECT_TRUE(target->lines.empty());
}

TEST_F(ContentPainterLifecycleTest, RepaintLockedPaintsUnderTheLockAndRestoresItOnFailure)
{
    IPaintTarget* raw = nullptr;
    ASSERT_EQ(core::create_plain<LockingPaintTarget>(IPaintTarget::iid, reinterpret_cast<void**>(&raw)), S_OK);
    // Owns the creation reference until the test ends; target is a plain pointer for reaching the
    // class's own members.
    auto holder = core::ComPtr<IPaintTarget>::adopt(raw);
    auto* target = static_cast<LockingPaintTarget*>(raw);
    target->bind(layouter.get(), measure.get());
    painter->attach(document.get(), *layouter->getMetrics(), target, {});

    painter->repaintLocked(3, {0, 0, 50, 20}, nullptr);
    // Guards the access to lines[1] and makes sure the first and last lines are different entries.
    ASSERT_GE(target->lines.size(), 3u);
    EXPECT_EQ(target->lines.front(), R"({"op":"setLockState","state":3})");
    EXPECT_EQ(target->lines[1], R"({"op":"beginPaint","rect":[0,0,50,20]})");
    // The state found before the repaint, 7, is put back after the last paint call.
    EXPECT_EQ(target->lines.back(), R"({"op":"setLockState","state":7})");
    EXPECT_EQ(target->state, 7);

    target->failPaint = true;
    // The exception reaches the caller, and the lock goes from 5 back to 7 on the way out.
    EXPECT_THROW(painter->repaintLocked(5, {0, 0, 50, 20}, nullptr), std::runtime_error);
    EXPECT_EQ(target->state, 7);
}

TEST_F(ContentPainterLifecycleTest, AnOverlayThatIsNoDrawingIsRefused)
{
    // Caught by hand because the detail text is checked too, which EXPECT_THROW cannot do.
    try {
        painter->updateRegion(nullptr, 0, false);
        ADD_FAILURE() << "updateRegion did not raise";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.detail(), u"content painter: the overlay is not a drawing");
    }
    // The refused call must leave no half-set overlay behind.
    EXPECT_FALSE(painter->hasOverlay());
}

}  // namespace
}  // namespace tabra::test
