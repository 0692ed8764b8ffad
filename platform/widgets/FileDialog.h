// The Open and Save file dialogs: they take a filter in the common-dialog
// form ("description|patterns|..."), remember the name and the filter last
// confirmed, and move the current directory to the folder chosen.
#pragma once

#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace Orvane {

// Qt's form of a common-dialog filter: each description shown as written,
// its patterns (separated by ';') in the form Qt matches, "*.*" as "*" so
// that it takes every file, with or without a dot.
QStringList QtNameFilters(const std::string& Filter);

// Creates an empty file that did not exist; a file that appeared meanwhile
// is left as it is. Raises EFCreateError "Cannot create file %s".
void CreateEmptyFile(const std::string& FileName);

class TFileDialog : public QObject {
    Q_OBJECT

public:
    enum TKind { Open, Save };
    TFileDialog(TKind Kind, const QString& Title, QWidget* Owner);
    ~TFileDialog() override;

    void SetFilter(const std::string& Filter) { FFilter = Filter; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& Name) { FFileName = Name; }

    // Open only: the user typed a name that did not exist and agreed to
    // create it.
    bool CreateAgreed() const { return FCreateAgreed; }

    // Shows the dialog, modal, with the filter last confirmed chosen. On
    // confirmation FileName and that filter take the choice and the current
    // directory moves to its folder; Cancel leaves everything as it was.
    bool Execute();

    // The dialog while it is up (and after, once made).
    QFileDialog* Dialog() const { return FDialog; }

private:
    TKind FKind;
    QString FTitle;
    QWidget* FOwner;
    std::string FFilter;
    std::string FFileName;
    int FFilterIndex = 0;
    bool FCreateAgreed = false;
    QPointer<QFileDialog> FDialog;
};

} // namespace Orvane
