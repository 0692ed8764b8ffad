// The editor's colours: the light set is what the editor always showed on a
// light desktop, style by style; the dark set reads well (every style of
// each lexer against its background, and the text the marks colour, at a
// contrast of at least 4.5:1 as WCAG counts it); "As the desktop" follows
// the palette, at start and when it changes, and a change restyles the
// text and the tag tools' marks at once.
#include "frames/html/TagTools.h"
#include "platform/editor/Colours.h"
#include "platform/editor/Memo.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>

#include <QApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Orvane;
using Sci = QsciScintillaBase;

namespace {

// The HTML lexer's styles as the editor showed them on Qt's standard light
// palette before there were sets: style, foreground, b bold, i italic.
const char* const EarlierHtmlStyles =
    "0:000000 1:000080 2:e60000 3:008080 4:e60000 5:007f7f 6:7f007f 7:7f007f 8:800080 9:666600 10:800080 "
    "11:000080 12:0000ff 13:0000ff 14:000080 15:000000 16:000000 17:000000 18:0000ff 19:cc00cc 20:000000 "
    "21:000080 22:000080b 23:006600 24:800000 25:993300 26:800000 27:3366ff 29:666600 30:000000 "
    "31:000066 40:666600 41:000000b 42:007f00 43:007f00 44:3f703fb 45:007f7f 46:000000 47:00007fb "
    "48:7f007f 49:7f007f 50:000000b 51:000000 52:000000 55:666600 56:000000b 57:007f00 58:007f00 "
    "59:727272b 60:007f7f 61:000000 62:00007fb 63:7f007f 64:7f007f 65:000000b 66:000000 67:000000 "
    "70:000000 71:000000 72:008000 73:008080 74:000080b 75:800080 76:000080 77:000080 80:000000 "
    "81:000000 82:008000 83:008080 84:000080b 85:800080 86:000080 87:000080 90:737373 91:737373 "
    "92:007f00 93:007f7f 94:7f007f 95:7f007f 96:00007fb 97:7f0000 98:7f0000 99:0000ffb 100:007f7fb "
    "101:000000b 102:000000 105:737373 106:737373 107:007f00 108:007f7f 109:7f007f 110:7f007f "
    "111:00007fb 112:7f0000 113:7f0000 114:0000ffb 115:007f7fb 116:000000b 117:000000 118:000033 "
    "119:007f00 120:008600 121:7f007fi 122:7f6000 123:00007fi 124:737373 125:666666i 126:00007fi "
    "127:000000";

QColor FromSci(long V)
{
    return QColor(int(V & 0xff), int((V >> 8) & 0xff), int((V >> 16) & 0xff));
}

long Get(const QsciScintillaBase& E, int Message, long W = 0)
{
    return E.SendScintilla(Message, W);
}

// A page in the editor, coloured.
void Load(TMemo& M, const std::string& Text)
{
    M.SetColouring(true);
    auto L = M.BeginLoad();
    L->Reserve(Text.size());
    L->Append(Text.data(), Text.size());
    M.CommitLoad(*L);
}

// A dark desktop's palette (Breeze Dark's colours).
QPalette DarkDesktop()
{
    QPalette P;
    P.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
    P.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
    P.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    P.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
    P.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    P.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    return P;
}

// A colour drawn over Back at Alpha (of 255).
QColor Over(const QColor& Back, const QColor& Fill, int Alpha)
{
    auto Mix = [&](int B, int F) { return (B * (255 - Alpha) + F * Alpha + 127) / 255; };
    return QColor(Mix(Back.red(), Fill.red()), Mix(Back.green(), Fill.green()), Mix(Back.blue(), Fill.blue()));
}

std::unique_ptr<QsciLexer> MakeLexer(const QString& Name)
{
    if (Name == "HTML") return std::make_unique<QsciLexerHTML>();
    if (Name == "CSS") return std::make_unique<QsciLexerCSS>();
    return std::make_unique<QsciLexerJavaScript>();
}

bool Described(const QsciLexer& Lexer, int Style)
{
    return (Style < Sci::STYLE_DEFAULT || Style > Sci::STYLE_LASTPREDEFINED) && !Lexer.description(Style).isEmpty();
}

} // namespace

