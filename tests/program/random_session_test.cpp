// Thousands of seeded random sessions through the whole program. Most answers fit the
// question on the screen, so the sessions reach every screen; the rest are junk. Each
// session is watched for what must never happen: an exception out of the program
// loop, a step path that asks nothing, a screen with "nan", "inf" or an unprintable
// character, an error screen that does not lead to a clean main menu, a defaults file
// changed outside the questionnaire, or a report file or printer that gets anything
// but whole reports from the report's destination question. Printers and report
// files fail now and then. A failure names its seed;
// RESPONDA_SESSION_SEED=<seed> runs that one session alone.

#include "defaults/defaults_file.hpp"
#include "program/program_loop.hpp"
#include "report/run_report.hpp"
#include "session/main_menu_reset.hpp"
#include "support/broken_figure.hpp"
#include "support/program_harness.hpp"
#include "support/same_figures.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace responda::testing {
namespace {

constexpr int KeysPerSession = 300;
constexpr int StepsPerKey = 64; // far more than any screen takes between two keys
constexpr int ProgramRunsPerSession = 20;

// A broken rule, with what was seen.
struct SessionFault {
    std::string reason;
};
// The session's keys are used up.
struct SessionOver {};

// splitmix64: small, fast, and the same sequence on every platform.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool percent(int chance) { return below(100) < chance; }
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) {
        return items[below(static_cast<int>(N))];
    }

  private:
    std::uint64_t state_;
};

