// Typing into the project editor's spin edits keystroke by keystroke: a half-typed number
// never reaches the store, Enter, leaving the field and a pause in typing commit it, the
// arrows and the wheel act at once, and both decimal marks are read in every locale.
#include "editors/ProjectEditor.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QLocale Russian(QLocale::Russian, QLocale::Russia);

// Delivers the timer's own timeout now: what the event loop would do once the pause is over.
void ElapseTypingPause(SpinEdit* spin)
{
    QTimer* pause = spin->TypingPause();
    ASSERT_TRUE(pause->isActive());
    QTimerEvent event(pause->timerId());
    QCoreApplication::sendEvent(pause, &event);
    EXPECT_FALSE(pause->isActive());
}

void LeaveField(SpinEdit* spin)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(spin, &event);
}

class SpinEditTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        pipe.reset();
        QLocale::setDefault(QLocale::system());
        Params = Parameters{};
    }

    // The project editor as it stands after the first activation, built in `locale`.
    void Open(const QLocale& locale = QLocale::c())
    {
        pipe.reset();
        Params = Parameters{};
        QLocale::setDefault(locale);
        pipe = std::make_unique<ProjectEditor>(nullptr);
        pipe->SetDrivesStore(true);
    }
    SpinEdit* Spin(const char* name)
    {
        auto* spin = pipe->findChild<SpinEdit*>(name);
        EXPECT_NE(spin, nullptr) << name;
        return spin;
    }

    std::unique_ptr<ProjectEditor> pipe;
};

TEST_F(SpinEditTest, TypedDiameterTakesEffectOnlyWhenCommittedSoTheChordFollowsTheWholeNumber)
{
    struct Commit {
        const char* how;
        std::function<void(SpinEdit*)> commit;
    };
    const Commit commits[] = {
        {"Enter", [](SpinEdit* spin) { QTest::keyClick(spin, Qt::Key_Return); }},
        {"leaving the field", LeaveField},
        {"a pause in typing", ElapseTypingPause},
    };
    struct Typed {
        const char* keys;
        float rPipe;
        double chord;
    };
    const Typed typed[] = {{"20", 10.0f, 20.0}, {"48", 24.0f, 23.0}, {"30", 15.0f, 23.0}};
    for (const Commit& c : commits) {
        for (const Typed& t : typed) {
            Open();
            SpinEdit* diameter = Spin("DPipePBSuperSpin");
            SpinEdit* chord = Spin("ChordLengthPBSuperSpin");
            ASSERT_EQ(diameter->text(), "48.0");
            diameter->selectAll();
            for (const char* key = t.keys; *key; ++key) {
                QTest::keyClick(diameter, *key);
                EXPECT_EQ(Params.RPipe, 24.0f) << c.how << " after " << *key;
                EXPECT_EQ(chord->value(), 23.0) << c.how << " after " << *key;
                EXPECT_TRUE(diameter->TypingPause()->isActive()) << c.how;
            }
            EXPECT_EQ(diameter->text(), t.keys);
            c.commit(diameter);
            EXPECT_EQ(Params.RPipe, t.rPipe) << c.how << " " << t.keys;
            EXPECT_EQ(chord->value(), 23.0) << c.how << " " << t.keys << ": the entered chord is kept";
            EXPECT_FLOAT_EQ(Params.ChordLength, static_cast<float>(t.chord)) << c.how << " " << t.keys;
        }
    }
}

