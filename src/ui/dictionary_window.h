#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vorbix {

struct DictionaryAnswer;
class FocusSink;
class SelectAllLineEdit;
struct Program;

// FrmDic: says whether a typed word is in the loaded word list. Closing it
// only hides it, so that it shows the last word and answer when reopened.
class DictionaryWindow : public QWidget {
public:
    explicit DictionaryWindow(Program& program);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    void wordChanged(const QString& text);
    void lookFor();
    void showAnswer(const DictionaryAnswer& answer);
    void setAnswerVisible(bool visible);

    Program& program;
    FocusSink* focusSink = nullptr;
    SelectAllLineEdit* wordBox = nullptr;
    QLabel* firstLine = nullptr;
    QLabel* answerWord = nullptr;
    QLabel* verdict = nullptr;
    QLabel* lastLine = nullptr;
    QPushButton* lookButton = nullptr;
};

}  // namespace vorbix
