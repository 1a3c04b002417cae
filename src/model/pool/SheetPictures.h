#pragma once
// The pictures of a document's picture pool with the picture context they are bound to: pictures
// added by holder or by value, read back by 1-based index (substitutes first in remap mode),
// rendered again when the context changes, and references embedded as held pictures. The pool
// itself is among the document's formats (DocumentFormatStore); the document is reached through
// its PictureHost.
#include <cstdint>
#include <utility>

#include "core/Com.h"
#include "core/PictureContext.h"
#include "model/pool/DocumentFormatStore.h"
#include "model/pool/PictureHolder.h"
#include "model/pool/PictureHost.h"

namespace core {
class Value;
class Y4Picture;
}  // namespace core

namespace tabra {

class SheetPictures {
public:
    // The picture context of the platform environment, or a new one made through the process
    // when the environment gives none; null when neither can be had.
    static core::ComPtr<core::IPictureContext> defaultContext();

    SheetPictures(PictureHost& host, DocumentFormatStore& store) : host_(host), store_(store) {}
    SheetPictures(const SheetPictures&) = delete;
    SheetPictures& operator=(const SheetPictures&) = delete;

    const core::ComPtr<core::IPictureContext>& context() const noexcept { return context_; }
    // True once the host gave the document a picture context.
    bool isContextGiven() const noexcept { return contextGiven_; }
    // The context as it is, without rendering the pictures again (readers and copies of settings).
    void assignContext(core::ComPtr<core::IPictureContext> context) { context_ = std::move(context); }
    // A context given by the host (null: the default one) with every picture rendered in it; a
    // failing view or render leaves the pool and the context as they were.
    void setContext(core::IPictureContext* context);

    // The 0-based position of the holder appended.
    uint32_t add(PictureHolder* holder);
    core::ComPtr<PictureHolder> get(uint64_t index);
    // The 1-based index of an equal picture of the pool, or of the picture added; a value that
    // holds no picture is refused (core::IllegalArgumentException).
    uint32_t addOrFind(const core::Y4Picture& picture);
    uint32_t addFromValue(const core::Value& value);
    // Renders the picture as a reference (kind 1) with the context at full scale in the
    // document's text direction: true when it renders (the picture keeps kind 1); otherwise the
    // picture keeps its kind and the answer is false.
    bool refresh(core::Y4Picture& picture, bool flag);
    // A reference (kind 1) without bytes becomes a held picture (kind 3) of its rendered object;
    // false, the picture unchanged, for other pictures and for one that does not render.
    bool embedReference(core::Y4Picture& picture);
    // Gives each pool picture that embedReference embeds a copy as its substitute in remap mode;
    // positions that have a substitute keep it.
    void collectSubstitutes();

private:
    PicturePool<PictureHolder>& pool() noexcept { return store_.pools().pictures(); }

    PictureHost& host_;
    DocumentFormatStore& store_;
    core::ComPtr<core::IPictureContext> context_;
    bool contextGiven_ = false;
};

}  // namespace tabra
