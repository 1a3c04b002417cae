#include "core/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

#include "core/Exception.h"
#include "core/Settings.h"
#include "core/String.h"
#include "core/Utf.h"

namespace core {

namespace {

// Bounds of the answer caches; a full cache is emptied and filled again.
constexpr size_t kMaxCachedFaces = 1024;
constexpr size_t kMaxCachedFallbacks = 4096;

// Pitch and family bits of a log font.
constexpr uint8_t kFixedPitch = 1;
constexpr uint8_t kPitchMask = 3;
constexpr uint8_t kFamilyMask = 0xF0;
constexpr uint8_t kFamilyRoman = 0x10;
constexpr uint8_t kFamilySwiss = 0x20;
constexpr uint8_t kFamilyModern = 0x30;
constexpr uint8_t kFamilyScript = 0x40;
constexpr uint8_t kFamilyDecorative = 0x50;

// What fontconfig is asked: the parts of a log font that choose a face.
struct FaceRequest {
    std::u16string face;  // lower case
    int32_t weight;
    bool italic;
    uint8_t pitchAndFamily;
    friend auto operator<=>(const FaceRequest&, const FaceRequest&) = default;
};

// The face name a log font asks for: its own, or the settings' default face for an empty one.
std::u16string requestedFace(const Y4LogFont& font)
{
    return font.faceName().empty() ? settings().defaultFontFace() : font.faceName();
}

FaceRequest requestOf(const Y4LogFont& font, const std::u16string& face)
{
    return {to_lower(face), font.weight > 0 ? font.weight : kNormalFontWeight, font.italic != 0, font.pitchAndFamily};
}

FaceRequest requestOf(const Y4LogFont& font) { return requestOf(font, requestedFace(font)); }

// The generic family that stands behind a face name.
const char* genericFamily(uint8_t pitchAndFamily)
{
    if ((pitchAndFamily & kPitchMask) == kFixedPitch) return "monospace";
    switch (pitchAndFamily & kFamilyMask) {
    case kFamilyRoman: return "serif";
    case kFamilyModern: return "monospace";
    case kFamilyScript: return "cursive";
    case kFamilyDecorative: return "fantasy";
    case kFamilySwiss:
    default: return "sans-serif";
    }
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct CharSetDeleter {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};

const FcChar8* fcText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

// The pattern of a request, with the configured substitutions applied; with a character, only
// faces that have it match well.
Pattern patternOf(FcConfig* config, const FaceRequest& request, char32_t character)
{
    Pattern pattern(FcPatternCreate());
    if (!pattern) throw Exception(u"fontconfig: out of memory");
    std::string face = utf16_to_utf8(request.face);
    FcPatternAddString(pattern.get(), FC_FAMILY, fcText(face));
    FcPatternAddString(pattern.get(), FC_FAMILY, fcText(genericFamily(request.pitchAndFamily)));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(request.weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (character != 0) {
        std::unique_ptr<FcCharSet, CharSetDeleter> set(FcCharSetCreate());
        if (!set) throw Exception(u"fontconfig: out of memory");
        FcCharSetAddChar(set.get(), character);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, set.get());
    }
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

struct Match {
    FontFace face;
    bool hasCharacter;
};

Match match(FcConfig* config, const FaceRequest& request, char32_t character)
{
    Pattern pattern = patternOf(config, request, character);
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(config, pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw Exception(u"no installed font face can show the font \"" + request.face + u"\"");
    Match answer{{reinterpret_cast<const char*>(file), 0, {}}, false};
    int index = 0;
    if (FcPatternGetInteger(found.get(), FC_INDEX, 0, &index) == FcResultMatch) answer.face.index = index;
    FcChar8* family = nullptr;
    if (FcPatternGetString(found.get(), FC_FAMILY, 0, &family) == FcResultMatch)
        answer.face.family = utf8_to_utf16(reinterpret_cast<const char*>(family));
    FcCharSet* set = nullptr;
    answer.hasCharacter = character != 0 && FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &set) == FcResultMatch &&
                          FcCharSetHasChar(set, character);
    return answer;
}

// The answers, and the fontconfig configuration they come from: a configuration of its own, loaded
// at first use and released at exit.
class FaceCache {
public:
    FaceCache() : config_(FcInitLoadConfigAndFonts())
    {
        if (!config_) throw Exception(u"fontconfig: the font configuration cannot be loaded");
    }
    ~FaceCache() { FcConfigDestroy(config_); }
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;

    FontFace resolve(const FaceRequest& request)
    {
        std::lock_guard lock(mutex_);
        return resolveLocked(request);
    }

    FontFace fallback(const FaceRequest& request, char32_t character)
    {
        std::lock_guard lock(mutex_);
        auto key = std::make_tuple(request, character);
        if (auto found = fallbacks_.find(key); found != fallbacks_.end()) return found->second;
        Match candidate = match(config_, request, character);
        FontFace face = candidate.hasCharacter ? candidate.face : resolveLocked(request);
        if (fallbacks_.size() >= kMaxCachedFallbacks) fallbacks_.clear();
        fallbacks_.emplace(key, face);
        return face;
    }

private:
    FontFace resolveLocked(const FaceRequest& request)
    {
        if (auto found = faces_.find(request); found != faces_.end()) return found->second;
        FontFace face = match(config_, request, 0).face;
        if (faces_.size() >= kMaxCachedFaces) faces_.clear();
        faces_.emplace(request, face);
        return face;
    }

    std::mutex mutex_;
    FcConfig* config_;
    std::map<FaceRequest, FontFace> faces_;
    std::map<std::tuple<FaceRequest, char32_t>, FontFace> fallbacks_;
};

FaceCache& cache()
{
    static FaceCache instance;
    return instance;
}

// The face resolved last on this thread and what it was resolved from: text is measured and
// drawn with one font over and over.
struct LastResolved {
    std::u16string face;  // as requested, before the request's lower-casing
    int32_t weight = 0;
    bool italic = false;
    uint8_t pitchAndFamily = 0;
    std::optional<FontFace> answer;

    bool answers(const std::u16string& requested, const Y4LogFont& font) const
    {
        return answer && face == requested && weight == font.weight && italic == (font.italic != 0) &&
               pitchAndFamily == font.pitchAndFamily;
    }
};

}  // namespace

FontFace resolve_font_face(const Y4LogFont& font)
{
    thread_local LastResolved last;
    std::u16string requested = requestedFace(font);
    if (last.answers(requested, font)) return *last.answer;
    FontFace face = cache().resolve(requestOf(font, requested));
    last.answer.reset();
    last.face = std::move(requested);
    last.weight = font.weight;
    last.italic = font.italic != 0;
    last.pitchAndFamily = font.pitchAndFamily;
    last.answer = face;
    return face;
}

FontFace find_fallback_face(const Y4LogFont& font, char32_t character)
{
    return cache().fallback(requestOf(font), character);
}

}  // namespace core
