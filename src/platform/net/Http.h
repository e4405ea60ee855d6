#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// One HTTP or HTTPS GET that never blocks a frame: poll `done` from a routine. Destroying it abandons the request.
class HttpRequest {
public:
    struct Limits {
        double seconds = 10;
        std::size_t replyBytes = 1 << 20;
    };

    explicit HttpRequest(const std::string& url) : HttpRequest(url, Limits{}) {}
    HttpRequest(const std::string& url, Limits limits);
    ~HttpRequest();

    // Moves the transfer along, and tells whether it has ended.
    bool done();
    // Empty after a success. It never quotes the URL, which may hold a secret.
    const std::string& error() const;
    const std::string& text() const;

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer_;
};

} // namespace platform
