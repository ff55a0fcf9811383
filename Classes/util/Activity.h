#pragma once

namespace dugout {

// Whether a reply, an asynchronous build or a change of view or scene is still to come.
bool isScreenChanging();

}  // namespace dugout
