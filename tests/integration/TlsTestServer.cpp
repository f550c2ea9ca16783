/*
 * Makes a certificate in memory, listens on a free loopback port and serves clients one after
 * another on a single thread. The constructor sets the port only after every earlier step has
 * worked, so a port of 0 means that the server did not start. Each connection passes through a TLS
 * handshake and one HTTP request, which decides between a fixed reply and a WebSocket echo loop.
 * The destructor has to end the thread before it frees what the thread uses.
 */
#include "TlsTestServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cstdio>
#include <ctime>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

namespace integration {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

// The acceptor is built on io, so io must be declared before it and is destroyed after it.
struct TlsTestServer::State {
    net::io_context io;
    ssl::context tls{ssl::context::tls_server};
    tcp::acceptor acceptor{io};
};

namespace {

bool AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is its own issuer, so it is passed as both issuer and subject.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so the extension made here has to be freed whether or not it was
    // added.
    X509_EXTENSION_free(extension);
    return added;
}

// A self-signed certificate for "localhost" (and no address), valid for a day.
bool MakeCertificate(EVP_PKEY*& key, X509*& certificate) {
    key = EVP_EC_gen("P-256");
    certificate = X509_new();
    // On failure one of the two may already exist; the caller frees both in either case.
    if (!key || !certificate)
        return false;
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), static_cast<long>(std::time(nullptr)));
    // Starting an hour in the past keeps the certificate valid if clocks differ slightly.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    // The name belongs to the certificate, so it is edited in place and not freed. Using it as
    // issuer too makes the certificate self-signed.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    if (!AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE") ||
        !AddExtension(certificate, NID_subject_alt_name, "DNS:localhost"))
        return false;
    // Signing comes last because the signature covers all the fields above. X509_sign returns the
    // signature's length, or 0 on failure.
    return X509_sign(certificate, key, EVP_sha256()) > 0;
}

void Handle(tcp::socket socket, ssl::context& tls) {
    // Never hang the test on a silent client.
    timeval timeout{5, 0};
    ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    beast::error_code ec;
    // WebSocket over TLS over TCP; plain HTTP uses the TLS layer through next_layer().
    websocket::stream<beast::ssl_stream<tcp::socket>> ws(std::move(socket), tls);
    ws.next_layer().handshake(ssl::stream_base::server, ec);
    if (ec)
        return; // the client refused the certificate
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::read(ws.next_layer(), buffer, request, ec);
    if (ec)
        return;
    // The request has already been read from the stream, so accept is given it instead of reading
    // the upgrade itself.
    if (websocket::is_upgrade(request)) {
        ws.accept(request, ec);
        // The client's close makes read set ec, which ends the loop.
        while (!ec) {
            beast::flat_buffer message;
            ws.read(message, ec);
            if (ec)
                break;
            ws.text(true);
            ws.write(message.data(), ec);
        }
        return;
    }
    http::response<http::string_body> response{http::status::ok, request.version()};
    response.set(http::field::content_type, "text/plain");
    // One request per connection, since the next client waits until this one is done.
    response.keep_alive(false);
    response.body() = "secure hello";
    // Sets Content-Length from the body, so it must follow the body's assignment.
    response.prepare_payload();
    http::write(ws.next_layer(), response, ec);
    ws.next_layer().shutdown(ec);
}

} // namespace

TlsTestServer::TlsTestServer() : state_(new State) {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    const bool made = MakeCertificate(key, certificate);
    if (made) {
        certificateFile_ = std::filesystem::temp_directory_path() /
                           ("quorvela-tls-test-" + std::to_string(::getpid()) + "-" +
                            std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".pem");
        if (FILE* file = std::fopen(certificateFile_.c_str(), "w")) {
            // Only the certificate goes to disk; the private key stays in memory.
            PEM_write_X509(file, certificate);
            std::fclose(file);
        }
        SSL_CTX_use_certificate(state_->tls.native_handle(), certificate);
        SSL_CTX_use_PrivateKey(state_->tls.native_handle(), key);
    }
    // The TLS context holds its own references, so both can be released here, and both calls
    // accept null.
    X509_free(certificate);
    EVP_PKEY_free(key);
    if (!made)
        return;

    beast::error_code ec;
    // Port 0 lets the system pick a free port, which is read back after listen.
    const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), 0);
    state_->acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        state_->acceptor.bind(endpoint, ec);
    if (!ec)
        state_->acceptor.listen(16, ec);
    if (ec)
        return;
    port_ = state_->acceptor.local_endpoint().port();
    thread_ = std::thread([this] { Serve(); });
}

void TlsTestServer::Serve() {
    while (!stopping_) {
        beast::error_code ec;
        tcp::socket socket(state_->io);
        state_->acceptor.accept(socket, ec);
        // The flag is checked again because the connection just accepted may be the destructor's
        // wake-up call.
        if (ec || stopping_)
            break;
        Handle(std::move(socket), state_->tls);
    }
}

TlsTestServer::~TlsTestServer() {
    // Set before the wake-up connection, or the thread could serve it and go back to waiting in
    // accept.
    stopping_ = true;
    if (thread_.joinable()) {
        // Wake the blocking accept with a connection of our own.
        beast::error_code ec;
        tcp::socket waker(state_->io);
        waker.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port_), ec);
        thread_.join();
    }
    // Must follow the join, as the thread uses the acceptor and the TLS context until it ends.
    delete state_;
    std::error_code ignored;
    if (!certificateFile_.empty())
        std::filesystem::remove(certificateFile_, ignored);
}

} // namespace integration
