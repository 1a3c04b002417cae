#include "PlainShaping.h"

#include <hb-aat.h>
#include <hb-ot.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "PositioningLookups.h"

namespace core::detail {

namespace {

// What is kept per thread: faces, fonts (a face at one scale) and, per font, pairs probed.
constexpr size_t kMaxKeptFaces = 8;
constexpr size_t kMaxKeptFonts = 32;
constexpr size_t kMaxKeptPairs = size_t(1) << 12;
// Characters past the Cyrillic supplement are never plain.
constexpr char32_t kPlainCharacterEnd = 0x0530;
constexpr char32_t kControlsEnd = 0x20;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLatin1ControlsEnd = 0xA0;
// Lookup flags that skip glyphs other than marks.
constexpr uint16_t kIgnoreBaseGlyphsOrLigatures = 0x0006;

constexpr hb_tag_t kKernTag = HB_TAG('k', 'e', 'r', 'n');
constexpr hb_feature_t kNoKerning{kKernTag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

// The script of a plain character: Latin for ASCII letters, common for the rest of printable ASCII.
hb_script_t scriptOf(char16_t c)
{
    if (c < kDelete) return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ? HB_SCRIPT_LATIN : HB_SCRIPT_COMMON;
    return hb_unicode_script(hb_unicode_funcs_get_default(), c);
}

bool isPlainCharacter(char32_t c)
{
    if (c >= kControlsEnd && c < kDelete) return true;  // printable ASCII
    if (c < kControlsEnd || (c >= kDelete && c < kLatin1ControlsEnd) || c >= kPlainCharacterEnd) return false;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    switch (hb_unicode_general_category(unicode, c)) {
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
    case HB_UNICODE_GENERAL_CATEGORY_PRIVATE_USE:
    case HB_UNICODE_GENERAL_CATEGORY_SURROGATE:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK: return false;
    default: break;
    }
    const hb_script_t script = hb_unicode_script(unicode, c);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_LATIN || script == HB_SCRIPT_GREEK ||
           script == HB_SCRIPT_CYRILLIC;
}

// What shaping may do at each glyph under one plan.
using GlyphUse = uint16_t;
constexpr GlyphUse kFreeGlyph = 0;  // nothing
constexpr GlyphUse kBlockedGlyph = UINT16_MAX;  // anything
constexpr GlyphUse kKernTableGlyph = UINT16_MAX - 1;  // the kern table's pairs (and nothing else)
// Other values: one plus the index of the one pair adjustment tried at the glyph.
constexpr uint32_t kMaxPairLookup = kKernTableGlyph - 2;

// The kern table's form: absent, of pairs only (version 0 with subtables of formats 0 and 2, which
// adjust two glyphs side by side), or another (state tables, Apple's form).
enum class KernTable : uint8_t { none, pairs, other };

constexpr size_t kKernHeaderSize = 4;
constexpr size_t kKernSubtableHeaderSize = 6;
constexpr uint16_t kKernPairFormat = 0;
constexpr uint16_t kKernClassFormat = 2;

KernTable kernTableOf(const std::vector<uint8_t>& table)
{
    if (table.empty()) return KernTable::none;
    auto u16 = [&table](size_t at) { return static_cast<uint16_t>(table[at] << 8 | table[at + 1]); };
    if (table.size() < kKernHeaderSize || u16(0) != 0) return KernTable::other;
    size_t at = kKernHeaderSize;
    for (uint16_t s = 0, count = u16(2); s < count; ++s) {
        if (table.size() - at < kKernSubtableHeaderSize) return KernTable::other;
        const uint16_t length = u16(at + 2);
        const uint16_t format = u16(at + 4) >> 8;
        if ((format != kKernPairFormat && format != kKernClassFormat) || length < kKernSubtableHeaderSize)
            return KernTable::other;
        if (table.size() - at <= length) break;
        at += length;
    }
    return KernTable::pairs;
}

// Whether shaping under the plan applies the kern table: HarfBuzz does when the positioning table
// is missing or has no kerning for the plan's script and language.
bool appliesKernTable(hb_face_t* face, const hb_segment_properties_t& properties)
{
    if (!hb_ot_layout_has_positioning(face)) return true;
    hb_tag_t scriptTags[HB_OT_MAX_TAGS_PER_SCRIPT];
    hb_tag_t languageTags[HB_OT_MAX_TAGS_PER_LANGUAGE];
    unsigned scriptCount = HB_OT_MAX_TAGS_PER_SCRIPT;
    unsigned languageCount = HB_OT_MAX_TAGS_PER_LANGUAGE;
    hb_ot_tags_from_script_and_language(properties.script, properties.language, &scriptCount, scriptTags,
                                        &languageCount, languageTags);
    unsigned scriptIndex = HB_OT_LAYOUT_NO_SCRIPT_INDEX;
    hb_tag_t chosenScript = HB_TAG_NONE;
    hb_ot_layout_table_select_script(face, HB_OT_TAG_GPOS, scriptCount, scriptTags, &scriptIndex, &chosenScript);
    if (scriptIndex == HB_OT_LAYOUT_NO_SCRIPT_INDEX) return true;
    unsigned languageIndex = HB_OT_LAYOUT_DEFAULT_LANGUAGE_INDEX;
    hb_ot_layout_script_select_language(face, HB_OT_TAG_GPOS, scriptIndex, languageCount, languageTags,
                                        &languageIndex);
    unsigned featureIndex = 0;
    return !hb_ot_layout_language_find_feature(face, HB_OT_TAG_GPOS, scriptIndex, languageIndex, kKernTag,
                                               &featureIndex);
}

struct PlanGlyphs {
    uint32_t index = 0;  // among the face's plans
    hb_script_t script = HB_SCRIPT_INVALID;
    bool kerning = true;
    bool usable = false;
    std::vector<GlyphUse> use;  // by glyph
};

hb_segment_properties_t planProperties(hb_script_t script)
{
    hb_segment_properties_t properties = HB_SEGMENT_PROPERTIES_DEFAULT;
    properties.direction = HB_DIRECTION_LTR;
    properties.script = script;
    properties.language = hb_language_get_default();
    return properties;
}

std::vector<uint8_t> tableBytes(hb_face_t* face, hb_tag_t tag)
{
    hb_blob_t* blob = hb_face_reference_table(face, tag);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    std::vector<uint8_t> bytes(data, data + length);
    hb_blob_destroy(blob);
    return bytes;
}

// A set of HarfBuzz's, destroyed with its holder.
struct Set {
    Set() : set(hb_set_create()) {}
    ~Set() { hb_set_destroy(set); }
    Set(const Set&) = delete;
    Set& operator=(const Set&) = delete;
    hb_set_t* set;
};

// A face and what it allows: read once per thread and face.
class FaceFacts {
public:
    explicit FaceFacts(hb_face_t* face) : face_(hb_face_reference(face)), glyphCount_(hb_face_get_glyph_count(face))
    {
        if (hb_aat_layout_has_substitution(face) || hb_aat_layout_has_positioning(face) ||
            hb_aat_layout_has_tracking(face))
            return;
        kernTable_ = kernTableOf(tableBytes(face, kKernTag));
        if (hb_ot_layout_has_positioning(face)) {
            auto lookups = read_positioning_lookups(tableBytes(face, HB_OT_TAG_GPOS), glyphCount_);
            if (!lookups) return;
            positioning_ = std::move(*lookups);
        }
        usable_ = true;
    }
    ~FaceFacts() { hb_face_destroy(face_); }
    FaceFacts(const FaceFacts&) = delete;
    FaceFacts& operator=(const FaceFacts&) = delete;

    hb_face_t* face() const noexcept { return face_; }

    // The plan's glyphs; usable is false when the face or the plan rules plain text out.
    const PlanGlyphs& plan(hb_script_t script, bool kerning)
    {
        for (const auto& plan : plans_)
            if (plan->script == script && plan->kerning == kerning) return *plan;
        plans_.push_back(std::make_unique<PlanGlyphs>(makePlan(script, kerning)));
        plans_.back()->index = static_cast<uint32_t>(plans_.size() - 1);
        return *plans_.back();
    }

private:
    PlanGlyphs makePlan(hb_script_t script, bool kerning) const
    {
        PlanGlyphs plan;
        plan.script = script;
        plan.kerning = kerning;
        if (!usable_) return plan;
        plan.use.assign(glyphCount_, kFreeGlyph);
        auto block = [&plan](hb_codepoint_t glyph) {
            if (glyph < plan.use.size()) plan.use[glyph] = kBlockedGlyph;
        };
        const hb_segment_properties_t properties = planProperties(script);
        const bool kernTable = kernTable_ != KernTable::none && appliesKernTable(face_, properties);
        if (kernTable && kernTable_ != KernTable::pairs) return plan;
        hb_shape_plan_t* shapePlan =
            hb_shape_plan_create_cached(face_, &properties, kerning ? nullptr : &kNoKerning, kerning ? 0 : 1, nullptr);
        Set substitutions, positionings, marks;
        hb_ot_shape_plan_collect_lookups(shapePlan, HB_OT_TAG_GSUB, substitutions.set);
        hb_ot_shape_plan_collect_lookups(shapePlan, HB_OT_TAG_GPOS, positionings.set);
        hb_shape_plan_destroy(shapePlan);

        hb_ot_layout_get_glyphs_in_class(face_, HB_OT_LAYOUT_GLYPH_CLASS_MARK, marks.set);
        size_t visited = 0;
        for (hb_codepoint_t glyph = HB_SET_VALUE_INVALID; hb_set_next(marks.set, &glyph) && glyph < glyphCount_;)
            block(glyph);
        for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID; hb_set_next(substitutions.set, &lookup);) {
            Set input;
            hb_ot_layout_lookup_collect_glyphs(face_, HB_OT_TAG_GSUB, lookup, nullptr, input.set, nullptr, nullptr);
            for (hb_codepoint_t glyph = HB_SET_VALUE_INVALID; hb_set_next(input.set, &glyph) && glyph < glyphCount_;) {
                if (++visited > kMaxCoveredGlyphs) return plan;
                block(glyph);
            }
        }
        for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID; hb_set_next(positionings.set, &lookup);) {
            if (lookup >= positioning_.size()) return plan;
            const PositioningLookup& entry = positioning_[lookup];
            const bool pairOnly = entry.type == PositioningType::pair &&
                                  (entry.flags & kIgnoreBaseGlyphsOrLigatures) == 0 && lookup <= kMaxPairLookup;
            for (uint16_t glyph : entry.startGlyphs) {
                GlyphUse& use = plan.use[glyph];
                use = !pairOnly || use != kFreeGlyph ? kBlockedGlyph : static_cast<GlyphUse>(lookup + 1);
            }
        }
        // The kern table's pairs may start at any glyph.
        if (kernTable) {
            for (GlyphUse& use : plan.use) use = use == kFreeGlyph ? kKernTableGlyph : kBlockedGlyph;
        }
        plan.usable = true;
        return plan;
    }

