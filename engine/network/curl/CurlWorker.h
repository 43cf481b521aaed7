/// Carries HTTP exchanges on a thread of its own: name lookups and certificate stores can stall for many frames.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "engine/network/HttpMessages.h"
#include "engine/network/Mailbox.h"

namespace detail {

/// One exchange, shared by the main thread and the worker.
struct HttpExchange {
    HttpRequest request;
    HttpResponse response;  ///< The worker's until `finished` is set.
    std::atomic<bool> finished = false;
    std::atomic<bool> aborted = false;
    std::atomic<float> progress = 0;
};

class CurlWorker {
public:
    CurlWorker();
    ~CurlWorker();

    void Start(std::shared_ptr<HttpExchange> exchange);

    /// Closes the exchange's connection. It never finishes.
    void Abort(HttpExchange& exchange);

private:
    void Run();

    void* _multi;
    Mailbox<std::shared_ptr<HttpExchange>> _started;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

}  // namespace detail
