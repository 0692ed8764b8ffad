// Ctrl+S in a yardstick program: the editor's bytes written straight from
// its buffer to Target with a plain write and fsync, the least a save can do.
#pragma once

#include "PlainFile.h"

#include <Qsci/qsciscintillabase.h>

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <string>

inline void BindPlainSave(QWidget& Window, QsciScintillaBase* Editor, const std::string& Target)
{
    auto* Save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &Window);
    QObject::connect(Save, &QShortcut::activated, Editor, [Editor, Target] {
        const char* Data =
            reinterpret_cast<const char*>(Editor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        PlainFile::WriteWhole(Target, Data, size_t(Editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH)));
    });
}
