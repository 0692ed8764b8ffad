#include "platform/editor/Search.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace Orvane {

namespace {

// The work one match attempt may do. PCRE2's own default, ten million,
// lets an attempt run for a tenth of a second and more; a million steps is
// a few milliseconds and still far above what any expression takes on text
// that is not made to defeat it.
constexpr uint32_t MatchLimit = 1000000;
// The interpreter's backtracking memory, in KiB (PCRE2's default is 20 GB).
constexpr uint32_t HeapLimit = 64 * 1024;
// The compiled code's own stack: a repeated group takes a few words per
// repetition, so this holds a group repeated over a line of a megabyte.
constexpr size_t JitStackMax = size_t(32) << 20;

std::string PcreMessage(int Code)
{
    PCRE2_UCHAR Buffer[256];
    const int Length = pcre2_get_error_message(Code, Buffer, sizeof Buffer);
    return Length > 0 ? std::string(reinterpret_cast<const char*>(Buffer), size_t(Length)) : std::string("error");
}

// Whether an expression has two repeats or more, or calls or refers back to
// a group. PCRE2's JIT counts the backtracking into a repeat against the
// match limit, not the characters a repeat runs over once it is entered:
// `.*.*=` over a line of 200 kB without an `=` near its end counts 200,000
// steps, under any limit, and runs over 2 * 10^10 characters (8 s). The
// interpreter counts more of it, but not a repeat it has made possessive
// (`.*\w*=` runs 33 s there too). Such an expression gets a callout at
// every item, and no repeat made possessive: then every step of its
// backtracking is a callout, which counts it, and the step between two
// callouts is one pass over the text at most. The callouts cost a few times
// the time of the plain JIT code, so an expression with one repeat at most,
// whose work at a place is one pass and which the JIT's count bounds, and
// plain text do without them. The reading errs towards "compound".
bool Compound(const std::string& P)
{
    int Repeats = 0;
    bool AfterRepeat = false; // a + or ? right after a repeat only qualifies it
    const size_t Size = P.size();
    for (size_t I = 0; I < Size; ++I) {
        const char C = P[I];
        const char Next = I + 1 < Size ? P[I + 1] : '\0';
        const bool Qualifier = AfterRepeat;
        AfterRepeat = false;
        if (C == '\\') {
            if (Next == 'Q') {
                const size_t End = P.find("\\E", I + 2);
                if (End == std::string::npos) break;
                I = End + 1;
            } else if ((Next >= '1' && Next <= '9') || Next == 'g' || Next == 'k') {
                return true;
            } else {
                ++I;
            }
        } else if (C == '[') {
            size_t J = I + 1;
            if (J < Size && P[J] == '^') ++J;
            if (J < Size && P[J] == ']') ++J;
            for (; J < Size && P[J] != ']'; ++J) {
                if (P[J] == '\\') {
                    ++J;
                } else if (P[J] == '[' && J + 1 < Size && P[J + 1] == ':') {
                    const size_t End = P.find(":]", J + 2);
                    if (End != std::string::npos) J = End + 1;
                }
            }
            I = J;
        } else if (C == '(' && (Next == '*' || (Next == '?' && I + 2 < Size && P[I + 2] == '#'))) {
            // A verb or a comment.
            const size_t End = P.find(')', I + 2);
            if (End == std::string::npos) break;
            I = End;
        } else if (C == '(' && Next == '?' && I + 2 < Size) {
            // (?R), (?1), (?-1), (?+1), (?&name), (?P>name), (?P=name).
            const char K = P[I + 2];
            const char After = I + 3 < Size ? P[I + 3] : '\0';
            if (K == 'R' || K == '&' || std::isdigit(static_cast<unsigned char>(K)) ||
                ((K == '-' || K == '+') && std::isdigit(static_cast<unsigned char>(After))) ||
                (K == 'P' && (After == '>' || After == '=')))
                return true;
        } else if (C == '*' || (C == '+' && !Qualifier)) {
            ++Repeats;
            AfterRepeat = true;
        } else if (C == '?' && !Qualifier) {
            AfterRepeat = true;
        } else if (C == '{') {
            size_t J = I + 1;
            while (J < Size && std::isdigit(static_cast<unsigned char>(P[J]))) ++J;
            bool Range = false;
            if (J < Size && P[J] == ',') {
                Range = true;
                ++J;
                while (J < Size && std::isdigit(static_cast<unsigned char>(P[J]))) ++J;
            }
            if (J < Size && P[J] == '}' && J > I + 1) {
                // {n} repeats nothing that could be given back; {n,} and
                // {n,m} do.
                if (Range) ++Repeats;
                AfterRepeat = true;
                I = J;
            }
        }
        if (Repeats >= 2) return true;
    }
    return false;
}

bool IsLimit(int Code)
{
    return Code == PCRE2_ERROR_MATCHLIMIT || Code == PCRE2_ERROR_HEAPLIMIT || Code == PCRE2_ERROR_DEPTHLIMIT ||
           Code == PCRE2_ERROR_JIT_STACKLIMIT || Code == PCRE2_ERROR_NOMEMORY;
}

} // namespace