class TestColours : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // On a light desktop the default choice shows every style, the margins,
    // the caret and the tag tools' marks in the colours they had.
    void lightIsAsBefore()
    {
        const QPalette P = QApplication::palette();
        QVERIFY(!DarkPalette(P));
        TMemo M;
        Load(M, "<p>x</p>");
        Html::TTagTools Tools(&M);
        QCOMPARE(M.ColourChoice(), TColourChoice::Desktop);
        QCOMPARE(M.Colours(), LightColours(P));
        QsciLexerHTML Lexer;
        int Compared = 0;
        for (const QString& Entry : QString(EarlierHtmlStyles).split(' ')) {
            const int Style = Entry.section(':', 0, 0).toInt();
            const QString Look = Entry.section(':', 1);
            QVERIFY2(Described(Lexer, Style), qPrintable(Entry));
            const QString Now = FromSci(Get(M, Sci::SCI_STYLEGETFORE, Style)).name().mid(1) +
                                (Get(M, Sci::SCI_STYLEGETBOLD, Style) ? "b" : "") +
                                (Get(M, Sci::SCI_STYLEGETITALIC, Style) ? "i" : "");
            QCOMPARE(Now, Look);
            QCOMPARE(FromSci(Get(M, Sci::SCI_STYLEGETBACK, Style)), P.color(QPalette::Base));
            ++Compared;
        }
        // Each style the lexer describes.
        int Styles = 0;
        for (int Style = 0; Style < 128; ++Style) Styles += Described(Lexer, Style);
        QCOMPARE(Compared, Styles);
        QCOMPARE(FromSci(Get(M, Sci::SCI_STYLEGETFORE, Sci::STYLE_DEFAULT)), P.color(QPalette::Text));
        QCOMPARE(FromSci(Get(M, Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT)), P.color(QPalette::Base));
        QCOMPARE(FromSci(Get(M, Sci::SCI_STYLEGETFORE, Sci::STYLE_LINENUMBER)), P.color(QPalette::WindowText));
        QCOMPARE(FromSci(Get(M, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER)), P.color(QPalette::Window));
        QCOMPARE(FromSci(Get(M, Sci::SCI_GETCARETFORE)), P.color(QPalette::Text));
        for (int Indicator : {Html::TTagTools::PairIndicator, Html::TTagTools::AloneIndicator})
            QCOMPARE(FromSci(Get(M, Sci::SCI_INDICGETFORE, Indicator)), P.color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(Get(M, Sci::SCI_INDICGETALPHA, Html::TTagTools::PairIndicator), 70L);
        // Asked for by name, the light set is the same there.
        QSignalSpy Changes(&M, &TMemo::ColoursChange);
        M.SetColours(TColourChoice::Light);
        QCOMPARE(Changes.count(), 0);
    }

    // Every style of each lexer, as an editor and the lexer itself are given
    // them, reads on the dark background.
    void darkIsReadable_data()
    {
        QTest::addColumn<QString>("Language");
        for (const char* L : {"HTML", "CSS", "JavaScript"}) QTest::newRow(L) << QString(L);
    }
    void darkIsReadable()
    {
        QFETCH(QString, Language);
        const std::unique_ptr<QsciLexer> Lexer = MakeLexer(Language);
        QCOMPARE(QString(Lexer->language()), Language);
        const TColourSet Dark = DarkColours();
        QsciScintillaBase Editor;
        ApplyColours(Editor, Lexer.get(), Dark);
        ApplyColours(*Lexer, Dark);
        int Styles = 0;
        for (int Style = 0; Style < 128; ++Style) {
            if (!Described(*Lexer, Style)) continue;
            ++Styles;
            const QColor Fore = FromSci(Get(Editor, Sci::SCI_STYLEGETFORE, Style));
            const QColor Back = FromSci(Get(Editor, Sci::SCI_STYLEGETBACK, Style));
            QCOMPARE(Back, Dark.Background);
            const double Ratio = ContrastRatio(Fore, Back);
            QVERIFY2(Ratio >= 4.5, qPrintable(QString("%1 (%2): %3 on %4, %5")
                                                  .arg(Lexer->description(Style))
                                                  .arg(Style)
                                                  .arg(Fore.name(), Back.name())
                                                  .arg(Ratio)));
            QCOMPARE(Lexer->color(Style), Fore);
            QCOMPARE(Lexer->paper(Style), Back);
            QCOMPARE(Fore, Dark.StyleColour(*Lexer, Style));
        }
        QVERIFY(Styles > 20);
    }

    // The text the dark set colours beside the styles: the selection, the
    // line numbers, a bracket and its partner, and a tag's name over the
    // box that marks it and its partner.
    void darkMarksAreReadable()
    {
        const TColourSet D = DarkColours();
        QsciLexerHTML Html;
        const QColor Box = Over(D.Background, D.TagPair, TColourSet::TagPairAlpha);
        const struct {
            const char* What;
            QColor Fore, Back;
        } Pairs[] = {
            {"text", D.Text, D.Background},
            {"selection", D.SelectionText, D.Selection},
            {"line numbers", D.MarginText, D.Margin},
            {"brace", D.BraceText, D.Background},
            {"bad brace", D.BadBraceText, D.Background},
            {"tag in its box", D.StyleColour(Html, QsciLexerHTML::Tag), Box},
            {"unknown tag in its box", D.StyleColour(Html, QsciLexerHTML::UnknownTag), Box},
        };
        for (const auto& P : Pairs)
            QVERIFY2(ContrastRatio(P.Fore, P.Back) >= 4.5,
                     qPrintable(QString("%1: %2").arg(P.What).arg(ContrastRatio(P.Fore, P.Back))));
    }

    // "As the desktop" reads the palette when the editor is made and again
    // when the desktop's changes; each change restyles the text and the
    // tag tools' marks at once. A set asked for by name holds on any
    // desktop.
    void desktopFollowsPalette()
    {
        const QPalette Light = QApplication::palette();
        QApplication::setPalette(DarkDesktop());
        auto Restore = qScopeGuard([&] { QApplication::setPalette(Light); });
        // The window hears of it as the next event.
        auto Desktop = [](const QPalette& P) {
            QApplication::setPalette(P);
            QCoreApplication::processEvents();
        };
        TMemo M;
        Load(M, "<p>x</p>");
        Html::TTagTools Tools(&M);
        // A window of its own, which the desktop's changes reach.
        M.show();
        QsciLexerHTML Lexer;
        auto Shows = [&](const TColourSet& Set) {
            QCOMPARE(M.Colours(), Set);
            QCOMPARE(FromSci(Get(M, Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT)), Set.Background);
            QCOMPARE(FromSci(Get(M, Sci::SCI_STYLEGETFORE, QsciLexerHTML::Tag)),
                     Set.StyleColour(Lexer, QsciLexerHTML::Tag));
            QCOMPARE(FromSci(Get(M, Sci::SCI_INDICGETFORE, Html::TTagTools::PairIndicator)), Set.TagPair);
        };
        Shows(DarkColours());
        QSignalSpy Changes(&M, &TMemo::ColoursChange);
        M.SetColours(TColourChoice::Light);
        QCOMPARE(Changes.count(), 1);
        Shows(LightColours(DarkDesktop()));
        QCOMPARE(M.Colours().Background, QColor(Qt::white));
        Desktop(Light);
        Shows(LightColours(Light));
        M.SetColours(TColourChoice::Dark);
        Shows(DarkColours());
        M.SetColours(TColourChoice::Desktop);
        Shows(LightColours(Light));
        Desktop(DarkDesktop());
        Shows(DarkColours());
    }
};

QTEST_MAIN(TestColours)
#include "tst_Colours.moc"
