/// Posts one query or mutation to the game's API, and reads the reply. It neither retries nor logs.
#pragma once

#include <any>

#include "engine/network/HttpMessages.h"
#include "engine/time/Task.h"
#include "server/graphql/JsonReader.h"

namespace Lobby::Connection {

class HttpTransport : public Tracked {
public:
    // The keys of an error's details.
    static constexpr const char* HttpTransportKey_Hash = "hash";
    static constexpr const char* HttpTransportKey_FriendId = "friendId";
    static constexpr const char* ErrorDetails_Code = "code";
    static constexpr const char* ErrorDetails_Message = "message";
    static constexpr const char* ErrorDetails_Params = "params";
    static constexpr const char* ErrorDetails_FtueKey = "ftueKey";

    enum class RequestType { Query, Mutation };

    struct Response {
        std::optional<std::string> Data;  ///< None after a cancellation or a network failure.
        int64_t Code = 0;                 ///< The HTTP status, or 0.
    };

    struct ErrorLocation {
        int32_t Column = 0;
        int32_t Line = 0;

        bool operator==(const ErrorLocation&) const = default;
    };

    /// One GraphQL error.
    struct Error {
        int64_t Code = 0;  ///< -1 is no error at all, and 0 an error without a numeric code.
        Json Details;      ///< An object, or null.
        std::string Message;
        std::vector<ErrorLocation> Locations;
        Json Path;

        bool operator==(const Error&) const = default;
    };

    /// `T` is a type that can be empty: a record pointer, an optional or a JSON value.
    template <class T>
    struct Result {
        T Value{};
        bool Error = false;  ///< No readable reply came. A reply that only carries GraphQL errors is readable.
        std::vector<HttpTransport::Error> Errors;
        int64_t ErrorCode = 0;  ///< The HTTP status; 0 when cancelled.

        /// No reply came, or the server refused the operation: a null field with an error.
        bool Failed() const { return Error || (!Value && !Errors.empty()); }
    };

    /// A request with its value's type erased, so that the road it takes need not be a template.
    struct Request {
        RequestType type = RequestType::Query;
        std::string text;     ///< Without the operation keyword.
        std::string rootKey;  ///< The member of "data" to read; empty for all of it.
        bool (*read)(const Json& json, std::any& value) = nullptr;
    };
    using AnyResult = Result<std::any>;

    HttpTransport(std::string uri, HttpHeaders headerArgs);

    Task<Response> PerformQuery(const std::string& query, CancellationToken token);
    Task<Response> PerformMutation(const std::string& mutation, CancellationToken token);
    Task<Response> PerformPostRequest(std::string req, CancellationToken token);
    Task<AnyResult> PerformRequest(Request request, CancellationToken token);

    /// Never fails as a task.
    template <class T>
    Task<Result<T>> PerformTypedRequest(RequestType requestType, std::string query, CancellationToken token,
                                        std::string firstCriteria) {
        return As<T>(PerformRequest({requestType, std::move(query), std::move(firstCriteria), &Read<T>}, token));
    }

    static AnyResult ReadReply(const Request& request, const Response& response);

    /// The `read` of a request whose value is a `T`.
    template <class T>
    static bool Read(const Json& json, std::any& value) {
        T read{};
        if (!ReadJson(json, read)) return false;
        value = std::move(read);
        return true;
    }

    /// Gives the value its type back. Whatever befalls the request, the caller gets a reply.
    template <class T>
    static Task<Result<T>> As(Task<AnyResult> request) {
        try {
            const AnyResult result = co_await request;
            const T* value = std::any_cast<T>(&result.Value);
            co_return Result<T>{value ? *value : T{}, result.Error, result.Errors, result.ErrorCode};
        } catch (const std::exception&) {
            co_return Result<T>{.Error = true};
        }
    }

protected:
    virtual void PreProcessRequest(HttpRequest& request);

private:
    std::string _uri;
    HttpHeaders _headerArgs;
};

bool ReadJson(const Json& json, HttpTransport::ErrorLocation& location);
bool ReadJson(const Json& json, HttpTransport::Error& error);

}  // namespace Lobby::Connection
