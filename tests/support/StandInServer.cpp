/*
 * Runs a node process whose standard input and output are one end of a socket pair, and talks to
 * it in lines of JSON. The process first sends its settings unasked; after that, Command sends one
 * line and waits for one line back.
 */
#include "tests/support/StandInServer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

StandInServer::StandInServer(const std::string& certificate, const std::string& key) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    _socket = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made here lack the close-on-exec flag of the originals, so the child keeps just
    // these two.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const char* arguments[] = {"node", "tools/server/main.js", certificate.c_str(), key.c_str(), nullptr};
    const int error = posix_spawnp(&_process, "node", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, a read would never see the end of the stream after the child quits.
    close(ends[1]);

    if (error != 0) throw std::runtime_error("cannot run node, which the stand-in server needs");
    _settings = ReadAnswer();
}

StandInServer::~StandInServer() {
    close(_socket);  // It quits at the end of its input.
    waitpid(_process, nullptr, 0);
}

Json StandInServer::Command(const std::string& command, Json details) {
    details["command"] = command;
    Send(details);
    return ReadAnswer();
}

void StandInServer::SetGameTime(DateTime now) {
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(now).time_since_epoch().count();
    // Nothing is read back here: an answer to this line would be taken for that of the next
    // Command.
    Send({{"command", "time"}, {"now", milliseconds}});
}

void StandInServer::Send(const Json& line) {
    const std::string text = ToJsonText(line) + "\n";
    send(_socket, text.data(), text.size(), MSG_NOSIGNAL);
}

Json StandInServer::ReadAnswer() {
    std::string line;
    // One answer may come in several reads. As only one is awaited at a time, a newline at the end
    // of the buffer completes it.
    while (!line.ends_with('\n')) {
        char buffer[4096];
        const ssize_t size = read(_socket, buffer, sizeof buffer);
        if (size <= 0) throw std::runtime_error("the stand-in server has ended");
        line.append(buffer, size);
    }
    return Json::parse(line);
}
