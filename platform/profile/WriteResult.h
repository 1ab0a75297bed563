#pragma once

#include <string>

namespace profile {

// What became of a write to a profile file: done, or not done and why. A caller that
// drops it has dropped a failure the user should have heard about, hence [[nodiscard]].
class [[nodiscard]] WriteResult {
public:
    static WriteResult Done() { return WriteResult({}); }
    // The reason names the file and what stood in the way, ready to be shown to a person.
    static WriteResult Failed(std::u16string reason)
    {
        return WriteResult(reason.empty() ? u"the write failed" : std::move(reason));
    }

    bool Ok() const { return reason_.empty(); }
    explicit operator bool() const { return Ok(); }
    const std::u16string& Reason() const { return reason_; }

private:
    explicit WriteResult(std::u16string reason) : reason_(std::move(reason)) {}
    std::u16string reason_;
};

}  // namespace profile