struct TSearcher::TPcre {
    pcre2_code* Code = nullptr;
    pcre2_match_data* Data = nullptr;
    pcre2_match_context* Context = nullptr;
    pcre2_jit_stack* Stack = nullptr;
    bool Jit = false;
    // Whether the pattern has a CR or an LF of its own (\r, \n, the
    // characters themselves or their codes).
    bool CrOrLf = false;
    // For an expression with a callout at every item: the steps taken from
    // the place the match attempt started at, and where to hear "stop".
    const std::atomic<bool>* Stop = nullptr;
    uint32_t Steps = 0;
    PCRE2_SIZE AttemptStart = PCRE2_UNSET;
    static int Callout(pcre2_callout_block* Block, void* Data)
    {
        auto* P = static_cast<TPcre*>(Data);
        if (Block->start_match != P->AttemptStart) {
            P->AttemptStart = Block->start_match;
            P->Steps = 0;
        }
        // As PCRE2 counts its own limit: afresh at each place of a start.
        if (++P->Steps > MatchLimit) return PCRE2_ERROR_MATCHLIMIT;
        if (P->Stop && P->Stop->load(std::memory_order_relaxed)) return PCRE2_ERROR_CALLOUT;
        return 0;
    }
    ~TPcre()
    {
        pcre2_jit_stack_free(Stack);
        pcre2_match_context_free(Context);
        pcre2_match_data_free(Data);
        pcre2_code_free(Code);
    }
};

