// HTML Tidy behind the problem check, inside the checker's process.
#include "frames/problems/TidyCheck.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Orvane::TTidyReport;
using Orvane::TTidyResult;

// The bytes, read through a source of our own so that a cancelled check
// stops at once: Tidy takes the end of the input for the end of the page,
// finishes quickly, and its findings are dropped.
struct TSource {
    const unsigned char* Data;
    size_t Size;
    size_t At = 0;
    const std::atomic<bool>* Cancel;
    bool Cancelled = false;
};

int TIDY_CALL GetByte(void* S)
{
    auto* Source = static_cast<TSource*>(S);
    // A look at the flag every 4 kB costs nothing measurable.
    if ((Source->At & 0xFFF) == 0 && Source->Cancel && Source->Cancel->load(std::memory_order_relaxed))
        Source->Cancelled = true;
    if (Source->Cancelled || Source->At >= Source->Size) return EndOfStream;
    return Source->Data[Source->At++];
}

void TIDY_CALL UngetByte(void* S, byte)
{
    auto* Source = static_cast<TSource*>(S);
    if (Source->At > 0) --Source->At;
}

Bool TIDY_CALL AtEnd(void* S)
{
    auto* Source = static_cast<TSource*>(S);
    return Source->Cancelled || Source->At >= Source->Size ? yes : no;
}

Bool TIDY_CALL MessageHeard(TidyMessage M)
{
    auto* Report = static_cast<const TTidyReport*>(tidyGetAppData(tidyGetMessageDoc(M)));
    Orvane::TTidyMessage Out;
    Out.Level = int(tidyGetMessageLevel(M));
    Out.Line = tidyGetMessageLine(M);
    Out.Column = tidyGetMessageColumn(M);
    Out.Key = tidyGetMessageKey(M);
    Out.Text = tidyGetMessage(M);
    TidyIterator It = tidyGetMessageArguments(M);
    while (It) {
        TidyMessageArgument Arg = tidyGetNextMessageArgument(M, &It);
        if (tidyGetArgType(M, &Arg) == tidyFormatType_STRING) {
            Out.Tag = tidyGetArgValueString(M, &Arg);
            break;
        }
    }
    if (Report->Message) Report->Message(Report->Context, Out);
    // Nothing goes to Tidy's own output.
    return no;
}

bool Named(ctmbstr Name, const char* What)
{
    return Name && std::strcmp(Name, What) == 0;
}

// The attributes that name files, and the text of style elements; template
// contents are not in Tidy's tree as a browser has them, and are left out.
// In the document's order, with a stack of our own: the tree is as deep as
// the page is nested.
void Walk(TidyDoc Doc, TidyNode Root, const TTidyReport& Report, TidyBuffer& Text)
{
    // For each level entered, the next node to look at there.
    std::vector<TidyNode> Next{tidyGetChild(Root)};
    while (!Next.empty()) {
        const TidyNode Child = Next.back();
        if (!Child) {
            Next.pop_back();
            continue;
        }
        Next.back() = tidyGetNext(Child);
        const TidyNodeType Type = tidyNodeGetType(Child);
        if (Type != TidyNode_Start && Type != TidyNode_StartEnd) continue;
        ctmbstr Name = tidyNodeGetName(Child);
        if (!Name) continue;
        for (TidyAttr A = tidyAttrFirst(Child); A; A = tidyAttrNext(A)) {
            ctmbstr Attribute = tidyAttrName(A);
            ctmbstr Value = tidyAttrValue(A);
            if (!Attribute || !Value) continue;
            if (Named(Attribute, "href") || Named(Attribute, "src") || Named(Attribute, "srcset") ||
                Named(Attribute, "poster") || Named(Attribute, "action") || Named(Attribute, "style")) {
                Orvane::TTidyValue V;
                V.Element = Name;
                V.Attribute = Attribute;
                V.Value = Value;
                V.Line = int(tidyNodeLine(Child));
                V.Column = int(tidyNodeColumn(Child));
                if (Report.Value) Report.Value(Report.Context, V);
            }
        }
        if (Named(Name, "style")) {
            for (TidyNode T = tidyGetChild(Child); T; T = tidyGetNext(T)) {
                if (!tidyNodeIsText(T)) continue;
                tidyBufClear(&Text);
                if (!tidyNodeGetValue(Doc, T, &Text) || !Text.bp) continue;
                const std::string Value(reinterpret_cast<const char*>(Text.bp), Text.size);
                Orvane::TTidyValue V;
                V.Element = Name;
                V.Value = Value.c_str();
                V.Line = int(tidyNodeLine(T));
                V.Column = int(tidyNodeColumn(T));
                if (Report.Value) Report.Value(Report.Context, V);
            }
            continue;
        }
        if (Named(Name, "template") || Named(Name, "script")) continue;
        Next.push_back(tidyGetChild(Child));
    }
}