    hb_face_t* face_;
    unsigned glyphCount_;
    bool usable_ = false;
    KernTable kernTable_ = KernTable::none;
    std::vector<PositioningLookup> positioning_;
    std::vector<std::unique_ptr<PlanGlyphs>> plans_;
};

// A font (a face at one scale) and the pairs of glyphs found plain in it.
class FontFacts {
public:
    FontFacts(hb_font_t* font, std::shared_ptr<FaceFacts> face) : font_(hb_font_reference(font)), face_(std::move(face))
    {
    }
    ~FontFacts() { hb_font_destroy(font_); }
    FontFacts(const FontFacts&) = delete;
    FontFacts& operator=(const FontFacts&) = delete;

    hb_font_t* font() const noexcept { return font_; }
    FaceFacts& face() noexcept { return *face_; }

    // The nominal glyph of the character with its advance; false when the face has no glyph for it.
    bool glyphOf(char16_t c, PlainGlyph& out)
    {
        if (c < kAsciiEnd && ascii_[c].known) {
            out = ascii_[c].glyph;
            return out.glyph != 0;
        }
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(font_, c, &glyph) || glyph > UINT16_MAX) glyph = 0;
        out = {static_cast<uint16_t>(glyph), glyph == 0 ? 0 : hb_font_get_glyph_h_advance(font_, glyph)};
        if (c < kAsciiEnd) ascii_[c] = {true, out};
        return out.glyph != 0;
    }