TSearcher::TSearcher(const TMemoSearch& Search) : FExpression(Search.RegularExpression)
{
    // Case-sensitive plain text is a substring scan; anything else is
    // PCRE2's, whose caseless matching folds all of Unicode, not ASCII alone.
    if (!Search.RegularExpression && Search.MatchCase && !Search.WholeWord) {
        FLiteral = Search.Pattern;
        return;
    }
    FPcre = std::make_unique<TPcre>();
    // Text that is not valid UTF-8 is searched too: its bad bytes match
    // nothing, the rest as usual.
    uint32_t Options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_USE_OFFSET_LIMIT;
    if (!Search.MatchCase) Options |= PCRE2_CASELESS;
    const bool Stepped = Search.RegularExpression && Compound(Search.Pattern);
    if (Stepped) Options |= PCRE2_AUTO_CALLOUT | PCRE2_NO_AUTO_POSSESS;
    std::string Pattern = Search.Pattern;
    if (!Search.RegularExpression && !Search.WholeWord) {
        Options |= PCRE2_LITERAL;
    } else {
        // Words of any script, lines as the editor has them.
        Options |= PCRE2_UCP | PCRE2_MULTILINE;
        // Plain text as an expression that matches it: every ASCII mark
        // escaped (a backslash before one is always the mark itself).
        if (!Search.RegularExpression) {
            Pattern.clear();
            for (const char C : Search.Pattern) {
                const auto U = static_cast<unsigned char>(C);
                if (U == 0)
                    Pattern += "\\x00";
                else if (U < 0x80 && !std::isalnum(U))
                    Pattern.append({'\\', C});
                else
                    Pattern += C;
            }
        }
    }
    pcre2_compile_context* Compile = pcre2_compile_context_create(nullptr);
    if (!Compile) throw EOutOfMemory("Out of memory");
    if (Search.WholeWord) pcre2_set_compile_extra_options(Compile, PCRE2_EXTRA_MATCH_WORD);
    // A line ends at CR LF, CR or LF: $ matches before the CR of a CR LF,
    // . matches neither, and no match starts between the two.
    pcre2_set_newline(Compile, PCRE2_NEWLINE_ANYCRLF);
    int Error = 0;
    PCRE2_SIZE Offset = 0;
    FPcre->Code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(Pattern.data()), Pattern.size(), Options, &Error, &Offset, Compile);
    pcre2_compile_context_free(Compile);
    if (!FPcre->Code) {
        if (Error == PCRE2_ERROR_NOMEMORY) throw EOutOfMemory("Out of memory");
        throw ESearchError("Invalid regular expression: " + PcreMessage(Error) + " at " + std::to_string(Offset));
    }
    // Where the machine allows executable memory (some forbid it), else the
    // interpreter.
    FPcre->Jit = pcre2_jit_compile(FPcre->Code, PCRE2_JIT_COMPLETE) == 0;
    uint32_t CrOrLf = 0;
    pcre2_pattern_info(FPcre->Code, PCRE2_INFO_HASCRORLF, &CrOrLf);
    FPcre->CrOrLf = CrOrLf != 0;
    FPcre->Data = pcre2_match_data_create_from_pattern(FPcre->Code, nullptr);
    FPcre->Context = pcre2_match_context_create(nullptr);
    if (!FPcre->Data || !FPcre->Context) throw EOutOfMemory("Out of memory");
    pcre2_set_match_limit(FPcre->Context, MatchLimit);
    pcre2_set_depth_limit(FPcre->Context, MatchLimit);
    pcre2_set_heap_limit(FPcre->Context, HeapLimit);
    if (Stepped) pcre2_set_callout(FPcre->Context, &TPcre::Callout, FPcre.get());
    if (FPcre->Jit) {
        FPcre->Stack = pcre2_jit_stack_create(size_t(32) * 1024, JitStackMax, nullptr);
        if (!FPcre->Stack) throw EOutOfMemory("Out of memory");
        pcre2_jit_stack_assign(FPcre->Context, nullptr, FPcre->Stack);
    }
}

TSearcher::~TSearcher() = default;

bool TSearcher::StepsOverLineBreaks() const
{
    return FPcre && !FPcre->CrOrLf;
}

void TSearcher::SetStop(const std::atomic<bool>* Stop)
{
    if (FPcre) FPcre->Stop = Stop;
}

bool TSearcher::Find(const char* Text, size_t Length, size_t From, size_t LastStart, bool NotEmptyAtFrom,
                     TSearchMatch& Match)
{
    if (From > Length || From > LastStart) return false;
    if (!FPcre) {
        // The scan ends where a match starting at LastStart would end.
        const size_t N = FLiteral.size();
        if (N == 0) return false;
        // LastStart may be no limit at all (the largest size).
        const size_t End = LastStart < Length && N < Length - LastStart ? LastStart + N : Length;
        if (End < From + N) return false;
        const void* At = ::memmem(Text + From, End - From, FLiteral.data(), N);
        if (!At) return false;
        Match.Start = size_t(static_cast<const char*>(At) - Text);
        Match.End = Match.Start + N;
        return true;
    }
    pcre2_set_offset_limit(FPcre->Context, LastStart);
    if (!MatchFrom(Text, Length, From, NotEmptyAtFrom)) return false;
    const PCRE2_SIZE* Groups = pcre2_get_ovector_pointer(FPcre->Data);
    // Between a CR and its LF both ^ (after the CR) and $ (before the LF)
    // hold. PCRE2 steps over that place as it moves on from a CR, unless the
    // pattern asks for a CR or an LF itself, but takes the place it starts
    // at as it is: a search that starts there (from a slice's start, or the
    // end of a match that took the CR) would find an empty match inside the
    // line break. One that takes the LF (\s, (?s).) is the LF's own match.
    if (Groups[0] == From && Groups[1] == From && From > 0 && From < Length && Text[From - 1] == '\r' &&
        Text[From] == '\n' && !FPcre->CrOrLf) {
        if (From + 1 > LastStart || !MatchFrom(Text, Length, From + 1, false)) return false;
        Groups = pcre2_get_ovector_pointer(FPcre->Data);
    }
    // \K in a lookbehind can put the end before the start.
    Match.Start = std::min(Groups[0], Groups[1]);
    Match.End = std::max(Groups[0], Groups[1]);
    return true;
}

