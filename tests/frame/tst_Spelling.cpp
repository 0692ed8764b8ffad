// Spelling in the HTML frame's editor, with Debian's en_US and fr_FR
// dictionaries (alone in a folder of the test's own, named by DICPATH, so
// that no other language is there): which words of a page are underlined,
// a suggestion taken from the context menu, Add to dictionary shared by the
// frames and read again from disk, Ignore, the next misspelling around the
// end, the hint for a language without a dictionary, and marks that stay
// right while the text is edited under a check; Hunspell in a worker of its
// own, where a word that crashes or hangs it costs that word, and a worker
// that goes on failing stops spelling with one hint, the editor going on.
#include "frames/HtmFrame.h"
#include "frames/spell/SpellCheck.h"
#include "frames/spell/Speller.h"
#include "platform/editor/Memo.h"
#include "support/TestSupport.h"
#include "ui_HtmFrame.h"

#include <QMenu>
#include <QProcess>
#include <QtTest>

#include <csignal>

using namespace Orvane;
using namespace TestSupport;
using S = QsciScintillaBase;
using Spell::TSpeller;

namespace {

// The worker the speller starts, and its limits, for as long as it lives.
struct TWorkerAs {
    const std::string Was = TSpeller::WorkerProgram();
    const Spell::TSpellLimits WasLimits = TSpeller::WorkerLimits();
    TWorkerAs(const std::string& Path, std::chrono::milliseconds Time)
    {
        TSpeller::SetWorkerProgram(Path);
        Spell::TSpellLimits L;
        L.Time = Time;
        TSpeller::SetWorkerLimits(L);
    }
    ~TWorkerAs()
    {
        TSpeller::SetWorkerProgram(Was);
        TSpeller::SetWorkerLimits(WasLimits);
    }
};

void Executable(const std::string& Path, const std::string& Script)
{
    WriteBytes(Path, "#!/bin/sh\n" + Script + "\n");
    QVERIFY(QFile::setPermissions(QString::fromStdString(Path), QFile::ReadOwner | QFile::ExeOwner));
}

} // namespace

class TestSpelling : public QObject {
    Q_OBJECT

    QTemporaryDir Home;
    std::unique_ptr<TDir> Dir;
    std::vector<std::unique_ptr<THtmFrame>> Frames;
    QStringList Notices;

    THtmFrame* NewFrame()
    {
        Frames.push_back(std::make_unique<THtmFrame>());
        THtmFrame* F = Frames.back().get();
        F->resize(600, 400);
        F->show();
        connect(F, &TFileFrame::OnNotice, this, [this](TFileFrame*, const QString& Text) { Notices << Text; });
        TViewOptions O = F->ViewOptions();
        O.CheckSpelling = true;
        F->SetViewOptions(O);
        return F;
    }
    static TMemo* Memo(THtmFrame* F) { return F->Form()->HtmMemo; }

    void Open(THtmFrame* F, const std::string& Page, const std::string& Name = "page.htm")
    {
        const std::string Path = Dir->Path(Name);
        WriteBytes(Path, Page);
        F->LoadFile(Path);
        Settle(F);
    }
    static void Settle(THtmFrame* F) { QTRY_VERIFY_WITH_TIMEOUT(F->SpellCheck()->Idle(), 20000); }
    // The underlined words, as the page spells them.
    static QStringList Underlined(THtmFrame* F)
    {
        QStringList R;
        const std::string T = Memo(F)->Text();
        for (auto [A, B] : F->SpellCheck()->Marked()) R << QString::fromStdString(T.substr(size_t(A), size_t(B - A)));
        return R;
    }

