// The headless runner: one command a line, used by tests and automation (see README for the commands).
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// How frames are made: without a window, or in the window (which can also take screenshots).
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    virtual void Frame(float seconds) = 0;
    virtual bool Screenshot(const std::string& file, std::string* error) = 0;
    // The mouse (window only): the pointer to a point of the 1280x720 screen and the wheel turned there.
    virtual bool Pointer(float x, float y, float wheelNotches, std::string* error) = 0;
};

class HeadlessDriver : public FrameDriver {
public:
    void Frame(float seconds) override;
    bool Screenshot(const std::string& file, std::string* error) override;
    bool Pointer(float x, float y, float wheelNotches, std::string* error) override;
};

// A command of the runner as its help shows it: `name arguments`, and what it does.
struct RunnerCommand {
    std::string_view name, arguments, help;
};
// Every command, in the order the help lists them (one table in script_runner.cpp holds them and their steps).
std::vector<RunnerCommand> RunnerCommands();

// Runs the script; prints what the print commands ask to `out`. Returns 0; or 2 after writing a clear message
// to `err` for the first command that cannot be carried out (a fatal error while a scene loads is one); or 1
// at the end of a script during which a save failed (each failure is written to `err` as it happens).
int RunScript(std::istream& script, FrameDriver& driver, std::ostream& out, std::ostream& err);

// Writes the errors of the saves that failed since the last report to `err`, each after `where`; true if any.
bool ReportFailedSaves(std::ostream& err, const std::string& where);
