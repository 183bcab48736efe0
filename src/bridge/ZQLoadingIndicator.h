// The Java side's busy indicator.
#pragma once

#include "bridge/JavaCalls.h"

struct ZQLoadingIndicator {
    static void showLoadingIndicator() { showLoadingIndicatorJNI(); }
    static void hideLoadingIndicator() { hideLoadingIndicatorJNI(); }
    // Takes the indicator down just as `hideLoadingIndicator` does; the text is not shown.
    static void displayComplated(std::string_view /*text*/) { hideLoadingIndicatorJNI(); }
};
