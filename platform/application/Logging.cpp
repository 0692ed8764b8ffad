/*
 * Defines the log categories that the header declares.
 */
#include "platform/application/Logging.h"

namespace Orvane {

// Debug and info messages stay off unless filter rules enable them.
Q_LOGGING_CATEGORY(FilesLog, "orvane.files", QtWarningMsg)
Q_LOGGING_CATEGORY(ErrorsLog, "orvane.errors", QtWarningMsg)
Q_LOGGING_CATEGORY(PreviewLog, "orvane.preview", QtWarningMsg)

} // namespace Orvane
