#pragma once

#include "platform/base/Log.h"

#include <string>

namespace platform {

// Collects the log for as long as it lives.
class CapturedLog {
public:
    CapturedLog() {
        redirectLog([this](std::string_view line) { text_.append(line).append("\n"); });
    }
    ~CapturedLog() { redirectLog({}); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace platform
