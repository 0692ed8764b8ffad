// The program's diagnostics: what it says on standard error, beside what it
// shows the user, for whoever looks into a failure later. Each goes under a
// category of its own at warning level, said unless turned off, e.g.
//   QT_LOGGING_RULES="orvane.files.warning=false" orvane page.htm
// (QLoggingCategory::setFilterRules in a test). The program's own output,
// --help, --version and the start-up failure, is none of these: it is
// written to its stream as it is.
#pragma once

#include <QLoggingCategory>

namespace Orvane {

// orvane.files: a document's file that no watch could be added for, looked
// at every few seconds instead.
Q_DECLARE_LOGGING_CATEGORY(FilesLog)
// orvane.errors: the system's reason for a failure whose error box says what
// failed in the user's words.
Q_DECLARE_LOGGING_CATEGORY(ErrorsLog)
// orvane.preview: the web engine's module that could not be loaded.
Q_DECLARE_LOGGING_CATEGORY(PreviewLog)

} // namespace Orvane
