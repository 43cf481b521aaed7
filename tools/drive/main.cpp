/*
 * Answers each line of standard input with one line of JSON, until the input ends or the game asks
 * to quit.
 */
#include <iostream>

#include "tools/drive/Commands.h"

int main(int argc, char** argv) {
    const auto parsed = Options::Parse(Options::Program::Driver, argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const auto dataFolder = std::get<Options>(parsed).HoldDataFolder();
    if (const int* status = std::get_if<int>(&dataFolder)) return *status;

    Driver driver(std::get<Options>(parsed));
    for (std::string line; !driver.QuitRequested() && std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // The flush lets a program that waits for this answer read it before sending more.
        std::cout << ToJsonText(RunCommand(driver, line)) << std::endl;
    }
    return driver.ExitStatus();
}