TTidyResult Check(const char* Data, size_t Size, const TTidyReport& Report)
{
    TidyDoc Doc = tidyCreate();
    if (!Doc) return TTidyResult::Failed;
    struct TRelease {
        TidyDoc D;
        ~TRelease() { tidyRelease(D); }
    } Release{Doc};
    tidySetAppData(Doc, const_cast<TTidyReport*>(&Report));
    TidyBuffer Errors;
    tidyBufInit(&Errors);
    TidyBuffer Text;
    tidyBufInit(&Text);
    struct TFree {
        TidyBuffer& A;
        TidyBuffer& B;
        ~TFree()
        {
            tidyBufFree(&A);
            tidyBufFree(&B);
        }
    } Free{Errors, Text};
    // Whatever Tidy would print goes to a buffer nobody reads.
    tidySetErrorBuffer(Doc, &Errors);
    const bool Configured =
        tidySetMessageCallback(Doc, MessageHeard) && tidyOptSetValue(Doc, TidyInCharEncoding, "utf8") &&
        tidyOptSetValue(Doc, TidyDoctype, "html5") &&
        // Columns in characters, as the editor counts them.
        tidyOptSetInt(Doc, TidyTabSize, 1) && tidyOptSetBool(Doc, TidyQuiet, yes) &&
        tidyOptSetBool(Doc, TidyShowWarnings, yes) && tidyOptSetInt(Doc, TidyShowErrors, 1000000) &&
        // Custom elements are HTML5's own.
        tidyOptSetInt(Doc, TidyUseCustomTags, TidyCustomBlocklevel) &&
        // Elements and attributes that HTML5 dropped, and
        // those no standard has, are reported.
        tidyOptSetBool(Doc, TidyStrictTagsAttr, yes) && tidyOptSetBool(Doc, TidyWarnPropAttrs, yes) &&
        // Tidy would say it moved a style element it
        // writes nowhere.
        tidyOptSetBool(Doc, TidyStyleTags, no) &&
        // An empty element is no fault in HTML5.
        tidyOptSetBool(Doc, TidyDropEmptyElems, no);
    if (!Configured) return TTidyResult::Failed;
    TSource Source{reinterpret_cast<const unsigned char*>(Data), Size, 0, Report.Cancel};
    TidyInputSource Input;
    tidyInitSource(&Input, &Source, GetByte, UngetByte, AtEnd);
    if (tidyParseSource(Doc, &Input) < 0) return Source.Cancelled ? TTidyResult::Cancelled : TTidyResult::Failed;
    if (Source.Cancelled) return TTidyResult::Cancelled;
    // Tidy checks elements and attributes against HTML5 in its repair of
    // the document in memory; nothing is written.
    if (tidyCleanAndRepair(Doc) < 0) return TTidyResult::Failed;
    if (Report.Cancel && Report.Cancel->load()) return TTidyResult::Cancelled;
    Walk(Doc, tidyGetRoot(Doc), Report, Text);
    return TTidyResult::Done;
}

} // namespace

// An exception (no memory for a text or the walk's stack) goes to the
// caller: the checker says why it stopped.
TTidyResult Orvane::TidyCheck(const char* Data, size_t Size, const TTidyReport& Report)
{
    return Check(Data, Size, Report);
}
