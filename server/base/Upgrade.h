#pragma once

namespace server {

/// Heard once when a game saved before `version` is opened, in the transaction that raises its version: a rule that
/// no longer reads what an earlier version saved converts it here, rather than on every request.
///
///     const Listen upgrade{convertCups};  // void convertCups(World&, const Upgrade&), which looks at the version
struct Upgrade {
    int version = 0;
};

}  // namespace server
