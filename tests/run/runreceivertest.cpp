#include "app/run/runreceiver.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/run/asyncshell.h"

namespace fyrel {
namespace {

struct Report {
  float time;
  float temperature;
  bool operator==(const Report&) const = default;
};

TEST(RunReceiver, HandlesEachTextByTheCounter) {
  const QByteArray overflow = "Overflow" + QByteArray(42, ' ');
  struct Row {
    const char* name;
    QLocale locale;
    std::vector<QByteArray> texts;
    int messageCount;
    QByteArray lastText;
    bool normalEnd;
    std::vector<Report> draws;
    QStringList errors;
  };
  const Row rows[] = {
      {"normal run ends with the counter at 0", QLocale::c(),
       {"7", "4711", "Time0", "Temp293.15", "Time10", "Temp300.5", "End"},
       0, "End", true, {{0.0f, 293.15f}, {10.0f, 300.5f}}, {}},
      {"abnormal end after three reports leaves the last Temp and the counter at 5", QLocale::c(),
       {"7", "4711", "Time0", "Temp293", "Time10", "Temp300", "Time20", "Temp310"},
       5, "Temp310", false, {{0.0f, 293.0f}, {10.0f, 300.0f}, {20.0f, 310.0f}}, {}},
      {"a breakdown text between the last Temp and End changes nothing", QLocale::c(),
       {"7", "4711", "Time0", "Temp293", overflow, "End"},
       0, "End", true, {{0.0f, 293.0f}}, {}},
      {"a stop: End right after a report", QLocale::c(),
       {"7", "4711", "Time0", "Temp293", "End"}, 0, "End", true, {{0.0f, 293.0f}}, {}},
      {"Temp with no number is still a Temp: error, counter kept", QLocale::c(),
       {"7", "4711", "Time0", "Temp293", "Tempxyz"},
       3, "Tempxyz", false, {{0.0f, 293.0f}}, {"Error Shell 13: Type mismatch"}},
      {"a float overflow", QLocale::c(),
       {"7", "4711", "Time1e39"}, 2, "Time1e39", false, {}, {"Error Shell 6: Overflow"}},
      {"case matters, and End must be the whole text", QLocale::c(),
       {"7", "4711", "time5", "TEMP6", "end", "End "}, 2, "End ", false, {}, {}},
      {"the handshake texts are counted whatever they hold, and must be numbers", QLocale::c(),
       {"Time", "99999999999", "Temp5"},
       3, "Temp5", false, {{0.0f, 5.0f}},
       {"Error Shell 13: Type mismatch", "Error Shell 6: Overflow"}},
      {"the comma locale reads what a comma-locale host sends", QLocale(QLocale::German),
       {"7", "4711", "Time61", "Temp345", "Time62,5", "Temp346,25"},
       4, "Temp346,25", false, {{61.0f, 345.0f}, {62.5f, 346.25f}}, {}},
      {"no text at all is an abnormal end", QLocale::c(), {}, 0, "", false, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    AsyncShell shell;  // never started: the run path answer goes nowhere
    RunReceiver receiver(shell, QStringLiteral("/tmp/project"), row.locale);
    std::vector<Report> draws;
    QStringList errors;
    QObject::connect(&receiver, &RunReceiver::Draw,
                     [&] { draws.push_back({receiver.Time(), receiver.Temperature()}); });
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

}  // namespace
}  // namespace fyrel
