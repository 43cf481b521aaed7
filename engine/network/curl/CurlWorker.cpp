/*
 * Runs HTTP exchanges through one curl multi handle on a single worker thread. Start and Abort run
 * on the caller's side: they only fill the mailbox or set a flag and then wake the thread. Run
 * wraps each new exchange in a Transfer, lets curl work on it and records the outcome. A Transfer
 * owns its easy handle and header list, and it is destroyed once its exchange is finished or
 * aborted.
 */
#include "engine/network/curl/CurlWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <list>

#include "engine/network/Url.h"

namespace detail {
namespace {

constexpr long MaxRedirects = 8;
constexpr int IdleWaitMilliseconds = 1000;
constexpr const char* WebProtocols = "http,https";

/// A line break in a header would let its value add headers of its own.
bool BreaksLine(const HttpHeaders::value_type& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

/// A proxy from the environment cannot reach these.
bool IsLoopback(const std::string& address) {
    const auto url = Url::Parse(address);
    return url && (url->host == "127.0.0.1" || url->host == "localhost" || url->host == "[::1]");
}

// Sets `finished` last, because the main thread may read the response as soon as it sees the flag.
// The partial body is dropped, so a failure carries only its error and, once a reply has begun,
// its status.
void Fail(HttpExchange& exchange, std::string error) {
    exchange.response.body.clear();
    exchange.response.error = std::move(error);
    exchange.finished = true;
}

/// An exchange while curl is working on it.
class Transfer {
public:
    Transfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange) : _multi(multi), _exchange(std::move(exchange)) {
        SetRequest(_exchange->request);
        SetPolicy();
        // curl keeps this object's address, so a Transfer must never move. The deleted copy
        // constructor rules out moving as well, and std::list leaves its elements in place.
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(_multi, _easy);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The handle leaves the multi handle before it is freed, and the headers go last because
        // curl uses the list without copying it.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    static Transfer& Of(CURL* easy) {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    bool IsOver() const { return _exchange->finished || _exchange->aborted; }

    void Finish(CURLcode result) {
        long status = 0;
        // The status stays 0 when no reply arrived. A status such as 404 still counts as CURLE_OK,
        // so callers must look at it themselves.
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _exchange->response.status = static_cast<int>(status);
        if (result == CURLE_OK) {
            _exchange->finished = true;
        } else {
            // Receive returns an error only for a body above `maxBytes`, hence the wording for a
            // write error.
            Fail(*_exchange, result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result));
        }
    }

private:
    void SetRequest(const HttpRequest& request) {
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        if (IsLoopback(request.url)) curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        if (request.body) {
            // The explicit size lets the body contain zero bytes. curl does not copy the data;
            // `_exchange` keeps it alive. Even an empty body makes this a POST.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.body->data());
        }
        for (const auto& [name, value] : request.headers) {
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    }

    void SetPolicy() {
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, WebProtocols);
        // Without this limit of its own, a redirect could lead to another protocol.
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Signals must stay off when curl runs outside the main thread.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a name lookup.

        // OpenSSL reads this variable for the WebSocket, and both connections should trust the same authorities.
        if (const char* authorities = std::getenv("SSL_CERT_FILE")) {
            curl_easy_setopt(_easy, CURLOPT_CAINFO, authorities);
        }
    }

    static size_t Receive(char* data, size_t, size_t size, void* self) {
        const Transfer& transfer = *static_cast<Transfer*>(self);
        HttpExchange& exchange = *transfer._exchange;
        std::string& body = exchange.response.body;
        // Checked before appending, so the body never exceeds the limit: with 8 of 10 bytes held,
        // 2 more fit and 3 end the transfer.
        if (body.size() + size > exchange.request.maxBytes) return CURL_WRITEFUNC_ERROR;
        body.append(data, size);

        curl_off_t total = 0;
        curl_easy_getinfo(transfer._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Without a known length the total is not positive, and progress stays where it was.
        if (total > 0) exchange.progress = static_cast<float>(body.size()) / static_cast<float>(total);
        return size;
    }

    CURLM* _multi;
    std::shared_ptr<HttpExchange> _exchange;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
};

}  // namespace

CurlWorker::CurlWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    // The thread starts last, since Run uses `_multi` at once.
    _thread = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    // The flag is set before the wake-up, so that the loop sees it. Joining lets Run destroy its
    // transfers while `_multi` still exists.
    _stopping = true;
    curl_multi_wakeup(_multi);
    _thread.join();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlWorker::Start(std::shared_ptr<HttpExchange> exchange) {
    if (!Url::IsHttp(exchange->request.url)) return Fail(*exchange, "Not an http or https address");
    if (std::ranges::any_of(exchange->request.headers, BreaksLine)) return Fail(*exchange, "Malformed header");
    // Queued before the wake-up; the other way round, the worker could find the mailbox empty and
    // sleep for up to 1000 ms.
    _started.Put(std::move(exchange));
    curl_multi_wakeup(_multi);
}

void CurlWorker::Abort(HttpExchange& exchange) {
    exchange.aborted = true;
    curl_multi_wakeup(_multi);
}

void CurlWorker::Run() {
    std::list<Transfer> transfers;
    while (!_stopping) {
        for (auto& exchange : _started.TakeAll()) transfers.emplace_back(_multi, std::move(exchange));
        // An exchange aborted while still in the mailbox is dropped here, before curl starts on
        // it.
        transfers.remove_if(std::mem_fn(&Transfer::IsOver));

        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            // Finish only marks the exchange. Destroying the transfer here would invalidate the
            // message that is being read.
            if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).Finish(message->data.result);
        }
        transfers.remove_if(std::mem_fn(&Transfer::IsOver));
        // Sleeps until a socket is ready, a wake-up comes or the time is up. A wake-up sent before
        // this call still ends it at once.
        curl_multi_poll(_multi, nullptr, 0, IdleWaitMilliseconds, nullptr);
    }
}

}  // namespace detail
