#pragma once

namespace server {

/// HTTP statuses.
namespace Status {
enum : int {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    Failed = 500,
    Unavailable = 503
};
}

/// Thrown for a request that the game never sends and whose reply has no way to refuse. Nothing of it is stored.
struct Rejection {
    int status;
};

inline void rejectUnless(bool isAcceptable, int status = Status::BadRequest)
{
    if (!isAcceptable) {
        throw Rejection{status};
    }
}

} // namespace server
