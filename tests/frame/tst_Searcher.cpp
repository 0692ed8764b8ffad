// The searcher on its own, on bytes given to it: where a match is found
// from a place (lines, empty matches, case, whole words, bytes that are not
// UTF-8), every match as Replace all finds them one after another, and what
// a replacement gives.
#include "platform/editor/Search.h"

#include <QtTest>

#include <limits>

using namespace Orvane;

namespace {

// The search a row's options ask for: "regex", "case", "word".
TMemoSearch Search(const QByteArray& Pattern, const QString& Options)
{
    // Options are looked for as substrings, so their order and separator don't matter, and ""
    // leaves the three flags false: plain text, any case, anywhere in a word. No option word may
    // contain another, or one would switch both on.
    TMemoSearch S;
    // The bytes go over unchanged, which the rows whose pattern isn't UTF-8 rely on.
    S.Pattern = Pattern.toStdString();
    S.RegularExpression = Options.contains("regex");
    S.MatchCase = Options.contains("case");
    S.WholeWord = Options.contains("word");
    return S;
}

// Offsets count bytes, not characters, and End is one past the last byte: Étoile at the start of a
// text is "0-7", as its first letter takes two bytes. An empty match has both numbers the same, as
// in "3-3".
QString Span(const TSearchMatch& M)
{
    return QString("%1-%2").arg(M.Start).arg(M.End);
}

// Every match from the start, as Replace all goes: on from the end of the
// last, where an empty match does not count a second time.
QString Matches(TSearcher& Searcher, const QByteArray& Text)
{
    QStringList Found;
    const auto Length = size_t(Text.size());
    // Tells Find that an empty match at At has been counted already. Without it the loop would get
    // the same empty match again for ever, since At doesn't move after one.
    bool NotEmpty = false;
    TSearchMatch M;
    // At may equal Length, because an empty match can lie at the very end. For "ba\r\na" and a*
    // the steps are 0-0, then 1-2 (a longer match was still to come), 2-2, 4-5 and 5-5; the next
    // Find starts at 5, may not return an empty match there, and ends the loop.
    for (size_t At = 0; At <= Length && Searcher.Find(Text.constData(), Length, At, Length, NotEmpty, M);) {
        Found << Span(M);
        // Set afresh after each match: after a longer one, an empty match right at its end does
        // count, as 2-2 after 1-2 does.
        NotEmpty = M.Start == M.End;
        At = M.End;
    }
    return Found.join(' ');
}

// The text with every match replaced, or what was raised.
QByteArray Replaced(const QByteArray& Text, const TMemoSearch& S, const QByteArray& With)
{
    // Building the searcher, preparing the replacement and searching all stand inside the try, so
    // whichever of them raises, the row sees its message as the result. What had been put in Out
    // by then is dropped.
    try {
        TSearcher Searcher(S);
        // Done once, before the first match; each AppendReplacement then uses what was prepared
        // here.
        Searcher.PrepareReplacement(With.toStdString());
        std::string Out;
        const auto Length = size_t(Text.size());
        // Kept is the first byte of the text not yet copied to Out, At the place the next search
        // starts from.
        size_t Kept = 0, At = 0;
        bool NotEmpty = false;
        TSearchMatch M;
        while (At <= Length && Searcher.Find(Text.constData(), Length, At, Length, NotEmpty, M)) {
            // The untouched text between two matches goes first, then the replacement. With x*
            // replaced by "-" in "a\r\nb", the matches 0-0, 1-1, 3-3 and 4-4 add "-", "a-",
            // "\r\n-" and "b-".
            Out.append(Text.constData() + Kept, M.Start - Kept);
            // No match is passed in, so the searcher works from its own last Find. This call has
            // to come before the next one.
            Searcher.AppendReplacement(Out, Text.constData());
            Kept = M.End;
            NotEmpty = M.Start == M.End;
            At = M.End;
        }
        // The rest after the last match; with no match at all Kept is still 0 and the whole text
        // comes back.
        Out.append(Text.constData() + Kept, Length - Kept);
        return QByteArray::fromStdString(Out);
    } catch (const std::exception& E) {
        return QByteArray("raised: ") + E.what();
    }
}

// From and LastStart: the text's end, and no limit at all.
constexpr qint64 End = -1, Unlimited = -2;

// Twelve groups, a to l.
const char* const Twelve = "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)";

} // namespace

