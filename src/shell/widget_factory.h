#pragma once

#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QToolButton>

namespace tv {

// The controls of the windows, each made with its control name as objectName,
// its place on the fixed-size window, its text and tooltip.

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place);

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& tooltip, const QRect& place);

// A picture button of the search and repertoire views: the icon (from the
// window art) above the text.
QToolButton* MakePictureButton(QWidget* parent, const char* name, const QString& text,
                               const QString& tooltip, const QString& iconFile,
                               const QRect& place);

QLineEdit* MakeLineEdit(QWidget* parent, const char* name, const QRect& place);

enum class TextFont { Proportional, Melody };
QPlainTextEdit* MakeTextBox(QWidget* parent, const char* name, const QRect& place, TextFont font);

QComboBox* MakeComboBox(QWidget* parent, const char* name, const QRect& place, bool editable);

// Shows or hides the controls of a view together.
void SetShown(const std::vector<QWidget*>& controls, bool shown);

// A readable fixed-pitch font for melodies, whose columns and commas matter.
QFont MelodyFont();

}  // namespace tv
