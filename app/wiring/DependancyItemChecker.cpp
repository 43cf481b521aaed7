/*
 * Reports the object's path and the call stack when it is destroyed with the initialised flag
 * still set.
 */
#include "app/wiring/DependancyItemChecker.h"

#include <fmt/format.h>

#include <boost/stacktrace.hpp>

void DependancyItemChecker::OnDestroy() {
    if (!_isInitialized) return;
    Log(fmt::format("DependencyItemChecker triggered! Object is {}. Stack trace: {}", Object().Path(),
                    boost::stacktrace::to_string(boost::stacktrace::stacktrace())));
}