// Qt Test runs each test slot once for every row that the slot of the same name ending in _data
// has added. The slots share no state: each run builds its own searcher from the row's pattern and
// options.
class TestSearcher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first match that starts from From to LastStart; "" for none.
    void find_data()
    {
        // The cells of a row must come in the order of these columns and have exactly their types,
        // hence the qint64 and QByteArray around the values. A bare string literal is stored as a
        // QString.
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<QByteArray>("Pattern");
        QTest::addColumn<QString>("Options");
        QTest::addColumn<qint64>("From");
        QTest::addColumn<qint64>("LastStart");
        QTest::addColumn<bool>("NotEmptyAtFrom");
        QTest::addColumn<QString>("Found");
        // Empty for a row that has to pass; any other text is shown as the reason for the expected
        // failure.
        QTest::addColumn<QString>("Fault"); // a known fault: the row is expected to fail
        // The same limits for the substring scan (plain text, case) and
        // for PCRE2 (plain text, any case).
        for (const char* Options : {"case", ""}) {
            // An empty Options has the terminating zero as its first character, which chooses
            // "PCRE2". The prefix also keeps the row names of the two rounds apart.
            const QString Kind = *Options ? "scan" : "PCRE2";
            // "bc" stands at 1-3 and 4-6; the first starts before From and is passed over, though
            // it ends after it.
            QTest::newRow(qPrintable(Kind + ": at From or after"))
                << QByteArray("abcabc") << QByteArray("bc") << Options << qint64(2) << End << false << "4-6"
                << "";
            // LastStart limits where a match starts, not where it ends, and is itself allowed: 1-3
            // starts at 1.
            QTest::newRow(qPrintable(Kind + ": a match starting at LastStart may end past it"))
                << QByteArray("abcabc") << QByteArray("bc") << Options << qint64(0) << qint64(1) << false << "1-3"
                << "";
            // The same match one place further than allowed: it starts at 1, and LastStart is 0.
            QTest::newRow(qPrintable(Kind + ": none starting after LastStart"))
                << QByteArray("abcabc") << QByteArray("bc") << Options << qint64(0) << qint64(0) << false << ""
                << "";
            // The b and c fit at 1, but the d would lie beyond the text, so a comparison has to
            // stop at Length.
            QTest::newRow(qPrintable(Kind + ": none past the text"))
                << QByteArray("abc") << QByteArray("bcd") << Options << qint64(0) << End << false << ""
                << "";
            // An empty range of starts is no error and gives no match, although "bc" stands on
            // either side of it.
            QTest::newRow(qPrintable(Kind + ": From after LastStart"))
                << QByteArray("abcabc") << QByteArray("bc") << Options << qint64(2) << qint64(1) << false << ""
                << "";
            // The limit is the largest size_t here, so any sum made from it wraps round: adding
            // the pattern's two bytes would give 1. The searcher has to bound it by the text
            // first.
            QTest::newRow(qPrintable(Kind + ": LastStart with no limit"))
                << QByteArray("abcabc") << QByteArray("bc") << Options << qint64(2) << Unlimited << false << "4-6"
                << "";
        }
        // Lines end at CR LF, CR or LF; no match starts between a CR and
        // its LF, wherever the search starts.
        QTest::newRow("^ after CR LF") << QByteArray("a\r\nb") << QByteArray("^") << "regex" << qint64(1) << End
                                       << false << "3-3"
                                       << "";
        // In this text a is at 0, CR at 1, LF at 2 and b at 3. The search starts at 2, inside the
        // line end, and the next line begins at 3.
        QTest::newRow("^ from between CR and LF")
            << QByteArray("a\r\nb") << QByteArray("^") << "regex" << qint64(2) << End << false << "3-3"
            << "";
        // The end of the first line is at 1, before From, and 2 doesn't count as one, so the next
        // is the end of the text.
        QTest::newRow("$ from between CR and LF")
            << QByteArray("a\r\nb") << QByteArray("$") << "regex" << qint64(2) << End << false << "4-4"
            << "";
        // x* matches nothing at any place, so only the rule about CR LF moves this one from 2 to
        // 3.
        QTest::newRow("an empty match from between CR and LF")
            << QByteArray("a\r\nb") << QByteArray("x*") << "regex" << qint64(2) << End << false << "3-3"
            << "";
        // The rule holds back empty matches only: one that takes the LF itself may start at 2.
        QTest::newRow("from between CR and LF, a match that takes the LF")
            << QByteArray("a\r\nb") << QByteArray("\\s") << "regex" << qint64(2) << End << false << "2-3"
            << "";
        // Stepping over the pair must not step over the limit: the next ^ is at 3, past LastStart.
        QTest::newRow("from between CR and LF, nothing after it up to LastStart")
            << QByteArray("a\r\nb") << QByteArray("^") << "regex" << qint64(2) << qint64(2) << false << ""
            << "";
        QTest::newRow("an LF asked for starts between the two")
            << QByteArray("a\r\nb") << QByteArray("\\n") << "regex" << qint64(0) << End << false << "2-3"
            << "";
        QTest::newRow("$ before the CR") << QByteArray("a\r\nb") << QByteArray("$") << "regex" << qint64(0) << End
                                         << false << "1-1"
                                         << "";
        // From equal to the length is a valid place, where an empty match can still be found.
        QTest::newRow("$ at the text's end")
            << QByteArray("a\r\nb") << QByteArray("$") << "regex" << qint64(4) << End << false << "4-4"
            << "";
        QTest::newRow("From at the end, nothing there")
            << QByteArray("abc") << QByteArray("c") << "regex" << qint64(3) << End << false << ""
            << "";
        // x* would match at any place in the text, so "" shows that From beyond the end is turned
        // down before any matching.
        QTest::newRow("From past the end")
            << QByteArray("abc") << QByteArray("x*") << "regex" << qint64(4) << End << false << ""
            << "";
        // An empty match at From does not count when asked so; a longer
        // one there still does.
        QTest::newRow("empty at From skipped")
            << QByteArray("a\r\nb") << QByteArray("^") << "regex" << qint64(0) << End << true << "3-3"
            << "";
        // Only the empty match at 0 is ruled out, so the search moves on one character and the
        // empty match at 1 counts.
        QTest::newRow("empty at From skipped, on to the next place")
            << QByteArray("ab") << QByteArray("x*") << "regex" << qint64(0) << End << true << "1-1"
            << "";
        QTest::newRow("longer at From kept")
            << QByteArray("aab") << QByteArray("a*") << "regex" << qint64(0) << End << true << "0-2"
            << "";
        // Case folded as Unicode folds it: accented capitals, Greek
        // sigma's three forms, the Kelvin sign.
        QTest::newRow("étoile finds Étoile")
            << QByteArray("\xc3\x89toile") << QByteArray("\xc3\xa9toile") << "" << qint64(0) << End << false << "0-7"
            << "";
        QTest::newRow("ÉTOILE finds étoile") << QByteArray("une \xc3\xa9toile") << QByteArray("\xc3\x89TOILE") << ""
                                             << qint64(0) << End << false << "4-11"
                                             << "";
        // The two letters share their first byte and differ in the second (a9 and 89), so
        // comparing bytes keeps them apart.
        QTest::newRow("match case: étoile does not find Étoile")
            << QByteArray("\xc3\x89toile") << QByteArray("\xc3\xa9toile") << "case" << qint64(0) << End << false << ""
            << "";
        QTest::newRow("an expression, any case") << QByteArray("\xc3\x89toile") << QByteArray("\xc3\xa9t\\w+")
                                                 << "regex" << qint64(0) << End << false << "0-7"
                                                 << "";
        // The first word has the pattern at 0-7 but goes on with an s; the second begins at 9,
        // after eight bytes and a space.
        QTest::newRow("a whole word, any case")
            << QByteArray("\xc3\x89toiles \xc3\x89toile") << QByteArray("\xc3\xa9toile") << "word" << qint64(0) << End
            << false << "9-16"
            << "";
        QTest::newRow("sigma, final sigma and capital sigma")
            << QByteArray("\xce\x9f\xce\x94\xce\x9f\xce\xa3") << QByteArray("\xce\xbf\xce\xb4\xce\xbf\xcf\x82") << ""
            << qint64(0) << End << false << "0-8"
            << "";
        // One byte of pattern matches three bytes of text, so the end of a match can't be worked
        // out from the pattern's length.
        QTest::newRow("the Kelvin sign is a k")
            << QByteArray("\xe2\x84\xaa") << QByteArray("k") << "" << qint64(0) << End << false << "0-3"
            << "";
        // Whole words: letters of any script, digits and _ are a word's.
        QTest::newRow("whole word: not inside a word") << QByteArray("cat catalog bobcat cat") << QByteArray("cat")
                                                       << "word" << qint64(1) << End << false << "19-22"
                                                       << "";
        // The é right after the first "caf" is a letter, so that one is part of a longer word,
        // though its next byte is not ASCII.
        QTest::newRow("whole word: letters beyond ASCII")
            << QByteArray("caf\xc3\xa9 caf") << QByteArray("caf") << "word" << qint64(0) << End << false << "6-9"
            << "";
        QTest::newRow("whole word: digits and _")
            << QByteArray("a_1 a1 a") << QByteArray("a") << "word" << qint64(0) << End << false << "7-8"
            << "";
        // The expression matches "cat" at 0-3 as well, but an s follows; the whole-word rule is
        // applied to what was matched, not to the pattern.
        QTest::newRow("whole word: an expression ending inside a word")
            << QByteArray("cats cat") << QByteArray("ca\\w") << "regex word" << qint64(0) << End << false << "5-8"
            << "";
        QTest::newRow("whole word: marks are themselves")
            << QByteArray("axb a.b") << QByteArray("a.b") << "word case" << qint64(0) << End << false << "4-7"
            << "";
        // The text is there at 0-3, but its last letter is followed by c. Marks inside the pattern
        // don't loosen the rule at its ends.
        QTest::newRow("whole word: marks, not inside a word")
            << QByteArray("a.bc") << QByteArray("a.b") << "word" << qint64(0) << End << false << ""
            << "";
        QTest::newRow("plain text: marks are themselves")
            << QByteArray("axb (a.b)") << QByteArray("(a.b)") << "" << qint64(0) << End << false << "4-9"
            << "";
    }
    void find()
    {
        QFETCH(QByteArray, Text);
        QFETCH(QByteArray, Pattern);
        QFETCH(QString, Options);
        QFETCH(qint64, From);
        QFETCH(qint64, LastStart);
        QFETCH(bool, NotEmptyAtFrom);
        QFETCH(QString, Found);
        QFETCH(QString, Fault);
        TSearcher Searcher(Search(Pattern, Options));
        QCOMPARE(Searcher.Expression(), Options.contains("regex"));
        const auto Length = size_t(Text.size());
        const size_t Last = LastStart == End         ? Length
                            : LastStart == Unlimited ? std::numeric_limits<size_t>::max()
                                                     : size_t(LastStart);
        TSearchMatch M;
        const bool Any = Searcher.Find(Text.constData(), Length, size_t(From), Last, NotEmptyAtFrom, M);
        // This has to stand before the comparison it speaks of. A comparison that then succeeds
        // counts as a failure too, so a reason left on a row that passes makes the test fail.
        if (!Fault.isEmpty()) QEXPECT_FAIL("", qPrintable(Fault), Continue);
        // M is read only when Find says there is a match. No match gives "", which differs from an
        // empty match such as "3-3".
        QCOMPARE(Any ? Span(M) : QString(), Found);
    }

    // Every match from the start, one after another.
    void matches_data()
    {
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<QByteArray>("Pattern");
        QTest::addColumn<QString>("Options");
        QTest::addColumn<QString>("Found");
        QTest::newRow("^ at every line") << QByteArray("one\r\ntwo\r\nthree") << QByteArray("^") << "regex"
                                         << "0-0 5-5 10-10";
        // The text ends in a line end, so there is one more, empty line after it, whose end is the
        // text's end at 10.
        QTest::newRow("$ at every line") << QByteArray("one\r\ntwo\r\n") << QByteArray("$") << "regex"
                                         << "3-3 8-8 10-10";
        QTest::newRow("^ after a CR or an LF alone") << QByteArray("a\nb\rc") << QByteArray("^") << "regex"
                                                     << "0-0 2-2 4-4";
        QTest::newRow("$ before a CR or an LF alone") << QByteArray("a\nb\rc") << QByteArray("$") << "regex"
                                                      << "1-1 3-3 5-5";
        // Only the empty line, from 3 to 3, begins and ends at the same place; its own CR LF
        // follows at 3 and 4.
        QTest::newRow("an empty line") << QByteArray("a\r\n\r\nb") << QByteArray("^$") << "regex"
                                       << "3-3";
        QTest::newRow("empty matches: none between CR and LF") << QByteArray("a\r\nb") << QByteArray("x*") << "regex"
                                                               << "0-0 1-1 3-3 4-4";
        QTest::newRow("empty and longer matches") << QByteArray("ba\r\na") << QByteArray("a*") << "regex"
                                                  << "0-0 1-2 2-2 4-5 5-5";
        // After 1-2 the search goes on at 2, between the two, and still finds the LF, because the
        // match isn't empty.
        QTest::newRow("\\s takes the CR, then the LF") << QByteArray("a\r\nb") << QByteArray("\\s") << "regex"
                                                       << "1-2 2-3";
        QTest::newRow(". is neither CR nor LF") << QByteArray("ab\r\ncd") << QByteArray("b.*") << "regex"
                                                << "1-2";
        QTest::newRow("(?s). is either") << QByteArray("ab\r\ncd") << QByteArray("(?s)b.*") << "regex"
                                         << "1-6";
        // Taken whole, the CR LF is one match of two bytes, 1-3, where \s gives two of one byte
        // each.
        QTest::newRow("\\R takes a CR LF whole") << QByteArray("a\r\nb\nc\rd") << QByteArray("\\R") << "regex"
                                                 << "1-3 4-5 6-7";
        QTest::newRow("across lines") << QByteArray("<p>\r\n  x</p>") << QByteArray("<p>\\s+x") << "regex"
                                      << "0-8";
        // Bytes that are not UTF-8 match nothing, and the text around them
        // is searched as usual: a lone byte, a sequence cut short, one too
        // long for its character, a surrogate.
        QTest::newRow("not UTF-8: . takes none of the bytes") << QByteArray("a\xff"
                                                                            "b\xc3")
                                                              << QByteArray(".") << "regex"
                                                              << "0-1 2-3";
        // The first two bytes begin a character of three, and x is no continuation; x is found on
        // its own at 2.
        QTest::newRow("not UTF-8: a sequence cut short") << QByteArray("\xe2\x82x") << QByteArray(".") << "regex"
                                                         << "2-3";
        // The literal is split because a \x escape takes every hexadecimal digit after it, and a
        // is one.
        QTest::newRow("not UTF-8: an overlong sequence") << QByteArray("\xc0\xaf"
                                                                       "a")
                                                         << QByteArray(".") << "regex"
                                                         << "2-3";
        QTest::newRow("not UTF-8: a surrogate") << QByteArray("\xed\xa0\x80"
                                                              "a")
                                                << QByteArray("\\w") << "regex"
                                                << "3-4";
        QTest::newRow("not UTF-8: plain text, any case") << QByteArray("AB\xff\xfe"
                                                                       "ab")
                                                         << QByteArray("ab") << ""
                                                         << "0-2 4-6";
        QTest::newRow("not UTF-8: plain text, any case, beyond ASCII")
            << QByteArray("\xff\xc3\x89\xfe\xc3\xa9") << QByteArray("\xc3\xa9") << ""
            << "1-3 4-6";
        // The stray bytes count as no part of a word, so both "ab" are whole words although no
        // space stands beside them.
        QTest::newRow("not UTF-8: whole words") << QByteArray("\xff"
                                                              "ab\xfe"
                                                              "ab")
                                                << QByteArray("ab") << "word"
                                                << "1-3 4-6";
        // The pattern itself isn't UTF-8 here; with case matched, its bytes are compared as they
        // are and needn't form a character.
        QTest::newRow("not UTF-8: match case finds the bytes themselves") << QByteArray("a\xff"
                                                                                        "b\xff")
                                                                          << QByteArray("\xff") << "case"
                                                                          << "1-2 3-4";
    }
    void matches()
    {
        QFETCH(QByteArray, Text);
        QFETCH(QByteArray, Pattern);
        QFETCH(QString, Options);
        QFETCH(QString, Found);
        // One searcher serves all the finds of a row, as it does when replacing, so nothing left
        // from one match may disturb the next.
        TSearcher Searcher(Search(Pattern, Options));
        QCOMPARE(Matches(Searcher, Text), Found);
    }

    // Every match replaced: for an expression \0-\9 (one digit), $n (all
    // the digits), ${n} and ${name}, \\ and $$; plain text as it is.
    void replace_data()
    {
        // Result holds the new text or, for a row that is refused, "raised: " and the message, as
        // Replaced gives them.
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<QByteArray>("Pattern");
        QTest::addColumn<QString>("Options");
        QTest::addColumn<QByteArray>("With");
        QTest::addColumn<QByteArray>("Result");
        QTest::addColumn<QString>("Fault"); // a known fault: the row is expected to fail
        QTest::newRow("\\0 to \\9") << QByteArray("abcdefghi") << QByteArray("(a)(b)(c)(d)(e)(f)(g)(h)(i)") << "regex"
                                    << QByteArray("\\9\\8\\7\\6\\5\\4\\3\\2\\1-\\0")
                                    << QByteArray("ihgfedcba-abcdefghi") << "";
        // A backslash takes one digit: \1 gives "a" and the 2 stays as text. The next row has the
        // same number after $, which takes both digits and gives "l".
        QTest::newRow("\\12 is group 1, then 2") << QByteArray("abcdefghijkl") << QByteArray(Twelve) << "regex"
                                                 << QByteArray("\\12") << QByteArray("a2") << "";
        QTest::newRow("$12 is group 12") << QByteArray("abcdefghijkl") << QByteArray(Twelve) << "regex"
                                         << QByteArray("$12") << QByteArray("l") << "";
        QTest::newRow("${12} is group 12") << QByteArray("abcdefghijkl") << QByteArray(Twelve) << "regex"
                                           << QByteArray("${12}") << QByteArray("l") << "";
        QTest::newRow("${1}2 is group 1, then 2") << QByteArray("abcdefghijkl") << QByteArray(Twelve) << "regex"
                                                  << QByteArray("${1}2") << QByteArray("a2") << "";
        // A number beyond the pattern's groups gives nothing. It is neither refused, as an unknown
        // name is, nor read as $1 followed by a 2.
        QTest::newRow("$12 of two groups is nothing")
            << QByteArray("ab") << QByteArray("(a)(b)") << "regex" << QByteArray("[$12]") << QByteArray("[]") << "";
        QTest::newRow("$1 and $2") << QByteArray("John Smith") << QByteArray("(\\w+) (\\w+)") << "regex"
                                   << QByteArray("$2 $1") << QByteArray("Smith John") << "";
        QTest::newRow("${name}") << QByteArray("John Smith") << QByteArray("(?<first>\\w+) (?<last>\\w+)") << "regex"
                                 << QByteArray("${last}, ${first}") << QByteArray("Smith, John") << "";
        QTest::newRow("${name}'s number") << QByteArray("John Smith") << QByteArray("(?<first>\\w+) (?<last>\\w+)")
                                          << "regex" << QByteArray("${2}") << QByteArray("Smith") << "";
        // (?J) lets two groups share a name. The first match sets one of them and the second the
        // other, and ${n} gives whichever took part.
        QTest::newRow("${name} of two groups of that name")
            << QByteArray("ab") << QByteArray("(?J)(?<n>a)|(?<n>b)") << "regex" << QByteArray("[${n}]")
            << QByteArray("[a][b]") << "";
        QTest::newRow("${name} of two groups, neither taking part")
            << QByteArray("c") << QByteArray("(?J)(?<n>a)|(?<n>b)|c") << "regex" << QByteArray("[${n}]")
            << QByteArray("[]") << "";
        QTest::newRow("$0 and \\0 are the match")
            << QByteArray("xay") << QByteArray("a") << "regex" << QByteArray("[$0\\0]") << QByteArray("x[aa]y") << "";
        // The doubled sign gives one sign and is used up by it, so the 1 after it is plain text
        // and not a group's number.
        QTest::newRow("$$ and \\\\") << QByteArray("a") << QByteArray("a") << "regex" << QByteArray("$$1 \\\\1")
                                     << QByteArray("$1 \\1") << "";
        QTest::newRow("a group that took no part")
            << QByteArray("b") << QByteArray("(a)|(b)") << "regex" << QByteArray("[$1|$2]") << QByteArray("[|b]") << "";
        // A sign that begins no reference stays as written: \n gives a backslash and an n, not a
        // line end, and an unclosed ${ is no error.
        QTest::newRow("$ and \\ before anything else")
            << QByteArray("a") << QByteArray("a") << "regex" << QByteArray("$x \\x \\n ${ $")
            << QByteArray("$x \\x \\n ${ $") << "";
        QTest::newRow("plain text keeps $1 and \\1")
            << QByteArray("a.a") << QByteArray(".") << "" << QByteArray("$1\\1") << QByteArray("a$1\\1a") << "";
        QTest::newRow("plain text, any case")
            << QByteArray("\xc3\x89toile \xc3\xa9toile") << QByteArray("\xc3\xa9toile") << "" << QByteArray("x")
            << QByteArray("x x") << "";
        QTest::newRow("empty matches at CR LF")
            << QByteArray("a\r\nb") << QByteArray("x*") << "regex" << QByteArray("-") << QByteArray("-a-\r\n-b-") << "";
        QTest::newRow("^ at every line") << QByteArray("one\r\ntwo") << QByteArray("^") << "regex" << QByteArray("> ")
                                         << QByteArray("> one\r\n> two") << "";
        QTest::newRow("$ at every line") << QByteArray("one\r\ntwo\r\n") << QByteArray("$") << "regex"
                                         << QByteArray(";") << QByteArray("one;\r\ntwo;\r\n;") << "";
        // The byte ff lies between the matches 0-1 and 2-3, so it reaches the result with the
        // untouched text.
        QTest::newRow("bytes that are not UTF-8 stay")
            << QByteArray("a\xff"
                          "b")
            << QByteArray("(\\w)") << "regex" << QByteArray("[$1]") << QByteArray("[a]\xff[b]") << "";
        // What is refused, and why.
        QTest::newRow("${name} the pattern lacks")
            << QByteArray("a") << QByteArray("(?<first>a)") << "regex" << QByteArray("${last}")
            << QByteArray("raised: The pattern has no group named \"last\"") << "";
        // The number is the place in the pattern where compiling stopped: 2 is the end of "(a".
        QTest::newRow("an expression that does not compile")
            << QByteArray("a") << QByteArray("(a") << "regex" << QByteArray("x")
            << QByteArray("raised: Invalid regular expression: missing closing parenthesis at 2") << "";
        // The same pattern as in the row before, now without "regex": it is never read as an
        // expression and matches the whole text.
        QTest::newRow("plain text is no expression")
            << QByteArray("(a") << QByteArray("(a") << "" << QByteArray("x") << QByteArray("x") << "";
        // A run of a's can be split into a and aa in very many ways: 5 for four of them, 165580141
        // for forty. None is followed by b, so the search would try them all from each start; it
        // must give up and raise, not report that nothing matched. The b at the end of the text
        // keeps a mere check for a b from settling it.
        QTest::newRow("an expression too complex")
            << QByteArray(40, 'a') + "cb" << QByteArray("(a|aa)+b") << "regex" << QByteArray("x")
            << QByteArray("raised: The regular expression is too complex to search") << "";
    }
    void replace()
    {
        QFETCH(QByteArray, Text);
        QFETCH(QByteArray, Pattern);
        QFETCH(QString, Options);
        QFETCH(QByteArray, With);
        QFETCH(QByteArray, Result);
        QFETCH(QString, Fault);
        // Replaced catches what is raised, so refusals and results are compared in the same way
        // below.
        const QByteArray Got = Replaced(Text, Search(Pattern, Options), With);
        if (!Fault.isEmpty()) QEXPECT_FAIL("", qPrintable(Fault), Continue);
        QCOMPARE(Got, Result);
    }
};

// Makes a main without an application object, so nothing tested here may need an event loop. The
// moc output is included after it because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_APPLESS_MAIN(TestSearcher)
#include "tst_Searcher.moc"