TEST_F(SpinEditTest, ArrowsWheelAndArrowKeysActAtOnce)
{
    Open();
    SpinEdit* diameter = Spin("DPipePBSuperSpin");
    SpinEdit* chord = Spin("ChordLengthPBSuperSpin");
    QTest::keyClick(diameter, Qt::Key_Up);
    EXPECT_FLOAT_EQ(Params.RPipe, 24.25f);
    QTest::keyClick(diameter, Qt::Key_Down);
    QTest::keyClick(diameter, Qt::Key_Down);
    EXPECT_FLOAT_EQ(Params.RPipe, 23.75f);

    QWheelEvent wheel(QPointF(5, 5), QPointF(diameter->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(diameter, &wheel);
    EXPECT_FLOAT_EQ(Params.RPipe, 24.0f);

    // The up arrow button sits in the upper right corner of the edit.
    diameter->resize(diameter->sizeHint());
    QTest::mouseClick(diameter, Qt::LeftButton, Qt::NoModifier, QPoint(diameter->width() - 4, diameter->height() / 4));
    EXPECT_FLOAT_EQ(Params.RPipe, 24.25f);

    // An arrow key steps from the typed value, whose limit of the chord happens only then.
    diameter->selectAll();
    QTest::keyClicks(diameter, "20");
    EXPECT_FLOAT_EQ(Params.ChordLength, 23.0f);
    QTest::keyClick(diameter, Qt::Key_Up);
    EXPECT_FALSE(diameter->TypingPause()->isActive());
    EXPECT_FLOAT_EQ(Params.RPipe, 10.25f);
    EXPECT_FLOAT_EQ(Params.ChordLength, 20.5f);
    EXPECT_EQ(chord->value(), 23.0);
    EXPECT_EQ(diameter->text(), "20.5");
}

TEST_F(SpinEditTest, BothDecimalMarksAreReadInEveryLocaleAndShownInTheUsersOne)
{
    struct Case {
        QLocale locale;
        const char* spin;
        const char* keys;
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {QLocale::c(), "DPipePBSuperSpin", "12.5", 12.5, "12.5"},
        {QLocale::c(), "DPipePBSuperSpin", "2,5", 2.5, "2.5"},
        {Russian, "DPipePBSuperSpin", "12,5", 12.5, "12,5"},
        {Russian, "DPipePBSuperSpin", "2.5", 2.5, "2,5"},
        // More decimals than shown are rounded, never read as digits of the whole part.
        {Russian, "DPipePBSuperSpin", "12.75", 12.8, "12,8"},
        {QLocale::c(), "PEPLengthPBSuperSpin", "0,45", 0.45, "0.45"},
        {Russian, "M_PBSuperSpin", "-1.5", -1.5, "-1,5"},
        // No group separator is shown, so a shown number reads back the same.
        {Russian, "CLPipe_PBSuperSpin", "7000", 7000, "7000"},
        {QLocale::c(), "CLPipe_PBSuperSpin", "7000", 7000, "7000"},
    };
    for (const Case& c : cases) {
        Open(c.locale);
        SpinEdit* spin = Spin(c.spin);
        spin->selectAll();
        QTest::keyClicks(spin, c.keys);
        QTest::keyClick(spin, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(spin->value(), c.value) << c.keys << " in " << c.locale.name().toStdString();
        EXPECT_EQ(spin->text(), QString(c.shown)) << c.keys << " in " << c.locale.name().toStdString();
    }

    // Keystrokes that are no part of a number are refused, the Russian group separator (a
    // no-break space) among them.
    for (const QLocale& locale : {QLocale::c(), Russian}) {
        Open(locale);
        SpinEdit* speed = Spin("CLPipe_PBSuperSpin");
        EXPECT_EQ(speed->text(), "5940");
        speed->selectAll();
        QTest::keyClicks(speed, QString("6 x") + QChar(0x00A0) + "1");
        EXPECT_EQ(speed->text(), "61");
        // A number the limits cannot hold is refused as it is typed...
        speed->selectAll();
        QTest::keyClicks(speed, "80001");
        EXPECT_EQ(speed->text(), "8000");
        // ...and one they may still reach waits, then gives way to the last value.
        speed->selectAll();
        QTest::keyClicks(speed, "45");
        QTest::keyClick(speed, Qt::Key_Return);
        EXPECT_FLOAT_EQ(Params.CLPipe, 5940.0f);
        EXPECT_EQ(speed->text(), "5940");
    }
}

TEST_F(SpinEditTest, APauseLeavesAnUnfinishedNumberAlone)
{
    Open();
    SpinEdit* m = Spin("M_PBSuperSpin");
    m->selectAll();
    QTest::keyClick(m, '-');
    ElapseTypingPause(m);
    EXPECT_EQ(m->text(), "-");
    EXPECT_FLOAT_EQ(Params.MDistance, 21.0f);
    QTest::keyClicks(m, "7");
    ElapseTypingPause(m);
    EXPECT_FLOAT_EQ(Params.MDistance, -7.0f);
    EXPECT_EQ(m->text(), "-7");  // the text being typed is not rewritten under the cursor
    LeaveField(m);
    EXPECT_EQ(m->text(), "-7.0");
}

}  // namespace
