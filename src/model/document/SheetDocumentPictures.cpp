// The document's picture pool and the picture context its pictures are bound to: pictures are
// added by holder or by value, read back by 1-based index (substitutes first in remap mode), and
// rendered again when the context changes.
#include <cstddef>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/PictureValue.h"
#include "core/Value.h"
#include "model/document/SheetDocument.h"
#include "model/interface/AttachedView.h"

namespace tabra {

namespace {

// A value that does not hold a picture object raises an exception instead of giving an empty
// picture.
core::Y4Picture pictureOfValue(const core::Value& value)
{
    const core::ComPtr<core::IPictureValue> picture = core::query<core::IPictureValue>(value.getIValue());
    if (!picture)
        throw core::IllegalArgumentException(u"value", u"tabra", u"SheetDocument::addPictureFromValue",
                                             u"a picture value is required");
    return picture->getPicture();
}

}  // namespace

// The context of the platform environment comes first; one is created by class id only when there
// is no environment or it offers none.
core::ComPtr<IPictureContext> SheetDocument::defaultPictureContext()
{
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        if (core::ComPtr<IPictureContext> context = environment->getDefaultPictureContext()) return context;
    return createByIds<IPictureContext>(core::kPictureContextClassId, IPictureContext::iid);
}

// Returns the position counted from 0, whereas getPicture counts from 1; add one before using the
// result as a picture index, as addOrFindPicture does.
uint32_t SheetDocument::addPicture(PictureHolder* holder)
{
    const uint32_t position = pools_.pictures().append(core::ComPtr<PictureHolder>(holder));
    markChanged(kMarkChanged);
    if (IAttachedView* view = hostView()) view->pictureAdded(holder);
    return position;
}

// Index 0 stands for no picture. Substitutes are keyed from 0, so index 3 looks for the substitute
// of position 2. A substitute is handed out in a new holder on each call, and changing that holder
// does not change the pool's own.
core::ComPtr<PictureHolder> SheetDocument::getPicture(uint64_t index)
{
    if (index == 0) return nullptr;
    if (presentation_.remapMode) {
        if (const core::Y4Picture* substitute = pools_.pictures().substitutes().find(index - 1)) {
            core::ComPtr<PictureHolder> holder = PictureHolder::create();
            holder->setPicture(*substitute, presentation_.pictureContext.get());
            return holder;
        }
    }
    return pools_.pictures().get(index);
}

uint32_t SheetDocument::addPictureFromValue(const core::Value& value) { return addOrFindPicture(pictureOfValue(value)); }

// The result counts from 1, so 0 from findIndex can mean "not found". A new picture appended at
// position 4 is returned as 5. The search uses the picture as the holder has it after binding to
// the context, not the argument.
uint32_t SheetDocument::addOrFindPicture(const core::Y4Picture& picture)
{
    const core::ComPtr<PictureHolder> holder = PictureHolder::create();
    holder->setPicture(picture, presentation_.pictureContext.get());
    if (const uint32_t found = pools_.pictures().findIndex(*holder->picture())) return found;
    return addPicture(holder.get()) + 1;
}

// Null asks for the default context, and the context already in use is a no-op. The pictures are
// rendered with the new context as copies, then swapped into their holders, and any exception on
// the way puts the old state back.
void SheetDocument::setPictureContext(IPictureContext* context)
{
    if (context == presentation_.pictureContext.get()) return;
    // This reference keeps the old context alive while the new one is tried, so the catch block
    // can put it back.
    const core::ComPtr<IPictureContext> previous = presentation_.pictureContext;
    const bool previousGiven = presentation_.pictureContextGiven;
    if (context) {
        // Replaced before rendering, because refreshPictureEntry takes the context from
        // presentation_.
        presentation_.pictureContext = core::ComPtr<IPictureContext>(context);
        presentation_.pictureContextGiven = true;
    } else {
        presentation_.pictureContext = defaultPictureContext();
    }
    // Every picture is rendered before any holder changes, so that a failing view or render
    // leaves the pool and the context as they were.
    std::vector<std::pair<size_t, core::Y4Picture>> rendered;
    // The pictures the holders had, in the order of rendered, for putting them back.
    std::vector<core::Y4Picture> replaced;
    const PictureList& holders = pools_.pictures().items();
    try {
        if (IAttachedView* view = hostView()) {
            for (size_t i = 0; i < holders.size(); ++i) view->pictureReset(holders[i].get());
            view->backgroundPictureReset(settings_.backgroundPicture);
        }
        for (size_t i = 0; i < holders.size(); ++i) {
            // A copy, since refreshPictureEntry changes the kind of the picture it is given.
            // Pictures that do not render get no entry in rendered and keep what their holder has.
            core::Y4Picture copy = *holders[i]->picture();
            if (refreshPictureEntry(copy, false)) rendered.emplace_back(i, std::move(copy));
        }
        replaced.reserve(rendered.size());
        for (const auto& [position, picture] : rendered) {
            // Saved before setPicture, so the size of replaced also covers the holder whose
            // setPicture throws. If positions 0, 2 and 5 were rendered and the second setPicture
            // throws, replaced has two entries, and holders 0 and 2 are put back while 5 was never
            // touched.
            replaced.push_back(*holders[position]->picture());
            holders[position]->setPicture(picture, presentation_.pictureContext.get());
        }
    } catch (...) {
        for (size_t i = 0; i < replaced.size(); ++i) *holders[rendered[i].first]->picture() = std::move(replaced[i]);
        presentation_.pictureContext = previous;
        presentation_.pictureContextGiven = previousGiven;
        throw;
    }
    // The lookup index was built from the former pictures and would no longer find the new ones.
    if (!rendered.empty()) pools_.pictures().rebuildIndex();
    // Drawings hand the context on to their embedded objects.
    if (!drawings_.list().empty()) registerServiceInDrawings(presentation_.pictureContext.get(), IPictureContext::iid);
}

// Answers whether the picture renders as a library picture; the rendered object itself is dropped.
// The kind stays changed only on success: a null result and an exception both restore it, and
// without a picture service it is not touched.
bool SheetDocument::refreshPictureEntry(core::Y4Picture& picture, bool flag)
{
    const core::PictureKind kind = picture.kind();
    core::IPictureService* service = getPictureService();
    if (!service) return false;
    picture.setKind(core::kLibraryPicture);
    core::ComPtr<IUnknown> rendered;
    try {
        rendered = service->render(picture, presentation_.pictureContext.get(), core::kFullPictureScale,
                                   settings_.textDirection == kRightToLeftText, flag);
    } catch (...) {
        picture.setKind(kind);
        throw;
    }
    if (rendered) return true;
    picture.setKind(kind);
    return false;
}

// Turns a library reference without bytes into a picture that holds its rendered object. Rendering
// works on a copy, so the argument changes only after it has succeeded.
bool SheetDocument::embedPictureReference(core::Y4Picture& picture)
{
    if (picture.kind() != core::kLibraryPicture || picture.hasBytes()) return false;
    core::IPictureService* service = getPictureService();
    if (!service) return false;
    const core::Y4Picture copy = picture;
    // Both switches are false here, whereas refreshPictureEntry passes the text direction of the
    // document.
    core::ComPtr<IUnknown> rendered =
        service->render(copy, presentation_.pictureContext.get(), core::kFullPictureScale, false, false);
    // A reference that does not render has nothing to embed: it stays a reference.
    if (!rendered) return false;
    picture.setObject(std::move(rendered));
    picture.setKind(core::kHeldPicture);
    return true;
}

// Works on copies, so the pool keeps its references. Position i counts from 0, the key that
// getPicture looks up as index - 1 in remap mode.
void SheetDocument::collectPictureSubstitutes()
{
    const PictureList& holders = pools_.pictures().items();
    for (size_t i = 0; i < holders.size(); ++i) {
        core::Y4Picture copy = *holders[i]->picture();
        if (embedPictureReference(copy)) pools_.pictures().substitutes().add(i, copy);
    }
}

}  // namespace tabra
