// Enter and Type fail the test where the control does not then hold the text: a test that
// went on would check a text that was never entered.
#include <gtest/gtest-spi.h>

#include "support/TestNames.h"
#include "support/Window.h"

namespace {

struct EntryCase
{
    const char *what;
    const char *control;
    QString text;
    const char *failure; // what the failure says
    int maxLength = 0; // a shorter one than the box's own 32,767 for the case, or 0
};

void PrintTo(const EntryCase &c, std::ostream *os) { *os << c.what << " into " << c.control; }

class EnteredText : public WindowTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EnteredText, NotHeldAsEnteredFailsTheTest)
{
    const EntryCase &c = GetParam();
    // Typing 40,000 keys takes most of a minute; a shorter box cuts a typed text
    // just as well.
    if (c.maxLength) {
        QWidget *w = Control(c.control);
        auto *list = qobject_cast<DropDownList *>(w);
        QLineEdit *line = list ? list->lineEdit() : qobject_cast<QLineEdit *>(w);
        ASSERT_NE(line, nullptr);
        line->setMaxLength(c.maxLength);
    }
    EXPECT_NONFATAL_FAILURE(Enter(c.control, c.text), c.failure);
}

// The boxes take 32,767 characters: a longer paste is cut there, as is a typed text at a
// shorter box's end. A backspace typed is a key, not a character, so the box holds less.
INSTANTIATE_TEST_SUITE_P(Entries, EnteredText, ::testing::Values(
    EntryCase{"TooLongPasted", "Text1", QString(40000, u'\u0661'),
              "Text1 holds 32767 characters, not the 40000 entered; from index 32767 it holds nothing "
              "where the entry has \"\\u0661\\u0661\\u0661\\u0661\\u0661\\u0661\\u0661\\u0661"
              "\\u0661\\u0661\\u0661\\u0661\\u0661\\u0661\\u0661\\u0661\" and 7217 more"},
    EntryCase{"TooLongPasted", "Combo2", QString(40000, u'\u0661'),
              "Combo2 holds 32767 characters, not the 40000 entered; from index 32767"},
    EntryCase{"TooLongTyped", "Text1", QStringLiteral("123456"),
              "Text1 holds 4 characters, not the 6 entered; from index 4 it holds nothing where the entry has \"56\"", 4},
    EntryCase{"TooLongTyped", "Combo3", QStringLiteral("123456"),
              "Combo3 holds 4 characters, not the 6 entered; from index 4", 4},
    EntryCase{"Backspace", "Text1", QStringLiteral("12\b3"),
              "Text1 holds 2 characters, not the 4 entered; from index 1 it holds \"3\" "
              "where the entry has \"2\\u00083\""}),
    [](const auto &info) { return CaseName(info.param.what, info.param.control); });

} // namespace
