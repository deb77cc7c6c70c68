#pragma once

#include "toolkit/DecodedPictures.h"
#include "toolkit/TextLayouts.h"
#include "toolkit/UsableFiles.h"

namespace toolkit {

/**
 * The work a program does once and keeps: decoded pictures, laid-out text, the files found
 * usable. A program's Application makes its own; a tool that makes program after program in one
 * process (the simulator) hands the same one to each, so that no program pays again for what the
 * one before it did.
 */
struct Caches {
    explicit Caches(bool keepDecodedFiles = false) : pictures(keepDecodedFiles) {}

    DecodedPictures pictures;
    TextLayouts layouts;
    UsableFiles usableFiles;
};

}  // namespace toolkit