    // Opens the context menu at the caret (Shift+F10) and hands it to
    // Choose once its suggestions are in; Choose closes it.
    static void WithContextMenu(THtmFrame* F, std::function<void(QMenu*)> Choose)
    {
        bool Done = false;
        auto* Poll = new QTimer;
        Poll->setInterval(10);
        connect(Poll, &QTimer::timeout, [&, Poll] {
            auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!Menu || Done) return;
            for (QAction* A : Menu->actions())
                if (A->text() == QLatin1String("Looking for suggestions")) return;
            Done = true;
            Poll->stop();
            Choose(Menu);
        });
        Poll->start();
        QTest::keyClick(Memo(F), Qt::Key_F10, Qt::ShiftModifier);
        delete Poll;
        QVERIFY(Done);
    }
    static void Pick(QMenu* Menu, const QString& Text)
    {
        for (QAction* A : Menu->actions())
            if (A->text() == Text) {
                Menu->setActiveAction(A);
                QTest::keyClick(Menu, Qt::Key_Return);
                return;
            }
        Menu->close();
        QFAIL(qPrintable("no item " + Text));
    }
    static void CaretAt(THtmFrame* F, const std::string& Word)
    {
        const size_t At = Memo(F)->Text().find(Word);
        QVERIFY(At != std::string::npos);
        Memo(F)->SendScintilla(S::SCI_GOTOPOS, long(At + 1));
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char* D : {"en_US", "fr_FR"})
            for (const char* E : {".aff", ".dic"}) {
                const QString File = QStringLiteral("/usr/share/hunspell/") + D + E;
                if (!QFileInfo::exists(File))
                    QSKIP("the dictionaries of hunspell-en-us and hunspell-fr are not installed");
                QVERIFY(QFile::link(File, Home.filePath(QString::fromLatin1(D) + E)));
            }
        qputenv("DICPATH", QFile::encodeName(Home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Home.filePath("config")));
    }
    void init()
    {
        Dir = std::make_unique<TDir>();
        Notices.clear();
    }
    void cleanup() { Frames.clear(); }

    void underlined_data()
    {
        QTest::addColumn<QString>("Page");
        QTest::addColumn<QStringList>("Words");
        QTest::newRow("text") << "<p>Hello wrold, this is teh page.</p>" << QStringList{"wrold", "teh"};
        QTest::newRow("alt") << "<img src=\"cat.png\" alt=\"A smal cat\">" << QStringList{"smal"};
        QTest::newRow("for people") << "<meta name=\"description\" content=\"A paeg\"><meta name=\"keywords\" "
                                       "content=\"wrold\"><input placeholder=\"Yuor name\" aria-label=\"Serch\" "
                                       "title=\"Fnid\">"
                                    << QStringList{"paeg", "Yuor", "Serch", "Fnid"};
        QTest::newRow("not for people") << "<div class=\"wrold\" data-teh=\"mispeled\" id=wrold>Fine</div>"
                                        << QStringList{};
        QTest::newRow("lang") << "<p lang=\"fr\">La maison a une fenêtre et une porte</p><p>A maison</p>"
                              << QStringList{"maison"};
        QTest::newRow("lang misspelled") << "<div lang=\"fr\"><p>Une fenêtree <b>ouverte</b></p></div><p>teh</p>"
                                         << QStringList{"fenêtree", "teh"};
        QTest::newRow("page lang") << "<html lang=\"fr-FR\"><body><p title=\"Une maison\">Bonjour le monde</p>"
                                      "<p lang=\"en\">A wrold</p></body></html>"
                                   << QStringList{"wrold"};
        QTest::newRow("references") << "<p lang=\"fr\">Un caf&eacute; et une for&ecirc;tt</p><p>wr&#246;ld &amp; "
                                       "fine&nbsp;words</p>"
                                    << QStringList{"for&ecirc;tt", "wr&#246;ld"};
        QTest::newRow("script and style")
            << "<script>var wrold = \"teh\"; if (a < b) x = '</p>';</script><style>.teh { colr: red }</style>"
               "<p>Fine</p><!-- a wrold of comments -->"
            << QStringList{};
        QTest::newRow("code") << "<p>Run <code>wrold</code>, <kbd>teh</kbd>, <samp>mispeled</samp>, <var>xyzzy</var>"
                                 "</p><pre>wrold\nteh</pre><p>teh</p>"
                              << QStringList{"teh"};
        QTest::newRow("addresses") << "<p>See https://wrold.example/teh, teh_wrold, mail@wrold.org and index.hmtl "
                                      "or 42teh</p>"
                                   << QStringList{};
        QTest::newRow("spellcheck false")
            << "<p spellcheck=\"false\">wrold <i>teh</i></p><p>wrold</p>" << QStringList{"wrold"};
        QTest::newRow("tag names") << "<sectoin clas=\"x\">Fine</sectoin>" << QStringList{};
    }
    void underlined()
    {
        QFETCH(QString, Page);
        QFETCH(QStringList, Words);
        THtmFrame* F = NewFrame();
        Open(F, Page.toStdString());
        QCOMPARE(Underlined(F), Words);
    }

    // Taken from the context menu, a suggestion replaces the word, as one
    // step to undo; the menu starts with the suggestions, then Add to
    // dictionary and Ignore, then the editor's own items.
    void suggestionTaken()
    {
        THtmFrame* F = NewFrame();
        Open(F, "<p>Hello wrold</p>");
        CaretAt(F, "wrold");
        QStringList Items;
        WithContextMenu(F, [&](QMenu* Menu) {
            for (QAction* A : Menu->actions()) Items << (A->isSeparator() ? QStringLiteral("-") : A->text());
            Pick(Menu, "world");
        });
        QVERIFY2(Items.indexOf("world") >= 0 && Items.indexOf("world") < 5, qPrintable(Items.join('|')));
        const qsizetype Add = Items.indexOf("Add to dictionary");
        QVERIFY(Add > 0 && Add <= 5);
        QCOMPARE(Items.mid(Add, 4), (QStringList{"Add to dictionary", "Ignore", "-", "&Undo"}));
        QCOMPARE(Memo(F)->Text(), std::string("<p>Hello world</p>"));
        Settle(F);
        QCOMPARE(Underlined(F), QStringList{});
        Memo(F)->Undo();
        QCOMPARE(Memo(F)->Text(), std::string("<p>Hello wrold</p>"));
    }

    // Added, a word is accepted in every frame and kept in the personal
    // list, which is read again when another program changes it.
    void addToDictionary()
    {
        THtmFrame* A = NewFrame();
        THtmFrame* B = NewFrame();
        Open(A, "<p>Zorblax here</p>", "a.htm");
        Open(B, "<p>Zorblax and Quuxly there</p>", "b.htm");
        QCOMPARE(Underlined(A), QStringList{"Zorblax"});
        QCOMPARE(Underlined(B), (QStringList{"Zorblax", "Quuxly"}));
        CaretAt(A, "Zorblax");
        WithContextMenu(A, [](QMenu* Menu) { Pick(Menu, "Add to dictionary"); });
        QTRY_COMPARE(Underlined(A), QStringList{});
        QTRY_COMPARE(Underlined(B), QStringList{"Quuxly"});
        const QString List = Spell::TSpeller::PersonalListPath();
        QVERIFY(List.startsWith(Home.filePath("config")));
        QCOMPARE(ReadBytes(List.toStdString()), std::string("Zorblax\n"));
        // Another program (another run) writes the list.
        WriteBytes(List.toStdString(), "Quuxly\n");
        QTRY_COMPARE_WITH_TIMEOUT(Underlined(B), QStringList{"Zorblax"}, 10000);
        Settle(B);
        QCOMPARE(Underlined(B), QStringList{"Zorblax"});
    }

    void ignore()
    {
        THtmFrame* F = NewFrame();
        Open(F, "<p>Flibber and flibber</p>");
        QCOMPARE(Underlined(F), (QStringList{"Flibber", "flibber"}));
        CaretAt(F, "flibber");
        WithContextMenu(F, [](QMenu* Menu) { Pick(Menu, "Ignore"); });
        QTRY_COMPARE(Underlined(F), QStringList{"Flibber"});
        QVERIFY(ReadBytes(Spell::TSpeller::PersonalListPath().toStdString()).find("flibber") == std::string::npos);
    }

    // A word being typed is not marked until the caret leaves it.
    void typing()
    {
        THtmFrame* F = NewFrame();
        Open(F, "<p>Some text</p>");
        CaretAt(F, "text");
        Memo(F)->SendScintilla(S::SCI_GOTOPOS, long(Memo(F)->Text().find("text")) + 4);
        Memo(F)->setFocus();
        QTest::keyClicks(Memo(F), " mroe");
        Settle(F);
        QCOMPARE(Underlined(F), QStringList{});
        QTest::keyClicks(Memo(F), " ");
        Settle(F);
        QCOMPARE(Underlined(F), QStringList{"mroe"});
        QTest::keyClicks(Memo(F), "wrold");
        Settle(F);
        QCOMPARE(Underlined(F), QStringList{"mroe"});
        QTest::keyClick(Memo(F), Qt::Key_Home);
        QTRY_COMPARE(Underlined(F), (QStringList{"mroe", "wrold"}));
    }

    // The next misspelling after the caret, selected, around the end.
    void nextMisspelling()
    {
        THtmFrame* F = NewFrame();
        Open(F, "<p>One wrold</p>\n<p>Two teh</p>\n<p>Three mispeled</p>\n");
        CaretAt(F, "Two");
        auto Selected = [&] {
            const long A = Memo(F)->SendScintilla(S::SCI_GETSELECTIONSTART),
                       B = Memo(F)->SendScintilla(S::SCI_GETSELECTIONEND);
            return QString::fromStdString(Memo(F)->Text().substr(size_t(A), size_t(B - A)));
        };
        QStringList Seen;
        for (int I = 0; I < 4; ++I) {
            F->Markup(TMarkupCommand::NextMisspelling);
            Seen << Selected();
        }
        QCOMPARE(Seen, (QStringList{"teh", "mispeled", "wrold", "teh"}));
    }

    // A language with no dictionary is left alone, and the hint says once
    // which package would bring one.
    void missingDictionary()
    {
        THtmFrame* F = NewFrame();
        Open(F, "<p lang=\"de\">Hallo Welt</p><p lang=\"de-DE\">Guten Tag</p><p lang=\"de\">Noch</p><p>teh</p>");
        QCOMPARE(Underlined(F), QStringList{"teh"});
        QCOMPARE(Notices, QStringList{"No dictionary for German: install hunspell-de-de"});
    }

    // Edits while the page is checked: the marks end where a check of the
    // final text puts them.
    void editsWhileChecking()
    {
        std::string Page;
        for (int I = 0; I < 4000; ++I) Page += "<p>Line " + std::to_string(I % 10) + " has a wrold and teh end.</p>\n";
        THtmFrame* F = NewFrame();
        const std::string Path = Dir->Path("large.htm");
        WriteBytes(Path, Page);
        F->LoadFile(Path);
        Memo(F)->setFocus();
        for (long At : {0L, 50000L, 120000L}) {
            Memo(F)->SendScintilla(S::SCI_GOTOPOS, At + 3);
            QTest::keyClicks(Memo(F), "Mroe ");
            QTest::qWait(5);
        }
        Memo(F)->SendScintilla(S::SCI_GOTOPOS, 200000L);
        QTest::keyClick(Memo(F), Qt::Key_Backspace);
        Memo(F)->SendScintilla(S::SCI_GOTOPOS, 0L);
        Settle(F);
        const auto Marks = F->SpellCheck()->Marked();
        THtmFrame* Fresh = NewFrame();
        const std::string FinalPath = Dir->Path("final.htm");
        WriteBytes(FinalPath, Memo(F)->Text());
        Fresh->LoadFile(FinalPath);
        Settle(Fresh);
        QCOMPARE(Marks.size(), Fresh->SpellCheck()->Marked().size());
        QVERIFY(Marks == Fresh->SpellCheck()->Marked());
    }

    // A worker that crashes, hangs, says what is not its answer or is not
    // there: started again once, then spelling stops with one hint, and the
    // editor goes on (its text, its edits, its other frames).
    void brokenWorker_data()
    {
        QTest::addColumn<QString>("Script");
        QTest::addColumn<QString>("Expected");
        QTest::newRow("killed by a signal") << "kill -SEGV $$"
                                            << "Spelling stopped: the speller crashed";
        QTest::newRow("ends without its answer") << "exit 0"
                                                 << "Spelling stopped: the speller crashed";
        QTest::newRow("not records") << "echo Hello; exec cat"
                                     << "Spelling stopped: the speller crashed";
        QTest::newRow("hangs") << "exec sleep 600"
                               << "Spelling stopped: the speller ran out of time";
        QTest::newRow("not there") << ""
                                   << "";
    }
    void brokenWorker()
    {
        QFETCH(QString, Script);
        QFETCH(QString, Expected);
        const std::string Program = Dir->Path("worker");
        const std::string Started = Dir->Path("started");
        if (!Script.isEmpty())
            Executable(Program, "echo x >> '" + Started + "'\n" + Script.toStdString());
        else
            Expected = QString::fromStdString("Spelling stopped: " + Program + ": No such file or directory");
        TWorkerAs As(Program, std::chrono::milliseconds(300));
        THtmFrame* F = NewFrame();
        // The hanging worker, seen while it hangs, is killed.
        int Hung = 0;
        QTimer Look;
        connect(&Look, &QTimer::timeout, [&] {
            if (!Hung) Hung = TSpeller::Instance().WorkerProcess();
        });
        Look.start(5);
        Open(F, "<p>Hello wrold</p>");
        Look.stop();
        QCOMPARE(Notices, QStringList{Expected});
        QCOMPARE(Underlined(F), QStringList{});
        if (!Script.isEmpty()) QCOMPARE(ReadBytes(Started), std::string("x\nx\n"));
        if (Script.contains("sleep")) {
            QVERIFY(Hung > 0);
            QVERIFY(::kill(Hung, 0) != 0);
        }
        QCOMPARE(TSpeller::Instance().WorkerProcess(), 0);
        // The editor goes on; another frame hears the reason once too, and
        // the worker is not started again.
        Memo(F)->setFocus();
        QTest::keyClicks(Memo(F), "teh ");
        Settle(F);
        QVERIFY(Memo(F)->Text().find("teh ") != std::string::npos);
        THtmFrame* G = NewFrame();
        Open(G, "<p>teh</p>", "other.htm");
        QCOMPARE(Notices, (QStringList{Expected, Expected}));
        if (!Script.isEmpty()) QCOMPARE(ReadBytes(Started), std::string("x\nx\n"));
    }

    // A word that crashes Hunspell, or on which it never answers, ends only
    // the worker: it is started again, the rest of the page is checked, and
    // that word is never sent again.
    void hostileWord_data()
    {
        QTest::addColumn<QString>("Word");
        QTest::newRow("crashes") << "Kaboom";
        QTest::newRow("hangs") << "Stuckword";
    }
    void hostileWord()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer's runtime must come first in the worker, before any other library");