bool TSearcher::MatchFrom(const char* Text, size_t Length, size_t From, bool NotEmptyAtFrom)
{
    FPcre->AttemptStart = PCRE2_UNSET;
    const int Result = pcre2_match(FPcre->Code, reinterpret_cast<PCRE2_SPTR>(Text), Length, From,
                                   NotEmptyAtFrom ? PCRE2_NOTEMPTY_ATSTART : 0, FPcre->Data, FPcre->Context);
    if (Result == PCRE2_ERROR_NOMATCH || Result == PCRE2_ERROR_CALLOUT) return false;
    if (IsLimit(Result)) throw ESearchLimit();
    if (Result < 0) throw ESearchError(PcreMessage(Result));
    return true;
}

void TSearcher::PrepareReplacement(const std::string& With)
{
    FWith = With;
    FReplacement.clear();
    if (!FExpression) return;
    auto Literal = [&](std::string_view S) {
        if (FReplacement.empty() || !FReplacement.back().Groups.empty()) FReplacement.push_back({});
        FReplacement.back().Text.append(S);
    };
    auto Group = [&](std::vector<int> N) { FReplacement.push_back({{}, std::move(N)}); };
    const size_t Size = With.size();
    for (size_t I = 0; I < Size; ++I) {
        const char C = With[I];
        const char Next = I + 1 < Size ? With[I + 1] : '\0';
        if (C == '\\' && Next >= '0' && Next <= '9') {
            Group({Next - '0'});
            ++I;
        } else if (C == '\\' && Next == '\\') {
            Literal("\\");
            ++I;
        } else if (C == '$' && Next == '$') {
            Literal("$");
            ++I;
        } else if (C == '$' && Next >= '0' && Next <= '9') {
            int N = 0;
            for (++I; I < Size && With[I] >= '0' && With[I] <= '9' && N < 100000; ++I) N = N * 10 + (With[I] - '0');
            --I;
            Group({N});
        } else if (C == '$' && Next == '{' && With.find('}', I + 2) != std::string::npos) {
            const size_t Close = With.find('}', I + 2);
            const std::string Name = With.substr(I + 2, Close - I - 2);
            const bool Digits = !Name.empty() && Name.size() < 6 &&
                                std::all_of(Name.begin(), Name.end(), [](char D) { return D >= '0' && D <= '9'; });
            std::vector<int> N;
            if (Digits) {
                N.push_back(std::stoi(Name));
            } else {
                // A name that groups share ((?J) or (?|...)): each of its
                // entries in the table, in the order of their numbers.
                PCRE2_SPTR First = nullptr, Last = nullptr;
                const int Entry = pcre2_substring_nametable_scan(
                    FPcre->Code, reinterpret_cast<PCRE2_SPTR>(Name.c_str()), &First, &Last);
                if (Entry <= 0) throw ESearchError("The pattern has no group named \"" + Name + "\"");
                for (PCRE2_SPTR E = First; E <= Last; E += Entry) N.push_back((E[0] << 8) | E[1]);
            }
            Group(std::move(N));
            I = Close;
        } else {
            Literal(std::string_view(&With[I], 1));
        }
    }
}

void TSearcher::AppendReplacement(std::string& Out, const char* Text) const
{
    if (!FExpression) {
        Out += FWith;
        return;
    }
    const PCRE2_SIZE* Groups = pcre2_get_ovector_pointer(FPcre->Data);
    const uint32_t Count = pcre2_get_ovector_count(FPcre->Data);
    for (const TPiece& P : FReplacement) {
        if (P.Groups.empty()) {
            Out += P.Text;
            continue;
        }
        // The first of its groups that took part; none that did, or one the
        // pattern lacks: nothing.
        for (const int G : P.Groups) {
            if (uint32_t(G) >= Count) continue;
            const PCRE2_SIZE A = Groups[size_t(2) * G], B = Groups[size_t(2) * G + 1];
            if (A == PCRE2_UNSET || B == PCRE2_UNSET || B < A) continue;
            Out.append(Text + A, B - A);
            break;
        }
    }
}

} // namespace Orvane
