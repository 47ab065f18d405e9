#pragma once

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "platform/scripted_platform.h"

namespace vorbix::testing {

// A drag as a hand makes it: press, a move halfway, a move onto the target, release.
inline void dragOn(QWidget* area, QPoint from, QPoint to)
{
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, (from + to) / 2);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
}

inline QPushButton* buttonNamed(const QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

inline QString labelText(const QWidget* window, const char* name)
{
    return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// Keys as a player types them: where the window's focus is.
inline QWidget* keyTarget(QWidget* window) { return window->focusWidget() ? window->focusWidget() : window; }
inline void pressKey(QWidget* window, Qt::Key key) { QTest::keyClick(keyTarget(window), key); }
inline void typeKeys(QWidget* window, const char* keys) { QTest::keyClicks(keyTarget(window), keys); }

// Enter counts the play; the boxes are answered as a player would: the points
// confirmed and, when the turn ends the game, the score kept out of the high scores.
inline void countByEnter(QWidget* window, ScriptedPlatform& platform, bool lastTurn = false)
{
    platform.queueChoice(DialogChoice::First);
    if (lastTurn) platform.queueAnswer(MessageAnswer::No);
    pressKey(window, Qt::Key_Return);
    platform.advance(200);
}

}  // namespace vorbix::testing
