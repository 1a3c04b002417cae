#pragma once
// The folder beside a page that holds its pictures: the page's name followed by "_files".
#include <string>

#include "core/Url.h"

namespace tabra::html {

// fileName when it is not empty, else the file part of the output URL, followed by "_files".
std::u16string imagesFolderName(const std::u16string& fileName, const core::URL& outputUrl);

// The folder's path: folderPath when it is not empty, else the output URL's folder, followed by
// the folder's name; empty for an empty output URL (a page written into a caller's stream).
std::u16string imagesFolderPath(const std::u16string& folderPath, const core::URL& outputUrl,
                                const std::u16string& folderName);

// Creates the folder of the path through the platform's file system unless created is already
// set or the path is empty (nothing is saved then), and sets created. Every picture file of a
// writer goes through it, so that the folder is made once.
void ensureImagesFolder(const std::u16string& folderPath, bool& created);

}  // namespace tabra::html
