#include "platform/net/Http.h"

#include "platform/base/Text.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

namespace platform {
namespace {

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        server_.Get("/thousand", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(1000, 'x'), "text/plain");
        });
        server_.Get("/stall", [over = testOver_.get_future().share()](const httplib::Request&, httplib::Response&) {
            over.wait();
        });
        address = format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }

    ~HttpTest() override {
        testOver_.set_value();
        server_.stop();
        thread_.join();
    }

    // The reply, followed by the error.
    static std::string fetch(const std::string& url, HttpRequest::Limits limits = {}) {
        HttpRequest request(url, limits);
        while (!request.done())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request.text() + request.error();
    }

    std::string address;

private:
    std::promise<void> testOver_;
    httplib::Server server_;
    std::thread thread_;
};

TEST_F(HttpTest, AReplyOverTheCapIsDroppedWhole) {
    EXPECT_EQ(fetch(address + "/thousand", {.replyBytes = 1000}), std::string(1000, 'x'));
    EXPECT_EQ(fetch(address + "/thousand", {.replyBytes = 999}), "The reply is too long");
}

TEST_F(HttpTest, ASilentServerRunsIntoTheTimeLimit) {
    EXPECT_EQ(fetch(address + "/stall", {.seconds = 0.05}), "Timeout was reached");
}

TEST_F(HttpTest, OnlyTheWebIsReached) {
    EXPECT_EQ(fetch("file:///proc/version"), "Unsupported protocol");
}

} // namespace
} // namespace platform
