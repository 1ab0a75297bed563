#pragma once

#include "platform/profile/ProfileText.h"

#include <memory>
#include <string>

namespace profile {

// Parsed profile files, kept while the file on disk stays as it was. The custom-field
// window reads every field with a call of its own; without this each call would parse
// the whole file again and loading N fields would cost N times the file.
//
// A file counts as unchanged while its identity, size and modification and change times
// are all the same. Safe to use from several threads.
namespace ProfileCache {

// The file as a read finds it: its parsed text; no text when there is no file; or why a
// file that is there cannot be read.
struct Loaded {
    std::shared_ptr<const ProfileText> Text;
    std::u16string Error;  // in words that follow "Cannot read <file>: "
};
Loaded Text(const std::u16string& nativePath, const std::string& codePage);

// Drops what is kept for the path: before we replace the file ourselves, and after.
void Forget(const std::u16string& nativePath);

// How many times a file was parsed for a read; lets a test see the cache at work.
int ParseCount();

}  // namespace ProfileCache
}  // namespace profile
