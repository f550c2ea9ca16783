/*
 * Carries HTTP requests over libcurl, each with a Transfer that owns its handle, buffers and
 * callback. Send puts the Transfer in transfers_ and steps the multi handle; Collect turns a
 * finished one into a Finished entry in finished_; Poll moves those entries to delivering_ and
 * runs their callbacks. A request that cannot start goes straight to finished_ through Fail, so
 * the caller sees the same delayed completion either way. A request sits in just one of the three
 * containers at a time, which is what lets Cancel find it and InFlight add up their sizes.
 */
#include "platform/net/CurlHttpClient.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <mutex>

#include "platform/net/UrlEncoding.h"

namespace platform {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    // Several clients may be constructed, but the global libcurl setup must run once and before
    // any handle is made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Judges the transport alone: a 404 or 500 reply still ends with CURLE_OK and so gives None.
// Collect later refines TimedOut by how far the connection got.
HttpTransportError ErrorKind(CURLcode code) {
    switch (code) {
    case CURLE_OK:
        return HttpTransportError::None;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return HttpTransportError::Refused;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpTransportError::TimedOut;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
        return HttpTransportError::Truncated;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
        return HttpTransportError::Tls;
    default:
        return HttpTransportError::Other;
    }
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text must return here, because the length below is computed from two valid positions.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // Both ends are inclusive, hence the + 1: " close\r\n" has first 1 and last 5, giving 5
    // characters.
    return std::string(text.substr(first, last - first + 1));
}

std::string LowerCase(std::string text) {
    // Taking the character as unsigned char matters, since std::tolower is undefined for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "HTTP/1.1 307 Temporary Redirect" and the other 3xx status lines that libcurl follows.
bool IsRedirect(std::string_view statusLine) {
    const auto blank = statusLine.find(' ');
    // Requires three characters after the blank, so a line cut off after "3" does not count. In
    // "HTTP/1.1 307" the blank is at 8 and the size 12 is greater than 11.
    return blank != std::string_view::npos && statusLine.size() > blank + 3 && statusLine[blank + 1] == '3';
}

} // namespace

// Everything libcurl needs while one request runs. libcurl keeps raw pointers to this object, its
// error buffer, body and header list, so it lives behind a unique_ptr and must not be copied or
// relocated; moving the pointer between containers is fine.
struct CurlHttpClient::Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string address;
    std::string body;
    HttpResponse response;
    HttpCallback callback;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    bool redirectRefused = false;

    // The handle goes before the header list it still points to. It must already be out of the
    // multi handle, so the code that drops a started transfer calls curl_multi_remove_handle
    // first. Either pointer is null when Send gave up early.
    ~Transfer() {
        if (easy)
            curl_easy_cleanup(easy);
        if (headers)
            curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        // The stored body never exceeds the limit, so this subtraction cannot wrap, whereas adding
        // the sizes could overflow. With a limit of 16 and 10 bytes held, 6 more are accepted and
        // 7 are refused.
        if (bytes > transfer.maxBodyBytes - transfer.response.body.size()) {
            // Answering fewer bytes than offered makes libcurl end the transfer with a write error.
            transfer.tooLarge = true;
            return 0;
        }
        transfer.response.body.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        auto& response = transfer.response;
        // libcurl passes one complete header line per call without a terminating zero, so its
        // length must come from the arguments.
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            // A new status line (after 100 Continue or a redirect): the headers before it were not this
            // reply's.
            response.statusLine = Trim(line);
            response.headers.clear();
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            // Splitting at the first colon keeps a value that has colons of its own whole.
            // Repeated names stay as separate entries in arrival order, and the blank line that
            // ends the headers has no colon and is skipped.
            response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
            // The status line precedes its headers, so it already belongs to this reply. A
            // Location field on a 201, for example, passes unchecked because libcurl does not
            // follow it.
            if (IsRedirect(response.statusLine) && LowerCase(response.headers.back().first) == "location" &&
                !transfer.MayFollow(response.headers.back().second)) {
                // Ending the header callback short makes libcurl stop before it follows.
                transfer.redirectRefused = true;
                return 0;
            }
        }
        return size * count;
    }

    // A request carries the login token in its fields, and a 307 or 308 re-sends them: a redirect may
    // lead only to the origin the request is at now (which also keeps https from falling to http).
    bool MayFollow(const std::string& location) const {
        char* current = nullptr;
        // While the headers of a redirect arrive, the effective address is still the one that sent
        // it. The string belongs to libcurl and must not be freed. If it cannot be read, the
        // redirect is refused.
        if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current) != CURLE_OK || !current)
            return false;
        return SameOrigin(current, location);
    }
};

