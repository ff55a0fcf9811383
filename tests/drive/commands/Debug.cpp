#include "server/debug/Layouts.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// given layoutAddition DOCUMENT XML: the layout server serves that document with these definitions added.
const Command kLayoutAddition("given layoutAddition", [](Session& session, Args& args) {
    const std::string document = args.word();
    const std::string definitions = args.rest();
    session.transact([&](server::World& world) { world.of<server::LayoutEdits>().added[document] += definitions; });
});

}  // namespace
}  // namespace dugout::drive
