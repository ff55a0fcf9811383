#include "kiv/http/Url.h"
#include "kiv/util/KivUtils.h"
#include "shell/Shell.h"

namespace dugout::KivUtils {

std::string getApkFilePath() {
    return Shell::current().packageFilePath();
}

// The URL comes from a server, and other schemes would let it open files and start programs.
void openURL(const std::string& url) {
    if (Url::isOpenable(url)) Shell::current().openUrl(url);
}

int getTotalMem() {
    return Shell::current().totalMemoryKb();
}

std::string getModel() {
    return Shell::current().model();
}

std::string getOsVersion() {
    return Shell::current().osVersion();
}

std::string getLanguage() {
    return Shell::current().language();
}

std::string getCountry() {
    return Shell::current().country();
}

void setKeepScreenOn(bool on) {
    Shell::current().setKeepScreenOn(on);
}

}  // namespace dugout::KivUtils