#endif
        QFETCH(QString, Word);
        const std::string Program = Dir->Path("worker");
        const std::string Started = Dir->Path("started");
        Executable(Program, "echo x >> '" + Started + "'\nLD_PRELOAD='" ORVANE_SPELL_CRASH "' exec '" +
                                TSpeller::WorkerProgram() + "' \"$@\"");
        TWorkerAs As(Program, std::chrono::milliseconds(1000));
        THtmFrame* F = NewFrame();
        const std::string W = Word.toStdString();
        Open(F, "<p>Hello wrold " + W + " and teh end</p>");
        QCOMPARE(Underlined(F), (QStringList{"wrold", "teh"}));
        QCOMPARE(Notices, QStringList{});
        QCOMPARE(ReadBytes(Started), std::string("x\nx\n"));
        const int Worker = TSpeller::Instance().WorkerProcess();
        QVERIFY(Worker > 0);
        // Again, in another page and in the context menu: not sent.
        THtmFrame* G = NewFrame();
        Open(G, "<p>" + W + " mroe</p>", "other.htm");
        QCOMPARE(Underlined(G), QStringList{"mroe"});
        CaretAt(G, "mroe");
        WithContextMenu(G, [](QMenu* Menu) { Pick(Menu, "more"); });
        QCOMPARE(TSpeller::Instance().WorkerProcess(), Worker);
        QCOMPARE(ReadBytes(Started), std::string("x\nx\n"));
        QCOMPARE(Notices, QStringList{});
    }

    // The editor's own binary does not link Hunspell; only the worker does.
    void editorDoesNotLinkHunspell()
    {
        auto Needed = [](const QString& File) {
            QProcess P;
            P.start(QStringLiteral("readelf"), {QStringLiteral("-d"), File});
            if (!P.waitForFinished(30000) || P.exitCode() != 0) return QString();
            return QString::fromUtf8(P.readAllStandardOutput());
        };
        const QString Editor = Needed(QStringLiteral(ORVANE_PROGRAM));
        QVERIFY2(Editor.contains(QLatin1String("libQt6Widgets")), qPrintable(Editor));
        QVERIFY2(!Editor.contains(QLatin1String("libhunspell")), qPrintable(Editor));
        const QString Worker = Needed(QString::fromStdString(TSpeller::WorkerProgram()));
        QVERIFY2(Worker.contains(QLatin1String("libhunspell")), qPrintable(Worker));
        QVERIFY2(!Worker.contains(QLatin1String("libQt6")), qPrintable(Worker));
    }
};

QTEST_MAIN(TestSpelling)
#include "tst_Spelling.moc"
