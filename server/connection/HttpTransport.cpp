/*
 * Wraps GraphQL text in a JSON body, posts it, and reads the reply into a type-erased result.
 * PerformRequest picks the query or mutation frame, both of which go through PerformPostRequest,
 * and ReadReply then judges the text that came back. Cancellation and network failure travel as a
 * Response without Data, which ReadReply turns into a result with Error set.
 */
#include "server/connection/HttpTransport.h"

#include "engine/network/Http.h"

namespace Lobby::Connection {

namespace {

/// Reported for a request that failed before it could have a status.
constexpr int64_t StatusBeforeSending = 200;

}  // namespace

HttpTransport::HttpTransport(std::string uri, HttpHeaders headerArgs)
    : _uri(std::move(uri)), _headerArgs(std::move(headerArgs)) {}

// The two frames differ by one blank, and are kept as the server has always seen them.

Task<HttpTransport::Response> HttpTransport::PerformQuery(const std::string& query, CancellationToken token) {
    return PerformPostRequest(R"({ "query" :)" + ToJsonText("query " + query) + "}", token);
}

Task<HttpTransport::Response> HttpTransport::PerformMutation(const std::string& mutation, CancellationToken token) {
    return PerformPostRequest(R"({ "query" : )" + ToJsonText("mutation " + mutation) + "}", token);
}

Task<HttpTransport::Response> HttpTransport::PerformPostRequest(std::string req, CancellationToken token) {
    HttpRequest request{.url = _uri, .body = std::move(req)};
    PreProcessRequest(request);
    try {
        HttpResponse response = co_await Http::Send(std::move(request), token);
        if (response.IsNetworkError()) co_return Response{.Code = response.status};
        // Any status that is not a network error passes its body on, so a 400 with a JSON body
        // still has its errors read.
        co_return Response{std::move(response.body), response.status};
    } catch (const Cancelled&) {
        co_return Response{};
    }
}

Task<HttpTransport::AnyResult> HttpTransport::PerformRequest(Request request, CancellationToken token) {
    try {
        Response response;
        if (request.type == RequestType::Query) response = co_await PerformQuery(request.text, token);
        if (request.type == RequestType::Mutation) response = co_await PerformMutation(request.text, token);
        // A reply that arrives after the cancellation is dropped here, so the caller sees an error
        // with code 0.
        co_return ReadReply(request, token.IsCancelled() ? Response{} : response);
    } catch (const std::exception&) {
        co_return AnyResult{.Error = true, .ErrorCode = StatusBeforeSending};
    }
}

HttpTransport::AnyResult HttpTransport::ReadReply(const Request& request, const Response& response) {
    AnyResult result{.Error = true, .ErrorCode = response.Code};
    if (!response.Data) return result;
    const auto reply = ParseJson(*response.Data);
    if (!reply) return result;

    // Read before the data, so that the errors are kept even when the data is missing or
    // unreadable.
    if (const Json* errors = FindMember(*reply, "errors")) ::ReadJson(*errors, result.Errors);
    const Json* value = FindMember(*reply, "data");
    if (value && !request.rootKey.empty()) value = FindMember(*value, request.rootKey);
    // With rootKey "user", {"data":{"user":null}} gives Error false and an empty Value,
    // {"data":{}} gives Error true, and so does a value that `read` refuses.
    result.Error = !value || (!value->is_null() && !request.read(*value, result.Value));
    return result;
}

void HttpTransport::PreProcessRequest(HttpRequest& request) {
    request.headers.insert(request.headers.end(), _headerArgs.begin(), _headerArgs.end());
}

bool ReadJson(const Json& json, HttpTransport::ErrorLocation& location) {
    ReadMember(json, "column", location.Column);
    ReadMember(json, "line", location.Line);
    return json.is_object();
}

bool ReadJson(const Json& json, HttpTransport::Error& error) {
    ReadMember(json, "code", error.Code);
    ReadMember(json, "details", error.Details);
    // A string or a list is replaced by null, so that those who walk the details find named
    // members or nothing.
    if (!error.Details.is_object()) error.Details = nullptr;
    ReadMember(json, "message", error.Message);
    ReadMember(json, "locations", error.Locations);
    ReadMember(json, "path", error.Path);
    return json.is_object();
}

}  // namespace Lobby::Connection
