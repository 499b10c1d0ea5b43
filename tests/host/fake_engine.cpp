// A scripted stand-in for the computation library, for the host's tests. Zone reads its script
// from "<base>.DAT" and logs what it sees to "<base>.OUT", one line at a time, flushed, so a test
// can read how far the engine has got while the host waits on the main program.
//
// Script lines:
//   report <time s> <temperature K>   one progress report
//   message <word>                     one message, the word blank padded to 50 characters
//   return <status>                    Zone returns the status at once
// Log lines: "path <base> <length>", "report <n>" before and "stop <n> <stop word>" after each
// report, "user break" when the host asked to stop (Zone then returns 0, as the engine does).
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr std::size_t kMessageLength = 50;

class Log {
public:
    explicit Log(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {}
    ~Log()
    {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    void Line(const std::string& text)
    {
        if (file_ != nullptr) {
            std::fputs((text + "\n").c_str(), file_);
            std::fflush(file_);
        }
    }

private:
    std::FILE* file_;
};

float ReadFloat(const std::string& text)
{
    float value = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Padded(std::string word)
{
    word.resize(kMessageLength, ' ');
    return word;
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t
Zone(const char* path, std::int32_t length, void (*message)(const char* text),
     void (*progress)(float* time, float* tempUpper, std::int32_t* stop))
{
    const std::string base(path, static_cast<std::size_t>(length));
    Log log(base + ".OUT");
    log.Line("path " + base + " " + std::to_string(length));
    std::ifstream script(base + ".DAT");
    std::string line;
    int reports = 0;
    std::int32_t stop = 0;
    while (std::getline(script, line)) {
        std::istringstream fields(line);
        std::string command;
        std::string first;
        std::string second;
        fields >> command >> first >> second;
        if (command == "report") {
            float time = ReadFloat(first);
            float temperature = ReadFloat(second);
            ++reports;
            log.Line("report " + std::to_string(reports));
            progress(&time, &temperature, &stop);
            log.Line("stop " + std::to_string(reports) + " " + std::to_string(stop));
            if (stop == -1) {
                log.Line("user break");
                message(Padded("User break").c_str());
                return 0;
            }
        } else if (command == "message") {
            message(Padded(first).c_str());
        } else if (command == "return") {
            std::int32_t status = 0;
            std::from_chars(first.data(), first.data() + first.size(), status);
            return status;
        }
    }
    return 0;
}
