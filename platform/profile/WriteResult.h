#pragma once

#include <QString>

namespace profile {

// What became of a write to a profile file: done, or not done and why. A caller that
// drops it has dropped a failure the user should have heard about, hence [[nodiscard]].
class [[nodiscard]] WriteResult {
public:
    static WriteResult Done() { return WriteResult({}); }
    // The reason names the file and what stood in the way, ready to be shown to a person.
    static WriteResult Failed(QString reason)
    {
        return WriteResult(reason.isEmpty() ? QStringLiteral("the write failed") : std::move(reason));
    }

    bool Ok() const { return reason_.isEmpty(); }
    explicit operator bool() const { return Ok(); }
    const QString& Reason() const { return reason_; }

private:
    explicit WriteResult(QString reason) : reason_(std::move(reason)) {}
    QString reason_;
};

}  // namespace profile
