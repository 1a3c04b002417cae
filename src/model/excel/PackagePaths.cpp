/*
 * Walks an unpacked package with a list of pending folders, collecting the entries of each before
 * creating folders and moving files. Relative paths are taken from the top folder, so a file goes
 * straight to its final place however many of its parent folders have capitals.
 */
#include "model/excel/PackagePaths.h"

#include <vector>

#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/String.h"
#include "core/Url.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void lowercasePackagePaths(const core::URL& folder)
{
    core::IFileSystem* files = getFileSystemService();
    if (!files) throw core::Exception(u"The file-system service is not available");
    // Folders still to list; walked without recursion, however deep the package.
    std::vector<core::URL> pending{folder};
    while (!pending.empty()) {
        const core::URL current = std::move(pending.back());
        pending.pop_back();
        const core::ComPtr<core::IFolderEnumerator> entries = files->enumerate(current, u"*");
        // Gathered first, so that the enumerator does not run over a folder while its files are
        // being moved.
        std::vector<std::pair<core::URL, bool>> found;
        while (entries && entries->next()) {
            const std::u16string name = entries->name();
            if (name == u"." || name == u"..") continue;
            found.emplace_back(entries->current(), (entries->attributes() & core::kAttributeFolder) != 0);
        }
        for (const auto& [entry, isFolder] : found) {
            const std::u16string relative = entry.getRelativeURL(folder);
            const std::u16string lower = core::to_lower(relative);
            if (isFolder) {
                // Created before the folder's own entries are listed, so the files found in it
                // later have a folder to move to.
                if (lower != relative && !files->exists(folder.combinePath(lower))) files->createFolder(folder.combinePath(lower));
                pending.push_back(entry);
            } else if (lower != relative) {
                files->move(entry, folder.combinePath(lower));
            }
        }
    }
}

}  // namespace tabra
