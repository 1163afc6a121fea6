// The handlers by request id. A handler takes the parsed request and returns the reply's message, or nothing where the
// game expects an empty body; parsing, the check of the sender and framing happen here.
#pragma once

#include "server/Context.h"
#include "server/Rejection.h"

#include <functional>

namespace server {

struct Routes {
    template <class AnyContext>
    using Handlers = std::map<int, std::function<std::string(AnyContext&, std::string_view payload)>>;

    Handlers<LoginContext> login;
    Handlers<Context> logic;

    template <class Request, class Reply>
    void add(int requestId, int replyId, Reply (*handler)(LoginContext&, const Request&))
    {
        login[requestId] = [=](LoginContext& context, std::string_view payload) {
            return frame(replyId, handler(context, parse<Request>(requestId, payload)));
        };
    }

    template <class Request, class Reply>
    void add(int requestId, int replyId, Reply (*handler)(Context&, const Request&))
    {
        logic[requestId] = [=](Context& context, std::string_view payload) {
            return frame(replyId, handler(context, parseFrom<Request>(context.player, requestId, payload)));
        };
    }

    template <class Request>
    void add(int requestId, void (*handler)(Context&, const Request&))
    {
        logic[requestId] = [=](Context& context, std::string_view payload) {
            handler(context, parseFrom<Request>(context.player, requestId, payload));
            return std::string();
        };
    }

private:
    template <class Request>
    static Request parse(int id, std::string_view payload)
    {
        // Partial, because the full parse logs a missing id; the comparison covers that case.
        Request request;
        rejectUnless(request.ParsePartialFromArray(payload.data(), static_cast<int>(payload.size())) &&
                     request.msgid() == id);
        return request;
    }

    template <class Request>
    static Request parseFrom(const Player& sender, int id, std::string_view payload)
    {
        auto request = parse<Request>(id, payload);
        if constexpr (requires { request.usrid(); }) {
            rejectUnless(request.usrid() == sender.id, Status::Forbidden);
        } else {
            rejectUnless(request.userid() == sender.id, Status::Forbidden);
        }
        return request;
    }

    template <class Reply>
    static std::string frame(int id, Reply reply)
    {
        std::string body;
        for (const int shift : {24, 16, 8, 0}) {
            body += static_cast<char>(id >> shift);
        }
        reply.set_msgid(id);
        reply.AppendToString(&body);
        return body;
    }
};

} // namespace server
