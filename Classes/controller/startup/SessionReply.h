#pragma once

namespace dugout {

class JSONNode;

}  // namespace dugout

// Takes over the session and the team from the replies that open or renew a session. When one throws JSONError, the
// session and the team are still the old ones.
namespace dugout::SessionReply {

void applyRefresh(const JSONNode& data);
void applyLogin(const JSONNode& data);
void applyRegistration(const JSONNode& data);

}  // namespace dugout::SessionReply
