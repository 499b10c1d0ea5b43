#include "app/run/calc/run_receiver.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/run/calc/async_shell.h"

namespace fyrel::run::test {
namespace {

struct Report {
    float time;
    float temperature;
    bool operator==(const Report&) const = default;
};

TEST(RunReceiver, HandlesEachTextByTheCounter)
{
    const QByteArray overflow = "Overflow" + QByteArray(42, ' ');
    struct Row {
        const char* name;
        std::vector<QByteArray> texts;
        int messageCount;
        QByteArray lastText;
        bool normalEnd;
        std::vector<Report> draws;
        QStringList errors;
    };
    const Row rows[] = {
        {"normal run ends with the counter at 0",
         {"7", "4711", "Time0", "Temp293.15", "Time10", "Temp300.5", "End"},
         0,
         "End",
         true,
         {{0.0f, 293.15f}, {10.0f, 300.5f}},
         {}},
        {"abnormal end after three reports leaves the last Temp and the counter at 5",
         {"7", "4711", "Time0", "Temp293", "Time10", "Temp300", "Time20", "Temp310"},
         5,
         "Temp310",
         false,
         {{0.0f, 293.0f}, {10.0f, 300.0f}, {20.0f, 310.0f}},
         {}},
        {"a breakdown text between the last Temp and End changes nothing",
         {"7", "4711", "Time0", "Temp293", overflow, "End"},
         0,
         "End",
         true,
         {{0.0f, 293.0f}},
         {}},
        {"a stop: End right after a report",
         {"7", "4711", "Time0", "Temp293", "End"},
         0,
         "End",
         true,
         {{0.0f, 293.0f}},
         {}},
        {"Temp with no number is still a Temp: error, counter kept",
         {"7", "4711", "Time0", "Temp293", "Tempxyz"},
         3,
         "Tempxyz",
         false,
         {{0.0f, 293.0f}},
         {"Error Shell 13: Type mismatch"}},
        {"a float overflow", {"7", "4711", "Time1e39"}, 2, "Time1e39", false, {}, {"Error Shell 6: Overflow"}},
        {"case matters, and End must be the whole text",
         {"7", "4711", "time5", "TEMP6", "end", "End "},
         2,
         "End ",
         false,
         {},
         {}},
        {"the handshake texts are counted whatever they hold, and must be numbers",
         {"Time", "99999999999", "Temp5"},
         3,
         "Temp5",
         false,
         {{0.0f, 5.0f}},
         {"Error Shell 13: Type mismatch", "Error Shell 6: Overflow"}},
        {"decimals and exponents as the host writes them, whatever the user's locale",
         {"7", "4711", "Time61.75", "Temp345.6", "Time1.5e+07", "Temp1e-05"},
         4,
         "Temp1e-05",
         false,
         {{61.75f, 345.6f}, {1.5e7f, 1e-5f}},
         {}},
        {"a comma is no decimal separator of the protocol",
         {"7", "4711", "Time62,5"},
         2,
         "Time62,5",
         false,
         {},
         {"Error Shell 13: Type mismatch"}},
        {"no text at all is an abnormal end", {}, 0, "", false, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AsyncShell shell; // never started: the run path answer goes nowhere
        RunReceiver receiver(shell, QStringLiteral("/tmp/project"));
        std::vector<Report> draws;
        QStringList errors;
        QObject::connect(&receiver, &RunReceiver::Draw, [&] {
            draws.push_back({receiver.Time(), receiver.Temperature()});
        });
        QObject::connect(&receiver, &RunReceiver::ShellError,
                         [&](const QString& message) { errors.push_back(message); });
        for (const QByteArray& text : row.texts) {
            emit shell.TextReceived(text);
        }
        EXPECT_EQ(receiver.MessageCount(), row.messageCount);
        EXPECT_EQ(receiver.LastText(), row.lastText);
        EXPECT_EQ(receiver.NormalEnd(), row.normalEnd);
        EXPECT_EQ(draws, row.draws);
        EXPECT_EQ(errors, row.errors);
    }
}

} // namespace
} // namespace fyrel::run::test
