// What the program asks of the script worker, and how. The worker
// (frames/script/worker, `lib/orvane/orvane-script`) runs Qt's JavaScript
// engine over npm packages (frames/script/npm) on the documents' text: the
// engine and the packages are large, run code we did not write on untrusted
// text, and can be made to loop or to take any amount of memory, so they
// live in a process whose end costs nothing. The editor does not link the
// engine; the worker starts at the first job and stays up for the next, so
// that only the first job pays for the engine and the packages.
//
// Only plain declarations here: the worker needs nothing of the program.
#pragma once

#include "frames/problems/TidyCheck.h"

#include <cstdint>
#include <string>

namespace Orvane {

// The worker's file, relative to the program's own folder.
inline constexpr char ScriptWorkerPath[] = ORVANE_SCRIPT_WORKER_PATH;

// The jobs, by name: each takes an input text and a text of options and
// answers with rows and, for those that make text, a text.
//   check-css   Input a stylesheet (Options "stylesheet") or the
//               declarations of a style attribute ("declarations"); rows
//               of its syntax errors, unknown properties and values a
//               property does not take, by css-tree.
//   check-js    Input a script (Options "script") or a module ("module");
//               a row of its first syntax error, with its line.
//   expand-abbreviation
//               Input the text before the caret, on its line; Options the
//               syntax ("html", "css" for a stylesheet, "css-declarations"
//               for a style attribute) and the indentation step ("tab" or
//               a number of spaces), e.g. "html 2". The abbreviation that
//               ends the input expanded by emmet: a text, the markup with
//               LF line breaks and no fields, and rows named by their
//               message whose offsets are in UTF-8 bytes: "start" (where
//               the abbreviation starts in the input), "field" and
//               "field-end" (the first place to type in the text, and its
//               placeholder's end), and "word:NAME" when the abbreviation
//               is a bare name. Not an abbreviation: JobFailed, with why.
//   format      Input a document or a piece of whole lines; Options the
//               language ("html", "css", "js") and the indentation step.
//               A text, the input re-indented by js-beautify with LF line
//               breaks (the first line's indentation the base of all).
// A job the worker does not know ends with the result JobUnknown.
inline constexpr char JobCheckCss[] = "check-css";
inline constexpr char JobCheckJs[] = "check-js";
inline constexpr char JobExpandAbbreviation[] = "expand-abbreviation";
inline constexpr char JobFormat[] = "format";

// The worker's command line: the program, then the bytes of address space
// it may take (0: no limit). Nothing of a document is ever an argument.
//
// Records, each a kind byte and its fields, numbers as 4 bytes
// (little-endian, two's complement), texts as their length in 4 bytes and
// their bytes (UTF-8), as the checker's (TidyCheck.h). To the worker, on its
// standard input, one job at a time:
//   'J'  a job: id, time limit in ms (0 none), name, options, input
// From the worker, on its standard output, for the job under way:
//   'R'  a row: id, kind (TScriptRowKind), offset into the input in UTF-16
//        units or -1, line (1-based, 0 none), message
//   'T'  a text the job made: id, text
//   'D'  the end of the job, last: id, result (below), then a text saying
//        why when the result is not JobDone
constexpr char ScriptJob = 'J', ScriptRow = 'R', ScriptText = 'T', ScriptDone = 'D';
enum : int32_t { JobDone = 0, JobFailed = 1, JobUnknown = 2, JobOutOfTime = 3 };
enum class TScriptRowKind : int32_t { Error = 0, Warning = 1 };

// The longest name or options text the worker takes, and the longest input
// (larger than any document that is checked, in UTF-8).
constexpr uint32_t ScriptNameLimit = 256;
constexpr uint32_t ScriptInputLimit = uint32_t(64) << 20;

// Its exit codes other than 0, each for a limit it reached; any other end
// (a signal, another code, an answer cut short) is a crash.
enum : int { ScriptExitUsage = 2, ScriptExitMemory = 3, ScriptExitInput = 4 };

} // namespace Orvane
