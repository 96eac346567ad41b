#include "engine/cause.h"

namespace engine {
namespace {

// The game runs on one thread, and nothing else starts actions or timers.
Cause current = NoPress;

} // namespace

Cause currentCause() {
    return current;
}

CauseScope::CauseScope(Cause cause) : outer_(current) {
    current = cause;
}

CauseScope::~CauseScope() {
    current = outer_;
}

} // namespace engine
