/// Runs the stand-in game server of tools/server/ for as long as this object lives.
#pragma once

#include <sys/types.h>

#include "engine/core/Json.h"
#include "engine/time/DateTime.h"

class StandInServer {
public:
    /// With the files of a certificate and its key it speaks TLS.
    explicit StandInServer(const std::string& certificate = "", const std::string& key = "");
    StandInServer(const StandInServer&) = delete;
    ~StandInServer();

    /// What a settings file for this server holds: "versionFileHost" and "scoreKey".
    const Json& GameSettings() const { return _settings; }

    /// Carries out one of the commands in tools/server/README.md, and gives its answer.
    Json Command(const std::string& command, Json details = Json::object());

    /// The list or the number called `name` in the server's journal.
    Json Journal(const std::string& name) { return Command("journal")[name]; }

    /// Tells the server the game's time. From the first call on, its clock and delays follow these calls instead of
    /// the machine's clock, apart from where the `clock` command has moved it.
    void SetGameTime(DateTime now);

private:
    void Send(const Json& line);
    Json ReadAnswer();

    pid_t _process = 0;
    int _socket = -1;  ///< The server's input and output.
    Json _settings;
};
