// A scripted stand-in for the computation library, for the zone run's tests: it ignores the
// solver input and plays "<base>.script" instead, writing the run log "<base>.OUT" as it goes.
//
// Script lines:
//   report <time s> <temperature K>   one progress report
//   log <text>                         the text (to the end of the script line) as a run-log line
//   return <status>                    Zone returns the status at once
//   write <extension> <text>           the text as a line of the result file "<base>.<extension>"
//   part <extension> <text>            the text without a line end, as a row cut off by a fault
//   sleep <ms>                         waits, as a long step of the engine would
//   crash                              the engine ends its host process at once, as a fault would
// A stop request ends the run at the report that carries it, as the engine's does, and the log
// keeps the stop.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

float ReadFloat(const std::string& text)
{
    float value = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The rest of the script line after its command and one blank.
std::string Rest(const std::string& line, const std::string& command)
{
    return line.size() > command.size() + 1 ? line.substr(command.size() + 1) : std::string();
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t
Zone(const char* path, std::int32_t length, void (* /*message*/)(const char* text),
     void (*progress)(float* time, float* tempUpper, std::int32_t* stop))
{
    const std::string base(path, static_cast<std::size_t>(length));
    std::FILE* log = std::fopen((base + ".OUT").c_str(), "wb");
    if (log == nullptr) {
        return 1;
    }
    std::ifstream script(base + ".script");
    std::int32_t status = 0;
    std::int32_t stop = 0;
    for (std::string line; status == 0 && stop == 0 && std::getline(script, line);) {
        const std::string command = line.substr(0, line.find(' '));
        if (command == "report") {
            const std::string numbers = Rest(line, command);
            const std::size_t blank = numbers.find(' ');
            float time = ReadFloat(numbers.substr(0, blank));
            float temperature = ReadFloat(blank == std::string::npos ? std::string() : numbers.substr(blank + 1));
            progress(&time, &temperature, &stop);
        } else if (command == "log") {
            const std::string text = Rest(line, command) + "\r\n";
            std::fwrite(text.data(), 1, text.size(), log);
            std::fflush(log);
        } else if (command == "write") {
            const std::string rest = Rest(line, command);
            const std::size_t blank = rest.find(' ');
            std::ofstream result(base + "." + rest.substr(0, blank), std::ios::binary | std::ios::app);
            result << (blank == std::string::npos ? std::string() : rest.substr(blank + 1)) << "\r\n";
        } else if (command == "part") {
            const std::string rest = Rest(line, command);
            const std::size_t blank = rest.find(' ');
            std::ofstream result(base + "." + rest.substr(0, blank), std::ios::binary | std::ios::app);
            result << (blank == std::string::npos ? std::string() : rest.substr(blank + 1));
        } else if (command == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long>(ReadFloat(Rest(line, command)))));
        } else if (command == "crash") {
            std::fclose(log);
            std::abort();
        } else if (command == "return") {
            const std::string number = Rest(line, command);
            std::from_chars(number.data(), number.data() + number.size(), status);
        }
    }
    if (stop != 0) {
        // As the engine does: the log keeps the stop.
        const std::string text = " User break at time [s]\r\n";
        std::fwrite(text.data(), 1, text.size(), log);
    }
    std::fclose(log);
    return status;
}
