/*
 * Sends real requests to servers that run inside the test process on the loopback address, and
 * compares the reply and error they end with. The fixture's server listens on its own thread and
 * is up before a test body begins. Its shutdown has a fixed order, because one of its handlers
 * blocks until the test is over.
 */
#include "platform/net/Http.h"

#include "platform/base/Text.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <future>

namespace platform {
namespace {

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        server_.Get("/thousand", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(1000, 'x'), "text/plain");
        });
        // Handlers are stored as copyable functions, and a plain future cannot be copied, hence
        // the shared one. It is ready only when the fixture is destroyed, so no reply comes while
        // the test runs.
        server_.Get("/stall", [over = testOver_.get_future().share()](const httplib::Request&, httplib::Response&) {
            over.wait();
        });
        // The system picks a free port. Binding before the thread starts makes the address known
        // here.
        address = format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The wait also keeps a very short test from calling stop() before the server has begun to
        // listen.
        while (!server_.is_running())
            std::this_thread::yield();
    }

    ~HttpTest() override {
        // This must come first: a handler still waiting would keep the listening thread from
        // ending, and join() would hang.
        testOver_.set_value();
        server_.stop();
        thread_.join();
    }

    // The reply, followed by the error.
    static std::string fetch(const std::string& url, HttpRequest::Limits limits = {}) {
        HttpRequest request(url, limits);
        while (!request.done())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // As both parts are joined, a piece of the reply left beside an error would spoil the
        // comparison.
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
    // The cap is inclusive: 1000 bytes pass a cap of 1000, and a cap of 999 leaves nothing of
    // them.
    EXPECT_EQ(fetch(address + "/thousand", {.replyBytes = 999}), "The reply is too long");
}

TEST_F(HttpTest, ASilentServerRunsIntoTheTimeLimit) {
    EXPECT_EQ(fetch(address + "/stall", {.seconds = 0.05}), "Timeout was reached");
}

// A certificate for 127.0.0.1 that signs itself, so that nobody vouches for it.
struct SelfSigned {
    SelfSigned() {
        // The version field counts from zero, so 2 means version 3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Both times are offsets in seconds from now, which makes the certificate valid for an
        // hour.
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name. Signing comes last because the signature covers
        // the fields set before it.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    // Both are created before the constructor body runs. The certificate takes its own reference
    // to the key, so the destructor frees each of them.
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* certificate = X509_new();
};

TEST_F(HttpTest, HttpsTrustsOnlyAServerThatProvesItsName) {
    SelfSigned pretender;
    httplib::SSLServer server(pretender.certificate, pretender.key);
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("what the pretender says", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
    // The certificate is in date and carries the right name, so it is the missing issuer that
    // counts. The wording is libcurl's own.
    EXPECT_EQ(fetch(format("https://127.0.0.1:{}/", port)), "SSL peer certificate or SSH remote key was not OK");
    server.stop();
    thread.join();
}

TEST_F(HttpTest, OnlyTheWebIsReached) {
    // On Linux this file exists, so a client that allowed the scheme would return its content.
    EXPECT_EQ(fetch("file:///proc/version"), "Unsupported protocol");
}

} // namespace
} // namespace platform
