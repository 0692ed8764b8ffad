// Small helpers shared by the tests.
#pragma once

#include "files/Errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>
#include <QStringEncoder>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>
#include <string>
#include <sys/stat.h>

namespace TestSupport {

// Runs Fn and returns the kind and message of the program's error it raised
// (both empty if none).
template <typename F>
std::pair<std::string, std::string> Raised(F&& Fn)
{
    try {
        Fn();
    } catch (const Orvane::Exception& E) {
        return {E.KindName(), E.Message()};
    }
    return {};
}

// Lets the event loop go idle once, as the program's loop does between
// events; the hint is worked out then.
inline void Idle()
{
    QEventLoop Loop;
    QTimer::singleShot(20, &Loop, &QEventLoop::quit);
    Loop.exec();
}

inline void WriteBytes(const std::string& Path, const std::string& Bytes)
{
    std::ofstream F(Path, std::ios::binary | std::ios::trunc);
    F.write(Bytes.data(), std::streamsize(Bytes.size()));
}

inline std::string ReadBytes(const std::string& Path)
{
    std::ifstream F(Path, std::ios::binary);
    std::ostringstream S;
    S << F.rdbuf();
    return S.str();
}

// A POSIX access control list as the kernel stores it in the
// system.posix_acl_access and system.posix_acl_default attributes: a
// version, then tag, rights and id for each entry, sorted by tag.
enum TAclTag : uint16_t { AclOwner = 0x01, AclUser = 0x02, AclGroup = 0x04, AclMask = 0x10, AclOthers = 0x20 };
struct TAclEntry {
    TAclTag Tag;
    uint16_t Rights;   // 4 read, 2 write, 1 execute
    uint32_t Id = ~0u; // a user's id for AclUser, none for the others
};
inline std::string PosixAcl(std::initializer_list<TAclEntry> Entries)
{
    std::string A;
    auto Put = [&](const auto& V) { A.append(reinterpret_cast<const char*>(&V), sizeof V); };
    Put(uint32_t(2));
    for (const TAclEntry& E : Entries) {
        Put(uint16_t(E.Tag));
        Put(E.Rights);
        Put(E.Id);
    }
    return A;
}

inline bool Exists(const std::string& Path)
{
    struct stat St;
    return ::lstat(Path.c_str(), &St) == 0;
}

// A folder of its own for one test, removed afterwards.
struct TDir {
    QTemporaryDir Dir;
    std::string Path(const std::string& Name = {}) const
    {
        std::string P = Dir.path().toStdString();
        return Name.empty() ? P : P + "/" + Name;
    }
    // The names in the folder, to see that no temporary file is left.
    QStringList Entries() const
    {
        return QDir(Dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// The answerers still waiting for a box. A test that expected a box which
// never came must not leave its answerer to catch the next test's box.
inline std::vector<QPointer<QTimer>>& PendingAnswers()
{
    static std::vector<QPointer<QTimer>> P;
    return P;
}

inline void CancelPendingAnswers()
{
    for (auto& T : PendingAnswers())
        if (T) {
            T->stop();
            T->deleteLater();
        }
    PendingAnswers().clear();
}

// Answers the next modal box once it is up and shown: Answer gets the box
// and closes it. Returns a flag that tells whether a box came.
// Accepts, when given, picks the kind of box this answer is for: while one
// box closes and another opens, the one underneath may be active for a
// moment and must not take an answer meant for the next.
inline std::shared_ptr<bool> WhenModal(std::function<void(QWidget*)> Answer, int TimeoutMs = 10000,
                                       std::function<bool(QWidget*)> Accepts = {})
{
    auto Seen = std::make_shared<bool>(false);
    // Owned by the application, so that an answerer still waiting when the
    // test program ends goes with it.
    auto Timer = new QTimer(QCoreApplication::instance());
    // The time is the clock's, not a count of ticks: on a loaded machine the
    // ticks come late, and an answerer that outlived its time would take a
    // box meant for a later one. Past its time it answers nothing.
    auto Clock = std::make_shared<QElapsedTimer>();
    Clock->start();
    PendingAnswers().emplace_back(Timer);
    Timer->setInterval(10);
    QObject::connect(Timer, &QTimer::timeout, [=] {
        if (Clock->elapsed() > TimeoutMs) {
            Timer->stop();
            Timer->deleteLater();
            return;
        }
        QWidget* W = QApplication::activeModalWidget();
        if (W && W->isVisible() && (!Accepts || Accepts(W))) {
            *Seen = true;
            Timer->stop();
            Timer->deleteLater();
            Answer(W);
        }
    });
    Timer->start();
    return Seen;
}

// For a check that no modal box comes within TimeoutMs: one that does is
// rejected, and what it was ("QMessageBox "Title": text") is handed back for
// the check's message; empty while none came.
inline std::shared_ptr<QString> ModalSeen(int TimeoutMs)
{
    auto Seen = std::make_shared<QString>();
    WhenModal(
        [Seen](QWidget* W) {
            *Seen =
                QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(W->metaObject()->className()), W->windowTitle());
            if (auto* Box = qobject_cast<QMessageBox*>(W)) *Seen += QStringLiteral(": ") + Box->text();
            if (auto* D = qobject_cast<QDialog*>(W)) D->reject();
        },
        TimeoutMs);
    return Seen;
}

// Closes the next message box with its button of the given role and hands
// back its title and text.
struct TBoxSeen {
    bool Seen = false;
    QString Title, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};
inline std::shared_ptr<TBoxSeen> AnswerBox(QMessageBox::StandardButton Button = QMessageBox::Ok)
{
    auto Seen = std::make_shared<TBoxSeen>();
    WhenModal([=](QWidget* W) {
        Seen->Seen = true;
        if (auto* Box = qobject_cast<QMessageBox*>(W)) {
            Seen->Title = Box->windowTitle();
            Seen->Text = Box->text();
            Seen->Icon = Box->icon();
            if (QAbstractButton* B = Box->button(Button))
                B->click();
            else
                Box->done(0);
        } else if (auto* D = qobject_cast<QDialog*>(W)) {
            D->reject();
        }
    });
    return Seen;
}

// Text as UTF-16 bytes, little- or big-endian, with its byte-order mark
// or without.
inline QByteArray Utf16(const QString& Text, bool LE, bool Bom)
{
    QStringEncoder E(LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    QByteArray B = E.encode(Text);
    if (Bom) B.prepend(LE ? "\xff\xfe" : "\xfe\xff");
    return B;
}

} // namespace TestSupport