bool screenShows(const ScreenModel& screen, std::string_view text) {
    for (const std::string& row : screen.rowTexts()) {
        if (row.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Typed answers never hold an "n", so no broken figure can have been typed.
const char* const PlausibleNumbers[] = {
    "1",   "2",    "3",     "0",      "4",   "5",  "10",   "12",   "39.95", "450", "2.5",  ".5",
    "100", "1000", "50000", "100000", "1E6", "-3", "0.01", "7.25", "99999", "250", "15.5", "25"};
const char* const JunkAnswers[] = {"12.5%", "1E40",  "$5",  "1,000", "abc",    "&HFF",
                                   "1e-40", "-0",    "\"",  "\"x\"", "5%",     "*",
                                   "[]",    "1 2 3", "9E9", "-1E38", "&O777&", "3.4028235E38",
                                   "x",     "Y",     "y",   ".",     "  7  ",  "&"};

class RandomSession : public Keyboard, public Terminal, public Pause {
  public:
    explicit RandomSession(std::uint64_t seed) : random_(seed) {}

    // Throws SessionFault when a rule is broken; anything else thrown escaped the loop.
    void run() {
        prepareDefaultsFile();
        prepareFaults();
        for (int runs = 0; runs < ProgramRunsPerSession; ++runs) {
            const int keysBefore = keysUsed_;
            if (!runProgramOnce()) {
                return;
            }
            if (keysUsed_ == keysBefore) {
                return; // ended without asking anything: starting again changes nothing
            }
        }
    }

    const std::set<Step>& stepsSeen() const { return stepsSeen_; }
    // The last keys typed, for the failure message.
    std::string recentKeys() const {
        std::string text;
        for (const std::string& answer : recentAnswers_) {
            text += "[" + answer + "]";
        }
        return text;
    }
    std::string screenText() const {
        std::string text;
        for (const std::string& row : screen_.rowTexts()) {
            text += "|" + row + "\n";
        }
        return text;
    }

  private:
    // False once the session's keys are used up.
    bool runProgramOnce() {
        screen_ = ScreenModel{};
        Console console(screen_, *this, *this, *this);
        Session session{console, files_, printer_, {}, {}};
        defaultsBytes_ = defaultsFile();
        previous_.reset();
        errorPhase_ = 0;
        try {
            runProgram(session, Step::StartProgram,
                       [this](Step step, const Session& s) { observe(step, s); });
        } catch (const SessionOver&) {
            return false;
        }
        checkScreen(screen_);
        checkDefaultsFile();
        return true;
    }

    void prepareDefaultsFile() {
        const int kind = random_.below(100);
        if (kind < 70) {
            files_.contents[DefaultsFileName] = builtInDefaultsFile();
        } else if (kind < 80) {
            // missing: the first run's questionnaire
        } else if (kind < 90) {
            files_.contents[DefaultsFileName] = builtInDefaultsFile();
            files_.readOnly.insert(DefaultsFileName);
        } else {
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(random_.below(100)));
            for (std::uint8_t& byte : bytes) {
                byte = static_cast<std::uint8_t>(random_.below(256));
            }
            files_.contents[DefaultsFileName] = bytes;
        }
    }

    // Some sessions meet a printer that fails now and then, or a report file that
    // cannot be written at all.
    void prepareFaults() {
        if (random_.percent(20)) {
            const PrinterCondition conditions[] = {PrinterCondition::NotResponding,
                                                   PrinterCondition::DeviceFault,
                                                   PrinterCondition::OutOfPaper};
            for (int i = random_.below(4); i >= 0; --i) {
                if (random_.percent(75)) {
                    const auto printed = static_cast<std::size_t>(random_.below(400));
                    printer_.failWith(random_.pick(conditions), printed);
                } else {
                    printer_.failWith("Input/output error");
                }
            }
        }
        if (random_.percent(10)) {
            files_.appendFailures[ReportFileName] = "No space left on device";
        }
        printerFailures_ = printer_.failures.size();
    }

    std::vector<std::uint8_t> defaultsFile() const {
        const auto found = files_.contents.find(DefaultsFileName);
        return found == files_.contents.end() ? std::vector<std::uint8_t>{} : found->second;
    }

    // Called before each step: the step that ran before it is done.
    void observe(Step step, const Session& session) {
        stepsSeen_.insert(step);
        if (++stepsSinceKey_ > StepsPerKey) {
            throw SessionFault{"no key asked for in " + std::to_string(StepsPerKey) + " steps"};
        }
        checkDefaultsFile();
        checkReports();
        checkErrorPath(step, session);
        previous_ = step;
    }

    // The report file and the paper grow only at the destination question: the file
    // by one whole report with the heading last typed, the paper likewise unless the
    // printer failed half-way through.
    void checkReports() {
        const std::string file = files_.text(ReportFileName);
        const bool reportStep = previous_ == Step::AskReportDestination;
        if (file.compare(0, reportFile_.size(), reportFile_) != 0) {
            throw SessionFault{"RS-REPT.TXT lost what it held"};
        }
        if (file.size() > reportFile_.size()) {
            const std::string added = file.substr(reportFile_.size());
            if (!reportStep || files_.appends != appends_ + 1 || !isWholeReport(added)) {
                throw SessionFault{"RS-REPT.TXT grew by something else than one whole report"};
            }
        }
        reportFile_ = file;
        appends_ = files_.appends;

        if (printer_.paper.size() > paper_.size()) {
            const std::string added = printer_.paper.substr(paper_.size());
            const bool failed = printer_.failures.size() < printerFailures_;
            if (!reportStep || (!failed && !isWholeReport(added))) {
                throw SessionFault{"the printer got something else than whole reports"};
            }
        }
        paper_ = printer_.paper;
        printerFailures_ = printer_.failures.size();
    }

    // Starts as the heading block does and ends its last line; holds the heading,
    // which the printer may have split over two lines.
    bool isWholeReport(const std::string& added) const {
        const bool endsLines = added.size() >= 2 && added.compare(added.size() - 2, 2, "\r\n") == 0;
        std::string joined;
        for (std::size_t at = 0; at < added.size(); ++at) {
            if (added.compare(at, 2, "\r\n") == 0) {
                ++at;
            } else {
                joined.push_back(added[at]);
            }
        }
        return added.rfind("\r\n\r\n", 0) == 0 && endsLines &&
               joined.find(heading_) != std::string::npos;
    }

    void checkDefaultsFile() {
        const std::vector<std::uint8_t> now = defaultsFile();
        if (now != defaultsBytes_ && previous_ != Step::DefaultsQuestionnaire) {
            throw SessionFault{"RSP.INI changed outside the questionnaire"};
        }
        defaultsBytes_ = now;
    }

    // The error screen leads straight to the main menu, the working figures reset and
    // the defaults as they were.
    void checkErrorPath(Step step, const Session& session) {
        if (step == Step::GeneralError) {
            errorEntry_ = session.entry;
            errorResults_ = session.results;
            errorSpaceAd_ = session.spaceAd;
            errorDefaults_ = session.defaults;
            errorPhase_ = 1;
            return;
        }
        if (errorPhase_ == 1) {
            if (step != Step::ReturnToMainMenu) {
                throw SessionFault{"the error screen did not return to the main menu"};
            }
            errorPhase_ = 2;
            return;
        }
        if (errorPhase_ == 2) {
            errorPhase_ = 0;
            if (step != Step::ShowMainMenu) {
                throw SessionFault{"the return after the error screen did not show the menu"};
            }
            OfferEntry expectedEntry = errorEntry_;
            resetEntryForMainMenu(expectedEntry, errorDefaults_);
            AnalysisResults expectedResults = errorResults_;
            resetResultsForMainMenu(expectedResults);
            if (!sameBits(expectedEntry, session.entry) ||
                !sameBits(expectedResults, session.results)) {
                throw SessionFault{"the working figures were not reset after the error screen"};
            }
            SpaceAdFigures expectedAd = errorSpaceAd_;
            resetSpaceAdFigures(expectedAd);
            if (!(expectedAd == session.spaceAd)) {
                throw SessionFault{"the space ad's figures were not reset after the error"};
            }
            const MultipleMailingFigures freshTotals{};
            if (std::memcmp(&freshTotals, &session.multipleMailing, sizeof freshTotals) != 0) {
                throw SessionFault{"the Multiple Mailing totals were not reset after the error"};
            }
            if (std::memcmp(&errorDefaults_, &session.defaults, sizeof errorDefaults_) != 0) {
                throw SessionFault{"the defaults changed on the way from the error screen"};
            }
        }
    }

    void show(const ScreenModel&) override {}

    // Each question is checked as it is answered; between two answers the screen
    // changes only by the echo of what was typed.
    void checkScreen(const ScreenModel& screen) const {
        for (int row = 1; row <= ScreenModel::Rows; ++row) {
            const std::string text = screen.rowText(row);
            for (char c : text) {
                if (c < 32 || c > 126) {
                    throw SessionFault{"row " + std::to_string(row) +
                                       " holds an unprintable character"};
                }
            }
            if (showsBrokenFigure(text)) {
                throw SessionFault{"row " + std::to_string(row) + " shows a broken figure"};
            }
        }
    }

    void pause(std::chrono::milliseconds) override {}

    Key readKey() override {
        stepsSinceKey_ = 0;
        if (keysUsed_ >= KeysPerSession) {
            throw SessionOver{};
        }
        if (pending_.empty()) {
            checkScreen(screen_);
            queueAnswer();
        }
        ++keysUsed_;
        const Key key = pending_.front();
        pending_.pop_front();
        return key;
    }

    void queueAnswer() {
        const ScreenModel& screen = screen_;
        std::string answer;
        if (screenShows(screen, "any key")) {
            answer = random_.percent(80) ? "" : random_.pick(JunkAnswers);
            pending_.push_back(answer.empty() ? Key::of(Key::Kind::Other)
                                              : Key::character(answer.front()));
            remember(answer.empty() ? "key" : answer.substr(0, 1));
            return;
        }
        if (screenShows(screen, "enter 2 to save to disk")) {
            // Asked below the heading question, so it is looked for first.
            answer =
                random_.percent(85) ? (random_.percent(50) ? "1" : "2") : random_.pick(JunkAnswers);
        } else if (screenShows(screen, "Enter a report heading")) {
            // Each report gets a heading of its own, so that a report is known by it.
            heading_ = "REPORT " + std::to_string(++headings_);
            if (random_.percent(10)) {
                heading_ += std::string(static_cast<std::size_t>(random_.below(80)), 'X');
            }
            answer = heading_;
        } else if (random_.percent(4)) {
            queueSoftKey(random_.percent(50) ? Key::Kind::F1 : Key::Kind::F2);
            return;
        } else if (screenShows(screen, "Enter selection from  menu below")) {
            answer = mainMenuChoice();
        } else if (screenShows(screen, "Select variable you wish to change")) {
            answer = std::to_string(1 + random_.below(15));
        } else if (screenShows(screen, "For options menu, just press enter")) {
            answer = random_.percent(45) ? "" : random_.pick(PlausibleNumbers);
        } else if (random_.percent(12)) {
            answer = random_.pick(JunkAnswers);
        } else if (random_.percent(8)) {
            answer = random_.percent(50) ? "Y" : "";
        } else {
            answer = random_.pick(PlausibleNumbers);
        }
        queueTyped(answer);
    }

    std::string mainMenuChoice() {
        const char* const choices[] = {"1", "1", "1", "2", "2", "2", "3", "3",   "3", "4",
                                       "4", "4", "5", "6", "7", "0", "8", "2.5", "-1"};
        return random_.pick(choices);
    }

    void queueSoftKey(Key::Kind kind) {
        pending_.push_back(Key::of(kind));
        remember(kind == Key::Kind::F1 ? "F1" : "F2");
    }

    // The answer's characters, now and then with a slip that is mended, then Enter.
    void queueTyped(const std::string& answer) {
        if (random_.percent(5)) {
            pending_.push_back(Key::character('7'));
            pending_.push_back(Key::of(Key::Kind::Backspace));
        }
        for (char c : answer) {
            pending_.push_back(Key::character(c));
        }
        if (random_.percent(3)) {
            const Key::Kind editing[] = {Key::Kind::Left, Key::Kind::Home, Key::Kind::End,
                                         Key::Kind::Delete, Key::Kind::Right};
            pending_.push_back(Key::of(random_.pick(editing)));
        }
        pending_.push_back(Key::of(Key::Kind::Enter));
        remember(answer);
    }

    void remember(const std::string& answer) {
        recentAnswers_.push_back(answer);
        if (recentAnswers_.size() > 30) {
            recentAnswers_.pop_front();
        }
    }

    Random random_;
    MemoryFileSystem files_;
    ScreenModel screen_; // the screen of the program run in progress, or of the last
    std::deque<Key> pending_;
    std::deque<std::string> recentAnswers_;
    int keysUsed_ = 0;
    int stepsSinceKey_ = 0;
    std::set<Step> stepsSeen_;
    std::optional<Step> previous_;
    std::vector<std::uint8_t> defaultsBytes_;
    FakePrinter printer_;
    std::string reportFile_; // RS-REPT.TXT, paper and report counts as last checked
    std::string paper_;
    int appends_ = 0;
    std::size_t printerFailures_ = 0; // failures still to come
    std::string heading_;
    int headings_ = 0;
    int errorPhase_ = 0; // 1 after the error screen, 2 after the return to the menu
    OfferEntry errorEntry_;
    AnalysisResults errorResults_;
    SpaceAdFigures errorSpaceAd_;
    BusinessDefaults errorDefaults_;
};

// Runs one session; the failure's text when a rule broke or an exception escaped.
std::optional<std::string> failureOf(std::uint64_t seed, std::set<Step>& stepsSeen) {
    RandomSession session(seed);
    std::string failure;
    try {
        session.run();
        stepsSeen.insert(session.stepsSeen().begin(), session.stepsSeen().end());
        return std::nullopt;
    } catch (const SessionFault& fault) {
        failure = fault.reason;
    } catch (const std::exception& escaped) {
        failure = std::string("an exception escaped the program loop: ") + escaped.what();
    } catch (...) {
        failure = "an exception escaped the program loop";
    }
    std::ostringstream text;
    text << "seed " << seed << ": " << failure << "\nlast answers: " << session.recentKeys()
         << "\nscreen:\n"
         << session.screenText();
    return text.str();
}

constexpr std::uint64_t SessionsPerShard = 250;
constexpr int Shards = 12;

class RandomSessions : public ::testing::TestWithParam<int> {};

TEST_P(RandomSessions, BreakNoRuleAndReachEveryScreen) {
    std::set<Step> stepsSeen;
    const std::uint64_t first = static_cast<std::uint64_t>(GetParam()) * SessionsPerShard;
    for (std::uint64_t seed = first; seed < first + SessionsPerShard; ++seed) {
        const auto failure = failureOf(seed, stepsSeen);
        ASSERT_FALSE(failure.has_value()) << *failure;
    }
    const StepTable& steps = programSteps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] != nullptr) {
            EXPECT_EQ(stepsSeen.count(static_cast<Step>(i)), 1u) << "step " << i << " never ran";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSessions, ::testing::Range(0, Shards),
                         [](const auto& testCase) {
                             return "Shard" + std::to_string(testCase.param);
                         });

TEST(RandomSessions, ReplayOneSeed) {
    const char* seed = std::getenv("RESPONDA_SESSION_SEED");
    if (seed == nullptr) {
        GTEST_SKIP() << "set RESPONDA_SESSION_SEED to replay one session";
    }
    std::set<Step> stepsSeen;
    const auto failure = failureOf(std::strtoull(seed, nullptr, 10), stepsSeen);
    EXPECT_FALSE(failure.has_value()) << *failure;
}

} // namespace
} // namespace responda::testing
