// Which press of the player's set the running code going, so that a change of scene can be traced to it.
#pragma once

#include <cstdint>

namespace engine {

/// Presses are numbered from 1 as they are accepted.
using Cause = std::uint64_t;
/// What no press set going: a timer of the game's own, a plug-in's report, a key.
inline constexpr Cause NoPress = 0;

/// The cause of the code that runs now. An action or a timer keeps the cause of the code that started it.
Cause currentCause();

/// Makes `cause` the current one for as long as it lives.
class CauseScope {
public:
    explicit CauseScope(Cause cause);
    ~CauseScope();
    CauseScope(const CauseScope&) = delete;
    CauseScope& operator=(const CauseScope&) = delete;

private:
    Cause outer_;
};

} // namespace engine