CurlHttpClient::CurlHttpClient(CurlHttpClientSettings settings) : settings_(std::move(settings)) {
    InitCurlOnce();
    // A null result is not reported here; Send then fails each request, and Poll still delivers
    // those failures.
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Each handle must leave the multi handle before clearing the map destroys it, and the multi
    // handle itself goes last. Callbacks of requests still outstanding are dropped without being
    // called.
    for (auto& [id, transfer] : transfers_)
        curl_multi_remove_handle(multi_, transfer->easy);
    transfers_.clear();
    if (multi_)
        curl_multi_cleanup(multi_);
}

// The callback never runs inside this call, even when the request fails at once, so the caller has
// the id before any completion arrives.
HttpRequestId CurlHttpClient::Send(HttpRequest request, HttpCallback callback) {
    auto transfer = std::make_unique<Transfer>();
    // Ids start at 1, so 0 is not given to the first request.
    transfer->id = ++lastId_;
    transfer->callback = std::move(callback);
    transfer->maxBodyBytes = settings_.maxBodyBytes;
    // Kept in a local because the transfer is moved away before the id is returned.
    const HttpRequestId id = transfer->id;

    if (!multi_) {
        Fail(std::move(transfer), HttpTransportError::Other, "the HTTP client could not start");
        return id;
    }
    transfer->easy = curl_easy_init();
    if (!transfer->easy) {
        Fail(std::move(transfer), HttpTransportError::Other, "the HTTP client could not create a request");
        return id;
    }

    CURL* easy = transfer->easy;
    transfer->address = RequestAddress(request);
    curl_easy_setopt(easy, CURLOPT_URL, transfer->address.c_str());
    // Lets Collect get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings_.maxRedirects);
    // Two separate checks: the certificate chain must verify, and the value 2 demands that the
    // certificate also names the host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile.c_str());
    const auto connectTimeout = request.connectTimeout.value_or(settings_.connectTimeout);
    const auto totalTimeout = request.totalTimeout.value_or(settings_.totalTimeout);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    // libcurl sends a request again, unasked, when a reused connection dies before any reply.
    if (request.freshConnection) {
        // The connection is neither taken from the pool nor returned to it. Since it is never a
        // reused one, the unasked repeat cannot happen to this request.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }

    bool hasBody = false;
    // JSON takes precedence over the form fields and gives any method a body. Without it, POST and
    // PUT still count as having a body when there are no fields.
    if (request.json) {
        transfer->body = request.json->dump();
        hasBody = true;
    } else if (request.method == HttpMethod::Post || request.method == HttpMethod::Put) {
        transfer->body = EncodeFields(request.fields);
        hasBody = true;
    }

    bool callerSetContentType = false;
    for (const auto& [name, value] : request.headers) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        // Header names are case-insensitive, so the comparison uses lower case while the caller's
        // spelling is what gets sent. A content type from the caller suppresses the JSON default
        // below; form bodies rely on the type libcurl adds to a POST.
        callerSetContentType = callerSetContentType || lower == "content-type";
        // curl_slist_append copies the text, so passing a temporary string is fine.
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    if (request.json && !callerSetContentType)
        transfer->headers = curl_slist_append(transfer->headers, "Content-Type: application/json");
    if (hasBody) {
        // No "Expect: 100-continue" round trip before larger bodies.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy this body, which is why it is stored in the Transfer. The explicit
        // size below lets it contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
        // Other methods with a body, such as PUT, travel as a POST with only the method name
        // replaced.
        if (request.method != HttpMethod::Post)
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, HttpMethodName(request.method));
    } else if (request.method == HttpMethod::Delete) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (transfer->headers)
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        Fail(std::move(transfer), HttpTransportError::Other, "the HTTP client could not start the request");
        return id;
    }
    // Must come before the first perform step, because Collect looks up finished transfers in this
    // map.
    transfers_.emplace(id, std::move(transfer));
    // Started now rather than at the next Poll: a loopback reply is then back by the next frame. The
    // completion still runs only inside Poll.
    int running = 0;
    curl_multi_perform(multi_, &running);
    // A new connection is only begun by the first step; on loopback it is up at once, and the second step
    // writes the request, so its reply does not wait a frame for the next Poll to send it.
    curl_multi_perform(multi_, &running);
    Collect();
    return id;
}