    // Whether the two characters shaped alone give their nominal glyphs at their advances.
    bool plainPair(const PlanGlyphs& plan, char16_t first, char16_t second, const PlainGlyph& a, const PlainGlyph& b)
    {
        const uint64_t key = uint64_t(plan.index) << 32 | uint32_t(a.glyph) << 16 | b.glyph;
        if (auto found = pairs_.find(key); found != pairs_.end()) return found->second;
        if (pairs_.size() >= kMaxKeptPairs) pairs_.clear();
        const bool plain = probe(plan, first, second, a, b);
        pairs_.emplace(key, plain);
        return plain;
    }

private:
    bool probe(const PlanGlyphs& plan, char16_t first, char16_t second, const PlainGlyph& a, const PlainGlyph& b) const
    {
        hb_buffer_t* buffer = hb_buffer_create();
        const uint16_t units[] = {first, second};
        hb_buffer_add_utf16(buffer, units, 2, 0, 2);
        const hb_segment_properties_t properties = planProperties(plan.script);
        hb_buffer_set_segment_properties(buffer, &properties);
        hb_shape(font_, buffer, plan.kerning ? nullptr : &kNoKerning, plan.kerning ? 0 : 1);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        bool plain = count == 2;
        for (unsigned i = 0; plain && i < count; ++i) {
            const PlainGlyph& expected = i == 0 ? a : b;
            plain = infos[i].codepoint == expected.glyph && positions[i].x_advance == expected.advance &&
                    positions[i].y_advance == 0 && positions[i].x_offset == 0 && positions[i].y_offset == 0;
        }
        hb_buffer_destroy(buffer);
        return plain;
    }

