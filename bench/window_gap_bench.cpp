// How long the window would go without a repaint during a run: extracts a project and documents
// the new parse through the same commands the window calls, with a display that lets events
// through as the window's does, and prints the longest time between two of its yields in each
// run, with the status and current item shown when that gap began.
//
//   window_gap_bench PROGRAM_FOLDER PROJECT [--document-only]
//
// The program folder must hold the project with its databases and connection, as the command
// line's `project add` and `database add` leave them (bench/extract_bench sets one up).
// --document-only documents the project's newest parse and extracts nothing. Every gap of more
// than a quarter of a second is listed too, so that the next longest are seen as well.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "commands/document_project.h"
#include "commands/extract_project.h"
#include "commands/projects.h"
#include "commands/session.h"
#include "support/display.h"

namespace {

class GapDisplay : public quorvane::Display {
  public:
    GapDisplay() { clock_.start(); }

    void updateStatus(const QString& text) override { status_ = text; }
    void updateCurrentItem(const QString& text) override { item_ = text; }
    double progressValue() const override { return value_; }
    double progressMaximum() const override { return maximum_; }
    void setProgressMaximum(double maximum) override { maximum_ = maximum; }
    void setProgressValue(double value) override { value_ = value; }
    void processEvents() override {
        const qint64 now = clock_.nsecsElapsed();
        if (now - lastYield_ > kListedGap) {
            long_ << QString::number((now - lastYield_) / 1e6, 'f', 1) + " ms from [" +
                         shownSinceLastYield_ + "] to [" + Shown() + "]";
        }
        if (now - lastYield_ > longest_) {
            longest_ = now - lastYield_;
            longestAfter_ = shownSinceLastYield_;
            longestBefore_ = Shown();
        }
        shownSinceLastYield_ = Shown();
        lastYield_ = now;
        ++yields_;
    }
    bool processesEvents() const override { return true; }
    void appendError(const QString& message) override { QTextStream(stderr) << message; }
    void clearErrors() override {}
    void showMessage(const QString&, const QString& text, quorvane::MessageIcon) override {
        QTextStream(stderr) << text << '\n';
    }
    bool askOkCancel(const QString&, const QString&) override { return false; }

    // Starts a new measurement.
    void restart() {
        lastYield_ = clock_.nsecsElapsed();
        longest_ = 0;
        yields_ = 0;
        longestAfter_.clear();
        longestBefore_.clear();
        long_.clear();
        shownSinceLastYield_ = Shown();
    }
    // The gap from the last yield to now counts as well: the run's end is the window's next
    // chance to repaint.
    void report(const char* run) {
        processEvents();
        QTextStream(stdout) << run << ": longest gap between yields "
                            << QString::number(longest_ / 1e6, 'f', 1) << " ms, " << yields_
                            << " yields; the longest began at [" << longestAfter_
                            << "] and ended at [" << longestBefore_ << "]\n";
        for (const QString& gap : long_) QTextStream(stdout) << "  " << gap << '\n';
    }

  private:
    static constexpr qint64 kListedGap = 250'000'000;  // ns

    QString Shown() const { return status_ + " | " + item_; }

    QElapsedTimer clock_;
    qint64 lastYield_ = 0;
    qint64 longest_ = 0;
    qint64 yields_ = 0;
    QString status_;
    QString item_;
    QString longestAfter_;
    QString longestBefore_;
    QString shownSinceLastYield_;
    QStringList long_;
    double value_ = 0;
    double maximum_ = 100;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool documentOnly = argc == 4 && QByteArray(argv[3]) == "--document-only";
    if (argc != 3 && !documentOnly) {
        QTextStream(stderr) << "usage: window_gap_bench PROGRAM_FOLDER PROJECT [--document-only]\n";
        return 2;
    }
    const QString projectName = QString::fromLocal8Bit(argv[2]);
    GapDisplay display;
    quorvane::Session session(QString::fromLocal8Bit(argv[1]), display);
    const auto project = quorvane::LoadProjectByName(session, projectName);
    if (!project) {
        QTextStream(stderr) << "window_gap_bench: no project '" << projectName << "'\n";
        return 2;
    }

    qint32 parseID = 0;
    if (documentOnly) {
        const QList<quorvane::ParseEntry> parses =
            quorvane::ListParses(session, project->ProjectID);
        if (!parses.isEmpty()) parseID = parses.front().ParseID;
    } else {
        display.restart();
        const quorvane::RunOutcome extracted = quorvane::ExtractProjectData(
            session, {project->ProjectID, projectName, project->settings});
        display.report("extract");
        if (!extracted.succeeded()) {
            QTextStream(stderr) << "window_gap_bench: the extraction failed\n";
            return 1;
        }
        parseID = extracted.parseID;
    }
    if (parseID == 0) {
        QTextStream(stderr) << "window_gap_bench: the project has no parse\n";
        return 1;
    }

    display.restart();
    const quorvane::RunOutcome documented =
        quorvane::DocumentProject(session, {projectName, project->settings, parseID});
    display.report("document");
    return documented.errors.isEmpty() ? 0 : 1;
}
