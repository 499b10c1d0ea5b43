#include "app/run/calc/async_shell.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fyrel::run {

namespace {

// The poll of an end that waits, for a host started with an interval of 0 or less.
constexpr int kShortestPollMs = 10;
// The host's and the engine's own reports on standard error begin with their names.
const QStringList kReportPrefixes = {QStringLiteral("Server: "), QStringLiteral("Zone: ")};
// The most reports kept: a host tells one or two things before it ends.
constexpr qsizetype kMostReports = 8;

} // namespace

const QString AsyncShell::kInUseDescription =
    QStringLiteral("AsyncShell.Shell is currently in use and cannot be called again until the first shelled "
                   "process terminates.");

AsyncShell::AsyncShell(QObject* parent) : QObject(parent)
{
    connect(&moTimer_, &QTimer::timeout, this, &AsyncShell::Tick);
}

AsyncShell::~AsyncShell()
{
    notifier_.reset();
    channel_.Close();
    if (process_ != nullptr && process_->state() != QProcess::NotRunning) {
        // QProcess would kill the host on destruction; let it finish its report and end instead.
        QProcess* running = process_.release();
        running->setParent(QCoreApplication::instance());
        connect(running, &QProcess::finished, running, &QObject::deleteLater);
    }
}

bool AsyncShell::Shell(const QString& program, int pollingInterval)
{
    if (inUse_) {
        return false;
    }
    inUse_ = true;
    failure_.clear();
    errorOutput_.clear();
    reports_.clear();
    notifier_.reset();
    channel_.Close();
    process_ = std::make_unique<QProcess>();
    moTimer_.setInterval(pollingInterval > 0 ? pollingInterval : kShortestPollMs);

    int mainFd = -1;
    int hostFd = -1;
    if (!platform::OpenChannelPair(mainFd, hostFd)) {
        NoteFailure(QStringLiteral("The run channel could not be opened: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
        QMetaObject::invokeMethod(this, &AsyncShell::Tick, Qt::QueuedConnection);
        return true;
    }
    channel_ = platform::Channel(mainFd);
    notifier_ = std::make_unique<QSocketNotifier>(mainFd, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { ReadTexts(kTextSlice); });
    connect(process_.get(), &QProcess::finished, this, &AsyncShell::Tick);
    connect(process_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            Tick();
        }
    });

    process_->setProgram(program);
    process_->setArguments({QString::number(hostFd)});
    process_->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    connect(process_.get(), &QProcess::readyReadStandardError, this, &AsyncShell::ReadErrorOutput);
    process_->setStandardInputFile(QProcess::nullDevice());
    // Both ends are close-on-exec; only inside the child does the host's end stay open.
    process_->setChildProcessModifier([hostFd] { ::fcntl(hostFd, F_SETFD, 0); });
    process_->start(QIODevice::ReadOnly);
    // The child holds its copy now; ours must go, or the end of the host would never show as
    // the end of the channel.
    ::close(hostFd);
    return true;
}

void AsyncShell::Send(const QByteArray& text)
{
    if (!channel_.Send(platform::FrameKind::RunPath, std::string_view(text.constData(), text.size())) && inUse_) {
        NoteFailure(QStringLiteral("The run path could not be handed to Server."));
    }
}

void AsyncShell::Kill()
{
    channel_.Send(platform::FrameKind::Close, {});
}

void AsyncShell::EndByForce()
{
    if (inUse_ && process_ != nullptr && process_->state() != QProcess::NotRunning) {
        process_->kill();
    }
}

void AsyncShell::ReadTexts(std::chrono::milliseconds slice)
{
    // A text's handler waiting in a modal message runs the event loop: the texts after it wait for
    // it, as the host does for its acknowledgement.
    if (reading_) {
        return;
    }
    reading_ = true;
    const auto deadline = std::chrono::steady_clock::now() + slice;
    platform::Frame frame;
    for (;;) {
        const platform::Channel::Status status = channel_.ReceiveBefore(frame, deadline);
        if (status != platform::Channel::Status::Frame) {
            if (status == platform::Channel::Status::Closed && notifier_ != nullptr) {
                notifier_->setEnabled(false);
            }
            break;
        }
        if (frame.kind == platform::FrameKind::Text) {
            emit TextReceived(QByteArray(frame.payload.data(), static_cast<qsizetype>(frame.payload.size())));
            channel_.Send(platform::FrameKind::Ack, {});
        }
    }
    reading_ = false;
}

void AsyncShell::Tick()
{
    if (!inUse_ || process_->state() != QProcess::NotRunning) {
        return;
    }
    // The host ended while a text's handler waits in a modal message: the run ends after it.
    if (reading_) {
        moTimer_.start();
        return;
    }
    // The host may have sent its last texts right before it ended: deliver all of them first.
    ReadTexts(std::chrono::milliseconds::zero());
    if (process_->error() == QProcess::FailedToStart) {
        NoteFailure(
            QStringLiteral("Server could not be started: %1: %2").arg(process_->program(), process_->errorString()));
    } else if (process_->exitStatus() == QProcess::CrashExit) {
        // A crashed host's exit code is the number of the signal that ended it.
        const int signal = process_->exitCode();
        NoteFailure(QStringLiteral("Server ended by signal %1 (%2).")
                        .arg(signal)
                        .arg(QString::fromLocal8Bit(::strsignal(signal))));
    } else if (process_->exitCode() != 0) {
        NoteFailure(QStringLiteral("Server ended with status %1.").arg(process_->exitCode()));
    }
    if (!failure_.isEmpty()) {
        ReadErrorOutput();
        if (!errorOutput_.isEmpty()) {
            errorOutput_ += '\n';
            ReadErrorOutput();
        }
        for (const QString& report : std::as_const(reports_)) {
            NoteFailure(report);
        }
    }
    moTimer_.stop();
    notifier_.reset();
    channel_.Close();
    inUse_ = false;
    QMetaObject::invokeMethod(this, &AsyncShell::Terminated, Qt::QueuedConnection);
}

void AsyncShell::ReadErrorOutput()
{
    if (process_ != nullptr) {
        const QByteArray bytes = process_->readAllStandardError();
        // Whoever watches our standard error still sees everything the host wrote.
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
        errorOutput_ += bytes;
    }
    qsizetype end = 0;
    while ((end = errorOutput_.indexOf('\n')) >= 0) {
        const QString line = QString::fromLocal8Bit(errorOutput_.left(end)).trimmed();
        errorOutput_.remove(0, end + 1);
        const bool report = std::any_of(kReportPrefixes.begin(), kReportPrefixes.end(),
                                        [&line](const QString& prefix) { return line.startsWith(prefix); });
        if (report && reports_.size() < kMostReports) {
            reports_.append(line);
        }
    }
}

void AsyncShell::NoteFailure(const QString& text)
{
    if (!failure_.isEmpty()) {
        failure_ += QLatin1Char('\n');
    }
    failure_ += text;
}

} // namespace fyrel::run
