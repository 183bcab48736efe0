// Hands pictures to the Java side. A `file` is a full path; one in the save folder is put on the disk first.
#pragma once

#include "bridge/JavaCalls.h"

class ZQSharers {
public:
    static void saveToAlbumWithFile(std::string_view file) { saveToAlbumWithFileJNI(onDisk(file)); }
    static void shareByEmailWithFile(std::string_view file) { shareByEmailWithFileJNI(onDisk(file)); }
    static void shareToTwitterWithFile(std::string_view file) { shareToTwitterWithFileJNI(onDisk(file)); }
    static void shareToFaceBookWithFile(std::string_view file) { shareToFaceBookWithFileJNI(onDisk(file)); }
    /// The place is that of the button that asked. The Java side is not told.
    static void shareImage(std::string_view file, int /*x*/ = 0, int /*y*/ = 0) {
        shareImageJNI(onDisk(file));
    }

    static void showPickPhotoWindow() { showPickPhotoWindowJNI(); }
    static void showActivity(std::string_view /*text*/) { showLoadingIndicatorJNI(); }
    static void hideActivity() { hideLoadingIndicatorJNI(); }

private:
    /// The path, or an empty one if the picture could not be written: an older one may still lie there.
    static std::string_view onDisk(std::string_view file);
};
