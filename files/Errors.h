// The program's errors. Every failure is raised as one of these and reaches
// the error box through the platform's guard (or, while the window is made,
// the start-up failure box). What catches on the way changes only an
// error's form, never drops it: the file code raises a failed allocation as
// EOutOfMemory, the editor carries an error of the thread a search runs on
// back to the caller's, and the web module's factory, called across the
// module's boundary, answers any error with no view, which the browser
// control raises as EOleError.
#pragma once

#include <exception>
#include <string>

namespace Orvane {

class Exception : public std::exception {
public:
    // SysError: the errno of the system call that failed, 0 where the
    // failure is not one. The message stays the box's text; the system's
    // reason goes to standard error beside it.
    explicit Exception(std::string Message, int SysError = 0) : FMessage(std::move(Message)), FSysError(SysError) {}
    const char* what() const noexcept override { return FMessage.c_str(); }
    const std::string& Message() const noexcept { return FMessage; }
    int SysError() const noexcept { return FSysError; }
    // The error's kind as the start-up failure box names it.
    virtual const char* KindName() const noexcept { return "Exception"; }

private:
    std::string FMessage;
    int FSysError;
};

// Name is a class's name: it cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ORVANE_ERROR_KIND(Name)                                                                                        \
    class Name : public Exception {                                                                                    \
    public:                                                                                                            \
        using Exception::Exception;                                                                                    \
        const char* KindName() const noexcept override { return #Name; }                                               \
    };
// NOLINTEND(bugprone-macro-parentheses)

ORVANE_ERROR_KIND(EFOpenError)     // "Cannot open file %s"
ORVANE_ERROR_KIND(EFCreateError)   // "Cannot create file %s"
ORVANE_ERROR_KIND(EWriteError)     // "Stream write error"
ORVANE_ERROR_KIND(EReadError)      // "Stream read error"
ORVANE_ERROR_KIND(EOutOfResources) // "Text exceeds memo capacity"
ORVANE_ERROR_KIND(EOutOfMemory)    // "Out of memory"
ORVANE_ERROR_KIND(EOleError)       // the browser control's failures
ORVANE_ERROR_KIND(ESearchError)    // a regular expression that does not compile
ORVANE_ERROR_KIND(EConvertError)   // a text its encoding cannot hold

#undef ORVANE_ERROR_KIND

} // namespace Orvane
