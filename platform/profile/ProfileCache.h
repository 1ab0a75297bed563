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
// are all the same. Each read examines the file afresh for that, so that it never gives
// what another program has changed since; inside a ReadScope only the first read does.
// Safe to use from several threads.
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

// While a scope lives, the reads of its thread see each file as the first of them in the
// scope found it: a load of many values examines the file once (and reads it when it has
// changed), whatever their number, and takes them all from one state of it, so a file
// another program replaces in the middle gives the values of the old file or of the new
// one, never some of each. Our own writes are seen at once. A scope inside another one
// is part of it.
class ReadScope {
public:
    ReadScope();
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
};

}  // namespace ProfileCache
}  // namespace profile