    static constexpr char16_t kAsciiEnd = 0x80;
    struct KnownGlyph {
        bool known = false;
        PlainGlyph glyph;
    };

    hb_font_t* font_;
    std::shared_ptr<FaceFacts> face_;
    std::unordered_map<uint64_t, bool> pairs_;
    std::array<KnownGlyph, kAsciiEnd> ascii_{};  // the glyphs of ASCII characters, as looked up
};

class ThreadFacts {
public:
    FontFacts& of(hb_font_t* font)
    {
        if (last_ && last_->font() == font) return *last_;
        auto found = std::find_if(fonts_.begin(), fonts_.end(), [font](const auto& f) { return f->font() == font; });
        if (found == fonts_.end()) {
            if (fonts_.size() >= kMaxKeptFonts) clear();
            fonts_.push_back(std::make_unique<FontFacts>(font, faceOf(hb_font_get_face(font))));
            found = fonts_.end() - 1;
        }
        last_ = found->get();
        return *last_;
    }

private:
    std::shared_ptr<FaceFacts> faceOf(hb_face_t* face)
    {
        for (const auto& facts : faces_)
            if (facts->face() == face) return facts;
        if (faces_.size() >= kMaxKeptFaces) clear();
        faces_.push_back(std::make_shared<FaceFacts>(face));
        return faces_.back();
    }

    // Fonts hold their faces: both are let go together, which bounds the faces alive.
    void clear()
    {
        fonts_.clear();
        faces_.clear();
        last_ = nullptr;
    }

    // Fonts and faces are held while kept, so that no other one can take their address.
    std::vector<std::unique_ptr<FontFacts>> fonts_;
    std::vector<std::shared_ptr<FaceFacts>> faces_;
    FontFacts* last_ = nullptr;
};

ThreadFacts& threadFacts()
{
    thread_local ThreadFacts facts;
    return facts;
}

// Calls visit(glyph) for each glyph of the text while it is plain; false when it is not.
template <class Visit>
bool visitPlainGlyphs(hb_font_t* font, std::u16string_view text, bool kerning, Visit visit)
{
    // The script HarfBuzz guesses: that of the first character with a script of its own.
    hb_script_t script = HB_SCRIPT_INVALID;
    for (const char16_t c : text) {
        if (!isPlainCharacter(c)) return false;
        if (script == HB_SCRIPT_INVALID) {
            const hb_script_t own = scriptOf(c);
            if (own != HB_SCRIPT_COMMON) script = own;
        }
    }
    FontFacts& fontFacts = threadFacts().of(font);
    const PlanGlyphs& plan = fontFacts.face().plan(script, kerning);
    if (!plan.usable) return false;
    PlainGlyph previous;
    GlyphUse previousUse = kFreeGlyph;
    for (size_t i = 0; i < text.size(); ++i) {
        PlainGlyph current;
        if (!fontFacts.glyphOf(text[i], current) || current.glyph >= plan.use.size()) return false;
        const GlyphUse use = plan.use[current.glyph];
        if (use == kBlockedGlyph) return false;
        if (previousUse != kFreeGlyph && !fontFacts.plainPair(plan, text[i - 1], text[i], previous, current))
            return false;
        visit(current);
        previous = current;
        previousUse = use;
    }
    return true;
}

}  // namespace

bool plain_glyphs(hb_font_t* font, std::u16string_view text, bool kerning, std::vector<PlainGlyph>& out)
{
    out.clear();
    return visitPlainGlyphs(font, text, kerning, [&out](const PlainGlyph& glyph) { out.push_back(glyph); });
}

bool plain_width(hb_font_t* font, std::u16string_view text, bool kerning, int64_t& width)
{
    width = 0;
    return visitPlainGlyphs(font, text, kerning, [&width](const PlainGlyph& glyph) { width += glyph.advance; });
}

}  // namespace core::detail
