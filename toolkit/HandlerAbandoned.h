#pragma once

namespace toolkit {

/**
 * Thrown by a handler that comes back from a nested wait to find that what it was doing has
 * been replaced meanwhile (the operator started the draw over). It unwinds the handler to the
 * guard that runs it, which lets it pass without a box: nothing has gone wrong, the work is
 * simply no longer wanted. Deliberately not a std::exception, so no error handler takes it.
 */
struct HandlerAbandoned {};

}  // namespace toolkit