// Queues a failure for the next Poll. The transfer is destroyed on return, which also frees
// whatever handle and header list it already had.
void CurlHttpClient::Fail(std::unique_ptr<Transfer> transfer, HttpTransportError error, std::string message) {
    HttpResponse response;
    response.error = error;
    response.errorMessage = std::move(message);
    finished_.push_back({transfer->id, std::move(response), std::move(transfer->callback)});
}

// Afterwards the callback will not run, unless it is already running. An id that is unknown or
// already delivered changes nothing.
void CurlHttpClient::Cancel(HttpRequestId id) {
    if (auto it = transfers_.find(id); it != transfers_.end()) {
        curl_multi_remove_handle(multi_, it->second->easy);
        transfers_.erase(it);
        return;
    }
    auto sameId = [id](const Finished& f) { return f.id == id; };
    std::erase_if(finished_, sameId);
    // Matters when a callback cancels another request whose completion is due in the same Poll.
    std::erase_if(delivering_, sameId);
}

void CurlHttpClient::Collect() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
        // Read before the handle is removed, since removal invalidates the message.
        const CURLcode code = message->data.result;
        auto it = raw ? transfers_.find(raw->id) : transfers_.end();
        if (it == transfers_.end()) {
            curl_multi_remove_handle(multi_, message->easy_handle);
            continue;
        }
        // Ownership moves to this loop pass, so the handle stays alive for the queries below and
        // is freed at the end of the pass.
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        transfers_.erase(it);
        curl_multi_remove_handle(multi_, transfer->easy);

        HttpResponse response = std::move(transfer->response);
        long status = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.error = ErrorKind(code);
        if (response.error == HttpTransportError::TimedOut) {
            // A time-out before the request went out is told apart: the server surely never got it.
            curl_off_t connected = 0, started = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_CONNECT_TIME_T, &connected);
            curl_easy_getinfo(transfer->easy, CURLINFO_PRETRANSFER_TIME_T, &started);
            // No connect time means the connection was never made, hence Refused. A connect time
            // without a pretransfer time means it stalled in the handshake, hence Tls. Once
            // pretransfer is set, the request may have gone out and TimedOut stays.
            if (started == 0)
                response.error = connected == 0 ? HttpTransportError::Refused : HttpTransportError::Tls;
        }
        // The two flags are tested first because a callback that stops a transfer surfaces only as
        // a general write error, which would hide the real cause.
        if (transfer->redirectRefused) {
            response.error = HttpTransportError::Other;
            response.errorMessage = "refused a redirect to another origin";
            response.status = 0;
            response.body.clear();
        } else if (transfer->tooLarge) {
            response.error = HttpTransportError::Other;
            response.errorMessage =
                "the reply is longer than " + std::to_string(settings_.maxBodyBytes) + " bytes";
            response.status = 0;
            response.body.clear();
        } else if (response.error != HttpTransportError::None) {
            std::string message = curl_easy_strerror(code);
            if (transfer->errorBuffer[0] != '\0')
                message += std::string(": ") + transfer->errorBuffer;
            response.errorMessage = std::move(message);
            // A reply that was cut short has no trustworthy status.
            if (response.error != HttpTransportError::Truncated)
                response.status = 0;
        }
        finished_.push_back({transfer->id, std::move(response), std::move(transfer->callback)});
    }
}

void CurlHttpClient::Poll() {
    // Failures queued by Fail are delivered below even when no transfer is running.
    if (multi_ && !transfers_.empty()) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        Collect();
    }
    // Requests that fail inside a callback wait for the next Poll, so a chain of re-sends cannot spin here.
    while (!finished_.empty()) {
        delivering_.push_back(std::move(finished_.front()));
        finished_.pop_front();
    }
    while (!delivering_.empty()) {
        // Taken out of the queue before the call, because the callback may call Send or Cancel and
        // change the containers. The request therefore no longer counts in InFlight while its
        // callback runs.
        Finished next = std::move(delivering_.front());
        delivering_.pop_front();
        if (next.callback)
            next.callback(next.response);
    }
}

void CurlHttpClient::WaitForActivity(std::chrono::milliseconds atMost) {
    // A completion that is already waiting needs a Poll, not network activity, so blocking would
    // only delay it.
    if (!multi_ || !finished_.empty())
        return;
    // Unlike curl_multi_wait, this call also waits out the time when there are no transfers, so a
    // loop around it does not spin.
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

} // namespace platform
