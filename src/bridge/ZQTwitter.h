// Posts to Twitter through the Java side.
#pragma once

#include "bridge/JavaCalls.h"

struct ZQTwitter {
    static void shareResult(std::string_view text) { JNIshareResultToTwitter(text); }
    static void askForHelp(std::string_view text) { JNIaskForHelpToTwitter(text); }
};
