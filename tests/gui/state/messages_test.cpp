/*
 * Checks that the message log fixes each text in the language active when it is added, and keeps
 * the entries in order. It also checks that entries are passed on to the logging target with their
 * severity as the level.
 */
#include "gui/state/messages.hpp"

#include "gui/i18n/language_guard.hpp"
#include "gui/i18n/log_capture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv::gui {
namespace messages_test {

using ::testing::ElementsAre;

class MessagesLog : public ::testing::Test {
protected:
    // The language is shared by the whole program, so it is put back for the tests that follow.
    void TearDown() override { i18n::set_language(i18n::Language::En); }
};

TEST_F(MessagesLog, EntriesKeepTheLanguageOfTheirAppendingAndTheirOrder) {
    i18n::set_language(i18n::Language::En);
    Messages log;
    log.add(Severity::Info, "app-started", {{"version", "0.1.0"}});
    const qv::test::LanguageGuard language(i18n::Language::De);
    log.add(Severity::Warning, "app-started", {{"version", "0.1.0"}});
    // The text given to push is stored as it stands, even while German is active.
    log.push("FEM101: Node 3 is not connected.", Severity::Error);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.entries()[0], (Message{"Quillvane 0.1.0 started.", Severity::Info}));
    EXPECT_EQ(log.entries()[1], (Message{"Quillvane 0.1.0 gestartet.", Severity::Warning}));
    EXPECT_EQ(log.entries()[2], (Message{"FEM101: Node 3 is not connected.", Severity::Error}));
}

TEST_F(MessagesLog, EveryEntryGoesToTheMessagesLogTargetWithItsLevel) {
    // The capture has to exist before the first entry is logged.
    qv::test::LogCapture capture("quillvane::messages");
    Messages log;
    log.info("done");
    log.warning("refused");
    log.error("failed");
    EXPECT_THAT(capture.lines(),
                ElementsAre("info quillvane::messages: done", "warning quillvane::messages: refused",
                            "error quillvane::messages: failed"));
}

}  // namespace messages_test
}  // namespace qv::gui
