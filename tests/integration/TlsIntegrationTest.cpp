/*
 * Checks that the HTTP and WebSocket clients refuse a server whose certificate is untrusted or
 * names another host, and that they work once it is trusted and the name fits. Each test has its
 * own TLS server, whose certificate file serves as the trusted authority.
 */
#include <gtest/gtest.h>

#include "HttpTestSupport.h"
#include "TlsTestServer.h"
#include "WebSocketTestSupport.h"
#include "platform/net/BeastWebSocketClient.h"
#include "platform/net/CurlHttpClient.h"

namespace {

using integration::Fetch;
using integration::SocketEvents;
using integration::TlsTestServer;
using platform::HttpTransportError;

class TlsIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Started()); }

    std::string Https(const std::string& host) const {
        return "https://" + host + ":" + std::to_string(server.Port()) + "/";
    }
    std::string Wss(const std::string& host) const {
        return "wss://" + host + ":" + std::to_string(server.Port()) + "/quor_dev";
    }

    TlsTestServer server;
};

TEST_F(TlsIntegrationTest, HttpsCertificatesAndHostNamesAreVerified) {
    // Without a caFile the self-signed certificate has no authority to vouch for it.
    platform::CurlHttpClient systemTrust;
    platform::HttpRequest request;
    request.url = Https("localhost");
    auto untrusted = Fetch(systemTrust, request);
    ASSERT_TRUE(untrusted);
    EXPECT_EQ(untrusted->error, HttpTransportError::Tls) << untrusted->FailureText();
    // The handshake fails before any HTTP is exchanged, so there is no status.
    EXPECT_EQ(untrusted->status, 0);

    platform::CurlHttpClientSettings settings;
    settings.caFile = server.CertificateFile().string();
    platform::CurlHttpClient trusting(settings);
    auto trusted = Fetch(trusting, request);
    ASSERT_TRUE(trusted);
    ASSERT_TRUE(trusted->Succeeded()) << trusted->FailureText();
    EXPECT_EQ(trusted->Text(), "secure hello");

    // The certificate names "localhost" only.
    request.url = Https("127.0.0.1");
    // The same trusting client fails now, so the name alone is the cause.
    auto wrongName = Fetch(trusting, request);
    ASSERT_TRUE(wrongName);
    EXPECT_EQ(wrongName->error, HttpTransportError::Tls) << wrongName->FailureText();
}

TEST_F(TlsIntegrationTest, WssRefusesAnUntrustedCertificate) {
    // Declared before the socket and so destroyed after it, as the socket's handlers report to it.
    SocketEvents events;
    platform::BeastWebSocketClient socket;
    socket.SetHandlers(events.Handlers());
    socket.Connect(Wss("localhost"));
    ASSERT_TRUE(events.WaitForCount("close", 1));
    const auto entries = events.Snapshot();
    // Exactly an error and a close, so no "open" was reported before the refusal.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, "error");
    EXPECT_NE(entries[0].text.find("certificate"), std::string::npos) << entries[0].text;
}

TEST_F(TlsIntegrationTest, WssWithATrustedCertificateOpensAndCarriesMessages) {
    SocketEvents events;
    platform::BeastWebSocketSettings settings;
    settings.caFile = server.CertificateFile().string();
    platform::BeastWebSocketClient socket(settings);
    socket.SetHandlers(events.Handlers());

    socket.Connect(Wss("127.0.0.1")); // wrong name first
    ASSERT_TRUE(events.WaitForCount("close", 1));
    EXPECT_EQ(SocketEvents::Count(events.Snapshot(), "open"), 0u);

    // Without this the refused connection's "close" would already satisfy the wait for the final
    // one.
    events.Clear();
    socket.Connect(Wss("localhost"));
    ASSERT_TRUE(events.WaitForCount("open", 1))
        << (events.Snapshot().empty() ? "" : events.Snapshot()[0].text);
    socket.Send(R"({"subscribe":"1"})");
    ASSERT_TRUE(events.WaitForCount("message", 1));
    EXPECT_EQ(events.Messages()[0], R"({"subscribe":"1"})");
    socket.Close();
    ASSERT_TRUE(events.WaitForCount("close", 1));
    // 1000 is the WebSocket code for a normal closure.
    EXPECT_EQ(events.Snapshot().back().code, 1000);
}

} // namespace
