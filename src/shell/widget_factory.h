#pragma once

#include <vector>

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace tv {

// The controls of the windows, each made with its control name as objectName,
// its text and tooltip; the views place them in Qt layouts.

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text);

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& tooltip);

// A picture button of the search and repertoire views: the icon (from the
// window art) above the text; it shrinks with the window down to a readable size.
QToolButton* MakePictureButton(QWidget* parent, const char* name, const QString& text,
                               const QString& tooltip, const QString& iconFile);

QLineEdit* MakeLineEdit(QWidget* parent, const char* name);

enum class TextFont { Proportional, Melody };
QPlainTextEdit* MakeTextBox(QWidget* parent, const char* name, TextFont font);

QComboBox* MakeComboBox(QWidget* parent, const char* name, bool editable);

// A page of a view inside the main window's content panel, hidden until the
// view shows it.
QWidget* MakeViewPage(QWidget* panel, const char* name);

// A column or row of controls without margins of its own.
QVBoxLayout* MakeColumn(std::initializer_list<QWidget*> controls = {});
QHBoxLayout* MakeRow(std::initializer_list<QWidget*> controls = {});

// Shows or hides the controls of a view together.
void SetShown(const std::vector<QWidget*>& controls, bool shown);

// A readable fixed-pitch font for melodies, whose columns and commas matter.
QFont MelodyFont();

}  // namespace tv
