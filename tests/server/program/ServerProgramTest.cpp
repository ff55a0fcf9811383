/*
 * Runs the real server as a child process and checks that SIGTERM ends it quickly with status 0
 * beside stalled clients, and that a guest created before the stop is still known to a new process
 * on the same folder. ServerProgram owns the child: its constructor returns once the port has been
 * read from the greeting, so post can be called straight away.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/base/Json.h"
#include "server/base/Secrets.h"
#include "tests/support/server/SlowClient.h"

// POSIX leaves this declaration to the program; posix_spawn needs it to pass the environment on.
extern char** environ;

namespace server {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// dugout-server on a folder, told to stop when it goes.
class ServerProgram {
public:
    explicit ServerProgram(const std::filesystem::path& data) {
        int out[2];
        // O_CLOEXEC keeps both pipe ends from staying open in the child. Its stdout survives,
        // because a descriptor made by dup2 does not inherit the flag.
        EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        const std::string program = DUGOUT_SERVER_PROGRAM;
        const std::string folder = data.string();
        char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--data"),
                             const_cast<char*>(folder.c_str()), nullptr};
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // "Listening on http://127.0.0.1:PORT"
        std::string greeting;
        // Read byte by byte up to the newline, waiting at most 60 seconds for each. A child that
        // dies early ends the loop too, since the parent has closed its own write end.
        char c = 0;
        pollfd waiting{.fd = out[0], .events = POLLIN, .revents = 0};
        while (::poll(&waiting, 1, 60000) == 1 && ::read(out[0], &c, 1) == 1 && c != '\n') greeting += c;
        ::close(out[0]);
        EXPECT_TRUE(greeting.starts_with("Listening on http://127.0.0.1:")) << greeting;
        port = greeting.find(':') == std::string::npos ? 0 : portOf(greeting);
    }

    // A copy would kill and reap the same process twice.
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    ~ServerProgram() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }

    /// The exit status after SIGTERM, or -1 when it is still running after `patience`.
    int terminate(milliseconds patience) {
        ::kill(pid_, SIGTERM);
        const auto deadline = steady_clock::now() + patience;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (steady_clock::now() > deadline) return -1;
            std::this_thread::sleep_for(milliseconds(10));
        }
        // Once reaped, the number may pass to another process. Zero makes the destructor return
        // early, as kill with 0 would signal the test's own process group.
        pid_ = 0;
        // Death by signal 9 gives 128 + 9 = 137, as a shell reports it, and so differs from an
        // orderly exit with 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    Json post(const std::string& path, const std::string& form) const {
        const RawConnection connection(port);
        connection.send(headFor(port, path, form.size()) + form);
        const std::string reply = connection.receive();
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
        const std::size_t body = reply.find("\r\n\r\n");
        return body == std::string::npos ? Json() : Json::parse(reply.substr(body + 4));
    }

    int port = 0;

private:
    pid_t pid_ = 0;
};

TEST(ServerProgramTest, SigtermEndsItWithinASecondWhateverClientsHoldAndWhatWasAnsweredStays) {
    const auto folder = std::filesystem::temp_directory_path() / ("dugout-server-program-" + newSecret());
    std::string guest;
    {
        ServerProgram program(folder);
        const Json created = program.post("/platform/guest/create", "did=");
        guest = "guest_uid=" + created["guest_uid"].asString() + "&did=" + created["did"].asString();

        const std::string head = headFor(program.port, "/platform/guest/create", 4);
        // One client sends nothing, one trickles its head, and one has sent its head but trickles
        // the 4-byte body that it announced.
        const RawConnection silent(program.port), headFirst(program.port), bodyFirst(program.port);
        bodyFirst.send(head);
        const Trickle trickle({{&headFirst, head}, {&bodyFirst, "did="}}, milliseconds(100), std::chrono::seconds(5));
        // Lets the server take up these connections, so that the signal finds them open.
        std::this_thread::sleep_for(milliseconds(200));
        const auto start = steady_clock::now();
        EXPECT_EQ(program.terminate(std::chrono::seconds(5)), 0);
        EXPECT_LT(std::chrono::duration_cast<milliseconds>(steady_clock::now() - start).count(), 1000)
            << "milliseconds from SIGTERM to the end, beside clients that trickle";
    }
    {
        ServerProgram program(folder);
        EXPECT_EQ(program.post("/platform/guest/auth", guest)["is_auth"], Json(true));
        EXPECT_EQ(program.terminate(std::chrono::seconds(5)), 0);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server
