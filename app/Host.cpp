/*
 * Brings up the surroundings of the game in the order they depend on each other. The data folder
 * comes first, then a local server unless a server URL was given, then the shell, which is told
 * the URL of whichever server is used. The constructor's body then gives the shell its login
 * platform and installs it.
 */
#include "app/Host.h"

#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/file/FileUtils.h"
#include "kiv/http/PortableHttpService.h"
#include "kiv/http/Url.h"
#include "server/LocalServer.h"
#include "shell/desktop/PlatformDialogs.h"

namespace dugout {
namespace {

std::unique_ptr<server::LocalServer> startServer(const Host::Options& options, const DataFolder& data) {
    if (!options.serverUrl.empty()) return nullptr;
    return std::make_unique<server::LocalServer>(server::Options{
        .dataDir = data.server(),
        .assetDir = (std::filesystem::path(FileUtils::packagePath()) / "..").lexically_normal(),
        .seed = options.seed,
        .clock = options.clock,
        .debug = options.debug,
    });
}

std::string checkedBaseUrl(std::string url) {
    if (!Url::isConfidential(url)) {
        throw std::runtime_error("the server URL must start with https://, or with http:// on this machine");
    }
    while (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace

// The header's member order matters here: server_ reads data_, and shell_ reads both.
Host::Host(const Options& options)
    : data_(options.dataFolder.empty() ? DataFolder::standardPath() : std::filesystem::path(options.dataFolder)),
      server_(startServer(options, data_)),
      shell_({.folder = data_.root(),
              .serverUrl = server_ ? server_->baseUrl() : checkedBaseUrl(options.serverUrl),
              .smallDevice = options.smallDevice}) {
    FileUtils::setWritablePath(data_.client());
    if (options.seed) Random::seed(*options.seed);
    shell_.setLoginPlatform(std::make_shared<LocalPlatform>(
        shell_.serverUrl(), shell_.hostSettings(), std::make_unique<PortableHttpService>(), platformDialogs(shell_)));
    Shell::install(&shell_);
}

// Defined here because deleting server_ needs the complete LocalServer, which the header only
// declares.
Host::~Host() = default;

}  // namespace dugout
