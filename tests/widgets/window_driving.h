#pragma once

#include <QLabel>
#include <QPushButton>
#include <QtTest>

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

}  // namespace vorbix::testing
