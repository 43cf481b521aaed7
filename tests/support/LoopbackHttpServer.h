/// A tiny HTTP server inside the test program, on a free loopback port.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string headers;  ///< Further header lines, each ending in "\r\n".
        bool cutOff = false;  ///< The connection ends before the body is complete.
        bool silent = false;  ///< The connection stays open, and nothing is ever sent.
    };

    struct Request {
        std::string method;
        std::string target;   ///< The path and the query.
        std::string headers;  ///< The header lines as they came.
        std::string body;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    /// An address of this server, such as "http://127.0.0.1:40000" + `path`.
    std::string Url(const std::string& path = "") const;

    /// Answers every request for `path`, whatever its query. Other paths get a 404.
    void Serve(const std::string& path, Reply reply);

    std::vector<Request> Requests() const;

private:
    void Run();
    Reply Answer(Request request);

    int _listener;
    int _port;
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::vector<Request> _requests;
    std::thread _thread;
};
