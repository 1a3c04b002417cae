// The font cache of a measuring context: which fonts find one entry.
#include "model/measure/MeasureFontCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tabra {
namespace {

// Checks lookups by inserting entries built from small font factories and comparing the entry that
// find returns with the one inserted. The first test is table-driven: a row caches one font,
// alters a copy of it and states whether the altered copy still reaches the same entry. The second
// fills one cache with fonts that differ only in face and looks them up after the last insert.
core::Font logicalFont()
{
    core::Font font;
    font.setFaceName(u"Arial");
    font.setSize(100);
    return font;
}

// A relative font that sets only the face and the height.
core::Font faceAndHeight()
{
    core::Font font = logicalFont();
    font.setKind(core::kRelativeFont);
    font.setAttributeMask(core::kFontFaceName | core::kFontHeight);
    return font;
}

// A row applies change to a copy of the font that cached builds; sameEntry tells whether that copy
// must still find the cached font's entry.
struct Case {
    const char* name;
    std::function<core::Font()> cached;
    std::function<void(core::Font&)> change;
    bool sameEntry;
};

TEST(MeasureFontCacheTest, FindsTheEntryOfAnEqualFontWithTheSameSizeWord)
{
    // The base font decides the outcome: a bold weight still hits under faceAndHeight, whose mask
    // leaves weight out, but misses under logicalFont.
    const Case cases[] = {
        {"a copy", logicalFont, [](core::Font&) {}, true},
        {"an unset weight", faceAndHeight, [](core::Font& f) { f.logFont().weight = core::kBoldFontWeight; }, true},
        {"an unset italic", faceAndHeight, [](core::Font& f) { f.logFont().italic = 1; }, true},
        {"an unset width and quality", faceAndHeight,
         [](core::Font& f) {
             f.logFont().width = 7;
             f.logFont().quality = 2;
         },
         true},
        {"another weight", logicalFont, [](core::Font& f) { f.logFont().weight = core::kBoldFontWeight; }, false},
        {"another face", logicalFont, [](core::Font& f) { f.setFaceName(u"Courier New"); }, false},
        {"another face where set", faceAndHeight, [](core::Font& f) { f.setFaceName(u"Courier New"); }, false},
        {"another height", logicalFont, [](core::Font& f) { f.logFont().height = 120; }, false},
        {"another size word", logicalFont, [](core::Font& f) { f.setSize(120); }, false},
        {"another kind", faceAndHeight, [](core::Font& f) { f.setKind(core::kStyleFont); }, false},
        {"another mask", faceAndHeight, [](core::Font& f) { f.setAttributeMask(core::kFontFaceName); }, false},
        {"a set orientation", logicalFont, [](core::Font& f) { f.logFont().orientation = 900; }, false},
    };
    for (const Case& c : cases) {
        // A new cache for each row keeps an entry from an earlier row from answering the lookup.
        MeasureFontCache cache;
        const core::Font cached = c.cached();
        const RefPtr<MeasureFontEntry> entry = makeRef<MeasureFontEntry>(cached, cached.logFont(), FontMetrics{});
        cache.insert(entry);
        core::Font asked = cached;
        c.change(asked);
        EXPECT_EQ(cache.find(asked) == entry, c.sameEntry) << c.name;
        // The unchanged font must still hit after the altered lookup, so a row expecting a miss
        // can't pass merely because the insert failed.
        EXPECT_EQ(cache.find(cached), entry) << c.name;
    }
}

TEST(MeasureFontCacheTest, KeepsFontsOfOneHashApart)
{
    // Fonts alike in every hashed field but the face share a bucket and stay distinct entries.
    MeasureFontCache cache;
    std::vector<RefPtr<MeasureFontEntry>> entries;
    for (const char16_t* face : {u"Arial", u"Courier New", u"Times New Roman", u"Verdana"}) {
        core::Font font = logicalFont();
        font.setFaceName(face);
        entries.push_back(makeRef<MeasureFontEntry>(font, font.logFont(), FontMetrics{}));
        cache.insert(entries.back());
    }
    EXPECT_EQ(cache.size(), entries.size());
    // A find that took the bucket's first entry without comparing faces would return one entry for
    // all four fonts and fail three of these checks.
    for (const RefPtr<MeasureFontEntry>& entry : entries) EXPECT_EQ(cache.find(entry->font()), entry);
}

}  // namespace
}  // namespace tabra
